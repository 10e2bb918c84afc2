/*
 * Feeds exchange files to HNXReportSynchronisation and checks the diary, the message boxes, the
 * result list and the summary that come out. Before each test init() saves a diary without reports
 * as Bau.mf2 in a new temporary folder; the test then builds its exchange file, as a rule with SQL
 * that makeExchangeFile() runs through the sqlite3 program, and imports it. The diary is read back
 * with doctest::query(), and where nothing may change, a dump() from before the import is compared
 * with one from after it. A ScriptedPrompt created ahead of the import answers the boxes and keeps
 * them for checking. Where limits on work are tested, DrivenClock, BudgetClock and WorkBudget
 * stand in for real time, so results do not hang on the machine's speed. Some settings, hooks and
 * flags belong to the whole process, so a test that sets one also has to take it back.
 */
#include "budgetclock.h"
#include "craftedjournal.h"
#include "documenttestutil.h"
#include "drivenclock.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxexchangefile.h"
#include "hnxpicturereader.h"
#include "hnxreportsynchronisation.h"
#include "hnxreportsynchronisationresult.h"
#include "hnxsettingkeys.h"
#include "hnxsqlnames.h"
#include "hnxtempfolder.h"
#include "hnxtest.h"
#include "hostilepictures.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"
#include "sqlwork.h"
#include "turnedpictures.h"
#include "workbudget.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <memory>
#include <sys/stat.h>

#include <sqlite3.h>

// Reports of exchange files built by the sqlite3 program from the exchange schema, imported into
// a saved diary named Bau.mf2.
class TestReportImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importsReportWithItsRows();
    void phonePhotoIsKeptAndShownUpright_data();
    void phonePhotoIsKeptAndShownUpright();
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
    void findingWaitingFilesReadsTheRememberedListsOnce_data();
    void findingWaitingFilesReadsTheRememberedListsOnce();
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
    void hostileTablesAreRefused_data();
    void hostileTablesAreRefused();
    void workBudgetEndsTheFile_data();
    void workBudgetEndsTheFile();
    void budgetSeesLongSteps_data();
    void budgetSeesLongSteps();
    void pictureChecksCountIntoTheBudget_data();
    void pictureChecksCountIntoTheBudget();
    void pictureCheckStopsAtItsDeadline_data();
    void pictureCheckStopsAtItsDeadline();
    void onlyReadingTheFileCounts_data();
    void onlyReadingTheFileCounts();
    void masterDataCountCutShortDecidesNothing();
    void stoppedFileIsNamedUntilImportedByHand();
    void fileWithoutRoomForItsCopyWaits_data();
    void fileWithoutRoomForItsCopyWaits();
    void refusedFileWaitsUntilItChanges_data();
    void refusedFileWaitsUntilItChanges();
    void undoneFileImportsNothing_data();
    void undoneFileImportsNothing();
    void idsBeyond32BitsKeepTheirRows();
    void companyIdsBeyond32Bits();
    void reportsUnderOneKey_data();
    void reportsUnderOneKey();
    void reportsFoundWhileAStatementIsOpen();
    void creationTimeAheadOfClock_data();
    void creationTimeAheadOfClock();
    void stampsFromTheFutureDoNotCount();
    void readsFilesInWalMode_data();
    void readsFilesInWalMode();
    void sideFileThatIsNoFileRefused_data();
    void sideFileThatIsNoFileRefused();
    void journalNamingAnotherFileRefused_data();
    void journalNamingAnotherFileRefused();
    void picturesPassTheReaderChecks_data();
    void picturesPassTheReaderChecks();
    void photosAreJudgedWithoutDecoding();

private:
    // An exchange file with meta rows and the given extra statements; empty database/version
    // values are written as such.
    QString makeExchangeFile(const QString &name, const QString &extraSql,
                             const QString &database = QStringLiteral("Bau.mf2"),
                             const QString &version = QStringLiteral("0.1"),
                             const QString &creation = QStringLiteral("2024-05-06T17:45:09"));
    QString dump() const;

    // Holds the diary and the exchange files. As the first member it would be destroyed last,
    // after the document that has files open in it; cleanup() keeps the same order explicitly.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Saved by init() as Bau.mf2, the name that makeExchangeFile() writes into the meta table by
    // default. A file that names another diary there is turned away, as refusesFile() shows, so
    // the two names have to stay equal.
    std::unique_ptr<HNXDocument> m_document;
    // Created before the document and released after it, so it is there for the document's whole
    // life.
    std::unique_ptr<doctest::FakeShell> m_shell;
};

namespace
{
// Builds the INSERT for one report of an exchange file. A null userId or creation becomes SQL
// NULL, while an empty string would become ''; that difference decides whether a report is matched
// by author and creation time or by its id. Texts are put between quotes as they are, so a value
// containing a quote would end the literal early. The weather, times and the progress text
// 'Fortschritt' are the same in every row, and tests use 'Fortschritt' to recognise an imported
// report.
QString reportRow(qint64 id, const QString &number, const QString &date, const QString &userId, const QString &creation,
                  qint64 audio = 0, int locked = 0)
{
    // The markers are numbered by argument, not by column: %7 (locked) stands second in the row
    // and %6 (dictation) before %4 and %5. The first arg() fills %1, the one with four texts fills
    // %2 to %5 in a single pass, and the last two fill %6 and %7. Changing the order of the calls
    // would therefore put values into the wrong columns.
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

// A small real JPEG as an SQL blob literal's digits; pictures of exchange files are checked like
// the user's own, so the fixtures carry real ones. The size tells them apart.
QString jpegHex(int side)
{
    // Upper case, because SQLite's hex() writes upper case and rowsStayWithTheirReports() compares
    // its output with this text directly. That comparison also needs the same side to give the
    // same bytes at every call.
    return QString::fromLatin1(hostilepictures::noisyJpeg(side, side, false).toHex().toUpper());
}

// The query gives text, and text that is no number reads as 0. A table name is put into the
// statement as it stands.
int count(const HNXDocument &document, const QString &table)
{
    return doctest::query(document, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}
} // namespace

// Runs before every test function and, for the data-driven ones, before every data row, so no row
// sees the diary or the files of the one before.
void TestReportImport::init()
{
    // The list of refused files is a setting and outlives a test. A file remembered there would be
    // missing from pendingExchangeFiles() in a later test, so each one begins with an empty list.
    HNXSettingKeys::refusedExchangeFiles.remove();
    m_dir = std::make_unique<QTemporaryDir>();
    m_shell = std::make_unique<doctest::FakeShell>();
    m_document = std::make_unique<HNXDocument>();
    QVERIFY(m_document->create());
    // A new diary comes with a report of its own. It is removed so that queries on entry without a
    // WHERE clause see just what the test put there. This has to happen before the save:
    // pictureChecksCountIntoTheBudget() reopens the saved file and expects no report in it.
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM entry")));
    QCOMPARE(m_document->save(m_dir->path() + QStringLiteral("/Bau.mf2")), 0);
    // The DELETE went past the model, which has to read the table again to agree with it.
    m_document->modelEntryAll()->select();
}

// Also runs when init() or the test stopped at a failed check, so it cannot count on a document
// being there or still open.
void TestReportImport::cleanup()
{
    // diskFullMidImportKeepsWhatTheSummarySays() closes the diary itself, and a failed init() may
    // leave none; both cases skip the close.
    if (m_document && m_document->isValid())
        m_document->close();
    // Document first, folder last: the folder's removal deletes the files the document works on.
    m_document.reset();
    m_shell.reset();
    m_dir.reset();
}

// Creates the file with one run of the sqlite3 program: first the exchange schema, then the three
// meta rows, then extraSql. Because extraSql comes last, it can also drop, alter or replace tables
// that the schema just made, which many tests do. It returns the path, or a null string when the
// schema cannot be read or the program ends with an error, so callers check for an empty result
// before they draw anything from the import.
QString TestReportImport::makeExchangeFile(const QString &name, const QString &extraSql, const QString &database,
                                           const QString &version, const QString &creation)
{
    // The name is free to differ from the pattern of waiting files: importing a chosen path
    // accepts "x.mfx", while finding files in the folder goes by the name.
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return QString();
    // arg() binds tighter than the plus signs, so it works on the meta statements alone. Percent
    // signs in the schema or in extraSql, such as the printf('%03d', i) of one test, stay as they
    // are.
    const QString sql = QString::fromUtf8(schema.readAll()) +
                        QStringLiteral("INSERT INTO meta VALUES ('database', '%1'); INSERT INTO meta VALUES "
                                       "('fileversion', '%2'); INSERT INTO meta VALUES ('creationDateTime', '%3');")
                            .arg(database, version, creation) +
                        extraSql;
    // Starts as a failure, so that success has to be reported by the program: only exit code 0
    // hands out the path.
    int code = -1;
    hnxtest::sqlite3(path, sql, &code);
    return code == 0 ? path : QString();
}

// The .dump command of the sqlite3 program writes schema and rows as SQL text. Two equal dumps
// therefore mean that no row, counter, trigger or table changed, which is a much stronger check
// than counting rows. Triggers that a test adds to the diary are part of the text, so the first
// dump has to be taken after them.
QString TestReportImport::dump() const
{
    return doctest::query(*m_document, QStringLiteral(".dump"));
}

// One report with rows in many of its child tables. The ids of the file (7, 3, 11, 31, 41) mean
// nothing in the diary, where rows get new ones, so the checks follow the references by joins and
// do not look for the old numbers.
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
            "INSERT INTO image VALUES (41, x'%1', 'image/jpeg', 10, 10, x'%2', 'image/jpeg', 2, 2);"
            "INSERT INTO entry_photo VALUES (51, 7, 1, 2, 41, 'Riss', '', 4, '2024-05-06', 31);"
            "INSERT INTO entry_photo VALUES (52, 7, 2, 1, 41, 'Wand', '', 4, '2024-05-06', 99);"
            "INSERT INTO entry_photo VALUES (53, 7, 3, 1, 77, 'fehlt', '', 4, '2024-05-06', 0);"
            "INSERT INTO entry_equipment VALUES (61, 7, 'Kran', 'Nord', 4, NULL, NULL, 8, 0, '', '', 1);")
            .arg(jpegHex(10), jpegHex(2));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());

    // importExchangeDb() imports one file and leaves the outcome of each report in results(); the
    // result box, the save and the removal of the file belong to importExchangeFile() and
    // importExchangeFiles().
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::Imported));

    const int id = doctest::query(*m_document, QStringLiteral("SELECT id FROM entry")).toInt();
    QVERIFY(id > 0);
    // The diary's own report counter has to follow the id that was handed out, or the next new
    // report could get an id in use.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT entrycounter FROM hnx WHERE id = 1")).toInt(), id);
    // The draft marker " (Entwurf)" is added to the number on import. import_version is the
    // creation time of the file (17:45:09, from its meta table), not that of the report
    // (08:00:00); later imports compare it to tell which version is newer.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, locked, exported_by_app, import_version FROM "
                                                        "entry")),
             QStringLiteral("005 (Entwurf)|0|0|2024-05-06T17:45:09"));
    // The dictation had id 3 in the file; the join proves that the report refers to the copied
    // row, whatever id that got.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT hex(a.recording) FROM entry e JOIN audio a ON "
                                                        "a.id = e.progress_audio_id")),
             QStringLiteral("494433"));
    // The attendee's comment is an empty string in the file and has to stay one. The middle 1 says
    // it is not NULL, which the empty last field alone could not tell.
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
    // Picture 77 does not exist in the file. The photo row is kept all the same and refers to no
    // picture (0); a missing dictation, in contrast, fails the whole report, as the row "dangling
    // dictation" further down shows.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT photo_image_id FROM entry_photo WHERE caption = "
                                                        "'fehlt'")),
             QStringLiteral("0"));
    // Two copies of picture 41, one each for the photos 51 and 52, and none for the photo whose
    // picture is missing.
    QCOMPARE(count(*m_document, QStringLiteral("image")), 2);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT entry_time IS NULL FROM entry_equipment")),
             QStringLiteral("1"));
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    QVERIFY(sync.summary().contains(QStringLiteral("Bericht 005")));
    // Results stay in the object after importExchangeDb() until they are cleared. The summary is
    // built from them, so it has to be asked for first.
    sync.clearResults();
}

// EXIF orientations 6 and 8 are the two plain quarter turns. Both swap width and height, and they
// differ in the direction of the turn.
void TestReportImport::phonePhotoIsKeptAndShownUpright_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("turned right (6)") << 6;
    QTest::newRow("turned left (8)") << 8;
}

// A photo of the app is stored with the bytes the phone wrote, its stored pixels turned upright
// only by its EXIF orientation, its thumbnail made from the same stored pixels without one: the
// diary keeps the bytes, knows the photo by the size it is shown at, and shows the picture and
// its thumbnail upright.
void TestReportImport::phonePhotoIsKeptAndShownUpright()
{
    QFETCH(int, orientation);
    ScriptedPrompt prompt;
    // The file states 40 x 30 for picture and thumbnail, the size of the stored pixels, and the
    // thumbnail carries orientation 1, so nothing in it says that it needs turning.
    const QByteArray picture = turnedpictures::phoneJpeg(orientation);
    const QString sql =
        reportRow(7, QStringLiteral("005"), QStringLiteral("2024-05-06"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-06T08:00:00"), 0) +
        QStringLiteral("INSERT INTO image VALUES (41, x'%1', 'image/jpeg', 40, 30, x'%2', "
                       "'image/jpeg', 40, 30);"
                       "INSERT INTO entry_photo VALUES (51, 7, 1, 1, 41, 'Wand', '', 4, "
                       "'2024-05-06', 0);")
            .arg(QString::fromLatin1(picture.toHex()), QString::fromLatin1(turnedpictures::phoneJpeg(1).toHex()));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::Imported));
    sync.clearResults();

    const int id = doctest::query(*m_document, QStringLiteral("SELECT photo_image_id FROM entry_photo")).toInt();
    QVERIFY(id > 0);
    // Compared byte for byte: turning the pixels and writing the picture anew would lose quality
    // and fail here.
    QCOMPARE(m_document->imageData(id), picture);
    // Width and height are swapped against the values in the file (40 x 30 becomes 30 x 40), since
    // the diary takes the size after turning.
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT image_width, image_height FROM image WHERE id = %1").arg(id)),
             QStringLiteral("30|40"));
    const QString expected = turnedpictures::uprightRedCorner(orientation);
    // The thumbnail has to be turned by the orientation of its photo, as its own says "upright".
    // If it were shown as stored, it would come out 40 x 30 and fail the size check.
    for (const QImage &shown : {m_document->imagePixmap(id).toImage(), m_document->thumbnailPixmap(id).toImage()}) {
        QCOMPARE(shown.size(), QSize(30, 40));
        // The size is the same for both directions of the turn; where the red corner ends up tells
        // orientation 6 from 8.
        QCOMPARE(turnedpictures::drawnPhoto(shown).redCorner, expected);
    }
}

// Each row changes one value of the meta table and leaves the others valid, so the refusal can be
// put down to that value. The message column holds a part of the text expected in the box.
void TestReportImport::refusesFile_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("message");
    const QString ok = QStringLiteral("2024-05-06T17:45:09");
    // Two different refusals for the diary's name: a value that is not a plain name ending in .mf2
    // makes the file invalid, while a proper name of some other diary gets the answer that the
    // file belongs there.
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
    // Ends in "Bau.mf2", so a comparison of the ending alone would take the file into the wrong
    // diary.
    QTest::newRow("other diary ending alike") << "NeuBau.mf2"
                                              << "0.1" << ok << other;
    QTest::newRow("differs in case") << "bau.mf2"
                                     << "0.1" << ok << other;
    QTest::newRow("version empty") << "Bau.mf2"
                                   << "" << ok
                                   << "\nkann nicht importiert werden, da sie keine gültige Austauschdatei ist.";
    // The supported version is 0.1. Versions -1.5 and 0.0 compare as older, 0.2 and 1.0 as newer,
    // and each side has its own message. Versions that cannot be compared at all pass; see
    // uncomparableVersionPasses().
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

// A refused file leaves no trace: one box, an unchanged diary, no "modified" mark, and the file
// neither deleted nor put on the list for the next save.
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
    // Taken after the file is built and right before the import, so that a difference can come
    // from the import alone.
    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    bool masterDataChanged = false;
    // This flag belongs to the process and may still be set by earlier work; it is cleared so that
    // the check below speaks about this import.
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

// A report of the file replaces the diary's when author and creation time agree, here 'anna' and
// 2024-05-01T08:00:00. The diary's version was imported from a file of 2024-05-02 and this file is
// from 2024-05-06, so it is newer and wins. The replaced report keeps its id and its number;
// everything that hangs on it comes from the file.
void TestReportImport::replacesMatchingReport()
{
    ScriptedPrompt prompt;
    // A diary report of the app with a picture of its own and a dictation; a second photo
    // elsewhere shares another picture, which must stay.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (901, x'01', 'image/jpeg', 1, 1, x'01', 'image/jpeg', 1, 1), "
        "(902, x'02', 'image/jpeg', 1, 1, x'02', 'image/jpeg', 1, 1)")));
    // Only report 30 refers to this dictation, and the report that replaces it has none, so the
    // row has to be gone afterwards.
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
    // A child row of the old version. If replacing only added rows, both 'alt' and 'neu' would
    // stand in the diary.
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
    // The file calls the report 017. The number 003 from the diary is kept and gets the draft
    // marker, and newNumber() reports what was stored.
    QCOMPARE(sync.results().first()->newNumber(), QStringLiteral("003 (Entwurf)"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, number, progress FROM entry ORDER BY id")),
             QStringLiteral("30|003 (Entwurf)|Fortschritt\n31|004|andere"));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT description FROM entry_concern")),
             QStringLiteral("neu"));
    // Picture 901 was used by the replaced report alone and is deleted. Picture 902 was used there
    // too, but photo 503 of report 31 still needs it.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id FROM image ORDER BY id")), QStringLiteral("902"));
    QCOMPARE(count(*m_document, QStringLiteral("audio")), 0);
    sync.clearResults();
}

