/*
 * Turns database records into rows of text cells, sorts them and prints them as a table of three
 * or four columns, with photo sections after the four-column one. A subclass sets cellCount and
 * the column indexes, then the query methods append to rows, sortRows() orders them and
 * printTable() settles font and column widths. printTable() sends the rows through layoutRows()
 * twice, first to count the pages and then to draw them, so both passes have to break pages at the
 * same places. Cells past the printed columns can carry keys for sorting and for thumbnails.
 */
#include "cmftableprintout.h"

#include "cmfcompanyidentity.h"
#include "cmftexts.h"
#include "hnxcompanycopyorigin.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "hnxsqlnames.h"
#include "listchoices.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

// Static because the comparison functions handed to std::stable_sort have no object to ask. They
// describe the printout constructed last, as the constructor resets them, so reading, sorting and
// printing one list belong before the construction of the next. In itemIdColumn and
// imageCountColumn a 0 means that the rows have no thumbnails.
int CMfTablePrintout::dateColumn = 0;
int CMfTablePrintout::untilDateColumn = 0;
int CMfTablePrintout::companyColumn = 0;
int CMfTablePrintout::itemIdColumn = 0;
int CMfTablePrintout::imageCountColumn = 0;

namespace
{
const int ColumnGap = 30;
const QString DateFormat = QStringLiteral("dd.MM.yyyy");
const QString TimeFormat = QStringLiteral("hh:mm");

// Reads a sort key as sortDate() wrote it. A negative column, a short row and an empty cell all
// end as an invalid date, which the comparisons below treat as no value.
QDate keyDate(const TableRow &row, int column)
{
    if (column < 0 || column >= row.size() || row.at(column).isEmpty())
        return QDate();
    return QDate::fromString(row.at(column), Qt::ISODate);
}

// Lower case makes the order ignore capitals. A row too short for the column gets an empty key,
// which compares as smaller than any name.
QString keyCompany(const TableRow &row)
{
    const int column = CMfTablePrintout::companyColumn;
    return column < row.size() ? row.at(column).toLower() : QString();
}

// Dates without a value count as earlier than any date.
int compareDates(const QDate &a, const QDate &b)
{
    // Two invalid QDates are equal, so rows without dates tie here; past this line at most one of
    // the two is invalid.
    if (a == b)
        return 0;
    if (!a.isValid())
        return -1;
    if (!b.isValid())
        return 1;
    return a < b ? -1 : 1;
}

int compareCompanies(const TableRow &a, const TableRow &b)
{
    const QString ca = keyCompany(a);
    const QString cb = keyCompany(b);
    return ca < cb ? -1 : (cb < ca ? 1 : 0);
}

int compareReportDates(const TableRow &a, const TableRow &b)
{
    return compareDates(keyDate(a, CMfTablePrintout::dateColumn), keyDate(b, CMfTablePrintout::dateColumn));
}

// Equal dates fall back to the company. std::stable_sort needs a strict order, so a full tie has
// to give false for both argument orders, and the comparison with < 0 does that.
bool dateAscending(const TableRow &a, const TableRow &b)
{
    const int d = compareReportDates(a, b);
    return d != 0 ? d < 0 : compareCompanies(a, b) < 0;
}

// Just the date is reversed: within one day the companies still run in ascending order.
bool dateDescending(const TableRow &a, const TableRow &b)
{
    const int d = compareReportDates(a, b);
    return d != 0 ? d > 0 : compareCompanies(a, b) < 0;
}

bool companyAscending(const TableRow &a, const TableRow &b)
{
    const int c = compareCompanies(a, b);
    return c != 0 ? c < 0 : compareReportDates(a, b) < 0;
}

// Reports of one company stay in ascending date order although the names run backwards.
bool companyDescending(const TableRow &a, const TableRow &b)
{
    const int c = compareCompanies(a, b);
    return c != 0 ? c > 0 : compareReportDates(a, b) < 0;
}

// Rows with an until-date come first in both directions.
bool untilDateOrder(const TableRow &a, const TableRow &b, bool ascending)
{
    const QDate ua = keyDate(a, CMfTablePrintout::untilDateColumn);
    const QDate ub = keyDate(b, CMfTablePrintout::untilDateColumn);
    // Settles the case that exactly one row has an until-date before ascending is looked at. With
    // the dates 1 March, none and 1 February, the ascending order is February, March, none and the
    // descending one March, February, none.
    if (ua.isValid() != ub.isValid())
        return ua.isValid();
    if (ua.isValid() && ua != ub)
        return ascending ? ua < ub : ua > ub;
    // If neither row has an until-date, or both have the same, the recording date decides in the
    // chosen direction, and after it the company name in ascending order.
    const int d = compareReportDates(a, b);
    if (d != 0)
        return ascending ? d < 0 : d > 0;
    return compareCompanies(a, b) < 0;
}

bool untilDateAscending(const TableRow &a, const TableRow &b)
{
    return untilDateOrder(a, b, true);
}

bool untilDateDescending(const TableRow &a, const TableRow &b)
{
    return untilDateOrder(a, b, false);
}
} // namespace

