/*
 * Brings the tables of an older diary database to the layout the program works with. run() reads
 * the existing columns from sqlite_master into a map and then performs runSteps() inside one
 * transaction, where a step acts only if the map lacks its table or column. The steps build on
 * each other: rebuilt tables come out without the columns that later steps add, so their order
 * matters. Flags collected on the way tell the caller what kind of change was made.
 * addLookupIndexes() stands apart, with a connection and a transaction of its own.
 */
#include "hnxschemamigration.h"

#include "hnxsqlnames.h"
#include "hnxsqltransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace
{

// SQLite adds a NOT NULL column to an existing table only with a default that is not null, hence
// the 0. The update then gives each existing row its id as position, so the rows have distinct
// positions in the order of their ids.
QStringList addPos(const QString &table)
{
    const QString name = hnxQuotedName(table);
    return {QStringLiteral("ALTER TABLE %1 ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;").arg(name),
            QStringLiteral("UPDATE %1 SET pos=id;").arg(name)};
}

} // namespace

HNXSchemaMigration::HNXSchemaMigration(const QSqlDatabase &db) : m_db(db) {}

// Turns a CREATE TABLE text into a map from column name to the rest of its definition: "CREATE
// TABLE t(id INTEGER NOT NULL, d DATE)" gives id -> "INTEGER NOT NULL" and d -> "DATE". The body
// is split at every comma, so it suits definitions that have no comma inside a column.
HNXSchemaMigration::TableColumns HNXSchemaMigration::parseTableColumns(const QString &createStatement)
{
    TableColumns columns;
    const int open = createStatement.indexOf(QLatin1Char('('));
    const int close = createStatement.lastIndexOf(QLatin1Char(')'));
    // Without a pair of parentheses there is nothing to read, and the table is recorded with no
    // columns.
    if (open < 0 || close <= open)
        return columns;
    // Taking the first '(' and the last ')' keeps inner parentheses in the body. simplified()
    // turns line breaks and runs of blanks into single blanks, which the search for the first
    // blank and the comparison in addProgressDate() rely on.
    const QString body = createStatement.mid(open + 1, close - open - 1).simplified();
    const QStringList pieces = body.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &raw : pieces) {
        const QString piece = raw.trimmed();
        const int blank = piece.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        columns.insert(piece.left(blank).trimmed(), piece.mid(blank + 1).trimmed());
    }
    return columns;
}

HNXSchemaMigration::TableSchemas HNXSchemaMigration::readTableSchemas(const QSqlDatabase &db)
{
    TableSchemas schemas;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    // A failed query gives an empty map, which looks the same as a database without tables.
    if (!query.exec())
        return schemas;
    while (query.next())
        schemas.insert(query.value(0).toString(), parseTableColumns(query.value(1).toString()));
    return schemas;
}

// Names are compared exactly as the CREATE statement spells them. The lookup also leaves an empty
// entry in the map for a table it does not know.
bool HNXSchemaMigration::columnMissing(const QString &table, const QString &column)
{
    // operator[] on purpose: a table created earlier in this run is not in the map read at the
    // start and so counts as lacking every column, which the later pos steps rely on.
    return !m_schema[table].contains(column);
}

// Runs one statement and keeps the database's message in m_errorText when it fails; the steps pass
// the false on up to run(), which rolls back.
bool HNXSchemaMigration::exec(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    m_errorText = query.lastError().text();
    return false;
}

// Stops at the first failing statement and leaves undoing the earlier ones to the rollback in
// run(). The flags are marked only once the whole list has succeeded.
bool HNXSchemaMigration::execAll(const QStringList &statements, int flags)
{
    for (const QString &statement : statements)
        if (!exec(statement))
            return false;
    mark(flags);
    return true;
}

// Flags only accumulate here, so a later step cannot clear what an earlier one reported. One call
// can set several: Converted | Extended | Links sets all three.
void HNXSchemaMigration::mark(int flags)
{
    m_converted |= (flags & Converted) != 0;
    m_extended |= (flags & Extended) != 0;
    m_links |= (flags & Links) != 0;
}

