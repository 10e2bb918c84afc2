/*
 * Prints the equipment uses of the reports as a list grouped by equipment and firm and, on
 * request, a summary per firm. print is the way in: it reads the uses into three parallel cell
 * columns, lowers the font size until the columns fit, then runs the whole layout twice, first to
 * count the pages and then to draw. The drawing methods share yPos, pageNumber, title and
 * drawPass, so their order matters. getEquipmentData also leaves the number of uses standing apart
 * in apartUses, which the note on the paper needs.
 */
#include "cmfprintoutequipment.h"

#include "cmfcompanyidentity.h"
#include "cmftexts.h"
#include "hnxcompanycopyorigin.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxprompt.h"
#include "listchoices.h"

#include <QLocale>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>

namespace
{
// An index beyond the end reads as not set, so a shorter array counts as unchecked.
bool equipmentBit(const QBitArray &bits, int index)
{
    return bits.size() > index && bits.testBit(index);
}

// The list is set no smaller than this to make its columns fit.
const int SmallestFontSize = CMfPrintout::SmallestPoints;

// Sets the flag together with the font, since the measuring and drawing calls are also given
// bodyFont for the cells without a font of their own.
TextCell ownFontCell(const QString &text, const QFont &font)
{
    TextCell cell(text);
    cell.font = font;
    cell.ownFont = true;
    return cell;
}

// The date texts of "am %2" and "vom %2 bis %3"; %2 and %3 are replaced literally, since a user's
// text may hold only some of the markers.
QString withDates(QString text, const QString &first, const QString &last = QString())
{
    // arg() would fill the lowest marker present, whichever that is, and so could put a date in
    // the wrong place. With one date, last is empty and a stray %3 is removed instead of printed.
    return text.replace(QLatin1String("%2"), first).replace(QLatin1String("%3"), last);
}

// An invalid date gives an empty text.
QString shortDate(const QDate &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

// The exact counterpart of the join with company in the firm queries: a use either finds its
// company row there or is picked up here, so none is listed twice. NULL is tested by itself
// because NULL NOT IN (...) is not true.
const QString EquipmentWithoutCompany =
    QStringLiteral(" AND (entry_equipment.company_id IS NULL OR entry_equipment.company_id NOT IN (SELECT id FROM "
                   "company))");

// Minutes of a column that may hold NULL or a negative value: NULL reads as 0.
int minutes(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toInt();
}

// Cuts off a time of day before parsing: "2024-03-05T10:00:00" is read as 2024-03-05. A text that
// is no ISO date gives an invalid date, which the callers have to expect.
QDate equipmentReportDate(const QSqlQuery &query)
{
    return QDate::fromString(query.value(QStringLiteral("inspection_date")).toString().left(10), Qt::ISODate);
}

// Begins with SELECT and stops before FROM, so a query can append the firm's columns or go
// straight on to its tables. readUse finds the values by name, not by position.
const QString UseColumns = QStringLiteral(
    "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.operating_zone, "
    "entry_equipment.entry_time, entry_equipment.exit_time, entry_equipment.operating_time, "
    "entry_equipment.downtime, entry_equipment.downtime_reasons, entry_equipment.comment, entry.inspection_date");

// One use of equipment as the lists take it from its row (the columns above).
struct Use {
    QString equipment;
    QString zone;
    QString reasons;
    QString comment;
    // Both clock times are already formatted as hh:mm; empty means that no time is shown.
    QString entryTime;
    QString exitTime;
    // Operating time and downtime are in minutes. Performance time is not stored but taken as
    // their difference, which is negative if the downtime is the longer one.
    int operating = 0;
    int downtime = 0;
    QDate date;
    int firm = 0; // 0: no company
};

// The texts are trimmed here, before grouping, so that equipment names differing just in outer
// blanks fall into one group. The firm comes from the caller, because for a frozen copy it is not
// simply the company id in the row.
Use readUse(const QSqlQuery &q, int firm)
{
    Use use;
    use.equipment = q.value(QStringLiteral("equipment")).toString().trimmed();
    use.zone = q.value(QStringLiteral("operating_zone")).toString().trimmed();
    use.reasons = q.value(QStringLiteral("downtime_reasons")).toString().trimmed();
    use.comment = q.value(QStringLiteral("comment")).toString().trimmed();
    use.entryTime = CMfPrintoutEquipment::formatClockTime(q.value(QStringLiteral("entry_time")).toString().trimmed());
    use.exitTime = CMfPrintoutEquipment::formatClockTime(q.value(QStringLiteral("exit_time")).toString().trimmed());
    use.operating = minutes(q, "operating_time");
    use.downtime = minutes(q, "downtime");
    use.date = equipmentReportDate(q);
    use.firm = firm;
    return use;
}

// The uses with a company, read with the firm each stands for, in the order of the firms' names
// as they are now (firms of one name apart), then as the query gave them: the firm's frozen
// copies on locked reports come with the firm, whatever it was called when they were made.
bool readFirmUses(const QString &sql, const std::function<void(QSqlQuery &)> &bind, CMfCompanyIdentity *firms,
                  QList<Use> *uses, QSqlError *error)
{
    QSqlQuery query(HNXDocument::database());
    if (!query.prepare(sql)) {
        *error = query.lastError();
        return false;
    }
    // Must follow prepare, which sets up the placeholders that the values are bound to.
    bind(query);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    // firstColumn finds where the company's columns begin, so further columns can be added in
    // front of them without changing a number here.
    firms->eachRow(HNXDocument::database(), query, CMfCompanyIdentity::firstColumn(query, QStringLiteral("company")),
                   [uses](const QSqlQuery &q, int firm) { uses->append(readUse(q, firm)); });
    *error = query.lastError();
    // A fetch that fails ends the walk just as the last row does, and the query's error tells the
    // two apart. Uses read up to then stay in the list even when this returns false.
    return !error->isValid();
}
} // namespace

// entryIds goes to the base class; the queries for one report bind currentReportId instead.
CMfPrintoutEquipment::CMfPrintoutEquipment(QObject *parent, int currentEntryId, const QList<int> &entryIds)
    : CMfPrintoutReport(parent, entryIds), currentReportId(currentEntryId)
{
}

// Gives hours and two-digit minutes: 125 becomes "2:05" and -75 becomes "-1:15". The sign is put
// in front separately, since -30 / 60 is 0 and "-0:30" would otherwise lose it.
QString CMfPrintoutEquipment::formatDuration(int minutes)
{
    const int m = qAbs(minutes);
    return QStringLiteral("%1%2:%3")
        .arg(minutes < 0 ? QStringLiteral("-") : QString())
        .arg(m / 60)
        .arg(m % 60, 2, 10, QLatin1Char('0'));
}

// "07:30:00" becomes "07:30". Midnight counts as no time given, as does a text that cannot be
// parsed, so a use that really begins at 00:00 shows no arrival.
QString CMfPrintoutEquipment::formatClockTime(QString time)
{
    const QTime t = QTime::fromString(time, Qt::ISODate);
    if (!t.isValid() || (t.hour() == 0 && t.minute() == 0))
        return QString();
    return t.toString(QStringLiteral("hh:mm"));
}

// The current report takes precedence over a date range. Reversed dates are swapped in the
// caller's own variables, because BETWEEN with the later date first matches nothing; hence this
// has to run before bindScope is given the same dates.
QString CMfPrintoutEquipment::scopeCondition(const QBitArray &filter, bool dateFilter, QDate &from, QDate &to) const
{
    if (equipmentBit(filter, ListChoice::FilterCurrentReport))
        return QStringLiteral(" AND entry_equipment.entry_id=:entry_id");
    if (dateFilter) {
        if (to < from)
            std::swap(from, to);
        return QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    }
    return QString();
}

// Looks in the statement for the placeholders it contains, so the same call fits whichever
// condition scopeCondition returned, including the empty one. The dates are bound as ISO text.
void CMfPrintoutEquipment::bindScope(QSqlQuery &query, const QString &sql, QDate from, QDate to) const
{
    if (sql.contains(QLatin1String(":entry_id")))
        query.bindValue(QStringLiteral(":entry_id"), currentReportId);
    if (sql.contains(QLatin1String(":fromDate"))) {
        query.bindValue(QStringLiteral(":fromDate"), from.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":toDate"), to.toString(Qt::ISODate));
    }
}

