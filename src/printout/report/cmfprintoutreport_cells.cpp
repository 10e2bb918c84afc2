// Text cells: measuring, drawing with page breaks, and the rules that keep at least two lines
// of a block together at the foot and at the head of a page, for one, two and three columns.
#include "cmfprintoutreport.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace
{

// Entries of 12 or more line units are never moved to the next page.
const int UnmovableUnits = 12;

int units(int height, int lineHeight)
{
    return height / qMax(1, lineHeight);
}
} // namespace

// Everything the simulated page breaks of the widow rules change, put back afterwards.
struct SavedLayoutState {
    explicit SavedLayoutState(CMfPrintoutReport *r)
        : report(r), yPos(r->yPos), pageNumber(r->pageNumber), pageBroken(r->pageBroken), drawPass(r->drawPass),
          sectionPrinted(r->sectionPrinted), tableTop(r->tableTop), rowBottom(r->rowBottom), titleHeight(r->titleHeight)
    {
        r->drawPass = false;
    }
    ~SavedLayoutState()
    {
        report->yPos = yPos;
        report->pageNumber = pageNumber;
        report->pageBroken = pageBroken;
        report->drawPass = drawPass;
        report->sectionPrinted = sectionPrinted;
        report->tableTop = tableTop;
        report->rowBottom = rowBottom;
        report->titleHeight = titleHeight;
    }
    CMfPrintoutReport *report;
    int yPos, pageNumber;
    bool pageBroken, drawPass, sectionPrinted;
    int tableTop, rowBottom, titleHeight;
};

int CMfPrintoutReport::fontLineHeight(QPainter *painter, const QFont &font)
{
    painter->save();
    painter->setFont(font);
    const int h = lineRect(painter, QStringLiteral("Xy")).height();
    painter->restore();
    return h;
}

int CMfPrintoutReport::fitFlags(QPainter *painter, int width, const QString &text, int flags)
{
    if (!(flags & Qt::TextWordWrap) || text.isEmpty())
        return flags;
    if (wrapAnywhere)
        return flags | Qt::TextWrapAnywhere;
    // A word wider than its column would be cut at the column's edge: such a line wraps anywhere.
    if (textRect(painter, QRect(0, 0, width, 0), text, flags).width() > width)
        return flags | Qt::TextWrapAnywhere;
    return flags;
}

QRect CMfPrintoutReport::measureLine(QPainter *painter, int width, const QString &line, int flags)
{
    return textRect(painter, QRect(0, 0, width, 0), line, fitFlags(painter, width, line, flags));
}

QStringList CMfPrintoutReport::cellLines(QPainter *painter, int width, const QString &text, int flags)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    const int capacity = bodyBottom - (bodyTop + titleHeight + lineHeight) + 1;
    if (!(flags & Qt::TextWordWrap) || capacity <= 0)
        return parts;
    QStringList lines;
    for (const QString &part : parts) {
        if (part.isEmpty() || measureLine(painter, width, part, flags).height() <= capacity) {
            lines << part;
            continue;
        }
        // A paragraph taller than a page: split it into the lines it wraps to, so that it can
        // break across pages instead of running over the page's foot.
        QTextLayout layout(part, painter->font(), painter->device());
        QTextOption option;
        // As a cell is drawn: at blanks, and a word wider than the column anywhere.
        option.setWrapMode(wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString piece = part.mid(line.textStart(), line.textLength()).trimmed();
            lines << (piece.isEmpty() ? QStringLiteral(" ") : piece);
        }
        layout.endLayout();
    }
    return lines;
}

// --- measuring ------------------------------------------------------------------------------

QRect CMfPrintoutReport::measureCellLines(QPainter *painter, const QFont &font, int width, const QList<TextCell> &cells,
                                          int flags)
{
    painter->save();
    painter->setFont(font);
    QRect result(0, 0, 0, 0);
    int y = 0;
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        const int h = lineRect(painter, QStringLiteral("Xy")).height();
        for (const QString &line : cellLines(painter, width, cell.text, flags)) {
            QRect r = line.isEmpty() ? QRect(QPoint(0, 0), QPoint(0, h)) : measureLine(painter, width, line, flags);
            r.moveTo(0, y);
            result |= r;
            y += r.height();
        }
        painter->restore();
    }
    painter->restore();
    return result;
}

