// Section layouts of the daily report: heading in the left fifth of the body, the content to
// its right in one, two, three or six columns, with column rules, row separators and the line
// between section groups.
#include "cmfprintoutreport.h"

#include "hnxprompt.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace
{
const int WrapFlags = 0x1021;       // word wrap, top, left
// Without the word-wrap bit that WrapFlags carries, cellLines() splits a cell at its newlines and
// wrappedText() hands the text back as it is. A cell drawn with these flags that may be too wide
// needs its line breaks put into the text beforehand, which wrapRecordLines() does for the
// workforce section.
const int TopLeftNoClip = 0x221;    // don't clip, top, left
const int TopRightNoClip = 0x222;   // don't clip, top, right
const int CenterLeftNoClip = 0x281; // don't clip, vertical centre, left
const int CenterRightNoClip = 0x282;

// A column without rows is caught first, so isEmptyTable() is asked about columns that have at
// least one.
bool isEmptyColumn(CMfPrintoutReport *report, const QList<QList<TextCell>> &column)
{
    return column.isEmpty() || report->isEmptyTable(column);
}

// Columns of a section may differ in length; a row past a column's end gives an item without
// cells, which the drawing code takes as nothing to place. With two rows in a column, row 2 is
// already such an item. The row must not be negative.
QList<TextCell> itemAt(const QList<QList<TextCell>> &column, int row)
{
    return row < column.size() ? column.at(row) : QList<TextCell>();
}

// An item without cells counts as blank too, but a cell holding a single space does not, since the
// text is not trimmed here.
bool isBlankItem(const QList<TextCell> &item)
{
    for (const TextCell &cell : item)
        if (!cell.text.isEmpty())
            return false;
    return true;
}
} // namespace

namespace
{
// The smallest size a heading is set in, as the smallest of a section that must fit.
const qreal SmallestHeadingPoints = CMfPrintout::SmallestPoints;
// The smallest size a section is set in to make its words fit its columns.
const int SmallestSectionPoints = CMfPrintout::SmallestPoints;
// What separates the words of a cell; compiled once, cells are split by the thousand.
const QRegularExpression &blanks()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}
} // namespace

// Works in two steps per cell: first the font shrinks until the widest word fits, then what is
// still too wide is cut into pieces. The result is a new list, and measuring and drawing must both
// start from it: the height of the unfitted heading would not be the height that is drawn.
QList<TextCell> CMfPrintoutReport::fittedHeading(QPainter *painter, const QList<TextCell> &heading)
{
    // A word of a heading wider than the heading column (a long compound, a user's own heading
    // text) makes its cell smaller, a point at a time; a word still too wide at the smallest size
    // is broken where the column ends, each piece but the last ending in a hyphen.
    QList<TextCell> fitted;
    painter->save();
    // The cell is taken by value because its font and text are rewritten below; the caller's
    // heading stays as it was and can be fitted again.
    for (TextCell cell : heading) {
        QFont font = cell.ownFont ? cell.font : boldFont;
        const QStringList words = cell.text.split(blanks(), Qt::SkipEmptyParts);
        // Measures at the size being tried, so it sets the painter's font anew on each call. A
        // cell without words gives 0 and keeps its size.
        const auto widest = [&] {
            painter->setFont(font);
            int result = 0;
            for (const QString &word : words)
                result = qMax(result, lineRect(painter, word).width());
            return result;
        };
        bool smaller = false;
        // The size after the step is what is tested, so the font does not fall below the limit. If
        // the limit were 6, a cell of 7.5 points could go to 6.5 but no further.
        while (widest() > headingWidth && font.pointSizeF() - 1.0 >= SmallestHeadingPoints) {
            font.setPointSizeF(font.pointSizeF() - 1.0);
            smaller = true;
        }
        if (smaller) {
            // Without ownFont, measureCells() and drawCells() would fall back to boldFont and the
            // smaller size would be lost.
            cell.font = font;
            cell.ownFont = true;
        }
        painter->setFont(font);
        QStringList lines;
        for (const QString &line : cell.text.split(QLatin1Char('\n'))) {
            QStringList parts;
            // Splitting at single blanks leaves empty strings between doubled blanks; they measure
            // within the column and are kept, so the join below restores the spacing of the line.
            for (const QString &word : line.split(QLatin1Char(' '))) {
                if (lineRect(painter, word).width() <= headingWidth) {
                    parts << word;
                    continue;
                }
                QString rest = word;
                // One character at least is taken in each pass, so the loop ends even where the
                // column has no room for a character and a hyphen. If four characters and the
                // hyphen fit, a word of ten gives "abcd-", "efgh-" and the rest "ij", which fits
                // and ends the loop.
                while (rest.size() > 1 && lineRect(painter, rest).width() > headingWidth) {
                    int take = 1;
                    while (take + 1 < rest.size() &&
                           lineRect(painter, rest.left(take + 1) + QLatin1Char('-')).width() <= headingWidth)
                        ++take;
                    // A character outside the basic plane takes two UTF-16 units. A cut after the
                    // first would leave two halves that stand for no character, so the second unit
                    // goes along.
                    if (rest.at(take - 1).isHighSurrogate())
                        ++take;
                    parts << rest.left(take) + QLatin1Char('-');
                    rest = rest.mid(take);
                }
                parts << rest;
            }
            // The pieces are joined by blanks like ordinary words; where the lines really break is
            // left to the word wrap when the cell is measured and drawn.
            lines << parts.join(QLatin1Char(' '));
        }
        cell.text = lines.join(QLatin1Char('\n'));
        fitted << cell;
    }
    painter->restore();
    return fitted;
}

// Measures the same fitted cells that drawHeading() draws, so a page test made with this box holds
// for the heading as it will appear.
QRect CMfPrintoutReport::headingBox(QPainter *painter, const QList<TextCell> &heading)
{
    return measureCells(painter, boldFont, headingWidth, fittedHeading(painter, heading));
}

// Returns where content below the heading may begin, and leaves yPos at the heading's top so that
// the section's content starts beside it. With the top at 100, a height of 30 and a line height of
// 12 the result is 141. The top is kept beforehand because a page break inside drawCells() would
// change yPos.
int CMfPrintoutReport::drawHeading(QPainter *painter, const QList<TextCell> &heading)
{
    const QList<TextCell> fitted = fittedHeading(painter, heading);
    const QRect head = measureCells(painter, boldFont, headingWidth, fitted);
    const int top = yPos;
    drawCells(painter, boldFont, QPoint(leftMargin, yPos), headingWidth, fitted, -1, CellFlags, false);
    return top + head.height() - 1 + lineHeight;
}