// The import has to sort mixed child rows to their reports and give out new ids without gaps. The
// reports end up in the order 001, 002, 003, and within a report the rows follow their position,
// which fixes the ids expected below.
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
            "INSERT INTO image VALUES (41, x'%1', 'image/jpeg', 1, 1, x'%2', 'image/jpeg', 1, 1), "
            "(42, x'%3', 'image/jpeg', 1, 1, x'%4', 'image/jpeg', 1, 1);"
            "INSERT INTO entry_photo VALUES (51, 2, 1, 1, 42, 'B Foto', '', 4, '2024-05-06', 0), "
            "(52, 1, 1, 1, 41, 'A Foto', '', 4, '2024-05-06', 0), "
            "(53, 2, 2, 1, 41, 'B Foto 2', '', 4, '2024-05-06', 0);")
            .arg(jpegHex(8), jpegHex(2), jpegHex(9), jpegHex(3));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    // The diary's counters hand out the new rows' ids, one after the other, and end at the last.
    QVERIFY(doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('entry_concern', 100)")));
    // Without a counter row and without photos in the diary, numbering starts at 1. The other
    // counter begins at 100, so the first new remark gets 101.
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM id_generator WHERE id_table = 'entry_photo'")));

    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 3);
    // Rows 1 to 4 of the file belong to the reports 2, 1, 2 and 3. Sorted by report they become 'A
    // eins' 101, 'B eins' 102, 'B zwei' 103 and 'C eins' 104.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT c.id, e.number, c.description, c.pos FROM "
                                                        "entry_concern c JOIN entry e ON e.id = c.entry_id ORDER BY "
                                                        "c.id")),
             QStringLiteral("101|001 (Entwurf)|A eins|1\n102|002 (Entwurf)|B eins|1\n"
                            "103|002 (Entwurf)|B zwei|2\n104|003 (Entwurf)|C eins|1"));
    // Each counter ends at the last id handed out: 100 plus four remarks is 104, and three photos
    // from nothing is 3.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE "
                                                        "id_table IN ('entry_concern', 'entry_photo') ORDER BY 1")),
             QStringLiteral("entry_concern|104\nentry_photo|3"));
    // Both ends of the link are checked: the working time refers to the new workforce row, and
    // that row belongs to the same report. Workforce rows 11 and 12 stand in the opposite order of
    // their reports in the file.
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT e.number, w.comment, t.person_type, t.time_from, w.entry_id = "
                                           "t.entry_id FROM entry_time_recording t JOIN entry_workforce w ON w.id = "
                                           "t.workforce_id JOIN entry e ON e.id = t.entry_id ORDER BY t.id")),
             QStringLiteral("001 (Entwurf)|Maurer A|Helfer|07:00|1\n003 (Entwurf)|Maurer C|Facharbeiter|06:00|1"));
    // Row 23 belongs to report 3 but names workforce row 12 of report 1; taken over, it would make
    // three.
    QCOMPARE(count(*m_document, QStringLiteral("entry_time_recording")), 2);
    // Picture 41 serves 'A Foto' and 'B Foto 2', picture 42 serves 'B Foto'. Comparing the bytes
    // shows that each photo got its own picture even though ids and order changed on the way.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT p.id, e.number, p.caption, hex(i.image), "
                                                        "hex(i.thumbnail) FROM entry_photo p JOIN entry e ON e.id = "
                                                        "p.entry_id JOIN image i ON i.id = p.photo_image_id ORDER BY "
                                                        "p.id")),
             QStringLiteral("1|001 (Entwurf)|A Foto|%1|%2\n2|002 (Entwurf)|B Foto|%3|%4\n"
                            "3|002 (Entwurf)|B Foto 2|%1|%2")
                 .arg(jpegHex(8), jpegHex(2), jpegHex(9), jpegHex(3)));
    sync.clearResults();
}

// Columns are dropped from the finished schema, which gives a file of the older form. The attendee
// is inserted with named columns, because a bare VALUES list would follow the reduced table.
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
    // SQLite reads a double-quoted name that is no column as a string, so a careless SELECT would
    // bring back the word notice as the text of the notice. quote() makes NULL visible as NULL,
    // apart from an empty string.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress, quote(special_incidents), "
                                                        "quote(notice), user_id FROM entry")),
             QStringLiteral("004 (Entwurf)|Fortschritt|NULL|NULL|anna"));
    // The missing comment of an attendee becomes an empty string, while the missing columns of the
    // report became NULL above.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT e.number, quote(a.comment), a.pos FROM entry_attendee "
                                                        "a JOIN entry e ON e.id = a.entry_id")),
             QStringLiteral("004 (Entwurf)|''|1"));
    sync.clearResults();
}

// firstRows is added to the file to make its first report fail: photo type 9 is outside the range
// the import accepts. The numbers column lists what the diary holds at the end as number and text,
// sorted by number.
void TestReportImport::laterReportOfTheFileFindsEarlierOne_data()
{
    QTest::addColumn<QString>("firstRows");
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<QString>("numbers");
    // Found, and as the same file imported it already, named as not imported instead of
    // overwriting it.
    QTest::newRow("imported first is found")
        << QString() << QList<int>{HNXReportSynchronisation::Imported, HNXReportSynchronisation::DuplicateInFile}
        << QStringLiteral("007|Abend\n008|Morgen\n011 (Entwurf)|erste");
    // The failed report went back to its savepoint: there is nothing the second could replace.
    QTest::newRow("failed first is not found")
        << QStringLiteral("INSERT INTO entry_photo VALUES (51, 1, 1, 9, 0, 'x', '', 4, '2024-05-06', 0);")
        << QList<int>{HNXReportSynchronisation::DatabaseError, HNXReportSynchronisation::Imported}
        << QStringLiteral("007|Abend\n008|Morgen\n012 (Entwurf)|zweite");
}

// Both reports of the file have the author 'anna' and the creation time 2024-05-01T08:00:00, so
// they are the same report by key although number and date differ.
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
    // The rows were inserted past the model, which reads the table again so that it knows them
    // before the import.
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
    // The outcomes follow the order in which the reports were handled, so the list also shows
    // which of the two came first.
    QList<int> seen;
    for (auto *r : sync.results())
        seen << r->outcome();
    QCOMPARE(seen, outcomes);
    // Imported reports all carry the progress text 'Fortschritt' and could not be told apart by
    // it. Their remark ('erste' or 'zweite') is shown in its place, and reports without a remark,
    // those of the diary, show their progress.
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT e.number, coalesce(c.description, e.progress) FROM entry e LEFT "
                                           "JOIN entry_concern c ON c.entry_id = e.id ORDER BY e.number")),
             numbers);
    sync.clearResults();
}

// Ways for a report to fail after part of it may have been written. exchangeSql is the content of
// the file, diarySql prepares the diary, and message tells whether the failure also brings up a
// box of its own.
void TestReportImport::failedReportLeavesDiaryAsItWas_data()
{
    QTest::addColumn<QString>("exchangeSql");
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<bool>("message");
    // Picture, photo, dictation and equipment give the import several tables to write, so that a
    // failure at one of them leaves something to undo in the others.
    const QString rows =
        QStringLiteral("INSERT INTO image VALUES (41, x'%1', 'image/jpeg', 10, 10, x'%2', 'image/jpeg', 2, 2);"
                       "INSERT INTO entry_photo VALUES (51, 1, 1, 1, 41, 'Wand', '', 4, '2024-05-06', 0);"
                       "INSERT INTO audio VALUES (3, x'494433', '2024-05-06', '08:01', 2);"
                       "INSERT INTO entry_equipment VALUES (61, 1, 'Kran', 'Nord', 4, NULL, NULL, 8, 0, '', '', 1);")
            .arg(jpegHex(10), jpegHex(2));
    const QString report = reportRow(1, QStringLiteral("003"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"), 3);
    // The trigger lets everything before the equipment rows go through, the replacement of the old
    // report included, and then aborts the insert.
    QTest::newRow("write fails at the last table")
        << report + rows
        << "CREATE TRIGGER injected BEFORE INSERT ON entry_equipment BEGIN SELECT RAISE(ABORT, 'injected'); END"
        << false;
    QTest::newRow("photo type out of range")
        << report + rows + "INSERT INTO entry_photo VALUES (52, 1, 2, 9, 41, 'x', '', 4, '2024-05-06', 0);" << QString()
        << false;
    // A table that cannot be read is told to the user in a box, unlike a failed write or a value
    // out of range, which show up in the outcome alone.
    QTest::newRow("missing table") << report + rows + "DROP TABLE entry_concern;" << QString() << true;
    // An empty table is not read for each report, but one that cannot be read still stops it.
    QTest::newRow("empty table without its report column")
        << report + rows + "ALTER TABLE entry_concern RENAME COLUMN entry_id TO report;" << QString() << true;
    QTest::newRow("rows without their report column")
        << report + rows +
               "ALTER TABLE entry_concern RENAME COLUMN entry_id TO report; INSERT INTO entry_concern VALUES (1, 1, "
               "'x', 0, 1);"
        << QString() << true;
    // The report refers to dictation 5, which the file does not hold. This fails the report, while
    // a photo without its picture is let through.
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
    // The trigger has to be in place before the dump below is taken, or the two dumps would differ
    // by it.
    if (!diarySql.isEmpty())
        QVERIFY(doctest::exec(diarySql));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), exchangeSql);
    QVERIFY(!file.isEmpty());

    const QString before = dump();
    HNXReportSynchronisation sync(m_document.get());
    // The file as a whole still counts as imported: a failure inside one report is kept in that
    // report's outcome and does not stop the others.
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(sync.results().size(), 1);
    QCOMPARE(sync.results().first()->outcome(), int(HNXReportSynchronisation::DatabaseError));
    // The old report with its photo and picture is back, and so are the counters; half a
    // replacement would show up here.
    QCOMPARE(dump(), before);
    QCOMPARE(prompt.saw(QStringLiteral("konnte nicht importiert werden")), message);
    // The list model is checked apart from the tables: it must show the old report once, neither
    // missing nor doubled.
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    sync.clearResults();
}

// With 999 as the highest number, three digits are used up, so the diary's numbers are widened to
// four: 012 becomes 0012 and 999 becomes 0999. The replaced report keeps the widened number. Had
// the number been remembered before the widening, 999 would come back among numbers of four
// digits.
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

// Five reports, each meeting another rule. The first matches report 30, whose version is from June
// and so newer than the file; the second matches the locked report 31. Reports 40 and 50 have no
// author, so their ids count: the counter stands at 45, so 40 was handed out once and is gone from
// the diary, which means deleted, and 50 is new. The fifth is locked in the file itself.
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
    // The border between "deleted" and "new" for reports without an author: ids up to 45 count as
    // handed out already.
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
    // Four outcomes for five reports: the one locked in the file is passed over without a result,
    // and the query below shows it was not stored.
    QCOMPARE(outcomes,
             (QList<int>{HNXReportSynchronisation::NewerVersionImported, HNXReportSynchronisation::ReportLocked,
                         HNXReportSynchronisation::AlreadyDeleted, HNXReportSynchronisation::Imported}));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY id")),
             QStringLiteral("001\n002\n150 (Entwurf)"));
    sync.clearResults();
}

// Button 0 is "Jetzt speichern" and button 1 "Später speichern"; remove is the state of the check
// box that offers to delete the imported file.
void TestReportImport::chosenFileEndsWithSaveChoice_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("remove");
    QTest::newRow("save now, remove the file") << 0 << true;
    QTest::newRow("save now, keep the file") << 0 << false;
    QTest::newRow("save later, remove the file") << 1 << true;
    QTest::newRow("save later, keep the file") << 1 << false;
}

// The choice of button and check box decides when the file is deleted: at once with an immediate
// save, at the next save of the diary otherwise, or not at all. Until the reports are saved the
// file is the one lasting copy of them, so it may not go earlier.
void TestReportImport::chosenFileEndsWithSaveChoice()
{
    QFETCH(int, button);
    QFETCH(bool, remove);
    ScriptedPrompt prompt;
    // The answer is found by a part of the box's text and gives both the button and the state of
    // the check box, so it has to be set before the import runs.
    prompt.answer("Folgende Bauberichte wurden erfolgreich importiert:", button, remove);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    const QString diary = m_dir->path() + QStringLiteral("/Bau.mf2");
    // Cleared before the import, since the test checks that the flag is set exactly when the save
    // was put off.
    g_documentModified = false;
    bool masterDataChanged = false;
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), 1);
    // The run over a chosen file shows the results itself and clears them afterwards, in contrast
    // to importExchangeDb().
    QVERIFY(sync.results().isEmpty());

    QCOMPARE(prompt.messages().size(), 1);
    const HNXMessageRequest &box = prompt.messages().first();
    QCOMPARE(prompt.title(0), QStringLiteral("Ergebnis der Synchronisation"));
    // The text shows the number without the draft marker: "001 (Entwurf)" appears as 001, followed
    // by the author.
    QCOMPARE(prompt.text(0), QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001-anna als "
                                      "Bericht 001-anna \n\n\nNach dem Import von Berichten sollte das Merkfolio "
                                      "gespeichert werden.\n"));
    QCOMPARE(box.customButtons, (QStringList{QStringLiteral("Jetzt speichern"), QStringLiteral("Später speichern")}));
    QCOMPARE(box.checkBoxText, QStringLiteral("Importierte Austauschdatei Bau.2024-05-06T17-45-09.mfx löschen"));

    const bool savedNow = button == 0;
    // Read from the diary file on disk, not through the open document: after "later" the report is
    // in the working copy, but the saved file must not have it yet.
    QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT number FROM entry")).trimmed(),
             savedNow ? QStringLiteral("001 (Entwurf)") : QString());
    QCOMPARE(g_documentModified, !savedNow);
    // The file goes only with a save that keeps its reports.
    QCOMPARE(QFile::exists(file), !(savedNow && remove));
    // The wish to delete the file has to survive until the save. An ordinary save() then removes
    // it, or leaves it if the box was not ticked.
    if (!savedNow) {
        QCOMPARE(m_document->save(QString()), 0);
        QCOMPARE(QFile::exists(file), !remove);
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT number FROM entry")).trimmed(),
                 QStringLiteral("001 (Entwurf)"));
    }
    // Put back for the tests that follow, as the flag is shared by the whole process.
    g_documentModified = false;
}

// Saving the diary and deleting the file are separate steps. When the second one fails, the first
// stays valid and the user is told which file to delete by hand.
void TestReportImport::fileThatCannotGoIsReported()
{
    // The test mounts something, which needs a mount namespace of its own; where this process does
    // not have one, the body is not run here.
    if (!hnxtest::inOwnMountNamespace())
        return;
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                    QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    ScriptedPrompt prompt;
    // Declared outside the block so that the checks can run after the mount has been taken away
    // again.
    int result = 0;
    {
        // Mounted onto itself, the file cannot be deleted.
        const TestMount undeletable(TestMount::ReadOnly, file);
        // Without the mount the file could be deleted and the test would check the wrong thing, so
        // this is made certain first.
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
    // The report is in the saved file although the exchange file could not be removed.
    QCOMPARE(hnxtest::sqlite3(m_dir->path() + QStringLiteral("/Bau.mf2"), QStringLiteral("SELECT number FROM entry"))
                 .trimmed(),
             QStringLiteral("001 (Entwurf)"));
    g_documentModified = false;
}

// The disk under the diary runs full in the middle of a file's reports (SQLite may then undo the
// file's whole transaction by itself): the summary names as imported exactly the reports the
// diary holds, and every other one as not imported, for a database error or because nothing of
// the file could be kept.
void TestReportImport::diskFullMidImportKeepsWhatTheSummarySays()
{
    // A small disk is mounted for this test, which again needs a mount namespace of its own.
    if (!hnxtest::inOwnMountNamespace())
        return;
    // The folder lies inside the test's temporary folder and becomes the mount point; the diary
    // saved by init() stays outside it.
    const QString folder = m_dir->path() + QStringLiteral("/klein");
    QVERIFY(QDir().mkpath(folder));
    const TestMount disk(TestMount::SmallDisk, folder, QStringLiteral("4m"));
    QVERIFY2(disk.isMounted(), qPrintable(disk.error()));
    // The diary and its working copy move onto the small disk, which then keeps room for about
    // three of the eight reports (the working copy lies in the user's data folder, here on it too;
    // the case runs in a process of its own).
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    // Saving under a new path after the data folder was moved brings the diary and its working
    // copy onto the small disk; the next line makes sure of the latter, as the import writes
    // there.
    QCOMPARE(m_document->save(folder + QStringLiteral("/Bau.mf2")), 0);
    QVERIFY(m_document->filepathWorkingCopy().startsWith(folder));
    {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // Leaves 400 KiB, or 409600 bytes. Each report below carries 120000 characters of text, so
        // three take 360000 bytes and a fourth no longer fits, with the rest going to the
        // database's own needs.
        const qint64 fill = QStorageInfo(folder).bytesAvailable() - 400 * 1024;
        QVERIFY(fill > 0);
        QCOMPARE(filler.write(QByteArray(int(fill), 'x')), fill);
    }
    QString sql;
    // Eight reports with different numbers, days and creation times, so none of them counts as a
    // repetition of another.
    for (int i = 1; i <= 8; ++i)
        sql += reportRow(i, QStringLiteral("00%1").arg(i), QStringLiteral("2024-05-0%1").arg(i),
                         QStringLiteral("anna"), QStringLiteral("2024-05-0%1T08:00:00").arg(i));
    // 60000 random bytes written as hex give 120000 characters for every report.
    sql += QStringLiteral("UPDATE entry SET progress = hex(randomblob(60000));");
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-09T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());

    ScriptedPrompt prompt;
    HNXReportSynchronisation sync(m_document.get());
    // The result is left unchecked on purpose: depending on where the space runs out, a single
    // report fails or the whole file is undone, and both are allowed. What must hold in either
    // case is the agreement between summary and diary.
    sync.importExchangeDb(file);
    QStringList imported, failed;
    for (const HNXReportSynchronisationResult *r : sync.results()) {
        // Sorts each report into one of two groups. An outcome that fits neither is left out of
        // both, and the count of eight below then fails.
        if (r->outcome() == HNXReportSynchronisation::Imported)
            imported << r->number();
        else if (r->outcome() == HNXReportSynchronisation::DatabaseError ||
                 r->outcome() == HNXReportSynchronisation::FileUndone)
            failed << r->number();
    }
    // Has to come before clearResults(), since the summary is built from the results.
    const QString summary = sync.summary();
    sync.clearResults();
    // The disk did run full, and every report has its place in the summary.
    QVERIFY2(!failed.isEmpty(), qPrintable(summary));
    // No report may be lost from the account: each of the eight is either imported or named as not
    // imported.
    QCOMPARE(imported.size() + failed.size(), 8);
    QVERIFY2(summary.contains(QStringLiteral("aufgrund von Datenbankfehlern nicht importiert")) ||
                 summary.contains(QStringLiteral("wurde nichts importiert: ihre Änderungen konnten nicht in das "
                                                 "Merkfolio geschrieben werden")),
             qPrintable(summary));
    for (const QString &number : failed)
        QVERIFY2(summary.contains(QStringLiteral("Bericht %1-anna\n").arg(number)), qPrintable(summary));
    // What the working copy holds, read by the sqlite3 program.
    QStringList stored = hnxtest::sqlite3(m_document->filepathWorkingCopy(),
                                          QStringLiteral("SELECT substr(number, 1, 3) FROM entry ORDER BY number"))
                             .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::sort(imported.begin(), imported.end());
    // The heart of the test: the numbers called imported are exactly those in the database.
    // number() gives the number as it was in the file, so the stored one is cut to its first three
    // characters to drop the draft marker, and both lists are sorted.
    QCOMPARE(stored, imported);
    g_documentModified = false;
    // Closed here and not left to cleanup(): the small disk is unmounted when this function
    // returns, and the working copy lies on it.
    QVERIFY(m_document->close());
}

