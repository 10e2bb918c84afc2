// Text cells: measuring, drawing with page breaks, and the rules that keep at least two lines
// of a block together at the foot and at the head of a page, for one, two and three columns.
#include "cmfprintoutreport.h"

#include <QPainter>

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

QStringList CMfPrintoutReport::layoutLines(QPainter *painter, int width, const QString &paragraph)
{
    // At blanks, and only a word wider than the column between its characters, with a hyphen. A
    // column that the gaps of a large font leave no room (wide margins) is measured as one pixel
    // wide, so that the fit goes on to a smaller size.
    QStringList lines = wrapWords(painter, qMax(1, width), paragraph, true, true);
    for (QString &line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            line = QStringLiteral(" ");
    }
    if (lines.isEmpty())
        lines << QStringLiteral(" ");
    return lines;
}

QString CMfPrintoutReport::wrappedText(QPainter *painter, int width, const QString &text, int flags)
{
    if (!(flags & Qt::TextWordWrap) || text.isEmpty())
        return text;
    // A word wider than its column would be cut at the column's edge: its paragraph is wrapped
    // into lines beforehand, the word broken where the column ends.
    if (textRect(painter, QRect(0, 0, width, 0), text, flags).width() <= width)
        return text;
    QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (QString &paragraph : paragraphs) {
        if (!paragraph.isEmpty() && textRect(painter, QRect(0, 0, width, 0), paragraph, flags).width() > width)
            paragraph = layoutLines(painter, width, paragraph).join(QLatin1Char('\n'));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QRect CMfPrintoutReport::measureLine(QPainter *painter, int width, const QString &line, int flags, QString *shown)
{
    const QString text = wrappedText(painter, width, line, flags);
    if (shown)
        *shown = text;
    return textRect(painter, QRect(0, 0, width, 0), text, flags);
}

void CMfPrintoutReport::drawMeasuredLine(QPainter *painter, const QRect &measured, int x, int width,
                                         const QString &shown, int flags)
{
    // Laid out again in the box it was measured in, the column's width, it breaks where it was
    // measured; in the narrower box of its own measured width the last glyph's overhang could
    // push a word onto a line of its own, past the measured height, and that line would be cut.
    drawCellText(painter, QRect(x, measured.top(), width, measured.height()) | measured, shown, flags);
}

QStringList CMfPrintoutReport::cellLines(QPainter *painter, int width, const QString &text, int flags)
{
    const QStringList parts = text.split(QLatin1Char('\n'));
    if (!(flags & Qt::TextWordWrap))
        return parts;
    const int capacity = bodyBottom - (bodyTop + titleHeight + lineHeight) + 1;
    QStringList lines;
    for (const QString &part : parts) {
        if (part.isEmpty()) {
            lines << part;
            continue;
        }
        // A paragraph taller than a page is split into the lines it wraps to, so that it can
        // break across pages instead of running over the page's foot; so is one with a word
        // wider than the column, so that only that word is broken.
        const QRect r = textRect(painter, QRect(0, 0, width, 0), part, flags);
        if (r.width() <= width && (capacity <= 0 || r.height() <= capacity))
            lines << part;
        else
            lines << layoutLines(painter, width, part);
    }
    return lines;
}

// --- measuring ---------------------------------------------------------------------------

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

// The line units a walk placed in one column, newest first, with what the widow rules need of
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

// What a measuring walk records, and whether it only checks the start of a block: then it ends
// at the first line that would need a page break (overflowed) or once two line units are placed.
// With noBreaks it places every line below the one before, as on a page without a foot.
struct CMfPrintoutReport::WalkProbe {
    explicit WalkProbe(int columns = 1, bool start = false) : tallies(columns), startCheck(start) {}
    QVector<LineTally> tallies; // one per column
    bool startCheck = false;
    bool noBreaks = false;
    bool overflowed = false;
};

int CMfPrintoutReport::walkCells(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                 const QList<TextCell> &cells, int breakAfterLines, int flags, bool sectionFontMetrics,
                                 WalkProbe *probe)
{
    if (cells.isEmpty())
        return pos.y();
    painter->setFont(font);
    const int h0 = fontLineHeight(painter, font);
    int y = pos.y();
    int count = 0;
    const auto pageBreak = [&] {
        if (probe)
            probe->tallies[0].pageBreak();
        const QFont keep = painter->font();
        nextPage(painter);
        painter->setFont(keep);
        y = yPos;
    };
    bool stop = false;
    for (const TextCell &cell : cells) {
        painter->save();
        if (cell.ownFont)
            painter->setFont(cell.font);
        const int h = sectionFontMetrics ? h0 : lineRect(painter, QStringLiteral("Xy")).height();
        for (const QString &line : cellLines(painter, width, cell.text, flags)) {
            int lineUnits = 1;
            if (line.isEmpty()) {
                y += h;
            } else {
                QRect r;
                QString shown;
                if (sectionFontMetrics) {
                    painter->save();
                    painter->setFont(font);
                    r = measureLine(painter, width, line, flags, &shown);
                    painter->restore();
                } else {
                    r = measureLine(painter, width, line, flags, &shown);
                }
                if (y + r.height() - 1 > bodyBottom && !(probe && probe->noBreaks)) {
                    if (probe && probe->startCheck) {
                        probe->overflowed = true;
                        stop = true;
                        break;
                    }
                    pageBreak();
                }
                r.moveTop(y);
                r.translate(pos.x(), 0);
                if (drawPass && !probe)
                    drawMeasuredLine(painter, r, pos.x(), width, shown, flags);
                y += r.height();
                lineUnits = units(r.height(), h);
            }
            count += lineUnits;
            if (probe) {
                probe->tallies[0].add(lineUnits);
                if (probe->startCheck && count > 1) {
                    stop = true;
                    break;
                }
            }
            if (breakAfterLines > 0 && count == breakAfterLines)
                pageBreak();
        }
        painter->restore();
        if (stop)
            break;
    }
    return y;
}

int CMfPrintoutReport::drawCells(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                 const QList<TextCell> &cells, int breakAfterLines, int flags, bool sectionFontMetrics)
{
    return walkCells(painter, font, pos, width, cells, breakAfterLines, flags, sectionFontMetrics, nullptr);
}

int CMfPrintoutReport::cellsHeight(QPainter *painter, const QFont &font, int width, const QList<TextCell> &cells,
                                   int flags, bool sectionFontMetrics)
{
    WalkProbe probe;
    probe.noBreaks = true;
    painter->save();
    const int height = walkCells(painter, font, QPoint(0, 0), width, cells, -1, flags, sectionFontMetrics, &probe);
    painter->restore();
    return height;
}

bool CMfPrintoutReport::startOverflows(QPainter *painter, const QFont &font, const QPoint &pos, int width,
                                       const QList<TextCell> &cells)
{
    WalkProbe probe(1, true);
    painter->save();
    walkCells(painter, font, pos, width, cells, -1, CellFlags, false, &probe);
    painter->restore();
    return probe.overflowed;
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
    WalkProbe probe;
    {
        // The cells are walked as they will be drawn, page breaks included, and everything put back.
        SavedLayoutState saved(this);
        painter->save();
        walkCells(painter, font, pos, width, cells, -1, CellFlags, false, &probe);
        painter->restore();
    }
    const LineTally &t = probe.tallies.first();
    return widowResult(t.entries, t.total, t.pageUnits, t.pageEntries);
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
    // An empty line is measured as text here: no height, no unit.
    WalkProbe probe(columns.size(), true);
    drawMultiColumnRow(painter, font, columns, 0, false, &probe);
    return probe.overflowed;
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

int CMfPrintoutReport::multiColumnWidow(QPainter *painter, const QFont &font, const QList<ColumnWalk> &columns,
                                        bool emptyLinesCount)
{
    WalkProbe probe(columns.size());
    {
        // The row is walked as it will be drawn, page breaks included, and everything put back.
        SavedLayoutState saved(this);
        drawMultiColumnRow(painter, font, columns, 0, emptyLinesCount, &probe);
    }

    int best = -1;
    for (const LineTally &s : qAsConst(probe.tallies)) {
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
                                          int breakAfterLines, bool emptyLinesCount, WalkProbe *probe)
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
                        QString shown;
                        QRect r = measureLine(painter, column.width, line, CellFlags, &shown);
                        // A line taller than a fresh page is placed anyway.
                        if (y + r.height() - 1 > bodyBottom && !(freshPage && !placedOnPage)) {
                            mustBreak = true;
                            break;
                        }
                        r.moveTo(column.x, y);
                        if (drawPass && !probe)
                            drawMeasuredLine(painter, r, column.x, column.width, shown, CellFlags);
                        y += r.height();
                        lineUnits = units(r.height(), h);
                        placedOnPage = true;
                    }
                    counts[c] += lineUnits;
                    if (probe)
                        probe->tallies[c].add(lineUnits);
                    ++next[c];
                }
                bottom = qMax(bottom, y);
            }
            if (probe && probe->startCheck) {
                // The start of the row is decided at the end of a sub-row that overflows or that
                // placed two line units in some column.
                const int largest = *std::max_element(counts.begin(), counts.end());
                if (mustBreak || largest > 1) {
                    probe->overflowed = mustBreak && largest <= 1;
                    painter->restore();
                    return top;
                }
            }
            if (!mustBreak) {
                top = bottom;
                break;
            }
            if (probe)
                for (LineTally &tally : probe->tallies)
                    tally.pageBreak();
            if (drawPass && !probe) {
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
