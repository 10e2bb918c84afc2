/*
 * Prints the staffing of building reports as a list, one block per report with its firms, persons,
 * times, breaks and man-hours, and on request a closing table of hours per firm. print() chooses
 * the reports, settles the firms and their totals, searches for a font size at which the columns
 * fit, then runs the same layout code twice: once to count the pages, once to draw. The reports'
 * rows are read again from the database at each of these steps instead of being kept. The body
 * font, the layout flags, the firms' identities and yPos are members shared by the steps, so the
 * order of calls in print() matters.
 */
#include "cmfprintouttimerecording.h"

#include "cmfcompanyidentity.h"
#include "cmftexts.h"
#include "hnxcompanycopyorigin.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>

namespace
{
const char *const TimeRecordingClassName = "CMfPrintoutTimeRecording";
// The list is set no smaller than this to make its columns fit.
const int SmallestFontSize = CMfPrintout::SmallestPoints;

// The values index Staffing::tables, MeasureFlags, SectionMetrics and the local width and position
// arrays, so these must keep one order. Two things deviate: StaffingReader::group starts at
// PersonsCol, and Widths is initialised with the persons first and the company last, which is why
// widths are copied field by field.
enum Column { CompanyCol, PersonsCol, TypeCol, TimeCol, BreaksCol, HoursCol };
// Flags of the six columns, measured and drawn alike (the company column word-wrapped).
const int MeasureFlags[6] = {CMfPrintout::CellFlags,
                             Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip,
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                             Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip};
// The time and break columns, set small, keep the body's line distance.
const bool SectionMetrics[6] = {false, false, false, true, true, false};
// Company names get the width they take word-wrapped, at most half the body: they are measured
// and drawn wrapped.
const int NameFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
// For the period and the hours in the totals table. These flags do not wrap words: where the
// columns are too narrow, printCompanyTable() breaks the text itself with wrappedCells() before it
// measures and draws it.
const int NumberFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;

QString text(CMfTexts::TextId id)
{
    return CMfTexts::text(id);
}

// The cell brings its own font, so that small text can stand in a column whose other cells take
// the font handed to the drawing call.
TextCell ownCell(const QString &value, const QFont &font)
{
    TextCell cell(value);
    cell.font = font;
    cell.ownFont = true;
    return cell;
}

// Two decimals in the default locale: 7.5 becomes "7,50" in German and "7.50" in English.
QString hoursText(double hours)
{
    return QLocale().toString(hours, 'f', 2);
}

// The date range of the filter in order, as the diary stores dates.
void bindRange(QSqlQuery &query, QDate fromDate, QDate toDate)
{
    // BETWEEN matches nothing when its lower bound is the greater one, so a range entered
    // backwards is turned round: 10 March to 1 March is bound as 1 March to 10 March. The
    // statement must hold both placeholders.
    if (toDate < fromDate)
        std::swap(fromDate, toDate);
    query.bindValue(QStringLiteral(":fromDate"), fromDate.toString(Qt::ISODate));
    query.bindValue(QStringLiteral(":toDate"), toDate.toString(Qt::ISODate));
}

// Adds the hours of a row (or of a group of rows) to a firm's, widening its days.
void addHours(CMfPrintoutTimeRecording::CompanyHours *record, double hours, QDate first, QDate last)
{
    // The hours count even where the date is invalid; such a date merely leaves the range as it
    // is. A record of 5 to 7 March that gets a row of 3 March becomes 3 to 7 March.
    record->hours += hours;
    if (first.isValid() && (!record->firstDate.isValid() || first < record->firstDate))
        record->firstDate = first;
    if (last.isValid() && (!record->lastDate.isValid() || last > record->lastDate))
        record->lastDate = last;
}

// Asks for text, not for cells: blank cells are put into the columns as spacers and to keep lines
// level, so a list that is not empty can still show nothing.
bool hasText(const QList<TextCell> &cells)
{
    for (const TextCell &cell : cells)
        if (!cell.text.isEmpty())
            return true;
    return false;
}
} // namespace

CMfPrintoutTimeRecording::CMfPrintoutTimeRecording(QObject *parent, int currentEntryId, QList<int> entryIds)
    : CMfPrintoutReport(parent, entryIds), currentReportId(currentEntryId)
{
    listPageBreaks = true;
}