// The middle one of the three files does not exist. A file that fails to open ends the run, so the
// third is not tried, although it is in order; the first keeps its result.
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
    // The missing file is named in the list but was not created, as if it had vanished between
    // finding the files and importing them.
    const QStringList names{QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                            QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                            QStringLiteral("Bau.2024-05-07T17-45-09.mfx")};
    bool masterDataChanged = false;
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeFiles(m_dir->path(), names, &masterDataChanged), 1);
    QStringList titles;
    for (int i = 0; i < prompt.messages().size(); ++i)
        titles << prompt.title(i);
    // Three boxes in this order: the failure to open the file, the notice that the run was
    // stopped, and the result for what was done until then.
    QCOMPARE(titles, (QStringList{QStringLiteral("Datenbankfehler"), QStringLiteral("Synchronisationsfehler"),
                                  QStringLiteral("Ergebnis der Synchronisation")}));
    // The last box. Files are split into those imported and those not or just partly imported, and
    // the third stands in the second group because the run did not reach it.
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
    // The first file is left out of the waiting ones although it is still on the disk, because it
    // is already set down for removal; otherwise it would be imported twice.
    QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), QStringList{third});
    // The save carries out the removals: the imported file goes, the one that was not read stays.
    QCOMPARE(m_document->save(QString()), 0);
    QVERIFY(!QFile::exists(first));
    QVERIFY(QFile::exists(third));
}

// The diary's highest report is dated 2024-05-03. The question comes when the imported number is
// lower than the highest and its date is not earlier than that report's. An answer of -1 stands
// for rows where no question may appear. For a highest number 012 the number offered is 013.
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
    // The same day is enough for the question; the row after next, one day earlier, is where it
    // stops.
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
    // A letter ranks a number above the same number without one, so 012a is not below 012 and
    // nothing is asked.
    QTest::newRow("same number with a letter") << "012"
                                               << "012a"
                                               << "2024-05-04" << -1 << QString() << "012a (Entwurf)";
    QTest::newRow("letter below the highest's")
        << "012b"
        << "012a"
        << "2024-05-04" << 0 << ask.arg(QStringLiteral("012a"), QStringLiteral("012b"), QStringLiteral("013"))
        << "013 (Entwurf)";
    // 999 is the last number of three digits, so the next is 1000 and every number grows to four
    // digits. The question already shows the widened forms: 5 as 0005 and 999 as 0999.
    QTest::newRow("at the widening") << "999"
                                     << "5"
                                     << "2024-05-04" << 0
                                     << ask.arg(QStringLiteral("0005"), QStringLiteral("0999"), QStringLiteral("1000"))
                                     << "1000 (Entwurf)";
}

// Checks the question word for word, its buttons and check box, the stored number and the number
// given in the result.
void TestReportImport::asksToRenumber()
{
    QFETCH(QString, highest);
    QFETCH(QString, imported);
    QFETCH(QString, inspected);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, number);
    ScriptedPrompt prompt;
    // Rows that expect no question get no scripted answer either.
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
    // Picked out by title, so that a box of another kind does not count as the question.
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
    // Report 30 is the one already in the diary; what remains is the imported report.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry WHERE id <> 30")), number);
    QCOMPARE(sync.results().first()->newNumber(), number);
    sync.clearResults();
}

// The reports of the file are 003 and 004, dated one and two days after the highest report 012.
// Renamed, the first becomes 013 and is then itself the highest, so the second becomes 014. Kept,
// both stay as they are.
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
    // The third argument ticks "Alle weiteren genauso behandeln", which carries the chosen button
    // over to the rest of the run.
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
    // Sorted by date and not by number: the dates keep the diary's report first and the two
    // imported ones behind it in both rows, whatever their numbers.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY inspection_date")), numbers);
    sync.clearResults();
}

// The short form is the run of digits at the beginning and, if one follows directly, a single
// letter. "01234b (Entwurf)" gives 01234b; "x12" begins with no digit and gives an empty text.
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

// A waiting file is named like the diary without its suffix, then a full time stamp, then .mfx. Of
// the five files two fit. The others have a longer name in front, a time stamp one digit short, or
// a different letter case.
void TestReportImport::findsPendingFilesByExactName()
{
    for (const char *name :
         {"Bau.2024-05-06T17-45-09.mfx", "Bau.2024-05-05T17-45-09.mfx", "NeuBau.2024-05-06T17-45-09.mfx",
          "Bau.2024-05-06T17-45-0.mfx", "bau.2024-05-06T17-45-09.mfx"}) {
        QFile f(m_dir->path() + QLatin1Char('/') + QLatin1String(name));
        // The files are left empty: they are found by name, without being opened as databases.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    HNXReportSynchronisation sync(m_document.get());
    QStringList names;
    for (const QString &path : sync.pendingExchangeFiles(m_dir->path()))
        names << QFileInfo(path).fileName();
    // The older file was created second and comes first here, so the list is sorted by time stamp.
    // This matters for the import, where a later file should follow an earlier one.
    QCOMPARE(names, (QStringList{QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                                 QStringLiteral("Bau.2024-05-06T17-45-09.mfx")}));
}

// Two sizes, because the number of reads must be the same for both: a read for each file would
// give different counts.
void TestReportImport::findingWaitingFilesReadsTheRememberedListsOnce_data()
{
    QTest::addColumn<int>("files");
    QTest::newRow("three files") << 3;
    QTest::newRow("twelve files") << 12;
}

// Finding the waiting files (at every save and opening of the diary) reads the lists of refused
// and of stopped files once, not once a file; the files they name stay out all the same.
void TestReportImport::findingWaitingFilesReadsTheRememberedListsOnce()
{
    QFETCH(int, files);
    QStringList paths;
    for (int i = 1; i <= files; ++i) {
        // The day is padded to two digits, so file 1 is "01" and file 12 is "12". This fits the
        // name pattern and keeps the list sorted the way it is built.
        paths << m_dir->path() + QStringLiteral("/Bau.2024-05-%1T17-45-09.mfx").arg(i, 2, 10, QLatin1Char('0'));
        QFile file(paths.last());
        // Each file has another size, 1 byte for the first and so on.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(i, 'x')) == i);
    }
    // As the runs remember a file: size, modification time and path.
    auto mark = [](const QString &path) {
        // Size and time are part of the mark, so a file that is written anew no longer matches and
        // is offered again; refusedFileWaitsUntilItChanges() relies on this.
        const QFileInfo info(path);
        return QStringLiteral("%1 %2 %3")
            .arg(info.size())
            .arg(info.lastModified().toMSecsSinceEpoch())
            .arg(info.absoluteFilePath());
    };
    // The first file is set down as refused and the second as stopped, without any import taking
    // place. The remaining ones, paths.mid(2), are what should be found.
    HNXSettingKeys::refusedExchangeFiles.setValue(QStringList{mark(paths.at(0))});
    HNXSettingKeys::stoppedExchangeFiles.setValue(QStringList{mark(paths.at(1))});
    // A failed check leaves the function at once, so the setting is removed by a destructor.
    // init() clears the list of refused files, but not this one.
    struct Forget {
        ~Forget() { HNXSettingKeys::stoppedExchangeFiles.remove(); }
    } forget;
    HNXReportSynchronisation sync(m_document.get());
    // The counter runs for the whole process, so the difference to this value is what counts.
    quint64 reads = HNXSetting::readCount();
    QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), paths.mid(2));
    // One read for each of the two lists, whether three or twelve files lie in the folder.
    QCOMPARE(HNXSetting::readCount() - reads, quint64(2));
    reads = HNXSetting::readCount();
    QCOMPARE(sync.stoppedExchangeFiles(m_dir->path()), QStringList{paths.at(1)});
    // Finding the stopped files needs the list of stopped files alone.
    QCOMPARE(HNXSetting::readCount() - reads, quint64(1));
}

// A file that is no database and a path without a file. Both end in one box each and leave the
// diary alone, but the words differ: one is not a valid exchange file, the other cannot be opened.
void TestReportImport::refusesCorruptAndMissingFiles()
{
    ScriptedPrompt prompt;
    const QString corrupt = m_dir->path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    QFile f(corrupt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' have no SQLite header, so the file exists and can be opened but not read
    // as a database.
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
    // SQLite creates a database that does not exist when it is opened in the usual mode; the
    // import must not leave such an empty file behind.
    QVERIFY(!QFile::exists(missing));
    // The size stays at the 4096 bytes written above, so nothing was added to the file that could
    // not be read.
    QCOMPARE(QFileInfo(corrupt).size(), 4096);
    QCOMPARE(dump(), before);
}

namespace
{
// The row has id 1, which the import requires; another id is refused as faulty project data. The
// middle headline is left empty to show that an empty value is taken over as one.
const QString kProjectRow = QStringLiteral(
    "INSERT INTO hnx VALUES (1, 'Neubau Schule', '2024-01-01T00:00:00', 'links', '', 'rechts', 'f1', 'f2', 'f3');");
// One company for an exchange file. The category decides what becomes of it: 1 and 2 are taken
// over, 0 belongs to no list and is left out, and negative ones are frozen copies. The first name
// has blanks around it, which the import is expected to cut off.
QString companyRow(qint64 id, qint64 category, const QString &name)
{
    return QStringLiteral("INSERT INTO company VALUES (%1, %2, 'Bauleiter', ' Eva ', '%3', 'Firma', '', '', '', '', "
                          "'', '', '', 1);")
        .arg(id)
        .arg(category)
        .arg(name);
}
} // namespace

// Project row and companies are taken from the file before its reports. The ids of companies stay
// the same as in the file, unlike those of report rows, because reports refer to companies by
// these ids.
void TestReportImport::takesOverMasterData()
{
    ScriptedPrompt prompt;
    // The counter is set far above the ids of the file, to see that an import with small ids does
    // not pull it down.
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
    // Company 9 has category 0 and is missing; the first name " Eva " has lost its blanks.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, category, firstname FROM company ORDER BY id")),
             QStringLiteral("3|1|Eva\n7|2|Eva"));
    // The counter never goes back below ids that were handed out before.
    QCOMPARE(
        doctest::query(*m_document, QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")),
        QStringLiteral("50"));
    // The master data carry the creation time of the file as their version, which later files are
    // compared with.
    QCOMPARE(m_document->masterDataImportVersion(),
             QDateTime::fromString(QStringLiteral("2024-05-06T17:45:09"), QStringLiteral("yyyy-MM-ddThh:mm:ss")));
    QCOMPARE(count(*m_document, QStringLiteral("entry")), 1);
    sync.clearResults();

    // A larger id in the file raises it, also from a row no list takes.
    const QString later = makeExchangeFile(
        QStringLiteral("Bau.2024-05-07T17-45-09.mfx"),
        kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) + companyRow(80, 0, QStringLiteral("ohne Liste")),
        QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), QStringLiteral("2024-05-07T17:45:09"));
    // The second file is one day newer than the version just stored, so its master data are taken.
    // Its company 80 is left out as before, but its id still lifts the counter from 50 to 80, so a
    // new company of the diary cannot get an id the app already uses.
    QCOMPARE(sync.importExchangeDb(later), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(
        doctest::query(*m_document, QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")),
        QStringLiteral("80"));
}

// Reasons to turn the master data away as a whole. Each row keeps the file valid otherwise, so the
// message names the single reason.
void TestReportImport::refusedOrFailedMasterDataChangeNothing_data()
{
    QTest::addColumn<QString>("exchangeSql");
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<QString>("message");
    const QString companies = companyRow(3, 1, QStringLiteral("Muster")) + companyRow(7, 2, QStringLiteral("Bau"));
    // The diary has one frozen copy (category -1) and the file has none. Taking over the file's
    // companies would lose the copy, so the import is refused.
    QTest::newRow("fewer frozen copies")
        << kProjectRow + companies
        << "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
           "telefax, mobile, email, pos) VALUES (90, -1, '', '', 'Kopie', '', '', '', '', '', '', '', '', 1)"
        << "Stammdatenexport";
    QTest::newRow("companies without project row") << companies << QString() << "ist nicht belegt";
    // The project row has to have id 1; a row with id 2 counts as faulty, not as missing, and gets
    // another message than the row above.
    QTest::newRow("project row of another id")
        << QStringLiteral("INSERT INTO hnx VALUES (2, 'x', '', '', '', '', '', '', '');") + companies << QString()
        << "Fehlerhafte Projektdaten";
    // Company 3 is written before the trigger stops company 7, so there is something to undo.
    QTest::newRow("a company cannot be written")
        << kProjectRow + companies
        << "CREATE TRIGGER injected BEFORE INSERT ON company WHEN NEW.id = 7 BEGIN SELECT RAISE(ABORT, 'injected'); "
           "END"
        << "Das Anlegen eines Firmeneintrags ist fehlgeschlagen";
}

// When the master data fail, the reports of the file are not imported either, although the one in
// here is in order: they could refer to companies the diary does not have.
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
    // The same dump as before means that the project row and the first company were rolled back as
    // well.
    QCOMPARE(dump(), before);
    // The import ended before its reports, so there are no results.
    QVERIFY(sync.results().isEmpty());
}

// A comparison needs two numbers with a point between them. "1", "abc" and "0.x" do not have them;
// "0.1.9" is compared by its first two parts, which equal the supported 0.1.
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
    // The file passes without a question or a warning.
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress FROM entry")),
             QStringLiteral("001 (Entwurf)|Fortschritt"));
    sync.clearResults();
}

