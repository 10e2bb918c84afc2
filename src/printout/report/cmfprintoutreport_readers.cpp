// Section readers: every section of a daily report read straight from the diary into text cells.
#include "cmfprintoutreport.h"
#include "cmfreportformat.h"

#include "cmftexts.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxsqlnames.h"

#include <QDate>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace
{
// Goes with the name of the reader into each showSqlError call, also from the free functions
// below, so that an error is told under the class whose report was being read.
const char *const ReadersClassName = "CMfPrintoutReport";

// Each key serves twice: companyColumns() selects it as a column of company, and companyValues()
// files the value under the same key for the formatting functions. A key added here therefore
// reaches both, but it has to be a real column of company, or the statements that join it can no
// longer be prepared.
const char *const CompanyKeys[] = {"type", "firstname", "lastname", "company", "street", "plz",
                                   "city", "telephone", "telefax",  "mobile",  "email"};

QString readerText(CMfTexts::TextId id)
{
    return CMfTexts::text(id);
}

// Reads the current row by column name, so the order of a SELECT list does not matter to the
// callers. A NULL becomes an empty string, which is why the readers test isEmpty() and have no
// separate case for NULL.
QString trimmed(const QSqlQuery &query, const char *column)
{
    return query.value(QLatin1String(column)).toString().trimmed();
}

// Each column is qualified with its table because the item tables have columns of the same names,
// such as type in entry_progress; unqualified, the name would be ambiguous in the join. The
// statement that takes this list must join company under its own name.
QString companyColumns()
{
    QStringList columns;
    for (const char *key : CompanyKeys)
        columns << hnxQualifiedName(QStringLiteral("company"), QLatin1String(key));
    return columns.join(QStringLiteral(", "));
}

// Needs a row whose statement selected companyColumns(). Where a LEFT JOIN found no company, the
// map still holds all eleven keys, each with an empty string.
QMap<QString, QString> companyValues(const QSqlQuery &query)
{
    QMap<QString, QString> values;
    for (const char *key : CompanyKeys)
        values.insert(QLatin1String(key), trimmed(query, key));
    return values;
}

// The statements of the readers prepared in the current printout run, by their text; null
// outside a run. A run reads the same few statements for every report twice (measuring,
// drawing) and the title block's for every page; preparing them again each time cost as much as
// running them.
QHash<QString, QSqlQuery> *runStatements = nullptr;

// The item tables the readers read by report, in the order of their kind in the row map; the
// working times are found by their workforce row.
const char *const ItemTables[] = {"entry_attendee",
                                  "entry_telephone_notice",
                                  "entry_workforce",
                                  "entry_progress",
                                  "entry_concern",
                                  "entry_task",
                                  "entry_scheduleddelivery",
                                  "entry_equipment",
                                  "entry_constructionmaterial",
                                  "entry_constructionmeasure",
                                  "entry_photo"};
// Taken from the array, so a table added there gets its kind without a second change. The eleven
// tables have the kinds 0 to 10, and the working times take 11, one past the end; ItemTables must
// therefore not be indexed with WorkingTimesKind.
const int ItemTableCount = int(sizeof(ItemTables) / sizeof(ItemTables[0]));
const int WorkingTimesKind = ItemTableCount;

// The position in ItemTables is the kind, so entry_workforce gives 2. The comparison is exact,
// case included; a table that is not listed gives -1, which the callers must check before they go
// on to mapRunRows(), as the kind is used there as a shift count.
int kindOf(const QString &table)
{
    for (int k = 0; k < ItemTableCount; ++k)
        if (table == QLatin1String(ItemTables[k]))
            return k;
    return -1;
}

// The map of a run: for each item table, where the rows of each of the run's reports lie (their
// rowid), in a table of the connection's temporary database, never in the diary. A table is
// mapped when a reader of the run first reads it, in one walk through it, so that a run costs
// the same per report whatever the diary's size, and a list reads only its own tables.
// The map's tables are made once for the connection and emptied after each run, never dropped:
// SQLite refuses to drop a table while any statement of the connection is still reading (the
// document's models leave theirs open over a long list), and a map that could not be dropped
// would have kept every later run from making its own.
bool runReportsListed = false;
// Two sets of kinds with one bit each: kind k is bit 1u << k, so entry_workforce (2) is 4 and the
// working times (11) are 2048. Within a run a kind enters one set at most, at its first use. With
// 32 bits, there is room for the kinds 0 to 31.
quint32 mappedKinds = 0;
quint32 unmappedKinds = 0; // could not be mapped: read without the map

// Prepares the map for a run without filling it: it makes the two tables if they are not there,
// empties them and lists the ids of the reports. Returns false at the first statement that fails,
// and mapRunRows() then refuses each kind for the whole run.
bool listRunReports(const QList<int> &reports)
{
    QSqlQuery query(HNXDocument::database());
    const auto run = [&query](const QString &sql) { return query.exec(sql); };
    // The && chain stops at the first failure, so lastError() below still belongs to the statement
    // that failed. The primary key (kind, key, place) of a table WITHOUT ROWID is also its storage
    // order: the rows of one report in one kind lie together and are found by a single search.
    bool listed =
        run(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS hnx_run_reports (id INTEGER PRIMARY KEY)")) &&
        run(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS hnx_run_rows (kind INTEGER, key INTEGER, place INTEGER, "
                           "PRIMARY KEY (kind, key, place)) WITHOUT ROWID")) &&
        run(QStringLiteral("DELETE FROM temp.hnx_run_reports")) &&
        run(QStringLiteral("DELETE FROM temp.hnx_run_rows")) &&
        query.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.hnx_run_reports (id) VALUES (:id)"));
    // One prepared INSERT is executed again for each id. OR IGNORE lets a report that is in the
    // list twice pass without an error, since id is the primary key.
    for (int i = 0; listed && i < reports.size(); ++i) {
        query.bindValue(QStringLiteral(":id"), reports.at(i));
        listed = query.exec();
    }
    showSqlError(query.lastError(), QLatin1String(ReadersClassName), QStringLiteral("listRunReports"), __LINE__);
    return listed;
}

// Whether the rows of this kind are in the map, mapping them at their first use; a statement
// that fails is told once, and the kind is then read without the map.
bool mapRunRows(int kind)
{
    // The first call for a kind decides for the rest of the run: afterwards one of the two bits
    // answers at once, so neither a successful walk through the table nor a failed one is
    // repeated.
    const quint32 bit = 1u << kind;
    if (!runReportsListed || (unmappedKinds & bit))
        return false;
    if (mappedKinds & bit)
        return true;
    QString sql;
    if (kind == WorkingTimesKind) {
        // Found through the workforce rows of the map, without a second walk through them.
        const int workforce = kindOf(QStringLiteral("entry_workforce"));
        // The working times are found through the workforce rows, so these have to be mapped
        // first. The call goes only one level deep, because entry_workforce takes the other
        // branch. If it fails, the working times are marked as unmapped too and later calls return
        // without trying again.
        if (!mapRunRows(workforce)) {
            unmappedKinds |= bit;
            return false;
        }
        // For this kind, key is the id of a workforce row and not of a report, which is what
        // workingTimesJoin() compares it with. The inner SELECT goes from the mapped workforce
        // rows to their ids; SQLite keeps the order of a CROSS JOIN, so the map is the outer loop
        // and entry_workforce is only looked up by rowid.
        sql = QStringLiteral("INSERT INTO temp.hnx_run_rows (kind, key, place) SELECT %1, workforce_id, rowid FROM "
                             "main.entry_time_recording WHERE workforce_id IN (SELECT entry_workforce.id FROM "
                             "temp.hnx_run_rows AS hnx_rows CROSS JOIN main.entry_workforce ON "
                             "entry_workforce.rowid=hnx_rows.place WHERE hnx_rows.kind=%2)")
                  .arg(kind)
                  .arg(workforce);
    } else {
        // IN followed by a table name is SQLite's short form for a subquery and needs a table of
        // one column, here the listed report ids. The row is stored as its kind, the report it
        // belongs to and its rowid.
        sql = QStringLiteral("INSERT INTO temp.hnx_run_rows (kind, key, place) SELECT %1, entry_id, rowid FROM "
                             "main.%2 WHERE entry_id IN temp.hnx_run_reports")
                  .arg(kind)
                  .arg(hnxQuotedName(QLatin1String(ItemTables[kind])));
    }
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(sql)) {
        showSqlError(query.lastError(), QLatin1String(ReadersClassName), QStringLiteral("mapRunRows"), __LINE__);
        unmappedKinds |= bit;
        return false;
    }
    // Set only after the INSERT has succeeded. Set earlier, a failed walk would look like a mapped
    // kind, and its reports would be printed without their items.
    mappedKinds |= bit;
    return true;
}

// Empties the map, also the part a failed run left (its reports are listed anew before it is read).
void clearRunRows()
{
    // The state is reset before the rows are deleted, so even if a DELETE fails below,
    // mapRunRows() no longer takes the old rows for a valid map.
    runReportsListed = false;
    mappedKinds = unmappedKinds = 0;
    QSqlQuery query(HNXDocument::database());
    // The names are collected first because the same query object then runs the DELETEs, which
    // would end the SELECT in mid-loop. Asking for the names at all avoids an error on a
    // connection where the tables were not made, or only one of them was.
    QStringList made;
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'table' AND name IN "
                                  "('hnx_run_rows', 'hnx_run_reports')")))
        while (query.next())
            made << query.value(0).toString();
    // Stops at the first DELETE that fails, so that lastError() below is still the error of that
    // statement and not the result of the next one.
    for (const QString &table : qAsConst(made))
        if (!query.exec(QStringLiteral("DELETE FROM temp.%1").arg(hnxQuotedName(table))))
            break;
    showSqlError(query.lastError(), QLatin1String(ReadersClassName), QStringLiteral("clearRunRows"), __LINE__);
}