HNXSchemaMigration::Result HNXSchemaMigration::run()
{
    // Results of an earlier run on the same object must not mix with this one.
    m_converted = m_extended = m_links = m_tableMissing = false;
    m_errorText.clear();
    // The steps test this map and not the live database, so what they change does not show in it
    // until addProgressDate() reads it again.
    m_schema = readTableSchemas(m_db);

    HNXSqlTransaction transaction(m_db);
    if (!transaction.isActive()) {
        m_errorText = transaction.error().text();
        return SqlFailed;
    }
    if (!runSteps()) {
        transaction.rollback();
        // After the rollback none of the marked changes exist any more, so the flags must not
        // report them.
        m_converted = m_extended = m_links = false;
        // A missing table is found by mustExist() without an SQL error, so m_errorText stays empty
        // in that case; the result code alone carries the reason.
        return m_tableMissing ? TableMissing : SqlFailed;
    }
    // The changes count only once the commit has succeeded; a failure here withdraws the flags
    // just as a failed step does.
    if (!transaction.commit()) {
        m_errorText = transaction.error().text();
        m_converted = m_extended = m_links = false;
        return SqlFailed;
    }
    // This is also the result when no step had anything to do; the flags are then all false.
    return Migrated;
}

// Success means the column is there, whether it was found or has just been added. The flags are
// marked only in the second case. The statements may do more than add this one column, which then
// guards all of them together.
bool HNXSchemaMigration::ensureColumn(const QString &table, const QString &column, const QStringList &statements,
                                      int flags)
{
    return !columnMissing(table, column) || execAll(statements, flags);
}

// The new table is not entered in the map, so later column steps in the same run treat it as
// lacking their columns.
bool HNXSchemaMigration::ensureTable(const QString &table, const QString &statement, int flags)
{
    return !tableMissing(table) || execAll({statement}, flags);
}

// Tells a database that lacks a basic table from one where a statement failed. Each call
// overwrites m_tableMissing, so callers have to return at once on false for run() to see it.
bool HNXSchemaMigration::mustExist(const QString &table)
{
    m_tableMissing = tableMissing(table);
    return !m_tableMissing;
}

