/*
 * Drives the main window through its actions and slots with scripted answers to its message boxes
 * and file dialogs, then compares the result in the database files on disk, in the open document
 * and in the settings. setUp gives a test a saved diary without reports in a temporary folder, and
 * import tests add exchange files built from the schema script. Answers have to be scripted before
 * the call that raises the box. Window, settings and the global modified flag are shared state, so
 * the tests save, reset or clear them in a deliberate order. Data-driven tests take their rows
 * from the method of the same name ending in _data.
 */
#include "documenttestutil.h"
#include "dropboxtestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxfileasread.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsynchronisationmaildialog.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "mailtestutil.h"
#include "ownnamespace.h"
#include "printtestutil.h"
#include "storefixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

// The main window's side of the exchange with the mobile app: the import of exchange files with
// the search for their diary, the list of diaries synchronised by hand with its reminder, and the
// exports of the diary and its master data. The diary Bau.mf2 is open and saved at the start.
class TestExchangeCommand : public HNXWindowTestCase
{
    Q_OBJECT

protected:
    void setUp() override;
    void tearDown() override;

private slots:
    void commandImportsChosenFile_data();
    void commandImportsChosenFile();
    void fileReplacedBeforeSaveStays_data();
    void fileReplacedBeforeSaveStays();
    void importedOpenReportCarriesTheDraftMarker_data();
    void importedOpenReportCarriesTheDraftMarker();
    void folderImportTakesOnlyThisDiarysFiles();
    void refusesFileWithoutPlainDiaryName_data();
    void refusesFileWithoutPlainDiaryName();
    void opensRegisteredDiaryOfExactName();
    void asksUntilChosenDiaryHasTheName();
    void buildsNewDiaryFromAppData_data();
    void buildsNewDiaryFromAppData();
    void manualListKeepsAbsolutePathsOnce();
    void reminderAfterSave_data();
    void reminderAfterSave();
    void exportsForDevice_data();
    void exportsForDevice();
    void exportOntoReadOnlyFolderLeavesNothing_data();
    void exportOntoReadOnlyFolderLeavesNothing();
    void masterDataExportLeavesWhatItDoesNotOwn_data();
    void masterDataExportLeavesWhatItDoesNotOwn();
    void newDiaryIsSavedBeforeExport();
    void dropboxDiaryMovesToManualListOnlyWhenAgreed_data();
    void dropboxDiaryMovesToManualListOnlyWhenAgreed();
    void exportsByMail_data();
    void exportsByMail();
    void synchronisedDiaryOpensPastHostileFiles_data();
    void synchronisedDiaryOpensPastHostileFiles();

private:
    QString makeExchangeFile(const QString &name, int id, const QString &number,
                             const QString &database = QStringLiteral("Bau.mf2"));
    QString diary() const { return m_dir->path() + QStringLiteral("/Bau.mf2"); }
    // Leaves Bau.mf2 on disk and continues in another diary of another folder.
    void continueInOtherDiary();
    QStringList storedManualList() const;

    // Made anew by setUp and released in tearDown, so files of one test are not found by the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // A reference, not a second owner: resetting or assigning through this name, as
    // manualListKeepsAbsolutePathsOnce does, changes the referenced pointer itself.
    std::unique_ptr<HNXMainWindow> &m_window = w;
    // Not owned. It comes from the current window and has to be fetched again whenever the window
    // is replaced, or it dangles.
    HNXDocument *m_document = nullptr;
};

void TestExchangeCommand::setUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    openWindow();
    m_document = m_window->currentDocumentObject();
    // A new diary brings reports of its own. Deleting them before the save leaves Bau.mf2 without
    // any, so that a test importing one file can expect a row count of exactly 1.
    QVERIFY(doctest::exec(QStringLiteral("DELETE FROM entry")));
    QCOMPARE(m_document->save(diary()), 0);
    // The rows were deleted by SQL behind the model's back, so the model reads the table again.
    m_document->modelEntryAll()->select();
    // Cleared after the steps above, so that a test which later finds the flag set knows that its
    // own action set it.
    g_documentModified = false;
    entrytest::flush();
}

// The window closes before the folder is removed, because its document works on a diary inside
// that folder.
void TestExchangeCommand::tearDown()
{
    closeWindow();
    entrytest::flush();
    m_dir.reset();
}

// Builds an exchange file with one open report by running the application's own schema script
// followed by INSERTs. It returns the path, or an empty string when the schema cannot be read or
// sqlite3 reports an error, so callers check for empty before they import. The id doubles as the
// day of the month: id 2 gives 2024-05-02. It therefore has to stay between 1 and 9, as id 12
// would give 2024-05-012.
QString TestExchangeCommand::makeExchangeFile(const QString &name, int id, const QString &number,
                                              const QString &database)
{
    const QString path = m_dir->path() + QLatin1Char('/') + name;
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return QString();
    // The arg calls bind to the INSERT text alone, so a percent sign in the schema script is left
    // as it is. Number and database name are put between the SQL quotes unescaped and must not
    // contain a single quote themselves. The last call fills %2 and %3 in one go, so a percent
    // sequence inside the number is not taken for a placeholder.
    const QString sql =
        QString::fromUtf8(schema.readAll()) +
        QStringLiteral("INSERT INTO meta VALUES ('database', '%3'); INSERT INTO meta VALUES ('fileversion', "
                       "'0.1'); INSERT INTO meta VALUES ('creationDateTime', '2024-05-06T17:45:09');"
                       "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                       "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                       "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                       "print_telephone_notice, user_id, creation_date) VALUES (%1, 0, '%2', '2024-05-0%1', '', '', "
                       "'', '', '', '', '', '', 'vom Handy', '', 0, 0, 0, 'anna', '2024-05-0%1T08:00:00');")
            .arg(id)
            .arg(number, database);
    // Starts at a failure value, so the file counts as made only when sqlite3 has really reported
    // 0.
    int code = -1;
    hnxtest::sqlite3(path, sql, &code);
    return code == 0 ? path : QString();
}

// Saving under a new path moves the open document there, while Bau.mf2 keeps its last saved state
// on disk. A failing check in here leaves just this helper; the calling test carries on.
void TestExchangeCommand::continueInOtherDiary()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("anders")));
    QCOMPARE(m_document->save(m_dir->path() + QStringLiteral("/anders/Anders.mf2")), 0);
    // The return to Bau.mf2 thus starts from an unmodified document.
    g_documentModified = false;
}

// Reads the list straight from the settings, past the window's copy in memory, so a test can tell
// what was written from what the window holds. Group, array and key names have to match the ones
// the window writes. A missing array has size 0 and gives an empty list.
QStringList TestExchangeCommand::storedManualList() const
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("manualSynch"));
    QStringList paths;
    const int n = settings.beginReadArray(QStringLiteral("syncFiles"));
    for (int i = 0; i < n; ++i) {
        settings.setArrayIndex(i);
        paths << settings.value(QStringLiteral("filePath")).toString();
    }
    settings.endArray();
    return paths;
}