// Counts, within the same scope as the list, the uses recorded under copies that might belong to a
// chosen firm but cannot be assigned to it. Without such copies no query is run. A failed query is
// passed to showSqlError and counts as 0, so it does not stop the printout.
int CMfPrintoutEquipment::doubtfulUses(const QBitArray &filter, bool dateFilter, QDate from, QDate to,
                                       const QList<int> &chosenIds)
{
    const QList<int> copies = CMfCompanyIdentity::doubtfulCopies(HNXDocument::database(), chosenIds);
    if (copies.isEmpty())
        return 0;
    const QString sql = QStringLiteral("SELECT count(*) FROM entry_equipment JOIN entry ON "
                                       "entry.id=entry_equipment.entry_id WHERE 1=1") +
                        companyFilter(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), copies) +
                        scopeCondition(filter, dateFilter, from, to);
    QSqlQuery query(HNXDocument::database());
    int count = 0;
    if (query.prepare(sql)) {
        bindScope(query, sql, from, to);
        if (query.exec() && query.next())
            count = query.value(0).toInt();
    }
    showSqlError(query.lastError(), QStringLiteral("CMfPrintoutEquipment"), QStringLiteral("doubtfulUses"), __LINE__);
    return count;
}

bool CMfPrintoutEquipment::print(int mode, const QBitArray &filter, const QBitArray &sort, bool dateFilter, QDate from,
                                 QDate to, const QList<int> &companyIds, const int &companyListOutput, QString fileName,
                                 QString startDir)
{
    // Any mode other than OutputPrinter is treated as PDF.
    if (!beginOutput(mode != OutputPrinter ? OutputPdf : OutputPrinter, startDir, fileName, true, PdfDirDeficiencyList))
        return false;
    // A chosen firm's locked reports name its frozen copies.
    const QList<int> firms = CMfCompanyIdentity::chosenFirms(
        HNXDocument::database(), equipmentBit(filter, ListChoice::FilterSelectedCompanies), companyIds);
    QPainter painter;
    if (!beginPainting(painter))
        return false;
    // printEquipmentList adds this to its left edge; with 0 the first column starts one gap from
    // the margin.
    headingWidth = 0;
    // Uses that could be a chosen firm's but no firm can claim are said on the paper (or in the
    // box that the list is empty); without a firm chosen they stand apart and are counted there.
    const bool chosen = equipmentBit(filter, ListChoice::FilterSelectedCompanies);
    const int doubtful = chosen ? doubtfulUses(filter, dateFilter, from, to, companyIds) : 0;
    // A function rather than a text made here, because apartUses gets its value later, in
    // getEquipmentData. It has to be called after the data is read.
    const auto note = [&] {
        const int count = chosen ? doubtful : apartUses;
        if (count == 0)
            return QString();
        return CMfCompanyIdentity::unassignedNote(
            count == 1 ? tr("1 Geräteeinsatz") : tr("%1 Geräteeinsätze").arg(count), chosen);
    };
    // A body too narrow for the columns' words in the chosen font: the list is set smaller, as
    // the other lists are.
    CellColumn column1, column2, column3;
    int width1 = 0, width2 = 0, width3 = 0;
    bool lowered = false;
    // Tries one point size after the other: starting at 10, a list that fits at 8 is read and
    // measured at 10, 9 and 8. The data is read anew each time because the heading cells hold
    // copies of boldFont and smallFont as they were when the cells were built. At the smallest
    // size the list is printed even if a word does not fit.
    for (int size = bodyFont.pointSize();; --size) {
        setListFontSize(&painter, size);
        column1.clear();
        column2.clear();
        column3.clear();
        getEquipmentData(column1, column2, column3, filter, sort, dateFilter, from, to, firms);
        if (isEmptyTable(column1) && isEmptyTable(column2) && isEmptyTable(column3)) {
            HNXPrompt::information(nullptr, tr("Geräteeinsatz drucken"),
                                   tr("Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!") +
                                       (note().isEmpty() ? QString() : QStringLiteral("\n\n") + note()));
            // beginPainting has started the painter, so it is ended here before leaving without a
            // page.
            painter.end();
            return false;
        }
        if (computeColumnWidths(&painter, column1, column2, column3, width1, width2, width3) ||
            size <= SmallestFontSize)
            break;
        lowered = true;
    }
    if (lowered)
        tellListSetSmaller();
    // Both values are needed before the passes begin: they decide in printEquipmentList whether
    // the note and the last footer belong under the list or under the summary.
    summaryFollows = companyListOutput != 0;
    unassignedNote = note();

    // The first pass draws nothing and leaves the last page number in pageCount, so that the
    // second pass knows the total. Both must break the pages alike. The title is set again in each
    // pass because printCompanySummary replaces it.
    for (bool pass : {false, true}) {
        title = CMfTexts::text(CMfTexts::TextEquipmentSummary);
        drawPass = pass;
        printEquipmentList(&painter, column1, column2, column3, width1, width2, width3);
        if (companyListOutput != 0)
            printCompanySummary(&painter, filter, sort, dateFilter, from, to, firms);
        if (!pass)
            pageCount = pageNumber;
    }
    painter.end();
    finishOutput();
    return true;
}