// What follows FROM for the rows of a mapped kind: the map first, each row then looked up by its place.
QString mappedFrom(const QString &table)
{
    // CROSS JOIN keeps SQLite from turning the order round and walking through the diary's table.
    // The caller must add a condition on hnx_rows.kind: the map holds rowids of several tables,
    // and without it a place noted for another table would fetch an unrelated row of this one.
    return QStringLiteral("temp.hnx_run_rows AS hnx_rows CROSS JOIN %1 ON %1.rowid=hnx_rows.place")
        .arg(hnxQuotedName(table));
}

// The statement prepared on the document's database; the run's own when one is running.
QSqlQuery preparedStatement(const QString &sql)
{
    // The whole text of the statement is the key, so readers share a prepared statement only if
    // they build exactly the same text; ids belong in bound values, not in the text. Copies of a
    // QSqlQuery share one result, so a reader must be done with its rows before the same text is
    // executed again.
    if (runStatements) {
        const auto it = runStatements->constFind(sql);
        if (it != runStatements->constEnd())
            return *it;
    }
    QSqlQuery query(HNXDocument::database());
    // Only a statement that could be prepared is kept. One that failed is still returned: its
    // exec() fails in the reader, which then reports the error under its own name, and the next
    // request tries to prepare it again.
    if (query.prepare(sql) && runStatements)
        runStatements->insert(sql, query);
    return query;
}

// Cells of one item, one cell list per result column; company is null for an item without one.
using ItemMaker = std::function<QList<QList<TextCell>>(const QSqlQuery &query, const QMap<QString, QString> *company)>;