void TestExchangeCommand::commandImportsChosenFile_data()
{
    QTest::addColumn<bool>("walMode");
    QTest::newRow("rollback journal") << false;
    // The app may leave its file in WAL mode, which a read-only open cannot read without its index.
    QTest::newRow("WAL mode") << true;
}

// Walks the plain import from the menu action to the saved diary: one file request, one result
// box, the report on disk, the exchange file gone. A second action is then cancelled to show that
// it leaves the diary as it is.
void TestExchangeCommand::commandImportsChosenFile()
{
    QFETCH(bool, walMode);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    QVERIFY(!file.isEmpty());
    if (walMode)
        QCOMPARE(hnxtest::sqlite3(file, QStringLiteral("PRAGMA journal_mode = WAL;")).trimmed(), QStringLiteral("wal"));
    ScriptedPrompt prompt;
    prompt.answerFile("Austausch-Datei wählen", file);
    // Taken now because the file no longer exists after the import. The hash counter runs on
    // across tests, so its difference is compared and not its value.
    const qint64 size = QFileInfo(file).size();
    const qint64 hashedBefore = HNXFileAsRead::bytesHashed();
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport_2"))->trigger();
    QCOMPARE(prompt.fileRequests().size(), 1);
    QCOMPARE(prompt.caption(0), QStringLiteral("Austausch-Datei wählen"));
    // The open diary takes the file without a question; the result box saves at once by default.
    QCOMPARE(prompt.messages().size(), 1);
    // Its content was hashed once, while it was copied to be read; the save that removed it
    // found it unchanged without reading it again.
    QCOMPARE(HNXFileAsRead::bytesHashed() - hashedBefore, size);
    QVERIFY2(prompt.saw(QStringLiteral(
                 "Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001-anna als Bericht 001-anna \n")),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QVERIFY(!g_documentModified);
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
    // Read from the file on disk, which shows that the report was saved and is not just held by
    // the open document.
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT progress FROM entry")).trimmed(),
             QStringLiteral("vom Handy"));
    // The save that keeps the imported report also removes the exchange file it came from.
    QVERIFY(!QFile::exists(file));
    // Nothing here added the diary to the manual list; the import did so itself.
    QCOMPARE(m_window->manualSynchList(), QStringList{diary()});
    // Cancelling the dialog does nothing.
    prompt.clear();
    prompt.cancelFile("Austausch-Datei wählen");
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport"))->trigger();
    QVERIFY(prompt.messages().isEmpty());
    QCOMPARE(m_document->modelEntryAll()->rowCount(), 1);
}

// The app put a newer file under the same name while the result box stood (one more report):
// the save that keeps the imported reports removes only the file that was read; the newer one
// stays, and the user is told. Neither its size nor its time tell it apart when the app wrote
// the same number of pages in the same second; a file only touched since holds nothing new.
void TestExchangeCommand::fileReplacedBeforeSaveStays_data()
{
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("sameTime");
    QTest::newRow("newer file in its place") << true << false;
    QTest::newRow("other file of the same size and time") << true << true;
    QTest::newRow("the file read, touched") << false << false;
}

// Imports without saving, then changes what lies under the file's name, and only then saves. The
// file must survive exactly when its content is another: the first two rows keep it, the touched
// one loses it.
void TestExchangeCommand::fileReplacedBeforeSaveStays()
{
    QFETCH(bool, replaced);
    QFETCH(bool, sameTime);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    const QString newer = makeExchangeFile(QStringLiteral("neuer.mfx"), 2, QStringLiteral("002"));
    QVERIFY(!file.isEmpty() && !newer.isEmpty());
    // A precondition of the test: both files have to be equally long, or the size alone would give
    // the exchange away. Id and number differ but have the same length, 1 and 001 against 2 and
    // 002.
    QCOMPARE(QFileInfo(newer).size(), QFileInfo(file).size());
    ScriptedPrompt prompt;
    prompt.answerFile("Austausch-Datei wählen", file);
    prompt.answer("Folgende Bauberichte wurden erfolgreich importiert:", 1); // "Später speichern"
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport_2"))->trigger();
    // The chosen button puts the save off, so the diary counts as modified and the exchange file
    // is still there for the next steps.
    QVERIFY(g_documentModified);
    struct stat read;
    // Notes the times before the swap, so that they can be put on whatever lies under the name
    // afterwards.
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &read), 0);
    if (replaced) {
        // QFile::rename does not overwrite an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::rename(newer, file));
        prompt.answer(QStringLiteral("wurde nach dem Import ersetzt oder geändert"), QMessageBox::Ok);
    }
    // utimensat expects the access time first and the modification time second. With sameTime the
    // modification time stays as noted; otherwise it moves one hour, 3600 seconds, ahead. The
    // touched file thus has a new time with old content, and the second row an old time with new
    // content.
    struct timespec times[2] = {read.st_atim, read.st_mtim};
    if (!sameTime)
        times[1].tv_sec += 3600;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0);
    // This save decides about the exchange file; the import above left it in place.
    QCOMPARE(m_window->saveDocument(false, true), 0);
    QCOMPARE(QFile::exists(file), replaced);
    // The number 002 identifies the newer file, since the one that was read held 001.
    if (replaced)
        QCOMPARE(hnxtest::sqlite3(file, QStringLiteral("SELECT number FROM entry")).trimmed(), QStringLiteral("002"));
    // The imported report is in the diary in every row, whatever became of the exchange file.
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT progress FROM entry")).trimmed(),
             QStringLiteral("vom Handy"));
}

// An imported report arrives open: it carries the draft marker at once, in the editor and in the
// saved diary, also when it keeps the number the app gave it.
void TestExchangeCommand::importedOpenReportCarriesTheDraftMarker_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown"); // with the author's id
    // The stored form appends the marker to the number. The shown form puts the author's id
    // between the two: 005 becomes "005 (Entwurf)" in the table and "005-anna (Entwurf)" in the
    // editor.
    QTest::newRow("digits") << "005"
                            << "005 (Entwurf)"
                            << "005-anna (Entwurf)";
    QTest::newRow("digits and a letter") << "005a"
                                         << "005a (Entwurf)"
                                         << "005a-anna (Entwurf)";
    // A marker that is already there must not be added a second time.
    QTest::newRow("marked by the app already") << "005 (Entwurf)"
                                               << "005 (Entwurf)"
                                               << "005-anna (Entwurf)";
}