// Breaks the page first if the heading's last pixel row would lie below the body: from 100, a
// height of 30 ends at 129, and a bodyBottom of 129 still takes it.
int CMfPrintoutReport::placeHeading(QPainter *painter, const QList<TextCell> &heading)
{
    const QRect head = headingBox(painter, heading);
    if (yPos + head.height() - 1 > bodyBottom)
        nextPage(painter);
    const int headBottom = drawHeading(painter, heading);
    // Cleared after the heading stands on its page, so that from here on the flag tells of breaks
    // in the section's content, which is what applyFinalPosition() asks.
    pageBroken = false;
    return headBottom;
}

// Content shorter than its heading must not let the next section run into the heading: with the
// heading's bottom at 141 and yPos at 125, yPos becomes 141. After a page break in the content
// headBottom is a position on an earlier page and means nothing for yPos, so it is ignored.
void CMfPrintoutReport::applyFinalPosition(int headBottom)
{
    if (headBottom > yPos && !pageBroken)
        yPos = headBottom;
}

void CMfPrintoutReport::drawColumnRule(QPainter *painter, int x, int top, int bottom)
{
    if (!drawPass)
        return;
    clipToPage(painter);
    painter->drawLine(x, top, x, bottom);
}

// Expects the bottom of the row before the line height is added to yPos; the line then lies in the
// middle of the gap between two rows. With y at 200 and half a line of 6 it is drawn at 206, and
// it is left out where that reaches the foot of the body.
void CMfPrintoutReport::drawRowSeparator(QPainter *painter, int y)
{
    const int lineY = y + halfLineHeight;
    if (!drawPass || lineY >= bodyBottom)
        return;
    clipToPage(painter);
    painter->drawLine(contentLeft(), lineY, contentLeft() + contentWidth() - 1, lineY);
}

// Here yPos already stands a line below the previous section, so the middle of the gap is half a
// line back up. At the top of a page this falls above bodyTop, and the line is left out. Unlike a
// row separator it spans the heading column too.
void CMfPrintoutReport::drawSeparatorLine(QPainter *painter)
{
    if (!drawPass)
        return;
    const int y = yPos - halfLineHeight;
    if (y < bodyTop || y > bodyBottom)
        return;
    clipToPage(painter);
    painter->drawLine(leftMargin, y, leftMargin + bodyWidth - 1, y);
}

// --- text section ---------------------------------------------------------------------------

int CMfPrintoutReport::printTextSection(QPainter *painter, const QList<TextCell> &heading,
                                        const QList<QList<TextCell>> &rows)
{
    // The result 0 means that nothing was drawn and yPos has not moved; callers pass it on as a
    // section not printed. With displayEmptyCategories the heading is still drawn.
    if ((rows.isEmpty() || isEmptyTable(rows)) && !displayEmptyCategories)
        return 0;
    const int left = contentLeft();
    const int avail = contentWidth();
    bool early = false;
    if (!rows.isEmpty()) {
        painter->setFont(bodyFont);
        // Tested before the heading is drawn: if the first item cannot start here, heading and
        // item must move together, or the heading would stay alone at the foot of the page.
        early = startOverflows(painter, bodyFont, QPoint(left, yPos), avail, rows.first());
    }
    const QRect head = headingBox(painter, heading);
    if (early || yPos + head.height() - 1 > bodyBottom)
        nextPage(painter);
    const int headBottom = drawHeading(painter, heading);
    pageBroken = false;
    for (const QList<TextCell> &item : rows) {
        const QPoint pos(left, yPos);
        // The widow count holds for one starting position, so it is worked out and used with the
        // same pos. For five lines of which four fit, one is left for the next page; the
        // simulation moves one more over and returns 3, so the item breaks after three lines and
        // two follow. A result of 0 or less forces no break.
        const int breakAt = widowBreakLine(painter, bodyFont, pos, avail, item);
        yPos = drawCells(painter, bodyFont, pos, avail, item, breakAt, CellFlags, false) + lineHeight;
    }
    applyFinalPosition(headBottom);
    return 1;
}

// --- two columns ----------------------------------------------------------------------------

int CMfPrintoutReport::printTwoColumnSection(QPainter *painter, const QList<TextCell> &heading,
                                             const QList<QList<TextCell>> &left, const QList<QList<TextCell>> &right,
                                             int widthMode)
{
    const bool leftEmpty = isEmptyColumn(this, left);
    const bool rightEmpty = isEmptyColumn(this, right);
    if (leftEmpty && rightEmpty && !displayEmptyCategories)
        return 0;
    // With both columns empty and displayEmptyCategories set, this branch is taken as well and
    // prints the heading. A single filled column gets the whole content width.
    if (leftEmpty)
        return printTextSection(painter, heading, right);
    if (rightEmpty)
        return printTextSection(painter, heading, left);

    pageBroken = false;
    int leftWidth, rightWidth;
    twoColumnWidths(painter, left, right, widthMode, &leftWidth, &rightWidth);
    const int xL = contentLeft();
    // The columns carry positions and widths; their cells are empty here and are filled in row by
    // row by printColumnRows().
    printColumnRows(painter, heading, {&left, &right}, {{xL, leftWidth, {}}, {xL + gap + leftWidth, rightWidth, {}}},
                    false);
    return 1;
}

// Mode 1 gives the left column its natural width, mode 2 the right one, and the other column the
// rest; other modes make both equal. With 500 available and a gap of 20, a natural left width of
// 90 leaves 390 for the right, while equal columns get 230 each. The result of giveWordsRoom() is
// passed on, and printProportionalSection() takes false as words that do not fit.
bool CMfPrintoutReport::twoColumnWidths(QPainter *painter, const QList<QList<TextCell>> &left,
                                        const QList<QList<TextCell>> &right, int widthMode, int *leftWidth,
                                        int *rightWidth)
{
    const int avail = contentWidth();
    const int half = (avail - gap) / 2;
    // Measured with lines wrapped at half the width. The minimum is still needed because a word
    // that cannot wrap may measure wider than that half.
    const auto natural = [&](const QList<QList<TextCell>> &column) {
        int widest = 0;
        for (const QList<TextCell> &item : column)
            widest = qMax(widest, measureCells(painter, bodyFont, half, item).width());
        return qMin(half, widest);
    };
    if (widthMode == 1) {
        *leftWidth = natural(left);
        *rightWidth = avail - gap - *leftWidth;
    } else if (widthMode == 2) {
        *rightWidth = natural(right);
        *leftWidth = avail - gap - *rightWidth;
    } else {
        *leftWidth = *rightWidth = (avail - 2 * gap) / 2;
    }
    int widths[2] = {*leftWidth, *rightWidth};
    const int least[2] = {widestWord(painter, left), widestWord(painter, right)};
    const bool fits = giveWordsRoom(widths, least, 2);
    *leftWidth = widths[0];
    *rightWidth = widths[1];
    return fits;
}