// In the selection, bit 0 asks for the current report alone, bit 1 includes rows without a firm
// and bit 2 restricts the list to the chosen firms; bit 1 of the sorting means oldest first. A
// companyOutput other than 0 adds the totals. The result is false when there is nothing to print
// or when the output or the painter cannot be started, otherwise it is outputFinished.
bool CMfPrintoutTimeRecording::print(bool toPdf, const QBitArray &selection, const QBitArray &sorting, bool dateFilter,
                                     QDate fromDate, QDate toDate, const QList<int> &chosenCompanyIds,
                                     const int &companyOutput, QString fileName, QString startDir)
{
    // A chosen firm's locked reports name its frozen copies.
    const QList<int> companyIds = selection.size() > 2 && selection.testBit(2)
                                      ? CMfCompanyIdentity::withCopies(HNXDocument::database(), chosenCompanyIds)
                                      : chosenCompanyIds;
    QList<Entry> entries;
    getEntries2Print(selection, sorting, dateFilter, fromDate, toDate, &entries);
    if (entries.isEmpty()) {
        HNXPrompt::information(nullptr, tr("Baubesetzung drucken"),
                               tr("Der ausgewählte Datumsbereich enthält keine Berichte!"), QMessageBox::Ok);
        return false;
    }
    // Each report's staffing is read where it is needed, through the run's map of the rows: the
    // list holds one report's table at a time, however many reports it prints.
    QList<int> ids;
    for (const Entry &entry : qAsConst(entries))
        ids << entry.first;
    // Held by pointer so that it can be ended before the output is finished, while the early
    // returns below still release it on leaving the function. It has to exist before the totals
    // and the staffing are read.
    auto run = std::make_unique<RunStatements>(ids);
    // The firms are settled first, so that every block names them as the totals do.
    datesAscending = sorting.size() > 1 && sorting.testBit(1);
    // The reading below appends, so the firms of an earlier run would otherwise be listed again.
    // It sorts by datesAscending, which must be set by now, and fills runFirms, from which
    // addStaffingRow() later takes the names of the firms.
    companyTotals.clear();
    getTimeRecordingCompanyData(selection, dateFilter, fromDate, toDate, companyIds, &companyTotals);
    // Has to follow the totals, because it picks its rows from companyTotals when no firm is
    // chosen. It gets the ids as chosen, without the copies added above, since it looks up the
    // doubtful copies of those firms itself.
    unassignedNote = unassignedHours(selection, dateFilter, fromDate, toDate, chosenCompanyIds);
    // Without staffing rows the list would be blank pages: it is told instead, and no file is
    // asked for; hours that could be the firm's but no firm can claim are told with it.
    if (!displayEmptyCategories && std::all_of(entries.cbegin(), entries.cend(), [&](const Entry &entry) {
            // The search stops at the first report that has something to show, and the tables of
            // one report are released before the next are read.
            return allBlank(staffing(entry.first, selection, companyIds).tables);
        })) {
        HNXPrompt::information(nullptr, tr("Baubesetzung drucken"),
                               tr("Die Auswahl enthält keine Baubesetzung!") +
                                   (unassignedNote.isEmpty() ? QString() : QStringLiteral("\n\n") + unassignedNote),
                               QMessageBox::Ok);
        return false;
    }
    if (!beginOutput(toPdf ? OutputPdf : OutputPrinter, startDir, fileName, true, PdfDirDeficiencyList))
        return false;
    QPainter painter;
    if (!beginPainting(painter))
        return false;

    // The table's left edge is leftMargin + headingWidth + gap, so with zero the firm column
    // starts one gap inside the body.
    headingWidth = 0;
    // A body too narrow for the columns in the chosen font: the list is set smaller, as the
    // other lists are, by up to a third with each firm beside its hours; where that is not
    // enough, the firms stand above their hours, at the largest size at which that fits.
    Widths widths;
    // Kept apart because the search changes the size of bodyFont. The lower limit of the first
    // search is two thirds of it, rounded up: 10 gives 22 / 3 = 7 and 11 gives 24 / 3 = 8, but no
    // less than SmallestFontSize.
    const int chosenSize = bodyFont.pointSize();
    stackAllowed = false;
    int size = fittingSize(&painter, selection, companyIds, entries, chosenSize,
                           qMax(SmallestFontSize, (2 * chosenSize + 2) / 3), &widths);
    // Zero means that no size down to the limit fitted. The second search starts at the chosen
    // size again, because a size refused side by side may fit once the firms may stand above their
    // hours.
    if (size == 0) {
        stackAllowed = true;
        size = fittingSize(&painter, selection, companyIds, entries, chosenSize, SmallestFontSize, &widths);
    }
    // Not even the smallest size keeps every word whole: words wider than their columns are
    // broken there.
    if (size == 0) {
        // A chosen size below the smallest one is not raised. The result of fitColumns() is of no
        // use here; it is called for the widths and the wrapping it leaves behind for the drawing.
        size = qMin(chosenSize, SmallestFontSize);
        setListFontSize(&painter, size);
        fitColumns(&painter, selection, companyIds, entries, &widths);
    }
    const bool lowered = size < chosenSize;
    if (lowered)
        tellListSetSmaller();

    totalsFollow = companyOutput != 0;
    // The first pass walks the whole layout with drawPass false, so that pageCount is known before
    // the second one draws. Both must break the pages at the same places: code that runs under
    // drawPass alone must not move yPos, or the count no longer matches the pages.
    for (bool pass : {false, true}) {
        // Set anew in each pass, since printCompanyTotals() replaces it; the second pass would
        // otherwise begin the list under the title of the totals.
        title = text(CMfTexts::TextStaffingLists);
        drawPass = pass;
        printPages(&painter, selection, companyIds, entries, widths);
        if (companyOutput != 0)
            printCompanyTotals(&painter);
        if (!pass)
            pageCount = pageNumber;
    }
    run.reset(); // no statement stays open while the output is finished
    painter.end();
    finishOutput();
    return outputFinished;
}

// The current report takes precedence over the date range, and with neither of them the whole
// table is listed. An entry pairs the report's id with its date already formatted for the heading.
// A failed statement leaves the list empty, which print() treats like a range without reports.
void CMfPrintoutTimeRecording::getEntries2Print(const QBitArray &selection, const QBitArray &sorting, bool dateFilter,
                                                QDate fromDate, QDate toDate, QList<Entry> *entries)
{
    QString sql = QStringLiteral("SELECT id, inspection_date FROM entry");
    // QBitArray::testBit() requires an index below size(), so a shorter array counts as having the
    // bit unset. The other tests of selection and sorting do the same.
    const bool current = selection.size() > 0 && selection.testBit(0);
    if (current)
        sql += QStringLiteral(" WHERE id=:id");
    else if (dateFilter)
        sql += QStringLiteral(" WHERE entry.inspection_date BETWEEN :fromDate AND :toDate");
    const bool ascending = sorting.size() > 1 && sorting.testBit(1);
    sql +=
        ascending ? QStringLiteral(" ORDER BY inspection_date ASC") : QStringLiteral(" ORDER BY inspection_date DESC");
    QSqlQuery query(HNXDocument::database());
    query.prepare(sql);
    if (current)
        query.bindValue(QStringLiteral(":id"), currentReportId);
    else if (dateFilter)
        bindRange(query, fromDate, toDate);
    if (query.exec())
        while (query.next())
            entries->append(Entry(query.value(0).toInt(), dateWithDayName(query.value(1).toString().trimmed())));
    showSqlError(query.lastError(), QLatin1String(TimeRecordingClassName), QStringLiteral("getEntries2Print"),
                 __LINE__);
}

// An unknown id, a failed statement or text that is not an ISO date gives an invalid QDate, so the
// caller has to check isValid().
QDate CMfPrintoutTimeRecording::getInspectionDate(int entryId)
{
    QDate date;
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT inspection_date FROM entry WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), entryId);
    if (query.exec() && query.next())
        date = QDate::fromString(query.value(0).toString().trimmed(), Qt::ISODate);
    showSqlError(query.lastError(), QLatin1String(TimeRecordingClassName), QStringLiteral("getInspectionDate"),
                 __LINE__);
    return date;
}

// Builds the statement for the time rows of one report; the id is bound later as :entry_id. The
// LEFT JOIN keeps staffing that has no firm. The firm's id is selected from both tables under
// different names, so that addStaffingRow() can tell a missing link from a link without a company
// row. That method looks the columns up by name, so names must be changed in both places.
QString CMfPrintoutTimeRecording::staffingSql(const QBitArray &selection, const QList<int> &companyIds)
{
    const ItemSource workforce = itemSource(QStringLiteral("entry_workforce"));
    QString sql =
        QStringLiteral("SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.company_id AS "
                       "workforceCompanyID, company.id AS companyCompanyID, company.type, company.firstname, "
                       "company.lastname, company.company, company.street, company.plz, company.city, "
                       "company.telephone, company.telefax, company.mobile, company.email, "
                       "entry_time_recording.person_count AS tr_person_count, entry_time_recording.person_type, "
                       "entry_time_recording.time_from, entry_time_recording.time_to, entry_time_recording.breaks, "
                       "entry_time_recording.hours FROM %1 %2 LEFT JOIN company ON "
                       "company.id=entry_workforce.company_id WHERE %3")
            .arg(workforce.from, workingTimesJoin(), workforce.ofReport);
    if (selection.size() > 2 && selection.testBit(2))
        sql += companyFilter(QStringLiteral(" AND "), QStringLiteral("entry_workforce"), companyIds);
    // addStaffingRow() starts a new group whenever the staffing id changes, so the rows of one id
    // must come together; in another order a firm would fall apart into several table rows with
    // partial sums.
    return sql + QStringLiteral(" ORDER BY entry_workforce.id, entry_time_recording.id ASC");
}

