#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxreportsynchronisation.h"
#include "hnxreportsynchronisationresult.h"
#include "hnxtest.h"
#include "ownnamespace.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

// Reports of exchange files built by the sqlite3 program from the exchange schema, imported into
// a saved diary named Bau.mf2.
class TestReportImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importsReportWithItsRows();
    void refusesFile_data();
    void refusesFile();
    void replacesMatchingReport();
    void rowsStayWithTheirReports();
    void olderFileLacksColumns();
    void laterReportOfTheFileFindsEarlierOne_data();
    void laterReportOfTheFileFindsEarlierOne();
    void failedReportLeavesDiaryAsItWas_data();
    void failedReportLeavesDiaryAsItWas();
    void widensBeforeReplacing();
    void turnsAwayOlderAndLockedAndDeleted();
    void chosenFileEndsWithSaveChoice_data();
    void chosenFileEndsWithSaveChoice();
    void fileThatCannotGoIsReported();
    void diskFullMidImportKeepsWhatTheSummarySays();
    void folderRunStopsAtFileThatDoesNotOpen();
    void asksToRenumber_data();
    void asksToRenumber();
    void renumberingAnswerHoldsForTheRun_data();
    void renumberingAnswerHoldsForTheRun();
    void summaryShortensNumbers_data();
    void summaryShortensNumbers();
    void findsPendingFilesByExactName();
    void refusesCorruptAndMissingFiles();
    void takesOverMasterData();
    void refusedOrFailedMasterDataChangeNothing_data();
    void refusedOrFailedMasterDataChangeNothing();
    void uncomparableVersionPasses_data();
    void uncomparableVersionPasses();
    void unreadableNumbersAndDates_data();
    void unreadableNumbersAndDates();
    void documentsOutsideTheFolder_data();
    void documentsOutsideTheFolder();

private:
    // An exchange file with meta rows and the given extra statements; empty database/version
    // values are written as such.
    QString makeExchangeFile(const QString &name, const QString &extraSql,
                             const QString &database = QStringLiteral("Bau.mf2"),
                             const QString &version = QStringLiteral("0.1"),
                             const QString &creation = QStringLiteral("2024-05-06T17:45:09"));
    QString dump() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HNXDocument> m_document;
    std::unique_ptr<doctest::FakeShell> m_shell;
};

namespace
{
QString reportRow(int id, const QString &number, const QString &date, const QString &userId, const QString &creation,
                  int audio = 0, int locked = 0)
{
    return QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                          "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                          "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                          "print_telephone_notice, progress_audio_id, user_id, creation_date) VALUES (%1, %7, '%2', "
                          "'%3', '07:00', '16:00', '08:00', 'sonnig', '', '', '20', '50', 'Fortschritt', '', 0, 0, 0, "
                          "%6, %4, %5);")
        .arg(id)
        .arg(number, date, userId.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + userId + QLatin1Char('\''),
             creation.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + creation + QLatin1Char('\''))
        .arg(audio)
        .arg(locked);
}

int count(const HNXDocument &document, const QString &table)
{
    return doctest::query(document, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}
} // namespace

void TestReportImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_shell = std::make_unique<doctest::FakeShell>();
    m_document = std::make_unique<HNXDocument>();
    QVERIFY(m_document->create());
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM entry")));
    QCOMPARE(m_document->save(m_dir->path() + QStringLiteral("/Bau.mf2")), 0);
    m_document->modelEntryAll()->select();
}

void TestReportImport::cleanup()
{
    if (m_document && m_document->isValid())
        m_document->close();
    m_document.reset();
    m_shell.reset();
    m_dir.reset();
}

QString TestReportImport::makeExchangeFile(const QString &name, const QString &extraSql, const QString &database,
                                           const QString &version, const QString &creation)
{
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return QString();
    const QString sql = QString::fromUtf8(schema.readAll()) +
                        QStringLiteral("INSERT INTO meta VALUES ('database', '%1'); INSERT INTO meta VALUES "
                                       "('fileversion', '%2'); INSERT INTO meta VALUES ('creationDateTime', '%3');")
                            .arg(database, version, creation) +
                        extraSql;
    int code = -1;
    hnxtest::sqlite3(path, sql, &code);
    return code == 0 ? path : QString();
}

QString TestReportImport::dump() const
{
    return doctest::query(*m_document, QStringLiteral(".dump"));
}

void TestReportImport::importsReportWithItsRows()
{
    ScriptedPrompt prompt;
    const QString sql =
        reportRow(7, QStringLiteral("005"), QStringLiteral("2024-05-06"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-06T08:00:00"), 3) +
        // A date not in ISO form is copied as it stands; NULL times stay NULL.
        QStringLiteral(
            "INSERT INTO audio VALUES (3, x'494433', '2024-05-06', '08:01', 2);"
            "INSERT INTO entry_attendee VALUES (1, 7, 4, '', 1);"
            "INSERT INTO entry_workforce VALUES (11, 7, 4, 'Maurer', 3, 'Facharbeiter', 24.0, 1);"
            "INSERT INTO entry_time_recording VALUES (21, 7, 11, 3, 'Facharbeiter', '07:00', '15:00', 30, 7.5, 1);"
            "INSERT INTO entry_progress VALUES (31, 7, 4, 'Riss', 4, '6.5.24', 'Keller', '', 1, 1);"
            "INSERT INTO image VALUES (41, x'FFD8FF', 'image/jpeg', 10, 10, x'FFD8', 'image/jpeg', 2, 2);"
            "INSERT INTO entry_photo VALUES (51, 7, 1, 2, 41, 'Riss', '', 4, '2024-05-06', 31);"
            "INSERT INTO entry_photo VALUES (52, 7, 2, 1, 41, 'Wand', '', 4, '2024-05-06', 99);"
            "INSERT INTO entry_photo VALUES (53, 7, 3, 1, 77, 'fehlt', '', 4, '2024-05-06', 0);"
            "INSERT INTO entry_equipment VALUES (61, 7, 'Kran', 'Nord', 4, NULL, NULL, 8, 0, '', '', 1);");
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());

    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::Imported));

    const int id = doctest::query(*m_document, QStringLiteral("SELECT id FROM entry")).toInt();
    QVERIFY(id > 0);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT entrycounter FROM hnx WHERE id = 1")).toInt(), id);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, locked, exported_by_app, import_version FROM "
                                                        "entry")),
             QStringLiteral("005 (Entwurf)|0|0|2024-05-06T17:45:09"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT hex(a.recording) FROM entry e JOIN audio a ON "
                                                        "a.id = e.progress_audio_id")),
             QStringLiteral("494433"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT entry_id = %1, comment IS NOT NULL, comment FROM "
                                                        "entry_attendee")
                                             .arg(id)),
             QStringLiteral("1|1|"));
    // Working times hang on the copied workforce row.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT COUNT(*) FROM entry_time_recording t JOIN "
                                                        "entry_workforce w ON t.workforce_id = w.id")),
             QStringLiteral("1"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT date FROM entry_progress")), QStringLiteral("6.5.24"));
    // The shared picture is copied once per photo and both refer to the last copy; the defect
    // photo refers to the copied defect, the others to nothing.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT p.caption, p.photo_image_id = (SELECT MAX(id) FROM "
                                                        "image), p.relation_id = (SELECT id FROM entry_progress), "
                                                        "p.relation_id FROM entry_photo p WHERE p.photo_image_id > 0 "
                                                        "ORDER BY p.pos")),
             QStringLiteral("Riss|1|1|%1\nWand|1|0|0")
                 .arg(doctest::query(*m_document, QStringLiteral("SELECT id FROM entry_progress"))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT photo_image_id FROM entry_photo WHERE caption = "
                                                        "'fehlt'")),
             QStringLiteral("0"));
    QCOMPARE(count(*m_document, QStringLiteral("image")), 2);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT entry_time IS NULL FROM entry_equipment")),
             QStringLiteral("1"));
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    QVERIFY(sync.summary().contains(QStringLiteral("Bericht 005")));
    sync.clearResults();
}