QRect CMfPrintoutReport::measureCells(QPainter *painter, const QFont &font, int width, const QList<TextCell> &cells)
{
    painter->save();
    painter->setFont(font);
    QRect result(0, 0, 0, 0);
    int y = 0;
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        QRect r = measureLine(painter, width, cell.text, CellFlags);
        r.moveTo(0, y);
        result |= r;
        y += r.height();
        painter->restore();
    }
    painter->restore();
    return result;
}

QRect CMfPrintoutReport::measureCellsInRect(QPainter *painter, const QFont &font, const QRect &frame,
                                            const QList<TextCell> &cells)
{
    painter->save();
    painter->setFont(font);
    int widest = 0;
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        widest = qMax(widest, textRect(painter, frame, cell.text, CellFlags).width());
        painter->restore();
    }
    painter->restore();
    return QRect(0, 0, widest, 0);
}

// --- one column -----------------------------------------------------------------------------

int CMfPrintoutReport::drawCells(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                 const QList<TextCell> &cells, int breakAfterLines, int flags, bool sectionFontMetrics)
{
    if (cells.isEmpty())
        return pos.y();
    painter->setFont(font);
    const int h0 = fontLineHeight(painter, font);
    int y = pos.y();
    int count = 0;
    const auto pageBreak = [&] {
        const QFont keep = painter->font();
        nextPage(painter);
        painter->setFont(keep);
        y = yPos;
    };
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        const int h = sectionFontMetrics ? h0 : lineRect(painter, QStringLiteral("Xy")).height();
        for (const QString &line : cellLines(painter, width, cell.text, flags)) {
            if (line.isEmpty()) {
                y += h;
                ++count;
            } else {
                QRect r;
                if (sectionFontMetrics) {
                    painter->save();
                    painter->setFont(font);
                    r = measureLine(painter, width, line, flags);
                    painter->restore();
                } else {
                    r = measureLine(painter, width, line, flags);
                }
                if (y + r.height() - 1 > bodyBottom)
                    pageBreak();
                r.moveTop(y);
                r.translate(pos.x(), 0);
                if (drawPass)
                    drawCellText(painter, r, line, fitFlags(painter, width, line, flags));
                y += r.height();
                count += units(r.height(), h);
            }
            if (breakAfterLines > 0 && count == breakAfterLines)
                pageBreak();
        }
        painter->restore();
    }
    return y;
}

bool CMfPrintoutReport::startOverflows(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                       const QList<TextCell> &cells)
{
    painter->save();
    painter->setFont(font);
    int y = pos.y();
    int count = 0;
    bool result = false;
    bool done = false;
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        const int h = lineRect(painter, QStringLiteral("Xy")).height();
        for (const QString &line : cellLines(painter, width, cell.text, CellFlags)) {
            if (line.isEmpty()) {
                y += h;
                ++count;
            } else {
                const QRect r = measureLine(painter, width, line, CellFlags);
                if (y + r.height() - 1 > bodyBottom) {
                    result = true;
                    done = true;
                    break;
                }
                y += r.height();
                count += units(r.height(), h);
            }
            if (count > 1) {
                done = true;
                break;
            }
        }
        painter->restore();
        if (done)
            break;
    }
    painter->restore();
    return result;
}

namespace
{
// The units of the lines left on the last page, and the count after which the page must end
// so that the last page gets at least two lines.
int widowResult(QList<int> entries, int total, int pageUnits, int pageEntries)
{
    entries = entries.mid(pageEntries);
    if (pageUnits > 1)
        return -1;
    int result = total - pageUnits;
    while (!entries.isEmpty()) {
        const int entry = entries.takeFirst();
        if (entry >= UnmovableUnits)
            break;
        result -= entry;
        pageUnits += entry;
        if (pageUnits > 1)
            break;
    }
    return result;
}
} // namespace

