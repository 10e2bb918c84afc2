/*
 * Prints the company list or writes it as a PDF. The entries of category 1 and then category 2 are
 * read into rows, each as eleven strings, and printed as blocks of a shaded title line and address
 * lines in three columns. print() drives it all: it opens the output, reads, searches for a font
 * size at which words and blocks fit, splits the rows into pages and draws them. Fonts, column
 * widths and line heights are shared members, so they must be measured again after each change of
 * size and before any block is wrapped or drawn.
 */
#include "cmfprintfirmlist.h"

#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxtableview.h"

#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
const char *const FirmListClassName = "CMfPrintFirmList";
// The list is set no smaller than this to make its columns and blocks fit.
const int SmallestFontSize = CMfPrintout::SmallestPoints;
// The columns of an entry, in entry order.
const char *const EntryColumns[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                    "city", "telephone", "telefax",  "mobile",  "email"};
// Indexes into an entry. The order must match EntryColumns, from which readCategory() fills the
// entry by position.
enum Field { Type, FirstName, LastName, Company, Street, Plz, City, Telephone, Telefax, Mobile, Email };

// An empty first part leaves no leading space: an entry with just a last name gives "Meier", not "
// Meier".
QString joined(const QString &first, const QString &second)
{
    return first.isEmpty() ? second : first + QLatin1Char(' ') + second;
}
} // namespace

// Opaque light grey, 235 in each channel.
const QColor CMfPrintFirmList::firmListShadeColor = QColor::fromRgba(0xFFEBEBEB);

// Both fonts are copies, so print() can set them smaller without changing bodyFont.
CMfPrintFirmList::CMfPrintFirmList(QObject *parent) : CMfPrintout(parent, tr("Firmenliste"))
{
    normalFont = bodyFont;
    boldFont = bodyFont;
    boldFont.setWeight(QFont::Bold);
}

CMfPrintFirmList::~CMfPrintFirmList() = default;

// Maps a field name to a column that may stand in the ORDER BY: "city" stays "city", and a name
// not in EntryColumns, the empty one included, becomes "pos".
QString CMfPrintFirmList::sortField(const QString &field)
{
    for (const char *column : EntryColumns)
        if (field == QLatin1String(column))
            return field;
    return QStringLiteral("pos");
}

// The mode is set before the printer is created. The start directory matters for PDF output alone;
// the printer branch does not use it.
bool CMfPrintFirmList::beginOutput(int mode, QString startDir, const QString &fileName, bool askUser)
{
    setOutputMode(mode);
    if (!createPrinter())
        return false;
    if (mode == OutputPdf)
        return setupPdfOutput(fileName, askUser, PdfDirCompanyList, startDir);
    return setupOutput(fileName, askUser);
}

// Appends to rows, so the order of the calls decides the order of the printed categories. The
// direction is put into the statement as it is and must be one of the literals from read_data().
bool CMfPrintFirmList::readCategory(int category, const QString &field, const QString &order)
{
    QSqlQuery query(HNXDocument::database());
    // Only a known column name reaches the statement (the sort state is process-wide).
    query.prepare(QStringLiteral("SELECT * FROM company WHERE category==%1 ORDER BY %2%3")
                      .arg(category)
                      .arg(sortField(field), order));
    if (query.exec()) {
        int columns[11];
        // The positions are looked up once by name, as SELECT * promises no column order. A column
        // the table lacks gets -1 and prints as empty text.
        for (int i = 0; i < 11; ++i)
            columns[i] = query.record().indexOf(QLatin1String(EntryColumns[i]));
        while (query.next()) {
            QVector<QString> entry(11);
            // simplified() turns line breaks and runs of blanks into single spaces, so a field is
            // one line and can be split into words at spaces.
            for (int i = 0; i < 11; ++i)
                entry[i] = columns[i] < 0 ? QString() : query.value(columns[i]).toString().simplified();
            rows << entry;
        }
    }
    showSqlError(query.lastError(), QLatin1String(FirmListClassName), QStringLiteral("read_data"), __LINE__);
    // Asked after the loop, so an error while fetching rows counts as well. A category without
    // entries is a success.
    return query.lastError().type() == QSqlError::NoError;
}