// Items of one report section that may belong to a company: those whose company exists, then
// those without (no company_id, or one that names no company). Both are merged by position and,
// for items that share a position, by id, so that every item is printed. A table that holds
// several kinds of item is read for the kind type (-1: every item).
void readCompanyItems(const QString &reader, const QString &table, const QStringList &columns, int type,
                      QVariantMap binds, const ItemMaker &make, const QList<QList<QList<TextCell>> *> &outputs)
{
    const auto column = [&table](const QString &name) { return hnxQualifiedName(table, name); };
    QStringList selected;
    for (const QString &name : columns)
        selected << column(name);
    QString filter;
    // The placeholder and its value are added together, so that a read of every item has no :type
    // bound that its statement lacks. binds is a copy, and the caller's map stays as it was.
    if (type >= 0) {
        filter = QStringLiteral(" AND %1=:type").arg(column(QStringLiteral("type")));
        binds.insert(QStringLiteral(":type"), type);
    }
    const QString company = hnxQuotedName(QStringLiteral("company"));
    const QString companyId = hnxQualifiedName(QStringLiteral("company"), QStringLiteral("id"));
    // May map the table at this point, if it is the first read of it in the run. Both statements
    // below are built from this one source, so they read the same set of rows.
    const CMfPrintoutReport::ItemSource source = CMfPrintoutReport::itemSource(table);
    // The INNER JOIN leaves only items whose company_id names an existing company. The nine texts
    // go into one arg() call, which is as many as it takes, and are put in together; with chained
    // calls, a percent sign in a text already inserted could be taken for a placeholder.
    const QString withCompany =
        QStringLiteral("SELECT %1, %2 FROM %3 INNER JOIN %4 ON %5=%6 "
                       "WHERE %7%8 ORDER BY %9 ASC")
            .arg(selected.join(QStringLiteral(", ")), companyColumns(), source.from, company, companyId,
                 column(QStringLiteral("company_id")), source.ofReport, filter, column(QStringLiteral("pos")));
    // The exact complement of the first statement, so no item is read twice or lost: company_id is
    // NULL, or no company has that id. An item with company_id 7 after company 7 was deleted comes
    // from here and is printed without a company.
    const QString withoutCompany =
        QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 AND (%5 IS NULL OR NOT EXISTS "
                       "(SELECT * FROM %6 WHERE %7=%5)) ORDER BY %8 ASC")
            .arg(selected.join(QStringLiteral(", ")), source.from, source.ofReport, filter,
                 column(QStringLiteral("company_id")), company, companyId, column(QStringLiteral("pos")));

    // The key (pos, id) merges the two passes, since a QMap is walked in key order: (2, 7) comes
    // before (2, 9), and both before (3, 4). The columns asked for must therefore include id and
    // pos; without them each key would be (0, 0) and the items would replace one another.
    QMap<QPair<int, int>, QList<QList<TextCell>>> items;
    for (int pass = 0; pass < 2; ++pass) {
        QSqlQuery query = preparedStatement(pass == 0 ? withCompany : withoutCompany);
        for (auto it = binds.begin(); it != binds.end(); ++it)
            query.bindValue(it.key(), it.value());
        if (query.exec()) {
            while (query.next()) {
                // The second statement selects no company columns, so the values are read in the
                // first pass only. The map lives for this one row, and the maker gets a pointer to
                // it: it may use it while it builds the cells but must not keep it.
                const QMap<QString, QString> company = pass == 0 ? companyValues(query) : QMap<QString, QString>();
                const QPair<int, int> key(query.value(QStringLiteral("pos")).toInt(),
                                          query.value(QStringLiteral("id")).toInt());
                items.insert(key, make(query, pass == 0 ? &company : nullptr));
            }
        }
        showSqlError(query.lastError(), QLatin1String(ReadersClassName), reader, __LINE__);
    }
    // Each output gets exactly one entry per item, an empty one where the maker returned fewer
    // columns. So entry n belongs to the same item in all outputs, which must be passed in the
    // order of the maker's columns.
    for (const QList<QList<TextCell>> &item : qAsConst(items))
        for (int c = 0; c < outputs.size(); ++c)
            outputs.at(c)->append(c < item.size() ? item.at(c) : QList<TextCell>());
}

// The name has to match the :entry_id that itemSource() writes into its condition, with the map
// and without it.
QVariantMap entryBinds(int entryId)
{
    return {{QStringLiteral(":entry_id"), entryId}};
}

// The columns (named one after the other, separated by commas) of the row of table entry of a
// report; false when there is none.
bool readEntryRow(int entryId, const QString &columns, const QString &reader, QSqlQuery &query)
{
    // Names are split at the commas, trimmed and quoted one by one, so a caller can pass plain
    // text such as "number, user_id". The report's id is bound and not written into the text,
    // which lets a run use one prepared statement for the same columns of all its reports.
    QStringList names;
    for (const QString &name : columns.split(QLatin1Char(',')))
        names << hnxQuotedName(name.trimmed());
    query = preparedStatement(QStringLiteral("SELECT %1 FROM %2 WHERE %3=:id")
                                  .arg(names.join(QStringLiteral(", ")), hnxQuotedName(QStringLiteral("entry")),
                                       hnxQuotedName(QStringLiteral("id"))));
    query.bindValue(QStringLiteral(":id"), entryId);
    // On true, the query stands on the row and the caller can read its values at once. False
    // covers both a failed statement and a missing row, and the readers treat the two alike: they
    // add no cells or return an empty result.
    const bool found = query.exec() && query.next();
    showSqlError(query.lastError(), QLatin1String(ReadersClassName), reader, __LINE__);
    return found;
}
} // namespace

CMfPrintoutReport::RunStatements::RunStatements(const QList<int> &reports)
{
    // A run started from within a run (the viewer's PDF) keeps the outer run's statements.
    if (runStatements)
        return;
    // owned is set only in the run that made the statements, and the destructor goes by it. The
    // map will hold only items of the reports given here, so the list has to name each report that
    // is read while the run lasts; for another one, a mapped table yields no rows.
    runStatements = owned = new QHash<QString, QSqlQuery>;
    // Without the map (no room for it, told) the readers read the tables themselves, only slower.
    runReportsListed = listRunReports(reports);
}

CMfPrintoutReport::RunStatements::~RunStatements()
{
    // A run started within another one owns nothing and must leave the statements and the map
    // alone, because the outer run still reads with them.
    if (!owned)
        return;
    // The order matters: first the pointer is cleared, so that no reader can take a statement out
    // of a hash that is being deleted; then the statements go, and with them their reads on the
    // map; only then are the map's tables emptied.
    runStatements = nullptr;
    delete owned; // finishes the statements: no read stays open after the run
    clearRunRows();
}

// Gives the other members of the class access to the statements of the run. The query comes back
// prepared but not executed; values bound in an earlier use may still be set, so each placeholder
// has to be bound anew.
QSqlQuery CMfPrintoutReport::runQuery(const QString &sql)
{
    return preparedStatement(sql);
}

// Gives the FROM part and the condition for one report, which must be used together. For
// entry_task in a mapped run, the condition is hnx_rows.kind=5 AND hnx_rows.key=:entry_id; without
// the map, it compares the table's own entry_id. Both forms use the same placeholder, so callers
// bind alike, and both keep the table's name for its columns.
CMfPrintoutReport::ItemSource CMfPrintoutReport::itemSource(const QString &table)
{
    const int kind = kindOf(table);
    if (kind < 0 || !mapRunRows(kind))
        return {hnxQuotedName(table),
                hnxQualifiedName(table, QStringLiteral("entry_id")) + QStringLiteral("=:entry_id")};
    return {mappedFrom(table), QStringLiteral("hnx_rows.kind=%1 AND hnx_rows.key=:entry_id").arg(kind)};
}