// Rows of a two- or three-column section: each row starts on the next page when its first lines
// would not fit or would leave fewer than two lines at the page's foot, and breaks early when
// the next page would get fewer than two. The rules of a proportional section are drawn before
// a page break and after the last row also where the rule has no length yet.
void CMfPrintoutReport::printColumnRows(QPainter *painter, const QList<TextCell> &heading,
                                        const QList<const QList<QList<TextCell>> *> &data, QList<ColumnWalk> columns,
                                        bool proportional)
{
    // Two columns count an empty line as a line unit, three do not. The simulation in widow() and
    // the drawing must get the same value, or the count to break after would mean a different line
    // when drawn.
    const bool emptyLinesCount = columns.size() == 2;
    const auto rules = [&](bool tested) {
        if (!drawPass || (tested && tableTop >= rowBottom))
            return;
        for (int c = 1; c < columns.size(); ++c)
            drawColumnRule(painter, columns.at(c).x - halfGap, tableTop, rowBottom);
    };
    // The rules start at tableTop, so it has to follow yPos to the new page; otherwise they would
    // be drawn from a height that belonged to the page before.
    const auto breakTable = [&] {
        nextPage(painter);
        tableTop = rowBottom = yPos;
    };
    // Reads the current cells of the columns and simulates from the current yPos. It must
    // therefore run after the row's items are set and again after a page break, because a count
    // found on the old page is wrong on the new one.
    const auto widow = [&] { return multiColumnWidow(painter, bodyFont, columns, emptyLinesCount); };
    const auto overflows = [&] {
        return multiColumnFirstLineOverflows(painter, bodyFont, columns) ||
               multiColumnStartOverflows(painter, bodyFont, columns);
    };

    const QRect head = headingBox(painter, heading);
    tableTop = rowBottom = yPos;
    int rows = 0;
    for (const auto *column : data)
        rows = qMax(rows, column->size());
    int headBottom = yPos;
    for (int i = 0; i < rows; ++i) {
        // The column list is a copy of the caller's, so its cells can be exchanged for each row
        // while positions and widths stay.
        for (int c = 0; c < columns.size(); ++c)
            columns[c].cells = itemAt(*data.at(c), i);
        // A value above 0 is the number of line units after which a column breaks; 0 and -1 force
        // no break in the drawing. From widow(), 0 also says that the row belongs on the next page
        // whole: a two-line paragraph that fits, followed by one line that does not, gives 3 - 1 -
        // 2 = 0.
        int breakAt = 0;
        if (i == 0) {
            bool computed = false;
            // Heading and first row are judged together before either is drawn, so a break here
            // takes both to the next page.
            if (yPos + head.height() - 1 > bodyBottom || overflows()) {
                breakTable();
            } else {
                breakAt = widow();
                computed = true;
                if (breakAt == 0)
                    breakTable();
            }
            // Drawn after the decision on the page, yet before the row. When widow() was already
            // asked on this page its answer is kept, even if it was 0 and the table has moved: 0
            // then simply draws the row without a forced break.
            headBottom = drawHeading(painter, heading);
            if (!computed)
                breakAt = widow();
        } else if (overflows()) {
            // The rules of the page being left must be drawn before nextPage(), while tableTop and
            // rowBottom still describe it.
            rules(!proportional);
            breakTable();
            breakAt = widow();
        } else {
            breakAt = widow();
            if (breakAt == 0) {
                rules(true);
                breakTable();
            }
        }
        // A break inside the row is handled there: the rules are drawn down to the foot of the
        // page and tableTop is set anew. The rules drawn from here thus cover the part of the
        // table on the current page.
        const int y = drawMultiColumnRow(painter, bodyFont, columns, breakAt, emptyLinesCount);
        // Taken before the line height is added, so the rules end with the row's text and not in
        // the gap below it.
        yPos = rowBottom = y;
        if (i + 1 < rows)
            drawRowSeparator(painter, y);
        yPos += lineHeight;
    }
    if (rows == 0)
        headBottom = drawHeading(painter, heading);
    rules(!proportional);
    applyFinalPosition(headBottom);
}

// --- three columns, the middle at its natural width ------------------------------------------

bool CMfPrintoutReport::printThreeColumnSection(QPainter *painter, const QList<TextCell> &heading,
                                                const QList<QList<TextCell>> &col1, const QList<QList<TextCell>> &col2,
                                                const QList<QList<TextCell>> &col3)
{
    const bool e1 = isEmptyColumn(this, col1), e2 = isEmptyColumn(this, col2), e3 = isEmptyColumn(this, col3);
    const bool show = displayEmptyCategories;
    if (e1 && e2 && e3 && !show)
        return false;
    // The heading is placed before the rows are looked at; a row that does not fit beside it moves
    // on by itself.
    const int headBottom = placeHeading(painter, heading);
    const int rows = qMax(col1.size(), qMax(col2.size(), col3.size()));
    if (rows == 0) {
        applyFinalPosition(headBottom);
        return true;
    }

    int w1, w2, w3;
    threeColumnWidths(painter, col1, col2, col3, &w1, &w2, &w3);
    const int x1 = contentLeft();
    // An empty column gives up its gap along with its width. With x1 at 100, an empty first
    // column, a gap of 20 and a middle column 80 wide, x2 is 100 and x3 is 200.
    const int x2 = e1 ? x1 : x1 + gap + w1;
    const int x3 = e2 ? x2 : x2 + gap + w2;

    tableTop = rowBottom = yPos;
    for (int i = 0; i < rows; ++i) {
        const QList<TextCell> items[3] = {itemAt(col1, i), itemAt(col2, i), itemAt(col3, i)};
        const int xs[3] = {x1, x2, x3};
        const int ws[3] = {w1, w2, w3};
        // The middle column's width is measured word-wrapped; drawn unwrapped, a longer line
        // would run into the third column.
        const int flags[3] = {WrapFlags, WrapFlags, WrapFlags};
        // The tallest of the three items decides for the row. It is measured with the widths and
        // flags used for drawing, as another wrap would give another height.
        int height = 0;
        for (int k = 0; k < 3; ++k)
            if (!items[k].isEmpty())
                height = qMax(height, cellsHeight(painter, bodyFont, ws[k], items[k], flags[k], false));
        // A row that does not fit is moved as a whole, not split at the foot. A row taller than a
        // page still breaks, line by line, inside drawCells().
        if (yPos - 1 + height > bodyBottom) {
            nextPage(painter);
            tableTop = rowBottom = yPos;
        }
        // A column that breaks the page moves the following columns of the row to the new page.
        int lowest = 0;
        for (int k = 0; k < 3; ++k) {
            if (items[k].isEmpty())
                continue;
            lowest =
                qMax(lowest, drawCells(painter, bodyFont, QPoint(xs[k], yPos), ws[k], items[k], -1, flags[k], false));
        }
        // With no cells in the row lowest is still 0, and the row then ends where it began.
        const int bottom = qMax(lowest, yPos);
        yPos = rowBottom = bottom;
        if (i + 1 < rows)
            drawRowSeparator(painter, bottom);
        yPos += lineHeight;
        // The rules are drawn again after each row, from tableTop to the row just placed. The page
        // therefore has its rules already when a later row moves on, and nothing is left to do
        // before nextPage(). A rule needs content on its left and a filled column to its right.
        if (drawPass) {
            if (!e1 && (!e2 || !e3))
                drawColumnRule(painter, x2 - halfGap, tableTop, rowBottom);
            if (!e2 && !e3)
                drawColumnRule(painter, x3 - halfGap, tableTop, rowBottom);
        }
    }
    applyFinalPosition(headBottom);
    return true;
}

