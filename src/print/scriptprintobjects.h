#pragma once

#include "printhelper.h"

#include <QObject>
#include <QScriptable>
#include <QVariantList>

class QScriptEngine;

namespace print
{
class PrintManager;
namespace elements
{
class Page;
class Layout;
} // namespace elements
namespace output
{
class LayoutOutput;
namespace flow
{
class FlowTableItem;
class FlowItemBase;
} // namespace flow
} // namespace output

// The script face of the layout engine: converts script arguments and calls the engine.
namespace scriptenv
{

helper::Position toPosition(const QVariantList &list);
helper::Scale toScale(const QVariantList &list);
QColor toColor(const QVariantList &list);

// Installs the global object "print" with "flags" and "manager".
void registerPrintObject(QScriptEngine *engine, PrintManager *manager);

class ScriptPage : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptPage(elements::Page *page, QObject *parent) : QObject(parent), m_page(page) {}
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars, bool singleLine);
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content, bool useVars);
    Q_INVOKABLE void createText(const QVariantList &pos, const QString &font, const QString &color, uint align,
                                uint valign, const QString &content);
    Q_INVOKABLE void createLine(const QVariantList &pos, const QString &color, const QVariantList &thickness);
    Q_INVOKABLE void createFileImage(const QVariantList &pos, const QString &path, uint align, uint valign,
                                     uint fitting, const QVariantList &width, const QVariantList &height);

protected:
    elements::Page *m_page;
};

class ScriptPageOutput : public ScriptPage
{
    Q_OBJECT
public:
    using ScriptPage::ScriptPage;
    Q_INVOKABLE void setResetPageNumber(bool r);
};

class ScriptLayout : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayout(elements::Layout *layout, QObject *parent) : QObject(parent), m_layout(layout) {}
    Q_INVOKABLE void createElement(const QString &name, const QString &next, const QVariantList &pos);

private:
    elements::Layout *m_layout;
};

class ScriptFlowTableItem : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptFlowTableItem(output::flow::FlowTableItem *table, QObject *parent) : QObject(parent), m_table(table) {}
    ~ScriptFlowTableItem() override;
    Q_INVOKABLE void addColumn(const QVariantList &width);
    Q_INVOKABLE void addRow();
    Q_INVOKABLE void setCellSpacing(const QVariantList &spacing);
    Q_INVOKABLE void setDrawBorder(bool d);
    Q_INVOKABLE void setDrawCellBorder(bool d);
    Q_INVOKABLE void setBorder(const QString &color, const QVariantList &thickness);
    Q_INVOKABLE void createText(uint col, const QString &font, const QString &color, const QString &content);
    // The same with a part of the text marked like a search hit while a search is shown.
    Q_INVOKABLE void createText(uint col, const QString &font, const QString &color, const QString &content,
                                int markFrom, int markLength);
    Q_INVOKABLE void createTextRightAligned(uint col, const QString &font, const QString &color,
                                            const QString &content);
    Q_INVOKABLE void createLine(uint col, uint pos, const QVariantList &width, const QString &color,
                                const QVariantList &thickness);
    Q_INVOKABLE void createSpace(uint col, uint pos, const QVariantList &width, const QVariantList &height);
    Q_INVOKABLE void createNewSpace(uint col);
    Q_INVOKABLE void createExternalImage(uint col, uint pos, uint fitting, const QVariantList &width,
                                         const QVariantList &height, const QString &path);
    Q_INVOKABLE QObject *createTable(uint col, uint pos, const QVariantList &width);

private:
    void add(uint col, output::flow::FlowItemBase *item);
    output::flow::FlowTableItem *m_table;
    // Items the table refused (no row, no such column): they are freed with this object.
    QList<output::flow::FlowItemBase *> m_dropped;
};

class ScriptLayoutOutput : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    ScriptLayoutOutput(output::LayoutOutput *output, QObject *parent) : QObject(parent), m_output(output) {}
    Q_INVOKABLE void createText(const QString &font, const QString &color, const QString &content);
    Q_INVOKABLE void createLine(uint pos, const QVariantList &width, const QString &color,
                                const QVariantList &thickness);
    Q_INVOKABLE void createSpace(uint pos, const QVariantList &width, const QVariantList &height);
    Q_INVOKABLE void createNewSpace();
    Q_INVOKABLE void createExternalImage(uint pos, uint fitting, const QVariantList &width, const QVariantList &height,
                                         const QString &path);
    Q_INVOKABLE QObject *createTable(uint pos, const QVariantList &width);
    Q_INVOKABLE void setResetPageNumber(bool r);

private:
    output::LayoutOutput *m_output;
};

class ScriptPrintManager : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit ScriptPrintManager(PrintManager *manager) : m_manager(manager) {}
    Q_INVOKABLE void createColor(const QString &name, const QVariantList &color);
    Q_INVOKABLE void createFont(const QString &name, const QString &fontname, const QVariantList &fontsize,
                                bool stylebold, bool styleitalic);
    Q_INVOKABLE QObject *createPage(const QString &name);
    Q_INVOKABLE QObject *createLayout(const QString &name, const QString &next, const QString &page,
                                      const QString &startelement);
    Q_INVOKABLE QObject *createOutputPage(const QString &referencePage);
    Q_INVOKABLE QObject *createOutputLayout(const QString &layout);
    Q_INVOKABLE void setFlowHighlightColor(const QString &name);
    // The text in lines of the font that fit a box of width by height (scales), the last one
    // ending with "…" when the text needs more lines than the box holds.
    Q_INVOKABLE QString fitText(const QString &font, const QString &text, const QVariantList &width,
                                const QVariantList &height);
    // Whether the search shown finds its text in `text` (false when none is shown): a value the
    // search finds as stored is marked where the page prints it in another form.
    Q_INVOKABLE bool isSearchHit(const QString &text) const;

private:
    PrintManager *m_manager;
};

} // namespace scriptenv
} // namespace print