// Like itemSource(), but for the items of all reports of the run at once, so there is nothing to
// bind. Without the map both texts are empty: the caller has to check for that and read another
// way, as no condition here could stand for the run's reports.
CMfPrintoutReport::ItemSource CMfPrintoutReport::runItemSource(const QString &table)
{
    const int kind = kindOf(table);
    if (kind < 0 || !mapRunRows(kind))
        return {};
    return {mappedFrom(table), QStringLiteral("hnx_rows.kind=%1").arg(kind)};
}

// Joins the working times to an entry_workforce already in the statement and keeps workforce rows
// that have none. The kind is tested in the ON part for that reason: in WHERE it would drop those
// rows. The map gets the alias hnx_times because the same statement may already use it as
// hnx_rows. Either form offers the columns as entry_time_recording.
QString CMfPrintoutReport::workingTimesJoin()
{
    if (!mapRunRows(WorkingTimesKind))
        return QStringLiteral("LEFT JOIN entry_time_recording ON entry_time_recording.workforce_id=entry_workforce.id");
    return QStringLiteral("LEFT JOIN temp.hnx_run_rows AS hnx_times ON hnx_times.kind=%1 AND "
                          "hnx_times.key=entry_workforce.id LEFT JOIN entry_time_recording ON "
                          "entry_time_recording.rowid=hnx_times.place")
        .arg(WorkingTimesKind);
}

// --- title block ----------------------------------------------------------------------------

QString CMfPrintoutReport::get_inspection_datime()
{
    // Reads the report in currentEntryId, the one being printed, and not one passed in as the
    // section readers do. Without its row the text is empty.
    QSqlQuery query;
    if (!readEntryRow(currentEntryId, QStringLiteral("inspection_date, inspection_time_from, inspection_time_to"),
                      QStringLiteral("get_inspection_datime"), query))
        return QString();
    QString text = dateWithDayName(trimmed(query, "inspection_date"));
    const QString from = timeText(trimmed(query, "inspection_time_from"));
    const QString to = timeText(trimmed(query, "inspection_time_to"));
    QString times = from;
    if (!to.isEmpty())
        times += (from.isEmpty() ? QString() : QStringLiteral("-")) + to;
    // The clock wording needs a start time. With both times it gets them joined by a hyphen, with
    // only a start just that one; an end alone is put after the date as it is, and with neither
    // the date stands alone.
    if (!from.isEmpty())
        return text + QLatin1Char(' ') + CMfTexts::atClock(times, readerText(CMfTexts::TextOClock));
    return times.isEmpty() ? text : text + QLatin1Char(' ') + times;
}

// Puts the user id between the number and a part in brackets: "12 (a)" with user_id 3 is cut at
// the first bracket into "12" and "(a)" and becomes "12-3 (a)"; a plain "12" becomes "12-3". If
// the row cannot be read, the wording is printed around an empty number.
QString CMfPrintoutReport::get_report_number()
{
    QSqlQuery query;
    QString core;
    if (readEntryRow(currentEntryId, QStringLiteral("number, user_id"), QStringLiteral("get_report_number"), query)) {
        const QString number = query.value(QStringLiteral("number")).toString();
        const QString userId = query.value(QStringLiteral("user_id")).toString();
        const int bracket = number.indexOf(QLatin1Char('('));
        core = (bracket < 0 ? number : number.left(bracket)).trimmed();
        if (!userId.isEmpty())
            core += QLatin1Char('-') + userId;
        if (bracket >= 0)
            core += QLatin1Char(' ') + number.mid(bracket);
    }
    return readerText(CMfTexts::TextReportNumber).arg(core.trimmed());
}

QString CMfPrintoutReport::pageNumberText()
{
    return pageLineText(readerText(CMfTexts::TextPageLine));
}

// --- header data, attendees, workforce, notes -----------------------------------------------

void CMfPrintoutReport::get_weather(int entryId, QList<QList<TextCell>> &weather)
{
    // Adds one item with one line. A report whose row exists gets that item even if its weather
    // columns are empty; only a missing row adds nothing.
    QSqlQuery query;
    if (!readEntryRow(entryId,
                      QStringLiteral("env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                                     "env_humidity"),
                      QStringLiteral("get_weather"), query))
        return;
    // The time is the first column selected but the last argument here. Since the values are read
    // by name, only the order of the arguments counts.
    const QString line = CMfReportFormat::weatherLine(trimmed(query, "env_weather1"), trimmed(query, "env_weather2"),
                                                      trimmed(query, "env_weather3"), trimmed(query, "env_temperature"),
                                                      trimmed(query, "env_humidity"), trimmed(query, "env_time"));
    weather.append({TextCell(line)});
}

void CMfPrintoutReport::get_attendee(int entryId, QList<QList<TextCell>> &persons, QList<QList<TextCell>> &comments)
{
    // Returns two columns, in the order of the outputs passed below: the person and the comment.
    // An attendee without a company keeps an empty first cell, so the comment still stands in its
    // own column.
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        TextCell comment(trimmed(q, "comment"));
        comment.font = smallFont;
        comment.ownFont = true;
        return QList<QList<TextCell>>{{TextCell(company ? formatPersonFields(*company, true) : QString())}, {comment}};
    };
    readCompanyItems(QStringLiteral("get_attendee"), QStringLiteral("entry_attendee"),
                     {QStringLiteral("id"), QStringLiteral("pos"), QStringLiteral("comment")}, -1, entryBinds(entryId),
                     make, {&persons, &comments});
}

void CMfPrintoutReport::get_telephone_notice(int entryId, QList<QList<TextCell>> &persons,
                                             QList<QList<TextCell>> &descriptions, QList<QList<TextCell>> &times)
{
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        // The clock wording is added only for a notice that has a company; without one the bare
        // time is printed, and an empty time stays empty in both cases.
        QString time = timeText(trimmed(q, "time"));
        if (company && !time.isEmpty())
            time = CMfTexts::atClock(time, readerText(CMfTexts::TextOClock));
        return QList<QList<TextCell>>{{TextCell(company ? formatPersonFields(*company, false) : QString())},
                                      {TextCell(trimmed(q, "description"))},
                                      {TextCell(time)}};
    };
    readCompanyItems(
        QStringLiteral("get_telephone_notice"), QStringLiteral("entry_telephone_notice"),
        {QStringLiteral("id"), QStringLiteral("description"), QStringLiteral("pos"), QStringLiteral("time")}, -1,
        entryBinds(entryId), make, {&persons, &descriptions, &times});
}

