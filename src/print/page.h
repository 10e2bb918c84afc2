/*
 * Declares a page that is both a named template, found through the manager's page map, and an
 * output that can be laid out and rendered.
 */
#pragma once

#include "outputitem.h"

namespace print::output::fixed
{
class FixedItemBase;
}

namespace print::elements
{

// A page template with fixed items; as an output it is one page.
class Page : public IndexElement, public output::OutputItem
{
public:
    // The name is the key in the manager's map; PageOutput passes an empty one, as it is never
    // looked up.
    Page(PrintManager *manager, const QString &name) : IndexElement(name), OutputItem(manager) {}
    ~Page() override;

    void createText(const helper::Position &position, const QString &font, const QString &color, int align, int valign,
                    const QString &content, bool useVars, bool singleLine);
    void createLine(const helper::Position &position, const QString &color, const helper::Scale &thickness);
    void createFileImage(const helper::Position &position, const QString &path, int align, int valign, int fitting,
                         const helper::Scale &width, const helper::Scale &height);
    const QList<output::fixed::FixedItemBase *> &items() const { return m_items; }

    // Fixed items carry their own positions, so nothing has to be placed.
    bool layoutPass() override { return true; }
    int pageCount() override { return 1; }
    bool renderPage(int index) override;

protected:
    // Shared with PageOutput, which calls it after drawing its template so that its own items come
    // out on top.
    void paintItems();

private:
    QList<output::fixed::FixedItemBase *> m_items;
};

} // namespace print::elements