// Empty columns hand their space to the filled ones; with displayEmptyCategories some of them keep
// a place. If the middle column is filled it gets its natural width and the outer ones share the
// rest: of 500 with gaps of 20, a middle of 120 leaves 340, so 170 each. The positions in
// printThreeColumnSection() rest on the same tests for emptiness, so both must change together.
bool CMfPrintoutReport::threeColumnWidths(QPainter *painter, const QList<QList<TextCell>> &col1,
                                          const QList<QList<TextCell>> &col2, const QList<QList<TextCell>> &col3,
                                          int *pw1, int *pw2, int *pw3)
{
    const bool e1 = isEmptyColumn(this, col1), e2 = isEmptyColumn(this, col2), e3 = isEmptyColumn(this, col3);
    const bool show = displayEmptyCategories;
    const int avail = contentWidth();
    int w1, w2, w3;
    if (e1 && e2 && !show) {
        w1 = 0, w2 = 0, w3 = avail;
    } else if (e1 && !e2 && e3 && !show) {
        w1 = 0, w2 = avail, w3 = 0;
    } else if (e2) {
        if (e3 && !show) {
            w1 = avail, w2 = 0, w3 = 0;
        } else {
            const int half = (avail - 2 * gap) / 2;
            w1 = half, w2 = 0, w3 = half;
        }
    } else {
        int widest = 0;
        for (const QList<TextCell> &item : col2)
            widest = qMax(widest, measureCells(painter, bodyFont, avail - 2 * gap, item).width());
        w2 = qMin(avail - 2 * gap, widest);
        const int rest = avail - 2 * gap - w2;
        if (e1)
            w1 = 0, w3 = rest;
        else if (e3)
            w1 = rest, w3 = 0;
        else
            w1 = rest / 2, w3 = rest / 2;
    }
    int widths[3] = {w1, w2, w3};
    int least[3] = {0, 0, 0};
    const QList<QList<TextCell>> *columns[3] = {&col1, &col2, &col3};
    // A column's words need their room also where the natural widths of the others left it none.
    for (int k = 0; k < 3; ++k)
        if (widths[k] > 0 || !isEmptyColumn(this, *columns[k]))
            least[k] = widestWord(painter, *columns[k]);
    const bool fits = giveWordsRoom(widths, least, 3);
    *pw1 = widths[0];
    *pw2 = widths[1];
    *pw3 = widths[2];
    return fits;
}

// --- three columns by ratios ----------------------------------------------------------------

int CMfPrintoutReport::widestWord(QPainter *painter, const QList<QList<TextCell>> &column)
{
    // A run wider than half the body even in the smallest font (a path, a link) is broken
    // whatever the size: the columns are fitted to the other words.
    const int longest = int(qint64(bodyWidth) * qMax(1, bodyFont.pointSize()) / (2 * SmallestSectionPoints));
    painter->save();
    int widest = 0;
    for (const QList<TextCell> &item : column) {
        for (const TextCell &cell : item) {
            painter->setFont(cell.ownFont ? cell.font : bodyFont);
            // The limit grows with the font: for a body 600 wide, text of 12 points and a smallest
            // size of 6 it is 600, the width that shrinks to half the body at 6 points. It is
            // computed in 64 bits because width times point size can exceed an int at printer
            // resolutions.
            widest = qMax(widest, widestWordOf(painter, cell.text, longest));
        }
    }
    painter->restore();
    return widest;
}

// Unlike widestWord() this sets no limit for long runs, so a single long path can make a
// proportional section shrink.
int CMfPrintoutReport::columnMinimum(QPainter *painter, const QList<QList<TextCell>> &column)
{
    // The widest word of the column; when words wider than their column are broken, any width
    // will do.
    if (anyColumnWidth)
        return 0;
    painter->save();
    int widest = 0;
    for (const QList<TextCell> &item : column) {
        for (const TextCell &cell : item) {
            painter->setFont(cell.ownFont ? cell.font : bodyFont);
            for (const QString &word : cell.text.split(blanks(), Qt::SkipEmptyParts))
                widest = qMax(widest, lineRect(painter, word).width());
        }
    }
    painter->restore();
    return widest;
}