// number, date and creation are SQL expressions with their own quotes, so that a row can also hold
// NULL, a blob or a concatenation. stored is what the diary should have, and correction the line
// in the summary, empty where the value is kept.
void TestReportImport::unreadableNumbersAndDates_data()
{
    QTest::addColumn<QString>("number"); // SQL expressions
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("stored"); // number|inspection_date in the diary
    QTest::addColumn<QString>("correction");
    const QString made = QStringLiteral("'2024-05-04T08:00:00'");
    const QString date = QStringLiteral("'2024-05-07'");
    // The highest number in the diary is 004, so each unreadable number is replaced by 005.
    const QString next = QStringLiteral("005 (Entwurf)|2024-05-07");
    const QString renumbered = QStringLiteral("Baubericht vom 07.05.24 ohne gültige Nummer: importiert als Bericht 005\n");
    QTest::newRow("empty") << "''" << date << made << next << renumbered;
    QTest::newRow("control characters") << "'12' || char(1) || 'x'" << date << made << next << renumbered;
    QTest::newRow("blob with control bytes") << "x'303107'" << date << made << next << renumbered;
    QTest::newRow("minus one") << "'-1'" << date << made << next << renumbered;
    // Far more digits than an integer can hold. It has to be turned down as a number and not end
    // up as some overflowed value.
    QTest::newRow("forty digits") << "'" + QString(40, QLatin1Char('9')) + "'" << date << made << next << renumbered;
    // Five digits are the limit: 123456 is replaced, 12345 two rows further on is kept.
    QTest::newRow("six digits") << "'123456'" << date << made << next << renumbered;
    QTest::newRow("letters only") << "'Bericht'" << date << made << next << renumbered;
    QTest::newRow("five digits kept") << "'12345'" << date << made << "12345 (Entwurf)|2024-05-07" << QString();
    // Digits, a letter and more text can be read as a number, so it stays as it stands. It already
    // has a text behind it and gets no draft marker.
    QTest::newRow("letter and text kept") << "'007b Nachtrag'" << date << made << "007b Nachtrag|2024-05-07"
                                          << QString();
    // A date that cannot be read is replaced by the day of the report's creation time, here
    // 2024-05-04.
    QTest::newRow("date that is no date")
        << "'006'" << "'gestern'" << made << "006 (Entwurf)|2024-05-04"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 04.05.24\n";
    QTest::newRow("impossible date") << "'006'" << "'2024-02-30'" << made << "006 (Entwurf)|2024-05-04"
                                     << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 04.05.24\n";
    // Without a usable creation time the next source is the creation time of the file, 2024-05-06.
    QTest::newRow("no date, no creation time: the file's day")
        << "'006'" << "'30.02.2024'" << "NULL" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    QTest::newRow("no date, impossible creation time: the file's day")
        << "'006'" << "'30.02.2024'" << "'2024-02-30T08:00:00'" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    // A blank in place of the T is another form than the expected one. The creation time is then
    // not used, although a person could read it.
    QTest::newRow("no date, creation time of another form: the file's day")
        << "'006'" << "'30.02.2024'" << "'2024-05-04 08:00:00'" << "006 (Entwurf)|2024-05-06"
        << "Bericht 006 ohne gültiges Datum: importiert mit dem Datum 06.05.24\n";
    // 2024 is a leap year, so 29 February is a real day, and the last second of it must not slip
    // to 1 March.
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
    // The report 004 is locked and has no author, so the imported one cannot match it; it is there
    // to fix the next free number.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date, import_version) VALUES (30, 1, '004', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', "
        "'', 0, 0, 0, 0, NULL, NULL, NULL)")));
    // reportRow() can write texts between quotes only, so the row is created with harmless values
    // and then overwritten with the expressions of the data row.
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, QStringLiteral("x"), QStringLiteral("2024-05-07"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-04T08:00:00")) +
            QStringLiteral("UPDATE entry SET number = %1, inspection_date = %2, creation_date = %3;")
                .arg(number, date, creation));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    // A replaced value is no reason to interrupt the user; it is told in the summary.
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, inspection_date FROM entry WHERE id <> 30")),
             stored);
    const QString summary = sync.summary();
    const QString heading =
        QStringLiteral("Bei folgenden Bauberichten waren Angaben der Austauschdatei ungültig und wurden ersetzt:\n\n");
    // The corrections are the last group of the summary, hence endsWith(); it also makes sure that
    // no second correction follows.
    if (correction.isEmpty())
        QVERIFY2(!summary.contains(heading), qPrintable(summary));
    else
        QVERIFY2(summary.endsWith(heading + correction + QStringLiteral("\n")), qPrintable(summary));
    // The imported group names the number the report has in the diary.
    const QString shown = stored.section(QLatin1Char('|'), 0, 0).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(summary.contains(QStringLiteral("als Bericht %1-anna \n").arg(shown)), qPrintable(summary));
    sync.clearResults();
}

// An empty stored value means that the name is not taken over. Paths are turned down in the forms
// of both systems, with slashes and with backslashes.
void TestReportImport::documentsOutsideTheFolder_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("stored");
    QTest::newRow("absolute") << "/root/.ssh/id_rsa" << QString();
    QTest::newRow("parent folders") << "../../../../etc/passwd" << QString();
    QTest::newRow("backslashes") << "..\\..\\boot.ini" << QString();
    // Without any separator, so looking for slashes would not find it, yet it still leads out of
    // the folder.
    QTest::newRow("only the parent") << ".." << QString();
    QTest::newRow("plain name kept") << "Lieferschein_00003.pdf"
                                     << "Lieferschein_00003.pdf";
    // Two dots inside a name are no step to the parent folder; a search for ".." anywhere in the
    // text would turn down this ordinary name.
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
    // The same document is named by two tables, a delivery and a building material, since each of
    // them is read on its own.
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
    // Both rows are there in either case. Only the document cell is emptied, and the rest of the
    // row is kept.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT deliverynumber, document FROM entry_scheduleddelivery "
                                                        "UNION ALL SELECT material, document FROM "
                                                        "entry_constructionmaterial")),
             QStringLiteral("L-1|%1\nBeton|%1").arg(stored));
    const QString line =
        QStringLiteral("Bericht 003: Dokument %1 liegt nicht im Dokumentordner und wurde nicht übernommen\n").arg(document);
    // One line for each of the two rows that lost their document, none when the name was kept.
    QCOMPARE(sync.summary().count(line), stored.isEmpty() ? 2 : 0);
    sync.clearResults();
}

namespace
{
// Rows without end, for tables that are views.
const QString kEndless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");

// A millisecond of the budget for every look at the clock: the work of SQLite on a file (it looks
// every thousand steps of its program) and of a picture check (it looks at every read of the
// picture's data) is counted, whatever the machine does beside it.
constexpr qint64 kLook = 1000000;

// As a list of int, so that a test can compare it as a whole and see number, order and kind of the
// outcomes at once.
QList<int> outcomesOf(const HNXReportSynchronisation &sync)
{
    QList<int> outcomes;
    for (const HNXReportSynchronisationResult *r : sync.results())
        outcomes << r->outcome();
    return outcomes;
}
} // namespace

namespace
{
// A column whose every read costs about cost seconds (on an ordinary machine) and little memory:
// a search that compares a long needle at every place of a long text. It names the row's id, so
// that SQLite cannot compute it once for all rows.
QString costlyColumn(double cost)
{
    // The work grows with the square of n, as the text has 2n zeros and the needle n / 50 zeros;
    // the square root therefore makes the time follow cost. For cost 1 that is a text of 2600000
    // zeros and a needle of 26000 zeros with a 1 behind. At each place the comparison runs through
    // all zeros of the needle and fails at its last character, and the text contains no 1, so the
    // search goes on to the end.
    const int n = int(1300000 * qSqrt(cost));
    return QStringLiteral("instr(hex(zeroblob(%1 + 0 * id)), hex(zeroblob(%2)) || '1')").arg(n).arg(n / 100);
}

// Rows 1 to count of a statement, for tables of the file.
QString numbers(int count)
{
    // The beginning of a statement, to be followed directly by the INSERT or SELECT that uses
    // n(i). In contrast to kEndless it ends at count.
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(count);
}
} // namespace

// Each row replaces or extends one table so that reading it could run without end, cost any amount
// of time or reach code of a module. All of them are to be refused for their form, before the
// reading starts.
void TestReportImport::hostileTablesAreRefused_data()
{
    QTest::addColumn<QString>("sql");
    const QString report = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-06"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-06T08:00:00"));
    // The meta table is the first thing an import needs, so the check of the tables has to come
    // even before it is read.
    QTest::newRow("meta an endless view")
        << report + "DROP TABLE meta; CREATE VIEW meta (key, value) AS " + kEndless + "SELECT 'k' || i, 'v' FROM n;";
    // Every column the import reads but the id is missing, and read as empty: the view would be
    // sorted by a date without end.
    QTest::newRow("entry an endless view")
        << "DROP TABLE entry; CREATE VIEW entry AS " + kEndless + "SELECT i AS id FROM n;";
    QTest::newRow("rows of a report an endless view")
        << report + "DROP TABLE entry_concern; CREATE VIEW entry_concern AS " + kEndless +
               "SELECT i AS id, 1 AS entry_id, 'x' AS description, 0 AS company_id, i AS pos FROM n;";
    QTest::newRow("companies an endless view")
        << report + "DROP TABLE company; CREATE VIEW company AS " + kEndless +
               "SELECT i AS id, 1 AS category, '' AS type, '' AS firstname, '' AS lastname, '' AS company, '' AS "
               "street, '' AS plz, '' AS city, '' AS telephone, '' AS telefax, '' AS mobile, '' AS email, i AS pos "
               "FROM n;";
    // SQLite does not tell IMAGE from image, so the view would answer a query for image. A check
    // that compares names exactly would not find it.
    QTest::newRow("pictures a view in another letter case")
        << report + "DROP TABLE image; CREATE VIEW IMAGE AS SELECT 1 AS id;";
    // A virtual table looks like a table in the schema's list, but its rows come from a module,
    // here fts4.
    QTest::newRow("rows of a report a virtual table")
        << report + "DROP TABLE entry_concern; CREATE VIRTUAL TABLE entry_concern USING fts4(id, entry_id, "
                    "description, company_id, pos);";
    // Twenty attendees whose comment costs about a second to read each (the column comes after the
    // rows: SQLite computes it at every insert, too).
    QTest::newRow("costly virtual column of the attendees")
        << report + "DROP TABLE entry_attendee; CREATE TABLE entry_attendee (id INTEGER PRIMARY KEY, entry_id "
                    "INTEGER, company_id INTEGER, pos INTEGER);" +
               numbers(20) + "INSERT INTO entry_attendee SELECT i, 1, 4, i FROM n; ALTER TABLE entry_attendee ADD "
                             "COLUMN comment TEXT GENERATED ALWAYS AS (" +
               costlyColumn(1) + ") VIRTUAL;";
    // A column the import does not read, of a table it does.
    QTest::newRow("costly column the import does not read")
        << report + numbers(20) +
               "INSERT INTO entry_concern SELECT i, 1, 'Bedenken', 4, i FROM n; ALTER TABLE entry_concern ADD COLUMN "
               "extra TEXT GENERATED ALWAYS AS (" +
               costlyColumn(1) + ") VIRTUAL;";
    // A stored column is computed at writing and costs nothing at reading; it is refused along
    // with the others, since no exchange schema has generated columns.
    QTest::newRow("stored column of a report table")
        << report + "DROP TABLE entry_concern; CREATE TABLE entry_concern (id INTEGER PRIMARY KEY, entry_id INTEGER, "
                    "description TEXT, company_id INTEGER, pos INTEGER, twice TEXT GENERATED ALWAYS AS (description "
                    "|| description) STORED);";
}

// A file whose tables are not tables, or have generated columns (which compute their value at
// every read, at any cost the file sets), is refused at once by the run over the chosen file (its
// count of reports included), and the diary stays as it was.
void TestReportImport::hostileTablesAreRefused()
{
    QFETCH(QString, sql);
    ScriptedPrompt prompt;
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    const QString before = dump();
    // A budget that ends a file taken in nonetheless soon.
    WorkBudget shortened(3000);
    // The checks below look at the message as well as the time: the file must be refused as
    // invalid, not be stopped for taking too long.
    HNXReportSynchronisation sync(m_document.get());
    bool masterDataChanged = false;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), 0);
    // Generous for a refusal that reads no rows, yet less than the twenty rows at about a second
    // each would need if they were read.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Die Datei \n%1\nkann nicht importiert werden, da sie keine "
                                                        "gültige Austauschdatei ist.")
                                             .arg(QDir::toNativeSeparators(file))}));
    QCOMPARE(dump(), before);
    // Neither this mark nor the file on the disk is touched by a refusal.
    QVERIFY(!masterDataChanged);
    QVERIFY(QFile::exists(file));
}

// One look at the clock is a millisecond and stands for a thousand steps of SQLite. A budget of 40
// is thus about 40000 steps, and 300000 companies need several times that. In the second row, 1500
// photos look for picture 0, which does not exist, so each search passes all 20000 rows: 30
// million rows against about 150000 steps.
void TestReportImport::workBudgetEndsTheFile_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("budget");
    const QString report = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"));
    // Reading the companies takes longer than the budget, after the project row was taken over.
    QTest::newRow("master data") << kProjectRow + report +
                                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                                        "300000) INSERT INTO company SELECT i, 1, '', '', 'Name ' || i, '', '', '', "
                                        "'', '', '', '', '', i FROM n;"
                                 << 40;
    // The first report is imported; the pictures of the second one's photos are looked up in a
    // table without a key, each through all its rows, which takes far longer than the budget.
    QTest::newRow("second report")
        << report +
               reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                         QStringLiteral("2024-05-02T08:00:00")) +
               "DROP TABLE image; CREATE TABLE image (id INTEGER, image BLOB, image_ct TEXT, image_width INT, "
               "image_height INT, thumbnail BLOB, thumbnail_ct TEXT, thumbnail_width INT, thumbnail_height INT);"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) INSERT INTO image "
               "SELECT i, x'00', 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1 FROM n;"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1500) INSERT INTO "
               "entry_photo SELECT i, 2, i, 1, 0, 'Wand', '', 4, '2024-05-06', 0 FROM n;"
        << 150;
}

// Work on the file beyond its budget ends the file's import with a message naming it; what the
// file changed so far is undone, so the diary is as it was.
void TestReportImport::workBudgetEndsTheFile()
{
    QFETCH(QString, sql);
    QFETCH(int, budget);
    ScriptedPrompt prompt;
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    const QString before = dump();
    // Kept apart from the dump, to compare what the document reports as well as what the tables
    // hold.
    const QDateTime masterDataVersion = m_document->masterDataImportVersion();
    WorkBudget shortened(budget);
    // The clock is declared before the object that makes the budget use it, so it is destroyed
    // after it.
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    HNXReportSynchronisation sync(m_document.get());
    bool masterDataChanged = false;
    int processed = 0;
    QElapsedTimer clock;
    clock.start();
    // Here the caller passes its own counter and mark, as a run over several files does.
    QCOMPARE(sync.importExchangeDb(file, 2, 0, &processed, &masterDataChanged),
             HNXReportSynchronisation::ExchangeImportResult::Rejected);
    // Only a hang guard: the budget is counted in work.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(prompt.saw(QStringLiteral("Das Lesen der Austauschdatei \n%1\ndauert zu lange und wurde abgebrochen.")
                            .arg(QDir::toNativeSeparators(file))),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    // The first report had been imported when the budget ran out. Its outcome has to change along
    // with the undoing, or the summary would name a report the diary does not hold.
    QVERIFY(!outcomesOf(sync).contains(HNXReportSynchronisation::Imported));
    QCOMPARE(dump(), before);
    QCOMPARE(m_document->masterDataImportVersion(), masterDataVersion);
    QVERIFY(!masterDataChanged);
    // The list model had seen the first report too and must have let it go.
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 0);
    sync.clearResults();
}


// rowsAtMost is how many rows the statement may hand out before it ends. One by one, the row in
// progress can still come out.
void TestReportImport::budgetSeesLongSteps_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("rowsAtMost");
    // The row being computed when the budget runs out is still handed out.
    QTest::newRow("rows handed out one by one") << "SELECT g FROM t" << 1;
    // The sum is handed out after the last of the twelve rows, and sorting needs all values before
    // the first row as well. Stopped in the first row, neither can give anything.
    QTest::newRow("one result over all rows") << "SELECT sum(g) FROM t" << 0;
    QTest::newRow("rows sorted by the costly value") << "SELECT id FROM t ORDER BY g" << 0;
}

// The budget counts SQLite's work on the file also where a single step of its program takes
// long (a value that is costly to compute, which SQLite's own checks between steps never see):
// the statement ends within the step during which the budget runs out, not after all of them.
void TestReportImport::budgetSeesLongSteps()
{
    QFETCH(QString, statement);
    QFETCH(int, rowsAtMost);
    // Not built with makeExchangeFile(): the budget belongs to the opened file, and no table of
    // the exchange schema is needed for it.
    const QString path = m_dir->filePath(QStringLiteral("lang.mfx"));
    // Each row's value takes long: many looks of the watchdog (every 20 ms at most) fall into it.
    // The value is made costlier until it takes long on this machine too.
    qint64 rowCost = 0;
    // The cost is multiplied by four each time, which doubles the length of the text, from 0.25 up
    // to 256 at most: six tries. It ends as soon as one row takes 300 ms.
    for (double cost = 0.25; rowCost < 300 && cost < 300; cost *= 4) {
        // CREATE TABLE would fail on the file left by the try before.
        QFile::remove(path);
        int code = -1;
        hnxtest::sqlite3(path,
                         "CREATE TABLE t (id INTEGER PRIMARY KEY);" + numbers(12) +
                             "INSERT INTO t SELECT i FROM n; ALTER TABLE t ADD COLUMN g INTEGER GENERATED ALWAYS AS (" +
                             costlyColumn(cost) + ") VIRTUAL;",
                         &code);
        QCOMPARE(code, 0);
        // Opened under its own connection name, with the ordinary budget and the real clock,
        // because here the time of this machine is wanted.
        HNXExchangeFile free(QStringLiteral("COST_PROBE"));
        QString error;
        QVERIFY2(free.open(path, &error), qPrintable(error));
        QSqlQuery query(free.database());
        QElapsedTimer clock;
        clock.start();
        // Asks for one row by its key, so the column is computed once and the time is that of a
        // single row.
        QVERIFY(query.exec(QStringLiteral("SELECT g FROM t WHERE id = 1")) && query.next());
        rowCost = clock.elapsed();
    }
    // If even the costliest column was too quick, the test has no long step to interrupt and must
    // not pass by accident.
    QVERIFY2(rowCost >= 300, qPrintable(QString::number(rowCost)));
    // The budget runs out after a few looks at the clock, the watchdog's included: in the first
    // row's step, which only the watchdog sees.
    WorkBudget shortened(50);
    // Each look moves the clock by 10 ms, so five looks use up the budget of 50. A row of 300 ms
    // gives the watchdog at least fifteen of them, which puts the end well inside the first row.
    DrivenClock looks(10 * kLook, true);
    BudgetClock counted(looks);
    HNXExchangeFile file(QStringLiteral("LONG_STEPS"));
    QString error;
    QVERIFY2(file.open(path, &error), qPrintable(error));
    QSqlQuery query(file.database());
    int rows = 0;
    // A statement that is interrupted already in exec() is a valid ending and leaves rows at 0, so
    // the result of exec() is not checked.
    if (query.exec(statement))
        while (query.next())
            ++rows;
    // Releases the statement before the file behind it is closed at the end of the function.
    query.finish();
    QVERIFY(file.budgetExceeded());
    // All twelve rows would be computed (and the sum handed out).
    QVERIFY2(rows <= rowsAtMost, qPrintable(QString::number(rows)));
}

