/*
 * Lays a table out row by row, pouring each cell's items into a small frame of its own. Columns
 * must be added before rows, and items go into the newest row. Whatever is placed is released at
 * once, so the table shrinks from the front and the next call to flow() resumes with what is left.
 * progressMark() falls as cells empty, which lets the layout pass tell a slow table from a stuck
 * one.
 */
#include "flowtableitem.h"

#include "page.h"
#include "printmanager.h"

#include <algorithm>

namespace print::output::flow
{

FlowTableItem::~FlowTableItem()
{
    for (auto &row : m_rows)
        for (auto &cell : row)
            for (auto *item : cell)
                item->release();
}

namespace
{
qint64 g_rowsLookedAt = 0;

template <typename Row> qint64 rowMark(const Row &row)
{
    ++g_rowsLookedAt;
    qint64 mark = 0;
    for (const auto &cell : row)
        for (auto *item : cell)
            mark += item->progressMark();
    return mark;
}
} // namespace

qint64 FlowTableItem::rowsLookedAt()
{
    return g_rowsLookedAt;
}

qint64 FlowTableItem::progressMark() const
{
    if (m_rows.isEmpty())
        return 1;
    if (m_tailMark < 0) {
        m_tailMark = 0;
        for (int i = 1; i < m_rows.size(); ++i)
            m_tailMark += rowMark(m_rows.at(i));
    }
    // With a single row holding a text with 10 characters left and an image, this is 1 + 11 + 1 =
    // 13.
    return 1 + rowMark(m_rows.first()) + m_tailMark;
}

bool FlowTableItem::addColumn(const helper::Scale &w)
{
    // Rows get one cell per column when they are created, so a later column would leave them
    // short.
    if (!m_rows.isEmpty())
        return false;
    m_columns.append(w);
    m_overflow.resize(m_columns.size());
    return true;
}

bool FlowTableItem::addRow()
{
    if (m_columns.isEmpty())
        return false;
    // The former last row may now count towards the tail, so the sum is taken anew when next asked
    // for.
    m_tailMark = -1;
    m_rows.append(QList<Cell>());
    m_rows.last().reserve(m_columns.size());
    for (int i = 0; i < m_columns.size(); ++i)
        m_rows.last().append(Cell());
    return true;
}

// On success the table owns the item and releases it once placed or on destruction; on false it
// stays with the caller.
bool FlowTableItem::addItem(int column, FlowItemBase *item)
{
    if (m_rows.isEmpty() || column < 0 || column >= m_rows.last().size())
        return false;
    m_tailMark = -1;
    m_rows.last()[column].append(item);
    return true;
}

// The forced argument is ignored: columns overflow independently, so each has its own bit in
// m_overflow.
bool FlowTableItem::flow(FlowFrame &frame, elements::Page &page, PrintManager &manager, bool)
{
    const int b = manager.toNative(width, frame.width);
    int left, right;
    if (position == POSITION_CENTER) {
        const int s = frame.box.left + frame.box.right;
        left = (s - b) / 2;
        right = (s + b) / 2;
    } else if (position == POSITION_RIGHT) {
        right = frame.box.right;
        left = right - b;
    } else {
        left = frame.box.left;
        right = left + b;
    }
    left = std::max(left, frame.box.left);
    right = std::min(right, frame.box.right);
    const int unit = manager.nativeUnit();
    const helper::Scale tableWidth(unit, right - left);

    QList<int> widths;
    qint64 sum = 0;
    for (const auto &c : qAsConst(m_columns)) {
        widths.append(manager.toNative(c, tableWidth));
        sum += widths.last();
    }
    // Columns that ask for too much are scaled down in proportion: 60 and 90 in a table of 100
    // become 40 and 60. Rounding down keeps the sum within the table, and the 64-bit product
    // cannot overflow.
    if (sum > tableWidth.value) {
        for (int &w : widths)
            w = int(qint64(w) * tableWidth.value / sum);
    }
    // Converted on a copy, so m_spacing keeps its own unit for the next frame.
    helper::Position spacing = m_spacing;
    if (spacing.unit == UNIT_UNDEFINED)
        spacing = helper::Position(unit, 0, 0, 0, 0);
    else
        manager.toNative(spacing);

    const int y0 = frame.cursor;
    int rowTop = y0;
    while (!m_rows.isEmpty()) {
        ++g_rowsLookedAt;
        auto &row = m_rows.first();
        int rowBottom = rowTop + spacing.top;
        int x = left;
        for (int i = 0; i < row.size() && i < widths.size(); ++i) {
            FlowFrame cell(helper::Position(unit, x + spacing.left, rowTop + spacing.top,
                                            x + widths.at(i) - spacing.right, frame.box.bottom));
            // Cells share the frame's coordinates, so its bands can be copied as they are and the
            // contents avoid items placed earlier.
            cell.bands = frame.bands;
            while (!row[i].isEmpty()) {
                if (!row[i].first()->flow(cell, page, manager, m_overflow.testBit(i))) {
                    // The item that failed stays first in its cell and is forced in the next
                    // frame; the bit is cleared as soon as it is placed.
                    m_overflow.setBit(i);
                    break;
                }
                m_overflow.clearBit(i);
                row[i].takeFirst()->release();
            }
            // Both values are needed: text only moves the cursor, while images, lines and spaces
            // only raise lowest.
            rowBottom = std::max({rowBottom, cell.lowest, cell.cursor});
            x += widths.at(i);
        }
        const int nextTop = rowBottom + spacing.bottom;
        const bool done = std::all_of(row.cbegin(), row.cend(), [](const Cell &c) { return c.isEmpty(); });
        // Read before the row may be removed, since the reference to it is no longer valid after
        // that.
        const int cells = row.size();
        if (done) {
            m_rows.removeFirst();
            // The new first row was part of the tail and has not been flowed yet, so its mark is
            // still the one summed. For marks 5, 7 and 9 the tail goes from 16 to 9.
            if (m_tailMark >= 0 && !m_rows.isEmpty())
                m_tailMark -= rowMark(m_rows.first());
        }
        if (m_drawBorder || m_drawCellBorder) {
            auto vertical = [&](int at) {
                page.createLine(helper::Position(unit, at, y0, at, nextTop), m_borderColor, m_borderThickness);
            };
            if (m_drawBorder)
                vertical(left);
            int bx = left;
            for (int i = 0; i < cells && i < widths.size(); ++i) {
                bx += widths.at(i);
                if (i + 1 < cells || m_drawBorder)
                    vertical(bx);
            }
            if (!m_rows.isEmpty())
                page.createLine(helper::Position(unit, left, nextTop, right, nextTop), m_borderColor,
                                m_borderThickness);
        }
        rowTop = nextTop;
        // Later rows wait until this one is finished in a following frame, which keeps them in
        // order.
        if (!done)
            break;
    }
    // The rows are recorded as one block, so what follows in this frame stays clear of the table.
    frame.commit(helper::Position(unit, left, y0, right, rowTop));
    return m_rows.isEmpty();
}

} // namespace print::output::flow
