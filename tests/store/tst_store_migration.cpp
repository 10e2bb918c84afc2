#include "hnxdatarepair.h"
#include "hnxschemamigration.h"
#include "hnxtest.h"
#include "storefixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <functional>

using namespace storefixture;

// Schema migrations of older diaries and the data repairs at open, on fixture diaries built
// by the sqlite3 program; results read back through sqlite3 as well.
class TestStoreMigration : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Runs fn on a connection to file, closed and removed before returning.
    void onDatabase(const QString &file, const std::function<void(QSqlDatabase &)> &fn)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            fn(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("test"));
    }

    HNXSchemaMigration::Result migrate(const QString &file, int *flags = nullptr, QString *error = nullptr)
    {
        HNXSchemaMigration::Result result = HNXSchemaMigration::SqlFailed;
        onDatabase(file, [&](QSqlDatabase &db) {
            HNXSchemaMigration migration(db);
            result = migration.run();
            if (flags)
                *flags = (migration.converted() ? 1 : 0) | (migration.structureExtended() ? 2 : 0) |
                         (migration.defectPhotoLinksAdded() ? 4 : 0);
            if (error)
                *error = migration.errorText();
        });
        return result;
    }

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

    bool repairPhotos(const QString &file, bool convertComments)
    {
        bool ok = false;
        onDatabase(file, [&](QSqlDatabase &db) { ok = HNXDataRepair(db).repairPhotosAndDefects(convertComments); });
        return ok;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void parseTableColumns_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QStringList>("columns"); // name=type, sorted by name

        QTest::newRow("one line") << "CREATE TABLE t(id INTEGER NOT NULL PRIMARY KEY,date DATE NOT NULL)"
                                  << QStringList{"date=DATE NOT NULL", "id=INTEGER NOT NULL PRIMARY KEY"};
        QTest::newRow("line breaks and tabs")
            << "CREATE TABLE t (\n\tid   INTEGER\n NOT NULL PRIMARY KEY ,\n\tdate\tDATE NOT NULL\n)"
            << QStringList{"date=DATE NOT NULL", "id=INTEGER NOT NULL PRIMARY KEY"};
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
        got.sort();
        QCOMPARE(got, columns);
    }

    void migrate_data()
    {
        QTest::addColumn<QStringList>("sqlFiles");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("flags"); // 1 converted, 2 structure extended, 4 photo links added

        const QString current = currentSchema();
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
        QFile::remove(path(QStringLiteral("before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("before.mf2"))));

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
        QVERIFY2(error.contains(QStringLiteral("count1")), qPrintable(error));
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
        QCOMPARE(query(file, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_time_recording';"),
                 QStringLiteral("6"));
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

        const QString wf = QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, "
                                          "person_count, person_type, man_hours, pos) VALUES ");
        const QString tr = QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type, hours, pos) VALUES ");
        QTest::newRow("orphan without a free workforce row is deleted") << tr + "(1, 1, 99, 1, 'Maurer', 8, 1);"
                                                                        << ""
                                                                        << "";
        QTest::newRow("lost rows go back to the one workforce row they fit")
            << wf + "(5, 1, 3, '', 3, 'Maurer', 24, 1);" + tr +
                   "(1, 1, 77, 2, 'Maurer', 16, 1), (2, 1, 77, 1, 'Maurer', 8, 2);"
            << "1|1|5\n2|1|5"
            << "5";
        QTest::newRow("two workforce rows fit: the group is deleted")
            << wf + "(5, 1, 3, '', 1, 'Maurer', 8, 1), (6, 1, 4, '', 1, 'Maurer', 8, 2);" + tr +
                   "(1, 1, 77, 1, 'Maurer', 8, 1);"
            << ""
            << "";
        QTest::newRow("rows adding up to more persons than their row are deleted")
            << wf + "(5, 1, 3, '', 2, 'Maurer', 16, 1);" + tr +
                   "(1, 1, 5, 2, 'Maurer', 8, 1), (2, 1, 5, 1, 'Maurer', 8, 2);"
            << ""
            << "";
        QTest::newRow("rows of a workforce row without persons are deleted")
            << wf + "(5, 1, 3, '', 0, 'Maurer', 0, 1);" + tr + "(1, 1, 5, 1, 'Maurer', 8, 1);"
            << ""
            << "";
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
        QCOMPARE(buildCurrent(file, QStringLiteral("INSERT INTO meta VALUES ('timeRecordingRepair', '%1');"
                                                   "INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                                   "person_count, person_type, pos) VALUES (1, 1, 99, 1, 'Maurer', 1);")
                                        .arg(marker)),
                 QString());
        QString error;
        QVERIFY2(repairTimes(file, &error), qPrintable(error));
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry_time_recording;"), runs ? QStringLiteral("0") : "1");
        QCOMPARE(query(file, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"),
                 runs ? QStringLiteral("done") : marker);
    }

    // An error in the middle leaves every time row where it was and the repair unmarked.
    void timeRecordingRepairIsAllOrNothing()
    {
        const QString file = path(QStringLiteral("abort.mf2"));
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
        const QString reports = QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) VALUES "
            "(1, 0, '001', '2024-01-02', '', '', '', '', '', '', '', '', '', '', 0, 1, 1),"
            "(2, 0, '002', '2024-01-03', '', '', '', '', '', '', '', '', '', 'Putz rissig', 0, 1, 1);"
            "INSERT INTO id_generator VALUES ('entry_progress', 10);");

        QTest::newRow("positions 1, 3, 3 become 1, 2, 3 in the same order")
            << reports + ph +
                   "(7, 1, 3, 1, '', '', NULL, '', -1), (5, 1, 1, 1, '', '', NULL, '', -1), "
                   "(6, 1, 3, 1, '', '', NULL, '', -1), (8, 1, 1, 2, '', '', NULL, '', -1);"
            << false << "5|1||-1|\n6|2||-1|\n7|3||-1|\n8|1||-1|"
            << "11|2|Putz rissig||1|0";
        QTest::newRow("linked defect photo takes the defect's company")
            << reports + df + "(3, 1, 4, 'Riss', 12, '', '', 1, 1);" + ph +
                   "(5, 1, 1, 2, '', '', 4, '', 3), (6, 1, 2, 2, '', '', 4, '', 42);"
            << false << "5|1|12|3|\n6|2|0|42|"
            << "3|1|Riss|12|1|1\n11|2|Putz rissig||1|0";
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
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry WHERE deficiencies <> '';"), QStringLiteral("0"));
        // Nothing is left to repair: a second run changes no byte.
        QFile::remove(path(QStringLiteral("photos-before.mf2")));
        QVERIFY(QFile::copy(file, path(QStringLiteral("photos-before.mf2"))));
        QVERIFY(repairPhotos(file, false));
        QVERIFY(sameBytes(file, path(QStringLiteral("photos-before.mf2"))));
    }

    // The oldest layout through the whole chain that opening runs: migrations, then repairs.
    void oldestLayoutRepaired()
    {
        const QString file = path(QStringLiteral("old2.mf2"));
        QCOMPARE(build(file, {sql("oldest.sql")}), QString());
        int flags = 0;
        QCOMPARE(int(migrate(file, &flags)), int(HNXSchemaMigration::Migrated));
        QVERIFY(repairTimes(file));
        QVERIFY(repairPhotos(file, (flags & 4) != 0));
        // Time rows agree with their workforce rows: the repair left them all.
        QCOMPARE(query(file, "SELECT COUNT(*) FROM entry_time_recording;"), QStringLiteral("6"));
        QCOMPARE(query(file, "SELECT id, pos, relation_id, comment FROM entry_photo ORDER BY id;"),
                 QStringLiteral("1|1|3|\n2|2|3|\n3|3||\n4|1||Ansicht Nord"));
        QCOMPARE(query(file, "SELECT id, description, IFNULL(company_id, 'null'), pos, image_cnt FROM entry_progress "
                             "WHERE type = 4 ORDER BY id;"),
                 QStringLiteral("1|Fliesen lose|3|1|\n3|Riss|0|2|2\n4|Putz rissig|null|3|0"));
        QCOMPARE(query(file, "SELECT id_counter FROM id_generator WHERE id_table = 'entry_progress';"),
                 QStringLiteral("4"));
        QCOMPARE(query(file, "PRAGMA integrity_check;"), QStringLiteral("ok"));
    }
};

HNX_TEST_MAIN(TestStoreMigration)
#include "tst_store_migration.moc"
