/*
 * Gives print scripts their handle on the layout engine through the global object "print". A
 * script starts at print.manager, whose create methods call the PrintManager and hand back small
 * QObject wrappers for pages, layouts, outputs and tables. Each wrapper holds a bare pointer to
 * its engine object, turns the lists and numbers of the script into engine types and forwards the
 * call. Flow items are built by the helpers in the unnamed namespace, which the table and the
 * layout output share. The wrappers are parented to the one that made them, so they end with the
 * manager wrapper, which belongs to the script engine.
 */
#include "scriptprintobjects.h"

#include "flowtableitem.h"
#include "layout.h"
#include "layoutoutput.h"
#include "pageoutput.h"
#include "printmanager.h"

#include <QScriptEngine>

namespace print::scriptenv
{

// Needs exactly five entries; with fewer or more the result is the default Position and the script
// sees no error. Entries pass through QVariant::toInt(), which gives 0 for a value that is no
// number.
helper::Position toPosition(const QVariantList &list)
{
    if (list.size() != 5)
        return helper::Position();
    return helper::Position(list.at(0).toInt(), list.at(1).toInt(), list.at(2).toInt(), list.at(3).toInt(),
                            list.at(4).toInt());
}

// Follows the rule of toPosition() with two entries: any other count, the empty list included,
// gives the default Scale.
helper::Scale toScale(const QVariantList &list)
{
    if (list.size() != 2)
        return helper::Scale();
    return helper::Scale(list.at(0).toInt(), list.at(1).toInt());
}

// Unlike the two conversions above this one takes a list of any length. Missing channels count as
// 0, entries after the third are ignored and the colour is opaque: [300, -5] becomes red 255,
// green 0, blue 0.
QColor toColor(const QVariantList &list)
{
    // The index is checked before at() is called, because QList::at() must not be given an index
    // outside the list.
    auto channel = [&](int i) { return i < list.size() ? qBound(0, list.at(i).toInt(), 255) : 0; };
    return QColor(channel(0), channel(1), channel(2), 255);
}

namespace
{
// Builds a text item on the heap; the caller has to pass it on at once, as nothing here keeps the
// pointer. Font and colour stay the strings the script gave and are not resolved here.
output::flow::FlowTextItem *textItem(const QString &font, const QString &color, const QString &content, int align)
{
    auto *item = new output::flow::FlowTextItem;
    item->font = font;
    item->color = color;
    item->content = content;
    item->align = align;
    // Set for every text item made here, whether or not the caller adds a marked range afterwards.
    item->highlight = true;
    return item;
}

output::flow::FlowLineItem *lineItem(uint pos, const QVariantList &width, const QString &color,
                                     const QVariantList &thickness)
{
    auto *item = new output::flow::FlowLineItem;
    item->position = int(pos);
    item->width = toScale(width);
    item->color = color;
    item->thickness = toScale(thickness);
    return item;
}

// Width and height are converted independently, so a malformed width list falls back to the
// default Scale without touching the height.
output::flow::FlowSpaceItem *spaceItem(uint pos, const QVariantList &width, const QVariantList &height)
{
    auto *item = new output::flow::FlowSpaceItem;
    item->position = int(pos);
    item->width = toScale(width);
    item->height = toScale(height);
    return item;
}

output::flow::FlowImageItem *imageItem(uint pos, uint fitting, const QVariantList &width, const QVariantList &height,
                                       const QString &path)
{
    auto *item = new output::flow::FlowImageItem;
    item->position = int(pos);
    item->fitting = int(fitting);
    // The qualified name states that the width of the ImageItem base is meant; keep it when
    // changing this line, since a plain "width" need not name the same member.
    item->output::common::ImageItem::width = toScale(width);
    item->height = toScale(height);
    item->path = path;
    return item;
}

// The table starts without columns or rows. The caller wraps the result in a ScriptFlowTableItem,
// through which the script adds them.
output::flow::FlowTableItem *tableItem(uint pos, const QVariantList &width)
{
    auto *item = new output::flow::FlowTableItem;
    item->position = int(pos);
    item->width = toScale(width);
    return item;
}
} // namespace

// Has to run before a script that uses "print" is evaluated. The manager pointer is handed through
// to the wrappers and not owned by them, so the PrintManager must outlive the use of the engine.
void registerPrintObject(QScriptEngine *engine, PrintManager *manager)
{
    QScriptValue flags = engine->newObject();
    // The script names and the C++ constants are paired here, so scripts pass the same numbers as
    // the engine uses. A new constant is unknown to scripts until it has a row in this table.
    const std::pair<const char *, int> values[] = {
        {"ALIGN_LEFT", ALIGN_LEFT},         {"ALIGN_CENTER", ALIGN_CENTER},       {"ALIGN_RIGHT", ALIGN_RIGHT},
        {"VALIGN_TOP", VALIGN_TOP},         {"VALIGN_MIDDLE", VALIGN_MIDDLE},     {"VALIGN_BOTTOM", VALIGN_BOTTOM},
        {"FITTING_AUTO", FITTING_AUTO},     {"FITTING_MANUAL", FITTING_MANUAL},   {"UNIT_PIXEL", UNIT_PIXEL},
        {"UNIT_POINT", UNIT_POINT},         {"UNIT_CENTIMETRE", UNIT_CENTIMETRE}, {"UNIT_MILLIMETRE", UNIT_MILLIMETRE},
        {"UNIT_LOMETRIC", UNIT_LOMETRIC},   {"UNIT_HIMETRIC", UNIT_HIMETRIC},     {"UNIT_PERCENT", UNIT_PERCENT},
        {"UNIT_UNDEFINED", UNIT_UNDEFINED}, {"POSITION_LEFT", POSITION_LEFT},     {"POSITION_CENTER", POSITION_CENTER},
        {"POSITION_RIGHT", POSITION_RIGHT},
    };
    for (const auto &v : values)
        flags.setProperty(QLatin1String(v.first), v.second);
    QScriptValue object = engine->newObject();
    object.setProperty(QStringLiteral("flags"), flags);
    // With ScriptOwnership the engine deletes the wrapper when it is no longer referenced or when
    // the engine itself goes. The wrappers created through it are its children and are deleted
    // along with it, so one ownership flag covers the whole tree.
    object.setProperty(QStringLiteral("manager"),
                       engine->newQObject(new ScriptPrintManager(manager), QScriptEngine::ScriptOwnership));
    engine->globalObject().setProperty(QStringLiteral("print"), object);
}

// The full form, in which the two shorter overloads end. Align and valign arrive unsigned from the
// script and are cast because the engine takes int.
void ScriptPage::createText(const QVariantList &pos, const QString &font, const QString &color, uint align, uint valign,
                            const QString &content, bool useVars, bool singleLine)
{
    m_page->createText(toPosition(pos), font, color, int(align), int(valign), content, useVars, singleLine);
}

// Without singleLine the text is not limited to one line: false is passed on.
void ScriptPage::createText(const QVariantList &pos, const QString &font, const QString &color, uint align, uint valign,
                            const QString &content, bool useVars)
{
    createText(pos, font, color, align, valign, content, useVars, false);
}

// Without useVars the variables are switched on, so a script that wants its content taken
// literally has to pass false itself.
void ScriptPage::createText(const QVariantList &pos, const QString &font, const QString &color, uint align, uint valign,
                            const QString &content)
{
    createText(pos, font, color, align, valign, content, true, false);
}

void ScriptPage::createLine(const QVariantList &pos, const QString &color, const QVariantList &thickness)
{
    m_page->createLine(toPosition(pos), color, toScale(thickness));
}

// The position, width and height are each converted on their own, and a list of the wrong length
// becomes a default value instead of stopping the call.
void ScriptPage::createFileImage(const QVariantList &pos, const QString &path, uint align, uint valign, uint fitting,
                                 const QVariantList &width, const QVariantList &height)
{
    m_page->createFileImage(toPosition(pos), path, int(align), int(valign), int(fitting), toScale(width),
                            toScale(height));
}

void ScriptPageOutput::setResetPageNumber(bool r)
{
    m_page->setResetPageNumber(r);
}

void ScriptLayout::createElement(const QString &name, const QString &next, const QVariantList &pos)
{
    m_layout->createElement(name, next, toPosition(pos));
}

// Releases the items the table did not take, since no one else holds them. The body runs before
// QObject deletes the child wrappers, so a wrapper of a refused nested table outlives its table
// item for a moment; that works because this destructor never touches m_table.
ScriptFlowTableItem::~ScriptFlowTableItem()
{
    for (auto *item : qAsConst(m_dropped))
        item->release();
}

// Every create method of the table goes through here, because addItem() may refuse the item. A
// refused item is kept in m_dropped and not released at once: createTable() may already be about
// to wrap it, and the script can go on calling that wrapper.
void ScriptFlowTableItem::add(uint col, output::flow::FlowItemBase *item)
{
    if (!m_table->addItem(int(col), item))
        m_dropped.append(item);
}

void ScriptFlowTableItem::addColumn(const QVariantList &width)
{
    m_table->addColumn(toScale(width));
}

void ScriptFlowTableItem::addRow()
{
    m_table->addRow();
}

void ScriptFlowTableItem::setCellSpacing(const QVariantList &spacing)
{
    m_table->setCellSpacing(toPosition(spacing));
}

void ScriptFlowTableItem::setDrawBorder(bool d)
{
    m_table->setDrawBorder(d);
}

void ScriptFlowTableItem::setDrawCellBorder(bool d)
{
    m_table->setDrawCellBorder(d);
}

void ScriptFlowTableItem::setBorder(const QString &color, const QVariantList &thickness)
{
    m_table->setBorder(color, toScale(thickness));
}

void ScriptFlowTableItem::createText(uint col, const QString &font, const QString &color, const QString &content)
{
    add(col, textItem(font, color, content, ALIGN_LEFT));
}

// Builds the same left-aligned item as the shorter overload and sets the marked range before
// add(), so the table receives a complete item. The range is passed on unchecked against the
// length of the content.
void ScriptFlowTableItem::createText(uint col, const QString &font, const QString &color, const QString &content,
                                     int markFrom, int markLength)
{
    auto *item = textItem(font, color, content, ALIGN_LEFT);
    item->markFrom = markFrom;
    item->markLength = markLength;
    add(col, item);
}

void ScriptFlowTableItem::createTextRightAligned(uint col, const QString &font, const QString &color,
                                                 const QString &content)
{
    add(col, textItem(font, color, content, ALIGN_RIGHT));
}

void ScriptFlowTableItem::createLine(uint col, uint pos, const QVariantList &width, const QString &color,
                                     const QVariantList &thickness)
{
    add(col, lineItem(pos, width, color, thickness));
}

void ScriptFlowTableItem::createSpace(uint col, uint pos, const QVariantList &width, const QVariantList &height)
{
    add(col, spaceItem(pos, width, height));
}

void ScriptFlowTableItem::createNewSpace(uint col)
{
    add(col, new output::flow::FlowNewSpaceItem);
}

void ScriptFlowTableItem::createExternalImage(uint col, uint pos, uint fitting, const QVariantList &width,
                                              const QVariantList &height, const QString &path)
{
    add(col, imageItem(pos, fitting, width, height, path));
}

// The wrapper is returned even when this table refuses the nested one. The script can then still
// fill it without a null check, and the item stays alive in m_dropped until this object is
// deleted.
QObject *ScriptFlowTableItem::createTable(uint col, uint pos, const QVariantList &width)
{
    auto *table = tableItem(pos, width);
    add(col, table);
    return new ScriptFlowTableItem(table, this);
}

// The item goes straight to the output, and unlike in ScriptFlowTableItem::add() no refusal is
// handled here.
void ScriptLayoutOutput::createText(const QString &font, const QString &color, const QString &content)
{
    m_output->addItem(textItem(font, color, content, ALIGN_LEFT));
}

void ScriptLayoutOutput::createLine(uint pos, const QVariantList &width, const QString &color,
                                    const QVariantList &thickness)
{
    m_output->addItem(lineItem(pos, width, color, thickness));
}

void ScriptLayoutOutput::createSpace(uint pos, const QVariantList &width, const QVariantList &height)
{
    m_output->addItem(spaceItem(pos, width, height));
}

void ScriptLayoutOutput::createNewSpace()
{
    m_output->addItem(new output::flow::FlowNewSpaceItem);
}

void ScriptLayoutOutput::createExternalImage(uint pos, uint fitting, const QVariantList &width,
                                             const QVariantList &height, const QString &path)
{
    m_output->addItem(imageItem(pos, fitting, width, height, path));
}

// The table is added while still empty, and the script fills it afterwards through the returned
// wrapper, which works on the same item. The wrapper is a child of this one.
QObject *ScriptLayoutOutput::createTable(uint pos, const QVariantList &width)
{
    auto *table = tableItem(pos, width);
    m_output->addItem(table);
    return new ScriptFlowTableItem(table, this);
}

void ScriptLayoutOutput::setResetPageNumber(bool r)
{
    m_output->setResetPageNumber(r);
}

void ScriptPrintManager::createColor(const QString &name, const QVariantList &color)
{
    m_manager->createColor(name, toColor(color));
}

void ScriptPrintManager::createFont(const QString &name, const QString &fontname, const QVariantList &fontsize,
                                    bool stylebold, bool styleitalic)
{
    m_manager->createFont(name, fontname, toScale(fontsize), stylebold, styleitalic);
}

// The wrapper is a new object for each call and only points to the page; deleting it leaves the
// page alone. The other three create methods that return a QObject work the same way.
QObject *ScriptPrintManager::createPage(const QString &name)
{
    return new ScriptPage(m_manager->createPage(name), this);
}

QObject *ScriptPrintManager::createLayout(const QString &name, const QString &next, const QString &page,
                                          const QString &startelement)
{
    return new ScriptLayout(m_manager->createLayout(name, next, page, startelement), this);
}

QObject *ScriptPrintManager::createOutputPage(const QString &referencePage)
{
    // Parented like the others so that it is freed with the run.
    return new ScriptPageOutput(m_manager->createOutputPage(referencePage), this);
}

QObject *ScriptPrintManager::createOutputLayout(const QString &layout)
{
    return new ScriptLayoutOutput(m_manager->createOutputLayout(layout), this);
}

void ScriptPrintManager::setFlowHighlightColor(const QString &name)
{
    m_manager->setFlowHighlightColor(name);
}

QString ScriptPrintManager::fitText(const QString &font, const QString &text, const QVariantList &width,
                                    const QVariantList &height)
{
    return m_manager->fitText(font, text, toScale(width), toScale(height));
}

// Needs no text item: the static hasHit() decides from the text and the manager alone, so a script
// can ask before it builds its output.
bool ScriptPrintManager::isSearchHit(const QString &text) const
{
    return output::flow::FlowTextItem::hasHit(text, *m_manager);
}

} // namespace print::scriptenv