// Follows one number to three places: the saved file, the model and the editor's label. The first
// two hold the stored form without the author, the label the shown form with him.
void TestExchangeCommand::importedOpenReportCarriesTheDraftMarker()
{
    QFETCH(QString, number);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, number);
    QVERIFY(!file.isEmpty());
    ScriptedPrompt prompt;
    prompt.answerFile("Austausch-Datei wählen", file);
    prompt.answer("Folgende Bauberichte wurden erfolgreich importiert:", 0); // "Jetzt speichern"
    m_window->findChild<QAction *>(QStringLiteral("actionExchangeReport_2"))->trigger();
    entrytest::flush();
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(prompt.text(0).startsWith(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:")));
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT number FROM entry")).trimmed(), stored);
    // The edit role gives the number as it is stored, so the model can be compared with the same
    // text as the table on disk.
    QCOMPARE(m_document->modelEntryAll()->value(0, "number", Qt::EditRole).toString(), stored);
    const QString info = m_window->findChild<QLabel *>(QStringLiteral("labelEntryInfo"))->text();
    QVERIFY2(info.contains(QStringLiteral("Baubericht ") + shown + QStringLiteral(" vom")), qPrintable(info));
}

// Imports a whole folder holding two files of this diary and one whose name merely ends in Bau.
// The third also names Bau.mf2 in its meta table, because makeExchangeFile writes that by default,
// so its file name is what keeps it out.
void TestExchangeCommand::folderImportTakesOnlyThisDiarysFiles()
{
    // The file with the later time is created first, yet the result has to list report 001 before
    // 002, so the order of creation must not matter.
    QVERIFY(!makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 2, QStringLiteral("002")).isEmpty());
    QVERIFY(!makeExchangeFile(QStringLiteral("Bau.2024-05-05T17-45-09.mfx"), 1, QStringLiteral("001")).isEmpty());
    QVERIFY(!makeExchangeFile(QStringLiteral("NeuBau.2024-05-05T17-45-09.mfx"), 3, QStringLiteral("003")).isEmpty());
    ScriptedPrompt prompt;
    m_window->importReportExchangeFolder(m_dir->path());
    // Asks the open document and not the file on disk, as the folder import leaves the reports
    // unsaved; the modified flag below confirms that.
    QCOMPARE(doctest::query(*m_document, QStringLiteral("SELECT number FROM entry ORDER BY id")),
             QStringLiteral("001 (Entwurf)\n002 (Entwurf)"));
    // the result names this diary's two reports, not the other diary's
    QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht "
                                                       "001-anna als Bericht 001-anna \nBericht 002-anna als Bericht "
                                                       "002-anna \n\n")}));
    QVERIFY(g_documentModified);
}

void TestExchangeCommand::refusesFileWithoutPlainDiaryName_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty") << ""
                           << "Synchronisationsfehler";
    QTest::newRow("parent folder") << "../Bau.mf2"
                                   << "Synchronisationsfehler";
    QTest::newRow("absolute") << "/tmp/Bau.mf2"
                              << "Synchronisationsfehler";
    QTest::newRow("no diary suffix") << "Bau.txt"
                                     << "Synchronisationsfehler";
    // "(missing)" is no database name but a sign to the test to pass a path where no file exists.
    // That case is reported under a different title than a file with an unacceptable name.
    QTest::newRow("no file") << "(missing)"
                             << "Datenbankfehler";
}

// A name in the file's meta table is accepted only as a plain file name with the diary suffix. A
// refusal takes one box and leaves the open diary, the folder and the manual list as they were.
void TestExchangeCommand::refusesFileWithoutPlainDiaryName()
{
    QFETCH(QString, database);
    QFETCH(QString, title);
    const QString file = database == QLatin1String("(missing)")
                             ? m_dir->path() + QStringLiteral("/fehlt.mfx")
                             : makeExchangeFile(QStringLiteral("x.mfx"), 1, QStringLiteral("001"), database);
    ScriptedPrompt prompt;
    // Listed after the exchange file was made, so an equal list later means that the refusal
    // neither created a file nor removed the exchange file.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files);
    m_window->importReportExchangeFile(file);
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(prompt.title(0), title);
    QCOMPARE(m_document->filepath(), diary());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), before);
    QVERIFY(m_window->manualSynchList().isEmpty());
}