namespace
{
// A PNG that is large but plain: quick to write, slow to decode. Written without compression
// (quality 100), its decoder reads its data in many pieces.
QByteArray plainPng(int side, int quality = 0)
{
    // One byte for each pixel: 2000 x 2000 gives 4 million bytes when written without compression.
    // With the default quality 0, which is the strongest compression for PNG, a picture of one
    // colour shrinks to very little.
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", quality);
    return png;
}

// What checking the picture costs on the clock (which moves at every look), in its nanoseconds.
qint64 checkCost(const QByteArray &picture, const DrivenClock &clock)
{
    // Runs a whole check with a deadline that cannot be reached and takes the movement of the
    // clock as its price. The tests use this measure to place their own deadlines or budgets in
    // the middle of a check.
    HNXPictureReader::Options options;
    // Half of the largest value is far beyond the length of any check and still keeps a distance
    // to the limit of the type.
    options.deadline = HNXDeadline(clock, std::numeric_limits<qint64>::max() / 2);
    const qint64 start = clock.nanoseconds();
    // A picture that fails the check has no price. The -1 is below the lowest cost each caller
    // demands, so the caller stops there.
    if (HNXPictureReader::readData(picture, options).status != HNXPictureReader::Ok)
        return -1;
    return clock.nanoseconds() - start;
}
} // namespace

// Picture and thumbnail are checked one after the other for the same row, and both have to count;
// each data row makes one of the two the large one.
void TestReportImport::pictureChecksCountIntoTheBudget_data()
{
    QTest::addColumn<bool>("asThumbnails");
    QTest::newRow("pictures") << false;
    QTest::newRow("thumbnails") << true;
}

// Checking the pictures of a file counts into the file's budget like its queries: a file whose
// six pictures (or thumbnails) take longer to check than what its queries leave of the budget is
// stopped within about one check, and the diary stays as it was.
void TestReportImport::pictureChecksCountIntoTheBudget()
{
    QFETCH(bool, asThumbnails);
    ScriptedPrompt prompt;
    const int pictures = 6;
    // Quality 100 means no compression, so the decoder reads the data in many pieces and looks at
    // the clock at each.
    const QByteArray large = plainPng(2000, 100);
    const QByteArray small = hostilepictures::noisyJpeg(8, 8, false);
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    // One check in milliseconds of the budget.
    const qint64 cost = checkCost(large, looks) / kLook;
    // With fewer looks in one check, the quarter of a check allowed at the end would be too coarse
    // to tell anything.
    QVERIFY2(cost >= 200, qPrintable(QString::number(cost)));
    // The same file twice: once with small pictures, for the work of its queries, once with the large ones.
    auto makeFile = [&](const QString &name, const QByteArray &picture) {
        // One report with six photos; the photo, its position and its picture share the same
        // number.
        QString sql = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                QStringLiteral("2024-05-01T08:00:00"));
        for (int i = 1; i <= pictures; ++i)
            sql += QStringLiteral("INSERT INTO entry_photo VALUES (%1, 1, %1, 1, %1, 'Wand', '', 4, '2024-05-06', 0);")
                       .arg(i);
        const QString file = makeExchangeFile(name, sql);
        if (file.isEmpty())
            return file;
        // The pictures are too long for the command line of the sqlite3 program.
        {
            // A connection can be removed only when no QSqlDatabase or QSqlQuery uses it any
            // longer, so both live in this inner block and removeDatabase() comes behind it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("PICTURES"));
            db.setDatabaseName(file);
            QSqlQuery insert(db);
            if (!db.open() || !insert.prepare(QStringLiteral("INSERT INTO image VALUES (?, ?, 'image/png', 1, 1, ?, "
                                                             "'image/png', 1, 1)")))
                return QString();
            for (int i = 1; i <= pictures; ++i) {
                insert.addBindValue(i);
                // The large picture goes into one of the two columns and the small one into the
                // other, depending on the data row.
                insert.addBindValue(asThumbnails ? small : picture);
                insert.addBindValue(asThumbnails ? picture : small);
                if (!insert.exec())
                    return QString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("PICTURES"));
        return file;
    };
    // The light file is made and imported first; its name does not matter, as it is handed over by
    // its path.
    const QString light = makeFile(QStringLiteral("Leicht.mfx"), small);
    const QString file = makeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), large);
    QVERIFY(!light.isEmpty() && !file.isEmpty());
    // Includes the checks of the small pictures, which cost little. With 40 ms here and 200 ms for
    // one check, the budget below becomes 40 + 500 = 540 ms, and the import has to end before 590
    // ms.
    qint64 queries = 0;
    {
        HNXReportSynchronisation sync(m_document.get());
        const qint64 start = looks.milliseconds();
        QCOMPARE(sync.importExchangeDb(light), HNXReportSynchronisation::ExchangeImportResult::Ok);
        queries = looks.milliseconds() - start;
        sync.clearResults();
    }
    // The diary as saved, without the light file's report.
    const QString diary = m_document->filepath();
    // Closed and opened again from the saved file. The light file's report was not saved and is
    // gone, and the heavy file meets the same diary as the light one did.
    QVERIFY(m_document->close());
    bool failure = false;
    QVERIFY(m_document->open(diary, &failure));
    QCOMPARE(count(*m_document, QStringLiteral("entry")), 0);
    const QString before = dump();
    // Room for the queries and for two and a half of the six checks: the budget runs out in the
    // middle of the third.
    const int budget = int(queries + 5 * cost / 2);
    WorkBudget shortened(budget);
    HNXReportSynchronisation sync(m_document.get());
    // The time is taken on the driven clock, so it counts looks and not the speed of the machine.
    const qint64 start = looks.milliseconds();
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Rejected);
    const qint64 elapsed = looks.milliseconds() - start;
    QVERIFY2(prompt.saw(QStringLiteral("Das Lesen der Austauschdatei \n%1\ndauert zu lange und wurde abgebrochen.")
                            .arg(QDir::toNativeSeparators(file))),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    // The report had been begun and two of its pictures had passed when the file was stopped;
    // nothing of this may remain.
    QCOMPARE(dump(), before);
    // The check that was running when the budget ran out stopped then, not at its end.
    QVERIFY2(elapsed < budget + cost / 4,
             qPrintable(QStringLiteral("%1 ms, budget %2 ms, one check %3 ms").arg(elapsed).arg(budget).arg(cost)));
    sync.clearResults();
}

// The share of a full check after which the deadline falls; both values lie clearly inside the
// decoding.
void TestReportImport::pictureCheckStopsAtItsDeadline_data()
{
    QTest::addColumn<double>("share");
    QTest::newRow("a quarter of the check") << 0.25;
    QTest::newRow("half of the check") << 0.5;
}

// A picture check given a deadline stops reading the picture at that time, in the middle of
// decoding it.
void TestReportImport::pictureCheckStopsAtItsDeadline()
{
    // Reading a picture with a deadline has to end close to it, report TimedOut and give no
    // picture, not even the part decoded so far.
    QFETCH(double, share);
    const QByteArray png = plainPng(7000);
    // The check's time is its looks at the clock: one at every read of the picture's data.
    DrivenClock looks(1);
    const qint64 cost = checkCost(png, looks);
    // At least eight reads, so that a quarter of them is two and the deadline falls between the
    // first and the last.
    QVERIFY2(cost >= 8, qPrintable(QString::number(cost)));
    HNXPictureReader::Options options;
    // The deadline is counted from the moment it is made, so the looks spent on measuring the cost
    // before do not shorten it.
    options.deadline = HNXDeadline(looks, qint64(cost * share));
    const qint64 start = looks.nanoseconds();
    const HNXPictureReader::Result read = HNXPictureReader::readData(png, options);
    const qint64 elapsed = looks.nanoseconds() - start;
    QCOMPARE(int(read.status), int(HNXPictureReader::TimedOut));
    QVERIFY(read.image.isNull());
    // The limit lies halfway between the deadline and the end of a full check. With 8 reads and a
    // share of 0.25 the deadline is at 2 and the limit at 5; a check that ran to its end would
    // need 8.
    QVERIFY2(elapsed < cost * (share + 1) / 2, qPrintable(QStringLiteral("%1 of %2 reads").arg(elapsed).arg(cost)));
}

// perDiaryRow is the time in nanoseconds that each row written to the diary takes, perBox the time
// a box stays open. result is the expected ImportResult as a number, and message is empty where no
// box may come up.
void TestReportImport::onlyReadingTheFileCounts_data()
{
    QTest::addColumn<QString>("exchangeSql");
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<qint64>("perDiaryRow");
    QTest::addColumn<qint64>("perBox");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const qint64 second = 1000000000;
    // A report with a dictation and ten photos, each with a picture of its own, so many rows are
    // written while little is read.
    QString photos = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                               QStringLiteral("2024-05-01T08:00:00")) +
                     QStringLiteral("INSERT INTO audio VALUES (3, x'494433', '2024-05-06', '08:01', 2);"
                                    "UPDATE entry SET progress_audio_id = 3;");
    for (int i = 1; i <= 10; ++i)
        photos += QStringLiteral("INSERT INTO image VALUES (%1, x'%2', 'image/jpeg', 8, 8, x'%2', 'image/jpeg', 8, 8);"
                                 "INSERT INTO entry_photo VALUES (%1, 1, %1, 1, %1, 'Wand', '', 4, '2024-05-06', 0);")
                      .arg(i)
                      .arg(jpegHex(8));
    // A slow disk: every row the import writes into the diary takes ten seconds, a hundred in all
    // for the pictures alone.
    QTest::newRow("slow diary") << photos << QString() << 10 * second << qint64(0)
                                << int(HNXReportSynchronisation::ExchangeImportResult::Ok) << QString();
    // The box comes while the companies of the file are read; the user leaves it open ten minutes.
    QTest::newRow("box left open")
        << kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) + companyRow(7, 2, QStringLiteral("Bau")) +
               reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                         QStringLiteral("2024-05-01T08:00:00"))
        << "CREATE TRIGGER injected BEFORE INSERT ON company WHEN NEW.id = 7 BEGIN SELECT RAISE(ABORT, 'injected'); "
           "END"
        << qint64(0) << 600 * second << int(HNXReportSynchronisation::ExchangeImportResult::MasterDataFailed)
        << "Das Anlegen eines Firmeneintrags ist fehlgeschlagen";
}

// The budget of a file counts reading it, not writing into the diary (a slow disk, a network
// folder) nor the time a box of the import stands open: neither stops the file, and a file that
// failed for another reason is not taken for one that took too long.
void TestReportImport::onlyReadingTheFileCounts()
{
    // Time is added to the driven clock from two places, a hook on the diary's writes and a filter
    // on the boxes. The budget has to leave out both, or the import would end as too long.
    QFETCH(QString, exchangeSql);
    QFETCH(QString, diarySql);
    QFETCH(qint64, perDiaryRow);
    QFETCH(qint64, perBox);
    QFETCH(int, result);
    QFETCH(QString, message);
    ScriptedPrompt prompt;
    if (!diarySql.isEmpty())
        QVERIFY(doctest::exec(diarySql));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), exchangeSql);
    QVERIFY(!file.isEmpty());
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    // The ordinary budget is part of what is tested, so a shortened one left behind by another
    // test would make the result worthless.
    QVERIFY(HNXExchangeFile::workBudget() == HNXExchangeFile::DefaultWorkBudget);
    // The hook below is a function of SQLite itself and needs the bare handle of the diary's
    // connection, not Qt's.
    sqlite3 *diary = hnxSqliteHandle(HNXDocument::database());
    QVERIFY(diary);
    struct Slow {
        DrivenClock *clock;
        qint64 perRow;
    } slow{&looks, perDiaryRow};
    // SQLite calls the update hook for each row inserted, changed or deleted on this one
    // connection. The exchange file is read through another, so the added time falls on writing
    // into the diary alone. The lambda captures nothing, as a plain function pointer is required,
    // and gets the clock through the context pointer.
    sqlite3_update_hook(
        diary,
        [](void *context, int, const char *, const char *, sqlite3_int64) {
            auto *s = static_cast<Slow *>(context);
            s->clock->advance(s->perRow);
        },
        &slow);
    // Called for each box before it is answered. Returning false leaves the answer to the
    // ScriptedPrompt, so the box is still recorded and can be checked below.
    HNXPrompt::setMessageFilter([&](const HNXMessageRequest &) {
        looks.advance(perBox);
        return false;
    });
    HNXReportSynchronisation sync(m_document.get());
    const auto imported = sync.importExchangeDb(file);
    // Filter and hook refer to local variables. They are taken away before the first check after
    // the import, because a failed check leaves the function and would leave them pointing at
    // nothing.
    HNXPrompt::setMessageFilter({});
    sqlite3_update_hook(diary, nullptr, nullptr);
    QCOMPARE(int(imported), result);
    if (message.isEmpty())
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    else
        QVERIFY2(prompt.messages().size() == 1 && prompt.saw(message),
                 qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QVERIFY2(!prompt.saw(QStringLiteral("dauert zu lange")), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    // All ten pictures and the dictation arrived: a hundred seconds of the slow disk did not cut
    // the import short.
    if (imported == HNXReportSynchronisation::ExchangeImportResult::Ok) {
        QCOMPARE(count(*m_document, QStringLiteral("image")), 10);
        QCOMPARE(count(*m_document, QStringLiteral("audio")), 1);
    }
    sync.clearResults();
    // Not remembered as a file that takes too long: the next run offers it again.
    HNXReportSynchronisation next(m_document.get());
    // The file neither waits for removal nor stands on one of the remembered lists, so it is found
    // again.
    QCOMPARE(next.pendingExchangeFiles(m_dir->path()), QStringList{file});
}

// A count of the file's rows that its budget cut short reads as none; the master-data import
// draws nothing from it (no refusal, no question) and the file ends as one that took too long.
void TestReportImport::masterDataCountCutShortDecidesNothing()
{
    // The danger is a wrong conclusion: the diary has one frozen copy, the file has one too, and a
    // count broken off looks like 0. The import would then tell the user that copies are missing,
    // when in truth the count was not finished.
    ScriptedPrompt prompt;
    // A frozen copy in the diary: a count of the file's frozen copies read as 0 would refuse the import.
    QVERIFY(doctest::exec(
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email, pos) VALUES (90, -1, '', '', 'Kopie', '', '', '', '', '', '', '', '', 1)"));
    // Row 1 of the 200000 companies is the frozen copy and the rest belong to an ordinary list.
    // There are so many because the count has to go through all of them.
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        kProjectRow + numbers(200000) +
            "INSERT INTO company SELECT i, CASE WHEN i = 1 THEN -1 ELSE 1 END, '', '', 'Name ' || i, '', '', '', '', "
            "'', '', '', '', i FROM n;" +
            reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                      QStringLiteral("2024-05-01T08:00:00")));
    QVERIFY(!file.isEmpty());
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    // What counting the frozen copies costs, alone.
    qint64 countCost = 0;
    {
        HNXExchangeFile probe(QStringLiteral("COUNT_PROBE"));
        QString error;
        QVERIFY2(probe.open(file, &error), qPrintable(error));
        QSqlQuery query(probe.database());
        const qint64 start = looks.milliseconds();
        // The same count as the import makes, on a connection of its own, so that its price can be
        // measured without anything else.
        QVERIFY(query.exec(QStringLiteral("SELECT Count(*) FROM company WHERE category < 0")) && query.next());
        countCost = looks.milliseconds() - start;
    }
    // A count of fewer looks would leave too little room to let the budget end reliably in its
    // middle.
    QVERIFY2(countCost >= 100, qPrintable(QString::number(countCost)));
    const QString before = dump();
    // The budget runs out in the middle of that count (what comes before it costs little).
    WorkBudget shortened(int(countCost / 2));
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Rejected);
    // The whole list of texts is compared: the notice about the time is the one box, with no
    // refusal over frozen copies beside it.
    QVERIFY2(prompt.sawTexts({QStringLiteral("Das Lesen der Austauschdatei \n%1\ndauert zu lange und wurde "
                                             "abgebrochen.\nDie Datei wurde nicht importiert.")
                                  .arg(QDir::toNativeSeparators(file))}),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(dump(), before);
    sync.clearResults();
}