CMfTablePrintout::CMfTablePrintout(QObject *parent, int currentEntryId, const QString &title)
    : CMfPrintout(parent, title), currentEntryId(currentEntryId), unassignedOne(tr("1 Eintrag")),
      unassignedMany(tr("%1 Einträge"))
{
    // Clears what an earlier printout has left in the static indexes; a subclass assigns its own
    // after this constructor has run.
    dateColumn = 0;
    untilDateColumn = 0;
    companyColumn = 0;
    itemIdColumn = 0;
    imageCountColumn = 0;
}

// ---------------------------------------------------------------------------------------------
// Texts and conditions

QString CMfTablePrintout::companyFilter(QString alias, const QList<int> &companyIds)
{
    // The result starts with AND, so it fits only behind an existing WHERE condition. The ids 3
    // and 7 end up as IN (3,7).
    QStringList ids;
    for (int id : companyIds)
        ids << QString::number(id);
    // An empty list gives no condition at all, which means all companies and not none. Where an
    // empty list stands for nothing found, the caller must stop first, as runFirmRowQuery() does
    // for doubtful copies.
    if (ids.isEmpty())
        return QString();
    return QStringLiteral(" AND %1.%2 IN (%3)")
        .arg(hnxQuotedName(alias), hnxQuotedName(QStringLiteral("company_id")), ids.join(QLatin1Char(',')));
}

QString CMfTablePrintout::formatDate(const QString &isoDate)
{
    return QDate::fromString(isoDate, Qt::ISODate).toString(DateFormat);
}

QString CMfTablePrintout::formatTime(const QString &isoTime)
{
    const QTime time = QTime::fromString(isoTime, Qt::ISODate);
    // Midnight counts as no time, so 00:00:00 gives an empty text. Seconds are not looked at:
    // 00:00:30 is empty too, while 08:05:00 becomes 08:05.
    if (!time.isValid() || (time.hour() == 0 && time.minute() == 0))
        return QString();
    return time.toString(TimeFormat);
}

QString CMfTablePrintout::shortDate(const QString &isoDate)
{
    // The first ten characters are the date part of an ISO timestamp: 2024-03-05T10:20:00 is cut
    // to 2024-03-05 and then written in the short form of the default locale. Text that is no date
    // gives an empty cell.
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

// Parses like shortDate(), but the result stays ISO text that does not depend on the locale, so
// that keyDate() can read it back.
QString CMfTablePrintout::sortDate(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QMap<QString, QString> CMfTablePrintout::companyFields(const QSqlQuery &query)
{
    static const char *const names[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                        "city", "telephone", "telefax",  "mobile",  "email"};
    QMap<QString, QString> fields;
    const QSqlRecord record = query.record();
    for (const char *name : names) {
        const QString key = QLatin1String(name);
        // Columns that the query did not select get an empty text, so the map holds all the names
        // above and a caller needs no check for missing keys.
        fields.insert(key, record.indexOf(key) >= 0 ? query.value(key).toString().trimmed() : QString());
    }
    return fields;
}

// Completes the statement, binds and runs it, and hands the open query to read. The conditions are
// appended as text, so sql must end inside its WHERE clause, and scopeCondition must contain :id,
// which is bound whenever currentOnly is set. If preparing or executing fails, read is not called.
bool CMfTablePrintout::execQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                                 const QString &scopeCondition, const QString &companyCondition,
                                 const std::function<void(QSqlQuery &)> &read, const QString &className,
                                 const QString &functionName, int line)
{
    if (useDateRange) {
        // BETWEEN matches nothing if its lower bound is the larger one, so 10 May to 1 May is
        // turned into 1 May to 10 May.
        if (toDate < fromDate)
            std::swap(fromDate, toDate);
        sql += QStringLiteral(" AND %1.%2 BETWEEN :fromDate AND :toDate")
                   .arg(hnxQuotedName(QStringLiteral("entry")), hnxQuotedName(QStringLiteral("inspection_date")));
    }
    if (currentOnly)
        sql += scopeCondition;
    sql += companyCondition;
    QSqlQuery query(HNXDocument::database());
    bool ok = query.prepare(sql);
    if (ok) {
        if (useDateRange) {
            query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
            query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
        }
        if (currentOnly)
            query.bindValue(QStringLiteral(":id"), currentEntryId);
        ok = query.exec();
    }
    if (ok)
        read(query);
    // The error is looked at after read has run, because fetching can fail midway as well. The
    // result is then false although the rows read up to that point stay in the list.
    showSqlError(query.lastError(), className, functionName, line);
    return ok && !query.lastError().isValid();
}

bool CMfTablePrintout::runQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                                const QString &scopeCondition, const QString &companyCondition,
                                const std::function<void(const QSqlQuery &)> &onRow, const QString &className,
                                const QString &functionName, int line)
{
    return execQuery(
        sql, useDateRange, fromDate, toDate, currentOnly, scopeCondition, companyCondition,
        [&](QSqlQuery &query) {
            while (query.next())
                onRow(query);
        },
        className, functionName, line);
}

