#include "hnxeditorscrollarea.h"

#include <QLayout>
#include <QScrollBar>
#include <QStyle>

HNXEditorScrollArea::HNXEditorScrollArea(QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void HNXEditorScrollArea::setLimit(const QSize &limit)
{
    if (limit == m_limit)
        return;
    m_limit = limit;
    updateGeometry();
}

QSize HNXEditorScrollArea::editorMinimum() const
{
    const QWidget *editor = widget();
    if (!editor)
        return QSize(0, 0);
    // Not the layout's closest acceptable size: where texts of the form wrap, that widens the form
    // until they fit in its least height.
    return editor->minimumSizeHint().expandedTo(editor->minimumSize()).boundedTo(editor->maximumSize());
}

QSize HNXEditorScrollArea::hiddenPart() const
{
    return editorMinimum() - minimumSizeHint();
}

QSize HNXEditorScrollArea::minimumSizeHint() const
{
    const QSize full = editorMinimum();
    if (!m_limit.isValid())
        return full;
    QSize least = full.boundedTo(m_limit);
    // A side that scrolls takes room for its scroll bar on the other.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (least.width() < full.width())
        least.rheight() = qMin(full.height() + bar, least.height() + bar);
    if (least.height() < full.height())
        least.rwidth() = qMin(full.width() + bar, least.width() + bar);
    return least;
}

QSize HNXEditorScrollArea::sizeHint() const
{
    return widget() ? widget()->sizeHint().expandedTo(editorMinimum()) : QScrollArea::sizeHint();
}