// Adds one time row to the report being read. Consecutive rows with the same staffing id form a
// group, which becomes one row of the table: the firm is written when the group opens, while the
// other five columns are gathered in reader.group until closeStaffingGroup() moves them over.
void CMfPrintoutTimeRecording::addStaffingRow(const QSqlQuery &query, bool withoutCompany, StaffingReader &reader)
{
    static const char *const companyKeys[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                              "city", "telephone", "telefax",  "mobile",  "email"};
    const QSqlRecord record = query.record();
    const auto value = [&](const char *name) { return query.value(record.indexOf(QLatin1String(name))); };
    // Stands before the sums, so that a row that is left out does not count in the persons and
    // man-hours of the report's heading either.
    if (!withoutCompany && (value("workforceCompanyID").isNull() || value("companyCompanyID").isNull()))
        return;
    Staffing &s = reader.staffing;
    const int id = value("id").toInt();
    const int count = value("tr_person_count").toInt();
    const double rowHours = value("hours").toDouble();
    const QString from = timeText(value("time_from").toString().trimmed());
    const QString to = timeText(value("time_to").toString().trimmed());
    const int breakMinutes = value("breaks").toInt();
    s.persons += count;
    s.manHours += rowHours;

    // groupOpen tells the first row of a report from a change of group. Closing a group before the
    // first one would append empty rows to the five narrow columns, and these would then lag one
    // row behind their firms.
    if (!reader.groupOpen || id != reader.groupId) {
        if (reader.groupOpen)
            closeStaffingGroup(reader);
        reader.groupOpen = true;
        reader.groupId = id;
        QList<TextCell> cells;
        // A null value converts to 0, so this covers a missing link, a link without a company row
        // and a stored id of 0.
        if (value("workforceCompanyID").toInt() == 0 || value("companyCompanyID").toInt() == 0) {
            cells << TextCell(text(CMfTexts::TextNoCompany));
        } else {
            QMap<QString, QString> values;
            for (const char *key : companyKeys)
                values.insert(QLatin1String(key), value(key).toString().trimmed());
            // A locked report's row is the firm's frozen copy: the firm is named as it is now,
            // and as the report names it where that differs.
            const CMfCompanyIdentity::Shown firm = runFirms.shownOf(runFirms.firmOf(value("companyCompanyID").toInt()));
            // Both texts are formatted in the same way, so that they differ only through the
            // firm's fields. A firm changed since the report was locked gets a second, small line
            // with the name from the report; where the identity is empty, the fields of the row
            // itself are shown.
            const QString day = formatCompanyFields(values, true);
            const QString now = firm.isEmpty() ? day : formatCompanyFields(firm.fields, true);
            cells << TextCell(firm.isEmpty() ? day : CMfCompanyIdentity::companyText(firm, true));
            if (now != day)
                cells << ownCell(tr("im Baubericht: %1").arg(formatCompanyFields(values, false)), smallFont);
        }
        cells << ownCell(value("comment").toString().trimmed(), smallFont);
        s.tables[CompanyCol].append(cells);
    }
    QString type = value("person_type").toString().trimmed();
    // The text ends up at 25 characters at most: one of 30 is cut to 22 plus three dots, while one
    // of exactly 25 stays whole.
    if (type.length() > 25)
        type = type.left(22) + QStringLiteral("...");
    // A time is shown when both its ends are known, and the break below needs a time to stand
    // beside. The persons and hours of the row are shown and summed regardless.
    const QString time = !from.isEmpty() && !to.isEmpty()
                             ? CMfTexts::atClock(from + QLatin1Char('-') + to, text(CMfTexts::TextOClock))
                             : QString();
    QList<TextCell> *group = reader.group;
    // Each of the five columns gets exactly one cell per time row, a blank one where there is
    // nothing to say, so that the same line in the columns belongs to the same time row.
    group[0] << TextCell(count > 0 ? QString::number(count) : QString());
    group[1] << TextCell(type);
    group[2] << ownCell(time, smallFont);
    group[3] << ownCell(!time.isEmpty() && breakMinutes > 0
                            ? QStringLiteral("(- %1 ").arg(breakMinutes) + tr("min") + QLatin1Char(')')
                            : QString(),
                        smallFont);
    group[4] << TextCell(rowHours > 0.0 ? hoursText(rowHours) + QLatin1Char(' ') + tr("Mannstunden") : QString());
    reader.groupPersons += count;
    reader.groupHours += rowHours;
}

// Ends a group with its sums and moves its cells into the tables as one row. Time rows with 2
// persons and 16 hours and with 1 person and 4 hours get the last line "3 Personen" and 20
// Mannstunden. The blank cell before a sum leaves the space in which printStaffingTable() draws
// the sum line. A group with neither persons nor hours gets no such lines.
void CMfPrintoutTimeRecording::closeStaffingGroup(StaffingReader &reader)
{
    QList<TextCell> *group = reader.group;
    if (reader.groupPersons > 0 || reader.groupHours > 0.0) {
        const int persons = reader.groupPersons;
        group[0] << TextCell() << TextCell(persons > 0 ? QString::number(persons) : QString());
        group[1] << TextCell() << TextCell(persons == 0 ? QString() : persons == 1 ? tr("Person") : tr("Personen"));
        group[4] << TextCell()
                 << TextCell(reader.groupHours > 0.0
                                 ? hoursText(reader.groupHours) + QLatin1Char(' ') + tr("Mannstunden")
                                 : QString());
    }
    reader.groupPersons = 0;
    reader.groupHours = 0.0;
    // group[] has no firm column, hence the offset: group[0] goes to PersonsCol and group[4] to
    // HoursCol. The lists are cleared because the reader is used again for the next group.
    for (int k = 0; k < 5; ++k) {
        reader.staffing.tables[PersonsCol + k].append(group[k]);
        group[k].clear();
    }
}

// Appends to the columns and adds to *manHours, so the caller must begin with empty columns and
// zero; the persons are the return value.
int CMfPrintoutTimeRecording::getTimeRecordingData(int entryId, CellColumn &companies, CellColumn &persons,
                                                   CellColumn &types, CellColumn &times, CellColumn &breaks,
                                                   CellColumn &hours, const QBitArray &selection,
                                                   const QList<int> &companyIds, double *manHours)
{
    const bool withoutCompany = selection.size() > 1 && selection.testBit(1);
    StaffingReader reader;
    QSqlQuery query = runQuery(staffingSql(selection, companyIds));
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec())
        while (query.next())
            addStaffingRow(query, withoutCompany, reader);
    showSqlError(query.lastError(), QLatin1String(TimeRecordingClassName), QStringLiteral("getTimeRecordingData"),
                 __LINE__);
    // A group is closed when the next one begins, so the last one has to be closed here. A report
    // without rows thereby gets one row of empty lists in the five narrow columns and none for the
    // firm: whether there is anything to show must be asked with allBlank(), not by the number of
    // rows.
    closeStaffingGroup(reader);
    const Staffing &s = reader.staffing;
    companies += s.tables[CompanyCol];
    persons += s.tables[PersonsCol];
    types += s.tables[TypeCol];
    times += s.tables[TimeCol];
    breaks += s.tables[BreaksCol];
    hours += s.tables[HoursCol];
    *manHours += s.manHours;
    return s.persons;
}