void TestReportImport::refusesFile_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("2024-05-06T17:45:09");
    const QString invalid = QStringLiteral("keine gültige Austauschdatei");
    const QString other = QStringLiteral("kann nur in das Merkfolio");
    QTest::newRow("empty database") << QString() << "0.1" << ok << invalid;
    QTest::newRow("parent folder") << "../Bau.mf2"
                                   << "0.1" << ok << invalid;
    QTest::newRow("absolute") << "/tmp/Bau.mf2"
                              << "0.1" << ok << invalid;
    QTest::newRow("backslash") << "x\\Bau.mf2"
                               << "0.1" << ok << invalid;
    QTest::newRow("other suffix") << "Bau.txt"
                                  << "0.1" << ok << invalid;
    QTest::newRow("other diary ending alike") << "NeuBau.mf2"
                                              << "0.1" << ok << other;
    QTest::newRow("differs in case") << "bau.mf2"
                                     << "0.1" << ok << other;
    QTest::newRow("version empty") << "Bau.mf2"
                                   << "" << ok
                                   << "\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
    QTest::newRow("version -1.5") << "Bau.mf2"
                                  << "-1.5" << ok << "älteren Version";
    QTest::newRow("version 0.2") << "Bau.mf2"
                                 << "0.2" << ok << "Update der Merkfolio Software";
    QTest::newRow("version 1.0") << "Bau.mf2"
                                 << "1.0" << ok << "Update der Merkfolio Software";
    QTest::newRow("version 0.0") << "Bau.mf2"
                                 << "0.0" << ok << "älteren Version";
    QTest::newRow("bad time stamp") << "Bau.mf2"
                                    << "0.1"
                                    << "2024-05-06 17-45"
                                    << "Erstelldatum";
}

void TestReportImport::refusesFile()
{
    QFETCH(QString, database);
    QFETCH(QString, version);
    QFETCH(QString, creation);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    const QString file = makeExchangeFile(QStringLiteral("x.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-06"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-06T08:00:00")),
                                          database, version, creation);
    QVERIFY(!file.isEmpty());
    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    bool masterDataChanged = false;
    g_documentModified = false;
    // The run over the one chosen file: no result box, nothing to save, the file stays.
    QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), 0);
    QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QVERIFY(!prompt.saw(QStringLiteral("Ergebnis der Synchronisation")));
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(dump(), before);
    QVERIFY(!g_documentModified);
    QVERIFY(!m_document->filesToRemoveOnSaveList().contains(file));
    QVERIFY(QFile::exists(file));
}