// For the first category 1 means descending and all else ascending. For the second only 0 and 1
// set a direction; with another value it keeps that of the first, so 1 and then 2 sorts both
// descending.
bool CMfPrintFirmList::read_data()
{
    QString order = g_companyListSortOrder1 == 1 ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    if (!readCategory(1, g_companyListSortField1, order))
        return false;
    if (g_companyListSortOrder2 == 0)
        order = QStringLiteral(" ASC");
    else if (g_companyListSortOrder2 == 1)
        order = QStringLiteral(" DESC");
    return readCategory(2, g_companyListSortField2, order);
}

void CMfPrintFirmList::measureBlockHeight(QPainter *painter)
{
    painter->save();
    painter->setFont(boldFont);
    boldLineHeight = lineRect(painter, MeasureText).height();
    painter->setFont(normalFont);
    normalLineHeight = lineRect(painter, MeasureText).height();
    painter->restore();
}

// Chooses the column widths in three stages: the default shares if all texts fit them, else the
// natural widths plus an equal share of what is left, else a split in which long texts wrap. With
// a body of 1000 and a gap of 10 the defaults are 200, 390 and 390, which with two gaps fill the
// body.
void CMfPrintFirmList::measureColumnWidths(QPainter *painter)
{
    typeWidth = int(bodyWidth * 0.2);
    companyWidth = int(bodyWidth * 0.4) - ColumnGap;
    contactWidth = bodyWidth - 2 * ColumnGap - typeWidth - companyWidth;

    // The widest text of each column, measured in the font in which it is drawn: bold for the
    // title line, normal for the address lines.
    int a1 = 0, a2 = 0, a3 = 0;
    const auto widest = [this, painter](int &width, const QString &text) {
        width = qMax(width, lineRect(painter, text).width());
    };
    painter->save();
    for (const QVector<QString> &e : qAsConst(rows)) {
        painter->setFont(boldFont);
        widest(a1, e[Type]);
        widest(a2, e[Company]);
        widest(a3, joined(e[FirstName], e[LastName]));
        painter->setFont(normalFont);
        widest(a2, e[Street]);
        widest(a2, joined(e[Plz], e[City]));
        widest(a3, tr("Telefon:") + QLatin1Char(' ') + e[Telephone]);
        widest(a3, tr("Telefax:") + QLatin1Char(' ') + e[Telefax]);
        widest(a3, tr("Handy:") + QLatin1Char(' ') + e[Mobile]);
        widest(a3, tr("E-mail:") + QLatin1Char(' ') + e[Email]);
    }
    painter->restore();
    if (a1 <= typeWidth && a2 <= companyWidth && a3 <= contactWidth)
        return;
    const int w = bodyWidth - 2 * ColumnGap;
    if (a1 + a2 + a3 < w) {
        // With 980 to share and needs of 250, 300 and 300, the remaining 130 gives each column 43
        // more. The division may leave a unit or two unused, but never exceeds the body.
        const int rest = (w - a1 - a2 - a3) / 3;
        typeWidth = a1 + rest;
        companyWidth = a2 + rest;
        contactWidth = a3 + rest;
        return;
    }
    // The texts do not fit side by side: a column whose texts fit its default width keeps what
    // they take, the others share the rest in proportion to their defaults (each at least its
    // default), and their longer texts wrap. No column loses its room to one long name.
    int *widths[3] = {&typeWidth, &companyWidth, &contactWidth};
    const int needs[3] = {a1, a2, a3};
    // With 980 to share, defaults of 200, 390 and 390 and needs of 100, 500 and 500, the first
    // column keeps 100. The other two share 880 by their defaults and get 440 each.
    int rest = w;
    qint64 wideDefaults = 0;
    for (int i = 0; i < 3; ++i) {
        if (needs[i] <= *widths[i])
            rest -= needs[i];
        else
            wideDefaults += *widths[i];
    }
    // The sum of the defaults had to be complete before this loop, which overwrites them. The
    // product is formed in 64 bits so that it cannot overflow an int, and qMax avoids a division
    // by zero.
    for (int i = 0; i < 3; ++i)
        *widths[i] = needs[i] <= *widths[i] ? needs[i] : int(qint64(rest) * *widths[i] / qMax<qint64>(1, wideDefaults));
}