// Runs the statement on every call. The cells carry the smallFont of that moment, so a result read
// before a change of the font size should not be measured or drawn after it.
CMfPrintoutTimeRecording::Staffing CMfPrintoutTimeRecording::staffing(int entryId, const QBitArray &selection,
                                                                      const QList<int> &companyIds)
{
    Staffing s;
    s.persons = getTimeRecordingData(entryId, s.tables[0], s.tables[1], s.tables[2], s.tables[3], s.tables[4],
                                     s.tables[5], selection, companyIds, &s.manHours);
    return s;
}

bool CMfPrintoutTimeRecording::allBlank(const CellColumn tables[6])
{
    for (int k = 0; k < 6; ++k)
        if (!isEmptyTable(tables[k]))
            return false;
    return true;
}

// Finds the widest line of each narrow column over the reports and, if least is given, the widest
// word of each column. The widths only grow here and are not cleared, so they must come in as
// zero, whereas *least is cleared below. Reports with nothing to show are passed over, even where
// their blocks are printed.
void CMfPrintoutTimeRecording::measureColumns(QPainter *painter, const QBitArray &selection,
                                              const QList<int> &companyIds, const QList<Entry> &entries, Widths *widths,
                                              Widths *least)
{
    const QRect frame(0, 0, bodyWidth - gap, bodyBottom);
    // The firm column has no natural width, as it takes what the others leave; its null pointer is
    // not reached because the loop over the natural widths starts at PersonsCol.
    int *columnWidths[6] = {nullptr, &widths->persons, &widths->type, &widths->time, &widths->breaks, &widths->hours};
    int *leastWidths[6] = {nullptr};
    if (least) {
        *least = Widths{0, 0, 0, 0, 0, 0};
        int *all[6] = {&least->company, &least->persons, &least->type, &least->time, &least->breaks, &least->hours};
        std::copy(all, all + 6, leastWidths);
    }
    for (const Entry &entry : entries) {
        const Staffing s = staffing(entry.first, selection, companyIds);
        if (allBlank(s.tables))
            continue;
        for (int k = PersonsCol; k <= HoursCol; ++k)
            for (const QList<TextCell> &row : s.tables[k])
                *columnWidths[k] = qMax(*columnWidths[k], measureCellsInRect(painter, bodyFont, frame, row).width());
        // A break's "(- 45 min)" is one unit: its column is as wide as its widest line.
        if (least)
            for (int k = CompanyCol; k <= HoursCol; ++k)
                for (const QList<TextCell> &row : s.tables[k])
                    *leastWidths[k] =
                        qMax(*leastWidths[k], k == BreaksCol ? measureCellsInRect(painter, bodyFont, frame, row).width()
                                                             : widestWord(painter, {row}));
    }
}

// Tries up to three layouts at the current font size: the narrow columns at their natural widths
// with the rest for the firm, then columns narrowed down to their longest words, then, if
// stackAllowed, the firm above its hours. True means that words stay whole. Even on false the
// widths and wrapColumns are set for use. *smaller is written only when the first layout fails.
bool CMfPrintoutTimeRecording::fitColumns(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                                          const QList<Entry> &entries, Widths *widths, int *smaller)
{
    Widths natural;
    Widths least;
    measureColumns(painter, selection, companyIds, entries, &natural, &least);
    const int others = natural.persons + natural.type + natural.time + natural.breaks + natural.hours;
    *widths = natural;
    // The 3.2 gaps are the distances between the columns as printStaffingTable() places them: 1
    // after the firm, then 0.5, 1, 0.2 and 0.5. The single gap taken off before is the indent on
    // the left. A change to one of the places has to be made in the other.
    widths->company = int((bodyWidth - gap - others) - 3.2 * gap);
    wrapColumns = false;
    if (widths->company >= least.company)
        return true;
    const int naturals[6] = {0, natural.persons, natural.type, natural.time, natural.breaks, natural.hours};
    const int leasts[6] = {least.company, least.persons, least.type, least.time, least.breaks, least.hours};
    int fitted[6];
    // Indent and distances together make 4.2 gaps. The added 1 makes up for the fraction cut off:
    // with a gap of 7, 29.4 becomes 30 and not 29, so the columns cannot run over the body by
    // rounding.
    bool fits = fitCompanyColumns(bodyWidth - (int(4.2 * gap) + 1), 6, naturals, leasts, fitted, &wrapColumns);
    *widths = Widths{fitted[1], fitted[2], fitted[3], fitted[4], fitted[5], fitted[0]};
    stackColumns = false;
    if (!fits && stackAllowed && least.company <= bodyWidth - gap) {
        // Where the firms' words do not fit beside the narrow columns, each row's firm stands
        // above its narrow columns across the table, which then have its whole width.
        const int narrowLeasts[6] = {0, leasts[1], leasts[2], leasts[3], leasts[4], leasts[5]};
        // Stacked, the narrow columns begin at the firm's own left edge and the gap after the firm
        // falls away: the indent and 0.5, 1, 0.2 and 0.5 come to 3.2 gaps.
        bool wrap = false;
        if (fitCompanyColumns(bodyWidth - (int(3.2 * gap) + 1), 6, naturals, narrowLeasts, fitted, &wrap)) {
            stackColumns = true;
            wrapColumns = wrap;
            fits = true;
            // What the narrow columns leave goes to the person type.
            *widths = Widths{fitted[1], fitted[2] + fitted[0], fitted[3], fitted[4], fitted[5], bodyWidth - gap};
        }
    }
    if (smaller) {
        // The least the columns take with their gaps, all as wide as the font is large; stacked,
        // the narrow columns side by side and the firm on its own.
        double narrow = 0;
        for (int k = 1; k < 6; ++k)
            narrow += qMin(naturals[k], leasts[k]);
        const double needed =
            stackAllowed ? qMax(3.2 * gap + narrow, double(leasts[0] + gap)) : 4.2 * gap + leasts[0] + narrow;
        // Scales the size by the width there is over the width needed: size 10 with 1000 available
        // and 1250 needed gives 8. The upper bound of size - 1 makes the next try smaller even
        // where the quotient says otherwise: with 980 needed it would be 10 again and becomes 9.
        const int size = bodyFont.pointSize();
        *smaller = qBound(1, int(size * double(bodyWidth - 1) / qMax(1.0, needed)), size - 1);
    }
    return fits;
}