bool CMfTablePrintout::runRowQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                                   const QString &scopeCondition, const QString &companyCondition,
                                   const std::function<TableRow(const QSqlQuery &)> &makeRow, const QString &className,
                                   int line)
{
    return runQuery(
        sql, useDateRange, fromDate, toDate, currentOnly, scopeCondition, companyCondition,
        [&](const QSqlQuery &query) {
            TableRow row = makeRow(query);
            // Brings the rows to one length, so that the cells addressed by the column indexes
            // exist even when makeRow gave fewer. cellCount has to be set before reading, as cells
            // beyond it are dropped.
            row.resize(cellCount);
            rows.append(row);
        },
        className, QStringLiteral("read_data"), line);
}

// Makes the rows with a first query, limited to the chosen companies and their copies if chosen is
// set. In that case a second query with the same sql counts the items of doubtful copies. The flag
// chosen is also kept for the wording of unassignedNote().
bool CMfTablePrintout::runFirmRowQuery(QString sql, bool useDateRange, QDate fromDate, QDate toDate, bool currentOnly,
                                       const QString &scopeCondition, const QString &alias, bool chosen,
                                       const QList<int> &companyIds,
                                       const std::function<TableRow(const QSqlQuery &, const Firm &)> &makeRow,
                                       const QString &className, int line)
{
    unassignedUnderNoFirm = chosen;
    const bool ok = execQuery(
        sql, useDateRange, fromDate, toDate, currentOnly, scopeCondition,
        chosen ? companyFilter(alias, chosenFirms(companyIds)) : QString(),
        [&](QSqlQuery &query) {
            // eachRow() goes through the query and passes on a record together with the number of
            // its firm; shownOf() supplies the firm data that makeRow receives. Items whose firm
            // stands apart become rows like the others and are counted for the note as well.
            CMfCompanyIdentity firms;
            firms.eachRow(HNXDocument::database(), query,
                          CMfCompanyIdentity::firstColumn(query, QStringLiteral("company")),
                          [&](const QSqlQuery &q, int firm) {
                              TableRow row = makeRow(q, firms.shownOf(firm));
                              row.resize(cellCount);
                              rows.append(row);
                              unassignedItems += firms.standsApart(firm) ? 1 : 0;
                          });
        },
        className, QStringLiteral("read_data"), line);
    if (!ok || !chosen)
        return ok;
    // The items of copies that could be a chosen firm's as well as another's are only counted.
    const QList<int> doubtful = CMfCompanyIdentity::doubtfulCopies(HNXDocument::database(), companyIds);
    // Has to return here: companyFilter() makes no condition out of an empty list, and the query
    // below would count the items of all companies.
    if (doubtful.isEmpty())
        return true;
    return execQuery(
        sql, useDateRange, fromDate, toDate, currentOnly, scopeCondition, companyFilter(alias, doubtful),
        [&](QSqlQuery &query) {
            while (query.next())
                ++unassignedItems;
        },
        className, QStringLiteral("read_data"), line);
}

// The leading comma continues a select list that already has a column. firmJoins() asks the same
// lookedFor(), so the columns and the extra join are switched together, and a statement that uses
// one of them needs the other.
QString CMfTablePrintout::firmColumns()
{
    return QStringLiteral(", ") + CMfCompanyIdentity::columns(QStringLiteral("company"),
                                                              HNXCompanyCopyOrigin::lookedFor(HNXDocument::database()));
}

QString CMfTablePrintout::firmJoins()
{
    return HNXCompanyCopyOrigin::lookedFor(HNXDocument::database())
               ? CMfCompanyIdentity::recordJoin(QStringLiteral("company"))
               : QString();
}

QList<int> CMfTablePrintout::chosenFirms(const QList<int> &companyIds)
{
    return CMfCompanyIdentity::withCopies(HNXDocument::database(), companyIds);
}