// The exchange file belongs to a diary that is not open but stands on the manual list. The window
// has to find it there by its name, offer to open it and then carry on with the import in that
// diary.
void TestExchangeCommand::opensRegisteredDiaryOfExactName()
{
    continueInOtherDiary();
    // A diary whose name merely ends alike comes first in the list and must not be taken.
    QVERIFY(m_window->addToManualSynchList(m_dir->path() + QStringLiteral("/NeuBau.mf2")));
    QVERIFY(m_window->addToManualSynchList(diary()));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    ScriptedPrompt prompt;
    prompt.answer("Die gewählte Austauschdatei gehört zur Merkfolio-Datei", 0); // "Datei öffnen"
    m_window->importReportExchangeFile(file);
    // Two boxes at least: the question whether to open the diary and the result of the import.
    // Others in between are allowed.
    QVERIFY2(prompt.messages().size() >= 2, qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(prompt.text(0),
             QStringLiteral("Die gewählte Austauschdatei gehört zur Merkfolio-Datei %1.\nSoll die Merkfolio-Datei "
                            "jetzt geöffnet werden, um die Austauschdatei zu importieren?")
                 .arg(diary()));
    QVERIFY2(prompt.saw(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001")),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(m_document->filepath(), diary());
    // No answer was scripted for the result box, so its default applies and saves at once; that is
    // why the report can be read from disk.
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT number FROM entry")).trimmed(),
             QStringLiteral("001 (Entwurf)"));
}

// With no matching diary on the list the user has to point to one, and is asked again until the
// file name fits. The comparison respects case: bau.mf2 is turned down for Bau.mf2.
void TestExchangeCommand::asksUntilChosenDiaryHasTheName()
{
    continueInOtherDiary();
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    ScriptedPrompt prompt;
    prompt.answer("Gehört dieser Import zu einem auf diesem Computer", 0); // "Vorhandenes Merkfolio auswählen"
    prompt.answer("Sie müssen eine Datei mit dem Namen Bau.mf2 auswählen.", QMessageBox::Ok); // choose again
    // Two answers for the same caption are used in the order given: the wrong name first, the
    // right one after the repeated question. Hence the two file requests below.
    prompt.answerFile("Merkfolio-Datei wählen", m_dir->path() + QStringLiteral("/bau.mf2"));
    prompt.answerFile("Merkfolio-Datei wählen", diary());
    m_window->importReportExchangeFile(file);
    QCOMPARE(prompt.messages().first().customButtons,
             (QStringList{QStringLiteral("Vorhandenes Merkfolio auswählen"),
                          QStringLiteral("Neues Merkfolio von App importieren")}));
    QVERIFY(prompt.saw(QStringLiteral("Sie müssen eine Datei mit dem Namen Bau.mf2 auswählen.\nDatei erneut "
                                      "auswählen?\n")));
    QVERIFY2(prompt.saw(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001")),
             qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(prompt.fileRequests().size(), 2);
    QCOMPARE(m_document->filepath(), diary());
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT number FROM entry")).trimmed(),
             QStringLiteral("001 (Entwurf)"));
    // The diary the user pointed to is written to the stored manual list, so a later import can
    // find it there by name.
    QCOMPARE(storedManualList(), QStringList{diary()});
}

void TestExchangeCommand::buildsNewDiaryFromAppData_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("otherFolder");
    QTest::addColumn<bool>("imported");
    // Answers after "Neues Merkfolio von App importieren" and the notice on the folder dialog.
    QTest::newRow("replace the file") << QList<int>{0} << false << true;
    QTest::newRow("another folder") << QList<int>{1} << true << true;
    QTest::newRow("cancel") << QList<int>{2} << false << false;
}

// Builds a new diary from an exchange file although the chosen folder already holds a Bau.mf2. The
// three rows differ in how that conflict is settled, and the dump of the old file tells whether it
// was touched.
void TestExchangeCommand::buildsNewDiaryFromAppData()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, otherFolder);
    QFETCH(bool, imported);
    // Gives the old diary a recognisable content. It is saved before the document moves on, so
    // that Bau.mf2 on disk carries it and a replaced file cannot have the same dump.
    QVERIFY(doctest::exec(QStringLiteral("UPDATE hnx SET name = 'alt'")));
    QCOMPARE(m_document->save(QString()), 0);
    continueInOtherDiary();
    const QString oldContent = hnxtest::sqlite3(diary(), QStringLiteral(".dump"));
    const QString file = makeExchangeFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"), 1, QStringLiteral("001"));
    const QString newFolder = m_dir->path() + QStringLiteral("/neu");
    QVERIFY(QDir().mkpath(newFolder));
    ScriptedPrompt prompt;
    prompt.answer("Gehört dieser Import zu einem auf diesem Computer", 1); // "Neues Merkfolio von App importieren"
    prompt.answer("Wählen Sie im folgenden Dialog den Ordner, in dem Sie das",
                  QMessageBox::Ok); // the notice before the folder dialog
    for (int a : answers)
        prompt.answer("Die Datei Bau.mf2 existiert bereits in dem gewählten Ordner.", a);
    // The first folder offered is the one with the old diary, which raises the conflict. A second
    // folder is scripted only where the row asks for one.
    prompt.answerFile("Manuelle Synchronisation", m_dir->path());
    if (otherFolder)
        prompt.answerFile("Manuelle Synchronisation", newFolder);
    m_window->importReportExchangeFile(file);
    QVERIFY(prompt.saw(QStringLiteral("Die Datei Bau.mf2 existiert bereits in dem gewählten Ordner.\n")));
    QCOMPARE(prompt.saw(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 001-anna als "
                                       "Bericht 001-anna \n")),
             imported);

    const QString target = otherFolder ? newFolder + QStringLiteral("/Bau.mf2") : diary();
    // Cancelling leaves a new unsaved diary open, the old file byte for byte the same in its dump
    // and the manual list empty.
    if (!imported) {
        QVERIFY(m_document->isNew());
        QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral(".dump")), oldContent);
        QVERIFY(m_window->manualSynchList().isEmpty());
        return;
    }
    // The document now works on the newly built file, either in the new folder or in place of the
    // old diary.
    QCOMPARE(m_document->filepath(), target);
    // Only the app's report, none of a new diary's own reports and persons.
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT number FROM entry")).trimmed(),
             QStringLiteral("001 (Entwurf)"));
    QCOMPARE(hnxtest::sqlite3(target, QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 1")).trimmed(),
             QStringLiteral("0"));
    // With another folder the old diary has to be unchanged; when it was replaced its content has
    // to differ. Both are covered by comparing the equality with otherFolder.
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral(".dump")) == oldContent, otherFolder);
    QCOMPARE(m_window->manualSynchList(), QStringList{target});
}

// Checks that a path is stored absolute and once, however it was given, and that names which
// differ in case count as different files. It then looks at what a newly created window makes of
// the stored list.
void TestExchangeCommand::manualListKeepsAbsolutePathsOnce()
{
    // Differs from Bau.mf2 in case alone, so the test needs a file system that keeps the two
    // apart.
    const QString other = m_dir->path() + QStringLiteral("/bau.mf2");
    QFile(diary()).copy(other);
    const QString gone = m_dir->path() + QStringLiteral("/Weg.mf2");
    ScriptedPrompt prompt;
    QVERIFY(m_window->addToManualSynchList(gone));
    // Relative paths are resolved against the current folder, so Bau.mf2 and ./Bau.mf2 mean the
    // test's diary from here on.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(m_window->addToManualSynchList(QStringLiteral("Bau.mf2")));
    // The same diary again, now by its absolute path: the call still succeeds, but the list below
    // holds it once.
    QVERIFY(m_window->addToManualSynchList(diary()));
    QVERIFY(m_window->addToManualSynchList(other));
    QVERIFY(prompt.messages().isEmpty());
    const QStringList expected{gone, diary(), other};
    QCOMPARE(m_window->manualSynchList(), expected);
    QCOMPARE(storedManualList(), expected);
    QVERIFY(m_window->isInManualSynchList(QStringLiteral("./Bau.mf2")));

    // A new window reads the list; a diary that is gone is left out until the list is written.
    g_mainWindow = nullptr;
    m_window.reset();
    m_window = std::make_unique<HNXMainWindow>();
    g_mainWindow = m_window.get();
    // The old document went with the old window.
    m_document = m_window->currentDocumentObject();
    QCOMPARE(m_window->manualSynchList(), (QStringList{diary(), other}));
    QCOMPARE(storedManualList(), expected);
    // Removing one entry writes the list from memory, and with that the missing diary disappears
    // from the settings too. Of the three stored paths just Bau.mf2 remains.
    m_window->removeFromManualSynchList(other);
    QCOMPARE(storedManualList(), QStringList{diary()});
}

void TestExchangeCommand::reminderAfterSave_data()
{
    QTest::addColumn<bool>("reportsLocked");
    QTest::addColumn<bool>("companyOrder");
    QTest::addColumn<bool>("companies");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("switchOff");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleared");
    // The button is the index in the reminder box: 3 cancels, 1 exports to the card. After a
    // cancel the changes stay marked as pending; after a finished export they are cleared.
    QTest::newRow("reports finished, cancelled")
        << true << false << false << 3 << false << "Es wurden Berichte abgeschlossen.\nDa das Abschließen" << false;
    QTest::newRow("company order, cancelled and switched off")
        << false << true << false << 3 << true << "Die Reihenfolge der Firmen in der Firmenliste wurde geändert.\n"
        << false;
    QTest::newRow("both with companies, exported to the card")
        << true << true << true << 1 << false << "Die Stammdaten des Dokuments wurden geändert.\n"
        << true;
}