// Judges the current font size and also adjusts the column widths, so it must run after
// measureColumnWidths() and before blocks are wrapped for printing.
void CMfPrintFirmList::fitsTheBody(QPainter *painter, bool *wordsFit, bool *blocksFit)
{
    // The widest word of each column; a run wider than half the body even in the smallest font
    // is broken at any size.
    const int longest = int(qint64(bodyWidth) * qMax(1, normalFont.pointSize()) / (2 * SmallestFontSize));
    // Words wider than the limit above are left out of the column's need, or one unbreakable run
    // would force the list to the smallest size without gaining anything.
    int least[3] = {0, 0, 0};
    const auto widest = [&](int column, const QString &text) {
        for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int width = lineRect(painter, word).width();
            if (width <= longest)
                least[column] = qMax(least[column], width);
        }
    };
    painter->save();
    for (const QVector<QString> &e : qAsConst(rows)) {
        painter->setFont(boldFont);
        widest(0, e[Type]);
        widest(1, e[Company]);
        widest(2, joined(e[FirstName], e[LastName]));
        painter->setFont(normalFont);
        widest(1, e[Street]);
        widest(1, joined(e[Plz], e[City]));
        for (const QString &line :
             {tr("Telefon:") + QLatin1Char(' ') + e[Telephone], tr("Telefax:") + QLatin1Char(' ') + e[Telefax],
              tr("Handy:") + QLatin1Char(' ') + e[Mobile], tr("E-mail:") + QLatin1Char(' ') + e[Email]})
            widest(2, line);
    }
    painter->restore();
    int widths[3] = {typeWidth, companyWidth, contactWidth};
    *wordsFit = giveWordsRoom(widths, least, 3);
    // Written back before the block check, because blockLines() wraps by these members.
    typeWidth = widths[0];
    companyWidth = widths[1];
    contactWidth = widths[2];
    *blocksFit = true;
    // Each entry is measured alone, as if it had a page to itself; how blocks share a page is
    // settled later in print().
    for (const QVector<QString> &e : qAsConst(rows)) {
        int hB = 0, hN = 0;
        measureLineHeights(painter, {e}, &hB, &hN);
        *blocksFit = *blocksFit && blockLines(painter, e).height(hB, hN) <= bodyHeight;
    }
}

// Empty text gives a list with one empty line, not an empty list, so a blank cell still takes up
// its line in the block. The width is raised to at least 1 before wrapping, as a column may have
// shrunk to nothing.
QStringList CMfPrintFirmList::cellLines(QPainter *painter, int width, const QString &text)
{
    if (text.isEmpty() || lineRect(painter, text).width() <= width)
        return {text};
    return wrapWords(painter, qMax(1, width), text, true);
}

// Wraps an entry with the current fonts and column widths. Both print() and drawPage() call it, so
// page splitting and drawing see the same lines as long as neither changes in between.
CMfPrintFirmList::BlockLines CMfPrintFirmList::blockLines(QPainter *painter, const QVector<QString> &e)
{
    BlockLines block;
    painter->save();
    painter->setFont(boldFont);
    block.title[0] = cellLines(painter, typeWidth, e[Type]);
    block.title[1] = cellLines(painter, companyWidth, e[Company]);
    block.title[2] = cellLines(painter, contactWidth, joined(e[FirstName], e[LastName]));
    painter->setFont(normalFont);
    // The company side has two address lines and the contact side four. The empty strings fill it
    // up so that both sides can be walked in step.
    const QString lines2[4] = {e[Street], joined(e[Plz], e[City]), QString(), QString()};
    const QString lines3[4] = {
        tr("Telefon:") + QLatin1Char(' ') + e[Telephone], tr("Telefax:") + QLatin1Char(' ') + e[Telefax],
        tr("Handy:") + QLatin1Char(' ') + e[Mobile], tr("E-mail:") + QLatin1Char(' ') + e[Email]};
    for (int line = 0; line < 4; ++line) {
        block.company[line] = cellLines(painter, companyWidth, lines2[line]);
        block.contact[line] = cellLines(painter, contactWidth, lines3[line]);
    }
    painter->restore();
    return block;
}

int CMfPrintFirmList::BlockLines::titleLines() const
{
    return qMax(title[0].size(), qMax(title[1].size(), title[2].size()));
}

// The taller of the two cells decides, so that the next address line starts at the same height on
// both sides.
int CMfPrintFirmList::BlockLines::addressLines(int line) const
{
    return qMax(company[line].size(), contact[line].size());
}