// Appends one entry to each of the three columns per row, so that equal indexes stay side by side;
// a row with three empty entries stands for a dividing line. Uses with a firm come first, then, if
// the filter asks for them, those without. The columns are not cleared here, so the caller must
// pass them empty.
bool CMfPrintoutEquipment::getEquipmentData(CellColumn &column1, CellColumn &column2, CellColumn &column3,
                                            const QBitArray &filter, const QBitArray &sort, bool dateFilter, QDate from,
                                            QDate to, const QList<int> &companyIds)
{
    const bool ascending = equipmentBit(sort, ListChoice::SortAscending);
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QString scope = scopeCondition(filter, dateFilter, from, to);

    // Group state: a group is a run of uses of the same equipment by the same firm.
    QString groupEquipment, lastZone;
    int groupFirm = 0;
    int groupRows = 0, operatingSum = 0, downtimeSum = 0;
    bool first = true;
    // Writes totals for a group of at least two uses with some time recorded, then resets the sums
    // in any case. Uses of 120 minutes with 30 down and 60 with none give downtime 0:30, operating
    // time 3:00 and performance time 2:30. The empty row in front becomes the line above the
    // totals.
    auto closeGroup = [&] {
        if (groupRows > 1 && (operatingSum > 0 || downtimeSum > 0)) {
            column1 << QList<TextCell>();
            column2 << QList<TextCell>();
            column3 << QList<TextCell>();
            column1 << QList<TextCell>{TextCell(CMfTexts::text(CMfTexts::TextTotals))};
            const QString hours = QLatin1Char(' ') + tr("Stunden");
            column2 << QList<TextCell>{
                TextCell(CMfTexts::text(CMfTexts::TextDowntime) + formatDuration(downtimeSum) + hours),
                TextCell(CMfTexts::text(CMfTexts::TextOperatingTime) + formatDuration(operatingSum) + hours),
                TextCell(CMfTexts::text(CMfTexts::TextPerformanceTime) + formatDuration(operatingSum - downtimeSum) +
                         hours)};
            column3 << QList<TextCell>();
        }
        groupRows = operatingSum = downtimeSum = 0;
    };
    auto addRow = [&](const Use &use, const QString &companyText) {
        // A change of equipment or firm closes the running group and starts one with a full
        // heading. This relies on the uses arriving sorted by both; otherwise one group would be
        // split and totalled in pieces. On the very first use there is nothing to close.
        if (first || use.equipment != groupEquipment || use.firm != groupFirm) {
            if (!first)
                closeGroup();
            first = false;
            groupEquipment = use.equipment;
            groupFirm = use.firm;
            QList<TextCell> header{ownFontCell(use.equipment, boldFont)};
            if (!companyText.isEmpty())
                header << TextCell(companyText);
            header << ownFontCell(use.zone, smallFont);
            column1 << header;
        } else {
            // Within a group the zone is repeated just when it differs from that of the row
            // before.
            column1 << (use.zone != lastZone ? QList<TextCell>{ownFontCell(use.zone, smallFont)} : QList<TextCell>());
        }
        lastZone = use.zone;
        ++groupRows;

        const QString hours = QLatin1Char(' ') + tr("Stunden");
        QString times;
        if (!use.entryTime.isEmpty())
            times += CMfTexts::text(CMfTexts::TextArrival).arg(use.entryTime) + QStringLiteral("  ");
        if (!use.exitTime.isEmpty())
            times += CMfTexts::text(CMfTexts::TextDeparture).arg(use.exitTime);
        const bool anyTime = !use.entryTime.isEmpty() || !use.exitTime.isEmpty();
        // Trimming takes off the two blanks that follow the arrival when there is no departure.
        if (anyTime)
            times = times.trimmed() + QLatin1Char('\n');
        if (use.downtime > 0)
            times += CMfTexts::text(CMfTexts::TextDowntime) + formatDuration(use.downtime) + hours + QLatin1Char('\n');
        // 480 minutes of operation with 45 down read 8:00 operating and 7:15 performance. With
        // downtime alone the performance time comes out negative.
        if (use.operating > 0 || use.downtime > 0)
            times += CMfTexts::text(CMfTexts::TextOperatingTime) + formatDuration(use.operating) + hours +
                     QLatin1Char('\n') + CMfTexts::text(CMfTexts::TextPerformanceTime) +
                     formatDuration(use.operating - use.downtime) + hours;
        QList<TextCell> timeCell{TextCell(shortDate(use.date))};
        if (!times.trimmed().isEmpty())
            timeCell << TextCell(times.trimmed());
        column2 << timeCell;

        QList<TextCell> notes;
        const bool timesShown = use.operating > 0 || use.downtime > 0;
        if (!use.reasons.isEmpty()) {
            // The empty cells move the reasons down towards the downtime in the middle column:
            // past the date and the clock times if there are any, otherwise past the date alone.
            if (anyTime)
                notes << TextCell() << TextCell();
            else if (timesShown)
                notes << TextCell();
            notes << TextCell(CMfTexts::text(CMfTexts::TextDowntimeReasons).arg(use.reasons));
        }
        if (!use.comment.isEmpty()) {
            // Without reasons in front of it, the comment is moved down past the date; after
            // reasons it simply follows them.
            if (use.reasons.isEmpty() && (anyTime || timesShown))
                notes << TextCell();
            notes << TextCell(CMfTexts::text(CMfTexts::TextNote) + use.comment);
        }
        column3 << notes;
        operatingSum += use.operating;
        downtimeSum += use.downtime;
    };

    // The same flag must go to columns() and to the join, so that the selected columns and the
    // joined tables match.
    const bool recorded = HNXCompanyCopyOrigin::lookedFor(HNXDocument::database());
    QString sql = UseColumns + QStringLiteral(", ") + CMfCompanyIdentity::columns(QStringLiteral("company"), recorded) +
                  QStringLiteral(" FROM entry_equipment JOIN entry ON entry.id=entry_equipment.entry_id JOIN company "
                                 "ON company.id=entry_equipment.company_id") +
                  (recorded ? CMfCompanyIdentity::recordJoin(QStringLiteral("company")) : QString()) +
                  QStringLiteral(" WHERE 1=1");
    // The ids come from print already widened by the frozen copies of the chosen firms, so uses in
    // locked reports are found too.
    if (equipmentBit(filter, ListChoice::FilterSelectedCompanies))
        sql += companyFilter(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), companyIds);
    // The direction applies to the date alone, the last sort term; equipment and company stay
    // ascending. The order is refined below, since a copy may carry an older name of its firm.
    sql += scope + QStringLiteral(" ORDER BY entry_equipment.equipment, company.company, entry.inspection_date") +
           direction;
    CMfCompanyIdentity firms;
    QList<Use> uses;
    QSqlError error;
    const bool ok = readFirmUses(
        sql, [&](QSqlQuery &query) { bindScope(query, sql, from, to); }, &firms, &uses, &error);
    // By equipment, then by the firm as it is now; a firm's uses by date as chosen.
    std::stable_sort(uses.begin(), uses.end(), [&firms, ascending](const Use &a, const Use &b) {
        if (a.equipment != b.equipment)
            return a.equipment < b.equipment;
        if (a.firm != b.firm) {
            const QString nameA = firms.nameOf(a.firm), nameB = firms.nameOf(b.firm);
            // Firms of the same name are kept apart by their number. Without this their uses would
            // mix by date and break up the groups.
            return nameA != nameB ? nameA < nameB : a.firm < b.firm;
        }
        // Equal dates must compare as false both ways. For descending order, (a.date < b.date) ==
        // false would hold for them in both directions, which is no valid ordering for a sort.
        return a.date != b.date && (a.date < b.date) == ascending;
    });
    // Reset on each call, because print reads the data once per font size and the count would grow
    // with every try.
    apartUses = 0;
    for (const Use &use : qAsConst(uses)) {
        addRow(use, CMfCompanyIdentity::companyText(firms.shownOf(use.firm), true));
        apartUses += firms.standsApart(use.firm) ? 1 : 0;
    }
    // No further row follows to close the last group, so this is done here; with no uses at all
    // there is no group.
    if (!first)
        closeGroup();
    showSqlError(error, QStringLiteral("CMfPrintoutEquipment"), QStringLiteral("getEquipmentData"), 781);
    if (!ok)
        return false;
    if (!equipmentBit(filter, ListChoice::FilterWithoutCompany))
        return true;

    // Makes the first use without a firm open a group of its own. The last firm's group is already
    // closed, and closing it again would do harm to no total but serve no purpose.
    first = true;
    sql = UseColumns +
          QStringLiteral(" FROM entry_equipment JOIN entry ON entry.id=entry_equipment.entry_id WHERE 1=1") +
          EquipmentWithoutCompany + scope +
          QStringLiteral(" ORDER BY entry_equipment.equipment, entry.inspection_date") + direction;
    QSqlQuery anonymous(HNXDocument::database());
    bool read = anonymous.prepare(sql);
    if (read) {
        bindScope(anonymous, sql, from, to);
        read = anonymous.exec();
    }
    // These uses are grouped as the query delivers them, by its ORDER BY on the equipment, with
    // firm 0 and no firm line in the heading.
    while (read && anonymous.next())
        addRow(readUse(anonymous, 0), QString());
    if (!first)
        closeGroup();
    showSqlError(anonymous.lastError(), QStringLiteral("CMfPrintoutEquipment"), QStringLiteral("getEquipmentData"),
                 1016);
    // Fetching can still fail after a successful exec, so the error is asked for again once the
    // loop has ended.
    return read && !anonymous.lastError().isValid();
}