// Returns a size between floor and size at which the columns fit, with the font, the widths and
// the layout flags left as that size needs them, or 0 if none was found; the font then stays at
// the last size tried. With 12 to start from and an estimate of 9 that fits, 10 is tried and fits,
// 11 does not, and the result is 10.
int CMfPrintoutTimeRecording::fittingSize(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                                          const QList<Entry> &entries, int size, int floor, Widths *widths)
{
    // Words are about as much narrower as their font is smaller: the size the first measures
    // call for is tried next and then the one above it, so that the reports are measured some
    // three times, not once for every point.
    int estimate = size;
    setListFontSize(painter, size);
    if (fitColumns(painter, selection, companyIds, entries, widths, &estimate))
        return size;
    if (size <= floor)
        return 0;
    int tooLarge = size;
    size = qBound(floor, estimate, size - 1);
    // Each round that fails goes down by at least one point and stops at the floor, so the loop
    // ends. tooLarge keeps the smallest size known not to fit, which limits the climb below.
    for (;;) {
        setListFontSize(painter, size);
        if (fitColumns(painter, selection, companyIds, entries, widths, &estimate))
            break;
        tooLarge = size;
        if (size <= floor)
            return 0;
        size = qMax(floor, qMin(size - 1, estimate));
    }
    // The estimate may have gone lower than need be: the sizes above are tried up to the first
    // one that does not fit.
    while (size + 1 < tooLarge) {
        // A failing fitColumns() overwrites the widths and both flags, so those of the size that
        // fitted are saved and put back together with its font, without measuring the reports once
        // more.
        const Widths fitted = *widths;
        const bool wrapped = wrapColumns, stacked = stackColumns;
        setListFontSize(painter, size + 1);
        if (!fitColumns(painter, selection, companyIds, entries, widths)) {
            setListFontSize(painter, size);
            *widths = fitted;
            wrapColumns = wrapped;
            stackColumns = stacked;
            break;
        }
        ++size;
    }
    return size;
}

// Gives the cells of one table row as they are to be drawn, the narrow columns broken to their
// widths if wrapColumns is set. Measuring and drawing both take their cells from here; if one of
// them did not, rows would be drawn with another height than the page break was decided on.
void CMfPrintoutTimeRecording::tableRow(QPainter *painter, const CellColumn tables[6], int row, const Widths &widths,
                                        QList<TextCell> cells[6])
{
    // The columns can differ in length, as in a report without staffing rows, so a column that has
    // ended gives an empty list.
    for (int k = 0; k < 6; ++k)
        cells[k] = row < tables[k].size() ? tables[k].at(row) : QList<TextCell>();
    if (!wrapColumns)
        return;
    const int w[6] = {widths.company, widths.persons, widths.type, widths.time, widths.breaks, widths.hours};
    wrapRecordLines(painter, cells, PersonsCol, HoursCol, w);
}

void CMfPrintoutTimeRecording::printPages(QPainter *painter, const QBitArray &selection, const QList<int> &companyIds,
                                          const QList<Entry> &entries, const Widths &widths)
{
    pageNumber = 1;
    if (drawPass)
        drawHeader(painter);
    drawListTitle(painter, bodyTop);
    // The first free line below the title. printHeadingBlock() compares yPos with this same sum to
    // recognise the top of a page, so the two must change together.
    yPos = bodyTop + titleHeight + lineHeight;
    for (const Entry &entry : entries)
        printReportBlock(painter, selection, companyIds, entry, widths);
    // Where totals follow, printCompanyTotals() prints the note under its own table, so that it
    // stands once at the end.
    if (!totalsFollow)
        printListNote(painter, unassignedNote);
    // The totals section breaks the page with its footer; drawn twice it would print bold.
    if (drawPass && !totalsFollow)
        drawFooter(painter);
}

void CMfPrintoutTimeRecording::printReportBlock(QPainter *painter, const QBitArray &selection,
                                                const QList<int> &companyIds, const Entry &entry, const Widths &widths)
{
    const Staffing s = staffing(entry.first, selection, companyIds);
    if (allBlank(s.tables) && !displayEmptyCategories)
        return;
    // The heading stays with the table's first row, so that no page starts with rows of a day
    // whose heading stands on the page before.
    const int firstRow = allBlank(s.tables) ? 0 : lineHeight + rowHeight(painter, s.tables, 0, widths) + halfLineHeight;
    // The heading is set by changing bodyFont itself, bold and one point larger. The height of the
    // first row is therefore measured before this, and the font is put back before the table is
    // printed, since the widths were fitted to the normal font.
    bodyFont.setWeight(QFont::Bold);
    bodyFont.setPointSize(bodyFont.pointSize() + 1);
    QList<TextCell> cells{TextCell(QStringLiteral("\n\n") + text(CMfTexts::TextStaffingOn).arg(entry.second))};
    if (s.persons > 0)
        cells << ownCell(text(CMfTexts::TextPersons).arg(s.persons), smallFont);
    if (s.manHours > 0.0)
        cells << ownCell(text(CMfTexts::TextManHours).arg(hoursText(s.manHours)), smallFont);
    printHeadingBlock(painter, cells, firstRow);
    bodyFont.setWeight(QFont::Normal);
    bodyFont.setPointSize(bodyFont.pointSize() - 1);
    // Set just for the time of the table, so that a page break inside it repeats the day.
    // printCompanyTable() breaks its pages through breakListPage() too, and without the clearing
    // its pages would bear the last report's day.
    continuedDay = entry.second;
    printStaffingTable(painter, s.tables, widths);
    continuedDay.clear();
}

// Side by side a row is as high as its tallest column; stacked, the firm's height is added to the
// tallest narrow column. With a firm of 30 and narrow columns of 45 and 60 that is 60 or 90. The
// result holds for the current bodyFont.
int CMfPrintoutTimeRecording::rowHeight(QPainter *painter, const CellColumn tables[6], int row, const Widths &widths)
{
    const int w[6] = {widths.company, widths.persons, widths.type, widths.time, widths.breaks, widths.hours};
    QList<TextCell> cells[6];
    tableRow(painter, tables, row, widths, cells);
    int height = 0, firm = 0;
    for (int k = 0; k < 6; ++k) {
        if (row >= tables[k].size())
            continue;
        const int h = cellsHeight(painter, bodyFont, w[k], cells[k], MeasureFlags[k], SectionMetrics[k]);
        if (stackColumns && k == CompanyCol)
            firm = cells[k].isEmpty() ? 0 : h;
        else
            height = qMax(height, h);
    }
    return firm + height;
}