int CMfPrintoutReport::widowBreakLine(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                      const QList<TextCell> &cells)
{
    QList<int> entries; // newest first
    int total = 0, pageUnits = 0, pageEntries = 0;
    {
        SavedLayoutState saved(this);
        painter->save();
        painter->setFont(font);
        int y = pos.y();
        for (const TextCell &cell : cells) {
            painter->save();
            if (cell.ownFont)
                painter->setFont(cell.font);
            const int h = lineRect(painter, QStringLiteral("Xy")).height();
            for (const QString &line : cellLines(painter, width, cell.text, CellFlags)) {
                int n = 1;
                if (line.isEmpty()) {
                    y += h;
                } else {
                    const QRect r = measureLine(painter, width, line, CellFlags);
                    if (y + r.height() - 1 > bodyBottom) {
                        const QFont keep = painter->font();
                        nextPage(painter);
                        painter->setFont(keep);
                        pageUnits = 0;
                        pageEntries = 0;
                        y = yPos;
                    }
                    n = units(r.height(), h);
                    y += r.height();
                }
                entries.prepend(n);
                total += n;
                pageUnits += n;
                ++pageEntries;
            }
            painter->restore();
        }
        painter->restore();
    }
    return widowResult(entries, total, pageUnits, pageEntries);
}

// --- two and three columns ------------------------------------------------------------------

namespace
{
int subRowCount(const QList<CMfPrintoutReport::ColumnWalk> &columns);
}

bool CMfPrintoutReport::multiColumnFirstLineOverflows(QPainter *painter, const QFont &font,
                                                      const QList<ColumnWalk> &columns)
{
    bool result = false;
    painter->save();
    for (const ColumnWalk &column : columns) {
        if (column.cells.isEmpty())
            continue;
        const TextCell &cell = column.cells.first();
        painter->setFont(cell.ownFont ? cell.font : font);
        const QString first = cell.text.section(QLatin1Char('\n'), 0, 0);
        const QRect r = measureLine(painter, column.width, first, CellFlags);
        if (yPos + r.height() - 1 > bodyBottom)
            result = true;
    }
    painter->restore();
    return result;
}

bool CMfPrintoutReport::multiColumnStartOverflows(QPainter *painter, const QFont &font,
                                                  const QList<ColumnWalk> &columns)
{
    painter->save();
    const int rows = subRowCount(columns);
    QVector<int> counts(columns.size(), 0);
    int top = yPos;
    bool overflow = false;
    bool answer = false;
    bool answered = false;
    for (int g = 0; g < rows && !answered; ++g) {
        int bottom = top;
        for (int c = 0; c < columns.size(); ++c) {
            const ColumnWalk &column = columns.at(c);
            if (g >= column.cells.size())
                continue;
            const TextCell &cell = column.cells.at(g);
            painter->setFont(cell.ownFont ? cell.font : font);
            const int h = lineRect(painter, QStringLiteral("Xy")).height();
            int y = top;
            for (const QString &line : cellLines(painter, column.width, cell.text, CellFlags)) {
                if (line.isEmpty())
                    continue; // measured as text: no height, no unit
                const QRect r = measureLine(painter, column.width, line, CellFlags);
                if (y + r.height() - 1 > bodyBottom) {
                    overflow = true;
                    break;
                }
                y += r.height();
                counts[c] += units(r.height(), h);
            }
            bottom = qMax(bottom, y);
        }
        top = bottom;
        const int largest = *std::max_element(counts.begin(), counts.end());
        if (overflow || largest > 1) {
            answer = overflow && largest <= 1;
            answered = true;
        }
    }
    painter->restore();
    return answer;
}

namespace
{
int subRowCount(const QList<CMfPrintoutReport::ColumnWalk> &columns)
{
    int rows = 0;
    for (const CMfPrintoutReport::ColumnWalk &column : columns)
        rows = qMax(rows, column.cells.size());
    return rows;
}

} // namespace