Firm CMfTablePrintout::annexFirm(int companyId, const Firm &own)
{
    if (!annexFirmsSettled) {
        // The firms are settled for all annex photos together on the first call, so both photo
        // lists must be filled before it. Because the flag is set ahead of the queries, a failing
        // one is reported during this call and not again for the next photo.
        annexFirmsSettled = true;
        QStringList ids;
        for (const auto *section : {&photosWithDefect, &photosWithoutDefect})
            for (const QList<PhotoInfo> &photos : *section)
                for (const PhotoInfo &photo : photos)
                    ids << QString::number(photo.id);
        const bool recorded = HNXCompanyCopyOrigin::lookedFor(HNXDocument::database());
        const QString company = QStringLiteral("company");
        // Calling arg() with two texts fills %1 and %2 and leaves %3 open for the ids of each
        // round in the loop below.
        const QString sql =
            QStringLiteral("SELECT %1 FROM entry_photo JOIN company ON company.id=entry_photo.company_id%2 WHERE "
                           "entry_photo.id IN (%3)")
                .arg(CMfCompanyIdentity::columns(company, recorded),
                     recorded ? CMfCompanyIdentity::recordJoin(company) : QString());
        // Bounded lists of ids, as the database takes them.
        const int perQuery = 500;
        // 1200 ids run as three queries of 500, 500 and 200; without photos the loop body is not
        // entered.
        for (int at = 0; at < ids.size(); at += perQuery) {
            QSqlQuery query(HNXDocument::database());
            query.setForwardOnly(true);
            if (query.exec(sql.arg(ids.mid(at, perQuery).join(QLatin1Char(',')))))
                while (query.next())
                    annexFirms.addRow(query, 0);
            showSqlError(query.lastError(), QStringLiteral("CMfTablePrintout"), QStringLiteral("annexFirm"), __LINE__);
        }
        // Follows the last round, so that the firms are resolved over all photos and not per
        // batch.
        annexFirms.resolve(HNXDocument::database());
    }
    // A company for which the photo queries brought no firm keeps the data passed in as own.
    const Firm firm = annexFirms.shownOf(annexFirms.firmOf(companyId));
    return firm.isEmpty() ? own : firm;
}

// Without a date there is no label either: the cell stays empty, and empty cells are skipped when
// columns and rows are measured.
QString CMfTablePrintout::prefixed(const QString &prefix, const QString &date)
{
    return date.isEmpty() ? QString() : prefix + date;
}

// ---------------------------------------------------------------------------------------------
// Sorting

void CMfTablePrintout::sortRows(int criterion, const ListSort &sort)
{
    // The size is tested first because testBit() needs an index inside the array; a sort too short
    // to hold the bit counts as descending.
    const bool ascending = sort.size() > ListChoice::SortAscending && sort.testBit(ListChoice::SortAscending);
    switch (criterion) {
    case ListChoice::SortByRecordingDate:
        // A stable sort keeps rows that tie in the order the query delivered them. An unknown
        // criterion leaves the whole list in that order.
        std::stable_sort(rows.begin(), rows.end(), ascending ? dateAscending : dateDescending);
        break;
    case ListChoice::SortBySecondDate:
        std::stable_sort(rows.begin(), rows.end(), ascending ? untilDateAscending : untilDateDescending);
        break;
    case ListChoice::SortByCompanyName:
        std::stable_sort(rows.begin(), rows.end(), ascending ? companyAscending : companyDescending);
        break;
    default:
        break;
    }
}

void CMfTablePrintout::sortRows(const ListSort &sort)
{
    const bool byDate = sort.size() > ListChoice::SortByDate && sort.testBit(ListChoice::SortByDate);
    sortRows(byDate ? ListChoice::SortByRecordingDate : ListChoice::SortByCompanyName, sort);
}

// ---------------------------------------------------------------------------------------------
// Print entries

bool CMfTablePrintout::beginOutput(int mode, QString startDir, const QString &fileName, bool askUser)
{
    setOutputMode(mode);
    if (!createPrinter())
        return false;
    if (mode == OutputPdf)
        return setupPdfOutput(fileName, askUser, PdfDirDeficiencyList, startDir);
    return setupOutput(fileName, askUser);
}

// The filter and the company ids are not used for printing: rows has to be read and sorted before
// this call.
void CMfTablePrintout::printThreeColumnTable(int mode, const ListFilter &, const QList<int> &, QString fileName,
                                             double share1, double share2, double share3, QString startDir)
{
    printTable(mode, 3, {share1, share2, share3}, fileName, startDir);
}

void CMfTablePrintout::printFourColumnTable(int mode, const ListFilter &, const QList<int> &, QString fileName,
                                            double share1, double share2, double share3, double share4,
                                            QString startDir)
{
    printTable(mode, 4, {share1, share2, share3, share4}, fileName, startDir);
}

bool CMfTablePrintout::hasContent() const
{
    return !rows.isEmpty() || photosWithDefectCount > 0 || photosWithoutDefectCount > 0;
}

QString CMfTablePrintout::unassignedNote() const
{
    if (unassignedItems == 0)
        return QString();
    return CMfCompanyIdentity::unassignedNote(
        unassignedItems == 1 ? unassignedOne : unassignedMany.arg(unassignedItems), unassignedUnderNoFirm);
}