// Returns 0 when printed, -1 when there was nothing to print and -2 when the words do not fit. The
// -2 is returned before anything is drawn, so printFittedSection() can call again with a smaller
// font. Sections with fewer than three filled columns are passed on to the text or two-column
// layout, where the ratios play no part.
int CMfPrintoutReport::printProportionalSection(QPainter *painter, const QList<TextCell> &heading,
                                                const QList<QList<TextCell>> &col1, const QList<QList<TextCell>> &col2,
                                                const QList<QList<TextCell>> &col3, double ratio1, double ratio2,
                                                double ratio3)
{
    const bool e1 = isEmptyColumn(this, col1), e2 = isEmptyColumn(this, col2), e3 = isEmptyColumn(this, col3);
    // With fewer columns, too, the words must fit them (-2) until they are broken anyway.
    const auto viaText = [&](const QList<QList<TextCell>> &rows) {
        if (!anyColumnWidth && columnMinimum(painter, rows) > contentWidth())
            return -2;
        return printTextSection(painter, heading, rows) != 0 ? 0 : -1;
    };
    const auto viaTwo = [&](const QList<QList<TextCell>> &l, const QList<QList<TextCell>> &r) {
        int leftWidth, rightWidth;
        // The trial uses the same width mode 0 as the printing below; with another mode it would
        // judge columns that are not the ones drawn.
        if (!anyColumnWidth && !twoColumnWidths(painter, l, r, 0, &leftWidth, &rightWidth))
            return -2;
        return printTwoColumnSection(painter, heading, l, r, 0) != 0 ? 0 : -1;
    };
    if (e1 && e2 && e3)
        return displayEmptyCategories ? viaText(col3) : -1;
    if (e1 && e2)
        return viaText(col3);
    if (e1 && e3)
        return viaText(col2);
    if (e1)
        return viaTwo(col2, col3);
    if (e2 && e3)
        return viaText(col1);
    if (e2)
        return viaTwo(col1, col3);
    if (e3)
        return viaTwo(col1, col2);

    pageBroken = false;
    const int size = contentWidth() - 2 * gap;
    int w1 = int(size * ratio1), w2 = int(size * ratio2), w3 = int(size * ratio3);
    const int min1 = columnMinimum(painter, col1);
    const int min2 = columnMinimum(painter, col2);
    const int min3 = columnMinimum(painter, col3);
    // From here columns narrower than their widest word are raised to it at the cost of the
    // others. Two short columns get their minimum and the third the remainder, which is enough
    // because the three minimums together fit.
    if (size < min1 + min2 + min3) {
        // Breaking the words wider than their column, the ratio widths serve whatever the words:
        // nothing is left out.
        if (!anyColumnWidth)
            return -2;
    } else if (w1 < min1 && w2 < min2) {
        w1 = min1, w2 = min2, w3 = size - min1 - min2;
    } else if (w1 < min1 && w3 < min3) {
        w1 = min1, w2 = size - min1 - min3, w3 = min3;
    } else if (w2 < min2 && w3 < min3) {
        w1 = size - min2 - min3, w2 = min2, w3 = min3;
    } else if (w1 < min1) {
        // The other two share what is left in their own proportion. For a size of 400 and ratios
        // 0.25, 0.5 and 0.25 the widths start as 100, 200 and 100; a first column needing 130
        // leaves 270, which becomes 180 and 90.
        w1 = min1;
        w2 = int((size - min1) * ratio2 / (ratio2 + ratio3));
        w3 = int((size - min1) * ratio3 / (ratio2 + ratio3));
    } else if (w2 < min2) {
        w1 = int((size - min2) * ratio1 / (ratio1 + ratio3));
        w2 = min2;
        w3 = int((size - min2) * ratio3 / (ratio1 + ratio3));
    } else if (w3 < min3) {
        w1 = int((size - min3) * ratio1 / (ratio1 + ratio2));
        w2 = int((size - min3) * ratio2 / (ratio1 + ratio2));
        w3 = min3;
    }
    const int x1 = contentLeft();
    const int x2 = x1 + gap + w1;
    printColumnRows(painter, heading, {&col1, &col2, &col3}, {{x1, w1, {}}, {x2, w2, {}}, {x2 + gap + w2, w3, {}}},
                    true);
    return 0;
}

// Item i collects the cells of row i from the columns in their order, without the blank ones: {A},
// { } and {B, C} become A, B, C. There are as many items as the longest column has rows, so rows
// do not mix.
CellColumn CMfPrintoutReport::stackedItems(const QVector<const CellColumn *> &columns)
{
    CellColumn stacked;
    int rows = 0;
    for (const CellColumn *column : columns)
        rows = qMax(rows, column->size());
    for (int i = 0; i < rows; ++i) {
        QList<TextCell> item;
        for (const CellColumn *column : columns)
            for (const TextCell &cell : itemAt(*column, i))
                if (!cell.text.trimmed().isEmpty())
                    item << cell;
        stacked << item;
    }
    return stacked;
}

// The first entry of columns must be the companies; their number of rows decides how many items
// there are. The joined line is a new cell made from the text alone, so fonts of the single cells
// do not carry over. A column with fewer cells than the others gives an empty text from value()
// and leaves no extra blank.
CellColumn CMfPrintoutReport::workforceLines(const QList<const CellColumn *> &columns)
{
    // Under each firm the lines of its times, each of the counts, type, time, breaks and hours of
    // one row on one line.
    CellColumn lines;
    const CellColumn &companies = *columns.at(0);
    for (int i = 0; i < companies.size(); ++i) {
        QList<TextCell> item;
        for (const TextCell &cell : companies.at(i))
            if (!cell.text.trimmed().isEmpty())
                item << cell;
        int rows = 0;
        for (int k = 1; k < columns.size(); ++k)
            rows = qMax(rows, itemAt(*columns.at(k), i).size());
        for (int row = 0; row < rows; ++row) {
            QStringList parts;
            for (int k = 1; k < columns.size(); ++k) {
                const QString text = itemAt(*columns.at(k), i).value(row).text.trimmed();
                if (!text.isEmpty())
                    parts << text;
            }
            if (!parts.isEmpty())
                item << TextCell(parts.join(QLatin1Char(' ')));
        }
        lines << item;
    }
    return lines;
}

// A gap of 0 or more is a saved one and is put back as it was. A negative one asks for measuring
// in bodyFont, so the font size has to be set before the call. Half of an odd gap is rounded down:
// 13 gives 6.
void CMfPrintoutReport::setSectionGap(QPainter *painter, int entryGap, int entryHalfGap)
{
    if (entryGap >= 0) {
        gap = entryGap;
        halfGap = entryHalfGap;
        return;
    }
    painter->save();
    painter->setFont(bodyFont);
    gap = lineRect(painter, MeasureText).width();
    painter->restore();
    halfGap = gap >> 1;
}