// Appends one line per firm and equipment to uses, followed on request by lines for equipment
// without a firm. Nothing is returned on failure: the error goes to showSqlError and the lines
// read so far remain.
void CMfPrintoutEquipment::getEquipmentCompanyData(const QBitArray &filter, const QBitArray &sort, bool dateFilter,
                                                   QDate from, QDate to, const QList<int> &companyIds,
                                                   QList<EquipmentUse> &uses)
{
    const QString direction =
        equipmentBit(sort, ListChoice::SortAscending) ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    const QString scope = scopeCondition(filter, dateFilter, from, to);
    // Adds a use to an existing line and stretches its date span. Uses of 480 minutes with 60 down
    // and 300 with none add up to 780 operating and 720 performance minutes. An invalid date
    // leaves the span as it is.
    auto widen = [](EquipmentUse &line, const Use &use) {
        line.operatingMinutes += use.operating;
        line.performanceMinutes += use.operating - use.downtime;
        if (use.date.isValid()) {
            if (!line.firstDate.isValid() || use.date < line.firstDate)
                line.firstDate = use.date;
            if (!line.lastDate.isValid() || use.date > line.lastDate)
                line.lastDate = use.date;
        }
    };
    auto startLine = [](const Use &use, const QString &company) {
        EquipmentUse line;
        line.companyId = use.firm;
        line.company = company;
        line.equipment = use.equipment;
        line.operatingMinutes = use.operating;
        line.performanceMinutes = use.operating - use.downtime;
        line.firstDate = line.lastDate = use.date;
        return line;
    };

    // One line per firm and equipment, the frozen copies' uses summed with the firm's, under
    // the firm's name of now; firms of one name stay apart.
    const bool recorded = HNXCompanyCopyOrigin::lookedFor(HNXDocument::database());
    QString sql =
        UseColumns + QStringLiteral(", ") + CMfCompanyIdentity::columns(QStringLiteral("company"), recorded) +
        QStringLiteral(" FROM entry_equipment JOIN entry ON entry.id=entry_equipment.entry_id JOIN company ON "
                       "company.id=entry_equipment.company_id") +
        (recorded ? CMfCompanyIdentity::recordJoin(QStringLiteral("company")) : QString()) +
        QStringLiteral(" WHERE 1=1");
    if (equipmentBit(filter, ListChoice::FilterSelectedCompanies))
        sql += companyFilter(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), companyIds);
    sql += scope + QStringLiteral(" ORDER BY company.company, entry_equipment.equipment, entry.inspection_date") +
           direction;
    CMfCompanyIdentity firms;
    QList<Use> read;
    QSqlError error;
    const bool ok = readFirmUses(
        sql, [&](QSqlQuery &query) { bindScope(query, sql, from, to); }, &firms, &read, &error);
    // Finds the line for a firm and equipment wherever it is, because frozen copies under an older
    // name need not be next to the firm's own rows. It holds indexes, not pointers, since the list
    // may move its elements as it grows.
    QHash<QPair<int, QString>, int> lineOf;
    QList<EquipmentUse> lines;
    for (const Use &use : qAsConst(read)) {
        const auto known = lineOf.constFind(qMakePair(use.firm, use.equipment));
        if (known != lineOf.constEnd()) {
            widen(lines[*known], use);
            continue;
        }
        // The size before appending is the index that the new line will get.
        lineOf.insert(qMakePair(use.firm, use.equipment), lines.size());
        lines << startLine(use, firms.labelOf(use.firm));
    }
    // Lines were started in the order of the names stored with the rows, so they are sorted again
    // by the label shown. The firm number separates firms with the same label.
    std::stable_sort(lines.begin(), lines.end(), [](const EquipmentUse &a, const EquipmentUse &b) {
        if (a.company != b.company)
            return a.company < b.company;
        if (a.companyId != b.companyId)
            return a.companyId < b.companyId;
        return a.equipment < b.equipment;
    });
    uses << lines;
    showSqlError(error, QStringLiteral("CMfPrintoutEquipment"), QStringLiteral("getEquipmentCompanyData"), 1156);
    if (!ok || !equipmentBit(filter, ListChoice::FilterWithoutCompany))
        return;

    QSqlQuery anonymous(HNXDocument::database());
    sql = UseColumns +
          QStringLiteral(" FROM entry_equipment JOIN entry ON entry.id=entry_equipment.entry_id WHERE 1=1") +
          EquipmentWithoutCompany + scope +
          QStringLiteral(" ORDER BY entry_equipment.equipment, entry.inspection_date") + direction;
    bool done = anonymous.prepare(sql);
    if (done) {
        bindScope(anonymous, sql, from, to);
        done = anonymous.exec();
    }
    // Runs of the same equipment form one line each.
    const int anonymousFrom = uses.size();
    while (done && anonymous.next()) {
        const Use use = readUse(anonymous, 0);
        // The start index keeps the first line without a firm from being merged into the last
        // firm's line when both name the same equipment.
        if (uses.size() > anonymousFrom && uses.last().equipment == use.equipment)
            widen(uses.last(), use);
        else
            uses << startLine(use, QString());
    }
    showSqlError(anonymous.lastError(), QStringLiteral("CMfPrintoutEquipment"),
                 QStringLiteral("getEquipmentCompanyData"), 1273);
}

