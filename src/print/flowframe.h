#pragma once

#include "printhelper.h"

#include <QList>
#include <QPair>

namespace print::output::flow
{

// The state of one frame while flowing items are poured into it.
struct FlowFrame {
    using Interval = QPair<int, int>;
    struct Band {
        int top = 0;
        int bottom = 0;
        QList<Interval> intervals;
    };

    explicit FlowFrame(const helper::Position &nativeBox);

    bool tryPlace(int position, int width, int height, helper::Position &box) const;
    bool fits(const helper::Position &box) const;
    void commit(const helper::Position &box);
    QList<Interval> freeIntervals(int top, int bottom) const;
    void newSpace();
    // Nothing has been placed above the cursor yet: the frame is as empty as it gets.
    bool atTop() const { return cursor == box.top; }

    helper::Position box;
    helper::Scale width;
    int cursor;
    int lowest;
    QList<Band> bands;
};

} // namespace print::output::flow