// Looks for a size first and prints once afterwards. The callbacks take no arguments: a trial size
// reaches them through the columns pointed to, bodyFont and the gap. Font and gap are restored at
// the end, while the columns keep the cell fonts of the last size tried.
int CMfPrintoutReport::printInFittingFont(QPainter *painter, const QList<TextCell> &heading,
                                          const QVector<CellColumn *> &columns, const std::function<bool()> &fits,
                                          const std::function<int()> &print,
                                          const std::function<CellColumn()> &stackedRows)
{
    const bool stackable = bool(stackedRows);
    const int entrySize = bodyFont.pointSize();
    const int entryGap = gap, entryHalfGap = halfGap;
    // Each trial starts from these copies, so reductions do not add up: from 11 points, the trial
    // at 9 takes two points off the original cell fonts and not two more off those of the trial at
    // 10.
    QVector<CellColumn> originals;
    for (const CellColumn *column : columns)
        originals << *column;
    // The section at that size: its cells of their own font and the space between its columns
    // smaller by as many points.
    const auto setSize = [&](int size) {
        bodyFont.setPointSize(size);
        for (int k = 0; k < columns.size(); ++k) {
            *columns[k] = originals.at(k);
            if (size == entrySize)
                continue;
            for (QList<TextCell> &item : *columns[k])
                for (TextCell &cell : item)
                    if (cell.ownFont)
                        cell.font.setPointSize(smallerPoints(cell.font.pointSize(), entrySize - size));
        }
        setSectionGap(painter, size == entrySize ? entryGap : -1, entryHalfGap);
    };
    // The items' cells one under the other in the whole content width: where the columns side
    // by side are too narrow for their words, the section keeps its size this way.
    CellColumn stacked;
    // Has a side effect that the printing relies on: stacked is rebuilt with the cell fonts of the
    // current trial.
    const auto stackedFits = [&] {
        stacked = stackedRows();
        return widestWord(painter, stacked) <= contentWidth();
    };
    // The largest size, the section's own first, at which every word fits its column, side by
    // side or stacked; where none does, the smallest, the words too wide broken.
    const int smallest = qMin(entrySize, SmallestSectionPoints);
    int size = smallest;
    bool stack = false;
    // Side by side is preferred to stacked at the same size, and stacked at a larger size to side
    // by side at a smaller one. From 10 points with a limit of 6 the sizes 10, 9, 8, 7 and 6 are
    // tried. A section already below the limit is tried at its own size alone.
    for (int candidate = entrySize; candidate >= smallest; --candidate) {
        if (candidate != entrySize)
            setSize(candidate);
        if (fits()) {
            size = candidate;
            break;
        }
        if (stackable && stackedFits()) {
            size = candidate;
            stack = true;
            break;
        }
        if (candidate == smallest) {
            stack = stackable;
            // Called for the rows it leaves in stacked; the answer is already known to be no.
            if (stack)
                stackedFits();
        }
    }
    const int result = stack ? printTextSection(painter, heading, stacked) : print();
    bodyFont.setPointSize(entrySize);
    setSectionGap(painter, entryGap, entryHalfGap);
    // A section that printed nothing is not reported as smaller. The heading must have at least
    // one cell, whose text names the section.
    if (result != 0 && size != entrySize)
        noteSectionSetSmaller(heading.first().text);
    return result;
}

// Returns 0 if nothing was printed, 1 if printed at the section's own size and 2 if it had to be
// set smaller. At each size the three columns are tried first, then the stacked items, and after
// that the font goes down a point: from 8 points the passes run at 8, 7 and 6, then once more at 6
// with words broken.
int CMfPrintoutReport::printFittedSection(QPainter *painter, const QString &title, const QString &subtitle,
                                          const QList<QList<TextCell>> &col1, const QList<QList<TextCell>> &col2,
                                          const QList<QList<TextCell>> &col3, double ratio1, double ratio2,
                                          double ratio3)
{
    QList<TextCell> heading{TextCell(title)};
    if (!subtitle.isEmpty()) {
        TextCell cell(subtitle);
        cell.font = smallFont;
        cell.ownFont = true;
        heading << cell;
    }
    const int entrySize = bodyFont.pointSize();
    const int entryGap = gap, entryHalfGap = halfGap;
    int size = entrySize;
    bool reduced = false;
    int result = 0;
    forever
    {
        int r = printProportionalSection(painter, heading, col1, col2, col3, ratio1, ratio2, ratio3);
        if (r == -2 && !anyColumnWidth) {
            // Fewer columns first: the items' cells one under the other, where their words fit
            // the whole content width.
            const CellColumn stacked = stackedItems({&col1, &col2, &col3});
            // The stacked rows are measured in the current font, so a section may be stacked at
            // its own size before any reduction is tried.
            if (columnMinimum(painter, stacked) <= contentWidth())
                r = printTextSection(painter, heading, stacked) != 0 ? 0 : -1;
        }
        if (r == -2) {
            reduced = true;
            --size;
            if (size >= 6) {
                bodyFont.setPointSize(size);
                // The gap belongs to the font size and must be measured again after the change;
                // the column widths in the next pass are worked out from it.
                setSectionGap(painter);
                continue;
            }
            // Even at the smallest font the words are too wide: rather than leave the section
            // out, it is printed at that size in the columns' own widths, each word wider than
            // its column broken where the column ends.
            size = 6;
            bodyFont.setPointSize(size);
            setSectionGap(painter);
            // With this set, printProportionalSection() has no path left that returns -2, so the
            // next pass is the last one.
            anyColumnWidth = true;
            continue;
        }
        if (r == 0) {
            sectionPrinted = true;
            if (reduced) {
                noteSectionSetSmaller(title);
                result = 2;
            } else {
                result = 1;
            }
        }
        break;
    }
    // The flag is a member and would otherwise let the next section break its words without trying
    // smaller sizes. Font and gap go back for the same reason.
    anyColumnWidth = false;
    bodyFont.setPointSize(entrySize);
    setSectionGap(painter, entryGap, entryHalfGap);
    return result;
}

// --- a company column beside narrow columns ---------------------------------------------------

bool CMfPrintoutReport::fitCompanyColumns(int available, int count, const int natural[], const int least[],
                                          int widths[], bool *wrap)
{
    // Index 0 is the company column; its natural width is not read, since it takes what the others
    // leave. A column's least width is capped at its natural one, so no column is counted as
    // lacking a negative amount.
    int others = 0, sumLeast = 0, lacking = 0;
    QVector<int> leasts(count);
    for (int k = 1; k < count; ++k) {
        leasts[k] = qMin(natural[k], least[k]);
        others += natural[k];
        sumLeast += leasts[k];
        lacking += natural[k] - leasts[k];
    }
    *wrap = false;
    // The simple case: the narrow columns stay whole and the company still has room for its widest
    // word.
    if (available - others >= least[0]) {
        for (int k = 1; k < count; ++k)
            widths[k] = natural[k];
        widths[0] = available - others;
        return true;
    }
    *wrap = true;
    // What remains once all have their widest words is shared out by what each narrow column
    // lacks. With 300 available, a company word of 120, natural widths 120 and 100 and least
    // widths 60 and 40, spare is 80 and lacking 120: the columns get 100 and 80, the company 120.
    // Rounding down favours the company.
    const int spare = available - sumLeast - least[0];
    int used = 0;
    if (spare >= 0) {
        for (int k = 1; k < count; ++k) {
            widths[k] = leasts[k] + (lacking > 0 ? int(qint64(spare) * (natural[k] - leasts[k]) / lacking) : 0);
            used += widths[k];
        }
        widths[0] = available - used;
        return true;
    }
    // Not all words fit. If the narrow columns leave the company a quarter, they keep their words
    // and the company's are broken: 200 available less 120 leaves 80. If they need 180 and the
    // company 60, everything is scaled by 200/240, so a least width of 60 becomes 50. No width
    // falls below 1.
    const bool companyBreaks = available - sumLeast >= available / 4;
    const int wanted = qMax(1, sumLeast + least[0]);
    for (int k = 1; k < count; ++k) {
        widths[k] = companyBreaks ? leasts[k] : qMax(1, int(qint64(available) * leasts[k] / wanted));
        used += widths[k];
    }
    widths[0] = qMax(1, available - used);
    return false;
}