// Prints the cells in the current bodyFont and reports whether it began a new page. following is
// the height that should fit below the block on the same page. The last line used is yPos + height
// - 1: at 900 a block 101 high just fits a body that ends at 1000, but with 50 following it moves
// on unless it already stands at the top.
bool CMfPrintoutTimeRecording::printHeadingBlock(QPainter *painter, QList<TextCell> &cells, int following)
{
    // Measured by the walk that draws it, so that a block that fits is drawn whole and one that
    // does not moves whole to the next page: drawing never breaks it. Below the list title of a
    // page it stays even when what follows does not fit after it.
    const int height = cellsHeight(painter, bodyFont, bodyWidth, cells, CellFlags, false);
    const bool pageTop = yPos <= bodyTop + titleHeight + lineHeight;
    bool broken = false;
    if (yPos + height - 1 > bodyBottom || (!pageTop && yPos + height - 1 + following > bodyBottom)) {
        nextListPage(painter);
        broken = true;
    }
    drawCells(painter, bodyFont, QPoint(leftMargin, yPos), bodyWidth, cells, -1, CellFlags, false);
    yPos += height - 1 + lineHeight;
    return broken;
}

void CMfPrintoutTimeRecording::breakListPage(QPainter *painter)
{
    nextListPage(painter);
    // A day's table that goes on here says whose day it is.
    if (!continuedDay.isEmpty()) {
        // A copy, so that the bold weight does not reach the cells drawn afterwards in bodyFont.
        // The line is measured in both passes, because yPos has to move by its height even when
        // nothing is drawn.
        QFont font = bodyFont;
        font.setWeight(QFont::Bold);
        painter->save();
        painter->setFont(font);
        QString line = tr("%1 (Fortsetzung)").arg(continuedDay);
        if (lineRect(painter, line).width() > bodyWidth)
            line = withEllipsis(painter, bodyWidth, line);
        QRect r = lineRect(painter, line);
        r.moveTo(leftMargin, yPos);
        if (drawPass)
            drawLineText(painter, r, line);
        painter->restore();
        yPos += r.height() + halfLineHeight;
    }
    // The vertical rules on the new page start at tableTop; with the old value they would be drawn
    // from a position of the previous page.
    tableTop = rowBottom = yPos;
}

// Prints the rows of one report from yPos on and leaves yPos one line below the last row. The
// result is false if there was nothing to print.
bool CMfPrintoutTimeRecording::printStaffingTable(QPainter *painter, const CellColumn tables[6], const Widths &widths)
{
    int rows = 0;
    for (int k = 0; k < 6; ++k)
        rows = qMax(rows, tables[k].size());
    tableTop = rowBottom = 0;
    if (allBlank(tables) && !displayEmptyCategories)
        return false;
    const int startY = yPos;
    pageBroken = false;
    if (rows > 0) {
        // The distances match those that fitColumns() takes off the width. With leftMargin 50, gap
        // 10, a firm column of 200 and a persons column of 40, the firm starts at 60, the persons
        // at 270 and the type at 270 + 40 + 5 = 315.
        int x[6];
        x[CompanyCol] = leftMargin + headingWidth + gap;
        x[PersonsCol] = stackColumns ? x[CompanyCol] : x[CompanyCol] + widths.company + gap;
        x[TypeCol] = int(x[PersonsCol] + widths.persons + 0.5 * gap);
        x[TimeCol] = x[TypeCol] + widths.type + gap;
        x[BreaksCol] = int(x[TimeCol] + widths.time + 0.2 * gap);
        x[HoursCol] = int(x[BreaksCol] + widths.breaks + 0.5 * gap);
        const int w[6] = {widths.company, widths.persons, widths.type, widths.time, widths.breaks, widths.hours};
        tableTop = rowBottom = yPos;
        // The sum lines keep their distance in the heading's font, the last one set.
        QFont headingFont = bodyFont;
        headingFont.setWeight(QFont::Bold);
        headingFont.setPointSize(bodyFont.pointSize() + 1);
        painter->save();
        painter->setFont(headingFont);
        const int lh = lineRect(painter, MeasureText).height();
        painter->restore();

        for (int i = 0; i < rows; ++i) {
            QList<TextCell> cells[6];
            tableRow(painter, tables, i, widths, cells);
            const int height = rowHeight(painter, tables, i, widths);
            // The row and the rule half a line below it both stay inside the body: the rule
            // lies on its last line at the lowest.
            if (yPos + height + halfLineHeight > bodyBottom)
                breakListPage(painter);
            // Read after the possible page break, which moves yPos.
            int top = yPos;
            int end[6];
            for (int k = 0; k < 6; ++k) {
                // A column without cells ends where it starts, so it does not affect the lowest
                // end that decides where the next row begins.
                end[k] = cells[k].isEmpty() ? top
                                            : drawCells(painter, bodyFont, QPoint(x[k], top), w[k], cells[k], -1,
                                                        MeasureFlags[k], SectionMetrics[k]);
                // Stacked, the narrow columns start below the firm.
                if (stackColumns && k == CompanyCol)
                    top = end[k];
            }
            if (drawPass) {
                const double limit = top + 1.5 * lh;
                const auto sumLineEnd = [&](int k) {
                    return wrapColumns ? subtotalEnd(painter, cells[k], end[k], w[k], MeasureFlags[k],
                                                     SectionMetrics[k], lineHeight)
                                       : end[k];
                };
                // The number of persons and the word beside it make one sum, so a single rule runs
                // under both columns.
                if ((hasText(cells[PersonsCol]) && end[PersonsCol] > limit) ||
                    (hasText(cells[PersonsCol]) && hasText(cells[TypeCol]) && end[TypeCol] > limit)) {
                    clipToPage(painter);
                    const int y = int(sumLineEnd(PersonsCol) - 1.5 * lh);
                    painter->drawLine(x[PersonsCol] + 5, y, x[TypeCol] + w[TypeCol] - 5, y);
                }
                if (hasText(cells[HoursCol]) && end[HoursCol] > limit) {
                    clipToPage(painter);
                    const int y = int(sumLineEnd(HoursCol) - 1.5 * lh);
                    painter->drawLine(x[HoursCol] + 5, y, x[HoursCol] + w[HoursCol] - 5, y);
                }
            }
            yPos = rowBottom = *std::max_element(end, end + 6);
            if (drawPass) {
                clipToPage(painter);
                painter->drawLine(x[CompanyCol], rowBottom + halfLineHeight, x[CompanyCol] + bodyWidth - gap - 1,
                                  rowBottom + halfLineHeight);
            }
            yPos += lineHeight;
            // Side by side, every row draws the vertical rules again from tableTop down to its own
            // lower edge, so they grow with the table.
            if (drawPass) {
                clipToPage(painter);
                // Stacked, the rule between the type and the time stands beside each row's
                // narrow columns, under its firm.
                if (stackColumns)
                    painter->drawLine(x[TimeCol] - halfGap, top, x[TimeCol] - halfGap, rowBottom + halfLineHeight);
                else
                    for (int k : {PersonsCol, TimeCol})
                        painter->drawLine(x[k] - halfGap, tableTop, x[k] - halfGap, rowBottom + halfLineHeight);
            }
        }
    }
    // After a page break a yPos smaller than startY is normal, so the comparison is made just for
    // a table that stayed on its page.
    if (!pageBroken && yPos < startY)
        yPos = startY;
    return true;
}