// Gives the first two columns their natural width up to a limit and the third what is left, then
// shifts room to columns whose longest word does not fit. Returns false if that fails, upon which
// print tries a smaller font.
bool CMfPrintoutEquipment::computeColumnWidths(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                                               const CellColumn &column3, int &width1, int &width2, int &width3)
{
    if (isEmptyTable(column1) && isEmptyTable(column2) && isEmptyTable(column3))
        return true;
    const int available = bodyWidth - gap;
    auto widest = [&](const CellColumn &column, int limit) {
        int width = 0;
        for (const QList<TextCell> &cell : column) {
            const QRect r = measureCells(painter, bodyFont, limit, cell);
            width = qMax(width, r.right() - r.left() + 1);
        }
        return qMin(width, limit);
    };
    // The 2.5 gaps match the layout in printEquipmentList: one before the first column, one after
    // it and half of one after the second. With 1000 available and a gap of 40, column 1 may take
    // 300; if it needs 200, column 2 may take 350; if that needs 300, 400 remain for column 3.
    width1 = widest(column1, int((available - 2.5 * gap) / 3));
    width2 = widest(column2, int(((available - width1) - 2.5 * gap) * 0.5));
    width3 = int((available - width2 - width1) - 2.5 * gap);
    // Each column holds its widest word where the others can give it the room.
    int widths[3] = {width1, width2, width3};
    const int least[3] = {widestWord(painter, column1), widestWord(painter, column2), widestWord(painter, column3)};
    const bool fits = giveWordsRoom(widths, least, 3);
    width1 = widths[0];
    width2 = widths[1];
    width3 = widths[2];
    return fits;
}