// Builds the section in one walk over rows that hold a workforce item joined with one of its
// working times; a change of id starts the next item. The five time columns get one list per item
// with one cell per working time, so cells at the same position belong together. Returns the sum
// of persons and sets totalHours to the sum of hours.
int CMfPrintoutReport::get_workforce(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &counts,
                                     QList<QList<TextCell>> &types, QList<QList<TextCell>> &times,
                                     QList<QList<TextCell>> &breaks, QList<QList<TextCell>> &hours, double &totalHours)
{
    // Set before the statement runs, so a read that fails leaves 0 and not the total of an earlier
    // report.
    totalHours = 0.0;
    const ItemSource workforce = itemSource(QStringLiteral("entry_workforce"));
    // Both tables have a person_count and values are read by name, so that of the working times
    // needs the alias tr_person_count. Sorting by pos and then id keeps the rows of an item
    // together even if two items share a position; the grouping below relies on this. The LEFT
    // JOIN on company keeps workforce without one in the list.
    QSqlQuery query = preparedStatement(
        QStringLiteral(
            "SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.person_count, "
            "entry_workforce.man_hours, %1, entry_time_recording.person_count AS tr_person_count, "
            "entry_time_recording.person_type, entry_time_recording.time_from, entry_time_recording.time_to, "
            "entry_time_recording.breaks, entry_time_recording.hours FROM %2 %3 "
            "LEFT JOIN company ON company.id=entry_workforce.company_id WHERE %4 "
            "ORDER BY entry_workforce.pos, entry_workforce.id, entry_time_recording.pos ASC")
            .arg(companyColumns(), workforce.from, workingTimesJoin(), workforce.ofReport));
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (!query.exec()) {
        showSqlError(query.lastError(), QLatin1String(ReadersClassName), QStringLiteral("get_workforce"), __LINE__);
        return 0;
    }
    const auto smallCell = [this](const QString &text) {
        TextCell cell(text);
        cell.font = smallFont;
        cell.ownFont = true;
        return cell;
    };
    const auto hoursText = [](double value) {
        return value > 0.0 ? CMfReportFormat::amountText(value) + QLatin1Char(' ') + tr("Mannstunden") : QString();
    };

    // -1 means that no item is open yet. It keeps the first row from closing an item that was
    // never started.
    int previousId = -1;
    int personSum = 0;
    double hourSum = 0.0;
    int itemRows = 0;
    // The cells of the open item: 0 counts, 1 types, 2 times, 3 breaks, 4 hours. closeItem hands
    // them to the outputs in this order.
    QList<TextCell> current[5];
    int totalPersons = 0;
    // Adds a blank line and a sum line, then hands over the five lists and resets the sums.
    // Working times with 2 persons and 16 hours and with 1 person and 8 hours end in a sum of 3
    // persons and 24 hours. Times and breaks get no sum line and stay two cells shorter; an item
    // without persons and hours gets none at all.
    const auto closeItem = [&] {
        if (itemRows > 0 && (personSum > 0 || hourSum > 0.0)) {
            current[0] << TextCell() << TextCell(personSum > 0 ? QString::number(personSum) : QString());
            // Hours may be summed without any persons. The word is then left out, but its cell is
            // still added, so that this column has as many lines as the counts and the hours.
            current[1] << TextCell()
                       << TextCell(personSum == 0   ? QString()
                                   : personSum == 1 ? tr("Person")
                                                    : tr("Personen"));
            current[4] << TextCell() << TextCell(hoursText(hourSum));
        }
        counts << current[0];
        types << current[1];
        times << current[2];
        breaks << current[3];
        hours << current[4];
        for (QList<TextCell> &list : current)
            list.clear();
        personSum = 0;
        hourSum = 0.0;
        itemRows = 0;
    };
    while (query.next()) {
        const int id = query.value(QStringLiteral("id")).toInt();
        const int persons = query.value(QStringLiteral("tr_person_count")).toInt();
        const double rowHours = query.value(QStringLiteral("hours")).toDouble();
        totalPersons += persons;
        totalHours += rowHours;
        // The company's cells come from the first row of an item only, since the join repeats them
        // in each of its rows. The previous item has to be closed first, because the row's cells
        // below go into the lists of the new one.
        if (previousId == -1 || previousId != id) {
            if (previousId != -1)
                closeItem();
            companies << QList<TextCell>{TextCell(formatCompanyFields(companyValues(query), true)),
                                         smallCell(trimmed(query, "comment"))};
        }
        // A workforce item without working times still yields one row, with NULLs in the joined
        // columns. They read as 0 or empty text, so the item gets one blank line and adds nothing
        // to the sums.
        current[0] << TextCell(persons > 0 ? QString::number(persons) : QString());
        QString type = trimmed(query, "person_type");
        // Keeps the type within 25 characters: a text of 26 is cut to 22 and three dots are added,
        // while one of exactly 25 stays whole.
        if (type.size() > 25)
            type = type.left(22) + QStringLiteral("...");
        current[1] << TextCell(type);
        const QString from = timeText(trimmed(query, "time_from"));
        const QString to = timeText(trimmed(query, "time_to"));
        QString span;
        // A span needs both ends; with one of them missing the cell stays empty. The break below
        // depends on it: 30 minutes are shown as "(- 30 min)" beside a span and left out without
        // one.
        if (!from.isEmpty() && !to.isEmpty())
            span = CMfTexts::atClock(from + QLatin1Char('-') + to, readerText(CMfTexts::TextOClock));
        current[2] << smallCell(span);
        const int pause = query.value(QStringLiteral("breaks")).toInt();
        current[3] << smallCell(!span.isEmpty() && pause > 0 ? QStringLiteral("(- ") + QString::number(pause) +
                                                                   QLatin1Char(' ') + tr("min") + QLatin1Char(')')
                                                             : QString());
        current[4] << TextCell(hoursText(rowHours));
        personSum += persons;
        hourSum += rowHours;
        ++itemRows;
        previousId = id;
    }
    // Closes the last item. A report without workforce comes here with no item open: its five time
    // columns still get one empty list each (and the companies none), which the section lays out
    // as one empty row, so no separate case is needed.
    closeItem();
    // Asked again after the loop because next() can also end on an error while fetching, not only
    // after the last row. The rows read until then are kept and counted.
    showSqlError(query.lastError(), QLatin1String(ReadersClassName), QStringLiteral("get_workforce"), __LINE__);
    return totalPersons;
}