// Starts with a new identity object, so that firms of an earlier run do not take part. It stays in
// runFirms because the blocks of the reports name their firms from it.
void CMfPrintoutTimeRecording::getTimeRecordingCompanyData(const QBitArray &selection, bool dateFilter, QDate fromDate,
                                                           QDate toDate, const QList<int> &companyIds,
                                                           QList<CompanyHours> *rows)
{
    runFirms = CMfCompanyIdentity();
    readCompanyHours(selection, dateFilter, fromDate, toDate, companyIds, rows, runFirms);
}

// Builds the note on hours that cannot be given to one firm for certain. Without a choice of firms
// it adds up the totals marked as standing apart; with one it reads the doubtful copies
// separately. Whether there is a note depends on such rows being found, not on their sum, and an
// empty text means none.
QString CMfPrintoutTimeRecording::unassignedHours(const QBitArray &selection, bool dateFilter, QDate fromDate,
                                                  QDate toDate, const QList<int> &chosenIds)
{
    const bool chosen = selection.size() > 2 && selection.testBit(2);
    QList<CompanyHours> rows;
    if (!chosen) {
        for (const CompanyHours &r : qAsConst(companyTotals))
            if (r.apart)
                rows << r;
    } else {
        // Copies equal to a chosen firm and to another are read as a list of their own.
        const QList<int> doubtful = CMfCompanyIdentity::doubtfulCopies(HNXDocument::database(), chosenIds);
        // An object of its own, so that runFirms keeps the firms that the report blocks are to
        // name.
        CMfCompanyIdentity firms;
        if (!doubtful.isEmpty())
            readCompanyHours(selection, dateFilter, fromDate, toDate, doubtful, &rows, firms);
    }
    if (rows.isEmpty())
        return QString();
    double hours = 0.0;
    for (const CompanyHours &r : qAsConst(rows))
        hours += r.hours;
    return CMfCompanyIdentity::unassignedNote(text(CMfTexts::TextManHours).arg(hoursText(hours)), chosen);
}

// Adds up the hours in two steps: first for each company row, then for each firm those rows belong
// to. If rows 7 and 31 with 8 and 4 hours both resolve to firm 7, one record with 12 hours
// results. The records are appended to *rows, and the whole list is then sorted.
void CMfPrintoutTimeRecording::readCompanyHours(const QBitArray &selection, bool dateFilter, QDate fromDate,
                                                QDate toDate, const QList<int> &companyIds, QList<CompanyHours> *rows,
                                                CMfCompanyIdentity &firms)
{
    // A firm's hours on locked reports stand on its frozen copies: the record of each copy's
    // firm comes with the row, so that only the rows of the printed reports are read.
    const bool recorded = HNXCompanyCopyOrigin::lookedFor(HNXDocument::database());
    // The reports of the totals are the run's: their rows are found through the run's map
    // instead of by a walk through the tables.
    const ItemSource workforce = runItemSource(QStringLiteral("entry_workforce"));
    // Without a map the reports are found through the entry table instead, with the conditions set
    // below.
    const bool mapped = !workforce.from.isEmpty();
    QString sql =
        QStringLiteral("SELECT entry_time_recording.hours, entry.inspection_date, %1 FROM %2 %3 "
                       "LEFT JOIN company ON company.id=entry_workforce.company_id")
            .arg(CMfCompanyIdentity::columns(QStringLiteral("company"), recorded),
                 mapped ? workforce.from + QStringLiteral(" INNER JOIN entry ON entry.id=entry_workforce.entry_id")
                        : QStringLiteral("entry INNER JOIN entry_workforce ON entry.id=entry_workforce.entry_id"),
                 workingTimesJoin());
    if (recorded)
        sql += CMfCompanyIdentity::recordJoin(QStringLiteral("company"));
    // The map already stands for the chosen reports, so neither condition is needed with it.
    // Otherwise the order of precedence must be the one in getEntries2Print(), or the totals would
    // cover other reports than the list.
    const bool current = !mapped && selection.size() > 0 && selection.testBit(0);
    const bool inRange = !mapped && !current && dateFilter;
    // Remembers whether a WHERE has been written, since the firm filter must continue it with AND
    // or else begin it.
    bool condition = true;
    if (mapped)
        sql += QStringLiteral(" WHERE ") + workforce.ofReport;
    else if (current)
        sql += QStringLiteral(" WHERE entry.id=:id");
    else if (inRange)
        sql += QStringLiteral(" WHERE entry.inspection_date BETWEEN :fromDate AND :toDate");
    else
        condition = false;
    if (selection.size() > 2 && selection.testBit(2))
        sql += companyFilter(condition ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "),
                             QStringLiteral("entry_workforce"), companyIds);

    // First the hours of each row of the address lists, then of each firm.
    const bool withoutCompany = selection.size() > 1 && selection.testBit(1);
    QList<CompanyHours> byRow;
    QHash<int, int> rowOf; // company row id -> index in byRow
    QSqlQuery query(HNXDocument::database());
    // The rows are read once from first to last, so the driver need not keep them for going back.
    query.setForwardOnly(true);
    query.prepare(sql);
    if (current)
        query.bindValue(QStringLiteral(":id"), currentReportId);
    else if (inRange)
        bindRange(query, fromDate, toDate);
    if (query.exec()) {
        while (query.next()) {
            // The identity columns start at index 2, after the hours and the date; the offset
            // handed to addRow() below relies on the same order. The first of them is read as the
            // company row's id. It is null for staffing without a firm, which is collected under
            // id 0 when wanted.
            if (!withoutCompany && query.isNull(2))
                continue;
            const int companyId = query.value(2).toInt();
            const double hours = query.value(0).toDouble();
            // The report's date comes with the row: a query per row would ask for it again and again.
            const QDate date = QDate::fromString(query.value(1).toString().trimmed(), Qt::ISODate);
            const auto known = rowOf.constFind(companyId);
            if (known == rowOf.constEnd()) {
                // The index is taken before the append, when size() is still the position the new
                // record will get.
                rowOf.insert(companyId, byRow.size());
                byRow.append(CompanyHours{companyId, QString(), hours, date, date, QString(), false});
                firms.addRow(query, 2);
                continue;
            }
            addHours(&byRow[*known], hours, date, date);
        }
    }
    showSqlError(query.lastError(), QLatin1String(TimeRecordingClassName),
                 QStringLiteral("getTimeRecordingCompanyData"), __LINE__);
    // The identities need all company rows of the result, so they are resolved after the reading
    // and before the first call of firmOf().
    firms.resolve(HNXDocument::database());
    QHash<int, int> recordOf; // firm id -> index in rows
    for (const CompanyHours &row : qAsConst(byRow)) {
        const int firm = firms.firmOf(row.companyId);
        const auto known = recordOf.constFind(firm);
        if (known != recordOf.constEnd()) {
            addHours(&(*rows)[*known], row.hours, row.firstDate, row.lastDate);
            continue;
        }
        CompanyHours record = row;
        record.companyId = firm;
        // The record without a firm keeps an empty name, which sorts before the others;
        // printCompanyTotals() puts the text for it.
        record.company = firm == 0 ? QString() : firms.nameOf(firm);
        record.label = firm == 0 ? QString() : firms.labelOf(firm);
        record.apart = firms.standsApart(firm);
        recordOf.insert(firm, rows->size());
        rows->append(record);
    }
    // By name; firms that only share a name as the list's order of days meets them first.
    const bool ascending = datesAscending;
    std::stable_sort(rows->begin(), rows->end(), [ascending](const CompanyHours &a, const CompanyHours &b) {
        if (a.company != b.company)
            return a.company < b.company;
        if ((a.companyId == 0) != (b.companyId == 0))
            return a.companyId == 0;
        // In descending order the latest day is compared first and the later one wins. Of two
        // firms with one name, 1 to 3 March and 2 to 5 March, the first leads when ascending (1
        // before 2) and the second when descending (5 before 3). The id settles equal ranges, so
        // the order does not depend on the database.
        const QDate aFirst = ascending ? a.firstDate : a.lastDate, bFirst = ascending ? b.firstDate : b.lastDate;
        const QDate aLast = ascending ? a.lastDate : a.firstDate, bLast = ascending ? b.lastDate : b.firstDate;
        if (aFirst != bFirst)
            return ascending == (aFirst < bFirst);
        if (aLast != bLast)
            return ascending == (aLast < bLast);
        return a.companyId < b.companyId;
    });
}