// Cell j of these columns together forms one record. When one of them wraps, the others are filled
// up with empty lines, or the records below would no longer stand side by side. A type on two
// lines gives the time beside it one empty line. The widths are indexed by column number, not from
// first.
void CMfPrintoutReport::wrapRecordLines(QPainter *painter, QList<TextCell> cells[], int first, int last,
                                        const int widths[])
{
    int records = 0;
    for (int k = first; k <= last; ++k)
        records = qMax(records, cells[k].size());
    painter->save();
    for (int j = 0; j < records; ++j) {
        QVector<QStringList> lines(last + 1);
        int most = 0;
        for (int k = first; k <= last; ++k) {
            if (j >= cells[k].size())
                continue;
            const TextCell &cell = cells[k].at(j);
            painter->setFont(cell.ownFont ? cell.font : bodyFont);
            for (const QString &paragraph : cell.text.split(QLatin1Char('\n')))
                lines[k] += paragraph.isEmpty() ? QStringList{QString()}
                                                : wrapWords(painter, qMax(1, widths[k]), paragraph, true, true);
            most = qMax(most, int(lines[k].size()));
        }
        // A column without a cell for this record gets none added; its text simply ends earlier.
        for (int k = first; k <= last; ++k) {
            if (j >= cells[k].size())
                continue;
            while (lines[k].size() < most)
                lines[k] << QString();
            cells[k][j].text = lines[k].join(QLatin1Char('\n'));
        }
    }
    painter->restore();
}

// --- summary tables of the lists ------------------------------------------------------------

void CMfPrintoutReport::summaryWidths(QPainter *painter, const CellColumn *const columns[3], int w[3], bool *wrap)
{
    // Wraps at the given width and caps the result there, as a word that cannot wrap may measure
    // wider.
    const auto widest = [this, painter](const CellColumn &column, int width) {
        int result = 0;
        for (const QList<TextCell> &row : column)
            result = qMax(result, measureCells(painter, bodyFont, qMax(1, width), row).width());
        return qMin(width, result);
    };
    // So wide that lines break at their own newlines alone, which makes the result the natural
    // width.
    const int unbounded = 1 << 20;
    int natural[3], least[3];
    for (int k = 0; k < 3; ++k) {
        natural[k] = widest(*columns[k], unbounded);
        least[k] = qMin(natural[k], widestWord(painter, *columns[k]));
    }
    // Each column is limited by what those before it took: with a body of 600 and gaps of 20 the
    // names get at most 280, the second column at most half of what remains, the third the rest.
    w[0] = widest(*columns[0], int((bodyWidth - 2 * gap) * 0.5));
    w[1] = widest(*columns[1], (bodyWidth - w[0]) / 2);
    w[2] = widest(*columns[2], bodyWidth - w[1] - w[0]);
    const int available = bodyWidth - 2 * gap;
    // The right columns that do not fit whole beside the names wrap at blanks; every column keeps
    // its widest word, and gets of the rest in the measure it lacks of its widest line.
    *wrap = w[0] < least[0] || w[1] < natural[1] || w[2] < natural[2] || w[0] + w[1] + w[2] > available;
    if (!*wrap)
        return;
    int sumLeast = 0, lacking = 0;
    for (int k = 0; k < 3; ++k) {
        sumLeast += least[k];
        lacking += natural[k] - least[k];
    }
    // With 560 available, least widths 100, 60 and 50 and natural widths 400, 160 and 150, spare
    // is 350 and lacking 500. The right columns get 60 + 70 and 50 + 70, the names the remaining
    // 310 along with what rounding leaves.
    const int spare = available - sumLeast;
    for (int k = 1; k < 3; ++k)
        w[k] = spare >= 0 ? least[k] + (lacking > 0 ? int(qint64(spare) * (natural[k] - least[k]) / lacking) : 0)
                          : qMax(1, int(qint64(available) * least[k] / qMax(1, sumLeast)));
    w[0] = qMax(1, available - w[1] - w[2]);
    // Where the words do not fit together, the columns of the narrower words keep theirs.
    if (spare < 0)
        giveWordsRoom(w, least, 3);
}

// Sets the whole family of list measures from one size: bold and small font, gap and line height.
// They have to change together, since widths use the gap and page breaks the line height. Nothing
// is saved here, so a caller wanting the old size must set it again.
void CMfPrintoutReport::setListFontSize(QPainter *painter, int size)
{
    bodyFont.setPointSize(size);
    boldFont = bodyFont;
    boldFont.setWeight(QFont::Bold);
    smallFont = bodyFont;
    smallFont.setPointSize(smallerPoints(size, 2));
    painter->save();
    painter->setFont(bodyFont);
    const QRect r = lineRect(painter, MeasureText);
    gap = r.width();
    halfGap = gap >> 1;
    lineHeight = r.height();
    halfLineHeight = lineHeight >> 1;
    painter->restore();
}

// Gives the end the column would have if its last cell took one line, so the sum line can be
// placed above the whole wrapped cell. With an end at 300 and a last cell of three lines of 12, 24
// is taken off and the result is 276.
int CMfPrintoutReport::subtotalEnd(QPainter *painter, const QList<TextCell> &cells, int end, int width, int flags,
                                   bool sectionFontMetrics, int oneLine)
{
    if (cells.isEmpty())
        return end;
    return end - qMax(0, cellsHeight(painter, bodyFont, width, {cells.last()}, flags, sectionFontMetrics) - oneLine);
}

// Puts the line breaks of a given width into the text, for cells drawn without word wrap. Empty
// paragraphs stay as empty lines. The cells are a copy; the caller uses the returned list.
QList<TextCell> CMfPrintoutReport::wrappedCells(QPainter *painter, QList<TextCell> cells, int width)
{
    painter->save();
    for (TextCell &cell : cells) {
        painter->setFont(cell.ownFont ? cell.font : bodyFont);
        QStringList lines;
        for (const QString &paragraph : cell.text.split(QLatin1Char('\n')))
            lines += paragraph.isEmpty() ? QStringList{QString()}
                                         : wrapWords(painter, qMax(1, width), paragraph, true, true);
        cell.text = lines.join(QLatin1Char('\n'));
    }
    painter->restore();
    return cells;
}

// --- workforce ------------------------------------------------------------------------------