// With bold lines of 20 and normal lines of 15, a block without wrapped text takes 20 + 5 * 15 =
// 95. Passing 0 and 1 as heights turns the result into the number of normal lines, here 5.
int CMfPrintFirmList::BlockLines::height(int boldHeight, int normalHeight) const
{
    // Four address lines and one empty line below the title.
    int normal = 1;
    for (int line = 0; line < 4; ++line)
        normal += addressLines(line);
    return titleLines() * boldHeight + normal * normalHeight;
}

// Any mode other than the printer is treated as PDF. The data is read before painting starts, so a
// failed query ends the run without a page begun.
void CMfPrintFirmList::print(int mode, QString fileName, const QString &startDir)
{
    if (!beginOutput(mode != OutputPrinter ? OutputPdf : OutputPrinter, startDir, fileName, true))
        return;
    if (!read_data())
        return;
    QPainter painter;
    if (!beginPainting(painter))
        return;
    // Columns narrower than their words, or a block taller than the page: the list is set
    // smaller, as the other lists are.
    // Where no size lets the blocks fit the page (a body lower than one block), the largest in
    // which the words fit their columns; where none does that, the smallest.
    const int entrySize = normalFont.pointSize();
    // The order is fixed: the widths depend on the fonts, and fitsTheBody() starts from these
    // widths.
    const auto setSize = [&](int size, bool *wordsFit, bool *blocksFit) {
        normalFont.setPointSize(size);
        boldFont.setPointSize(size);
        measureBlockHeight(&painter);
        measureColumnWidths(&painter);
        fitsTheBody(&painter, wordsFit, blocksFit);
    };
    int wordsSize = 0, size = entrySize;
    // Tries one point size after the other downwards and stops at the first where words and blocks
    // both fit, or at the smallest. A list already at or below the smallest size is measured once
    // and left as it is.
    for (;; --size) {
        bool wordsFit = false, blocksFit = false;
        setSize(size, &wordsFit, &blocksFit);
        if ((wordsFit && blocksFit) || size <= SmallestFontSize)
            break;
        // Remembers the first, and so the largest, size at which only the words fit; 0 means none
        // was found yet.
        if (wordsFit && !wordsSize)
            wordsSize = size;
    }
    if (size <= SmallestFontSize && wordsSize && size != wordsSize) {
        bool wordsFit = false, blocksFit = false;
        // Fonts, widths and heights still belong to the last size tried, so all of them are
        // measured again.
        setSize(wordsSize, &wordsFit, &blocksFit);
        size = wordsSize;
    }
    if (size != entrySize)
        tellListSetSmaller();

    // A page takes the blocks that fit, at least one (a body lower than a block still prints,
    // cut); a block is taller than its title line and five address lines only where a text wraps.
    // Its lines are as high as the page draws them: as its highest texts.
    QVector<int> pageStarts;
    int boldHeight = 0, normalHeight = 0, boldLines = 0, normalLines = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const BlockLines block = blockLines(&painter, rows.at(i));
        int hB = 0, hN = 0;
        measureLineHeights(&painter, {rows.at(i)}, &hB, &hN);
        const int titleLines = block.titleLines();
        const int addressLines = block.height(0, 1);
        // The height of the page if this block joined it. All lines of a page share its largest
        // heights, so one taller text raises the earlier blocks too: two blocks with lines of 20
        // and 15 take 190, and a third with normal lines of 16 makes it 3 * 20 + 15 * 16 = 300.
        const int height =
            (boldLines + titleLines) * qMax(boldHeight, hB) + (normalLines + addressLines) * qMax(normalHeight, hN);
        if (pageStarts.isEmpty() || height > bodyHeight) {
            pageStarts << i;
            // The sums start afresh, and the lines below then count this block as the first of the
            // new page. It is not tested again, which is how an overlong block gets a page and the
            // loop still moves on.
            boldHeight = normalHeight = boldLines = normalLines = 0;
        }
        boldHeight = qMax(boldHeight, hB);
        normalHeight = qMax(normalHeight, hN);
        boldLines += titleLines;
        normalLines += addressLines;
    }
    // The closing entry lets each page end where the next one starts: 0, 7, 14 means rows 0 to 6
    // and 7 to 13. Without entries it stands alone and the page count is 0.
    pageStarts << rows.size();
    pageCount = pageStarts.size() - 1;
    pageNumber = 0;
    for (int page = 0; page < pageCount; ++page) {
        // Raised before the header is drawn, so header and footer of a page see the same number,
        // counted from 1.
        ++pageNumber;
        drawHeader(&painter);
        drawPage(rows.mid(pageStarts.at(page), pageStarts.at(page + 1) - pageStarts.at(page)), &painter);
        drawFooter(&painter);
        // Called between pages only, so no blank page follows the last.
        if (page + 1 < pageCount)
            newPage(&painter);
    }
    // Ending the painter completes the document on its device, so it has to come before
    // finishOutput().
    painter.end();
    finishOutput();
}