// Adds one item whenever the report's row exists, even if its text is empty, and none if the row
// cannot be read. get_tests, get_interventions, get_incidents and get_notice work the same way,
// each with its own column of entry.
void CMfPrintoutReport::get_progress(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    if (readEntryRow(entryId, QStringLiteral("progress"), QStringLiteral("get_progress"), query))
        text.append({TextCell(trimmed(query, "progress"))});
}

void CMfPrintoutReport::get_tests(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    if (readEntryRow(entryId, QStringLiteral("tests"), QStringLiteral("get_tests"), query))
        text.append({TextCell(trimmed(query, "tests"))});
}

void CMfPrintoutReport::get_interventions(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    if (readEntryRow(entryId, QStringLiteral("interventions"), QStringLiteral("get_interventions"), query))
        text.append({TextCell(trimmed(query, "interventions"))});
}

void CMfPrintoutReport::get_incidents(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    if (readEntryRow(entryId, QStringLiteral("special_incidents"), QStringLiteral("get_incidents"), query))
        text.append({TextCell(trimmed(query, "special_incidents"))});
}

void CMfPrintoutReport::get_notice(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    if (readEntryRow(entryId, QStringLiteral("notice"), QStringLiteral("get_notice"), query))
        text.append({TextCell(trimmed(query, "notice"))});
}

void CMfPrintoutReport::get_sample(int entryId, QList<QList<TextCell>> &text)
{
    QSqlQuery query;
    // Only one column is selected, so it is read by its position. The column is a yes or no: yes
    // prints the fixed wording, while no or NULL leaves an empty cell in an item that is added all
    // the same.
    if (readEntryRow(entryId, QStringLiteral("construction_material_sample"), QStringLiteral("get_sample"), query))
        text.append({TextCell(query.value(0).toBool() ? readerText(CMfTexts::TextSamplesMade) : QString())});
}

// The value is read only if the query stands on a row, which the order of the && ensures. A
// missing report, a failed read and a NULL all give false.
bool CMfPrintoutReport::get_printStatus4Notice(int entryId)
{
    QSqlQuery query;
    return readEntryRow(entryId, QStringLiteral("print_notice"), QStringLiteral("get_printStatus4Notice"), query) &&
           query.value(0).toBool();
}

bool CMfPrintoutReport::get_printStatus4TelephoneNotice(int entryId)
{
    QSqlQuery query;
    return readEntryRow(entryId, QStringLiteral("print_telephone_notice"),
                        QStringLiteral("get_printStatus4TelephoneNotice"), query) &&
           query.value(0).toBool();
}

// --- progress items, concerns, tasks --------------------------------------------------------

namespace
{
// id and pos are not printed, but readCompanyItems() sorts by them and cannot do without. The date
// is asked for only by readers that print it, as the list also serves entry_concern and
// entry_task.
QStringList progressColumns(bool withDate)
{
    QStringList columns{QStringLiteral("id"), QStringLiteral("description"), QStringLiteral("pos")};
    if (withDate)
        columns << QStringLiteral("date");
    return columns;
}
} // namespace

void CMfPrintoutReport::get_acceptance(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts)
{
    const auto make = [](const QSqlQuery &q, const QMap<QString, QString> *company) {
        return QList<QList<TextCell>>{{TextCell(company ? formatCompanyFields(*company, true) : QString())},
                                      {TextCell(trimmed(q, "description"))}};
    };
    // entry_progress holds the items of four sections, told apart by type: 3 here, 1 in
    // get_advantage, 2 in get_invalidities and 4 in get_defects. A wrong number would print
    // another section's items under this heading without any error.
    readCompanyItems(QStringLiteral("get_acceptance"), QStringLiteral("entry_progress"), progressColumns(false), 3,
                     entryBinds(entryId), make, {&companies, &texts});
}

void CMfPrintoutReport::get_advantage(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                                      QList<QList<TextCell>> &dates)
{
    // Differs from get_invalidities only in the type it reads and in the label around the date,
    // which is made by catchUpDateLabel() here and by remedyDateLabel() there.
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        return QList<QList<TextCell>>{{TextCell(company ? formatCompanyFields(*company, true) : QString())},
                                      {TextCell(trimmed(q, "description"))},
                                      {TextCell(catchUpDateLabel(trimmed(q, "date")))}};
    };
    readCompanyItems(QStringLiteral("get_advantage"), QStringLiteral("entry_progress"), progressColumns(true), 1,
                     entryBinds(entryId), make, {&companies, &texts, &dates});
}

void CMfPrintoutReport::get_invalidities(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                                         QList<QList<TextCell>> &dates)
{
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        return QList<QList<TextCell>>{{TextCell(company ? formatCompanyFields(*company, true) : QString())},
                                      {TextCell(trimmed(q, "description"))},
                                      {TextCell(remedyDateLabel(trimmed(q, "date")))}};
    };
    readCompanyItems(QStringLiteral("get_invalidities"), QStringLiteral("entry_progress"), progressColumns(true), 2,
                     entryBinds(entryId), make, {&companies, &texts, &dates});
}