bool CMfPrintoutReport::workforceWidths(QPainter *painter, const QList<QList<TextCell>> *const columns[6], int w[6],
                                        bool *wrap)
{
    const int avail = contentWidth();
    const QRect frame(QPoint(0, 0), QPoint(avail - 1, bodyBottom - 1));
    std::fill(w, w + 6, 0);
    // These five columns start at the width of their widest cell, and the company is fitted into
    // what they leave.
    for (int k = 1; k < 6; ++k)
        for (const QList<TextCell> &item : *columns[k])
            w[k] = qMax(w[k], measureCellsInRect(painter, bodyFont, frame, item).width());
    const int rest = avail - (w[1] + w[2] + w[3] + w[4] + w[5]);
    // The 3.2 gaps are the sum of the spaces printWorkforceSection() puts between the six columns:
    // 1, 0.5, 1, 0.2 and 0.5. A change to the positions there needs the same change here.
    const int t = int(rest - 3.2 * gap);
    for (const QList<TextCell> &item : *columns[0])
        w[0] = qMax(w[0], measureCells(painter, bodyFont, t, item).width());
    // Room left over goes to the company; a shortage is taken from it, though not below 150 or its
    // own smaller width. With 600 available, a gap of 10 and narrow columns of 300 in sum, a
    // company 200 wide gains 68 and ends at 268.
    const int e = int((rest - w[0]) - 3.2 * gap);
    if (e > 0)
        w[0] += e;
    else if (e < 0)
        w[0] = qMax(qMin(w[0], 150), w[0] + e);
    *wrap = false;
    // The columns must stay in the body, and the firms keep their widest words.
    int least[6];
    for (int k = 0; k < 6; ++k)
        least[k] = widestWord(painter, *columns[k]);
    const int available = int(avail - 3.2 * gap);
    if (w[0] >= least[0] && w[0] + w[1] + w[2] + w[3] + w[4] + w[5] + 3.2 * gap <= avail)
        return true;
    // The company's entry is 0 because fitCompanyColumns() does not read it.
    const int natural[6] = {0, w[1], w[2], w[3], w[4], w[5]};
    return fitCompanyColumns(available, 6, natural, least, w, wrap);
}

bool CMfPrintoutReport::printWorkforceSection(QPainter *painter, const QList<TextCell> &heading,
                                              const QList<QList<TextCell>> &companies,
                                              const QList<QList<TextCell>> &counts, const QList<QList<TextCell>> &types,
                                              const QList<QList<TextCell>> &times, const QList<QList<TextCell>> &breaks,
                                              const QList<QList<TextCell>> &hours)
{
    const QList<QList<TextCell>> *columns[6] = {&companies, &counts, &types, &times, &breaks, &hours};
    bool allEmpty = true;
    for (const auto *column : columns)
        allEmpty = allEmpty && isEmptyColumn(this, *column);
    if (allEmpty && !displayEmptyCategories)
        return false;
    const int headBottom = placeHeading(painter, heading);
    int rows = 0;
    for (const auto *column : columns)
        rows = qMax(rows, column->size());
    if (rows == 0) {
        applyFinalPosition(headBottom);
        return true;
    }

    int w[6];
    bool wrap = false;
    // The result is not needed: the widths are usable either way, and wrap tells whether the
    // records must be broken into lines.
    workforceWidths(painter, columns, w, &wrap);
    int x[6];
    x[0] = contentLeft();
    x[1] = int(x[0] + w[0] + gap);
    x[2] = int(x[1] + w[1] + 0.5 * gap);
    x[3] = int(x[2] + w[2] + gap);
    x[4] = int(x[3] + w[3] + 0.2 * gap);
    x[5] = int(x[4] + w[4] + 0.5 * gap);
    const int h = fontLineHeight(painter, bodyFont);
    const int drawFlags[6] = {CellFlags,        TopRightNoClip,    TopLeftNoClip,
                              CenterLeftNoClip, CenterRightNoClip, TopRightNoClip};
    // In the times and breaks columns the line height comes from bodyFont even where a cell has a
    // font of its own, so their lines advance evenly.
    const bool sectionMetrics[6] = {false, false, false, true, true, false};

    tableTop = rowBottom = yPos;
    for (int i = 0; i < rows; ++i) {
        QList<TextCell> items[6];
        for (int k = 0; k < 6; ++k)
            items[k] = itemAt(*columns[k], i);
        // Changes the row's own copies before they are measured, so the height tested against the
        // page and the cells drawn contain the same line breaks.
        if (wrap)
            wrapRecordLines(painter, items, 1, 5, w);
        int height = 0;
        for (int k = 0; k < 6; ++k)
            if (!items[k].isEmpty())
                height = qMax(height, cellsHeight(painter, bodyFont, w[k], items[k], drawFlags[k], sectionMetrics[k]));
        if (yPos - 1 + height > bodyBottom) {
            nextPage(painter);
            tableTop = rowBottom = yPos;
        }
        int y[6];
        int lowest = 0;
        for (int k = 0; k < 6; ++k) {
            y[k] = yPos;
            if (items[k].isEmpty())
                continue;
            y[k] =
                drawCells(painter, bodyFont, QPoint(x[k], yPos), w[k], items[k], -1, drawFlags[k], sectionMetrics[k]);
            lowest = qMax(lowest, y[k]);
        }
        const int bottom = qMax(lowest, yPos);
        if (drawPass) {
            // An item higher than one and a half lines is taken to end in a sum, and a line is
            // drawn one and a half lines above its end. With h at 12, a start at 100 and three
            // lines, the item ends at 136 and the line lies at 118, half a line above the last
            // text line at 124.
            const double limit = 1.5 * h;
            // In a wrapped row the last cell may take several lines; measured from the plain end,
            // the sum line would cut through them.
            const auto sumLineEnd = [&](int k) {
                return wrap ? subtotalEnd(painter, items[k], y[k], w[k], drawFlags[k], sectionMetrics[k], h) : y[k];
            };
            const bool countsShown = !isBlankItem(items[1]);
            if ((countsShown && y[1] - yPos > limit) ||
                (countsShown && !isBlankItem(items[2]) && y[2] - yPos > limit)) {
                const int ry = int(sumLineEnd(1) - limit);
                clipToPage(painter);
                painter->drawLine(x[1] + 5, ry, x[2] + w[2] - 5, ry);
            }
            if (!isBlankItem(items[5]) && y[5] - yPos > limit) {
                const int ry = int(sumLineEnd(5) - limit);
                clipToPage(painter);
                painter->drawLine(x[5] + 5, ry, x[5] + w[5] - 5, ry);
            }
        }
        yPos = rowBottom = bottom;
        if (i + 1 < rows)
            drawRowSeparator(painter, bottom);
        yPos += lineHeight;
        // Rules stand before the counts and before the times, the two places with a full gap. They
        // are drawn again after each row, so a page is complete before a later row moves to the
        // next.
        if (drawPass) {
            drawColumnRule(painter, x[1] - halfGap, tableTop, rowBottom);
            drawColumnRule(painter, x[3] - halfGap, tableTop, rowBottom);
        }
    }
    applyFinalPosition(headBottom);
    return true;
}