// Saves a diary with pending master-data changes, first off the manual list and then on it. Only
// the second save may remind, and its text has to fit the kind of change the row has set.
void TestExchangeCommand::reminderAfterSave()
{
    QFETCH(bool, reportsLocked);
    QFETCH(bool, companyOrder);
    QFETCH(bool, companies);
    QFETCH(int, button);
    QFETCH(bool, switchOff);
    QFETCH(QString, text);
    QFETCH(bool, cleared);
    ScriptedPrompt prompt;
    // Not on the list: no reminder.
    m_document->masterDataChanged.companiesEdited = true;
    QCOMPARE(m_window->saveDocument(false, true), 0);
    QVERIFY(prompt.messages().isEmpty());

    QVERIFY(m_window->addToManualSynchList(diary()));
    // Removes the flag set for the first save, so that the text of the reminder depends on the
    // row's flags alone.
    m_document->resetMasterDataChanged();
    m_document->masterDataChanged.reportsLocked = reportsLocked;
    m_document->masterDataChanged.companyOrderChanged = companyOrder;
    m_document->masterDataChanged.companiesEdited = companies;
    const QString card = m_dir->path() + QStringLiteral("/karte/Bau.mdd");
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/karte")));
    // The third argument ticks the box that switches manual synchronisation off for this diary.
    prompt.answer("Synchronisation", button, switchOff);
    if (button == 1) // the card's folder is asked for only when the data go there
        prompt.answerFile("Export-Ordner wählen", card);
    QCOMPARE(m_window->saveDocument(false, true), 0);
    QVERIFY(!prompt.messages().isEmpty());
    if (button == 1)
        QVERIFY(prompt.saw("Der Stammdaten-Export wurde erfolgreich durchgeführt."));
    const HNXMessageRequest &box = prompt.messages().first();
    QCOMPARE(prompt.title(0), QStringLiteral("Synchronisation"));
    QVERIFY2(prompt.text(0).startsWith(text), qPrintable(prompt.text(0)));
    QCOMPARE(box.checkBoxText, QStringLiteral("manuelle Synchronisation für dieses Dokument ausschalten"));
    // The tick takes effect even when the reminder itself is cancelled, as the second row shows.
    QCOMPARE(m_window->isInManualSynchList(diary()), !switchOff);
    // Apart from the export, the pending changes survive, so they are not lost by dismissing the
    // box.
    QCOMPARE(m_document->masterDataChanged.any(), !cleared);
    QCOMPARE(QFile::exists(card), button == 1);
    // Sorted by key, "database" comes before "fileversion", which gives Bau.mf2 and then 0.1. The
    // comparison also rules out further rows in the meta table.
    if (button == 1)
        QCOMPARE(hnxtest::sqlite3(card, QStringLiteral("SELECT value FROM meta ORDER BY key")).trimmed(),
                 QStringLiteral("Bau.mf2\n0.1"));
}

void TestExchangeCommand::exportsForDevice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("message");
    QTest::newRow("diary to the card") << "actionExportDatabaseBySdCard"
                                       << "karte/Bau.mf2" << true
                                       << "Das Merkfolio wurde erfolgreich in den Export-Ordner kopiert.";
    QTest::newRow("diary for USB") << "actionExportDatabaseByUSB"
                                   << "Bau.mf2" << false
                                   << "Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei "
                                      "Bau.mf2 auf das Gerät.";
    QTest::newRow("master data to the card")
        << "actionExportMasterDataBySdCard"
        << "karte/Bau.mdd" << true << "Der Stammdaten-Export wurde erfolgreich durchgeführt.";
    QTest::newRow("master data for USB") << "actionExportMasterDataByUSB"
                                         << "Bau.mdd" << false
                                         << "Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und verschieben Sie "
                                            "die Datei Bau.mdd auf das Gerät.";
}

// Runs four exports, the diary and its master data, each to a chosen folder and for USB. The card
// rows write to the folder the user picks, the USB rows leave the file beside the diary and ask
// the desktop to show it.
void TestExchangeCommand::exportsForDevice()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(bool, chosen);
    QFETCH(QString, message);
    // The report is finished (locked is 1), so it can appear both in the diary and among the
    // locked reports of the master data.
    QVERIFY(doctest::exec(QStringLiteral(
        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, env_time, "
        "env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, deficiencies, "
        "construction_material_sample, print_notice, print_telephone_notice, progress_audio_id, user_id, "
        "creation_date) VALUES (30, 1, '001', '2024-05-01', '', '', '', '', '', '', '', '', 'neu', '', 0, 0, 0, 0, "
        "'anna', '2024-05-01T08:00:00')")));
    // The row was inserted by SQL, which the document does not notice. Both flags are therefore
    // set by hand, to make the export save first and to mark the finished report as pending.
    g_documentModified = true;
    m_document->masterDataChanged.reportsLocked = true;
    const QString target = m_dir->path() + QLatin1Char('/') + file;
    QVERIFY(QDir().mkpath(m_dir->path() + QStringLiteral("/karte")));
    // An older file at the target is replaced.
    QFile old(target);
    // For USB the target of the diary export is the open diary itself, so nothing may be written
    // over it here.
    if (chosen) {
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt");
        old.close();
    }
    ScriptedPrompt prompt;
    RecordingDesktop desktop;
    if (chosen) // for USB the file stays beside the diary, no folder is asked for
        prompt.answerFile("Export-Ordner wählen", target);
    // The master-data commands are hidden in the menu; their slots still serve.
    QAction *command = m_window->findChild<QAction *>(action);
    QVERIFY(command);
    // A hidden action is not triggered; its slot is called by name instead, which works because Qt
    // can invoke slots through the meta-object.
    if (command->isVisible())
        command->trigger();
    else
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(QStringLiteral("on_%1_triggered").arg(action))));

    QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('|'))));
    QCOMPARE(prompt.fileRequests().size(), chosen ? 1 : 0);
    if (chosen) {
        QCOMPARE(prompt.caption(0), QStringLiteral("Export-Ordner wählen"));
        // The folder of the chosen file is remembered, without the file name.
        QCOMPARE(HNXSettingKeys::sdCardExportDir.toString(), m_dir->path() + QStringLiteral("/karte"));
    } else {
        QCOMPARE(desktop.requests.size(), 1);
        QCOMPARE(desktop.requests.first().path, target);
    }
    // Saved first, then carried: the exported file holds the report.
    const QString sql = file.endsWith(QLatin1String(".mdd")) ? QStringLiteral("SELECT user_id FROM locked_reports")
                                                             : QStringLiteral("SELECT user_id FROM entry");
    QCOMPARE(hnxtest::sqlite3(target, sql).trimmed(), QStringLiteral("anna"));
    // The export has saved the diary, cleared the pending changes and put the diary on the manual
    // list.
    QVERIFY(!g_documentModified);
    QVERIFY(!m_document->masterDataChanged.any());
    QCOMPARE(m_window->manualSynchList(), QStringList{diary()});
}

void TestExchangeCommand::exportOntoReadOnlyFolderLeavesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");
    // What the last box says, and of why the write failed.
    QTest::addColumn<QString>("complaint");
    QTest::newRow("diary") << "actionExportDatabaseBySdCard"
                           << "Bau.mf2"
                           << "Das Merkfolio konnte nicht in den Export-Ordner kopiert werden.";
    QTest::newRow("master data") << "actionExportMasterDataBySdCard"
                                 << "Bau.mdd"
                                 << "Der Stammdaten-Export konnte nicht durchgeführt werden!";
}