void CMfPrintoutReport::get_defects(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts,
                                    QList<QList<TextCell>> &dates)
{
    // Puts room, photos and description into one cell. Room "Hall", number "12", two photos and a
    // description give "Hall (12) - ", the wording for 2 photos, a line break and the description.
    // Each separator is added only if there is text before it, so missing parts leave no stray
    // signs.
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        QString text = trimmed(q, "roomname");
        const QString number = trimmed(q, "roombook_number");
        // The conditional covers the whole right side, brackets included, since + binds more
        // tightly than ?:. With a room the number follows as " (12)"; without one it stands alone
        // as "12".
        if (!number.isEmpty())
            text += text.isEmpty() ? number : QStringLiteral(" (") + number + QLatin1Char(')');
        const int photos = q.value(QStringLiteral("image_cnt")).toInt();
        if (photos > 0) {
            if (!text.isEmpty())
                text += QStringLiteral(" - ");
            text += photos == 1 ? readerText(CMfTexts::TextOneAnnexPhoto)
                                : readerText(CMfTexts::TextAnnexPhotos).arg(photos);
        }
        const QString description = trimmed(q, "description");
        if (!text.isEmpty() && !description.isEmpty())
            text += QLatin1Char('\n');
        text += description;
        return QList<QList<TextCell>>{{TextCell(company ? formatCompanyFields(*company, true) : QString())},
                                      {TextCell(text)},
                                      {TextCell(remedyDateLabel(trimmed(q, "date")))}};
    };
    readCompanyItems(QStringLiteral("get_defects"), QStringLiteral("entry_progress"),
                     {QStringLiteral("id"), QStringLiteral("roomname"), QStringLiteral("roombook_number"),
                      QStringLiteral("description"), QStringLiteral("pos"), QStringLiteral("image_cnt"),
                      QStringLiteral("date")},
                     4, entryBinds(entryId), make, {&companies, &texts, &dates});
}

void CMfPrintoutReport::get_concerns(int entryId, QList<QList<TextCell>> &companies, QList<QList<TextCell>> &texts)
{
    const auto make = [](const QSqlQuery &q, const QMap<QString, QString> *company) {
        return QList<QList<TextCell>>{{TextCell(company ? formatCompanyFields(*company, true) : QString())},
                                      {TextCell(trimmed(q, "description"))}};
    };
    // This table is read without a type, so each concern of the report is printed.
    // progressColumns() fits because the table has the same id, description and pos.
    readCompanyItems(QStringLiteral("get_concerns"), QStringLiteral("entry_concern"), progressColumns(false), -1,
                     entryBinds(entryId), make, {&companies, &texts});
}

// The caller chooses the kind of task; -1 would read the tasks of every type. The first column
// shows a person and not just a company, unlike the other readers that use progressColumns().
void CMfPrintoutReport::get_tasks(int entryId, int type, QList<QList<TextCell>> &companies,
                                  QList<QList<TextCell>> &texts)
{
    const auto make = [](const QSqlQuery &q, const QMap<QString, QString> *company) {
        return QList<QList<TextCell>>{{TextCell(company ? formatPersonFields(*company, true) : QString())},
                                      {TextCell(trimmed(q, "description"))}};
    };
    readCompanyItems(QStringLiteral("get_tasks"), QStringLiteral("entry_task"), progressColumns(false), type,
                     entryBinds(entryId), make, {&companies, &texts});
}

// --- plans and documents, equipment, materials, measures ------------------------------------

void CMfPrintoutReport::get_documents(int entryId, QList<QList<TextCell>> &numbers, QList<QList<TextCell>> &dates,
                                      QList<QList<TextCell>> &handovers)
{
    // The first column has two cells, the number with its index and the file name. Trimming the
    // joined number removes the space that is left over when one of the two parts is empty.
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        const QString number =
            (trimmed(q, "deliverynumber") + QLatin1Char(' ') + trimmed(q, "deliveryindex")).trimmed();
        // Two cells with a company, one without. The comment's cell is added even when it is
        // empty, so the handover column has at least one cell.
        QList<TextCell> handover;
        if (company)
            handover << TextCell(readerText(CMfTexts::TextHandedTo).arg(formatPersonFields(*company, false)));
        handover << TextCell(trimmed(q, "comment"));
        return QList<QList<TextCell>>{{TextCell(number), TextCell(fileNameWithoutCounter(trimmed(q, "document")))},
                                      {TextCell(dateWithDayName(trimmed(q, "deliverydate")))},
                                      handover};
    };
    readCompanyItems(QStringLiteral("get_documents"), QStringLiteral("entry_scheduleddelivery"),
                     {QStringLiteral("id"), QStringLiteral("deliverynumber"), QStringLiteral("deliveryindex"),
                      QStringLiteral("document"), QStringLiteral("deliverydate"), QStringLiteral("comment"),
                      QStringLiteral("pos")},
                     -1, entryBinds(entryId), make, {&numbers, &dates, &handovers});
}

// Both totals are added to and not reset here, unlike totalHours in get_workforce, so the caller
// has to set them before the first report. The maker does the adding; as it runs once per row,
// each piece of equipment counts once.
void CMfPrintoutReport::get_equipment(int entryId, QList<QList<TextCell>> &equipment, QList<QList<TextCell>> &times,
                                      QList<QList<TextCell>> &notes, int &operatingMinutes, int &downtimeMinutes)
{
    const auto make = [&](const QSqlQuery &q, const QMap<QString, QString> *company) {
        const QString arrival = timeText(trimmed(q, "entry_time"));
        const QString departure = timeText(trimmed(q, "exit_time"));
        const int operating = q.value(QStringLiteral("operating_time")).toInt();
        const int downtime = q.value(QStringLiteral("downtime")).toInt();
        operatingMinutes += operating;
        downtimeMinutes += downtime;

        TextCell name(trimmed(q, "equipment"));
        name.font = boldFont;
        name.ownFont = true;
        QList<TextCell> first{name};
        if (company)
            first << TextCell(formatCompanyFields(*company, true));
        const QString zone = trimmed(q, "operating_zone");
        if (!zone.isEmpty()) {
            TextCell cell(zone);
            cell.font = smallFont;
            cell.ownFont = true;
            first << cell;
        }

        // The second column holds a line for each time that is known and may stay empty. The list
        // is returned even so, which keeps the equipment's three columns side by side.
        QList<TextCell> second;
        QString span;
        if (!arrival.isEmpty())
            span = readerText(CMfTexts::TextArrival).arg(arrival);
        if (!span.isEmpty())
            span += QStringLiteral("  ");
        if (!departure.isEmpty())
            span += readerText(CMfTexts::TextDeparture).arg(departure);
        if (!span.isEmpty())
            second << TextCell(span);
        const QString hoursWord = QLatin1Char(' ') + tr("Stunden");
        if (downtime != 0)
            second << TextCell(readerText(CMfTexts::TextDowntime) + durationText(downtime) + hoursWord);
        if (operating != 0)
            second << TextCell(readerText(CMfTexts::TextOperatingTime) + durationText(operating) + hoursWord);
        // Operating time less downtime: 480 and 60 give 420. With 60 and 90 the difference is -30;
        // the sign is then written here, and durationText() gets 30, so it has only positive
        // values to format. No line is added if the two are equal or if no operating time was
        // entered.
        if (operating > 0) {
            const int d = operating - downtime;
            if (d != 0)
                second << TextCell(readerText(CMfTexts::TextPerformanceTime) +
                                   (d < 0 ? QLatin1Char('-') + durationText(-d) : durationText(d)) + hoursWord);
        }

        QList<TextCell> third;
        const QString reasons = trimmed(q, "downtime_reasons");
        if (!reasons.isEmpty())
            third << TextCell(readerText(CMfTexts::TextDowntimeReasons).arg(reasons));
        const QString comment = trimmed(q, "comment");
        if (!comment.isEmpty())
            third << TextCell(readerText(CMfTexts::TextNote) + comment);
        return QList<QList<TextCell>>{first, second, third};
    };
    readCompanyItems(QStringLiteral("get_equipment"), QStringLiteral("entry_equipment"),
                     {QStringLiteral("id"), QStringLiteral("equipment"), QStringLiteral("operating_zone"),
                      QStringLiteral("entry_time"), QStringLiteral("exit_time"), QStringLiteral("operating_time"),
                      QStringLiteral("downtime"), QStringLiteral("downtime_reasons"), QStringLiteral("comment"),
                      QStringLiteral("pos")},
                     -1, entryBinds(entryId), make, {&equipment, &times, &notes});
}

