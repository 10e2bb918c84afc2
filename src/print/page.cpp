/*
 * Builds the fixed items of a page and paints them in the order they were created, so a later item
 * lies over an earlier one.
 */
#include "page.h"

#include "fixeditems.h"

namespace print::elements
{

Page::~Page()
{
    // The page owns its items and gives each one up through its own release().
    for (auto *item : qAsConst(m_items))
        item->release();
}

void Page::createText(const helper::Position &position, const QString &font, const QString &color, int align,
                      int valign, const QString &content, bool useVars, bool singleLine)
{
    // Font and colour are kept as names and looked up when the text is drawn; the font must exist
    // by prepare(), which hands the fonts to the backend.
    auto *item = new output::fixed::FixedTextItem(position);
    item->font = font;
    item->color = color;
    item->align = align;
    item->valign = valign;
    item->content = content;
    item->useVars = useVars;
    item->singleLine = singleLine;
    m_items.append(item);
}

void Page::createLine(const helper::Position &position, const QString &color, const helper::Scale &thickness)
{
    auto *item = new output::fixed::FixedLineItem(position);
    item->color = color;
    item->thickness = thickness;
    m_items.append(item);
}

void Page::createFileImage(const helper::Position &position, const QString &path, int align, int valign, int fitting,
                           const helper::Scale &width, const helper::Scale &height)
{
    // Only the path is stored; the backend reads the file when it draws. Width and height count
    // only with FITTING_MANUAL: 50 percent in a box 80 wide gives 40, in the box's unit.
    auto *item = new output::fixed::FixedImageItem(position);
    item->path = path;
    item->align = align;
    item->valign = valign;
    item->fitting = fitting;
    item->width = width;
    item->height = height;
    m_items.append(item);
}

void Page::paintItems()
{
    for (auto *item : qAsConst(m_items))
        item->paint(*m_manager); // a failing item leaves the rest of the page alone
}

bool Page::renderPage(int)
{
    // The index is ignored because a page is one page long.
    paintItems();
    return true;
}

} // namespace print::elements