void CMfTablePrintout::drawNote(QPainter *painter, int y, const QString &note)
{
    painter->setFont(bodyFont);
    // Measuring in a frame of practically unlimited height gives the height the note needs at full
    // body width; the drawing frame is then made to fit it.
    const QRect r = textRect(painter, QRect(leftMargin, y, bodyWidth, 1000000), note, CellFlags);
    drawCellText(painter, QRect(leftMargin, y, bodyWidth, r.height()), note, CellFlags);
}

// Works in a fixed order: font size, column widths, line metrics, measuring pass, drawing pass.
// Each step rests on the ones before it; changing the font or a cell's text between the two passes
// would make pageCount wrong. The shares are fractions of the width that remains after the gaps.
void CMfTablePrintout::printTable(int mode, int columns, const QVector<double> &shares, const QString &fileName,
                                  const QString &startDir)
{
    if (!beginOutput(mode == OutputPrinter ? OutputPrinter : OutputPdf, startDir, fileName, true))
        return;
    QPainter painter;
    if (!beginPainting(painter))
        return;

    painter.setFont(bodyFont);
    const int savedSize = bodyFont.pointSize();
    // Gaps stand between columns, not at the edges: four columns lose three gaps of 30, so 90
    // units.
    const int available = bodyWidth - ColumnGap * (columns - 1);
    const QString errorText = tr("Die Tabelle konnte nicht formatiert werden.\nBitte wählen Sie eine Schriftgröße "
                                 "kleiner als 6-Punktschrift.");
    QVector<int> minimums(columns);
    bool lowered = false;
    bool breakWords = false;
    for (;;) {
        // The font shrinks point by point until the widest words of all columns fit side by side,
        // and the minimums are measured anew for each size. If they add up to 1900 at 10 points
        // with 1800 available, 9 points is tried next.
        int sum = 0;
        for (int c = 0; c < columns; ++c)
            sum += (minimums[c] = minimumColumnWidth(&painter, c));
        if (sum <= available)
            break;
        const int size = bodyFont.pointSize() - 1;
        if (size < SmallestPoints) {
            // Even the smallest font leaves a word wider than its column (a path, a link): rather
            // than print nothing, the columns get their widest words as far as they fit beside
            // each other, and only a word wider than its column can be is broken.
            breakWords = true;
            break;
        }
        bodyFont.setPointSize(size);
        painter.setFont(bodyFont);
        lowered = true;
    }
    if (lowered)
        tellListSetSmaller();
    QVector<int> widths(columns);
    if (breakWords) {
        // Starts from the plain shares, since shareWidths() refuses minimums that add up to more
        // than the total. giveWordsRoom() then adjusts the widths, and breakWideWords() splits
        // what is still too wide.
        for (int c = 0; c < columns; ++c)
            widths[c] = int(available * shares[c]);
        giveWordsRoom(widths.data(), minimums.constData(), columns);
    } else if (!shareWidths(available, minimums, shares, widths)) {
        formatFailed = true;
        HNXPrompt::critical(nullptr, tr("Fehler"), errorText);
        painter.end();
        return;
    }
    for (int c = 0; c < columns; ++c)
        columnWidths[c] = widths[c];
    if (breakWords)
        breakWideWords(&painter, columns);
    // Taken after the font size is settled, because the spacing between rows follows from these
    // values.
    if (lineHeight == 0) {
        const QRect r = lineRect(&painter, MeasureText);
        lineHeight = r.height();
        halfLineHeight = lineHeight / 2;
        gap = r.width();
        halfGap = gap / 2;
    }

    // para holds for each column the next paragraph of a row split between pages, paragraphLine
    // the next line inside a paragraph that is itself split, and pending the thumbnails still to
    // be placed. layoutRows() picks them up at the start of a page and leaves them behind for the
    // next one.
    int row = 0;
    int para[4] = {0, 0, 0, 0};
    std::fill(paragraphLine, paragraphLine + 4, 0);
    QVector<QImage> pending;
    pageCount = 0;
    pageNumber = 0;
    while (row < rows.size()) {
        // One call of layoutRows() fills one page, so counting the calls counts the pages of the
        // table.
        ++pageCount;
        layoutRows(&painter, columns, &row, para, true, &pending);
    }
    // The note stands below the table on its last page where it fits there, else on a page of
    // its own.
    const QString note = unassignedNote();
    painter.setFont(bodyFont);
    // lastPageUsed was left by the last measured page. With a body height of 1000, 970 used and a
    // note of 40, the sum is 1010 and the note gets its own page; with 960 used it still fits, as
    // 1000 is not larger.
    const bool notePage =
        !note.isEmpty() &&
        (rows.isEmpty() ||
         lastPageUsed + textRect(&painter, QRect(0, 0, bodyWidth, 1000000), note, CellFlags).height() > bodyHeight);
    if (notePage)
        ++pageCount;
    const QFont tableFont = bodyFont;
    // The photo sections use the font size from before the shrinking. Their pages are added here,
    // so pageCount is complete before the first header or footer is drawn; after that the table
    // font returns for the drawing pass.
    bodyFont.setPointSize(savedSize);
    if (columns == 4) {
        pageCount += printPhotoSection(&painter, CMfTexts::text(CMfTexts::TextPhotosWithDefect), 1, true);
        pageCount += printPhotoSection(&painter, CMfTexts::text(CMfTexts::TextPhotosWithoutDefect), 2, true);
    }
    bodyFont = tableFont;

    row = 0;
    // Back to the first row for drawing. paragraphLine needs no reset, as layoutRows() brings it
    // to 0 again at the end of a split paragraph.
    std::fill(para, para + 4, 0);
    pending.clear();
    while (pageNumber < pageCount && row < rows.size()) {
        ++pageNumber;
        drawHeader(&painter);
        const bool more = layoutRows(&painter, columns, &row, para, false, &pending);
        // more is false on the page that ends the table, so the note is drawn once. For the same
        // reason newPage() runs between pages and not after the last one.
        if (!more && !note.isEmpty() && !notePage)
            drawNote(&painter, bodyTop + lastPageUsed, note);
        drawFooter(&painter);
        if (more)
            newPage(&painter);
    }
    if (notePage) {
        // Without rows no page has been used yet, and the note goes on the one that is already
        // open.
        if (pageNumber > 0)
            newPage(&painter);
        ++pageNumber;
        drawHeader(&painter);
        drawNote(&painter, bodyTop, note);
        drawFooter(&painter);
    }
    bodyFont.setPointSize(savedSize);
    if (columns == 4) {
        printPhotoSection(&painter, CMfTexts::text(CMfTexts::TextPhotosWithDefect), 1, false);
        printPhotoSection(&painter, CMfTexts::text(CMfTexts::TextPhotosWithoutDefect), 2, false);
    }
    painter.end();
    finishOutput();
    reportUnreadablePhotos();
}