// The list of all steps, in an order that has to be kept: a table is rebuilt before the columns
// its new CREATE statement lacks are added. Every failure returns at once, and run() undoes what
// was done up to then.
bool HNXSchemaMigration::runSteps()
{
    const int C = Converted;
    const int E = Extended;
    const int L = Links;
    // The definition may begin with the word COLUMN, which SQLite treats as optional after ADD,
    // and may end in a semicolon; both forms are used below.
    auto alter = [](const QString &table, const QString &definition) {
        return QStringList{QStringLiteral("ALTER TABLE %1 ADD %2").arg(hnxQuotedName(table), definition)};
    };

    // Project columns, each step guarded by its own column.
    QList<QPair<QString, QString>> early = {
        {QStringLiteral("entry_photo"), QStringLiteral("company_id INTEGER")},
        {QStringLiteral("entry_scheduleddelivery"), QStringLiteral("document TEXT")},
        {QStringLiteral("hnx"), QStringLiteral("projectnumber TEXT")},
        {QStringLiteral("hnx"), QStringLiteral("projectaddress TEXT")},
        {QStringLiteral("hnx"), QStringLiteral("projectdescription TEXT")}};
    // The name and the definition are joined into one text, from which the loop below takes the
    // name out again as the guard.
    for (const char *flag :
         {"show_projectname", "show_projectnumber", "show_headleft", "show_headcenter", "show_headright",
          "show_footerleft", "show_footercenter", "show_footerright", "show_projectaddress", "show_projectdescription"})
        early.append({QStringLiteral("hnx"), QLatin1String(flag) + QStringLiteral(" INTEGER NOT NULL DEFAULT 0")});
    for (const char *flag : {"show_address1", "show_address2", "show_address3"})
        early.append({QStringLiteral("hnx"), QLatin1String(flag) + QStringLiteral(" INTEGER DEFAULT 0")});
    for (const char *slot : {"address1", "address2", "address3"})
        early.append({QStringLiteral("hnx"), QLatin1String(slot) + QStringLiteral(" INTEGER DEFAULT -1")});
    early.append({QStringLiteral("hnx"), QStringLiteral("COLUMN logo2_image_id INTEGER NOT NULL DEFAULT 0;")});
    early.append({QStringLiteral("hnx"), QStringLiteral("COLUMN logo2_align INTEGER NOT NULL DEFAULT 0;")});
    // These tables are not checked with mustExist(), so if one is absent its ALTER fails and the
    // run ends as SqlFailed, not as TableMissing.
    for (const auto &step : qAsConst(early)) {
        // The guard is the first word of the definition: "projectnumber TEXT" gives projectnumber.
        // For "COLUMN logo2_align INTEGER ..." the first word is the keyword, so the second one,
        // logo2_align, is taken.
        QString column = step.second.section(QLatin1Char(' '), 0, 0);
        if (column == QLatin1String("COLUMN"))
            column = step.second.section(QLatin1Char(' '), 1, 1);
        if (!ensureColumn(step.first, column, alter(step.first, step.second), C))
            return false;
    }

    const QString material = QStringLiteral("entry_constructionmaterial");
    const QString measure = QStringLiteral("entry_constructionmeasure");
    const QString progress = QStringLiteral("entry_progress");
    const QString entry = QStringLiteral("entry");
    // The table check comes first because an absent table also counts as lacking the column, and
    // the ALTER would then fail with an SQL error instead of reporting the missing table.
    if (!mustExist(material) || !ensureColumn(material, QStringLiteral("document"),
                                              alter(material, QStringLiteral("COLUMN document TEXT;")), C))
        return false;
    if (!mustExist(measure) ||
        !ensureColumn(measure, QStringLiteral("location"), alter(measure, QStringLiteral("COLUMN location TEXT;")),
                      C) ||
        !ensureColumn(measure, QStringLiteral("kks"), alter(measure, QStringLiteral("COLUMN kks TEXT;")), C))
        return false;
    // addProgressDate() may rebuild entry_progress with six columns only, so it has to run before
    // roomname, roombook_number, pos and image_cnt are added further down.
    if (!mustExist(progress) || !addProgressDate())
        return false;
    // The conditions are evaluated from left to right and the first failure ends the chain. The
    // two print columns default to 1, so reports that already exist get them switched on.
    if (!ensureTable(QStringLiteral("external_entry_number"),
                     QStringLiteral("CREATE TABLE external_entry_number(number TEXT NOT NULL,filepath TEXT NOT NULL);"),
                     C) ||
        !ensureColumn(entry, QStringLiteral("notice"), alter(entry, QStringLiteral("notice TEXT")), C) ||
        !ensureColumn(entry, QStringLiteral("print_notice"),
                      alter(entry, QStringLiteral("print_notice INTEGER NOT NULL DEFAULT 1;")), C) ||
        !ensureColumn(entry, QStringLiteral("print_telephone_notice"),
                      alter(entry, QStringLiteral("print_telephone_notice INTEGER NOT NULL DEFAULT 1;")), C) ||
        !ensureTable(QStringLiteral("entry_telephone_notice"),
                     QStringLiteral("CREATE TABLE entry_telephone_notice(id INTEGER NOT NULL PRIMARY KEY,entry_id "
                                    "INTEGER NOT NULL,description TEXT NOT NULL,company_id INTEGER,time TIME NOT "
                                    "NULL);"),
                     C) ||
        !ensureTable(QStringLiteral("entry_concern"),
                     QStringLiteral("CREATE TABLE entry_concern(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
                                    "NULL,description TEXT NOT NULL,company_id INTEGER);"),
                     C))
        return false;
    // The absence of entry_time_recording marks a file that still keeps up to three counts and
    // types in each workforce row. The split has to come before the next step, because it creates
    // entry_workforce anew without pos.
    if (tableMissing(QStringLiteral("entry_time_recording")) && !splitWorkforceIntoTimeRecording())
        return false;
    // Here the pos column is flagged as Converted, unlike those added in the loop further down,
    // which are flagged as Extended.
    if (!ensureColumn(QStringLiteral("entry_workforce"), QStringLiteral("pos"),
                      addPos(QStringLiteral("entry_workforce")), C))
        return false;
    // A missing quantity marks the old form of the table. The rebuild creates no pos column, and
    // the loop below adds it afterwards.
    if (columnMissing(material, QStringLiteral("quantity")) && !rebuildConstructionMaterial())
        return false;
    if (!ensureTable(QStringLiteral("entry_equipment"),
                     QStringLiteral("CREATE TABLE entry_equipment(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER "
                                    "NOT NULL,equipment TEXT NOT NULL,operating_zone TEXT NOT NULL,company_id "
                                    "INTEGER,entry_time TIME,exit_time TIME,operating_time INTEGER,downtime "
                                    "INTEGER,downtime_reasons TEXT NOT NULL,comment TEXT NOT NULL);"),
                     C))
        return false;

    // Text defaults are written as '' (a string literal), never "" (an identifier in SQL).
    if (!mustExist(progress) ||
        !ensureColumn(progress, QStringLiteral("roomname"),
                      alter(progress, QStringLiteral("COLUMN roomname TEXT NOT NULL DEFAULT '';")), E) ||
        !ensureColumn(progress, QStringLiteral("roombook_number"),
                      alter(progress, QStringLiteral("COLUMN roombook_number TEXT NOT NULL DEFAULT '';")), E))
        return false;
    // The tables created above have no pos in their CREATE statements and receive it here, which
    // works because the map does not know them yet. entry_workforce is not in the list, as it was
    // dealt with right after the split.
    for (const char *table : {"company", "entry_attendee", "entry_progress", "entry_task", "entry_constructionmeasure",
                              "entry_constructionmaterial", "entry_scheduleddelivery", "entry_telephone_notice",
                              "entry_concern", "entry_equipment", "entry_time_recording"})
        if (!ensureColumn(QLatin1String(table), QStringLiteral("pos"), addPos(QLatin1String(table)), E))
            return false;

    // The chain stops at the first failure, and its value is the result of all steps. Only
    // relation_id and image_cnt set the Links flag. The column user_id also guards creation_date
    // and exported_by_app, so the three are added together or not at all.
    return ensureColumn(QStringLiteral("entry_photo"), QStringLiteral("relation_id"),
                        alter(QStringLiteral("entry_photo"), QStringLiteral("relation_id INTEGER")), C | E | L) &&
           ensureColumn(progress, QStringLiteral("image_cnt"), alter(progress, QStringLiteral("image_cnt INTEGER")),
                        C | E | L) &&
           ensureColumn(entry, QStringLiteral("progress_audio_id"),
                        alter(entry, QStringLiteral("COLUMN progress_audio_id INTEGER;")), C | E) &&
           ensureTable(QStringLiteral("audio"),
                       QStringLiteral("CREATE TABLE audio(id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,recording "
                                      "BLOB NOT NULL,recording_date DATE NOT NULL,recording_time TIME NOT "
                                      "NULL,recording_status INTEGER NOT NULL DEFAULT 0);"),
                       C | E) &&
           ensureColumn(entry, QStringLiteral("user_id"),
                        {QStringLiteral("ALTER TABLE entry ADD COLUMN user_id TEXT;"),
                         QStringLiteral("ALTER TABLE entry ADD COLUMN creation_date DATETIME;"),
                         QStringLiteral("ALTER TABLE entry ADD COLUMN exported_by_app INTEGER DEFAULT 0;")},
                        C) &&
           ensureColumn(entry, QStringLiteral("import_version"),
                        alter(entry, QStringLiteral("COLUMN import_version DATETIME;")), C);
}