// A file stopped because reading it took too long (here: a budget far too small for it) is not
// taken again by the runs over the folder, but every later run names it, also one that finds
// nothing else; the import of the chosen file takes it, and from then on it is named no more.
void TestReportImport::stoppedFileIsNamedUntilImportedByHand()
{
    const QString report = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"));
    const QString name = QStringLiteral("Bau.2024-05-06T17-45-09.mfx");
    const QString file = makeExchangeFile(name, report);
    QVERIFY(!file.isEmpty());
    const QString named =
        QStringLiteral("nicht importiert, da das Lesen der Datei zu lange dauerte:\n\n%1\n").arg(name);
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    bool masterDataChanged = false;
    {
        // Five looks at the clock, too few to read any exchange file. The short budget ends with
        // this block, so the later runs have the ordinary one.
        WorkBudget shortened(5);
        ScriptedPrompt prompt;
        HNXReportSynchronisation sync(m_document.get());
        // pendingExchangeFiles() gives whole paths, so the folder argument stays empty here;
        // folderRunStopsAtFileThatDoesNotOpen() hands over a folder and bare names.
        sync.importExchangeFiles(QString(), sync.pendingExchangeFiles(m_dir->path()), &masterDataChanged);
        QVERIFY(prompt.saw(QStringLiteral("dauert zu lange und wurde abgebrochen")));
        QVERIFY(prompt.saw(QStringLiteral("Ergebnis der Synchronisation")));
    }
    // The next run finds nothing to import and names the file.
    {
        ScriptedPrompt prompt;
        HNXReportSynchronisation sync(m_document.get());
        // The file still lies in the folder, but it is listed as stopped and no longer as waiting.
        QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), QStringList());
        QCOMPARE(sync.stoppedExchangeFiles(m_dir->path()), QStringList{file});
        sync.tellStoppedExchangeFiles(m_dir->path());
        // One box names the file and also the command with which the user can import it after all.
        QVERIFY2(prompt.messages().size() == 1 && prompt.saw(named) &&
                     prompt.saw(QStringLiteral("mit dem Befehl \"Import von Bauberichten\"")),
                 qPrintable(prompt.texts().join(QLatin1Char('|'))));
    }
    // A run that imports another file names it too.
    const QString other =
        makeExchangeFile(QStringLiteral("Bau.2024-05-07T09-00-00.mfx"),
                         reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                                   QStringLiteral("2024-05-02T08:00:00")),
                         QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), QStringLiteral("2024-05-07T09:00:00"));
    QVERIFY(!other.isEmpty());
    {
        ScriptedPrompt prompt;
        HNXReportSynchronisation sync(m_document.get());
        const QStringList pending = sync.pendingExchangeFiles(m_dir->path());
        QCOMPARE(pending, QStringList{other});
        sync.importExchangeFiles(QString(), pending, &masterDataChanged);
        // A single box carries both parts: the report just imported and the file that was stopped
        // earlier.
        QVERIFY2(prompt.messages().size() == 1 && prompt.saw(QStringLiteral("Bericht 002-anna")) && prompt.saw(named),
                 qPrintable(prompt.texts().join(QLatin1Char('|'))));
    }
    // The import of the chosen file takes it.
    {
        ScriptedPrompt prompt;
        // Button 1 without the tick: saved later, file kept. The file therefore still lies in the
        // folder when the list of stopped files is asked for below, and its absence there shows
        // that the import took it off the list.
        prompt.answer(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:"), 1, false);
        HNXReportSynchronisation sync(m_document.get());
        QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), 1);
        QVERIFY2(prompt.saw(QStringLiteral("Bericht 001-anna")), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(sync.stoppedExchangeFiles(m_dir->path()), QStringList());
    }
    // The inner SELECT sorts the rows before they are joined into one text. Both reports are there
    // once.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT group_concat(report, ',') FROM (SELECT user_id || "
                                                        "number AS report FROM entry ORDER BY number)")),
             QStringLiteral("anna001 (Entwurf),anna002 (Entwurf)"));
}

// The limit is tested to the byte: exactly enough is enough, one byte less is not. The row with
// -KeptFree has room for the copy itself but not for the space that has to stay free on the disk.
void TestReportImport::fileWithoutRoomForItsCopyWaits_data()
{
    QTest::addColumn<QString>("side"); // what lies beside the second file
    QTest::addColumn<qint64>("spare"); // bytes free beyond what its copy needs (negative: missing)
    QTest::addColumn<bool>("imported");
    QTest::newRow("room for the copy and what is kept free") << "" << qint64(0) << true;
    QTest::newRow("one byte short") << "" << qint64(-1) << false;
    QTest::newRow("room for the file, not for what is kept free") << "" << -HNXExchangeFile::KeptFree << false;
    // A log is copied too and may grow the copy by its size when played.
    QTest::newRow("a log beside: room for it twice") << "-wal" << qint64(0) << true;
    QTest::newRow("a log beside: one byte short") << "-wal" << qint64(-1) << false;
}

// An exchange file is read from a private copy, made only where it fits: one that does not fit
// is not imported, the run goes on with the next file and says why, and the file waits where it
// is for a later run (it is not remembered as refused).
void TestReportImport::fileWithoutRoomForItsCopyWaits()
{
    // Two files wait and the free space is made short for the second one alone. Unlike a file that
    // fails to open, a lack of room does not end the run.
    QFETCH(QString, side);
    QFETCH(qint64, spare);
    QFETCH(bool, imported);
    const QString first =
        makeExchangeFile(QStringLiteral("Bau.2024-05-05T17-45-09.mfx"),
                         reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                   QStringLiteral("2024-05-01T08:00:00")),
                         QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), QStringLiteral("2024-05-05T17:45:09"));
    const QString second = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                            reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"),
                                                      QStringLiteral("anna"), QStringLiteral("2024-05-02T08:00:00")));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // Has to exist before the space is worked out below, as its size enters twice.
    if (!side.isEmpty()) {
        // A log without a valid header: SQLite finds nothing in it to play.
        QFile log(second + side);
        QVERIFY(log.open(QIODevice::WriteOnly));
        QVERIFY(log.write(QByteArray(4096, 'x')) == 4096);
    }
    // A missing file gives a text of its own, so that it cannot be mistaken for an empty one.
    auto contents = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    const QByteArray secondBefore = contents(second);
    // The copy of the file, the space kept free, and twice the log if there is one: once for its
    // copy and once for what playing it may add. For a log of 4096 bytes that is 8192 more.
    const qint64 needed = QFileInfo(second).size() + HNXExchangeFile::KeptFree +
                          (side.isEmpty() ? 0 : 2 * QFileInfo(second + side).size());
    QStringList asked;
    // Puts back the real question for free space also when a check fails. It stands before the
    // lambda's use, and the pointer to local variables does not outlive the function.
    struct Reset {
        ~Reset() { HNXExchangeFile::setFreeSpace(nullptr); }
    } reset;
    {
        ScriptedPrompt prompt;
        // Only the rows without enough room bring up this box, so only they script an answer to
        // it.
        if (!imported)
            prompt.answer(QStringLiteral("nicht genug Platz frei"), QMessageBox::Ok);
        HNXReportSynchronisation sync(m_document.get());
        const QStringList pending = sync.pendingExchangeFiles(m_dir->path());
        QCOMPARE(pending, (QStringList{first, second}));
        bool masterDataChanged = false;
        // Only the second file lacks room; the first has all it needs. Each is opened twice, as
        // the run counts the reports of each first and then imports each.
        HNXExchangeFile::setFreeSpace([&](const QString &folder) {
            asked << folder;
            // The calls come in the order first, second, first, second, so an even count means the
            // second file. The first is told there is no limit.
            return asked.size() % 2 == 0 ? needed + spare : std::numeric_limits<qint64>::max();
        });
        QCOMPARE(sync.importExchangeFiles(QString(), pending, &masterDataChanged), imported ? 2 : 1);
        // Two files, each opened twice. Another number would mean that the even calls no longer
        // belong to the second file.
        QCOMPARE(asked.size(), 4);
        // The space is asked for in the folder where the copy will lie, under the system's
        // temporary folder, not beside the exchange file.
        for (const QString &folder : qAsConst(asked))
            QVERIFY2(folder.startsWith(QDir::tempPath() + QLatin1Char('/')), qPrintable(folder));
        QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT group_concat(number) FROM (SELECT number FROM "
                                                            "entry ORDER BY number)")),
                 imported ? QStringLiteral("001 (Entwurf),002 (Entwurf)") : QStringLiteral("001 (Entwurf)"));
        if (imported) {
            QVERIFY2(prompt.messages().size() == 1 && prompt.saw(QStringLiteral("Bericht 002-anna")),
                     qPrintable(prompt.texts().join(QLatin1Char('|'))));
        } else {
            QCOMPARE(prompt.title(0), QStringLiteral("Synchronisationsfehler"));
            // The box names the file and the folder that is short of space, so that the user knows
            // where to make room.
            QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Die Austauschdatei \n%1\nwurde nicht importiert. Für "
                                                              "ihre Kopie ist im Ordner für temporäre Dateien\n%2\n")
                                                   .arg(second, HNXTempFolder::process().path())),
                     qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(0).contains(QStringLiteral("später")), qPrintable(prompt.text(0)));
            QVERIFY2(prompt.text(-1).contains(QStringLiteral("nicht oder nur teilweise importiert:\n\n") +
                                              QFileInfo(second).fileName()),
                     qPrintable(prompt.text(-1)));
            QCOMPARE(prompt.messages().size(), 2);
        }
        // The second file is set down for removal only if its report was imported; otherwise it
        // would be deleted at the next save with its report lost.
        QCOMPARE(m_document->filesToRemoveOnSaveList(), imported ? (QStringList{first, second}) : QStringList{first});
    }
    // The file stays as it was and waits for the next run, which has room.
    QCOMPARE(contents(second), secondBefore);
    // From here the real free space counts again, as for a later run with room.
    HNXExchangeFile::setFreeSpace(nullptr);
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.stoppedExchangeFiles(m_dir->path()), QStringList());
    // After an import both files wait for their removal and are not offered again. A file that
    // lacked room is offered, in contrast to one that was refused or stopped.
    QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), imported ? QStringList() : QStringList{second});
}

// waits tells whether the runs leave the file out afterwards. The rows that are not about time get
// a budget of 60000, so that it cannot be the reason for their refusal.
void TestReportImport::refusedFileWaitsUntilItChanges_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("waits");
    const QString report = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"));
    // Every report's pictures are looked up through all of a table without a key.
    QTest::newRow("over its budget")
        << report +
               "DROP TABLE image; CREATE TABLE image (id INTEGER, image BLOB, image_ct TEXT, image_width INT, "
               "image_height INT, thumbnail BLOB, thumbnail_ct TEXT, thumbnail_width INT, thumbnail_height INT);" +
               numbers(20000) + "INSERT INTO image SELECT i, x'00', 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1 FROM n;" +
               numbers(1500) + "INSERT INTO entry_photo SELECT i, 1, i, 1, 0, 'Wand', '', 4, '2024-05-06', 0 FROM n;"
        << 150 << "dauert zu lange und wurde abgebrochen" << true;
    QTest::newRow("computed column")
        << report + "ALTER TABLE entry_concern ADD COLUMN extra TEXT GENERATED ALWAYS AS (description) VIRTUAL;"
        << 60000 << "keine gültige Austauschdatei" << true;
    // Refused for what it says, not for what reading it costs: offered again, as before.
    QTest::newRow("newer format")
        << report << 60000 << "Für den Import ist ein Update der Merkfolio Software erforderlich." << false;
}

// A file refused for what reading it costs is not tried again by the runs over the waiting
// files (each opening of the diary) until it changes; then it is.
void TestReportImport::refusedFileWaitsUntilItChanges()
{
    // Three stages: a run that refuses the file, a second look that must not read it again, and a
    // change to the file that makes it eligible once more.
    QFETCH(QString, sql);
    QFETCH(int, budget);
    QFETCH(QString, refusal);
    QFETCH(bool, waits);
    const QString name = QStringLiteral("Bau.2024-05-06T17-45-09.mfx");
    // The one row that does not wait is the one with a format version too new for the program, so
    // the version follows from that flag.
    const QString file = makeExchangeFile(name, sql, QStringLiteral("Bau.mf2"),
                                          waits ? QStringLiteral("0.1") : QStringLiteral("0.2"));
    QVERIFY(!file.isEmpty());
    WorkBudget shortened(budget);
    DrivenClock looks(kLook);
    BudgetClock counted(looks);
    bool masterDataChanged = false;
    {
        ScriptedPrompt prompt;
        HNXReportSynchronisation sync(m_document.get());
        const QStringList pending = sync.pendingExchangeFiles(m_dir->path());
        QCOMPARE(pending, QStringList{file});
        sync.importExchangeFiles(QString(), pending, &masterDataChanged);
        QVERIFY2(prompt.saw(refusal), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QVERIFY(prompt.saw(QStringLiteral("Ergebnis der Synchronisation")));
    }
    // The next opening of the diary.
    {
        ScriptedPrompt prompt;
        HNXReportSynchronisation sync(m_document.get());
        // Reading the clock is itself a look and moves it by kLook. If finding the files opened
        // one of them, the budget's own looks would add to that.
        const qint64 before = looks.nanoseconds();
        QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), waits ? QStringList() : QStringList{file});
        // Finding the waiting files reads none of them: no budget of a file looked at the clock
        // (this look is the one move).
        QCOMPARE(looks.nanoseconds() - before, kLook);
        // Only a file stopped for the time it took is named by the runs; one refused for what it
        // holds stays out quietly.
        const bool stopped = refusal.contains(QStringLiteral("dauert zu lange"));
        // Refused and stopped files are remembered in separate lists: both stay out of the waiting
        // files, but only the stopped ones are named to the user.
        QCOMPARE(sync.stoppedExchangeFiles(m_dir->path()), stopped ? QStringList{file} : QStringList());
    }
    // The app writes the file anew.
    QVERIFY(!hnxtest::sqlite3(file, QStringLiteral("INSERT INTO meta VALUES ('note', 'neu');")).contains("Error"));
    {
        // The new row may fit into a page that is already there and leave the size unchanged, and
        // the time may be the same on a coarse clock. Setting it five seconds ahead makes sure
        // that the remembered mark no longer fits.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    }
    HNXReportSynchronisation sync(m_document.get());
    // The mark of the refused file does not match any more, so the file is offered as if it were
    // new.
    QCOMPARE(sync.pendingExchangeFiles(m_dir->path()), QStringList{file});
    QVERIFY(!masterDataChanged);
}