// Lays out the list from page 1 in both passes; the header and the dividing lines are left to the
// drawing pass. The row heights must not depend on drawPass, or the page count of the first pass
// would be wrong for the second.
bool CMfPrintoutEquipment::printEquipmentList(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                                              const CellColumn &column3, const int &width1, const int &width2,
                                              const int &width3)
{
    pageNumber = 1;
    if (drawPass)
        drawHeader(painter);
    drawListTitle(painter, bodyTop);
    yPos = bodyTop + titleHeight + lineHeight;
    if (isEmptyTable(column1) && isEmptyTable(column2) && isEmptyTable(column3) && !displayEmptyCategories)
        return false;
    const int x1 = leftMargin + gap + headingWidth;
    const int x2 = x1 + width1 + gap;
    const int x3 = x2 + width2 + int(gap * 0.5);
    // The column widths come from word-wrapped measuring, so every column is wrapped when it is
    // measured and when it is drawn: a long times line stays in its column and both passes
    // break the pages at the same rows.
    const int wrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int firstFlags = wrap | Qt::TextExpandTabs;
    const int rows = qMax(column1.size(), qMax(column2.size(), column3.size()));
    // A column that ends early gives empty cells instead of an index out of range.
    auto cellAt = [](const CellColumn &column, int i) { return i < column.size() ? column.at(i) : QList<TextCell>(); };
    for (int i = 0; i < rows; ++i) {
        const QList<TextCell> c1 = cellAt(column1, i), c2 = cellAt(column2, i), c3 = cellAt(column3, i);
        int height = 0;
        if (!c1.isEmpty())
            height = qMax(height, cellsHeight(painter, bodyFont, width1, c1, firstFlags, false));
        if (!c2.isEmpty())
            height = qMax(height, cellsHeight(painter, bodyFont, width2, c2, wrap, false));
        if (!c3.isEmpty())
            height = qMax(height, cellsHeight(painter, bodyFont, width3, c3, wrap, false));
        // A row taller than a whole page starts at the top of a page and is split by drawCells.
        if (yPos + height - 1 > bodyBottom && yPos > bodyTop + titleHeight + lineHeight)
            nextListPage(painter);
        bool hasText = false;
        for (const QList<TextCell> *cell : {&c1, &c2, &c3})
            for (const TextCell &piece : *cell)
                hasText = hasText || !piece.text.isEmpty();
        // A row without text takes no height. Its line goes into the space of one line height that
        // the row before has left below itself, which is why it is placed above yPos.
        if (!hasText) {
            if (drawPass) {
                clipToPage(painter);
                const int y = yPos - int(0.8 * lineHeight);
                painter->drawLine(x1 + 5, y, x3 + width3 - 5, y);
                painter->setClipping(false);
            }
            continue;
        }
        const int y = yPos;
        const int y1 = drawCells(painter, bodyFont, QPoint(x1, y), width1, c1, -1, firstFlags, false);
        const int y2 = drawCells(painter, bodyFont, QPoint(x2, y), width2, c2, -1, wrap, false);
        const int y3 = drawCells(painter, bodyFont, QPoint(x3, y), width3, c3, -1, wrap, false);
        // The lowest column decides where the next row begins, so that the three columns start
        // level again.
        yPos = qMax(y1, qMax(y2, y3)) + lineHeight;
    }
    // With a summary to come, the note is left to printCompanySummary and so appears once, at the
    // very end.
    if (!summaryFollows)
        printListNote(painter, unassignedNote);
    // The summary breaks the page with its footer; drawn twice it would print bold.
    if (drawPass && !summaryFollows)
        drawFooter(painter);
    return true;
}

