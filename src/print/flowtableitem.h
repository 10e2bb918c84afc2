#pragma once

#include "flowitems.h"

#include <QBitArray>

namespace print::output::flow
{

// A table of cells that hold flowing items; rows continue in the next frame when a cell overflows.
class FlowTableItem : public FlowItemBase
{
public:
    ~FlowTableItem() override;
    bool flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool forced) override;
    qint64 progressMark() const override;

    bool addColumn(const helper::Scale &width);
    bool addRow();
    bool addItem(int column, FlowItemBase *item);
    void setCellSpacing(const helper::Position &spacing) { m_spacing = spacing; }
    void setDrawBorder(bool draw) { m_drawBorder = draw; }
    void setDrawCellBorder(bool draw) { m_drawCellBorder = draw; }
    void setBorder(const QString &color, const helper::Scale &thickness)
    {
        m_borderColor = color;
        m_borderThickness = thickness;
    }

    // How many times the tables of the program looked at one of their rows so far: the work of
    // laying tables out, counted (GUI thread).
    static qint64 rowsLookedAt();

private:
    using Cell = QList<FlowItemBase *>;
    QList<helper::Scale> m_columns;
    QList<QList<Cell>> m_rows;
    bool m_drawBorder = false;
    bool m_drawCellBorder = false;
    QString m_borderColor;
    helper::Scale m_borderThickness;
    helper::Position m_spacing;
    QBitArray m_overflow;
    // The marks of the rows after the first, summed once (-1: not yet). Flowing changes only the
    // first row and rows leave from the front, so each row that becomes the first is taken off:
    // a table of many rows is not walked again for every page.
    mutable qint64 m_tailMark = -1;
};

} // namespace print::output::flow