// Exports onto a read-only mount where an older file of the same name lies. The failure has to be
// told with its cause, and the older file has to stay as it was, with no partial file beside it.
void TestExchangeCommand::exportOntoReadOnlyFolderLeavesNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QString, complaint);
    // Mounting needs a mount namespace of the test's own; where none is to be had the test ends
    // here without a check.
    if (!hnxtest::inOwnMountNamespace())
        return;
    const QString folder = m_dir->path() + QStringLiteral("/karte");
    QVERIFY(QDir().mkpath(folder));
    // The older file has to be written before the mount, since nothing can be created in the
    // folder afterwards.
    QFile old(folder + QLatin1Char('/') + file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    const TestMount readOnly(TestMount::ReadOnly, folder);
    QVERIFY2(readOnly.isMounted(), qPrintable(readOnly.error()));
    m_document->masterDataChanged.companiesEdited = true;
    ScriptedPrompt prompt;
    prompt.answerFile("Export-Ordner wählen", old.fileName());
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(QStringLiteral("on_%1_triggered").arg(action))));
    // Hidden files are listed as well, so a temporary file with a leading dot would be noticed.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!prompt.messages().isEmpty());
    QCOMPARE(prompt.messages().last().kind, HNXMessageRequest::Critical);
    QVERIFY2(prompt.text(-1).startsWith(complaint), qPrintable(prompt.texts().join(u'|')));
    QVERIFY2(prompt.saw(QStringLiteral("Der Datenträger ist schreibgeschützt.")),
             qPrintable(prompt.texts().join(u'|')));
    QCOMPARE(left, QStringList{file});
    QFile kept(old.fileName());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("alt"));
    // The changes did not reach the card and so have to stay pending for the next reminder.
    QVERIFY(m_document->masterDataChanged.any());
}

void TestExchangeCommand::masterDataExportLeavesWhatItDoesNotOwn_data()
{
    QTest::addColumn<QString>("lying"); // what lies under the name the user chooses
    QTest::addColumn<QString>("told");  // the reason in the box: %1 the name, %2 the other user
    const QString his = QStringLiteral("Die Datei\n%1\ngehört dem Benutzer %2. Merkfolio hat sie weder geöffnet noch "
                                       "ersetzt. Der Vorgang wurde deshalb nicht ausgeführt.");
    const QString own = QStringLiteral("Die Datei\n%1\nhält Merkfolio selbst geöffnet: Sie ist ein geöffnetes "
                                       "Merkfolio, seine Sperrdatei oder seine Arbeitskopie. Merkfolio ersetzt sie "
                                       "nicht; wählen Sie einen anderen Namen.");
    QTest::newRow("another user's lock file, left by a run that ended") << "his lock file" << his;
    QTest::newRow("another user's lock file, his run holds it") << "his held lock file" << his;
    QTest::newRow("another user's master-data file") << "his master-data file" << his;
    // What is no plain file is named by what it is and whose.
    const QString odd = QStringLiteral("Unter dem Namen\n%1\nlag %3 des Benutzers %2, keine gewöhnliche Datei mit nur "
                                       "einem Namen. Merkfolio hat sie weder geöffnet noch beschrieben. Der Vorgang "
                                       "wurde deshalb nicht ausgeführt.");
    // %3 is filled in right here, which leaves %1 and %2 for the test, where the path and the
    // owner's name are known.
    QTest::newRow("another user's link") << "his link" << QString(odd).replace("%3", "eine Verknüpfung");
    QTest::newRow("another user's pipe") << "his pipe" << QString(odd).replace("%3", "eine Pipe");
    QTest::newRow("another user's folder") << "his folder" << QString(odd).replace("%3", "ein Ordner");
    QTest::newRow("the open diary itself") << "the open diary" << own;
    QTest::newRow("the open diary's lock file") << "its lock file" << own;
}

// The master-data export to a folder the user chooses writes only where the user's own plain
// file or nothing lies, as every export there does: another user's file (his lock file, held by
// his run or left behind, or his master-data file) or his link, pipe or folder, in a folder where
// anyone may rename files,
// is neither replaced nor moved aside, and neither is a file this run holds (the open diary, its
// lock file). The box says what lies in the way and whose it is; nothing says the export went
// through.
void TestExchangeCommand::masterDataExportLeavesWhatItDoesNotOwn()
{
    QFETCH(QString, lying);
    QFETCH(QString, told);
    // The row's name steers the setup: "his" marks something of another user, while "its lock
    // file" and "the open diary" belong to this run.
    const bool his = lying.startsWith(QLatin1String("his"));
    const bool odd = QStringList{"his link", "his pipe", "his folder"}.contains(lying);
    if (his && !hnxtest::secondUserAvailable())
        return;
    const QString folder = m_dir->path() + QStringLiteral("/geteilt");
    QVERIFY(QDir().mkpath(folder));
    // Set explicitly, because the umask would take write permission from a folder just created.
    // Without a sticky bit anyone with write access may rename or remove files of others, so the
    // file system itself would not stop a replacement.
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    QString target;
    std::unique_ptr<storefixture::SecondInstance> holder;
    if (his) {
        // The extension follows from the word "lock" in the row's name and decides whether a lock
        // file or a master-data file is in the way.
        target = folder + (lying.contains(QLatin1String("lock")) ? QStringLiteral("/Bau.udf")
                                                                 : QStringLiteral("/Plan.mdd"));
        const QByteArray name = QFile::encodeName(target);
        if (lying == QLatin1String("his link")) {
            // The link points to a file of the user's own, so an export that followed it would
            // overwrite that file.
            const QString victim = m_dir->path() + QStringLiteral("/Angebot.odt");
            QVERIFY(storefixture::writeFile(victim, "Angebot"));
            QCOMPARE(::symlink(QFile::encodeName(victim).constData(), name.constData()), 0);
        } else if (lying == QLatin1String("his pipe")) {
            QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        } else if (lying == QLatin1String("his folder")) {
            QVERIFY(QDir().mkdir(target));
        } else {
            QVERIFY(storefixture::writeFile(target, "eva\nbaubuero\n01.02.24\n09:10\n"));
        }
        // lchown changes the link itself; chown would follow it and give the user's own file away.
        // It comes last because the entry has to exist before it can change hands.
        QCOMPARE(::lchown(name.constData(), 65534, 65534), 0);
    }
    if (his && !odd) {
        // Readable for everyone but writable for its owner alone. Links, pipes and folders are
        // left out; for a link, chmod would change the file it points to.
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0644), 0);
        if (lying.contains(QLatin1String("held"))) {
            // A second process takes the lock. Waiting for its line "locked" makes sure that the
            // lock is held before the export starts, and the pointer keeps the helper until the
            // test ends.
            holder = std::make_unique<storefixture::SecondInstance>(QStringLiteral("lockofd"), target);
            QCOMPARE(holder->firstLine(), QByteArray("locked"));
        }
    } else if (!his) {
        target = lying == QLatin1String("the open diary") ? diary() : HNXLockFile::pathFor(diary());
    }
    struct stat before = {};
    // lstat describes the entry itself and not what a link points to, so the later comparison
    // notices a link that was replaced by a file.
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &before), 0);
    // Read without opening what this run holds (a close would drop its locks).
    const QByteArray content = his && S_ISREG(before.st_mode) ? storefixture::readFile(target) : QByteArray();

    ScriptedPrompt prompt;
    prompt.answerFile("Export-Ordner wählen", target);
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "on_actionExportMasterDataBySdCard_triggered"));

    const QString reason = told.arg(QDir::toNativeSeparators(target), HNXLockFile::ownerName(65534));
    QVERIFY2(prompt.saw(reason), qPrintable(prompt.texts().join(u'|')));
    QCOMPARE(prompt.text(-1), QStringLiteral("Der Stammdaten-Export konnte nicht durchgeführt werden!"));
    QVERIFY2(!prompt.texts().join(u'|').contains(QStringLiteral("erfolgreich")), qPrintable(prompt.texts().join(u'|')));
    struct stat after = {};
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &after), 0);
    // The same inode number means the same entry: a file written anew and renamed into place would
    // have another one, even with equal content.
    QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
    QCOMPARE(after.st_uid, before.st_uid);
    if (!content.isEmpty())
        QCOMPARE(storefixture::readFile(target), content);
    // A file moved aside under a name ending in -kept would also count as touched, so there must
    // be none next to the target.
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList({QStringLiteral("*-kept")}, QDir::Files),
             QStringList());
    // The open diary is still a diary, not a master-data file.
    QCOMPARE(hnxtest::sqlite3(diary(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('entry', "
                                                      "'locked_reports')"))
                 .trimmed(),
             QStringLiteral("1"));
}