void TestReportImport::replacesMatchingReport()
{
    ScriptedPrompt prompt;
    // A diary report of the app with a picture of its own and a dictation; a second photo
    // elsewhere shares another picture, which must stay.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (901, x'01', 'image/jpeg', 1, 1, x'01', 'image/jpeg', 1, 1), "
        "(902, x'02', 'image/jpeg', 1, 1, x'02', 'image/jpeg', 1, 1)")));
    QVERIFY(doctest::exec(QStringLiteral("INSERT INTO audio (id, recording, recording_date, recording_time, "
                                         "recording_status) VALUES (801, x'01', '', '', 0)")));
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date, import_version) VALUES (30, 0, '003', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', '', "
        "0, 0, 0, 801, 'anna', '2024-05-01T08:00:00', '2024-05-02T10:00:00'), (31, 0, '004', '2024-05-02', '', '', "
        "'', '', '', '', '', '', 'andere', '', 0, 0, 0, 0, NULL, NULL, NULL)")));
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, company_id, date, "
        "relation_id) VALUES (501, 30, 1, 1, 901, 'alt', '', 0, '', 0), (502, 30, 2, 1, 902, 'geteilt', '', 0, '', "
        "0), (503, 31, 1, 1, 902, 'geteilt', '', 0, '', 0)")));
    QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, company_id, pos) "
                                         "VALUES (601, 30, 'alt', 0, 1)")));

    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(2, QStringLiteral("017"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")) +
                                              QStringLiteral("INSERT INTO entry_concern VALUES (1, 2, 'neu', 0, 1);"));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::Imported));
    QCOMPARE(sync.results().first()->newNumber(), QStringLiteral("003 (Entwurf)"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, number, progress FROM entry ORDER BY id")),
             QStringLiteral("30|003 (Entwurf)|Fortschritt\n31|004|andere"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT description FROM entry_concern")),
             QStringLiteral("neu"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id FROM image ORDER BY id")), QStringLiteral("902"));
    QCOMPARE(count(*m_document, QStringLiteral("audio")), 0);
    sync.clearResults();
}

void TestReportImport::rowsStayWithTheirReports()
{
    ScriptedPrompt prompt;
    // The tables hold the rows of the three reports mixed, in an order of their own; a working
    // time that names another report's workforce row is not taken over.
    const QString sql =
        reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-01T08:00:00")) +
        reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-02T08:00:00")) +
        reportRow(3, QStringLiteral("003"), QStringLiteral("2024-05-03"), QStringLiteral("bert"),
                  QStringLiteral("2024-05-03T08:00:00")) +
        QStringLiteral(
            "INSERT INTO entry_concern VALUES (1, 2, 'B eins', 0, 1), (2, 1, 'A eins', 0, 1), "
            "(3, 2, 'B zwei', 0, 2), (4, 3, 'C eins', 0, 1);"
            "INSERT INTO entry_workforce VALUES (11, 3, 4, 'Maurer C', 3, 'Facharbeiter', 24.0, 1), "
            "(12, 1, 4, 'Maurer A', 2, 'Helfer', 16.0, 1);"
            "INSERT INTO entry_time_recording VALUES (21, 1, 12, 2, 'Helfer', '07:00', '15:00', 30, 7.5, 1), "
            "(22, 3, 11, 3, 'Facharbeiter', '06:00', '14:00', 30, 7.5, 1), "
            "(23, 3, 12, 1, 'fremd', '09:00', '10:00', 0, 1.0, 2);"
            "INSERT INTO image VALUES (41, x'0A0A', 'image/jpeg', 1, 1, x'0A', 'image/jpeg', 1, 1), "
            "(42, x'0B0B', 'image/jpeg', 1, 1, x'0B', 'image/jpeg', 1, 1);"
            "INSERT INTO entry_photo VALUES (51, 2, 1, 1, 42, 'B Foto', '', 4, '2024-05-06', 0), "
            "(52, 1, 1, 1, 41, 'A Foto', '', 4, '2024-05-06', 0), "
            "(53, 2, 2, 1, 41, 'B Foto 2', '', 4, '2024-05-06', 0);");
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    // The diary's counters hand out the new rows' ids, one after the other, and end at the last.
    QVERIFY(doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('entry_concern', 100)")));
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM id_generator WHERE id_table = 'entry_photo'")));

    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 3);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT c.id, e.number, c.description, c.pos FROM "
                                                        "entry_concern c JOIN entry e ON e.id = c.entry_id ORDER BY "
                                                        "c.id")),
             QStringLiteral("101|001 (Entwurf)|A eins|1\n102|002 (Entwurf)|B eins|1\n"
                            "103|002 (Entwurf)|B zwei|2\n104|003 (Entwurf)|C eins|1"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE "
                                                        "id_table IN ('entry_concern', 'entry_photo') ORDER BY 1")),
             QStringLiteral("entry_concern|104\nentry_photo|3"));
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT e.number, w.comment, t.person_type, t.time_from, w.entry_id = "
                                           "t.entry_id FROM entry_time_recording t JOIN entry_workforce w ON w.id = "
                                           "t.workforce_id JOIN entry e ON e.id = t.entry_id ORDER BY t.id")),
             QStringLiteral("001 (Entwurf)|Maurer A|Helfer|07:00|1\n003 (Entwurf)|Maurer C|Facharbeiter|06:00|1"));
    QCOMPARE(count(*m_document, QStringLiteral("entry_time_recording")), 2);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT p.id, e.number, p.caption, hex(i.image), "
                                                        "hex(i.thumbnail) FROM entry_photo p JOIN entry e ON e.id = "
                                                        "p.entry_id JOIN image i ON i.id = p.photo_image_id ORDER BY "
                                                        "p.id")),
             QStringLiteral("1|001 (Entwurf)|A Foto|0A0A|0A\n2|002 (Entwurf)|B Foto|0B0B|0B\n"
                            "3|002 (Entwurf)|B Foto 2|0A0A|0A"));
    sync.clearResults();
}

void TestReportImport::olderFileLacksColumns()
{
    ScriptedPrompt prompt;
    // A file of an older app: its report and attendee tables lack columns the diary has. Those
    // are taken as empty, never as their own names.
    const QString sql =
        QStringLiteral("ALTER TABLE entry DROP COLUMN special_incidents; ALTER TABLE entry DROP COLUMN notice;"
                       "ALTER TABLE entry_attendee DROP COLUMN comment;") +
        reportRow(1, QStringLiteral("004"), QStringLiteral("2024-05-04"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-04T08:00:00")) +
        QStringLiteral("INSERT INTO entry_attendee (id, entry_id, company_id, pos) VALUES (7, 1, 0, 1);");
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());

    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress, quote(special_incidents), "
                                                        "quote(notice), user_id FROM entry")),
             QStringLiteral("004 (Entwurf)|Fortschritt|NULL|NULL|anna"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT e.number, quote(a.comment), a.pos FROM entry_attendee "
                                                        "a JOIN entry e ON e.id = a.entry_id")),
             QStringLiteral("004 (Entwurf)|''|1"));
    sync.clearResults();
}

void TestReportImport::laterReportOfTheFileFindsEarlierOne_data()
{
    QTest::addColumn<QString>("firstRows");
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("imported first is replaced")
        << QString() << QList<int>{HNXReportSynchronisation::Imported, HNXReportSynchronisation::Imported}
        << QStringLiteral("007|Abend\n008|Morgen\n011 (Entwurf)|zweite");
    // The failed report went back to its savepoint: there is nothing the second could replace.
    QTest::newRow("failed first is not found")
        << QStringLiteral("INSERT INTO entry_photo VALUES (51, 1, 1, 9, 0, 'x', '', 4, '2024-05-06', 0);")
        << QList<int>{HNXReportSynchronisation::DatabaseError, HNXReportSynchronisation::Imported}
        << QStringLiteral("007|Abend\n008|Morgen\n012 (Entwurf)|zweite");
}