// Gives the largest bold and normal text height among the entries. print() passes one entry at a
// time and keeps the maximum, drawPage() passes the whole page; both arrive at the same heights,
// so the blocks drawn match the space reckoned for them.
void CMfPrintFirmList::measureLineHeights(QPainter *painter, const QList<QVector<QString>> &entries, int *boldHeight,
                                          int *normalHeight)
{
    int hB = 0, hN = 0;
    painter->save();
    for (const QVector<QString> &e : entries) {
        painter->setFont(boldFont);
        hB = qMax(hB, painter->boundingRect(QRect(), 0, e[Type]).height());
        hB = qMax(hB, painter->boundingRect(QRect(), 0, e[Company]).height());
        painter->setFont(normalFont);
        hN = qMax(hN, painter->boundingRect(QRect(), 0, e[Street]).height());
        hN = qMax(hN, painter->boundingRect(QRect(), 0, joined(e[Plz], e[City])).height());
    }
    painter->restore();
    *boldHeight = hB;
    *normalHeight = hN;
}

// Draws the blocks from bodyTop downwards without checking for the end of the page; print() has
// chosen entries that fit.
void CMfPrintFirmList::drawPage(const QList<QVector<QString>> &entries, QPainter *painter)
{
    int hB = 0, hN = 0;
    measureLineHeights(painter, entries, &hB, &hN);
    const int d = QFontMetrics(boldFont, painter->device()).descent();
    const int x1 = leftMargin;
    const int x2 = x1 + typeWidth + ColumnGap;
    const int x3 = x2 + companyWidth + ColumnGap;
    const int right = pageSize().width() - rightMargin;
    int y = bodyTop;
    painter->save();
    // The lines of a cell one below the other from y, each a single line of height h.
    const auto drawLines = [this, painter](int x, int y, int width, int h, const QStringList &lines) {
        for (const QString &line : lines) {
            // An empty line is not drawn but still moves y on, which keeps the cells of a block
            // aligned.
            if (!line.isEmpty())
                drawLineText(painter, QRect(x, y, width, h), line);
            y += h;
        }
    };
    for (const QVector<QString> &e : entries) {
        const BlockLines block = blockLines(painter, e);
        const int titleHeight = block.titleLines() * hB;
        painter->setFont(boldFont);
        clipToPage(painter);
        // The shading comes before the texts, which would otherwise be covered, and spans the full
        // body width, gaps included.
        painter->fillRect(QRect(x1, y, bodyWidth, titleHeight), firmListShadeColor);
        drawLines(x1, y, typeWidth, hB, block.title[0]);
        drawLines(x2, y, companyWidth, hB, block.title[1]);
        drawLines(x3, y, contactWidth, hB, block.title[2]);
        y += titleHeight;
        clipToPage(painter);
        painter->drawLine(x1, y + d, right, y + d);
        // The address lines start below the rule, not through it; the block keeps its height.
        const int blockEnd = y + block.height(0, hN);
        // The shift is taken from the empty line at the end of the block. With normal lines of 15,
        // a descent of 4 and a pen of 1, four address lines run from 5 to 65 below the title, and
        // the next block starts at 75.
        y += d + painter->pen().width();

        painter->setFont(normalFont);
        for (int line = 0; line < 4; ++line) {
            drawLines(x2, y, companyWidth, hN, block.company[line]);
            drawLines(x3, y, contactWidth, hN, block.contact[line]);
            y += block.addressLines(line) * hN;
        }
        // Set to the reckoned end and not to where the last line stopped, or the shift below the
        // rule would add up from block to block.
        y = blockEnd;
    }
    painter->restore();
}