// Follows the list on a new page and reads its lines anew in each pass, with the same filter and
// dates, so both passes lay out the same rows.
void CMfPrintoutEquipment::printCompanySummary(QPainter *painter, const QBitArray &filter, const QBitArray &sort,
                                               bool dateFilter, QDate from, QDate to, const QList<int> &companyIds)
{
    QList<EquipmentUse> uses;
    getEquipmentCompanyData(filter, sort, dateFilter, from, to, companyIds, uses);
    // Changed before the page break, so that the new page already carries the heading of the
    // summary.
    title = CMfTexts::text(CMfTexts::TextEquipmentByCompany);
    nextListPage(painter);
    CellColumn column1, column2, column3;
    const QString hours = QLatin1Char(' ') + tr("Stunden");
    for (const EquipmentUse &use : qAsConst(uses)) {
        column1 << QList<TextCell>{TextCell(use.companyId != 0 ? use.company : QString()), TextCell(use.equipment)};
        // A line whose uses fall on one day shows that date; otherwise the span from the first to
        // the last use is given.
        if (use.firstDate == use.lastDate)
            column2 << QList<TextCell>{
                TextCell(withDates(CMfTexts::text(CMfTexts::TextOnDate), shortDate(use.firstDate)))};
        else
            column2 << QList<TextCell>{TextCell(
                withDates(CMfTexts::text(CMfTexts::TextFromTo), shortDate(use.firstDate), shortDate(use.lastDate)))};
        QList<TextCell> times;
        // The downtime is worked back from the two sums, 780 - 720 giving 1:00, and left out when
        // there is none.
        if (use.performanceMinutes < use.operatingMinutes)
            times << TextCell(tr("Stillstand: ") + formatDuration(use.operatingMinutes - use.performanceMinutes) +
                              hours);
        times << TextCell(tr("Einsatzzeiten: ") + formatDuration(use.operatingMinutes) + hours)
              << TextCell(tr("Leistungszeiten: ") + formatDuration(use.performanceMinutes) + hours);
        column3 << times;
    }
    printSummaryTable(painter, column1, column2, column3);
    printListNote(painter, unassignedNote);
    if (drawPass)
        drawFooter(painter);
}