QVector<QStringList> CMfPrintoutReport::subRowLines(QPainter *painter, const QFont &font,
                                                    const QList<ColumnWalk> &columns, int g)
{
    QVector<QStringList> lines(columns.size());
    for (int c = 0; c < columns.size(); ++c) {
        if (g < columns.at(c).cells.size()) {
            const TextCell &cell = columns.at(c).cells.at(g);
            painter->setFont(cell.ownFont ? cell.font : font);
            lines[c] = cellLines(painter, columns.at(c).width, cell.text, CellFlags);
        }
    }
    return lines;
}

// The line units a walk placed in one column, newest first, with what the widow rule needs of
// the page the walk ended on.
struct CMfPrintoutReport::LineTally {
    QList<int> entries;
    int total = 0;
    int pageUnits = 0;
    int pageEntries = 0;
    int totalAtBreak = INT_MAX;

    void add(int units)
    {
        entries.prepend(units);
        total += units;
        pageUnits += units;
        ++pageEntries;
    }
    void pageBreak()
    {
        pageUnits = 0;
        pageEntries = 0;
        totalAtBreak = total;
    }
};

int CMfPrintoutReport::multiColumnWidow(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns,
                                        bool emptyLinesCount)
{
    QVector<LineTally> tallies(columns.size());
    {
        // The row is walked as it will be drawn, page breaks included, and everything put back.
        SavedLayoutState saved(this);
        drawMultiColumnRow(painter, font, columns, 0, emptyLinesCount, &tallies);
    }

    int best = -1;
    for (const LineTally &s : tallies) {
        QList<int> entries = s.entries.mid(s.pageEntries);
        int pageUnits = s.pageUnits;
        int moved = 0;
        int movedUnits = 0;
        if (pageUnits >= 1) {
            while (pageUnits <= 1 && !entries.isEmpty()) {
                const int entry = entries.takeFirst();
                if (entry >= UnmovableUnits)
                    break;
                pageUnits += entry;
                movedUnits += entry;
                ++moved;
            }
        }
        if (moved == 0)
            continue;
        const int result = s.total - s.pageUnits - movedUnits;
        if (result >= 0 && result < s.totalAtBreak && (best < 0 || result < best))
            best = result;
    }
    return best;
}

int CMfPrintoutReport::drawMultiColumnRow(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns,
                                          int breakAfterLines, bool emptyLinesCount, QVector<LineTally> *tallies)
{
    const int rows = subRowCount(columns);
    if (rows == 0)
        return yPos;
    painter->save();
    QVector<int> counts(columns.size(), 0);
    QVector<bool> forced(columns.size(), false);
    int top = yPos;
    for (int g = 0; g < rows; ++g) {
        const QVector<QStringList> lines = subRowLines(painter, font, columns, g);
        QVector<int> next(columns.size(), 0);
        bool freshPage = false;
        forever
        {
            bool mustBreak = false;
            int bottom = top;
            for (int c = 0; c < columns.size(); ++c) {
                if (lines[c].isEmpty())
                    continue;
                const ColumnWalk &column = columns.at(c);
                const TextCell &cell = column.cells.at(g);
                painter->setFont(cell.ownFont ? cell.font : font);
                const int h = lineRect(painter, QStringLiteral("Xy")).height();
                int y = top;
                bool placedOnPage = false;
                while (next[c] < lines[c].size()) {
                    const QString &line = lines[c].at(next[c]);
                    const bool countTest = emptyLinesCount ? !line.isEmpty() : true;
                    if (countTest && breakAfterLines > 0 && !forced[c] && counts[c] >= breakAfterLines) {
                        forced[c] = true;
                        mustBreak = true;
                        break;
                    }
                    int lineUnits = 0;
                    if (line.isEmpty()) {
                        if (emptyLinesCount) {
                            y += h;
                            lineUnits = 1;
                        }
                    } else {
                        QRect r = measureLine(painter, column.width, line, CellFlags);
                        // A line taller than a fresh page is placed anyway.
                        if (y + r.height() - 1 > bodyBottom && !(freshPage && !placedOnPage)) {
                            mustBreak = true;
                            break;
                        }
                        r.moveTo(column.x, y);
                        if (drawPass)
                            drawCellText(painter, r, line, fitFlags(painter, column.width, line, CellFlags));
                        y += r.height();
                        lineUnits = units(r.height(), h);
                        placedOnPage = true;
                    }
                    counts[c] += lineUnits;
                    if (tallies)
                        (*tallies)[c].add(lineUnits);
                    ++next[c];
                }
                bottom = qMax(bottom, y);
            }
            if (!mustBreak) {
                top = bottom;
                break;
            }
            if (tallies)
                for (LineTally &tally : *tallies)
                    tally.pageBreak();
            if (drawPass) {
                clipToPage(painter);
                for (int c = 1; c < columns.size(); ++c)
                    painter->drawLine(columns.at(c).x - halfGap, tableTop, columns.at(c).x - halfGap, bodyBottom);
            }
            const QFont keep = painter->font();
            nextPage(painter);
            painter->setFont(keep);
            tableTop = rowBottom = yPos;
            top = yPos;
            freshPage = true;
        }
    }
    painter->restore();
    return top;
}