void CMfPrintoutTimeRecording::printCompanyTotals(QPainter *painter)
{
    // Changed before the page break, so that the new page already belongs to the totals.
    title = text(CMfTexts::TextHoursByCompany);
    nextListPage(painter);
    CellColumn names, periods, hours;
    for (const CompanyHours &r : qAsConst(companyTotals)) {
        names.append({TextCell(r.companyId == 0 ? text(CMfTexts::TextNoCompany) : r.label)});
        const QString first = QLocale().toString(r.firstDate, QLocale::ShortFormat);
        // A firm with a single day gets that date, otherwise the first and last day are named;
        // days without staffing in between are not told apart.
        periods.append({TextCell(
            r.firstDate == r.lastDate
                ? text(CMfTexts::TextOnDate).arg(first)
                : text(CMfTexts::TextFromTo).arg(first, QLocale().toString(r.lastDate, QLocale::ShortFormat)))});
        hours.append({TextCell(r.hours == 0.0 ? text(CMfTexts::TextNoHours)
                                              : text(CMfTexts::TextTotalManHours).arg(hoursText(r.hours)))});
    }
    printCompanyTable(painter, names, periods, hours);
    printListNote(painter, unassignedNote);
    // Closes the last page of the printout, which printPages() leaves open when totals follow.
    if (drawPass)
        drawFooter(painter);
}

// Prints the firms with their periods and hours from yPos on. A row is measured with the same
// cells, widths and flags that draw it and moves to the next page whole. Three blank columns print
// nothing and leave yPos alone.
void CMfPrintoutTimeRecording::printCompanyTable(QPainter *painter, const CellColumn &names, const CellColumn &periods,
                                                 const CellColumn &hours)
{
    tableTop = rowBottom = 0;
    const int rows = qMax(names.size(), qMax(periods.size(), hours.size()));
    if (rows == 0 || (isEmptyTable(names) && isEmptyTable(periods) && isEmptyTable(hours)))
        return;
    pageBroken = false;
    const CellColumn *const columns[3] = {&names, &periods, &hours};
    int w[3];
    bool wrap = false;
    summaryWidths(painter, columns, w, &wrap);
    // Unlike the staffing table there is no indent. With leftMargin 50, gap 10 and widths of 200
    // and 120 the columns start at 50, 260 and 390.
    const int x[3] = {leftMargin, leftMargin + gap + w[0], leftMargin + 2 * gap + w[0] + w[1]};
    const int flags[3] = {NameFlags, NumberFlags, NumberFlags};
    tableTop = rowBottom = yPos;
    for (int i = 0; i < rows; ++i) {
        QList<TextCell> cells[3];
        for (int k = 0; k < 3; ++k) {
            if (i >= columns[k]->size())
                continue;
            // The names wrap through NameFlags while they are drawn; the other two columns have no
            // wrapping flag and must be broken beforehand.
            cells[k] = wrap && k > 0 ? wrappedCells(painter, columns[k]->at(i), w[k]) : columns[k]->at(i);
        }
        int height = 0;
        for (int k = 0; k < 3; ++k)
            if (i < columns[k]->size())
                height = qMax(height, cellsHeight(painter, bodyFont, w[k], cells[k], flags[k], false));
        if (yPos - 1 + height > bodyBottom)
            breakListPage(painter);
        int bottom = yPos;
        for (int k = 0; k < 3; ++k)
            if (i < columns[k]->size())
                bottom =
                    qMax(bottom, drawCells(painter, bodyFont, QPoint(x[k], yPos), w[k], cells[k], -1, flags[k], false));
        rowBottom = bottom;
        yPos = rowBottom + lineHeight;
    }
}

namespace
{
// The number of HeldStaffing objects alive now and, below, the highest number since the last
// reset. Both are plain integers without a lock, so the objects have to be created and destroyed
// on one thread.
int g_staffingHeld = 0;
int g_mostStaffingHeld = 0;
} // namespace

// Counts the new object before comparing, so that it is part of the maximum: with one alive, a
// second raises both numbers to 2, and its end brings back the first to 1 but not the maximum.
CMfPrintoutTimeRecording::HeldStaffing::HeldStaffing()
{
    g_mostStaffingHeld = qMax(g_mostStaffingHeld, ++g_staffingHeld);
}

// A copy is counted like a new object, because its destructor counts down as well; a default copy
// would let the number sink below the objects alive. Since this constructor is declared, no
// implicit move exists and moves are counted here too.
CMfPrintoutTimeRecording::HeldStaffing::HeldStaffing(const HeldStaffing &) : HeldStaffing() {}

CMfPrintoutTimeRecording::HeldStaffing::~HeldStaffing()
{
    --g_staffingHeld;
}

int CMfPrintoutTimeRecording::mostStaffingHeld()
{
    return g_mostStaffingHeld;
}

// Goes back to the number alive rather than to zero, as objects that still exist belong to the new
// maximum.
void CMfPrintoutTimeRecording::resetMostStaffingHeld()
{
    g_mostStaffingHeld = g_staffingHeld;
}