void TestReportImport::laterReportOfTheFileFindsEarlierOne()
{
    QFETCH(QString, firstRows);
    QFETCH(QList<int>, outcomes);
    QFETCH(QString, numbers);
    ScriptedPrompt prompt;
    // The diary holds reports of the same author and day at other times, and of another author
    // at the same time: none of them is the report of the file.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date) VALUES (30, 0, '007', '2024-04-01', '', '', '', '', '', '', '', '', 'Abend', '', 0, 0, 0, 0, "
        "'anna', '2024-05-01T18:00:00'), (31, 0, '008', '2024-04-02', '', '', '', '', '', '', '', '', 'Morgen', '', 0, "
        "0, 0, 0, 'bert', '2024-05-01T08:00:00')")));
    m_document->modelEntryAll()->select();
    // Twice the same report of the app in one file, the second one later in the list.
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, QStringLiteral("011"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-01T08:00:00")) +
            reportRow(2, QStringLiteral("012"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                      QStringLiteral("2024-05-01T08:00:00")) +
            QStringLiteral("INSERT INTO entry_concern VALUES (1, 1, 'erste', 0, 1), (2, 2, 'zweite', 0, 1);") +
            firstRows);
    QVERIFY(!file.isEmpty());

    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QList<int> seen;
    for (auto *r : sync.results())
        seen << r->outcome();
    QCOMPARE(seen, outcomes);
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT e.number, coalesce(c.description, e.progress) FROM entry e LEFT "
                                           "JOIN entry_concern c ON c.entry_id = e.id ORDER BY e.number")),
             numbers);
    sync.clearResults();
}

void TestReportImport::failedReportLeavesDiaryAsItWas_data()
{
    QTest::addColumn<QString>("exchangeSql");
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<bool>("message");
    const QString rows =
        QStringLiteral("INSERT INTO image VALUES (41, x'FFD8FF', 'image/jpeg', 10, 10, x'FFD8', 'image/jpeg', 2, 2);"
                       "INSERT INTO entry_photo VALUES (51, 1, 1, 1, 41, 'Wand', '', 4, '2024-05-06', 0);"
                       "INSERT INTO audio VALUES (3, x'494433', '2024-05-06', '08:01', 2);"
                       "INSERT INTO entry_equipment VALUES (61, 1, 'Kran', 'Nord', 4, NULL, NULL, 8, 0, '', '', 1);");
    const QString report = reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"), 3);
    QTest::newRow("write fails at the last table")
        << report + rows
        << "CREATE TRIGGER injected BEFORE INSERT ON entry_equipment BEGIN SELECT RAISE(ABORT, 'injected'); END"
        << false;
    QTest::newRow("photo type out of range")
        << report + rows + "INSERT INTO entry_photo VALUES (52, 1, 2, 9, 41, 'x', '', 4, '2024-05-06', 0);" << QString()
        << false;
    QTest::newRow("missing table") << report + rows + "DROP TABLE entry_concern;" << QString() << true;
    // An empty table is not read for each report, but one that cannot be read still stops it.
    QTest::newRow("empty table without its report column")
        << report + rows + "ALTER TABLE entry_concern RENAME COLUMN entry_id TO report;" << QString() << true;
    QTest::newRow("rows without their report column")
        << report + rows +
               "ALTER TABLE entry_concern RENAME COLUMN entry_id TO report; INSERT INTO entry_concern VALUES (1, 1, "
               "'x', 0, 1);"
        << QString() << true;
    QTest::newRow("dangling dictation") << reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-01"),
                                                     QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00"), 5)
                                        << QString() << false;
}

void TestReportImport::failedReportLeavesDiaryAsItWas()
{
    QFETCH(QString, exchangeSql);
    QFETCH(QString, diarySql);
    QFETCH(bool, message);
    ScriptedPrompt prompt;
    // The diary holds the report already; the failed replacement must leave it whole.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (901, x'01', 'image/jpeg', 1, 1, x'01', 'image/jpeg', 1, 1)")));
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date) VALUES (30, 0, '999', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', '', 0, 0, 0, 0, "
        "'anna', '2024-05-01T08:00:00')")));
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, company_id, date, "
        "relation_id) VALUES (501, 30, 1, 1, 901, 'alt', '', 0, '', 0)")));
    if (!diarySql.isEmpty())
        QVERIFY(doctest::exec(diarySql));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), exchangeSql);
    QVERIFY(!file.isEmpty());

    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::DatabaseError));
    QCOMPARE(dump(), before);
    QCOMPARE(prompt.saw(QStringLiteral("konnte nicht importiert werden")), message);
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    sync.clearResults();
}

void TestReportImport::widensBeforeReplacing()
{
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date) VALUES (30, 0, '999', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', '', 0, 0, 0, 0, "
        "'anna', '2024-05-01T08:00:00'), (31, 0, '012', '2024-04-01', '', '', '', '', '', '', '', '', 'x', '', 0, 0, "
        "0, 0, NULL, NULL)")));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("999"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::Imported));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, number, progress FROM entry ORDER BY id")),
             QStringLiteral("30|0999 (Entwurf)|Fortschritt\n31|0012|x"));
    sync.clearResults();
}

void TestReportImport::turnsAwayOlderAndLockedAndDeleted()
{
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date, import_version) VALUES (30, 0, '001', '2024-05-01', '', '', '', '', '', '', '', '', 'neuer', "
        "'', 0, 0, 0, 0, 'anna', '2024-05-01T08:00:00', '2024-06-01T00:00:00'), (31, 1, '002', '2024-05-02', '', '', "
        "'', '', '', '', '', '', 'zu', '', 0, 0, 0, 0, 'anna', '2024-05-02T08:00:00', NULL)")));
    QVERIFY(doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('entry', 45)")));
    m_document->modelEntryAll()->select();
    const QString file =
        makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                         reportRow(1, QStringLiteral("101"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                   QStringLiteral("2024-05-01T08:00:00")) +
                             reportRow(2, QStringLiteral("102"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                                       QStringLiteral("2024-05-02T08:00:00")) +
                             reportRow(40, QStringLiteral("140"), QStringLiteral("2024-05-03"), QString(), QString()) +
                             reportRow(50, QStringLiteral("150"), QStringLiteral("2024-05-04"), QString(), QString()) +
                             reportRow(60, QStringLiteral("160"), QStringLiteral("2024-05-05"), QStringLiteral("bert"),
                                       QStringLiteral("2024-05-05T08:00:00"), 0, 1));
    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QList<int> outcomes;
    for (auto *r : sync.results())
        outcomes << r->outcome();
    QCOMPARE(outcomes,
             (QList<int>{HNXReportSynchronisation::NewerVersionImported, HNXReportSynchronisation::ReportLocked,
                         HNXReportSynchronisation::AlreadyDeleted, HNXReportSynchronisation::Imported}));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY id")),
             QStringLiteral("001\n002\n150 (Entwurf)"));
    sync.clearResults();
}

