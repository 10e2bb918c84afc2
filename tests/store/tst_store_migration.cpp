/*
 * Builds diary files in a temporary folder, runs schema migrations, data repairs and the tracing
 * of frozen address copies on them through Qt's SQLite driver, and compares rows, flags or bytes
 * afterwards. The usual path is: build the file from SQL, copy it aside where it must not change,
 * open it for one operation, close it, then query it from outside. Data functions hold the input
 * SQL next to the expected rows, written as values parted by bars. Migration comes before repair,
 * because one of its flags decides whether photo comments are turned into defects.
 */
#include "hnxcompanycopyorigin.h"
#include "hnxdatarepair.h"
#include "hnxschemamigration.h"
#include "hnxtest.h"
#include "storefixture.h"

#include <QCryptographicHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

using namespace storefixture;

// Schema migrations of older diaries and the data repairs at open, on fixture diaries built
// by the sqlite3 program; results read back through sqlite3 as well.
class TestStoreMigration : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run and is deleted with the test object. The data rows of a test
    // reuse the same file names, so what one row left behind is still there when the next row
    // starts.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs fn on a connection to file, closed and removed before returning.
    void onDatabase(const QString &file, const std::function<void(QSqlDatabase &)> &fn)
    {
        {
            // The handle lives in a block of its own because Qt wants it gone before
            // removeDatabase, and warns that the connection is still in use otherwise. The name is
            // fixed, so calls must not be nested: adding a second connection of that name would
            // drop the first one.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(file);
            // On failure QVERIFY returns from this helper only, not from the test. Then fn is not
            // called, and the callers notice by the value they set beforehand: SqlFailed, false or
            // -2.
            QVERIFY(db.open());
            // Queries and other objects made on db have to end inside fn, since the connection
            // closes right after it. The callers keep them as locals of their lambdas and carry
            // out plain values only.
            fn(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }

    // Migrates over a connection of its own, closed again on return, so that the file can be
    // compared byte by byte. Both out parameters may be left null.
    HNXSchemaMigration::Result migrate(const QString &file, int *flags = nullptr, QString *error = nullptr)
    {
        HNXSchemaMigration::Result result = HNXSchemaMigration::SqlFailed;
        onDatabase(file, [&](QSqlDatabase &db) {
            HNXSchemaMigration migration(db);
            result = migration.run();
            // Three answers are packed into one number so that a data row can state them together:
            // 1 + 2 + 4 = 7 is a diary where all three happened. They are read after a failed run
            // too, which lets a test check that a failed series claims no change.
            if (flags)
                *flags = (migration.converted() ? 1 : 0) | (migration.structureExtended() ? 2 : 0) |
                         (migration.defectPhotoLinksAdded() ? 4 : 0);
            if (error)
                *error = migration.errorText();
        });
        return result;
    }

    // The error text is fetched while the repair object still lives and handed out as a plain
    // string, so a test can print it after the connection is gone.
    bool repairTimes(const QString &file, QString *error = nullptr)
    {
        bool ok = false;
        onDatabase(file, [&](QSqlDatabase &db) {
            HNXDataRepair repair(db);
            ok = repair.repairTimeRecording();
            if (error)
                *error = repair.errorText();
        });
        return ok;
    }

    // Only success or failure comes back here. The tests pass true for convertComments where the
    // photo links are taken to have just been added by a migration, and false for a diary that
    // already had them.
    bool repairPhotos(const QString &file, bool convertComments)
    {
        bool ok = false;
        onDatabase(file, [&](QSqlDatabase &db) { ok = HNXDataRepair(db).repairPhotosAndDefects(convertComments); });
        return ok;
    }

    // Forty reports of staffing with their time rows, a fixed series of faults sown among them:
    // counts, hours and types off, rows moved to lost ids or to other reports, workforce rows
    // without persons, rows lost and twins of workforce rows.
    static QString generatedTimeRecording()
    {
        // A small generator with a fixed start value gives the same diary on every run and
        // platform, which a random source would not. The expected hash of the generated diary
        // rests on this series, so adding, dropping or reordering a call of next() below changes
        // all later values and needs a new hash.
        quint32 state = 55;
        auto next = [&state](int bound) {
            // The unsigned product wraps at 32 bits by definition, and the upper half is used
            // because the low bits of such a series repeat quickly. The first call gives state
            // 563808676, whose upper half is 8603; 8603 % 5 is 3, so the first report gets 1 + 3 =
            // 4 workforce rows.
            state = state * 1103515245u + 12345u;
            return int((state >> 16) % quint32(bound));
        };
        const char *const types[] = {"Maurer", "Helfer", "Polier", ""};
        QStringList sql;
        int workforceId = 0;
        int timeId = 0;
        for (int entry = 1; entry <= 40; ++entry) {
            const int rows = 1 + next(5);
            for (int w = 0; w < rows; ++w) {
                const int id = ++workforceId;
                // About one row in eight has no persons, the others have one to three. The loops
                // below still run once for a count of 0, so such a row gets a time row that its
                // count denies.
                const int count = next(8) == 0 ? 0 : 1 + next(3);
                QStringList rowTypes;
                for (int k = 0; k < qMax(count, 1); ++k)
                    rowTypes << QString::fromLatin1(types[next(4)]);
                // Sums the hours as drawn, before any fault is applied. The workforce row thus
                // keeps the right total and the fault in the time row shows up as a disagreement
                // between the two.
                double hours = 0;
                QStringList times;
                // Now and then all time rows of a workforce row went to an id that is gone.
                const bool movedAway = next(6) == 0;
                for (int k = 0; k < qMax(count, 1); ++k) {
                    // Four to eight hours in steps of a half, as next(9) gives 0 to 8.
                    const double h = 4 + next(9) * 0.5;
                    hours += h;
                    // Forty reports with at most five rows, each at most doubled by a twin, make
                    // no more than 400 workforce ids. Targets from 5000 or 6000 upwards therefore
                    // never meet an existing row. Rows moved away together share one lost id, so
                    // they can still be recognised as a group.
                    int target = movedAway ? 6000 + id : id;
                    int timeEntry = entry;
                    int persons = 1;
                    double timeHours = h;
                    QString type = rowTypes.at(k);
                    // Cases 0 to 7 spoil the row and the other 22 of 30 leave it alone. The two
                    // changes of hours lie on either side of the tolerance of a thousandth: 0.0004
                    // is still taken as equal, 0.5 is not.
                    switch (next(30)) {
                    case 0:
                        persons = 2;
                        break;
                    case 1:
                        timeHours += 0.0004;
                        break;
                    case 2:
                        timeHours += 0.5;
                        break;
                    case 3:
                        type = QStringLiteral("Kranführer");
                        break;
                    case 4:
                        target = 5000 + next(3);
                        break;
                    case 5:
                        // The drawn report can be the row's own one, in which case nothing is
                        // spoiled.
                        timeEntry = 1 + next(40);
                        break;
                    case 6:
                        // The row's own id is already counted in workforceId, so the bound is at
                        // least 1 and the remainder in next() is defined. The target is an id
                        // given out so far, possibly the row's own or that of a twin.
                        target = 1 + next(workforceId);
                        break;
                    case 7:
                        // This continues the loop over the persons, not the switch. The row takes
                        // no time id, so ids stay without gaps, while its hours and type remain in
                        // the workforce row, which then claims more than its time rows show.
                        continue; // lost
                    default:
                        break;
                    }
                    // Hours are written with four decimals so that the added 0.0004 survives. The
                    // workforce total below needs only two, being a sum of half hours.
                    times << QStringLiteral("(%1, %2, %3, %4, '%5', %6, %7)")
                                 .arg(++timeId)
                                 .arg(timeEntry)
                                 .arg(target)
                                 .arg(persons)
                                 .arg(type)
                                 .arg(timeHours, 0, 'f', 4)
                                 .arg(k + 1);
                }
                // An empty string equals a null QString, so this drops the persons without a type:
                // "Maurer", "", "Helfer" becomes "Maurer, Helfer" while the count stays at 3.
                // Without it the joined text would hold empty pieces between commas.
                rowTypes.removeAll(QString());
                const QString manHours = next(10) == 0 ? QStringLiteral("NULL") : QString::number(hours, 'f', 2);
                // A twin repeats the report, count, types, hours and position under a new id. Time
                // rows that lost their workforce row then find two that fit, the case in which no
                // choice can be made. The time rows themselves are never written with the twin's
                // id in mind.
                const int twins = next(12) == 0 ? 2 : 1;
                for (int t = 0; t < twins; ++t)
                    sql << QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, "
                                          "person_count, person_type, man_hours, pos) VALUES (%1, %2, 3, '', %3, "
                                          "'%4', %5, %6);")
                               .arg(t == 0 ? id : ++workforceId)
                               .arg(entry)
                               .arg(count)
                               .arg(rowTypes.join(QStringLiteral(", ")))
                               .arg(manHours)
                               .arg(w + 1);
                // All time rows of a workforce row can be lost, and an INSERT with nothing after
                // VALUES would be a syntax error that stops the build of the diary.
                if (!times.isEmpty())
                    sql << QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type, hours, pos) VALUES %1;")
                               .arg(times.join(QStringLiteral(", ")));
            }
        }
        return sql.join(QLatin1Char('\n'));
    }