// Belongs after run(): one index is on entry_time_recording, which run() may first have to create,
// and a table that run() drops for a rebuild loses its indexes with it. error may be null when the
// caller does not want the text.
bool HNXSchemaMigration::addLookupIndexes(const QSqlDatabase &db, QString *error)
{
    // Reports are looked up by their day, a report's staffing by its report and the times of a
    // staffing row by their row: without an index each lookup walks the whole table, so a list of
    // a few days would cost as much as the diary is large; a printed list looks up the firms of the
    // names it prints, to tell them apart from their namesakes. The schema makes none; they are added
    // to the working copy at the open and are no change of format (earlier versions keep them up
    // to date), so nothing is flagged.
    // One transaction for all of them: the open writes the file once for them.
    HNXSqlTransaction transaction(db);
    if (!transaction.isActive()) {
        if (error)
            *error = transaction.error().text();
        return false;
    }
    QSqlQuery query(db);
    // IF NOT EXISTS lets this run at every open; an index already there is left as it is.
    for (const char *statement :
         {"CREATE INDEX IF NOT EXISTS hnx_entry_date ON entry (inspection_date)",
          "CREATE INDEX IF NOT EXISTS hnx_entry_workforce_entry ON entry_workforce (entry_id)",
          "CREATE INDEX IF NOT EXISTS hnx_entry_time_recording_workforce ON entry_time_recording (workforce_id)",
          "CREATE INDEX IF NOT EXISTS hnx_company_name ON company (company)"})
        if (!query.exec(QLatin1String(statement))) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    // Assigning an empty query releases the last statement, so that none is still held on the
    // connection when the commit runs.
    query = QSqlQuery();
    if (!transaction.commit()) {
        if (error)
            *error = transaction.error().text();
        return false;
    }
    return true;
}