void TestReportImport::chosenFileEndsWithSaveChoice_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("remove");
    QTest::newRow("save now, remove the file") << 0 << true;
    QTest::newRow("save now, keep the file") << 0 << false;
    QTest::newRow("save later, remove the file") << 1 << true;
    QTest::newRow("save later, keep the file") << 1 << false;
}

void TestReportImport::chosenFileEndsWithSaveChoice()
{
    QFETCH(int, button);
    QFETCH(bool, remove);
    ScriptedPrompt prompt;
    prompt.answer("Folgende Bauberichte wurden erfolgreich importiert:", button, remove);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    const QString diary = m_dir->path() + QStringLiteral("/Bau.mf2");
    g_documentModified = false;
    bool masterDataChanged = false;
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), 1);
    QVERIFY(sync.results().isEmpty());

    QCOMPARE(prompt.messages().size(), 1);
    const HNXMessageRequest &box = prompt.messages().first();
    QCOMPARE(prompt.title(0), QStringLiteral("Ergebnis der Synchronisation"));
    QCOMPARE(prompt.text(0), QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001-anna als "
                                      "Bericht 001-anna \n\n\nNach dem Import von Berichten sollte das Merkfolio "
                                      "gespeichert werden.\n"));
    QCOMPARE(box.customButtons, (QStringList{QStringLiteral("Jetzt speichern"), QStringLiteral("Später speichern")}));
    QCOMPARE(box.checkBoxText, QStringLiteral("Importierte Austauschdatei Bau.2024-05-06T17-45-09.mfx löschen"));

    const bool savedNow = button == 0;
    QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT number FROM entry")).trimmed(),
             savedNow ? QStringLiteral("001 (Entwurf)") : QString());
    QCOMPARE(g_documentModified, !savedNow);
    // The file goes only with a save that keeps its reports.
    QCOMPARE(QFile::exists(file), !(savedNow && remove));
    if (!savedNow) {
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(QFile::exists(file), !remove);
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT number FROM entry")).trimmed(),
                 QStringLiteral("001 (Entwurf)"));
    }
    g_documentModified = false;
}

void TestReportImport::fileThatCannotGoIsReported()
{
    if (!hnxtest::inOwnMountNamespace())
        return;
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    ScriptedPrompt prompt;
    int result = 0;
    {
        // Mounted onto itself, the file cannot be deleted.
        const TestMount undeletable(TestMount::ReadOnly, file);
        QVERIFY2(undeletable.isMounted(), qPrintable(undeletable.error()));
        prompt.answer("Folgende Bauberichte wurden erfolgreich importiert:", 0, true);
        bool masterDataChanged = false;
        HNXReportSynchronisation sync(m_document.get());
        result = sync.importExchangeFile(file, &masterDataChanged);
    }
    QCOMPARE(result, 1);
    QVERIFY(QFile::exists(file));
    QVERIFY2(prompt.saw(QStringLiteral("Die Austauschdatei\n%1\nkonnte nicht gelöscht werden.\nBitte löschen Sie "
                                       "diese Datei manuell.")
                            .arg(file)),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(hnxtest::sqlite3(m_dir->path() + QStringLiteral("/Bau.mf2"), QStringLiteral("SELECT number FROM entry"))
                 .trimmed(),
             QStringLiteral("001 (Entwurf)"));
    g_documentModified = false;
}

// The disk under the diary runs full in the middle of a file's reports (SQLite may then undo the
// file's whole transaction by itself): the summary names as imported exactly the reports the
// diary holds, and every other one as not imported for a database error.
void TestReportImport::diskFullMidImportKeepsWhatTheSummarySays()
{
    if (!hnxtest::inOwnMountNamespace())
        return;
    const QString folder = m_dir->path() + QStringLiteral("/klein");
    QVERIFY(QDir().mkpath(folder));
    const TestMount disk(TestMount::SmallDisk, folder, QStringLiteral("4m"));
    QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
    // The diary and its working copy move onto the small disk, which then keeps room for about
    // three of the eight reports.
    QCOMPARE(m_document->save(folder + QStringLiteral("/Bau.mf2")), 0);
    QVERIFY(m_document->filepathWorkingCopy().startsWith(folder));
    {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const qint64 fill = QStorageInfo(folder).bytesAvailable() - 400 * 1024;
        QVERIFY(fill > 0);
        QCOMPARE(filler.write(QByteArray(int(fill), 'x')), fill);
    }
    QString sql;
    for (int i = 1; i <= 8; ++i)
        sql += reportRow(i, QStringLiteral("00%1").arg(i), QStringLiteral("2024-05-0%1").arg(i),
                         QStringLiteral("anna"), QStringLiteral("2024-05-0%1T08:00:00").arg(i));
    sql += QStringLiteral("UPDATE entry SET progress = hex(randomblob(60000));");
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-09T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());

    ScriptedPrompt prompt;
    HNXReportSynchronisation sync(m_document.get());
    sync.importExchangeDb(file);
    QStringList imported, failed;
    for (const HNXReportSynchronisationResult *r : sync.results()) {
        if (r->outcome() == HNXReportSynchronisation::Imported)
            imported << r->number();
        else if (r->outcome() == HNXReportSynchronisation::DatabaseError)
            failed << r->number();
    }
    const QString summary = sync.summary();
    sync.clearResults();
    // The disk did run full, and every report has its place in the summary.
    QVERIFY2(!failed.isEmpty(), qPrintable(summary));
    QCOMPARE(imported.size() + failed.size(), 8);
    QVERIFY2(summary.contains(QStringLiteral("aufgrund von Datenbankfehlern nicht importiert")), qPrintable(summary));
    for (const QString &number : failed)
        QVERIFY2(summary.contains(QStringLiteral("Bericht %1-anna\n").arg(number)), qPrintable(summary));
    // What the working copy holds, read by the sqlite3 program.
    QStringList stored = hnxtest::sqlite3(m_document->filepathWorkingCopy(),
                                          QStringLiteral("SELECT substr(number, 1, 3) FROM entry ORDER BY number"))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(imported.begin(), imported.end());
    QCOMPARE(stored, imported);
    g_documentModified = false;
    QVERIFY(m_document->close());
}

