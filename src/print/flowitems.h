#pragma once

#include "commonitems.h"
#include "flowframe.h"

#include <QPair>
#include <QVector>

namespace print
{
class PrintManager;
namespace elements
{
class Page;
}
} // namespace print

// Items that are poured into the frames of a layout, page after page.
namespace print::output::flow
{

class FlowItemBase
{
public:
    virtual ~FlowItemBase() = default;
    virtual void release() { delete this; }
    // Places as much as possible; true when the item is completely placed.
    virtual bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) = 0;
    // Shrinks whenever part of the item is placed; the layout pass stops an item that makes no
    // progress over a whole page.
    virtual qint64 progressMark() const { return 1; }

    int position = POSITION_LEFT;
    helper::Scale width;
};

class FlowTextItem : public common::TextItem, public FlowItemBase
{
public:
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
    qint64 progressMark() const override { return content.size() - placed + 1; }

    bool highlight = false;
    // The hits, first and last character (inclusive) in `content`, in order and apart.
    QVector<QPair<int, int>> ranges;
    bool rangesComputed = false;
    // The characters of `content` already laid out; the text still to place follows them.
    int placed = 0;
    // A part of `content` marked like a hit while a search is shown (a value the search finds in
    // the form it is stored, printed in another form); no part when the length is 0.
    int markFrom = 0;
    int markLength = 0;

    // Whether the search of the manager finds its text in `text`, by the rules the marking uses.
    static bool hasHit(const QString &text, const PrintManager &manager);

private:
    // False when the deadline passed before every hit was found.
    bool computeRanges(PrintManager &manager);
    void addMarkedPart();
    // The first range that has not ended before the text still to place.
    int firstRange = 0;
};

class FlowImageItem : public common::ImageItem, public FlowItemBase
{
public:
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
};

class FlowLineItem : public common::LineItem, public FlowItemBase
{
public:
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
};

class FlowSpaceItem : public FlowItemBase
{
public:
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
    helper::Scale height;
};

class FlowNewSpaceItem : public FlowItemBase
{
public:
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
};

} // namespace print::output::flow