void CMfTablePrintout::reportUnreadablePhotos()
{
    if (unreadablePhotos.isEmpty())
        return;
    QList<int> ids = unreadablePhotos.values();
    std::sort(ids.begin(), ids.end());
    QStringList names;
    for (int id : ids)
        names << QString::number(id);
    HNXPrompt::warning(nullptr, tr("Bilder"),
                       tr("Diese Bilder konnten nicht gelesen werden und sind durch einen Platzhalter ersetzt: "
                          "Foto-Nr. %1")
                           .arg(names.join(QStringLiteral(", "))));
}

// ---------------------------------------------------------------------------------------------
// Column widths

int CMfTablePrintout::minimumColumnWidth(QPainter *painter, int column)
{
    // A frame of width 1 forces a wrap at every possible place, so the measured width is that of
    // the widest word that cannot be broken. Later cells are measured in the width found so far,
    // which can only grow. A column without text still gets 1.
    int width = 1;
    for (const TableRow &row : qAsConst(rows)) {
        if (column >= row.size() || row.at(column).isEmpty())
            continue;
        const QRect r = textRect(painter, QRect(0, 0, width, 1000000), row.at(column), CellFlags);
        width = qMax(width, r.width());
    }
    return width;
}

// Gives each column its share of total, but no less than its minimum. Columns whose share is too
// small get the minimum, and the others divide the rest in proportion. Total 600, shares 0.5, 0.3,
// 0.2 and minimums 100, 100, 150: the shares give 300, 180 and 120, so the third column takes 150
// and the remaining 450 become 281 and 168.
bool CMfTablePrintout::shareWidths(int total, const QVector<int> &minimums, const QVector<double> &shares,
                                   QVector<int> &widths)
{
    const int n = minimums.size();
    int sum = 0;
    for (int m : minimums)
        sum += m;
    if (total < sum)
        return false;
    widths.resize(n);
    QVector<bool> isShort(n);
    int shortCount = 0;
    for (int i = 0; i < n; ++i) {
        isShort[i] = int(total * shares[i]) < minimums[i];
        shortCount += isShort[i];
    }
    if (shortCount == 0) {
        for (int i = 0; i < n; ++i)
            widths[i] = int(total * shares[i]);
        return true;
    }
    if (shortCount == n) {
        widths = minimums;
        return true;
    }
    int rest = total;
    double restShare = 0;
    QVector<int> restMinimums;
    QVector<double> restShares;
    for (int i = 0; i < n; ++i) {
        if (isShort[i]) {
            widths[i] = minimums[i];
            rest -= minimums[i];
        } else {
            restShare += shares[i];
        }
    }
    // With one column left there is nothing to divide: it takes the rest, which is no less than
    // its minimum because total covers the sum of the minimums.
    if (shortCount == n - 1) {
        for (int i = 0; i < n; ++i)
            if (!isShort[i])
                widths[i] = rest;
        return true;
    }
    for (int i = 0; i < n; ++i) {
        if (!isShort[i]) {
            restMinimums << minimums[i];
            // Scales the shares to add up to 1 again; 0.5 and 0.3 become 0.625 and 0.375.
            restShares << (restShare > 0 ? shares[i] / restShare : 0);
        }
    }
    QVector<int> restWidths;
    // Another round is needed because the smaller rest can push a further column below its
    // minimum. The recursion ends, since each round has at least one column fewer.
    if (!shareWidths(rest, restMinimums, restShares, restWidths))
        return false;
    // k counts through the columns that were passed down, to put their widths back at the original
    // positions.
    for (int i = 0, k = 0; i < n; ++i)
        if (!isShort[i])
            widths[i] = restWidths[k++];
    return true;
}

