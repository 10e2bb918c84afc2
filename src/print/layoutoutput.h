#pragma once

#include "outputitem.h"

#include <QPair>

namespace print::output
{
class PageOutput;
namespace flow
{
class FlowItemBase;
}

// A flowing output: its items are poured into the frames of a chain of layouts.
class LayoutOutput : public OutputItem
{
public:
    LayoutOutput(PrintManager *manager, const QString &layout) : OutputItem(manager), m_layout(layout) {}
    ~LayoutOutput() override;
    LayoutOutput(const LayoutOutput &) = delete;
    LayoutOutput &operator=(const LayoutOutput &) = delete;

    void addItem(flow::FlowItemBase *item);
    bool layoutPass() override;
    int pageCount() override { return m_pages.size(); }
    bool renderPage(int index) override;
    const QList<PageOutput *> &pages() const { return m_pages; }

private:
    // Only the first item is flowed, until it is dropped: the number of items and the first one's
    // mark tell whether a page placed anything, without walking the whole queue at every page.
    QPair<int, qint64> progressMark() const;
    void dropFirstItem();

    QString m_layout;
    QList<flow::FlowItemBase *> m_queue;
    QList<PageOutput *> m_pages;
};

} // namespace print::output