void TestReportImport::folderRunStopsAtFileThatDoesNotOpen()
{
    ScriptedPrompt prompt;
    const QString first = makeExchangeFile(QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                                           reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                     QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    const QString third =
        makeExchangeFile(QStringLiteral("Bau.2024-05-07T17-45-09.mfx"),
                         reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-03"), QStringLiteral("anna"),
                                   QStringLiteral("2024-05-03T08:00:00")),
                         QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), QStringLiteral("2024-05-07T17:45:09"));
    const QStringList names{QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                            QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                            QStringLiteral("Bau.2024-05-07T17-45-09.mfx")};
    bool masterDataChanged = false;
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeFiles(m_dir->path(), names, &masterDataChanged), 1);
    QStringList titles;
    for (int i = 0; i < prompt.messages().size(); ++i)
        titles << prompt.title(i);
    QCOMPARE(titles, (QStringList{QStringLiteral("Datenbankfehler"), QStringLiteral("Synchronisationsfehler"),
                                  QStringLiteral("Ergebnis der Synchronisation")}));
    QCOMPARE(prompt.text(-1),
             QStringLiteral("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien importiert werden.\n\n"
                            "Folgende Austauschdateien wurden importiert:\n\nBau.2024-05-05T17-45-09.mfx\n\n\n"
                            "Folgende Austauschdateien wurden nicht oder nur teilweise importiert:\n\n"
                            "Bau.2024-05-06T17-45-09.mfx\nBau.2024-05-07T17-45-09.mfx\n\n\n"
                            "Folgende Bauberichte wurden erfolgreich importiert:\n\n"
                            "Bericht 001-anna als Bericht 001-anna \n\n"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry")), QStringLiteral("001 (Entwurf)"));
    // The imported file waits for the save; the one never opened stays and is offered again.
    QCOMPARE(m_document->filesToRemoveOnSaveList(), QStringList{first});
    QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), QStringList{third});
    QCOMPARE(m_document->save(QString()), 0);
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(third));
}

void TestReportImport::asksToRenumber_data()
{
    QTest::addColumn<QString>("highest");
    QTest::addColumn<QString>("imported");
    QTest::addColumn<QString>("inspected");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("number");
    const QString ask = QStringLiteral("Der importierte Baubericht %1 ist neuer als der Baubericht mit der höchsten "
                                       "Bauberichts-Nummer: %2.\nSoll er fortlaufend nummeriert und in %3 umbenannt "
                                       "werden?");
    QTest::newRow("below, a day later, renamed")
        << "012"
        << "7"
        << "2024-05-04" << 0 << ask.arg(QStringLiteral("7"), QStringLiteral("012"), QStringLiteral("013"))
        << "013 (Entwurf)";
    QTest::newRow("below, a day later, kept")
        << "012"
        << "007 (Entwurf)"
        << "2024-05-04" << 1 << ask.arg(QStringLiteral("007"), QStringLiteral("012"), QStringLiteral("013"))
        << "007 (Entwurf)";
    QTest::newRow("below, same day") << "012"
                                     << "7"
                                     << "2024-05-03" << 0
                                     << ask.arg(QStringLiteral("7"), QStringLiteral("012"), QStringLiteral("013"))
                                     << "013 (Entwurf)";
    QTest::newRow("below, a day earlier") << "012"
                                          << "7"
                                          << "2024-05-02" << -1 << QString() << "7 (Entwurf)";
    QTest::newRow("above") << "012"
                           << "013"
                           << "2024-05-04" << -1 << QString() << "013 (Entwurf)";
    QTest::newRow("same number with a letter") << "012"
                                               << "012a"
                                               << "2024-05-04" << -1 << QString() << "012a (Entwurf)";
    QTest::newRow("letter below the highest's")
        << "012b"
        << "012a"
        << "2024-05-04" << 0 << ask.arg(QStringLiteral("012a"), QStringLiteral("012b"), QStringLiteral("013"))
        << "013 (Entwurf)";
    QTest::newRow("at the widening") << "999"
                                     << "5"
                                     << "2024-05-04" << 0
                                     << ask.arg(QStringLiteral("0005"), QStringLiteral("0999"), QStringLiteral("1000"))
                                     << "1000 (Entwurf)";
}

void TestReportImport::asksToRenumber()
{
    QFETCH(QString, highest);
    QFETCH(QString, imported);
    QFETCH(QString, inspected);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, number);
    ScriptedPrompt prompt;
    if (answer >= 0)
        prompt.answer("Der importierte", answer);
    QVERIFY(doctest::exec(
        QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, "
            "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
            "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id) VALUES (30, 1, "
            "'%1', "
            "'2024-05-03', '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0)")
            .arg(highest)));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, imported, inspected, QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QStringList questions;
    for (const HNXMessageRequest &m : prompt.messages())
        if (m.title == QLatin1String("Baubericht-Synchronisation"))
            questions << m.text;
    QCOMPARE(questions, question.isNull() ? QStringList() : QStringList{question});
    if (!question.isNull()) {
        const HNXMessageRequest &m = prompt.messages().last();
        QCOMPARE(m.customButtons, (QStringList{QStringLiteral("Baubericht umbenennen"), QStringLiteral("Abbrechen")}));
        QCOMPARE(m.checkBoxText, QStringLiteral("Alle weiteren genauso behandeln"));
    }
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry WHERE id <> 30")), number);
    QCOMPARE(sync.results().first()->newNumber(), number);
    sync.clearResults();
}

void TestReportImport::renumberingAnswerHoldsForTheRun_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("renamed, all the same") << 0 << "012\n013 (Entwurf)\n014 (Entwurf)";
    QTest::newRow("kept, all the same") << 1 << "012\n003 (Entwurf)\n004 (Entwurf)";
}

void TestReportImport::renumberingAnswerHoldsForTheRun()
{
    QFETCH(int, answer);
    QFETCH(QString, numbers);
    ScriptedPrompt prompt;
    prompt.answer("Der importierte Baubericht", answer, true);
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id) VALUES (30, 1, "
        "'012', '2024-05-03', '', '', '', '', '', '', '', '', '', '', 0, 0, 0, 0)")));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-04"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")) +
                                              reportRow(2, QStringLiteral("004"), QStringLiteral("2024-05-05"),
                                                        QStringLiteral("anna"), QStringLiteral("2024-05-02T08:00:00")));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    // asked once, for the first report only; the answer holds for the second
    QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Der importierte Baubericht 003 ist neuer als der Baubericht mit "
                                                        "der höchsten Bauberichts-Nummer: 012.\nSoll er fortlaufend "
                                                        "nummeriert und in 013 umbenannt werden?")}));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY inspection_date")), numbers);
    sync.clearResults();
}