// The tallest printed cell decides; key cells beyond columns are left out. The result depends on
// columnWidths, which must be final by then.
int CMfTablePrintout::rowHeight(QPainter *painter, int row, int columns)
{
    int height = 0;
    const TableRow &cells = rows.at(row);
    for (int c = 0; c < columns && c < cells.size(); ++c) {
        if (cells.at(c).isEmpty())
            continue;
        height =
            qMax(height, textRect(painter, QRect(0, 0, columnWidths[c], 1000000), cells.at(c), CellFlags).height());
    }
    return height;
}

// Changes the cell texts themselves, so it has to run after columnWidths is set and before the
// measuring pass. Paragraphs that fit keep their text and wrap as usual.
void CMfTablePrintout::breakWideWords(QPainter *painter, int columns)
{
    for (TableRow &row : rows) {
        for (int c = 0; c < columns && c < row.size(); ++c) {
            QStringList paragraphs = row.at(c).split(QLatin1Char('\n'));
            bool changed = false;
            for (QString &paragraph : paragraphs) {
                const int width = columnWidths[c];
                if (paragraph.isEmpty() ||
                    textRect(painter, QRect(0, 0, width, 0), paragraph, CellFlags).width() <= width)
                    continue;
                // Its lines as paragraphs of their own: every walk over the row, measuring or
                // drawing, then lays them out alike.
                paragraph = wrapWords(painter, width, paragraph, true).join(QLatin1Char('\n'));
                changed = true;
            }
            if (changed)
                row[c] = paragraphs.join(QLatin1Char('\n'));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Page layout

bool CMfTablePrintout::drawParagraph(QPainter *painter, int x, int y, int width, const QString &text, int room,
                                     bool measureOnly, int *height)
{
    // The height is reported even if the paragraph is too tall for room and nothing is drawn. An
    // empty paragraph counts as one line, which keeps blank lines in a split row.
    const QRect r = textRect(painter, QRect(x, y, width, 1000000), text, CellFlags);
    *height = text.isEmpty() ? lineRect(painter, MeasureText).height() : r.height();
    if (*height > room)
        return false;
    if (!measureOnly && !text.isEmpty())
        drawCellText(painter, QRect(x, y, width, *height), text, CellFlags);
    return true;
}

// Lays out one page from the state the page before has left, and returns true while rows remain.
// With measureOnly it takes the same path without drawing; a page break that depended on
// measureOnly would let the two passes disagree. used is the height taken so far, counted from
// bodyTop.
bool CMfTablePrintout::layoutRows(QPainter *painter, int columns, int *row, int *para, bool measureOnly,
                                  QVector<QImage> *pending)
{
    painter->setFont(bodyFont);
    int used = 0;
    const bool thumbnails = imagesInList && itemIdColumn > 0 && imageCountColumn > 0;
    // Closes a row whose text is complete: thumbnails, rule, spacing, next row. False means that
    // thumbnails are left over; *row then stays where it is, and the next page resumes with them.
    auto endRow = [&](int rowBottomUsed) -> bool {
        used = rowBottomUsed;
        if (thumbnails && rowHasThumbnails(rows.at(*row))) {
            if (pending->isEmpty())
                *pending = loadThumbnails(rows.at(*row).at(itemIdColumn).toInt());
            drawPendingThumbnails(painter, &used, measureOnly, pending);
            if (!pending->isEmpty())
                return false;
        }
        if (!measureOnly) {
            // A row that ends at the body's bottom has its rule at the body's last line, not
            // across the footer below.
            const int ruleY = bodyTop + qMin(used, bodyHeight - 1);
            clipToPage(painter);
            painter->drawLine(leftMargin, ruleY, leftMargin + bodyWidth - 1, ruleY);
            painter->setClipping(false);
        }
        // A further line of space below the rule, in addition to the one above it that the caller
        // has already included.
        used += lineHeight;
        ++*row;
        return true;
    };

    // The text of this row was finished on an earlier page, so just its thumbnails go on. Once
    // pending is empty the row counts as done.
    if (thumbnails && !pending->isEmpty()) {
        drawPendingThumbnails(painter, &used, measureOnly, pending);
        if (!pending->isEmpty())
            return true;
        ++*row;
    }
    while (*row < rows.size() && used < bodyHeight) {
        const TableRow &cells = rows.at(*row);
        const bool withThumbnails = thumbnails && rowHasThumbnails(cells);
        // True while no column has passed a paragraph. A row begun on an earlier page must not be
        // laid out as a whole again, or its first part would appear twice.
        const bool fresh = para[0] == 0 && para[1] == 0 && para[2] == 0 && para[3] == 0;
        const int height = rowHeight(painter, *row, columns);
        if (fresh && used + height <= bodyHeight) {
            // A row with thumbnails starts on the next page unless its first thumbnail line fits
            // here too; at the top of a page it stays (the thumbnails then follow on the next).
            if (withThumbnails && used > 0 && !rowFitsWithThumbnails(cells, used + height + lineHeight, *pending))
                return true;
            int x = leftMargin;
            for (int c = 0; c < columns; ++c) {
                if (!measureOnly && !cells.at(c).isEmpty()) {
                    const QRect r =
                        textRect(painter, QRect(x, bodyTop + used, columnWidths[c], 1000000), cells.at(c), CellFlags);
                    drawCellText(painter, QRect(x, bodyTop + used, columnWidths[c], r.height()), cells.at(c),
                                 CellFlags);
                }
                x += columnWidths[c] + ColumnGap;
            }
            if (!endRow(used + height + lineHeight))
                return true;
            continue;
        }
        // Split row: every column flows paragraph by paragraph.
        if (withThumbnails && used > 0 && fresh)
            return true;
        QVector<QStringList> paragraphs(columns);
        for (int c = 0; c < columns; ++c)
            paragraphs[c] = cells.at(c).split(QLatin1Char('\n'));
        bool firstFits = true;
        // A row is split here only if the next paragraph of every unfinished column fits, so that
        // no column starts with a gap.
        for (int c = 0; c < columns; ++c) {
            if (para[c] >= paragraphs[c].size())
                continue;
            const QRect r =
                textRect(painter, QRect(0, 0, columnWidths[c], 1000000), paragraphs[c].at(para[c]), CellFlags);
            if (used + r.height() > bodyHeight)
                firstFits = false;
        }
        // At the top of a page the row goes on regardless, since the next page offers no more
        // room; returning there would repeat the same empty page without end.
        if (!firstFits && used > 0)
            return true;
        int x = leftMargin;
        int bottom = used;
        bool remaining = false;
        for (int c = 0; c < columns; ++c) {
            // Each column runs down from the same top independently of its neighbours, and bottom
            // keeps the lowest end.
            int columnUsed = used;
            while (para[c] < paragraphs[c].size()) {
                const QString &text = paragraphs[c].at(para[c]);
                int h = 0;
                if (paragraphLine[c] == 0 && drawParagraph(painter, x, bodyTop + columnUsed, columnWidths[c], text,
                                                           bodyHeight - columnUsed, measureOnly, &h)) {
                    columnUsed += h;
                    ++para[c];
                    continue;
                }
                // A paragraph that does not fit below other text waits as a whole for the next
                // page.
                if (columnUsed > 0 && paragraphLine[c] == 0)
                    break;
                // A paragraph taller than a whole page goes on line by line over the pages.
                const QStringList lines = wrapWords(painter, columnWidths[c], text);
                const int height = lineRect(painter, MeasureText).height();
                int line = paragraphLine[c];
                // The first line is placed even if it is taller than the room left, so the loop
                // makes progress on each page. With a body height of 1000 and lines of 30, a
                // paragraph of 80 lines goes out as 33, 33 and 14; paragraphLine holds 33 and then
                // 66 in between.
                while (line < lines.size() && (columnUsed + height <= bodyHeight || line == paragraphLine[c])) {
                    if (!measureOnly)
                        drawCellText(painter, QRect(x, bodyTop + columnUsed, columnWidths[c], height), lines.at(line),
                                     CellFlags);
                    columnUsed += height;
                    ++line;
                }
                if (line < lines.size()) {
                    paragraphLine[c] = line;
                    break;
                }
                paragraphLine[c] = 0;
                ++para[c];
            }
            if (para[c] < paragraphs[c].size())
                remaining = true;
            bottom = qMax(bottom, columnUsed);
            x += columnWidths[c] + ColumnGap;
        }
        // para and paragraphLine keep their values, from which the next call continues this row.
        if (remaining)
            return true;
        // All columns are through, so the next row must start fresh. This comes before endRow(),
        // because thumbnails left over also end the page, and the row after them has to find zeros
        // here.
        std::fill(para, para + 4, 0);
        if (!endRow(bottom + lineHeight))
            return true;
    }
    // Reached when the loop ends by itself, as it does on the last page of the table. The value
    // includes the spacing after the last rule and can exceed bodyHeight; printTable() places the
    // note by it.
    lastPageUsed = used;
    return *row < rows.size();
}
