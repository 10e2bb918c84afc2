#pragma once

#include "printhelper.h"

#include <QMap>

namespace print::elements
{

// One frame of a layout; next names the frame that follows on the same page.
class LayoutElement : public IndexElement, public LinkElement
{
public:
    LayoutElement(const QString &name, const QString &next, const helper::Position &position)
        : IndexElement(name), LinkElement(next), position(position)
    {
    }
    helper::Position position;
};

// The chain of frames of one page; next names the layout of the following page.
class Layout : public IndexElement, public LinkElement
{
public:
    Layout(const QString &name, const QString &next, const QString &page, const QString &startElement)
        : IndexElement(name), LinkElement(next), m_page(page), m_startElement(startElement)
    {
    }
    ~Layout() override { qDeleteAll(m_elements); }
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    // A name that is taken keeps its first frame.
    void createElement(const QString &name, const QString &next, const helper::Position &position)
    {
        if (!m_elements.contains(name))
            m_elements.insert(name, new LayoutElement(name, next, position));
    }
    LayoutElement *element(const QString &name) const { return m_elements.value(name); }
    QString pageName() const { return m_page; }
    QString startElement() const { return m_startElement; }

private:
    QString m_page;
    QString m_startElement;
    QMap<QString, LayoutElement *> m_elements;
};

} // namespace print::elements