void TestReportImport::summaryShortensNumbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("five digits") << "01234"
                                 << "01234";
    QTest::newRow("digits and a marker") << "01234 (Entwurf)"
                                         << "01234";
    QTest::newRow("digits, letter and more") << "01234b (Entwurf)"
                                             << "01234b";
    QTest::newRow("digits and letter") << "012a"
                                       << "012a";
    QTest::newRow("no digit") << "x12"
                              << "";
}

void TestReportImport::summaryShortensNumbers()
{
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QCOMPARE(HNXReportSynchronisation::shortenedNumber(number), shown);
}

void TestReportImport::findsPendingFilesByExactName()
{
    for (const char *name :
         {"Bau.2024-05-06T17-45-09.mfx", "Bau.2024-05-05T17-45-09.mfx", "NeuBau.2024-05-06T17-45-09.mfx",
          "Bau.2024-05-06T17-45-0.mfx", "bau.2024-05-06T17-45-09.mfx"}) {
        QFile f(m_dir->path() + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    HNXReportSynchronisation sync(m_document.get());
    QStringList names;
    for (const QString &path : sync.pendingExchangeFiles(m_dir->path()))
        names << QFileInfo(path).fileName();
    QCOMPARE(names, (QStringList{QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                                 QStringLiteral("Bau.2024-05-06T17-45-09.mfx")}));
}

void TestReportImport::refusesCorruptAndMissingFiles()
{
    ScriptedPrompt prompt;
    const QString corrupt = m_dir->path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    QFile f(corrupt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QString missing = m_dir->path() + QStringLiteral("/Bau.2024-05-07T17-45-09.mfx");
    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    QVERIFY(sync.importExchangeDb(corrupt) != HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY(sync.importExchangeDb(missing) != HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(prompt.messages().size(), 2);
    QVERIFY(prompt.saw(QStringLiteral("Die Datei \n%1\nkann nicht importiert werden, da sie keine gültige "
                                      "Austauschdatei ist.")
                           .arg(corrupt)));
    QVERIFY(prompt.saw(QStringLiteral("Fehler beim Öffnen der Datei\n%1:\nDatei fehlt").arg(missing)));
    QVERIFY(prompt.saw("Fehler beim Öffnen der Datei"));
    QVERIFY(!QFile::exists(missing));
    QCOMPARE(QFileInfo(corrupt).size(), 4096);
    QCOMPARE(dump(), before);
}

namespace
{
const QString kProjectRow = QStringLiteral(
    "INSERT INTO hnx VALUES (1, 'Neubau Schule', '2024-01-01T00:00:00', 'links', '', 'rechts', 'f1', 'f2', 'f3');");
QString companyRow(int id, int category, const QString &name)
{
    return QStringLiteral("INSERT INTO company VALUES (%1, %2, 'Bauleiter', ' Eva ', '%3', 'Firma', '', '', '', '', "
                          "'', '', '', 1);")
        .arg(id)
        .arg(category)
        .arg(name);
}
} // namespace

void TestReportImport::takesOverMasterData()
{
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('company', 50)")));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) +
                                              companyRow(7, 2, QStringLiteral("Bau GmbH")) +
                                              companyRow(9, 0, QStringLiteral("ohne Liste")) +
                                              reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                        QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT name, headline_left, headline_center FROM hnx")),
             QStringLiteral("Neubau Schule|links|"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, category, firstname FROM company ORDER BY id")),
             QStringLiteral("3|1|Eva\n7|2|Eva"));
    // The counter never goes back below ids that were handed out before.
    QCOMPARE(
        doctest::query(*m_document, QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")),
        QStringLiteral("50"));
    QCOMPARE(m_document->masterDataImportVersion(),
             QDateTime::fromString(QStringLiteral("2024-05-06T17:45:09"), QStringLiteral("yyyy-MM-ddThh:mm:ss")));
    QCOMPARE(count(*m_document, QStringLiteral("entry")), 1);
    sync.clearResults();

    // A larger id in the file raises it, also from a row no list takes.
    const QString later = makeExchangeFile(
        QStringLiteral("Bau.2024-05-07T17-45-09.mfx"),
        kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) + companyRow(80, 0, QStringLiteral("ohne Liste")),
        QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), QStringLiteral("2024-05-07T17:45:09"));
    QCOMPARE(sync.importExchangeDb(later), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(
        doctest::query(*m_document, QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")),
        QStringLiteral("80"));
}

void TestReportImport::refusedOrFailedMasterDataChangeNothing_data()
{
    QTest::addColumn<QString>("exchangeSql");
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<QString>("message");
    const QString companies = companyRow(3, 1, QStringLiteral("Muster")) + companyRow(7, 2, QStringLiteral("Bau"));
    QTest::newRow("fewer frozen copies")
        << kProjectRow + companies
        << "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
           "telefax, mobile, email, pos) VALUES (90, -1, '', '', 'Kopie', '', '', '', '', '', '', '', '', 1)"
        << "Stammdatenexport";
    QTest::newRow("companies without project row") << companies << QString() << "ist nicht belegt";
    QTest::newRow("project row of another id")
        << QStringLiteral("INSERT INTO hnx VALUES (2, 'x', '', '', '', '', '', '', '');") + companies << QString()
        << "Fehlerhafte Projektdaten";
    QTest::newRow("a company cannot be written")
        << kProjectRow + companies
        << "CREATE TRIGGER injected BEFORE INSERT ON company WHEN NEW.id = 7 BEGIN SELECT RAISE(ABORT, 'injected'); "
           "END"
        << "Das Anlegen eines Firmeneintrags ist fehlgeschlagen";
}

void TestReportImport::refusedOrFailedMasterDataChangeNothing()
{
    QFETCH(QString, exchangeSql);
    QFETCH(QString, diarySql);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    if (!diarySql.isEmpty())
        QVERIFY(doctest::exec(diarySql));
    const QString file =
        makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                         exchangeSql + reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                 QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    QVERIFY(sync.importExchangeDb(file) != HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(dump(), before);
    QVERIFY(sync.results().isEmpty());
}

void TestReportImport::uncomparableVersionPasses_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("no point") << "1";
    QTest::newRow("no number") << "abc";
    QTest::newRow("minor no number") << "0.x";
    QTest::newRow("third part ignored") << "0.1.9";
}

// A format version that cannot be compared with the supported one lets the file through; only
// versions that compare as newer or older are refused.
void TestReportImport::uncomparableVersionPasses()
{
    QFETCH(QString, version);
    ScriptedPrompt prompt;
    const QString file = makeExchangeFile(QStringLiteral("x.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-06"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-06T08:00:00")),
                                          QStringLiteral("Bau.mf2"), version);
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress FROM entry")),
             QStringLiteral("001 (Entwurf)|Fortschritt"));
    sync.clearResults();
}

void TestReportImport::unreadableNumbersAndDates_data()
{
    QTest::addColumn<QString>("number"); // SQL expressions
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("stored"); // number|inspection_date in the diary
    QTest::addColumn<QString>("correction");
    const QString made = QStringLiteral("'2024-05-04T08:00:00'");
    const QString date = QStringLiteral("'2024-05-07'");
    const QString next = QStringLiteral("005 (Entwurf)|2024-05-07");
    const QString renumbered = QStringLiteral("Baubericht vom 07.05.24 ohne gültige Nummer: importiert als Bericht 005\n");
    QTest::newRow("empty") << "''" << date << made << next << renumbered;
    QTest::newRow("control characters") << "'12' || char(1) || 'x'" << date << made << next << renumbered;
    QTest::newRow("blob with control bytes") << "x'303107'" << date << made << next << renumbered;
    QTest::newRow("minus one") << "'-1'" << date << made << next << renumbered;
    QTest::newRow("forty digits") << "'" + QString(40, QLatin1Char('9')) + "'" << date << made << next << renumbered;
    QTest::newRow("six digits") << "'123456'" << date << made << next << renumbered;
    QTest::newRow("letters only") << "'Bericht'" << date << made << next << renumbered;
    QTest::newRow("five digits kept") << "'12345'" << date << made << "12345 (Entwurf)|2024-05-07" << QString();
    QTest::newRow("letter and text kept") << "'007b Nachtrag'" << date << made << "007b Nachtrag|2024-05-07"
                                          << QString();
    QTest::newRow("date that is no date")
        << "'006'" << "'gestern'" << made << "006 (Entwurf)|2024-05-04"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 04.05.24\n";
    QTest::newRow("impossible date") << "'006'" << "'2024-02-30'" << made << "006 (Entwurf)|2024-05-04"
                                     << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 04.05.24\n";
    QTest::newRow("no date, no creation time: the file's day")
        << "'006'" << "'30.02.2024'" << "NULL" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    QTest::newRow("no date, impossible creation time: the file's day")
        << "'006'" << "'30.02.2024'" << "'2024-02-30T08:00:00'" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    QTest::newRow("no date, creation time of another form: the file's day")
        << "'006'" << "'30.02.2024'" << "'2024-05-04 08:00:00'" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    QTest::newRow("no date, last second of a leap day")
        << "'006'" << "'30.02.2024'" << "'2024-02-29T23:59:59'" << "006 (Entwurf)|2024-02-29"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 29.02.24\n";
}

// A report number the number rules cannot read is not taken as it stands: the report gets the
// next free number, and the summary says so; the same for a report date that is no date.
void TestReportImport::unreadableNumbersAndDates()
{
    QFETCH(QString, number);
    QFETCH(QString, date);
    QFETCH(QString, creation);
    QFETCH(QString, stored);
    QFETCH(QString, correction);
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date, import_version) VALUES (30, 1, '004', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', "
        "'', 0, 0, 0, 0, NULL, NULL, NULL)")));
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, QStringLiteral("x"), QStringLiteral("2024-05-07"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-04T08:00:00")) +
            QStringLiteral("UPDATE entry SET number = %1, inspection_date = %2, creation_date = %3;")
                .arg(number, date, creation));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, inspection_date FROM entry WHERE id <> 30")),
             stored);
    const QString summary = sync.summary();
    const QString heading =
        QStringLiteral("Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:\n\n");
    if (correction.isEmpty())
        QVERIFY2(!summary.contains(heading), qPrintable(summary));
    else
        QVERIFY2(summary.endsWith(heading + correction + QStringLiteral("\n")), qPrintable(summary));
    // The imported group names the number the report has in the diary.
    const QString shown = stored.section(QLatin1Char('|'), 0, 0).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(summary.contains(QStringLiteral("als Bericht %1-anna \n").arg(shown)), qPrintable(summary));
    sync.clearResults();
}

void TestReportImport::documentsOutsideTheFolder_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("stored");
    QTest::newRow("absolute") << "/root/.ssh/id_rsa" << QString();
    QTest::newRow("parent folders") << "../../../../etc/passwd" << QString();
    QTest::newRow("backslashes") << "..\\..\\boot.ini" << QString();
    QTest::newRow("only the parent") << ".." << QString();
    QTest::newRow("plain name kept") << "Lieferschein_00003.pdf"
                                     << "Lieferschein_00003.pdf";
    QTest::newRow("dots inside a name kept") << "Plan..EG_00001.pdf"
                                             << "Plan..EG_00001.pdf";
}

// A document cell names a file in the diary's attachment folder; one from the app that leaves it
// is not taken over, and the summary names it.
void TestReportImport::documentsOutsideTheFolder()
{
    QFETCH(QString, document);
    QFETCH(QString, stored);
    ScriptedPrompt prompt;
    const QString quoted = QLatin1Char('\'') + document + QLatin1Char('\'');
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-06"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-06T08:00:00")) +
            QStringLiteral("INSERT INTO entry_scheduleddelivery VALUES (1, 1, 'L-1', 'a', '2024-05-06', 4, '', %1, 1);"
                           "INSERT INTO entry_constructionmaterial VALUES (1, 1, 'Beton', 2.5, 'm³', 'geliefert', 4, "
                           "20, '', '', '', %1, 1);")
                .arg(quoted));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT deliverynumber, document FROM entry_scheduleddelivery "
                                                        "UNION ALL SELECT material, document FROM "
                                                        "entry_constructionmaterial")),
             QStringLiteral("L-1|%1\nBeton|%1").arg(stored));
    const QString line =
        QStringLiteral("Bericht 003: Dokument %1 liegt nicht im Dokumentordner und wurde nicht übernommen\n").arg(document);
    QCOMPARE(sync.summary().count(line), stored.isEmpty() ? 2 : 0);
    sync.clearResults();
}

HNX_TEST_MAIN(TestReportImport)
#include "tst_reportimport.moc"