// A diary that was never saved has no file to export. The command first offers to save it:
// declining ends the command, agreeing leads through the save dialog straight on to the export.
void TestExchangeCommand::newDiaryIsSavedBeforeExport()
{
    ScriptedPrompt prompt;
    QVERIFY(m_window->newDocument());
    // Declined: nothing happens.
    prompt.answer("Das Merkfolio wurde noch nicht gespeichert.", QMessageBox::Cancel);
    m_window->findChild<QAction *>(QStringLiteral("actionExportDatabaseByUSB"))->trigger();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(prompt.title(0), QStringLiteral("Neues Merkfolio"));
    QVERIFY(m_document->isNew());

    // Drops the boxes of the declined attempt before the second one is scripted.
    prompt.clear();
    RecordingDesktop desktop;
    const QString saved = m_dir->path() + QStringLiteral("/Neu.mf2");
    // Two steps are answered in turn, first the question and then the file dialog that follows it.
    prompt.answer("Das Merkfolio wurde noch nicht gespeichert.", QMessageBox::Save);
    prompt.answerFile("Merkfolio speichern", saved);
    m_window->findChild<QAction *>(QStringLiteral("actionExportDatabaseByUSB"))->trigger();
    QCOMPARE(m_document->filepath(), saved);
    QVERIFY(QFile::exists(saved));
    QCOMPARE(desktop.requests.size(), 1);
    QVERIFY(prompt.saw(QStringLiteral("Bitte verbinden Sie jetzt Ihr Gerät per USB-Kabel und kopieren Sie die Datei "
                                      "Neu.mf2 auf das Gerät.")));
    // The new file enters the manual list, and below it heads the list of recent files, as with
    // any other save under a name.
    QCOMPARE(m_window->manualSynchList(), QStringList{saved});
    QCOMPARE(HNXSettingKeys::recentFileList.toStringList().value(0), saved);
}

void TestExchangeCommand::dropboxDiaryMovesToManualListOnlyWhenAgreed_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("agreed") << int(QMessageBox::Yes);
    QTest::newRow("declined") << int(QMessageBox::No);
}

// A diary is synchronised either by Dropbox or by hand, not both. Adding it to the manual list
// while Dropbox is on asks first, and the answer decides which of the two lists holds it
// afterwards.
void TestExchangeCommand::dropboxDiaryMovesToManualListOnlyWhenAgreed()
{
    QFETCH(int, answer);
    // Set up before synchronisation is switched on, which needs the folders it provides.
    dropboxtest::DropboxSetup box;
    {
        // Swallows the boxes raised by switching Dropbox on. The inner block ends this prompt
        // before the one under test is created, so its messages do not mix with those checked
        // below.
        ScriptedPrompt quiet;
        QVERIFY(m_window->enableDropboxSync(true));
    }
    QVERIFY(m_window->isInSyncFileList(diary()));
    ScriptedPrompt prompt;
    prompt.answer("Für die Datei", answer);
    const bool agreed = answer == QMessageBox::Yes;
    // The return value tells whether the diary is on the manual list now, so declining gives
    // false.
    QCOMPARE(m_window->addToManualSynchList(diary()), agreed);
    QCOMPARE(prompt.title(0), QStringLiteral("manuelle Synchronisation"));
    QVERIFY(prompt.text(0).startsWith(
        QStringLiteral("Für die Datei\n%1\nist die Dropbox Synchronisation eingeschaltet.").arg(diary())));
    QCOMPARE(m_window->isInSyncFileList(diary()), !agreed);
    QCOMPARE(m_window->isInManualSynchList(diary()), agreed);
    QCOMPARE(storedManualList(), agreed ? QStringList{diary()} : QStringList());
    if (agreed) {
        // With Dropbox off for this diary, starting is offered again and stopping is not.
        QVERIFY(m_window->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->isEnabled());
        QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->isEnabled());
    }
}

void TestExchangeCommand::exportsByMail_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("attached");
    QTest::newRow("diary") << "actionExportDatabaseByEmail" << true << "Bau.mf2";
    QTest::newRow("master data") << "actionExportMasterDataByEmail" << true << "Bau.mdd";
    QTest::newRow("master data, mail cancelled") << "actionExportMasterDataByEmail" << false << "Bau.mdd";
}

