#pragma once

#include "hnxdeadline.h"
#include "printhelper.h"

#include <QList>
#include <QMap>

namespace print
{
namespace adapter
{
class PrintAdapter;
}
namespace backend
{
class BackendInterface;
}
namespace elements
{
class Page;
class Layout;
} // namespace elements
namespace output
{
class OutputItem;
class PageOutput;
class LayoutOutput;
} // namespace output

// Owns everything a print run builds (colours, fonts, templates, layouts, outputs) and renders
// it page by page through the backend.
class PrintManager
{
public:
    class Reference
    {
    public:
        explicit Reference(PrintManager *manager) : m_manager(manager) {}
        virtual ~Reference() = default;
        PrintManager *manager() const { return m_manager; }

    protected:
        PrintManager *m_manager;
    };

    explicit PrintManager(adapter::PrintAdapter *adapter);
    virtual ~PrintManager();
    PrintManager(const PrintManager &) = delete;
    PrintManager &operator=(const PrintManager &) = delete;

    // A name that is taken keeps its first object; the later one is returned but never drawn.
    helper::Color *createColor(const QString &name, const QColor &color);
    helper::Font *createFont(const QString &name, const QString &family, const helper::Scale &size, bool bold,
                             bool italic);
    elements::Page *createPage(const QString &name);
    elements::Layout *createLayout(const QString &name, const QString &next, const QString &page,
                                   const QString &startElement);
    output::PageOutput *createOutputPage(const QString &referencePage);
    output::LayoutOutput *createOutputLayout(const QString &layout);

    // text broken into lines of the font that each fit width, as many as height holds, joined
    // by line breaks; when the text needs more, the last line ends with "…" (after its last whole
    // word where there is one). The text unchanged when the font is unknown.
    QString fitText(const QString &font, const QString &text, const helper::Scale &width, const helper::Scale &height);

    void setFlowHighlightColor(const QString &name) { m_highlightColor = name; }
    QString flowHighlightColor() const { return m_highlightColor; }
    void setHighlightText(const QString &text) { m_highlightText = text; }
    QString highlightText() const { return m_highlightText; }
    // The layout pass and the page printing stop once the deadline has passed (a run that would
    // otherwise keep the program busy, a preview that must end in the time its script has).
    void setDeadline(const HNXDeadline &deadline) { m_deadline = deadline; }
    // True once the deadline has passed; stays true.
    bool timedOut()
    {
        if (!m_timedOut && m_deadline.hasExpired())
            m_timedOut = true;
        return m_timedOut;
    }
    bool caseSensitive = false;
    bool wholeWord = false;
    // The characters and highlight ranges the flowing texts went through, over the manager's life:
    // the layout's work on texts, counted the same way on any machine.
    void countTextWork(qint64 units) { m_textWork += units; }
    qint64 textWork() const { return m_textWork; }

    helper::Color *color(const QString &name) const { return m_colors.value(name); }
    elements::Page *page(const QString &name) const { return m_pages.value(name); }
    elements::Layout *layout(const QString &name) const { return m_layouts.value(name); }
    const QList<output::OutputItem *> &outputs() const { return m_outputs; }

    int nativeUnit() const { return m_nativeUnit; }
    int toNative(int value, int unit) const;
    int toNative(const helper::Scale &scale, const helper::Scale &reference) const;
    int toNative(const helper::Scale &scale) const { return toNative(scale.value, scale.unit); }
    void toNative(helper::Position &position) const;

    helper::Scale xOffset;
    helper::Scale yOffset;
    helper::Scale pageWidth;
    helper::Scale pageHeight;

    bool prepare();
    int pageCount() const;
    bool printPage(int index);
    void substituteVariables(QString &text) const;
    QString variable(const QString &name) const { return m_variables.value(name); }

    backend::BackendInterface &backend() const;

private:
    adapter::PrintAdapter *m_adapter;
    int m_nativeUnit;
    QMap<QString, helper::Color *> m_colors;
    QMap<QString, helper::Font *> m_fonts;
    QMap<QString, elements::Page *> m_pages;
    QMap<QString, elements::Layout *> m_layouts;
    QList<output::OutputItem *> m_outputs;
    QMap<QString, QString> m_variables;
    QString m_highlightText;
    HNXDeadline m_deadline;
    bool m_timedOut = false;
    qint64 m_textWork = 0;
    QString m_highlightColor;
    // Objects created under a name that was taken: kept only so that they are freed.
    QList<elements::IndexElement *> m_unregistered;
};

} // namespace print