private slots:
    // Qt Test runs this first and skips all other tests if it fails, so none of them works with
    // paths in a folder that could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void parseTableColumns_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("columns"); // name=type, sorted by name

        QTest::newRow("one line") << "CREATE TABLE t(id INTEGER NOT NULL PRIMARY KEY,date DATE NOT NULL)"
                                  << QStringList{"date=DATE NOT NULL", "id=INTEGER NOT NULL PRIMARY KEY"};
        // Runs of blanks, tabs and line breaks inside a type count as one blank and those at its
        // ends are dropped, so a statement laid out over several lines gives the same columns as
        // the one written in one line above.
        QTest::newRow("line breaks and tabs")
            << "CREATE TABLE t (\n\tid   INTEGER\n NOT NULL PRIMARY KEY ,\n\tdate\tDATE NOT NULL\n)"
            << QStringList{"date=DATE NOT NULL", "id=INTEGER NOT NULL PRIMARY KEY"};
        // A name without a type has no blank to split at, so "a" gives no column at all rather
        // than one with an empty type.
        QTest::newRow("piece without blank skipped, empty piece dropped")
            << "CREATE TABLE t(a,,b TEXT)" << QStringList{"b=TEXT"};
        QTest::newRow("later duplicate wins") << "CREATE TABLE t(a TEXT,a INTEGER)" << QStringList{"a=INTEGER"};
        QTest::newRow("no parentheses") << "CREATE TABLE t" << QStringList{};
    }

    void parseTableColumns()
    {
        QFETCH(QString, statement);
        QFETCH(QStringList, columns);
        const auto parsed = HNXSchemaMigration::parseTableColumns(statement);
        QStringList got;
        for (auto it = parsed.cbegin(); it != parsed.cend(); ++it)
            got << it.key() + QLatin1Char('=') + it.value();
        // Only the parsed side is sorted, which makes the comparison independent of the
        // container's order. The expected lists have to be written in sorted order already.
        got.sort();
        QCOMPARE(got, columns);
    }

    void migrate_data()
    {
        QTest::addColumn<QStringList>("sqlFiles");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("flags"); // 1 converted, 2 structure extended, 4 photo links added

        // Apart from the oldest layout, which has a script of its own, the rows start from the
        // current schema, most with a second script after it, so each one tests a single departure
        // from the current layout.
        const QString current = currentSchema();
        // The result travels as an int because the test table's column is one; the enum values are
        // converted here and again where they are compared.
        const int ok = HNXSchemaMigration::Migrated;
        QTest::newRow("current diary") << QStringList{current} << ok << 0;
        QTest::newRow("oldest layout") << QStringList{sql("oldest.sql")} << ok << 7;
        QTest::newRow("import stamp missing") << QStringList{current, sql("no_import_version.sql")} << ok << 1;
        QTest::newRow("app columns missing") << QStringList{current, sql("no_app_columns.sql")} << ok << 1;
        QTest::newRow("eleven pos columns missing") << QStringList{current, sql("no_pos.sql")} << ok << 2;
        QTest::newRow("workforce pos missing") << QStringList{current, sql("no_workforce_pos.sql")} << ok << 1;
        QTest::newRow("photo links missing") << QStringList{current, sql("no_photo_links.sql")} << ok << 7;
        QTest::newRow("remedy date missing") << QStringList{current, sql("no_progress_date.sql")} << ok << 1;
        QTest::newRow("dictations missing") << QStringList{current, sql("no_audio.sql")} << ok << 3;
        // A missing table is refused rather than created. With flags 0 the row also makes the test
        // demand that the file stays the same byte for byte.
        QTest::newRow("materials table missing")
            << QStringList{current, sql("no_material_table.sql")} << int(HNXSchemaMigration::TableMissing) << 0;
        QTest::newRow("measures table missing")
            << QStringList{current, sql("no_measure_table.sql")} << int(HNXSchemaMigration::TableMissing) << 0;
        QTest::newRow("defects table missing")
            << QStringList{current, sql("no_progress_table.sql")} << int(HNXSchemaMigration::TableMissing) << 0;
    }

    // Every older layout ends in the layout of a new diary, table by table; the flags say what
    // kind of change it was; a series that cannot run leaves the file as it was.
    void migrate()
    {
        QFETCH(QStringList, sqlFiles);
        QFETCH(int, result);
        QFETCH(int, flags);
        const QString file = path(QStringLiteral("m.mf2"));
        const QString fresh = path(QStringLiteral("fresh.mf2"));
        QCOMPARE(build(file, sqlFiles), QString());
        QCOMPARE(buildCurrent(fresh), QString());
        // QFile::copy does not overwrite, so the copy left by the row before has to go first. It
        // must be taken before the migration opens the file.
        QFile::remove(path(QStringLiteral("before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("before.mf2"))));

        // Starts at a value no migration can report, so flags that were never filled in fail the
        // comparison instead of passing as 0.
        int gotFlags = -1;
        QString error;
        QCOMPARE(int(migrate(file, &gotFlags, &error)), result);
        QCOMPARE(gotFlags, flags);
        if (result == HNXSchemaMigration::Migrated) {
            QCOMPARE(schemaDifferences(file, fresh), QStringList());
            QCOMPARE(query(file, QStringLiteral("PRAGMA integrity_check;")), QStringLiteral("ok"));
            // A second run finds nothing to do.
            QCOMPARE(int(migrate(file, &gotFlags)), int(HNXSchemaMigration::Migrated));
            QCOMPARE(gotFlags, 0);
        }
        // Holds for the refused diaries and for the current one. For the current one migrate() has
        // run twice by now, so the comparison covers both runs.
        if (flags == 0)
            QVERIFY2(sameBytes(file, path(QStringLiteral("before.mf2"))), "file changed without a migration");
    }

    void failedStatementLeavesFileUnchanged()
    {
        const QString file = path(QStringLiteral("half.mf2"));
        QCOMPARE(build(file, {currentSchema(), sql("half_converted.sql")}), QString());
        QFile::remove(path(QStringLiteral("half-before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("half-before.mf2"))));
        QString error;
        int flags = -1;
        QCOMPARE(int(migrate(file, &flags, &error)), int(HNXSchemaMigration::SqlFailed));
        // The text has to name the column at fault. This ties the failure to the statement meant
        // to fail and not to some other error that would give the same result code.
        QVERIFY2(error.contains(QStringLiteral("count1")), qPrintable(error));
        // A step had already succeeded when the series failed, yet nothing may be reported: its
        // work was undone, and a caller acting on a set flag would rely on a change the file does
        // not have.
        QCOMPARE(flags, 0);
        // The earlier step (a project column) was rolled back with the failed one.
        QVERIFY(sameBytes(file, path(QStringLiteral("half-before.mf2"))));
    }

    // The data of the oldest layout survives the rebuilds and splits as the steps describe.
    void oldestLayoutData()
    {
        const QString file = path(QStringLiteral("old.mf2"));
        QCOMPARE(build(file, {sql("oldest.sql")}), QString());
        QCOMPARE(int(migrate(file)), int(HNXSchemaMigration::Migrated));

        // Three count/type pairs became time rows 1, 2, 3 … and the workforce rows their sums.
        QCOMPARE(query(file, "SELECT id, entry_id, workforce_id, person_count, person_type, pos FROM "
                             "entry_time_recording ORDER BY id;"),
                 QStringLiteral("1|1|1|2|Maurer|1\n2|1|1|1|Helfer|2\n3|1|2|3|Polier|3\n"
                                "4|2|3|1|Maurer|4\n5|2|3|1|Maurer|5\n6|2|3|1|Helfer|6"));
        // The counter has to match the highest id given out, here the sixth time row, or the next
        // row made by the program could collide with an existing id.
        QCOMPARE(query(file, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_time_recording';"),
                 QStringLiteral("6"));
        // Workforce row 3 shows how the sums arise: its time rows 4, 5 and 6 hold one person each,
        // giving 3, and the two "Maurer" are named once in "Maurer, Helfer". Row 1 has 2 + 1 = 3
        // persons from two time rows. The old layout's rows end without hours, which stay null
        // instead of becoming 0.
        QCOMPARE(query(file, "SELECT id, entry_id, company_id, comment, person_count, person_type, "
                             "IFNULL(man_hours, 'null'), pos FROM entry_workforce ORDER BY id;"),
                 QStringLiteral("1|1|3|Mauerwerk|3|Maurer, Helfer|null|1\n2|1|4||3|Polier|null|2\n"
                                "3|2|3|Decke|3|Maurer, Helfer|null|3"));
        // Yes/no columns of materials became an "OK, " in front of their texts.
        QCOMPARE(query(file, "SELECT id, conditions, workflow, IFNULL(quantity, 'null'), material, company_id, "
                             "material_temperature, note FROM entry_constructionmaterial ORDER BY id;"),
                 QStringLiteral("1|OK, trocken|zügig|null|Beton C25/30|3|12|Probe\n2|OK, |OK, |null|Mörtel|4|8|"));
        // The remedy date is kept and no longer mandatory.
        QCOMPARE(query(file, "SELECT id, type, description, date, roomname, roombook_number, pos FROM entry_progress "
                             "ORDER BY id;"),
                 QStringLiteral("1|4|Fliesen lose|2012-05-10|||1\n2|1|Regen|2012-05-03|||2"));
        // Inserting a row without a date is the proof that the column accepts null: were it still
        // mandatory, the INSERT would fail and the SELECT could not find row 9.
        QCOMPARE(query(file, "INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, "
                             "pos) VALUES (9, 1, 4, 'x', '', '', 3); SELECT date IS NULL FROM entry_progress WHERE id "
                             "= 9;"),
                 QStringLiteral("1"));
        QCOMPARE(query(file, "SELECT pos FROM company ORDER BY id;"), QStringLiteral("1\n2\n3\n4"));
        QCOMPARE(query(file, "SELECT print_notice, print_telephone_notice, exported_by_app FROM entry WHERE id = 1;"),
                 QStringLiteral("1|1|0"));
        QCOMPARE(query(file, "SELECT show_address1, address1, logo2_image_id FROM hnx;"), QStringLiteral("0|-1|0"));
    }

    void timeRecordingRepair_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("timeRows");  // id|entry_id|workforce_id after the repair
        QTest::addColumn<QString>("workforce"); // workforce ids that have time rows afterwards

        // The data rows append their values to these two beginnings. The order of the columns is
        // fixed here, so a value tuple reads: id, report, company, comment, persons, types, hours,
        // position.
        const QString wf = QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, "
                                          "person_count, person_type, man_hours, pos) VALUES ");
        const QString tr = QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type, hours, pos) VALUES ");
        QTest::newRow("orphan without a free workforce row is deleted") << tr + "(1, 1, 99, 1, 'Maurer', 8, 1);"
                                                                        << ""
                                                                        << "";
        // The two rows share the lost id 77 and are judged as one group: 2 + 1 = 3 persons, 16 + 8
        // = 24 hours and the single type "Maurer" match row 5. Neither row would fit it alone.
        QTest::newRow("lost rows go back to the one workforce row they fit")
            << wf + "(5, 1, 3, '', 3, 'Maurer', 24, 1);" + tr +
                   "(1, 1, 77, 2, 'Maurer', 16, 1), (2, 1, 77, 1, 'Maurer', 8, 2);"
            << "1|1|5\n2|1|5"
            << "5";
        // Rows 5 and 6 differ only in their company, which a time row does not hold. Nothing tells
        // which of them the lost row belonged to, so it is given to neither.
        QTest::newRow("two workforce rows fit: the group is deleted")
            << wf + "(5, 1, 3, '', 1, 'Maurer', 8, 1), (6, 1, 4, '', 1, 'Maurer', 8, 2);" + tr +
                   "(1, 1, 77, 1, 'Maurer', 8, 1);"
            << ""
            << "";
        // Rows whose workforce row is in their own report, fitting no other, stay with it: the
        // hours the user recorded are never deleted for a sum that does not add up.
        QTest::newRow("rows adding up to more persons than their row stay with it")
            << wf + "(5, 1, 3, '', 2, 'Maurer', 16, 1);" + tr +
                   "(1, 1, 5, 2, 'Maurer', 8, 1), (2, 1, 5, 1, 'Maurer', 8, 2);"
            << "1|1|5\n2|1|5"
            << "5";
        QTest::newRow("rows of a workforce row without persons stay with it")
            << wf + "(5, 1, 3, '', 0, 'Maurer', 0, 1);" + tr + "(1, 1, 5, 1, 'Maurer', 8, 1);"
            << "1|1|5"
            << "5";
        // The sums are 1 + 2 = 3 persons and 8.0004 + 16 = 24.0004 hours against 24, off by less
        // than 0.001. "Helfer" coming first in the time rows does not matter against "Maurer,
        // Helfer".
        QTest::newRow("agreeing rows stay, types in any order, hours within a thousandth")
            << wf + "(5, 1, 3, '', 3, 'Maurer, Helfer', 24, 1);" + tr +
                   "(1, 1, 5, 1, 'Helfer', 8.0004, 1), (2, 1, 5, 2, 'Maurer', 16, 2);"
            << "1|1|5\n2|1|5"
            << "5";
        // Rows of two reports that share a lost workforce id, their ids interleaved: each report's
        // rows form their own group and go back to their own report's row.
        QTest::newRow("groups never mix reports")
            << wf + "(5, 1, 3, '', 2, 'Maurer', 16, 1), (6, 2, 3, '', 1, 'Helfer', 8, 1);" + tr +
                   "(1, 1, 77, 1, 'Maurer', 8, 1), (2, 2, 77, 1, 'Helfer', 8, 1), (3, 1, 77, 1, 'Maurer', 8, 2);"
            << "1|1|5\n2|2|6\n3|1|5"
            << "5\n6";
    }

    void timeRecordingRepair()
    {
        QFETCH(QString, data);
        QFETCH(QString, timeRows);
        QFETCH(QString, workforce);
        const QString file = path(QStringLiteral("times.mf2"));
        QCOMPARE(buildCurrent(file, data), QString());
        QString error;
        QVERIFY2(repairTimes(file, &error), qPrintable(error));
        QCOMPARE(query(file, "SELECT id, entry_id, workforce_id FROM entry_time_recording ORDER BY id;"), timeRows);
        QCOMPARE(query(file, "SELECT DISTINCT workforce_id FROM entry_time_recording ORDER BY 1;"), workforce);
        // The marker is demanded in every case, also where the rows agreed from the start and
        // nothing was changed. Without it the diary would be examined again at the next open.
        QCOMPARE(query(file, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"), QStringLiteral("done"));
    }

    void timeRecordingRepairRunsOnce_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("runs");
        QTest::newRow("done") << "done" << false;
        QTest::newRow("other value") << "started" << true;
    }

    // Once marked done the repair never runs again; a marker of another value does not make it
    // fail at every open: it runs and marks the diary done.
    void timeRecordingRepairRunsOnce()
    {
        QFETCH(QString, marker);
        QFETCH(bool, runs);
        const QString file = path(QStringLiteral("once.mf2"));
        // Time row 1 points at workforce row 99, which does not exist, and there is no row it
        // could go to. The repair deletes it, so whether it is still there tells whether the
        // repair ran.
        QCOMPARE(buildCurrent(file, QStringLiteral("INSERT INTO meta VALUES ('timeRecordingRepair', '%1');"
                                                   "INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                                   "person_count, person_type, pos) VALUES (1, 1, 99, 1, 'Maurer', 1);")
                                        .arg(marker)),
                 QString());
        QString error;
        // Being skipped counts as success: the call returns true for a diary marked done as well.
        QVERIFY2(repairTimes(file, &error), qPrintable(error));
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry_time_recording;"), runs ? QStringLiteral("0") : "1");
        QCOMPARE(query(file, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"),
                 runs ? QStringLiteral("done") : marker);
    }

    // An error in the middle leaves every time row where it was and the repair unmarked.
    void timeRecordingRepairIsAllOrNothing()
    {
        const QString file = path(QStringLiteral("abort.mf2"));
        // Time row 1 fits row 5 and would be moved, while row 2 fits nothing and would be deleted,
        // which the trigger refuses. RAISE(ABORT) undoes just the failing statement and leaves the
        // transaction open, so a move already made is taken back only if the repair rolls back as
        // a whole.
        QCOMPARE(
            buildCurrent(
                file, QStringLiteral("INSERT INTO entry_workforce (id, entry_id, comment, person_count, person_type, "
                                     "man_hours, pos) VALUES (5, 1, '', 1, 'Maurer', 8, 1);"
                                     "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                     "person_type, hours, pos) VALUES (1, 1, 77, 1, 'Maurer', 8, 1), "
                                     "(2, 1, 78, 1, 'Helfer', 8, 2);"
                                     "CREATE TRIGGER no_delete BEFORE DELETE ON entry_time_recording BEGIN "
                                     "SELECT RAISE(ABORT, 'disk went away'); END;")),
            QString());
        QFile::remove(path(QStringLiteral("abort-before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("abort-before.mf2"))));
        QString error;
        QVERIFY(!repairTimes(file, &error));
        QVERIFY2(error.contains(QStringLiteral("disk went away")), qPrintable(error));
        QVERIFY(sameBytes(file, path(QStringLiteral("abort-before.mf2"))));
    }

    // Every kind of disagreement the repair mends, alone and all in one diary, and a generated
    // diary of many reports: the time rows afterwards, column by column. The expected rows are
    // those the repair gave when it still asked for each workforce row's time rows on its own,
    // except that rows whose workforce row is in their own report now stay with it where they fit
    // no other instead of being deleted.
    void timeRecordingRepairResult_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("timeRows"); // id|entry_id|workforce_id|person_count|person_type|hours

        const QString wf = QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, "
                                          "person_count, person_type, man_hours, pos) VALUES ");
        const QString tr = QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type, hours, pos) VALUES ");
        // Each kind uses reports, workforce ids and time ids of its own, and the time ids rise
        // from kind to kind. Both are needed for the joint diary, where all inserts run together
        // and the expected rows are simply joined in order of id. A workforce id lost in one kind
        // may exist in the joint diary, as 98 and 99 do for report 10; they belong to other
        // reports there, so the outcome is the same.
        const QList<QPair<const char *, QString>> kinds = {
            {"agreeing rows with padded types stay",
             wf + "(10, 1, 3, '', 3, 'Maurer, Helfer', 24, 1);" + tr +
                 "(100, 1, 10, 2, 'Maurer', 16, 1), (101, 1, 10, 1, ' Helfer ', 8.0005, 2);"},
            {"too many persons: the rows go to the free row of the report they fit",
             wf + "(20, 2, 3, '', 2, 'Maurer', 16, 1), (21, 2, 4, '', 3, 'Maurer', 24, 2);" + tr +
                 "(200, 2, 20, 2, 'Maurer', 16, 1), (201, 2, 20, 1, 'Maurer', 8, 2);"},
            {"hours beyond a thousandth",
             wf + "(30, 3, 3, '', 1, 'Polier', 8, 1);" + tr + "(300, 3, 30, 1, 'Polier', 8.01, 1);"},
            {"types differ",
             wf + "(40, 4, 3, '', 2, 'Maurer, Helfer', 16, 1), (41, 4, 3, '', 2, 'Maurer, Polier', 16, 2);" + tr +
                 "(400, 4, 40, 1, 'Maurer', 8, 1), (401, 4, 40, 1, 'Polier', 8, 2);"},
            {"rows of a workforce row without persons go to a free row",
             wf + "(60, 6, 3, '', 0, 'Maurer', 0, 1), (61, 6, 3, '', 1, 'Maurer', 8, 2);" + tr +
                 "(600, 6, 60, 1, 'Maurer', 8, 1);"},
            {"a row pointing at another report's workforce row",
             wf + "(70, 7, 3, '', 1, 'Maurer', 8, 1), (71, 8, 3, '', 1, 'Helfer', 8, 1);" + tr +
                 "(700, 7, 70, 1, 'Maurer', 8, 1), (701, 8, 70, 1, 'Helfer', 8, 1);"},
            {"two free rows fit one group",
             wf + "(80, 9, 3, '', 1, 'Maurer', 8, 1), (81, 9, 4, '', 1, 'Maurer', 8, 2);" + tr +
                 "(800, 9, 88, 1, 'Maurer', 8, 1);"},
            {"two groups fit one free row", wf + "(90, 10, 3, '', 1, 'Maurer', 8, 1);" + tr +
                                                "(900, 10, 98, 1, 'Maurer', 8, 1), (901, 10, 99, 1, 'Maurer', 8, 2);"},
            {"lost rows without types go to a row without types",
             wf + "(95, 11, 3, '', 2, '', 16, 1);" + tr + "(950, 11, 55, 2, '', 16, 1), (951, 11, 55, 0, '', 0, 2);"},
            {"hours missing on both sides",
             wf + "(96, 12, 3, '', 1, 'Maurer', NULL, 1);" + tr + "(960, 12, 96, 1, 'Maurer', NULL, 1);"},
            {"hours missing on the workforce row only",
             wf + "(97, 13, 3, '', 1, 'Maurer', NULL, 1);" + tr + "(970, 13, 97, 1, 'Maurer', 8, 1);"},
            {"a workforce id that is no number",
             wf + "(98, 14, 3, '', 1, 'Maurer', 8, 1);" + tr + "(980, 14, 'x', 1, 'Maurer', 8, 1);"},
            {"types written without a blank after the comma",
             wf + "(99, 15, 3, '', 2, 'Maurer,Helfer', 16, 1);" + tr +
                 "(990, 15, 99, 1, 'Maurer', 8, 1), (991, 15, 99, 1, 'Helfer', 8, 2);"},
            {"rows of one workforce row spread over reports, ids interleaved",
             wf + "(110, 16, 3, '', 2, 'Maurer', 16, 1), (111, 17, 3, '', 2, 'Maurer', 16, 1);" + tr +
                 "(1100, 16, 110, 1, 'Maurer', 8, 1), (1101, 17, 110, 1, 'Maurer', 8, 1), "
                 "(1102, 16, 110, 1, 'Maurer', 8, 2), (1103, 17, 110, 1, 'Maurer', 8, 2);"},
            {"a persons text joined from types with commas takes the rows it was made from",
             wf + "(130, 20, 3, '', 3, 'Maurer', 24, 1), (131, 20, 4, '', 2, 'Lahtinen, Aho, Nieminen', 16, 2);" + tr +
                 "(1300, 20, 130, 1, 'Lahtinen, Aho', 8, 1), (1301, 20, 130, 1, 'Nieminen', 8, 2);"},
        };
        // The entries match the kinds by index, so a new kind needs its rows at the same place
        // here. Rows 200 and 201 add up to 3 persons and 24 hours, too many for row 20 but right
        // for 21. Row 300 is off by 0.01 and stays, as no other row fits. Row 800 has two
        // candidates and is deleted. Rows 900 and 901 both fit row 90, but a row is taken once:
        // the first group gets it, the second is deleted.
        const QStringList expected = {
            "100|1|10|2|Maurer|16.0\n101|1|10|1| Helfer |8.0005",
            "200|2|21|2|Maurer|16.0\n201|2|21|1|Maurer|8.0",
            "300|3|30|1|Polier|8.01",
            "400|4|41|1|Maurer|8.0\n401|4|41|1|Polier|8.0",
            "600|6|61|1|Maurer|8.0",
            "700|7|70|1|Maurer|8.0\n701|8|71|1|Helfer|8.0",
            "",
            "900|10|90|1|Maurer|8.0",
            "950|11|95|2||16.0\n951|11|95|0||0.0",
            "960|12|96|1|Maurer|",
            "970|13|97|1|Maurer|8.0",
            "980|14|98|1|Maurer|8.0",
            "990|15|99|1|Maurer|8.0\n991|15|99|1|Helfer|8.0",
            "1100|16|110|1|Maurer|8.0\n1101|17|111|1|Maurer|8.0\n1102|16|110|1|Maurer|8.0\n1103|17|111|1|Maurer|8.0",
            "1300|20|131|1|Lahtinen, Aho|8.0\n1301|20|131|1|Nieminen|8.0",
        };
        QString all;
        QStringList allExpected;
        for (int i = 0; i < kinds.size(); ++i) {
            // value() gives an empty string beyond the end of the list, which reads as the
            // expectation that no time row is left.
            QTest::newRow(kinds.at(i).first) << kinds.at(i).second << expected.value(i);
            all += kinds.at(i).second;
            if (!expected.value(i).isEmpty())
                allExpected << expected.value(i);
        }
        // Together the kinds must come out as they do alone, which shows that repairing one report
        // does not disturb another and that no row is given away twice.
        QTest::newRow("every kind in one diary") << all << allExpected.join(QLatin1Char('\n'));
        // The result is too long to write out, so only its hash is kept. It covers the generated
        // input, the repair's choices and the text form of the query's output; a change to any of
        // these gives another hash.
        QTest::newRow("generated diary") << generatedTimeRecording()
                                         << QStringLiteral("md5:fdf8a8b2ec0a889ef04b9338f4cb4ff9");
    }

    void timeRecordingRepairResult()
    {
        QFETCH(QString, data);
        QFETCH(QString, timeRows);
        const QString file = path(QStringLiteral("result.mf2"));
        QFile::remove(file);
        QCOMPARE(buildCurrent(file, data), QString());
        QString error;
        QVERIFY2(repairTimes(file, &error), qPrintable(error));
        QString rows = query(file, "SELECT id, entry_id, workforce_id, person_count, person_type, hours FROM "
                                   "entry_time_recording ORDER BY id;");
        // The rows are hashed as UTF-8, which fixes the bytes of "Kranführer" regardless of the
        // locale. Expected values without the prefix are compared as plain text and show the
        // differing rows on failure.
        if (timeRows.startsWith(QLatin1String("md5:")))
            rows = QStringLiteral("md5:") +
                   QString::fromLatin1(QCryptographicHash::hash(rows.toUtf8(), QCryptographicHash::Md5).toHex());
        QCOMPARE(rows, timeRows);
        QCOMPARE(query(file, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"), QStringLiteral("done"));
    }

    void photoAndDefectRepairs_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("convertComments");
        QTest::addColumn<QString>("photos");  // id|pos|company_id|relation_id|comment
        QTest::addColumn<QString>("defects"); // id|entry_id|description|company_id|pos|image_cnt

        const QString ph = QStringLiteral("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, "
                                          "company_id, date, relation_id) VALUES ");
        const QString df = QStringLiteral("INSERT INTO entry_progress (id, entry_id, type, description, company_id, "
                                          "roomname, roombook_number, pos, image_cnt) VALUES ");
        // Report 2 carries a text in its deficiencies column, which the repair turns into a defect
        // row. The id counter stands at 10, so that row gets 11, or 12 where another new defect
        // was made before it. This is why every expected list below ends with "Putz rissig".
        const QString reports = QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES "
            "(1, 0, '001', '2024-01-02', '', '', '', '', '', '', '', '', '', '', 0, 1, 1),"
            "(2, 0, '002', '2024-01-03', '', '', '', '', '', '', '', '', '', 'Putz rissig', 0, 1, 1);"
            "INSERT INTO id_generator VALUES ('entry_progress', 10);");

        // Photos 6 and 7 share position 3; the lower id goes first although 7 was inserted
        // earlier, giving 2 and 3. Photo 8 is of another type and keeps position 1, as each type
        // is numbered on its own.
        QTest::newRow("positions 1, 3, 3 become 1, 2, 3 in the same order")
            << reports + ph +
                   "(7, 1, 3, 1, '', '', NULL, '', -1), (5, 1, 1, 1, '', '', NULL, '', -1), "
                   "(6, 1, 3, 1, '', '', NULL, '', -1), (8, 1, 1, 2, '', '', NULL, '', -1);"
            << false << "5|1||-1|\n6|2||-1|\n7|3||-1|\n8|1||-1|"
            << "11|2|Putz rissig||1|0";
        // Photo 5 belongs to defect 3 and takes over its company 12 in place of 4. Photo 6 names
        // defect 42, which does not exist: its company becomes 0 while the link itself is left as
        // it was.
        QTest::newRow("linked defect photo takes the defect's company")
            << reports + df + "(3, 1, 4, 'Riss', 12, '', '', 1, 1);" + ph +
                   "(5, 1, 1, 2, '', '', 4, '', 3), (6, 1, 2, 2, '', '', 4, '', 42);"
            << false << "5|1|12|3|\n6|2|0|42|"
            << "3|1|Riss|12|1|1\n11|2|Putz rissig||1|0";
        // Photos 5, 6 and 7 share comment and company, so they get one new defect, 11, at position
        // 2 after the existing one, with an image count of 3. Photo 9 has the same text but
        // company 9, which matches defect 3, so it is linked there and the count rises from 0 to
        // 1. Photo 8 has no comment and stays unlinked. The comments used are emptied.
        QTest::newRow("defect photo comments become defect rows")
            << reports + df + "(3, 1, 4, 'Riss', 9, '', '', 1, 0);" + ph +
                   "(5, 1, 1, 2, '', 'Riss', 4, '', NULL), (6, 1, 2, 2, '', 'Riss', 4, '', NULL), "
                   "(7, 1, 3, 2, '', 'Riss', 4, '', NULL), (8, 1, 4, 2, '', '', 4, '', NULL), "
                   "(9, 1, 5, 2, '', 'Riss', 9, '', NULL);"
            << true << "5|1|4|11|\n6|2|4|11|\n7|3|4|11|\n8|4|4||\n9|5|9|3|"
            << "3|1|Riss|9|1|1\n11|1|Riss|4|2|3\n12|2|Putz rissig||1|0";
        QTest::newRow("comments stay without the link migration")
            << reports + ph + "(5, 1, 1, 2, '', 'Riss', 4, '', NULL);" << false << "5|1|4||Riss"
            << "11|2|Putz rissig||1|0";
    }

    void photoAndDefectRepairs()
    {
        QFETCH(QString, data);
        QFETCH(bool, convertComments);
        QFETCH(QString, photos);
        QFETCH(QString, defects);
        const QString file = path(QStringLiteral("photos.mf2"));
        QCOMPARE(buildCurrent(file, data), QString());
        QVERIFY(repairPhotos(file, convertComments));
        QCOMPARE(query(file, "SELECT id, pos, company_id, relation_id, comment FROM entry_photo ORDER BY id;"), photos);
        QCOMPARE(query(file, "SELECT id, entry_id, description, company_id, pos, image_cnt FROM entry_progress "
                             "ORDER BY id;"),
                 defects);
        // The text of a report must be gone once it has become a defect row, or the next open
        // would make the same defect again.
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry WHERE deficiencies <> '';"), QStringLiteral("0"));
        // Nothing is left to repair: a second run changes no byte.
        QFile::remove(path(QStringLiteral("photos-before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("photos-before.mf2"))));
        // Comments are not converted this time, as the links are no longer new. Comparing bytes
        // instead of rows also catches a write that puts back the same values.
        QVERIFY(repairPhotos(file, false));
        QVERIFY(sameBytes(file, path(QStringLiteral("photos-before.mf2"))));
    }

    // Rows of the address lists: a firm of the roofers' and its frozen copies, as the table rows
    // below give them (telephone changed where told).
    static QString companyRows(const QStringList &values)
    {
        return QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES %1;")
            .arg(values.join(QStringLiteral(", ")));
    }
    // The telephone is handed over as a finished SQL literal, quotes included. The category's sign
    // tells a live row from a frozen copy: 2 is a firm and -2 a copy of one, 1 a person and -1 a
    // copy.
    static QString companyRow(int id, int category, const QString &telephone = QStringLiteral("'07633 1'"))
    {
        // The id fills the position too, since %1 stands in both places. A copy therefore always
        // differs from its source in position and must be matched regardless of it.
        return QStringLiteral("(%1, %2, 'Dach', '', '', 'Dach Huber', 'Hauptstr. 1', '79219', 'Staufen', %3, '', "
                              "'', '', %1)")
            .arg(id)
            .arg(category)
            .arg(telephone);
    }
    // The records a diary file holds, empty without the table.
    QString copyRecords(const QString &file)
    {
        // The table is looked up first because selecting from a missing one is an error, and a
        // diary in which nothing was ever recorded need not have it.
        return query(file, "SELECT count(*) FROM sqlite_master WHERE name = 'company_copy_origin';") ==
                       QLatin1String("1")
                   ? query(file, "SELECT copy_id, source_id FROM company_copy_origin ORDER BY copy_id;")
                   : QString();
    }

    // Frozen copies an earlier version made carry no record of their row: each copy equal to
    // exactly one live row of its list in every field gets that row recorded; a copy equal to
    // none, to two, or only to a row of the other list gets none, and a record there is stays.
    // The migration leaves that for later and changes no byte of such a file; the tracing raises
    // no flag either, and a diary without copies to trace is not written by it.
    void copyOriginsRecorded_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("records");
        const auto rows = [](const QStringList &values) { return companyRows(values); };
        const auto row = [](int id, int category, const QString &telephone = QStringLiteral("'07633 1'")) {
            return companyRow(id, category, telephone);
        };
        QTest::newRow("equal to one firm") << rows({row(1, 2), row(50, -2), row(51, -2)}) << "50|1\n51|1";
        QTest::newRow("equal to one person") << rows({row(1, 1), row(50, -1)}) << "50|1";
        QTest::newRow("firm edited since") << rows({row(1, 2, QStringLiteral("'07633 9'")), row(50, -2)}) << "";
        // Firms 1 and 2 differ in nothing but id and position, so the copy could be of either and
        // gets no record.
        QTest::newRow("equal to two firms") << rows({row(1, 2), row(2, 2), row(50, -2)}) << "";
        QTest::newRow("equal to a person only") << rows({row(1, 1), row(50, -2)}) << "";
        QTest::newRow("two firms, a copy of each")
            << rows({row(1, 2), row(2, 2, QStringLiteral("'0'")), row(50, -2), row(51, -2, QStringLiteral("'0'")),
                     row(52, -2, QStringLiteral("'9'"))})
            << "50|1\n51|2";
        // Copy 50 equals firm 1, yet its record names firm 2. The record wins, because it was made
        // when the source was known, and equality is only a way to infer one.
        QTest::newRow("recorded before")
            << rows({row(1, 2), row(2, 2, QStringLiteral("'0'")), row(50, -2)}) +
                   QStringLiteral("CREATE TABLE company_copy_origin (copy_id INTEGER NOT NULL PRIMARY KEY, "
                                  "source_id INTEGER NOT NULL); INSERT INTO company_copy_origin VALUES (50, 2);")
            << "50|2";
        QTest::newRow("no copies") << rows({row(1, 2)}) << "";
    }
    void copyOriginsRecorded()
    {
        QFETCH(QString, rows);
        QFETCH(QString, records);
        const QString file = path(QStringLiteral("copies.mf2"));
        QFile::remove(file);
        // The address list is emptied first so that only the rows given here can be candidates; a
        // further equal firm would make a match ambiguous.
        QCOMPARE(buildCurrent(file, QStringLiteral("DELETE FROM company;") + rows), QString());
        const QString before = path(QStringLiteral("copies-before.mf2"));
        QFile::remove(before);
        QVERIFY(QFile::copy(file, before));
        int flags = -1;
        QCOMPARE(int(migrate(file, &flags)), int(HNXSchemaMigration::Migrated));
        QCOMPARE(flags, 0);
        QVERIFY2(sameBytes(file, before), "the migration wrote the file");
        const QString recordedBefore = copyRecords(file);
        // Gives the number of copies newly recorded, or the error text in its place when the count
        // is negative, so a failed comparison shows the reason.
        const auto trace = [&] {
            int count = -2;
            QString error;
            onDatabase(file, [&](QSqlDatabase &db) { count = HNXCompanyCopyOrigin::recordEqualCopies(db, &error); });
            return count < 0 ? error : QString::number(count);
        };
        // The expected count is the number of lines, newlines plus one, less the records there
        // were before, one bar each. "50|1\n51|1" gives 1 + 1 - 0 = 2, and the row recorded before
        // gives 0 + 1 - 1 = 0. Empty text is handled apart, as it would count as one line.
        QCOMPARE(trace(), QString::number(records.isEmpty() ? 0
                                                            : records.count(QLatin1Char('\n')) + 1 -
                                                                  recordedBefore.count(QLatin1Char('|'))));
        QCOMPARE(copyRecords(file), records);
        // This also covers diaries that do have copies but none with a single match: looking in
        // vain may not even create the table.
        if (!rows.contains(QLatin1String("company_copy_origin")) && records.isEmpty())
            QVERIFY2(sameBytes(file, before), "a diary without copies to trace was written");
        // Traced again, with the firms edited meanwhile, the records stay as they were made.
        query(file, "UPDATE company SET telephone = '1' WHERE category > 0;");
        // The copies no longer equal their firms now. No new record is found, and those made
        // earlier are not withdrawn.
        QCOMPARE(trace(), QStringLiteral("0"));
        QCOMPARE(copyRecords(file), records);
    }

    // An open leaves the tracing for later: the connection traces the copies before the first
    // change to a row of the address lists, whatever makes it, or when a list asks first; a
    // change that leaves the rows as the copies knew them (their order) does not trace them.
    void copyOriginsLookedForWhenFirstNeeded_data()
    {
        QTest::addColumn<QString>("change");  // empty: a list asks first
        QTest::addColumn<QString>("records"); // after the change, before a list asks
        QTest::addColumn<QString>("traced");  // once a list has asked
        const QString both = QStringLiteral("50|1\n51|1");
        // After the change no firm equals the copies, so finding both records proves that the
        // tracing ran before the row was altered and not after.
        QTest::newRow("renamed") << QStringLiteral("UPDATE company SET company = 'Huber Bedachungen' WHERE id = 1")
                                 << both << both;
        QTest::newRow("moved into the other list")
            << QStringLiteral("UPDATE company SET category = 1 WHERE id = 1") << both << both;
        QTest::newRow("deleted") << QStringLiteral("DELETE FROM company WHERE id = 1") << both << both;
        // Once a second equal firm is in the list the copies would be ambiguous, so the tracing
        // has to happen before the insert takes effect.
        QTest::newRow("an equal firm added") << companyRows({companyRow(3, 2)}) << both << both;
        // A new copy does not alter any source, so the wait goes on. When a list asks later, the
        // added copy is traced along with the others, which makes three records.
        QTest::newRow("a copy added") << companyRows({companyRow(52, -2)}) << QString()
                                      << QStringLiteral("50|1\n51|1\n52|1");
        QTest::newRow("reordered") << QStringLiteral("UPDATE company SET pos = 9 WHERE id = 1") << QString() << both;
        QTest::newRow("a list asks first") << QString() << QString() << both;
    }
    void copyOriginsLookedForWhenFirstNeeded()
    {
        QFETCH(QString, change);
        QFETCH(QString, records);
        QFETCH(QString, traced);
        const QString file = path(QStringLiteral("later.mf2"));
        QFile::remove(file);
        QCOMPARE(buildCurrent(file, QStringLiteral("DELETE FROM company;") +
                                        companyRows({companyRow(1, 2), companyRow(50, -2), companyRow(51, -2)})),
                 QString());
        // Everything from setting up the wait to the last check runs inside one connection,
        // because the wait belongs to the connection and would end with it.
        onDatabase(file, [&](QSqlDatabase &db) {
            QString error;
            QVERIFY2(HNXCompanyCopyOrigin::lookForLater(db, &error), qPrintable(error));
            QSqlQuery sql(db);
            // A failed SELECT counts as no records, since the table may not exist before the
            // tracing. The same query object serves the change and the reads, so each read sees
            // the state on this connection at once.
            const auto recorded = [&sql] {
                QStringList rows;
                if (sql.exec(QStringLiteral("SELECT copy_id, source_id FROM company_copy_origin ORDER BY copy_id")))
                    while (sql.next())
                        rows << sql.value(0).toString() + QLatin1Char('|') + sql.value(1).toString();
                return rows.join(QLatin1Char('\n'));
            };
            QCOMPARE(recorded(), QString());
            if (!change.isEmpty())
                QVERIFY2(sql.exec(change), qPrintable(sql.lastError().text()));
            QCOMPARE(recorded(), records);
            // Stands for a list asking. Where the change has already caused the tracing this must
            // add nothing, so both expected texts are equal in those rows.
            QVERIFY(HNXCompanyCopyOrigin::lookedFor(db));
            QCOMPARE(recorded(), traced);
            // Traced, the connection keeps nothing of the wait.
            QVERIFY(sql.exec(QStringLiteral("SELECT count(*) FROM sqlite_temp_master")) && sql.next());
            // SQLite keeps temporary objects per connection in this table. A count of 0 shows that
            // whatever watched for the first change is removed, so later changes run without it.
            QCOMPARE(sql.value(0).toInt(), 0);
        });
        QCOMPARE(query(file, "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }

    // The oldest layout through the whole chain that opening runs: migrations, then repairs.
    void oldestLayoutRepaired()
    {
        const QString file = path(QStringLiteral("old2.mf2"));
        QCOMPARE(build(file, {sql("oldest.sql")}), QString());
        int flags = 0;
        QCOMPARE(int(migrate(file, &flags)), int(HNXSchemaMigration::Migrated));
        QVERIFY(repairTimes(file));
        // Bit 4 tells that the migration has just added the photo links. Only then are photo
        // comments turned into defects; passing true for a diary that already had links would
        // convert comments that are meant to stay.
        QVERIFY(repairPhotos(file, (flags & 4) != 0));
        // Time rows agree with their workforce rows: the repair left them all.
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry_time_recording;"), QStringLiteral("6"));
        QCOMPARE(query(file, "SELECT id, pos, relation_id, comment FROM entry_photo ORDER BY id;"),
                 QStringLiteral("1|1|3|\n2|2|3|\n3|3||\n4|1||Ansicht Nord"));
        // Rows 1 and 2 came from the migration, row 2 being of another type and so left out here.
        // The repairs add 3 and 4, the next free ids; the missing company of row 4 shows as null,
        // unlike the 0 of row 3.
        QCOMPARE(query(file, "SELECT id, description, IFNULL(company_id, 'null'), pos, image_cnt FROM entry_progress "
                             "WHERE type = 4 ORDER BY id;"),
                 QStringLiteral("1|Fliesen lose|3|1|\n3|Riss|0|2|2\n4|Putz rissig|null|3|0"));
        // The counter has moved on with the two defects added by the repairs and again equals the
        // highest id.
        QCOMPARE(query(file, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_progress';"),
                 QStringLiteral("4"));
        QCOMPARE(query(file, "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }
};

// The moc output included below has to come after the class, since a Q_OBJECT class declared in a
// source file has no header through which its meta-object code could be compiled.
HNX_TEST_MAIN(TestStoreMigration)
#include "tst_store_migration.moc"