// Sends the diary or its master data by mail through a fake mail program and looks at what would
// be attached. A cancelled mail must leave the changes pending, as the data went nowhere.
void TestExchangeCommand::exportsByMail()
{
    QFETCH(QString, action);
    QFETCH(bool, send);
    QFETCH(QString, attached);
    FakeMailLauncher mailer;
    ScriptedPrompt prompt;
    m_document->masterDataChanged.companiesEdited = true;
    bool shown = false;
    // Registered before the slot runs, because the slot opens the dialog itself. The flag proves
    // that the dialog did appear, as otherwise nothing in here would have run.
    printtest::onNextDialog<HNXSynchronisationMailDialog>([&shown, send](HNXSynchronisationMailDialog *dialog) {
        shown = true;
        // Returning without a click on the send button is the cancelled case.
        if (!send)
            return;
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditRecipients")),
                         QStringLiteral("bauleiter@example.com"));
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonSend")), Qt::LeftButton);
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(QStringLiteral("on_%1_triggered").arg(action))));
    QVERIFY(shown);
    // The diary joins the manual list even when the mail is cancelled; the pending changes below
    // are cleared only when it is sent.
    QCOMPARE(m_window->manualSynchList(), QStringList{diary()});
    QCOMPARE(m_document->masterDataChanged.any(), !send);
    QCOMPARE(mailer.runs().size(), send ? 1 : 0);
    if (!send)
        return;
    const QStringList attachments = mailer.values(QStringLiteral("--attach"));
    QCOMPARE(attachments.size(), 1);
    const QString file = attachments.first();
    QCOMPARE(QFileInfo(file).fileName(), attached);
    if (attached.endsWith(QLatin1String(".mdd"))) {
        QCOMPARE(hnxtest::sqlite3(file, QStringLiteral("SELECT value FROM meta WHERE key = 'database'")).trimmed(),
                 QStringLiteral("Bau.mf2"));
        // Written in a folder of its own, not under a fixed name in the shared temporary folder,
        // and gone with the next save.
        const QStringList written =
            m_document->filesToRemoveOnSaveList().filter(QRegularExpression(QStringLiteral("\\.mdd$")));
        QCOMPARE(written.size(), 1);
        QVERIFY(QFileInfo(written.first()).absolutePath() != QDir::tempPath());
        // This save removes the attached file. The folder made for it remains, so the test takes
        // it away itself, and rmdir succeeds only on an empty folder.
        QCOMPARE(m_window->saveDocument(false, true), 0);
        QVERIFY(!QFile::exists(written.first()));
        QDir().rmdir(QFileInfo(written.first()).absolutePath());
    } else {
        // For the diary the attachment has to equal the file on disk byte for byte.
        QFile sent(file), original(diary());
        QVERIFY(sent.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(sent.readAll(), original.readAll());
    }
}

void TestExchangeCommand::synchronisedDiaryOpensPastHostileFiles_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("creation");
    QTest::addColumn<QString>("message");
    // Refused for its tables: left alone by the next open while it does not change.
    QTest::addColumn<bool>("leftAlone");
    // A recursive query without a stopping condition produces rows without end, so an import that
    // tried to read such a view to its last row would never return.
    const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");
    const QString invalid = QStringLiteral("kann nicht importiert werden, da sie keine gültige Austauschdatei ist.");
    QTest::newRow("reports an endless view")
        << "DROP TABLE entry; CREATE VIEW entry AS " + endless + "SELECT i AS id FROM n;"
        << "2024-05-06T17:45:09" << invalid << true;
    QTest::newRow("meta an endless view")
        << "DROP TABLE meta; CREATE VIEW meta (key, value) AS " + endless + "SELECT 'k' || i, 'v' FROM n;"
        << "2024-05-06T17:45:09" << invalid << true;
    // The tables are in order here and the creation time alone is refused. Such a file is not
    // remembered, so the next open reports it again.
    QTest::newRow("created at the end of all days") << QString() << "9999-12-31T23:59:59"
                                                    << "liegt in der Zukunft" << false;
}

// A file the app folder holds for a synchronised diary is imported when the diary opens, without
// anyone choosing it: a hostile one is turned away at once, naming the file, and the diary opens
// unchanged. It stays for the user to look at; the next open turns it away again as quickly, or,
// when its tables were what made it no exchange file, leaves it alone until it changes.
void TestExchangeCommand::synchronisedDiaryOpensPastHostileFiles()
{
    QFETCH(QString, sql);
    QFETCH(QString, creation);
    QFETCH(QString, message);
    QFETCH(bool, leftAlone);
    // Forgets refusals remembered by earlier rows, since a remembered file would be skipped on the
    // first open and raise no message.
    HNXSettingKeys::refusedExchangeFiles.remove();
    dropboxtest::DropboxSetup box;
    const QString local = box.localFile(QStringLiteral("Bau.mf2"));
    QVERIFY(dropboxtest::saveNewDiary(m_window.get(), local));
    // The same diary with the same time lies on both sides, so the synchronisation has nothing to
    // exchange but the exchange file.
    QVERIFY(dropboxtest::copyKeepingTime(local, box.appFile(QStringLiteral("Bau.mf2"))));
    m_window->addToSyncFileList(local, HNXMainWindow::syncFileTime(QFileInfo(local)));
    // Leaves the diary, so that opening it below is a real open which looks for exchange files.
    QVERIFY(m_window->newDocument());
    const QString exchange = box.appFile(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"));
    QFile schema(hnxtest::sourceDir() + QStringLiteral("/src/resources/HNXDatabase/Resources/exchangeDB_create.sql"));
    QVERIFY(schema.open(QIODevice::ReadOnly));
    int code = -1;
    // Makes a valid file first and appends the row's SQL last, so that the view takes the place of
    // a table that has already been filled. The arg call binds to the INSERT text alone and leaves
    // the schema script untouched.
    hnxtest::sqlite3(exchange,
                     QString::fromUtf8(schema.readAll()) +
                         QStringLiteral("INSERT INTO meta VALUES ('database', 'Bau.mf2'), ('fileversion', '0.1'), "
                                        "('creationDateTime', '%1');"
                                        "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                        "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                        "env_temperature, env_humidity, progress, deficiencies, "
                                        "construction_material_sample, print_notice, print_telephone_notice, user_id, "
                                        "creation_date) VALUES (1, 0, '001', '2024-05-01', '', '', '', '', '', '', '', "
                                        "'', 'vom Handy', '', 0, 0, 0, 'anna', '2024-05-01T08:00:00');")
                             .arg(creation) +
                         sql,
                     &code);
    QCOMPARE(code, 0);
    // Joins id and text of the reports into one line. An import that went through would add "1 vom
    // Handy" to it and make the comparisons below fail.
    const QString reports = QStringLiteral("SELECT group_concat(id || ' ' || progress, ',') FROM entry;");
    const QString before = hnxtest::sqlite3(local, reports);

    // The first round meets the file unknown, the second shows whether the refusal was remembered.
    for (int open = 0; open < 2; ++open) {
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Ergebnis der Synchronisation"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(m_window->openDocument(local, true, false), 0);
        // A limit against hanging, far above what an open should take, since reading an endless
        // view would not finish at all.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        // On the second open a file refused for its tables is passed over without a word; the one
        // dated in the future is named again with its path.
        if (open == 1 && leftAlone)
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        else
            QVERIFY2(prompt.saw(message) && prompt.saw(QDir::toNativeSeparators(exchange)),
                     qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(hnxtest::sqlite3(local, reports), before);
        // The open document has to agree with the file on disk. The closing semicolon is cut off
        // for the document's query, and the line end of the sqlite3 output is trimmed before
        // comparing.
        QCOMPARE(doctest::query(*m_window->currentDocumentObject(), reports.chopped(1)), before.trimmed());
        // Being refused does not cost the file its place: it is not deleted.
        QVERIFY(QFile::exists(exchange));
        // Closes the diary again, so that the next round opens it afresh.
        QVERIFY(m_window->newDocument());
    }
}

HNX_TEST_MAIN(TestExchangeCommand)
#include "tst_exchangecommand.moc"