// Two ways for a whole file to be undone: the budget ends in the middle, or the final commit
// fails. result is what importExchangeFile() returns, 0 for the stopped file and -1 for the failed
// commit.
void TestReportImport::undoneFileImportsNothing_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("budget");
    QTest::addColumn<bool>("commitFails");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("result");
    // The first report's date is replaced; the second one's pictures run out of the budget (they
    // are looked up through all of a table without a key); the third is never reached.
    const QString reports =
        reportRow(1, QStringLiteral("001"), QStringLiteral("1.5.2024"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-01T08:00:00")) +
        reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-02T08:00:00")) +
        reportRow(3, QStringLiteral("003"), QStringLiteral("2024-05-03"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-03T08:00:00"));
    // 1500 photos of report 2 each look for picture 0 through all 20000 rows, far beyond a budget
    // of 150 looks. Reports 1 and 3 have no photos.
    const QString slowPictures =
        "DROP TABLE image; CREATE TABLE image (id INTEGER, image BLOB, image_ct TEXT, image_width INT, image_height "
        "INT, thumbnail BLOB, thumbnail_ct TEXT, thumbnail_width INT, thumbnail_height INT);" +
        numbers(20000) + "INSERT INTO image SELECT i, x'00', 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1 FROM n;" +
        numbers(1500) + "INSERT INTO entry_photo SELECT i, 2, i, 1, 0, 'Wand', '', 4, '2024-05-06', 0 FROM n;";
    // Lists all three reports in the order of the file, also number 3, which was not reached.
    const QString named = QStringLiteral("Folgende Bauberichte der Datei wurden deshalb nicht importiert:\n\n"
                                         "Bericht 001-anna\nBericht 002-anna\nBericht 003-anna\n\n");
    QTest::newRow("budget")
        << reports + slowPictures << 150 << false
        << "Aus der Austauschdatei Bau.2024-05-06T17-45-09.mfx wurde nichts importiert: das Lesen der Datei dauerte "
           "zu lange und wurde abgebrochen.\n" + named
        << 0;
    QTest::newRow("final commit fails")
        << reports << 60000 << true
        << "Aus der Austauschdatei Bau.2024-05-06T17-45-09.mfx wurde nichts importiert: ihre Änderungen konnten "
           "nicht in das Merkfolio geschrieben werden (ein Datenbankfehler, etwa ein voller Datenträger).\n" + named
        << -1;
}

// When a file's import is undone as a whole, the summary says that nothing of it was imported
// and why, names its reports (those never reached too), and neither reports replaced values nor
// asks for a save; the file is kept.
void TestReportImport::undoneFileImportsNothing()
{
    // Expects one summary for the whole file in place of results for single reports. Report 1 had
    // its date replaced, but as it is not in the diary, the summary must not speak of this
    // correction.
    QFETCH(QString, sql);
    QFETCH(int, budget);
    QFETCH(bool, commitFails);
    QFETCH(QString, summary);
    QFETCH(int, result);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    // All helpers are temporary objects of the diary's connection. They are not part of the diary
    // file and so do not show up in the dumps.
    if (commitFails) {
        // A deferred rule that every new report breaks: checked only by the final commit.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TABLE IF NOT EXISTS temp.parent (id INTEGER PRIMARY KEY)")));
        QVERIFY(doctest::exec(QStringLiteral("CREATE TABLE IF NOT EXISTS temp.child (parent_id INTEGER REFERENCES "
                                             "parent (id) DEFERRABLE INITIALLY DEFERRED)")));
        // Each new report adds a child row with parent -1, which does not exist. As the rule is
        // deferred, the inserts pass and the violation comes to light when the transaction is
        // committed.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TEMP TRIGGER breaks AFTER INSERT ON main.entry BEGIN INSERT "
                                             "INTO child VALUES (-1); END")));
        // SQLite ignores this switch inside a transaction, so it is set before the import begins
        // one.
        QVERIFY(doctest::exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    }
    const QString before = dump();
    WorkBudget shortened(budget);
    ScriptedPrompt prompt;
    g_documentModified = false;
    bool masterDataChanged = false;
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeFile(file, &masterDataChanged), result);
    // Taken back ahead of the checks, so that a failed one does not leave the rule behind.
    if (commitFails) {
        QVERIFY(doctest::exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
        QVERIFY(doctest::exec(QStringLiteral("DROP TRIGGER temp.breaks")));
    }
    QCOMPARE(prompt.title(-1), QStringLiteral("Ergebnis der Synchronisation"));
    QCOMPARE(prompt.text(-1), summary);
    // A file stopped for its budget brings up its own box before the result; the failed commit is
    // told in the result alone.
    if (!commitFails)
        QVERIFY(prompt.saw(QStringLiteral("dauert zu lange und wurde abgebrochen")));
    QCOMPARE(dump(), before);
    QVERIFY(!g_documentModified);
    QVERIFY(!masterDataChanged);
    // An undone file must not be set down for removal, since its reports exist nowhere else.
    QVERIFY(m_document->filesToRemoveOnSaveList().isEmpty());
    QVERIFY(QFile::exists(file));
}

// Ids of the file are read whole: a report, workforce row, picture and dictation beyond 32 bits
// keep their own rows, and a type beyond 32 bits is no type the diary knows.
void TestReportImport::idsBeyond32BitsKeepTheirRows()
{
    ScriptedPrompt prompt;
    // Cut to 32 bits this is 7, the id of the other report. Any place that reads an id into an int
    // would therefore mix up the rows of the two reports, and the texts 'gross' and 'sieben' would
    // show it.
    const qint64 big = Q_INT64_C(4294967303); // 2^32 + 7
    const QString sql =
        reportRow(big, QStringLiteral("010"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-01T08:00:00"), big) +
        reportRow(7, QStringLiteral("011"), QStringLiteral("2024-05-02"), QStringLiteral("bert"),
                  QStringLiteral("2024-05-02T08:00:00"), 7) +
        reportRow(8, QStringLiteral("012"), QStringLiteral("2024-05-03"), QStringLiteral("carl"),
                  QStringLiteral("2024-05-03T08:00:00")) +
        QStringLiteral("INSERT INTO audio VALUES (%1, x'B1', '2024-05-06', '08:01', 2), (7, x'07', '2024-05-06', "
                       "'08:01', 2);"
                       "INSERT INTO entry_attendee VALUES (1, %1, 4, 'gross', 1), (2, 7, 4, 'sieben', 1);"
                       "INSERT INTO entry_workforce VALUES (%1, %1, 4, 'Maurer gross', 3, 'F', 24.0, 1), "
                       "(7, 7, 4, 'Maurer sieben', 2, 'F', 16.0, 1);"
                       "INSERT INTO entry_time_recording VALUES (21, %1, %1, 3, 'F', '07:00', '15:00', 30, 7.5, 1), "
                       "(22, 7, 7, 2, 'F', '06:00', '14:00', 30, 7.5, 1);"
                       "INSERT INTO image VALUES (%1, x'%2', 'image/jpeg', 8, 8, x'%3', 'image/jpeg', 2, 2), "
                       "(7, x'%4', 'image/jpeg', 9, 9, x'%5', 'image/jpeg', 3, 3);"
                       "INSERT INTO entry_photo VALUES (51, %1, 1, 1, %1, 'Foto gross', '', 4, '2024-05-06', 0), "
                       "(52, 7, 1, 1, 7, 'Foto sieben', '', 4, '2024-05-06', 0);"
                       "INSERT INTO entry_task VALUES (61, 8, 4294967297, 'kein Typ', 4, 1);")
            .arg(big)
            .arg(jpegHex(8), jpegHex(2), jpegHex(9), jpegHex(3));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    // The third report has a task of type 4294967297, which is 2^32 + 1 and would pass as type 1
    // if cut to 32 bits. It has to fail for an unknown type.
    QCOMPARE(outcomesOf(sync), (QList<int>{HNXReportSynchronisation::Imported, HNXReportSynchronisation::Imported,
                                           HNXReportSynchronisation::DatabaseError}));
    // Joins every kind of row that refers to another by id. Each line has to hold values of one
    // report alone: B1 and width 8 for the large ids, 07 and width 9 for the small ones.
    QCOMPARE(doctest::query(*m_document,
                            QStringLiteral("SELECT e.user_id, a.comment, w.comment, t.time_from, hex(d.recording), "
                                           "i.image_width, p.caption FROM entry e JOIN entry_attendee a ON "
                                           "a.entry_id = e.id JOIN entry_workforce w ON w.entry_id = e.id JOIN "
                                           "entry_time_recording t ON t.workforce_id = w.id JOIN audio d ON d.id = "
                                           "e.progress_audio_id JOIN entry_photo p ON p.entry_id = e.id JOIN image i "
                                           "ON i.id = p.photo_image_id ORDER BY e.user_id")),
             QStringLiteral("anna|gross|Maurer gross|07:00|B1|8|Foto gross\n"
                            "bert|sieben|Maurer sieben|06:00|07|9|Foto sieben"));
    // Exactly one row for each of the two imported reports; the joins above would not show a row
    // that was attached to nothing.
    QCOMPARE(count(*m_document, QStringLiteral("entry_attendee")), 2);
    QCOMPARE(count(*m_document, QStringLiteral("entry_time_recording")), 2);
    // Neither the task nor its report is left behind by the failed import.
    QCOMPARE(count(*m_document, QStringLiteral("entry_task")), 0);
    QCOMPARE(count(*m_document, QStringLiteral("entry")), 2);
    sync.clearResults();
}

// A company id or category beyond 32 bits passes for no other one: such a row is not taken, and
// its id does not move the counter of company ids.
void TestReportImport::companyIdsBeyond32Bits()
{
    // Cut to 32 bits, the first company would have id 7 like the second, and the third category 1.
    // Both have to be left out, not taken for the valid values they resemble.
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('company', 5)")));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          kProjectRow + companyRow(Q_INT64_C(4294967303), 1, QStringLiteral("Gross")) +
                                              companyRow(7, 1, QStringLiteral("Sieben")) +
                                              companyRow(8, Q_INT64_C(4294967297), QStringLiteral("Typ")));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, category, lastname FROM company ORDER BY id")),
             QStringLiteral("7|1|Sieben"));
    // The counter goes from 5 to 8: company 8 is not taken over, but its id fits and counts. The
    // id beyond 32 bits is passed over.
    QCOMPARE(
        doctest::query(*m_document, QStringLiteral("SELECT id_counter FROM id_generator WHERE id_table = 'company'")),
        QStringLiteral("8"));
}

// Reports with an author are found by author and creation time, those without by their id. In the
// last data row the counter stands at 45, so the first report, 100 in the file, is stored as 46.
// The second one has id 46 in the file and would find the first if reports just imported were not
// kept apart.
void TestReportImport::reportsUnderOneKey_data()
{
    QTest::addColumn<QString>("diarySql");
    QTest::addColumn<QString>("fileSql");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("summary");
    const QString time = QStringLiteral("2024-05-01T08:00:00");
    // The expected summaries are put together from these two headings, so each data row checks the
    // full text with its order and blank lines.
    const QString imported = QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\n");
    const QString twice = QStringLiteral("Folgende Bauberichte wurden nicht importiert, da die Austauschdatei einen "
                                         "anderen Bericht mit derselben Kennung enthält, der importiert wurde:\n\n");
    // 299 more copies of the first report, numbered 002 to 300.
    const QString many =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO "
                       "entry SELECT i, 0, NULL, NULL, printf('%03d', i), '2024-05-02', '07:00', '16:00', '08:00', "
                       "'sonnig', '', '', '20', '50', 'Kopie', '', NULL, NULL, NULL, 0, NULL, 0, 0, 0, 'anna', '%1', "
                       "NULL FROM n;")
            .arg(time);
    // The lines for 002 to 300, with the same three digits that printf('%03d') gives the numbers
    // in the file.
    QString manyLines;
    for (int i = 2; i <= 300; ++i)
        manyLines += QStringLiteral("Bericht %1-anna\n").arg(i, 3, 10, QLatin1Char('0'));
    QTest::newRow("same author and creation time, new to the diary")
        << QString()
        << reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"), time) + many
        << QStringLiteral("001 (Entwurf)|Fortschritt")
        << imported + QStringLiteral("Bericht 001-anna als Bericht 001-anna \n\n") + twice + manyLines + "\n";
    // The file's first report replaces the diary's, the second must not replace the first.
    QTest::newRow("same author and creation time, in the diary")
        << QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                          "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                          "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                          "print_telephone_notice, progress_audio_id, user_id, creation_date) VALUES (30, 0, '005', "
                          "'2024-05-01', '', '', '', '', '', '', '', '', 'alt', '', 0, 0, 0, 0, 'anna', '%1')")
               .arg(time)
        << reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"), time) +
               reportRow(2, QStringLiteral("002"), QStringLiteral("2024-05-02"), QStringLiteral("anna"), time)
        << QStringLiteral("005 (Entwurf)|Fortschritt")
        << imported + QStringLiteral("Bericht 001-anna als Bericht 005-anna \n\n") + twice +
               QStringLiteral("Bericht 002-anna\n\n");
    // Reports without author found by their id; the file holds id 30 twice.
    const QString twoIds = QStringLiteral("CREATE TABLE plain AS SELECT * FROM entry; DROP TABLE entry; ALTER TABLE "
                                          "plain RENAME TO entry;");
    // id is the primary key in the schema and could not occur twice. A table made with CREATE
    // TABLE AS keeps the columns but not the key, so id 30 can be inserted two times.
    QTest::newRow("same id of a report without author")
        << QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                          "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                          "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                          "print_telephone_notice, progress_audio_id) VALUES (30, 0, '005', '2024-05-01', '', '', '', "
                          "'', '', '', '', '', 'alt', '', 0, 0, 0, 0)")
        << twoIds + reportRow(30, QStringLiteral("001"), QStringLiteral("2024-05-01"), QString(), QString()) +
               reportRow(30, QStringLiteral("002"), QStringLiteral("2024-05-02"), QString(), QString())
        << QStringLiteral("005 (Entwurf)|Fortschritt")
        << imported + QStringLiteral("Bericht 001 als Bericht 005 \n\n") + twice + QStringLiteral("Bericht 002\n\n");
    // A report without author whose id is the one the file's first report was given is another
    // report: both are kept.
    QTest::newRow("id the file just gave another report")
        << QStringLiteral("INSERT OR REPLACE INTO id_generator VALUES ('entry', 45)")
        << reportRow(100, QStringLiteral("001"), QStringLiteral("2024-05-01"), QString(), QString()) +
               reportRow(46, QStringLiteral("002"), QStringLiteral("2024-05-02"), QString(), QString())
        << QStringLiteral("001 (Entwurf)|Fortschritt\n002 (Entwurf)|Fortschritt")
        << imported + QStringLiteral("Bericht 001 als Bericht 001 \nBericht 002 als Bericht 002 \n\n");
}

// Each report of a file is either stored or named as not stored; a later report under the key of
// one already imported from the same file never overwrites it.
void TestReportImport::reportsUnderOneKey()
{
    // Whatever the key, nothing is lost in silence: the stored reports and the summary together
    // have to account for all reports of the file.
    QFETCH(QString, diarySql);
    QFETCH(QString, fileSql);
    QFETCH(QString, stored);
    QFETCH(QString, summary);
    ScriptedPrompt prompt;
    if (!diarySql.isEmpty())
        QVERIFY(doctest::exec(diarySql));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), fileSql);
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    // A hang guard for the row with 300 reports under one key.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress FROM entry ORDER BY number")), stored);
    QCOMPARE(sync.summary(), summary);
    sync.clearResults();
}

// Another statement on the diary left partly read (the address list of many firms in the main
// window reads so) changes nothing: the reports of every file are looked up in the diary through
// the import's own table of its reports, the second file's as the first's.
void TestReportImport::reportsFoundWhileAStatementIsOpen()
{
    // Imports two files of the same form while a query on the diary stands open, and compares the
    // work counted for each. If the table of the diary's reports could not be built or renewed for
    // the second file, its lookups would cost more.
    ScriptedPrompt prompt;
    QVERIFY(doctest::exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date) SELECT 100 + i, 0, 1000 + i, date('2023-01-01', i || ' days'), '', '', '', '', '', '', '', "
        "'', 'alt', '', 0, 0, 0, 0, 'bert', date('2023-01-01', i || ' days') || 'T08:00:00' FROM n")));
    m_document->modelEntryAll()->select();
    // Reads one row and stops, so SQLite keeps the statement active for the whole test. Some
    // operations on a connection fail or are put off while a statement is open.
    QSqlQuery partly(HNXDocument::database());
    QVERIFY(partly.exec(QStringLiteral("SELECT id FROM entry")) && partly.next());
    // The work is divided by this number, which gives the cost of one report.
    const int reports = 40;
    SqlWork::PerUnit work[2];
    for (int f = 0; f < 2; ++f) {
        QString sql;
        // The numbers begin at 2001 and 2101, above the 1400 of the diary and rising, so no
        // question about renumbering comes up. The minute of the creation time tells the reports
        // apart.
        for (int r = 1; r <= reports; ++r)
            sql += reportRow(r, QString::number(2000 + 100 * f + r), QStringLiteral("2024-05-0%1").arg(f + 1),
                             QStringLiteral("anna"),
                             QStringLiteral("2024-05-0%1T08:%2:00").arg(f + 1).arg(r, 2, 10, QLatin1Char('0')));
        const QString file =
            makeExchangeFile(QStringLiteral("Bau.2024-05-0%1T17-45-09.mfx").arg(f + 6), sql, QStringLiteral("Bau.mf2"),
                             QStringLiteral("0.1"), QStringLiteral("2024-05-0%1T17:45:09").arg(f + 6));
        QVERIFY(!file.isEmpty());
        HNXReportSynchronisation sync(m_document.get());
        // Counts from here on, so that building the file and the object is not part of the
        // measured work.
        SqlWork counted(HNXDocument::database());
        QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
        // The list of reports the import read anew, read to its end within the count.
        m_document->modelEntryAll()->fetchAll();
        // Kept for each file in its own place, to be compared after the loop.
        work[f] = counted.perUnit(reports);
        QCOMPARE(sync.results().size(), reports);
        for (auto *result : sync.results())
            QCOMPARE(result->outcome(), int(HNXReportSynchronisation::Imported));
        sync.clearResults();
    }
    QVERIFY2(SqlWork::sameCost(work[0], work[1]), qPrintable(SqlWork::compared(work[0], work[1])));
    // If the import had ended the open query, the test would not have shown what it is meant to
    // show.
    QVERIFY(partly.isActive());
    QCOMPARE(count(*m_document, QStringLiteral("entry")), 400 + 2 * reports);
}

// The limit is one day. The rows keep far from it, with two days and half a day, so the time that
// passes between making the data and running the test does not matter.
void TestReportImport::creationTimeAheadOfClock_data()
{
    QTest::addColumn<QString>("creation");
    QTest::addColumn<bool>("refused");
    const QString format = QStringLiteral("yyyy-MM-ddThh:mm:ss");
    const QDateTime now = QDateTime::currentDateTime();
    QTest::newRow("end of all days") << "9999-12-31T23:59:59" << true;
    QTest::newRow("two days ahead") << now.addDays(2).toString(format) << true;
    // Still accepted, so a device whose clock or time zone is a few hours off can deliver its
    // files.
    QTest::newRow("half a day ahead") << now.addSecs(12 * 3600).toString(format) << false;
    QTest::newRow("an hour ago") << now.addSecs(-3600).toString(format) << false;
}

// The creation time becomes the stamp of the master data and of every report of the file; one
// more than a day ahead of the clock is refused, naming the file, and stamps nothing.
void TestReportImport::creationTimeAheadOfClock()
{
    // The refusal comes before anything is stamped. A stamp from the far future would otherwise be
    // newer than every later file, and those would be turned away.
    QFETCH(QString, creation);
    QFETCH(bool, refused);
    ScriptedPrompt prompt;
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) +
                                              reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                        QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")),
                                          QStringLiteral("Bau.mf2"), QStringLiteral("0.1"), creation);
    QVERIFY(!file.isEmpty());
    const QString before = dump();
    const QDateTime masterDataVersion = m_document->masterDataImportVersion();
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), refused ? HNXReportSynchronisation::ExchangeImportResult::Rejected
                                                  : HNXReportSynchronisation::ExchangeImportResult::Ok);
    if (refused) {
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Das Erstelldatum %1 der Austauschdatei \n%2\nliegt in der Zukunft.\nDie "
                                            "Datei kann nicht importiert werden. Bitte prüfen Sie Datum und Uhrzeit "
                                            "des mobilen Geräts und dieses Computers.")
                                 .arg(creation, QDir::toNativeSeparators(file))}));
        QCOMPARE(dump(), before);
        // An accepted time is stored as it is, in the master data and in the report.
        QCOMPARE(m_document->masterDataImportVersion(), masterDataVersion);
    } else {
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(m_document->masterDataImportVersion().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")), creation);
        QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT import_version FROM entry")), creation);
    }
    sync.clearResults();
}