// Makes sure that entry_progress has a date column that may be null. There are three cases: the
// column is missing and is added, it is already optional and nothing happens, or it is mandatory
// and the table is rebuilt.
bool HNXSchemaMigration::addProgressDate()
{
    if (columnMissing(QStringLiteral("entry_progress"), QStringLiteral("date")))
        return execAll({QStringLiteral("ALTER TABLE entry_progress ADD COLUMN date DATE;")}, Converted);

    // The fresh map also contains the columns added by the steps before this one, and the rest of
    // the run works with it.
    m_schema = readTableSchemas(m_db);
    // The comparison is with the exact text of the definition: "date DATE NOT NULL" was parsed to
    // "DATE NOT NULL" and leads to the rebuild, while "date DATE" returns here. SQLite has no
    // ALTER that takes a NOT NULL away, so the rows go through a temporary table.
    if (m_schema.value(QStringLiteral("entry_progress")).value(QStringLiteral("date")) !=
        QLatin1String("DATE NOT NULL"))
        return true;
    // An old file with a mandatory remedy date: rebuild the table so that the date is optional.
    return execAll(
        {QStringLiteral("CREATE TEMPORARY TABLE entry_progress_backup(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER "
                        "NOT NULL,type INTEGER NOT NULL,description TEXT NOT NULL,company_id INTEGER,date DATE);"),
         QStringLiteral("INSERT INTO entry_progress_backup SELECT id,entry_id,type,description,company_id,date FROM "
                        "entry_progress;"),
         QStringLiteral("DROP TABLE entry_progress;"),
         QStringLiteral("CREATE TABLE entry_progress(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT NULL,type "
                        "INTEGER NOT NULL,description TEXT NOT NULL,company_id INTEGER,date DATE);"),
         QStringLiteral("INSERT INTO entry_progress SELECT id,entry_id,type,description,company_id,date FROM "
                        "entry_progress_backup;"),
         QStringLiteral("DROP TABLE entry_progress_backup;")},
        Converted);
}

