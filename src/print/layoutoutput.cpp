/*
 * Pours a queue of items into pages, strictly in order. Each round of layoutPass() makes one page,
 * walks the chain of frames its layout names and fills each until the first item no longer fits;
 * the next layout in the chain then serves the next page. Queue and pages are owned here.
 * renderPage() can only show pages that layoutPass() has already created.
 */
#include "layoutoutput.h"

#include "flowframe.h"
#include "flowitems.h"
#include "layout.h"
#include "pageoutput.h"

#include <QtGlobal>

namespace print::output
{

LayoutOutput::~LayoutOutput()
{
    for (auto *item : qAsConst(m_queue))
        item->release();
    for (auto *page : qAsConst(m_pages))
        page->release();
}

// Takes ownership: the item is released once placed, dropped or left over at destruction.
void LayoutOutput::addItem(flow::FlowItemBase *item)
{
    m_queue.append(item);
}

// The queue length comes first, so finishing an item counts as progress even if the next has the
// same mark: (2, 1) becomes (1, 1).
QPair<int, qint64> LayoutOutput::progressMark() const
{
    return {int(m_queue.size()), m_queue.isEmpty() ? 0 : m_queue.first()->progressMark()};
}

// The queue must not be empty.
void LayoutOutput::dropFirstItem()
{
    m_queue.takeFirst()->release();
}

bool LayoutOutput::layoutPass()
{
    QString layoutName = m_layout;
    bool forced = false;
    while (!m_queue.isEmpty()) {
        const auto markBefore = progressMark();
        // Remembered because forced may change within the page, and only an item that was forced
        // from the first frame on has had its full chance.
        const bool forcedAtStart = forced;
        auto *layout = m_manager->layout(layoutName);
        auto *page = new PageOutput(m_manager, layout ? layout->pageName() : QString());
        // Owned from here on, so the page is still released when the pass stops early.
        m_pages.append(page);
        bool anyFrame = false;
        QString elementName = layout ? layout->startElement() : QString();
        while (!elementName.isEmpty()) {
            auto *element = layout->element(elementName);
            if (!element)
                break;
            anyFrame = true;
            elementName = element->next();
            helper::Position box = element->position;
            m_manager->toNative(box);
            flow::FlowFrame frame(box);
            while (!m_queue.isEmpty()) {
                if (m_manager->timedOut())
                    return false;
                if (!m_queue.first()->flow(frame, *page, *m_manager, forced)) {
                    // The item gets its next try, in the following frame or on the following page,
                    // with forced set, and the items behind it wait.
                    forced = true;
                    break;
                }
                forced = false;
                dropFirstItem();
            }
            if (m_queue.isEmpty())
                break;
        }
        if (!page->layoutPass())
            return false;
        if (!anyFrame) {
            // Without a frame nothing can ever be placed: the rest of the output is given up.
            qWarning("print: layout \"%s\" has no frame; %d items not printed", qPrintable(layoutName),
                     int(m_queue.size()));
            while (!m_queue.isEmpty())
                dropFirstItem();
            break;
        }
        // An item that first fails on page 1 is kept, as forced was false when that page began. If
        // page 2 then leaves the mark unchanged, it is dropped; a long text that placed some
        // characters goes on.
        if (!m_queue.isEmpty() && forcedAtStart && progressMark() == markBefore) {
            // Even forced, a whole page placed nothing of the first item (unknown font, image that
            // cannot be loaded): it would fail on every page, so it is dropped.
            qWarning("print: an item that fits in no frame was left out");
            dropFirstItem();
            forced = false;
        }
        // The layout cannot be null here: without one no frame was found, and the loop has already
        // ended above.
        layoutName = layout->next();
    }
    return true;
}

bool LayoutOutput::renderPage(int index)
{
    if (index < 0 || index >= m_pages.size())
        return false;
    // Each PageOutput stands for a single page, so its own index is 0.
    return m_pages.at(index)->renderPage(0);
}

} // namespace print::output