// Prints names left-aligned and the dates and times right-aligned. The loop runs over the first
// column and takes the same index from the other two, so the three must have equal length, as
// printCompanySummary builds them.
void CMfPrintoutEquipment::printSummaryTable(QPainter *painter, const CellColumn &column1, const CellColumn &column2,
                                             const CellColumn &column3)
{
    if (isEmptyTable(column1) && isEmptyTable(column2) && isEmptyTable(column3))
        return;
    const CellColumn *const columns[3] = {&column1, &column2, &column3};
    int w[3];
    bool wrap = false;
    summaryWidths(painter, columns, w, &wrap);
    const int width1 = w[0], width2 = w[1], width3 = w[2];
    const int x1 = leftMargin;
    const int x2 = x1 + gap + width1;
    const int x3 = x2 + gap + width2;
    // The names are measured word-wrapped for the column width, so they are drawn so as well.
    const int leftFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int rightFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
    for (int i = 0; i < column1.size(); ++i) {
        const QList<TextCell> &c1 = column1.at(i);
        // The flags of the right-aligned columns contain no word wrap, so when summaryWidths
        // reports that the texts are too wide, they are broken into lines beforehand. Measuring
        // and drawing then use the same broken cells.
        const QList<TextCell> c2 = wrap ? wrappedCells(painter, column2.at(i), width2) : column2.at(i);
        const QList<TextCell> c3 = wrap ? wrappedCells(painter, column3.at(i), width3) : column3.at(i);
        const int height = qMax(cellsHeight(painter, bodyFont, width1, c1, leftFlags, false),
                                qMax(cellsHeight(painter, bodyFont, width2, c2, rightFlags, false),
                                     cellsHeight(painter, bodyFont, width3, c3, rightFlags, false)));
        // A row that does not fit moves to the next page, unless it is already the first on its
        // page: one taller than a page would otherwise leave an empty page behind and fit no
        // better.
        if (yPos + height - 1 > bodyBottom && yPos > bodyTop + titleHeight + lineHeight)
            nextListPage(painter);
        const int y = yPos;
        const int y1 = drawCells(painter, bodyFont, QPoint(x1, y), width1, c1, -1, leftFlags, false);
        const int y2 = drawCells(painter, bodyFont, QPoint(x2, y), width2, c2, -1, rightFlags, false);
        const int y3 = drawCells(painter, bodyFont, QPoint(x3, y), width3, c3, -1, rightFlags, false);
        yPos = qMax(y1, qMax(y2, y3)) + lineHeight;
    }
}