// Moves the counts and types of each workforce row into rows of their own in entry_time_recording,
// then rebuilds entry_workforce with one total and one joined text. The time rows must be written
// first, because the rebuild drops the numbered columns they are read from.
bool HNXSchemaMigration::splitWorkforceIntoTimeRecording()
{
    // person_count is NOT NULL as in a new diary; the counts inserted below are never null.
    if (!exec(QStringLiteral("CREATE TABLE entry_time_recording(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
                             "NULL,workforce_id INTEGER NOT NULL,person_count INTEGER NOT NULL,person_type TEXT NOT "
                             "NULL,time_from TIME,time_to TIME,breaks INTEGER,hours REAL);")))
        return false;

    // Old workforce rows carried up to three pairs of a person count and a person type.
    QSqlQuery select(m_db);
    if (!select.exec(QStringLiteral("SELECT id, entry_id, count1, type1, count2, type2, count3, type3 FROM "
                                    "entry_workforce"))) {
        m_errorText = select.lastError().text();
        return false;
    }
    // Numbers the new rows from 1 without gaps, so at the end it is both their count and the
    // highest id in use.
    int counter = 0;
    while (select.next()) {
        const QSqlRecord record = select.record();
        for (int pair = 1; pair <= 3; ++pair) {
            const int count = record.value(QStringLiteral("count%1").arg(pair)).toInt();
            const QString type = record.value(QStringLiteral("type%1").arg(pair)).toString();
            // A pair is left out only when it has neither a positive count nor a type; a type with
            // a count of 0 still makes a row. A row with 2 "Maurer", 1 "Helfer" and an unused
            // third pair thus gives two time rows.
            if (count <= 0 && type.isEmpty())
                continue;
            ++counter;
            QSqlQuery insert(m_db);
            insert.prepare(QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type) VALUES (:id, :entry_id, :workforce_id, :count, "
                                          ":type);"));
            insert.bindValue(QStringLiteral(":id"), counter);
            insert.bindValue(QStringLiteral(":entry_id"), record.value(QStringLiteral("entry_id")));
            // The link is the id of the workforce row, which the rebuild below carries over
            // unchanged.
            insert.bindValue(QStringLiteral(":workforce_id"), record.value(QStringLiteral("id")));
            insert.bindValue(QStringLiteral(":count"), count);
            insert.bindValue(QStringLiteral(":type"), type);
            if (!insert.exec()) {
                m_errorText = insert.lastError().text();
                return false;
            }
        }
    }

    // Records the last id given out for the new table, 0 when there were no pairs. It is a plain
    // INSERT, as the table has only just been created.
    QSqlQuery generator(m_db);
    generator.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, :id);"));
    generator.bindValue(QStringLiteral(":tablename"), QStringLiteral("entry_time_recording"));
    generator.bindValue(QStringLiteral(":id"), counter);
    if (!generator.exec()) {
        m_errorText = generator.lastError().text();
        return false;
    }

    // The new rows are collected under another name while the old table is still being read; both
    // cannot be called entry_workforce at once.
    if (!exec(QStringLiteral("CREATE TEMPORARY TABLE entry_workforce_backup(id INTEGER NOT NULL PRIMARY KEY,entry_id "
                             "INTEGER NOT NULL,company_id INTEGER,comment TEXT NOT NULL,person_count INTEGER NOT "
                             "NULL,person_type  TEXT NOT NULL,man_hours REAL);")))
        return false;
    QSqlQuery rows(m_db);
    if (!rows.exec(QStringLiteral("SELECT * FROM entry_workforce"))) {
        m_errorText = rows.lastError().text();
        return false;
    }
    while (rows.next()) {
        const QSqlRecord record = rows.record();
        const QString type1 = record.value(QStringLiteral("type1")).toString();
        const QString type2 = record.value(QStringLiteral("type2")).toString();
        const QString type3 = record.value(QStringLiteral("type3")).toString();
        // Joins the different types in their order and drops repeats: "Maurer", "Helfer", "Maurer"
        // becomes "Maurer, Helfer". When type1 is empty the next one starts the text without a
        // comma.
        QString types = type1;
        auto append = [&types](const QString &text) {
            if (!types.isEmpty())
                types += QStringLiteral(", ");
            types += text;
        };
        if (!type2.isEmpty() && type2 != type1)
            append(type2);
        if (!type3.isEmpty() && type3 != type1 && type3 != type2)
            append(type3);
        // An unused pair holding null counts as 0, so 2, 1 and null add up to 3.
        const int count = record.value(QStringLiteral("count1")).toInt() +
                          record.value(QStringLiteral("count2")).toInt() +
                          record.value(QStringLiteral("count3")).toInt();
        // man_hours is not among the columns, so it stays null for the converted rows.
        QSqlQuery insert(m_db);
        insert.prepare(QStringLiteral("INSERT INTO entry_workforce_backup (id, entry_id, company_id, comment, "
                                      "person_count, person_type) VALUES (:id, :entry_id, :company_id, :comment, "
                                      ":count, :type);"));
        insert.bindValue(QStringLiteral(":id"), record.value(QStringLiteral("id")));
        insert.bindValue(QStringLiteral(":entry_id"), record.value(QStringLiteral("entry_id")));
        insert.bindValue(QStringLiteral(":company_id"), record.value(QStringLiteral("company_id")));
        insert.bindValue(QStringLiteral(":comment"), record.value(QStringLiteral("comment")));
        insert.bindValue(QStringLiteral(":count"), count);
        insert.bindValue(QStringLiteral(":type"), types);
        if (!insert.exec()) {
            m_errorText = insert.lastError().text();
            return false;
        }
    }
    // The old table is dropped only after its rows have been read to the end. The copy back uses
    // SELECT *, which goes by position, so this CREATE statement and that of the backup table must
    // keep the same columns in the same order.
    return execAll({QStringLiteral("DROP TABLE entry_workforce;"),
                    QStringLiteral("CREATE TABLE entry_workforce(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
                                   "NULL,company_id INTEGER,comment TEXT NOT NULL,person_count INTEGER NOT "
                                   "NULL,person_type  TEXT NOT NULL,man_hours REAL);"),
                    QStringLiteral("INSERT INTO entry_workforce SELECT * FROM entry_workforce_backup;"),
                    QStringLiteral("DROP TABLE entry_workforce_backup;")},
                   Converted);
}