// A diary that took such a stamp before is not held by it: a genuine later file brings its master
// data and replaces its report.
void TestReportImport::stampsFromTheFutureDoNotCount()
{
    // Master data and report 30 both carry a stamp from the year 9999. Compared simply, the file
    // of 2024 would be older than both and bring nothing in.
    ScriptedPrompt prompt;
    QVERIFY(m_document->setMasterDataImportVersion(
        QDateTime::fromString(QStringLiteral("9999-12-31T23:59:59"), Qt::ISODate)));
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date, import_version) VALUES (30, 0, '005', '2024-05-01', '', '', '', '', '', '', '', '', 'alt', "
        "'', 0, 0, 0, 0, 'anna', '2024-05-01T08:00:00', '9999-12-31T23:59:59')")));
    m_document->modelEntryAll()->select();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
                                          kProjectRow + companyRow(3, 1, QStringLiteral("Muster")) +
                                              reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                        QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    bool masterDataChanged = false;
    QCOMPARE(sync.importExchangeDb(file, 1, 0, nullptr, &masterDataChanged),
             HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    // The master data were taken over in spite of the old stamp, and the caller is told so.
    QVERIFY(masterDataChanged);
    QCOMPARE(outcomesOf(sync), QList<int>{HNXReportSynchronisation::Imported});
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT name FROM hnx WHERE id = 1")),
             QStringLiteral("Neubau Schule"));
    // The report was replaced in its place, with id 30, and the stamp from the future has given
    // way to the time of the file.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT id, progress, import_version FROM entry")),
             QStringLiteral("30|Fortschritt|2024-05-06T17:45:09"));
    // The same for the version of the master data: the next genuine file is again compared with a
    // sensible time.
    QCOMPARE(m_document->masterDataImportVersion(),
             QDateTime::fromString(QStringLiteral("2024-05-06T17:45:09"), Qt::ISODate));
    sync.clearResults();
}

// The two files that SQLite may keep beside a database, depending on its journal mode.
void TestReportImport::sideFileThatIsNoFileRefused_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("pipe as log") << "-wal";
    QTest::newRow("pipe as journal") << "-journal";
}

// A pipe under the name of an exchange file's log or journal is refused at once, with the
// program's own words, before anything copies or reads it; the import does not wait on it.
void TestReportImport::sideFileThatIsNoFileRefused()
{
    // Opening a pipe for reading waits until someone opens it for writing. Nobody does so here, so
    // an import that simply opened the side file would stand still.
    QFETCH(QString, side);
    ScriptedPrompt prompt;
    // Written under another name and renamed before the pipe is made: the sqlite3 program would
    // itself look at a side file beside the name it works on. WAL mode makes the log a file that
    // SQLite would really ask for.
    const QString written =
        makeExchangeFile(QStringLiteral("written.mfx"), QStringLiteral("PRAGMA journal_mode = WAL;"));
    QVERIFY(!written.isEmpty());
    const QString file = m_dir->path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    QVERIFY(QFile::rename(written, file));
    QCOMPARE(::mkfifo(QFile::encodeName(file + side).constData(), 0600), 0);
    prompt.answer(QStringLiteral("Fehler beim Öffnen der Datei"), QMessageBox::Ok);

    // A reader stuck on the pipe is let go after a while (a hang guard), and the test then fails.
    PipeUnblocker unblocker({file + side}, 10000);
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::OpenFailed);
    // Tells whether the guard had to let a reader go. The expected message could also appear after
    // such a wait, so this is checked on its own.
    QVERIFY(!unblocker.unblockedReader());
    QVERIFY2(
        prompt.text(0).contains(QStringLiteral("Bau.2024-05-06T17-45-09.mfx%1 ist keine gewöhnliche Datei").arg(side)),
        qPrintable(prompt.text(0)));
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT count(*) FROM entry WHERE progress = 'Fortschritt'")),
             QStringLiteral("0"));
    // The pipe is left where it was; the import does not clear away what it refuses.
    QVERIFY(QFileInfo(file + side).exists());
    sync.clearResults();
}

// What the journal names: a foreign file, the exchange file itself, or a pipe, at which a look
// into the named file would also get stuck.
void TestReportImport::journalNamingAnotherFileRefused_data()
{
    QTest::addColumn<QString>("named");
    QTest::newRow("a file elsewhere") << "elsewhere";
    QTest::newRow("the exchange file itself") << "itself";
    QTest::newRow("a pipe") << "pipe";
}

// A journal beside an exchange file that names a super-journal would have SQLite delete the file
// it names once it played the journal back, on the private copy as on the file. Our own code
// reads it first: the import is refused with the program's own words, nothing is imported, and
// neither the file named nor the exchange file nor its journal changes.
void TestReportImport::journalNamingAnotherFileRefused()
{
    // The refusal rests on the fact that another file is named at all, so it is the same in all
    // three cases.
    QFETCH(QString, named);
    ScriptedPrompt prompt;
    const QString written = makeExchangeFile(QStringLiteral("written.mfx"),
                                             reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"),
                                                       QStringLiteral("anna"), QStringLiteral("2024-05-01T08:00:00")));
    QVERIFY(!written.isEmpty());
    const QString file = m_dir->path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    QVERIFY(QFile::rename(written, file));
    const QString reportsBefore = doctest::query(*m_document, QStringLiteral("SELECT count(*) FROM entry"));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString victim = elsewhere.filePath(QStringLiteral("Angebot.odt"));
    QFile victimFile(victim);
    // The content is known, so that it can be seen at the end that the file was neither deleted
    // nor changed.
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write("Angebot") == 7);
    victimFile.close();
    QString superJournal = victim;
    if (named == QLatin1String("itself"))
        superJournal = file;
    else if (named == QLatin1String("pipe")) {
        superJournal = elsewhere.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(superJournal).constData(), 0600), 0);
    }
    // Written after the rename, because SQLite finds a journal by the name of its database: the
    // path of the file with "-journal" behind it.
    QVERIFY(craftedjournal::writeBeside(file, superJournal));
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    // Taken after the journal was written, as the last state before the import.
    const QByteArray fileBefore = bytes(file), journalBefore = bytes(file + QStringLiteral("-journal"));
    prompt.answer(QStringLiteral("Fehler beim Öffnen der Datei"), QMessageBox::Ok);

    PipeUnblocker unblocker({elsewhere.filePath(QStringLiteral("pipe"))}, 10000);
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::OpenFailed);
    // The path of the pipe is watched in all cases, but it exists only in the third.
    QVERIFY(!unblocker.unblockedReader());
    QVERIFY2(prompt.text(0).contains(QStringLiteral("Bau.2024-05-06T17-45-09.mfx-journal nennt eine weitere Datei")),
             qPrintable(prompt.text(0)));
    // All three files are compared by content. A missing one would read as "<missing>" and fail as
    // well.
    QCOMPARE(bytes(victim), QByteArray("Angebot"));
    QCOMPARE(bytes(file), fileBefore);
    QCOMPARE(bytes(file + QStringLiteral("-journal")), journalBefore);
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT count(*) FROM entry")), reportsBefore);
    sync.clearResults();
}

// In the first case the file is marked as WAL but everything is in the file itself. In the second
// the report would be missing if the import read the file without its log.
void TestReportImport::readsFilesInWalMode_data()
{
    QTest::addColumn<bool>("reportInLog");
    QTest::newRow("log written back") << false;
    QTest::newRow("report still in the log beside the file") << true;
}

// A file the app left in WAL mode is read, log included, without touching it or what lies beside it.
void TestReportImport::readsFilesInWalMode()
{
    QFETCH(bool, reportInLog);
    ScriptedPrompt prompt;
    const QString report = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                                     QStringLiteral("2024-05-01T08:00:00"));
    // When the sqlite3 program closes the last connection, SQLite writes the log back into the
    // file and deletes it, so the report has to be added in another way to remain in the log.
    const QString written =
        makeExchangeFile(QStringLiteral("written.mfx"),
                         QStringLiteral("PRAGMA journal_mode = WAL;") + (reportInLog ? QString() : report));
    QVERIFY(!written.isEmpty());
    const QString file = m_dir->path() + QStringLiteral("/Bau.2024-05-06T17-45-09.mfx");
    if (reportInLog) {
        // The app's connection is still open: the report stands only in the log, which lies
        // beside the file, as a copy of both takes them.
        const QString connection = QStringLiteral("app");
        {
            // The connection lives in this block, and its name is removed behind it, when nothing
            // uses it any more.
            QSqlDatabase app = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            app.setDatabaseName(written);
            QVERIFY(app.open());
            QSqlQuery query(app);
            // Without this SQLite could write the log back into the file by itself once the log
            // has grown.
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            // The last character of the statement is its semicolon, which is left off here.
            QVERIFY(query.exec(report.chopped(1)));
            // Both are copied while the connection is open. Closing it would write the log back
            // and leave nothing to copy beside the file.
            QVERIFY(QFile::copy(written, file));
            QVERIFY(QFile::copy(written + QStringLiteral("-wal"), file + QStringLiteral("-wal")));
            app.close();
        }
        QSqlDatabase::removeDatabase(connection);
        QCOMPARE(hnxtest::sqlite3(file, QStringLiteral("PRAGMA journal_mode;")).trimmed(), QStringLiteral("wal"));
    } else {
        QVERIFY(QFile::rename(written, file));
        QVERIFY(!QFile::exists(file + QStringLiteral("-wal")));
    }
    // A short description of each file in the folder: name, the first 32 bytes as 64 hex digits,
    // and the size. The first bytes of a database are its header, which changes when someone
    // writes to it.
    auto state = [&]() {
        QStringList files;
        for (const QString &name : QDir(m_dir->path()).entryList(QDir::Files, QDir::Name)) {
            QFile f(m_dir->filePath(name));
            files << name + QLatin1Char(' ') +
                         (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex().left(64)) : QString()) +
                         QLatin1Char(' ') + QString::number(QFileInfo(f).size());
        }
        return files;
    };
    const QStringList before = state();
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(outcomesOf(sync), QList<int>{HNXReportSynchronisation::Imported});
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number, progress FROM entry")),
             QStringLiteral("001 (Entwurf)|Fortschritt"));
    // Compares the exchange files and whatever carries their name with a suffix, so a log or index
    // file that was added or removed would show. The diary's own files may change and are left
    // out.
    QCOMPARE(state().filter(QStringLiteral(".mfx")), before.filter(QStringLiteral(".mfx")));
    sync.clearResults();
}

// refusal is the beginning of the reason in the summary, empty where the picture has to be
// accepted. Picture and thumbnail take turns at being the faulty one, since both are checked.
void TestReportImport::picturesPassTheReaderChecks_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QByteArray>("thumbnail");
    QTest::addColumn<QString>("refusal");
    const QByteArray thumbnail = hostilepictures::noisyJpeg(2, 2, false);
    const QByteArray jpeg = hostilepictures::noisyJpeg(40, 30, false);
    QTest::newRow("a photo") << jpeg << thumbnail << QString();
    // A missing thumbnail is no fault of the photo.
    QTest::newRow("a photo without thumbnail") << jpeg << QByteArray() << QString();
    // The size is claimed by the header alone. The refusal has to come from there, before memory
    // for 900 million pixels is asked for.
    QTest::newRow("a PNG of 30000 x 30000 pixels") << hostilepictures::pngClaiming(30000, 30000) << thumbnail
                                                   << "Das Bild \"Bild 41\" ist mit 30000 × 30000 Pixeln zu groß";
    QTest::newRow("a thumbnail of 30000 x 30000 pixels")
        << jpeg << hostilepictures::jpegClaiming(30000, 30000) << "Das Bild \"Bild 41\" ist mit 30000 × 30000 Pixeln";
    QTest::newRow("a photo cut short") << hostilepictures::cutShort(hostilepictures::noisyJpeg(64, 64, false), 0.5)
                                       << thumbnail << "Das Bild \"Bild 41\" ist unvollständig";
    QTest::newRow("no picture") << QByteArray("\x0A\x0A") << thumbnail
                                << "Die Datei \"Bild 41\" kann nicht als Bild gelesen werden.";
    // Progressive photos are allowed; the next row cuts one between its scans, where the data so
    // far would still give a complete if coarse picture.
    QTest::newRow("a progressive photo") << hostilepictures::noisyJpeg(40, 30, true) << thumbnail << QString();
    QTest::newRow("a progressive photo cut between its scans")
        << hostilepictures::cutShort(hostilepictures::noisyJpeg(64, 64, true), 0.6) << thumbnail
        << "Das Bild \"Bild 41\" ist unvollständig";
    QTest::newRow("a thumbnail cut short")
        << jpeg << hostilepictures::cutShort(hostilepictures::noisyJpeg(32, 32, false), 0.7)
        << "Das Bild \"Bild 41\" ist unvollständig";
    QTest::newRow("a photo with an overfull Huffman table")
        << hostilepictures::overfullHuffmanTable(jpeg) << thumbnail
        << "Die Datei \"Bild 41\" kann nicht als Bild gelesen werden.";
    // 150 scans against a limit of 100. Each scan makes the decoder go through the picture again,
    // so a small file could cost any amount of time.
    QTest::newRow("a photo of many scans") << hostilepictures::jpegRepeatingLastScan(40, 30, 150) << thumbnail
                                           << "Das Bild \"Bild 41\" ist in mehr als 100 Durchgängen";
}

// Pictures of a file pass the checks of the pictures a user adds. One that fails is not stored:
// its photo comes without it and the summary says why.
void TestReportImport::picturesPassTheReaderChecks()
{
    // A refused picture costs the report its picture but not the photo row with its caption, and
    // the report itself counts as imported.
    QFETCH(QByteArray, picture);
    QFETCH(QByteArray, thumbnail);
    QFETCH(QString, refusal);
    ScriptedPrompt prompt;
    // All rows call the picture image/jpeg, the PNG too; its refusal for size shows that the
    // content is looked at and not the stated type.
    const QString file = makeExchangeFile(
        QStringLiteral("Bau.2024-05-06T17-45-09.mfx"),
        reportRow(1, QStringLiteral("005"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                  QStringLiteral("2024-05-01T08:00:00")) +
            QStringLiteral("INSERT INTO image VALUES (41, x'%1', 'image/jpeg', 40, 30, x'%2', 'image/jpeg', 2, 2);"
                           "INSERT INTO entry_photo VALUES (51, 1, 1, 1, 41, 'Wand', '', 4, '2024-05-06', 0);")
                .arg(QString::fromLatin1(picture.toHex()), QString::fromLatin1(thumbnail.toHex())));
    QVERIFY(!file.isEmpty());
    HNXReportSynchronisation sync(m_document.get());
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    // A hang guard; the decode of each picture has its own bounds.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(outcomesOf(sync), QList<int>{HNXReportSynchronisation::Imported});
    const QString summary = sync.summary();
    if (refusal.isEmpty()) {
        // Stored byte for byte: the picture is checked, not written anew.
        QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT p.caption, hex(i.image) = '%1' FROM entry_photo p "
                                                            "JOIN image i ON i.id = p.photo_image_id")
                                                 .arg(QString::fromLatin1(picture.toHex().toUpper()))),
                 QStringLiteral("Wand|1"));
        // Every refusal contains the word "Bild", so its absence means that none was reported.
        QVERIFY2(!summary.contains(QStringLiteral("Bild")), qPrintable(summary));
    } else {
        QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT caption, photo_image_id FROM entry_photo")),
                 QStringLiteral("Wand|0"));
        // Also when only the thumbnail is at fault, neither of the two is stored.
        QCOMPARE(count(*m_document, QStringLiteral("image")), 0);
        QVERIFY2(summary.contains(QStringLiteral("Bericht 005: ") + refusal), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Das Foto wurde ohne Bild übernommen.\n")), qPrintable(summary));
    }
    sync.clearResults();
}

// The photos of a file are stored as they are: what the app writes (JPEG photos and thumbnails,
// baseline or progressive) is judged by its header and the structure of its scans in one read of
// its bytes, with neither its pixels nor its coded blocks decoded.
void TestReportImport::photosAreJudgedWithoutDecoding()
{
    // Four photos in one report, the second and fourth progressive and the others baseline, each
    // with a thumbnail. Counters inside HNXPictureReader show how the pictures were judged, which
    // the stored result could not tell.
    ScriptedPrompt prompt;
    QString sql = reportRow(1, QStringLiteral("001"), QStringLiteral("2024-05-01"), QStringLiteral("anna"),
                            QStringLiteral("2024-05-01T08:00:00"));
    for (int i = 1; i <= 4; ++i)
        sql += QStringLiteral("INSERT INTO image VALUES (%1, x'%2', 'image/jpeg', 64, 48, x'%3', 'image/jpeg', 16, "
                              "12);INSERT INTO entry_photo VALUES (%1, 1, %1, 1, %1, 'Wand', '', 4, '2024-05-06', 0);")
                   .arg(i)
                   .arg(QString::fromLatin1(hostilepictures::noisyJpeg(64, 48, i % 2 == 0).toHex()),
                        QString::fromLatin1(hostilepictures::noisyJpeg(16, 12, false).toHex()));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), sql);
    QVERIFY(!file.isEmpty());
    // The counters run for the whole process and are not reset, so their values from before the
    // import are taken off.
    const int decodes = HNXPictureReader::decodes();
    const int walks = HNXPictureReader::blockWalks();
    const int passes = HNXPictureReader::passes();
    HNXReportSynchronisation sync(m_document.get());
    QCOMPARE(sync.importExchangeDb(file), HNXReportSynchronisation::ExchangeImportResult::Ok);
    QCOMPARE(outcomesOf(sync), QList<int>{HNXReportSynchronisation::Imported});
    // The size makes sure that real photos were stored and not some small replacement.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT COUNT(*) FROM entry_photo p JOIN image i ON i.id = "
                                                        "p.photo_image_id WHERE length(i.image) > 500")),
             QStringLiteral("4"));
    QCOMPARE(HNXPictureReader::decodes() - decodes, 0);
    QCOMPARE(HNXPictureReader::blockWalks() - walks, 0);
    // Each of the four photos and four thumbnails is read once.
    QCOMPARE(HNXPictureReader::passes() - passes, 8);
    sync.clearResults();
}

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// here, after the class, for its slots to be known.
HNX_TEST_MAIN(TestReportImport)
#include "tst_reportimport.moc"