void CMfPrintoutReport::get_materials(int entryId, QList<QList<TextCell>> &materials)
{
    // Writes the material as one sentence: the parts that are filled in, separated by commas, with
    // a full stop at the end. Only the name of the document goes into a second cell.
    const auto make = [](const QSqlQuery &q, const QMap<QString, QString> *company) {
        // The number of decimals follows the stored value: text with a point, such as 2.5, is
        // printed with two places in the default locale ("2,50" in German), while a whole number
        // such as 12 stays as it is.
        QString quantity = q.value(QStringLiteral("quantity")).toString();
        if (quantity.contains(QLatin1Char('.')))
            quantity = QLocale().toString(q.value(QStringLiteral("quantity")).toDouble(), 'f', 2);
        QString text = trimmed(q, "material");
        // The comma goes before a part and only if there is text already, so the sentence does not
        // start with one when the material's name is empty.
        const auto add = [&text](const QString &part) {
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += part;
        };
        const QString unit = trimmed(q, "unit");
        if (!quantity.isEmpty() || !unit.isEmpty())
            add(quantity + QLatin1Char(' ') + unit);
        const QString process = trimmed(q, "process");
        if (!process.isEmpty())
            add(process);
        if (company) {
            const QString name = formatCompanyFields(*company, false);
            if (!name.isEmpty())
                add(readerText(CMfTexts::TextFromCompany).arg(name));
        }
        // Printed only as a whole number above zero. toInt() gives 0 for text it cannot read as an
        // integer, so such a value is left out just like an entered 0.
        const QString temperature = trimmed(q, "material_temperature");
        if (!temperature.isEmpty() && temperature.toInt() > 0)
            add(readerText(CMfTexts::TextMaterialTemperature).arg(temperature));
        const QString conditions = trimmed(q, "conditions");
        if (!conditions.isEmpty())
            add(readerText(CMfTexts::TextConditions).arg(conditions));
        const QString workflow = trimmed(q, "workflow");
        if (!workflow.isEmpty())
            add(readerText(CMfTexts::TextWorkflows).arg(workflow));
        const QString note = trimmed(q, "note");
        if (!note.isEmpty())
            add(note);
        text += QLatin1Char('.');
        QList<TextCell> cells{TextCell(text)};
        const QString document = trimmed(q, "document");
        if (!document.isEmpty())
            cells << TextCell(readerText(CMfTexts::TextDocument).arg(fileNameWithoutCounter(document)));
        return QList<QList<TextCell>>{cells};
    };
    readCompanyItems(QStringLiteral("get_materials"), QStringLiteral("entry_constructionmaterial"),
                     {QStringLiteral("id"), QStringLiteral("material"), QStringLiteral("quantity"),
                      QStringLiteral("unit"), QStringLiteral("process"), QStringLiteral("material_temperature"),
                      QStringLiteral("conditions"), QStringLiteral("workflow"), QStringLiteral("note"),
                      QStringLiteral("document"), QStringLiteral("pos")},
                     -1, entryBinds(entryId), make, {&materials});
}

void CMfPrintoutReport::get_measures(int entryId, QList<QList<TextCell>> &items, QList<QList<TextCell>> &times)
{
    // The company's cell comes first even if it is empty, and the description is last; location
    // and kks stand between them only if they are filled in. The cells of the first column
    // therefore have no fixed positions beyond the first one.
    const auto make = [this](const QSqlQuery &q, const QMap<QString, QString> *company) {
        QList<TextCell> item{TextCell(company ? formatCompanyFields(*company, true) : QString())};
        const QString location = trimmed(q, "location");
        if (!location.isEmpty())
            item << TextCell(location);
        const QString kks = trimmed(q, "kks");
        if (!kks.isEmpty())
            item << TextCell(kks);
        TextCell description(trimmed(q, "description"));
        description.font = smallFont;
        description.ownFont = true;
        item << description;

        const QString from = timeText(trimmed(q, "timefrom"));
        const QString to = timeText(trimmed(q, "timeto"));
        // A start or an end alone is enough for a span, and the hyphen appears only between two
        // times. Unlike in get_inspection_datime, an end without a start gets the clock wording as
        // well.
        QString span = from;
        if (!to.isEmpty())
            span += (span.isEmpty() ? QString() : QStringLiteral(" - ")) + to;
        if (!span.isEmpty())
            span = CMfTexts::atClock(span, readerText(CMfTexts::TextOClock));
        return QList<QList<TextCell>>{item, {TextCell(span)}};
    };
    readCompanyItems(QStringLiteral("get_measures"), QStringLiteral("entry_constructionmeasure"),
                     {QStringLiteral("id"), QStringLiteral("description"), QStringLiteral("timefrom"),
                      QStringLiteral("timeto"), QStringLiteral("location"), QStringLiteral("kks"),
                      QStringLiteral("pos")},
                     -1, entryBinds(entryId), make, {&items, &times});
}