bool HNXSchemaMigration::rebuildConstructionMaterial()
{
    // The old table had two yes/no columns instead of quantity and unit; they become an "OK, "
    // in front of the texts they qualified.
    if (!exec(
            QStringLiteral("CREATE TEMPORARY TABLE entry_constructionmaterial_backup(id INTEGER NOT NULL PRIMARY "
                           "KEY,entry_id INTEGER NOT NULL,material TEXT NOT NULL,quantity REAL,unit TEXT,process TEXT "
                           "NOT NULL,company_id INTEGER,material_temperature INTEGER NOT NULL,conditions TEXT NOT "
                           "NULL,workflow TEXT NOT NULL,note TEXT NOT NULL,document TEXT);")))
        return false;
    QSqlQuery rows(m_db);
    if (!rows.exec(QStringLiteral("SELECT * FROM entry_constructionmaterial"))) {
        m_errorText = rows.lastError().text();
        return false;
    }
    while (rows.next()) {
        const QSqlRecord record = rows.record();
        QString conditions = record.value(QStringLiteral("conditions")).toString();
        QString workflow = record.value(QStringLiteral("workflow")).toString();
        // The test is on the old yes/no value: with conditions_ok set, "trocken" becomes "OK,
        // trocken"; otherwise the text is copied as it is.
        if (record.value(QStringLiteral("conditions_ok")).toBool())
            conditions.prepend(QStringLiteral("OK, "));
        if (record.value(QStringLiteral("workflow_ok")).toBool())
            workflow.prepend(QStringLiteral("OK, "));
        QSqlQuery insert(m_db);
        // quantity and unit are not named here and stay null, because the old table has nothing to
        // fill them from.
        insert.prepare(QStringLiteral("INSERT INTO entry_constructionmaterial_backup (id, entry_id, material, process, "
                                      "company_id, material_temperature, conditions, workflow, note, document) VALUES "
                                      "(:id, :entry_id, :material, :process, :company_id, :material_temperature, "
                                      ":conditions, :workflow, :note, :document);"));
        // The placeholder is built from the column name, so each name in this list must also occur
        // with a colon in the statement above. conditions and workflow are bound separately
        // because their texts may have changed.
        for (const char *column :
             {"id", "entry_id", "material", "process", "company_id", "material_temperature", "note", "document"})
            insert.bindValue(QLatin1Char(':') + QLatin1String(column), record.value(QLatin1String(column)));
        insert.bindValue(QStringLiteral(":conditions"), conditions);
        insert.bindValue(QStringLiteral(":workflow"), workflow);
        if (!insert.exec()) {
            m_errorText = insert.lastError().text();
            return false;
        }
    }
    // Here too SELECT * copies by position, so both CREATE statements have to list their columns
    // alike. The Converted flag is set only after the last of the four statements has succeeded.
    return execAll({QStringLiteral("DROP TABLE entry_constructionmaterial;"),
                    QStringLiteral("CREATE TABLE entry_constructionmaterial(id INTEGER NOT NULL PRIMARY KEY,entry_id "
                                   "INTEGER NOT NULL,material TEXT NOT NULL,quantity REAL,unit TEXT,process TEXT NOT "
                                   "NULL,company_id INTEGER,material_temperature INTEGER NOT NULL,conditions TEXT NOT "
                                   "NULL,workflow TEXT NOT NULL,note TEXT NOT NULL,document TEXT);"),
                    QStringLiteral("INSERT INTO entry_constructionmaterial SELECT * FROM "
                                   "entry_constructionmaterial_backup;"),
                    QStringLiteral("DROP TABLE entry_constructionmaterial_backup;")},
                   Converted);
}