bool CMfPrintoutReport::twoColumnFirstLineOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                                    const QList<TextCell> &cells1, int x2, int width2,
                                                    const QList<TextCell> &cells2)
{
    return multiColumnFirstLineOverflows(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}});
}

bool CMfPrintoutReport::twoColumnStartOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                                const QList<TextCell> &cells1, int x2, int width2,
                                                const QList<TextCell> &cells2)
{
    return multiColumnStartOverflows(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}});
}

int CMfPrintoutReport::twoColumnWidowBreakLine(QPainter *painter, const QFont &font, int x1, int width1,
                                               const QList<TextCell> &cells1, int x2, int width2,
                                               const QList<TextCell> &cells2)
{
    return multiColumnWidow(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}}, true);
}

int CMfPrintoutReport::drawTwoColumnRow(QPainter *painter, const QFont &font, int x1, int width1,
                                        const QList<TextCell> &cells1, int x2, int width2,
                                        const QList<TextCell> &cells2, int breakAfterLines)
{
    return drawMultiColumnRow(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}}, breakAfterLines, true);
}

bool CMfPrintoutReport::threeColumnFirstLineOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                                      const QList<TextCell> &cells1, int x2, int width2,
                                                      const QList<TextCell> &cells2, int x3, int width3,
                                                      const QList<TextCell> &cells3)
{
    return multiColumnFirstLineOverflows(painter, font,
                                         {{x1, width1, cells1}, {x2, width2, cells2}, {x3, width3, cells3}});
}

bool CMfPrintoutReport::threeColumnStartOverflows(QPainter *painter, const QFont &font, int x1, int width1,
                                                  const QList<TextCell> &cells1, int x2, int width2,
                                                  const QList<TextCell> &cells2, int x3, int width3,
                                                  const QList<TextCell> &cells3)
{
    return multiColumnStartOverflows(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}, {x3, width3, cells3}});
}

int CMfPrintoutReport::threeColumnWidowBreakLine(QPainter *painter, const QFont &font, int x1, int width1,
                                                 const QList<TextCell> &cells1, int x2, int width2,
                                                 const QList<TextCell> &cells2, int x3, int width3,
                                                 const QList<TextCell> &cells3)
{
    return multiColumnWidow(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}, {x3, width3, cells3}}, false);
}

int CMfPrintoutReport::drawThreeColumnRow(QPainter *painter, const QFont &font, int x1, int width1,
                                          const QList<TextCell> &cells1, int x2, int width2,
                                          const QList<TextCell> &cells2, int x3, int width3,
                                          const QList<TextCell> &cells3, int breakAfterLines)
{
    return drawMultiColumnRow(painter, font, {{x1, width1, cells1}, {x2, width2, cells2}, {x3, width3, cells3}},
                              breakAfterLines, false);
}
