/*
 * Runs the main window's save, open, new and close commands with scripted answers to their boxes
 * and file dialogs, then checks what they left behind: return codes, window title, recent-files
 * list and the files on disk. Each test begins in setUp with a fresh window holding an untitled
 * diary, reached through w and doc(). The tests set the global g_documentModified by hand, because
 * the save question depends on it. A ScriptedPrompt has to exist before the command that asks, and
 * only one may be installed at a time. In the int results 0 means done, 1 means cancelled by the
 * user and 2 means the file could not be opened.
 */
#include "hnxallentrytablemodel.h"
#include "hnxdiaryowner.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxfilesizedialog.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxsearchwidget.h"
#include "hnxsettingkeys.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "keypresseater.h"
#include "ownnamespace.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace
{
// The whole question, for checks that compare the text exactly. The calls to prompt.answer() pass
// only a part of it, enough to match the box.
const QString SaveQuestion = QStringLiteral("Das Dokument wurde geändert. Möchten Sie die Änderungen speichern?");

// A file that cannot be opened gives the same empty array as an empty file. Where that difference
// matters the caller checks QFile::exists() first, as crashedRunsWorkIsAskedForOnClose does when
// it collects the files to keep.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Answers the file-size notice once it is up (the open lets events through before it shows it).
void answerFileSizeNotice(bool tick, bool ok, QString *text, int attempts = 250)
{
    // Has to be called before openDocument, which does not return while the notice is up, so the
    // answer must come from a timer running inside that wait. Every look is 20 ms after the last;
    // with attempts at 250 there are up to 251 looks, about five seconds, and then it gives up
    // silently. The lambda copies the text pointer, so the caller's string has to outlive the
    // timers.
    QTimer::singleShot(20, [=] {
        auto *notice = qobject_cast<HNXFileSizeDialog *>(QApplication::activeModalWidget());
        // Null both when no modal widget is up yet and when the one in front is of another class;
        // in either case it looks again later.
        if (!notice) {
            if (attempts > 0)
                answerFileSizeNotice(tick, ok, text, attempts - 1);
            return;
        }
        *text = notice->findChild<QLabel *>()->text();
        // The tick goes in before the click because the dialog takes it over only when a button is
        // pressed: a tick followed by Escape leaves dontShowAgain false, as
        // fileSizeNoticeEscapeChangesNothing checks. The text is read earlier still, while the
        // dialog is certainly there.
        notice->findChild<QCheckBox *>("checkBox")->setChecked(tick);
        notice->findChild<QPushButton *>(ok ? "pushButtonOk" : "pushButtonCancel")->click();
    });
}
} // namespace

// A slot named x_data fills the table for the slot x, which then runs once per row. QFETCH finds a
// value by the column's name, and its type must be the one given to addColumn, or the test aborts.
// A failed QVERIFY or QCOMPARE returns from the slot at once, so whatever must be undone in any
// case belongs in an object's destructor or ahead of the checks.
class TestDocumentCommands : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // Lives as long as the test object, so rows of one test share the folder. Tests that leave
    // something in the way remove it at their end or build the row's values into the file name.
    QTemporaryDir tmp;

    // Saves the open untitled diary under the given name in the temporary folder (answering the
    // file dialog through the test's own prompt when it has one: only one can be installed).
    QString saveNewDiary(const QString &name, ScriptedPrompt *scripted = nullptr)
    {
        // Destroyed when this function returns, which uninstalls it again. A test can therefore
        // call saveNewDiary without a prompt first and create its own afterwards; a test whose
        // prompt already exists has to pass it in, as startFileForms does.
        std::unique_ptr<ScriptedPrompt> own;
        if (!scripted) {
            own = std::make_unique<ScriptedPrompt>();
            scripted = own.get();
        }
        const QString path = tmp.filePath(name);
        scripted->answerFile("Datei speichern", path);
        // The first argument asks for a file name even if the diary already has a file, the second
        // marks the save as the user's own command, which skips the save question. Failure comes
        // back as an empty string and not as a failed check, since QVERIFY returns without a value
        // and cannot stand in a function that returns a QString. Callers check the path for
        // emptiness.
        if (w->saveDocument(true, true) != 0)
            return QString();
        return path;
    }

protected:
    void setUp() override { openWindow(); }

private slots:
    // Pins down the state the other tests start from. An untitled diary has no file of its own but
    // already has a working copy on disk, and later tests compare filepathWorkingCopy() before and
    // after a command to tell whether the diary was replaced.
    void startsWithAnUntitledDiary()
    {
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
        QVERIFY(QFile::exists(doc()->filepathWorkingCopy()));
        QCOMPARE(w->windowTitle(), QStringLiteral("Neues Dokument - Merkfolio"));
        QVERIFY(!g_documentModified);
        // the window's document is the process-wide one
        QCOMPARE(currentDocument, doc());
    }

    // Every answer to the save question and what saveDocument, closeDocument and newDocument
    // make of it.
    void saveQuestion_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");     // to the question; -1: no question expected, -2: the box is closed
        QTest::addColumn<int>("saveResult"); // saveDocument(false, false)
        QTest::addColumn<bool>("stillModified");
        QTest::addColumn<bool>("fileDialog"); // Save on an untitled diary asks for a name
        // An unmodified diary counts as saved: the result is 0 without a box, so the caller may go
        // on closing or opening.
        QTest::newRow("unchanged: nothing asked") << false << -1 << 0 << false << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << 1 << true << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << 0 << false << false;
        // Choosing Save on an untitled diary leads on to the name dialog. No file answer is
        // scripted, so that dialog counts as cancelled, and this cancels the whole save: result 1,
        // with the diary still marked as modified.
        QTest::newRow("save, name dialog cancelled") << true << int(QMessageBox::Save) << 1 << true << true;
        // Escape or the window's close button answer Cancel.
        QTest::newRow("box closed without a choice") << true << -2 << 1 << true << false;
    }

    // Each row runs saveDocument(false, false), the form that asks first. The answer column
    // decides what is scripted, the other columns what must hold afterwards.
    void saveQuestion()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(int, saveResult);
        QFETCH(bool, stillModified);
        QFETCH(bool, fileDialog);
        ScriptedPrompt prompt;
        // With -1 nothing is scripted at all, and the message count further down then has to be 0.
        // The value -2 closes the box without a choice, and the remaining values are QMessageBox
        // buttons, which are all positive.
        if (answer == -2)
            prompt.close("Das Dokument wurde geändert. Möchten Sie die Änderungen");
        else if (answer >= 0)
            prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", answer);
        g_documentModified = modified;
        // Set in every row, also in the unmodified one, so that the last check can tell the
        // answers apart: only Discard may reset it, while Cancel, a closed box, a cancelled name
        // dialog and an unasked save leave it true.
        doc()->masterDataChanged.companiesEdited = true;

        QCOMPARE(w->saveDocument(false, false), saveResult);
        QCOMPARE(prompt.messages().size(), answer != -1 ? 1 : 0);
        if (answer != -1) {
            const HNXMessageRequest &q = prompt.messages().first();
            QCOMPARE(prompt.title(0), QStringLiteral("Dokument geändert"));
            QCOMPARE(prompt.text(0), SaveQuestion);
            QCOMPARE(q.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            // The window names no default button itself, so the choice is left to QMessageBox.
            QCOMPARE(q.defaultButton, QMessageBox::NoButton);
            QCOMPARE(q.parent, w.get());
        }
        QCOMPARE(g_documentModified, stillModified);
        QCOMPARE(prompt.fileRequests().size(), fileDialog ? 1 : 0);
        if (fileDialog) {
            QCOMPARE(prompt.caption(0), QStringLiteral("Datei speichern"));
            QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Merkfolio (*.mf2)"));
        }
        // discarding also forgets that the master data changed
        QCOMPARE(doc()->masterDataChanged.companiesEdited, answer != int(QMessageBox::Discard));
    }

    // Save is left out here because it would lead on to the name dialog; saveQuestion covers that
    // path, and saveQuestionSavesToTheSameFile covers a save that succeeds.
    void closeAndNewFollowTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("cancel keeps the diary") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    }

    // Asks the same question twice, first through newDocument and then through closeDocument, both
    // of which return true when they went ahead. The second half works on whatever the first left:
    // the old diary after Cancel, a new untitled one after Discard.
    void closeAndNewFollowTheQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        const QString before = doc()->filepathWorkingCopy();

        ScriptedPrompt prompt;
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", answer);
        g_documentModified = true;
        QCOMPARE(w->newDocument(), closed);
        QVERIFY(doc()->isValid());
        QCOMPARE(doc()->filepathWorkingCopy() != before, closed); // a new diary replaced the old one
        // Discarding also deletes the working copy of the old diary, while Cancel has to leave it,
        // as the diary is still being edited in it.
        QCOMPARE(QFile::exists(before), !closed);

        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", answer);
        // Needs setting again, since Discard cleared it in the first half and the new diary starts
        // unmodified. Without it the discard row would close without a question and the message
        // count below would be 1 instead of 2.
        g_documentModified = true;
        QCOMPARE(w->closeDocument(true), closed);
        QCOMPARE(doc()->isValid(), !closed);
        QCOMPARE(w->windowTitle(), closed ? QStringLiteral("Merkfolio") : QStringLiteral("Neues Dokument - Merkfolio"));
        QCOMPARE(prompt.messages().size(), 2);
        // no diary open: closing again is done at once, saving has nothing to do
        if (closed) {
            // The flag is not set again here. With no diary open both calls report success, which
            // lets callers close or save without first checking whether there is anything to
            // close, and the count stays at the 2 boxes from before.
            QVERIFY(w->closeDocument(true));
            QCOMPARE(w->saveDocument(false, true), 0);
            QCOMPARE(prompt.messages().size(), 2);
        }
    }

    void explicitSaveOfAnUntitledDiaryAsksForAName()
    {
        ScriptedPrompt prompt; // the name dialog is cancelled
        // The first argument is false, yet the name dialog comes up: a plain save of a diary
        // without a file turns into save as. With no scripted answer it is cancelled, which gives
        // 1 for both calls.
        QCOMPARE(w->saveDocument(false, true), 1);
        QCOMPARE(w->saveDocument(true, true), 1);
        QCOMPARE(prompt.fileRequests().size(), 2);
        QVERIFY(prompt.sawFile("Datei speichern"));
        QVERIFY(prompt.messages().isEmpty()); // explicit saves do not ask whether to save
    }

    void oldFormatIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes opens the converter download") << "/p/Rohbau.mfo" << int(QMessageBox::Yes);
        QTest::newRow("suffix in capitals, no") << "/p/ROHBAU.MFO" << int(QMessageBox::No);
    }

    // The file is recognised by its suffix, in capitals too; the test creates no file at that
    // path. Both answers end in result 2, because Yes only offers the download and does not open
    // the diary either. The RecordingDesktop collects the addresses the window asks the desktop to
    // open.
    void oldFormatIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(int, answer);
        const QString before = doc()->filepathWorkingCopy();
        ScriptedPrompt prompt;
        RecordingDesktop desktop;
        prompt.answer("Sie haben eine Datei mit einem alten Dateiformat", answer);
        QCOMPARE(w->openDocument(file, false, false), 2);
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().first();
        QCOMPARE(box.kind, HNXMessageRequest::Information);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateiformat"));
        QVERIFY(prompt.text(0).startsWith("Sie haben eine Datei mit einem alten Dateiformat ausgewählt."));
        QVERIFY(prompt.text(0).contains(QLatin1String(HNXMainWindow::MakerWebAddress)));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(desktop.requests.size(), answer == QMessageBox::Yes ? 1 : 0);
        if (!desktop.requests.isEmpty())
            QCOMPARE(desktop.requests.first().url.toString(), QLatin1String(HNXMainWindow::ConverterDownloadAddress));
        // the current diary stays open
        QVERIFY(doc()->isValid());
        QCOMPARE(doc()->filepathWorkingCopy(), before);
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
    }

    // openDocument asks about the current diary before it turns to the new file, and hands a
    // Cancel on as 1. This keeps it apart from 2, the result for a file that cannot be opened, so
    // a caller can stay quiet after a Cancel.
    void openPassesTheCancelledQuestionOn()
    {
        ScriptedPrompt prompt;
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Cancel);
        g_documentModified = true;
        QCOMPARE(w->openDocument("/p/a.mf2", false, false), 1);
        QVERIFY(prompt.fileRequests().isEmpty());
        QVERIFY(doc()->isValid());
    }

    // The order is question, close, file dialog. By the time the dialog is cancelled the old diary
    // is already gone, so the window has to take up a new untitled one rather than stay without a
    // document. The different working copy shows that it really is another diary.
    void fileOpenCancelledGivesAnUntitledDiary()
    {
        const QString before = doc()->filepathWorkingCopy();
        ScriptedPrompt prompt;
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Discard);
        g_documentModified = true;
        w->on_actionFileOpen_triggered();
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.caption(0), QStringLiteral("Dokument öffnen"));
        QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Merkfolio (*.mf2 *.mfo)"));
        // Compares the complete list of messages. A second question would show that the modified
        // flag outlived the Discard.
        QVERIFY(prompt.sawTexts(QStringList{SaveQuestion})); // one question only
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
        QVERIFY(doc()->filepathWorkingCopy() != before);
    }

    void closingTheWindow_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel keeps the program running") << int(QMessageBox::Cancel) << false;
        QTest::newRow("discard closes") << int(QMessageBox::Discard) << true;
    }

    void closingTheWindow()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        // Without being shown the window would be invisible in both rows, and the isVisible()
        // check below could not tell a refused close from an accepted one.
        w->show();
        ScriptedPrompt prompt;
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", answer);
        g_documentModified = true;
        // QWidget::close() returns whether the close event was accepted, so a cancelled question
        // has to travel from the box through the document's closing into the event.
        QCOMPARE(w->close(), closes);
        QCOMPARE(w->isVisible(), !closes);
        QCOMPARE(doc()->isValid(), !closes);
        // the layout is stored only once the diary was closed
        QCOMPARE(HNXSettingKeys::mainWindowGeometry.exists(), closes);
    }

    void saveAsWritesTheDiary()
    {
        // Set by hand so that the check for a cleared flag below proves something: a new diary is
        // unmodified anyway, and without this line the check would pass even if saving left the
        // flag alone.
        g_documentModified = true;
        const QString path = saveNewDiary("Rohbau Nord.mf2");
        QVERIFY(!path.isEmpty());
        QCOMPARE(doc()->filepath(), path);
        QVERIFY(!doc()->isNew());
        QVERIFY(!g_documentModified);
        QCOMPARE(w->windowTitle(), QStringLiteral("Rohbau Nord.mf2 - Merkfolio"));
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), QStringList{path});
        // an independent look at the file: the program's schema and the first report
        QCOMPARE(hnxtest::sqlite3(path, "SELECT value FROM meta WHERE key = 'fileversion';").trimmed(),
                 QStringLiteral("0.3"));
        QCOMPARE(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM entry;").trimmed(), QStringLiteral("1"));
    }

    // "Speichern unter" with a name typed without a suffix writes "<name>.mf2" (and its lock file
    // "<name>.udf"), which the open dialog's filter shows; a typed suffix is kept.
    void saveAsAddsTheDiarySuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "Rohbau Nord"
                                   << "Rohbau Nord.mf2";
        QTest::newRow("the diary suffix") << "Rohbau Nord.mf2"
                                          << "Rohbau Nord.mf2";
    }

    // Uses a folder of its own, because the check after closing compares the complete file list.
    // Both rows must end with the same single file: "Rohbau Nord" gains ".mf2", and "Rohbau
    // Nord.mf2" does not become "Rohbau Nord.mf2.mf2".
    void saveAsAddsTheDiarySuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QTemporaryDir folder;
        g_documentModified = true;
        ScriptedPrompt prompt;
        prompt.answerFile("Datei speichern", folder.filePath(typed));
        // Goes through the menu's action instead of calling saveDocument, so the connection
        // between the menu entry and the command is covered as well.
        w->findChild<QAction *>(QStringLiteral("actionFileSaveAs"))->trigger();
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.fileRequests().first().filter, QStringLiteral("Merkfolio (*.mf2)"));
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('|')));
        const QString path = folder.filePath(written);
        QCOMPARE(doc()->filepath(), path);
        QCOMPARE(w->windowTitle(), QStringLiteral("Rohbau Nord.mf2 - Merkfolio"));
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), QStringList{path});
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Rohbau Nord.udf")))); // the diary's lock file
        // The save cleared the modified flag, so this asks nothing. Closing removes the lock file:
        // "Rohbau Nord.udf" exists one line earlier but is missing from the file list that
        // follows.
        QVERIFY(w->closeDocument(true));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("Rohbau Nord.mf2")});
        QCOMPARE(hnxtest::sqlite3(path, "SELECT value FROM meta WHERE key = 'fileversion';").trimmed(),
                 QStringLiteral("0.3"));
    }

    // Open starts where a diary was last opened, save as at the current file; each remembers
    // its own folder, and neither starts in the process's working folder.
    void fileDialogsRememberTheirFolders()
    {
        QDir().mkpath(tmp.filePath("Bau/2024"));
        QDir().mkpath(tmp.filePath("Archiv"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // writableLocation() only names the folder and does not create it. It is made here so that
        // it can serve as the start folder of the dialogs.
        QDir().mkpath(documents);
        g_documentModified = false;
        ScriptedPrompt prompt;
        const QString saved = tmp.filePath("Bau/2024/tagebuch.mf2");
        prompt.answerFile("Datei speichern", saved);
        QCOMPARE(w->saveDocument(true, true), 0);
        // An empty list stands for a dialog that was cancelled. Its request is still recorded and
        // becomes entry 1 of the list checked below.
        prompt.answerFile("Dokument öffnen", QStringList{});
        w->on_actionFileOpen_triggered();
        QVERIFY(w->newDocument());
        // Opens the diary directly, without a dialog. Request 3 still starts in the documents
        // folder, so only a file chosen in the open dialog moves the remembered open folder; a
        // path passed in by the program does not.
        QCOMPARE(w->openDocument(saved, false, true), 0);
        const QString copy = tmp.filePath("Archiv/kopie.mf2");
        prompt.answerFile("Datei speichern", copy);
        QCOMPARE(w->saveDocument(true, true), 0);
        prompt.answerFile("Dokument öffnen", saved);
        w->on_actionFileOpen_triggered();
        QCOMPARE(doc()->filepath(), saved);
        w->on_actionFileOpen_triggered(); // cancelled

        const QList<HNXFileRequest> &asked = prompt.fileRequests();
        QVERIFY(prompt.sawFile("Dokument öffnen"));
        // The five dialogs in order: the first save, the cancelled open, the save as to the Archiv
        // folder, the open that picks the saved diary, and the last cancelled open. Only the last
        // one starts in Bau/2024, because the fourth was the first open dialog to end with a file.
        QCOMPARE(asked.size(), 5);
        QCOMPARE(asked.at(0).kind, HNXFileRequest::SaveFile);
        QCOMPARE(asked.at(0).directory, documents); // an untitled diary: the documents folder
        QCOMPARE(asked.at(1).kind, HNXFileRequest::OpenFile);
        QCOMPARE(asked.at(1).directory, documents); // saving did not move the open folder
        QCOMPARE(asked.at(2).directory, saved);     // save as starts at the current file
        QCOMPARE(asked.at(3).directory, documents);
        QCOMPARE(asked.at(4).directory, tmp.filePath("Bau/2024"));
        QSettings settings;
        // The save folder comes from the second save and the open folder from the fourth dialog.
        // Had the two shared one setting, both would name the same folder here.
        QCOMPARE(settings.value("fileDialogPaths/DBSavePath").toString(), tmp.filePath("Archiv"));
        QCOMPARE(settings.value("fileDialogPaths/DBOpenPath").toString(), tmp.filePath("Bau/2024"));
    }

    void saveQuestionSavesToTheSameFile()
    {
        const QString path = saveNewDiary("Bau.mf2");
        QVERIFY(!path.isEmpty());
        doc()->modelHnx()->setValue(0, "name", "Anbau Süd", Qt::EditRole);
        // Writes the edit from the model into the working copy. The diary file itself gets it only
        // when the document is saved, which the save question further down brings about.
        QVERIFY(doc()->modelHnx()->submitAllLogged());
        g_documentModified = true;
        ScriptedPrompt prompt;
        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Save);
        QVERIFY(w->closeDocument(true));
        QVERIFY(prompt.fileRequests().isEmpty()); // a diary with a file keeps it
        QCOMPARE(hnxtest::sqlite3(path, "SELECT name FROM hnx WHERE id = 1;").trimmed(),
                 QString::fromUtf8("Anbau Süd"));
        // After a successful save and close the working copy must be gone, because one that is
        // left behind is taken over as unsaved work by the next open.
        QVERIFY(!QFile::exists(HNXDiaryOwner::workingCopyFor(path)));
    }

    // A run that ended without closing its diary (killed, a crash) leaves its working copy and
    // lock file. The next open takes that work over as unsaved changes and says so once; closing
    // through the window then asks, and saving writes the work into the diary.
    void crashedRunsWorkIsAskedForOnClose()
    {
        const QString path = saveNewDiary("Absturz.mf2");
        QVERIFY(!path.isEmpty());
        doc()->modelHnx()->setValue(0, "name", "Anbau Nord", Qt::EditRole);
        QVERIFY(doc()->modelHnx()->submitAllLogged());
        const QString wc = HNXDiaryOwner::workingCopyFor(path);
        const QString lock = tmp.filePath("Absturz.udf");
        // What the run leaves when it is killed now (with the note of the diary state the working
        // copy belongs to).
        const QString note = HNXDiaryOwner::privateFolderFor(path) + "/origin";
        // Keeps the bytes of the files while the diary is still open. The journal and the note are
        // taken only if they exist at this moment; the working copy and the lock file have to be
        // there, or the test would not reproduce a killed run.
        QMap<QString, QByteArray> left;
        for (const QString &file : {wc, wc + "-journal", lock, note})
            if (QFile::exists(file))
                left.insert(file, contentOf(file));
        QVERIFY(left.contains(wc) && left.contains(lock));
        {
            // The block ends the life of this prompt before the second one is created below.
            // Discard is the answer needed here: with Save the new name would already stand in the
            // diary file, and the takeover could not be told from an ordinary open.
            ScriptedPrompt prompt;
            prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Discard);
            g_documentModified = true;
            QVERIFY(w->closeDocument(true));
        }
        QVERIFY(!QFile::exists(wc));
        // Closing may have removed the private folder together with the working copy, and QFile
        // does not create missing folders when it opens a file for writing. If the folder is still
        // there, mkpath() simply returns true.
        QVERIFY(QDir().mkpath(HNXDiaryOwner::privateFolderFor(path)));
        // Puts the kept bytes back under their old names, so the disk looks as it did before the
        // orderly close. Comparing the written length catches a partly written file, which would
        // be a different case from the one meant here.
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            QFile f(it.key());
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
        }
        // The flag is global and belongs to no single diary. Cleared here, it can only become true
        // again through the takeover, so the question at the close below proves that openDocument
        // itself marked the diary as modified.
        g_documentModified = false;

        ScriptedPrompt prompt;
        QCOMPARE(w->openDocument(path, false, false), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Arbeitskopie wurde übernommen")), qPrintable(prompt.text(0)));
        QCOMPARE(doc()->modelHnx()->value(0, "name", Qt::EditRole).toString(), QStringLiteral("Anbau Nord"));
        // The file still has the old name although the model already shows the new one: the
        // takeover changes only the working copy and waits for the user to save.
        QCOMPARE(hnxtest::sqlite3(path, "SELECT name FROM hnx WHERE id = 1;").trimmed() == "Anbau Nord", false);

        prompt.answer("Das Dokument wurde geändert. Möchten Sie die Änderungen", QMessageBox::Save);
        QVERIFY(w->closeDocument(true));
        // The takeover notice and the save question make two. A third message would mean that the
        // notice was repeated.
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(hnxtest::sqlite3(path, "SELECT name FROM hnx WHERE id = 1;").trimmed(), QStringLiteral("Anbau Nord"));
        QVERIFY(!QFile::exists(wc));
    }

    void openAndTheRecentFiles()
    {
        const QString first = saveNewDiary("Erster.mf2");
        QVERIFY(w->newDocument());
        const QString second = saveNewDiary("Zweiter.mf2");
        // Newest first: saving a diary puts it at the front of the list. Opening Erster.mf2
        // through the dialog then turns the order round to first, second.
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), QStringList({second, first}));

        ScriptedPrompt prompt;
        prompt.answerFile("Dokument öffnen", first);
        w->on_actionFileOpen_triggered();
        QCOMPARE(doc()->filepath(), first);
        QCOMPARE(w->windowTitle(), QStringLiteral("Erster.mf2 - Merkfolio"));
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), QStringList({first, second}));
        QVERIFY(prompt.messages().isEmpty());

        // the recent-files menu opens without moving its entry to the front
        QMenu *recent = w->findChild<QMenu *>("menuFileRecent");
        QCOMPARE(recent->actions().size(), 2);
        QVERIFY(recent->actions().at(1)->isEnabled());
        // Entry 1 is Zweiter.mf2 at this point. A diary opened through the dialog moves to the
        // front, but one chosen from this menu leaves the order as it is, so the expected list is
        // the same before and after.
        recent->actions().at(1)->trigger();
        QCOMPARE(doc()->filepath(), second);
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList(), QStringList({first, second}));
    }

    void missingRecentFileIsDropped()
    {
        const QString path = saveNewDiary("Weg.mf2");
        // Closes the saved diary first, so that the file removed next is no longer the one being
        // edited.
        QVERIFY(w->newDocument());
        QVERIFY(QFile::remove(path));
        ScriptedPrompt prompt;
        w->findChild<QMenu *>("menuFileRecent")->actions().first()->trigger();
        // the store tells, once; no general open error follows; an untitled diary takes over
        QVERIFY(prompt.sawTexts(QStringList{"Die Datei\n" + QDir::toNativeSeparators(path) + "\nexistiert nicht."}));
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
        QVERIFY(w->findChild<QMenu *>("menuFileRecent")->actions().isEmpty());
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
    }

    // The file exists but holds 15 bytes of plain text, too short and too different for an SQLite
    // header. This separates damaged content from a missing file, which gives another message, and
    // neither case may put the path into the recent list.
    void failedOpenIsReported()
    {
        const QString bad = tmp.filePath("kaputt.mf2");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keine Datenbank");
        // Writes the buffered text to disk before the program looks at the file; until then it
        // could appear empty.
        f.close();
        ScriptedPrompt prompt;
        QCOMPARE(w->openDocument(bad, false, false), 2);
        QCOMPARE(prompt.messages().size(), 1); // the store's own message, no second one
        QVERIFY(!HNXSettingKeys::recentFileList.toStringList().contains(bad));
        QVERIFY(prompt.text(0).startsWith(QStringLiteral("Die Datei\n%1\nist beschädigt oder keine Merkfolio-Datei.")
                                              .arg(QDir::toNativeSeparators(bad))));
    }

    void readOnlyDiary_data()
    {
        QTest::addColumn<bool>("explicitSave");
        QTest::addColumn<int>("choice"); // index of the button chosen in the read-only box
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("fileDialogs");
        // The choice is an index into the box's buttons, and the two boxes differ. After an
        // explicit save they are Speichern unter, Abbrechen; when closing, Verwerfen sits between
        // them. Index 1 is therefore a cancel with result 1 here, but a discard with result 0 in
        // the closing rows.
        QTest::newRow("File-Save, Abbrechen") << true << 1 << 1 << 0;
        QTest::newRow("File-Save, Speichern unter, dialog cancelled") << true << 0 << 1 << 1;
        QTest::newRow("closing, Verwerfen") << false << 1 << 0 << 0;
        QTest::newRow("closing, Abbrechen") << false << 2 << 1 << 0;
        QTest::newRow("closing, Speichern unter, dialog cancelled") << false << 0 << 1 << 1;
    }

    void readOnlyDiary()
    {
        QFETCH(bool, explicitSave);
        QFETCH(int, choice);
        QFETCH(int, result);
        QFETCH(int, fileDialogs);
        // Without a mount namespace of its own the test could not set up the read-only mount
        // below, so it ends here.
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString path = saveNewDiary("Schreibschutz.mf2");
        QVERIFY(!path.isEmpty());
        const QByteArray before = contentOf(path);
        ScriptedPrompt prompt;
        // Declared outside the block so that the result survives it. The checks run after the
        // mount object is gone, and the diary's bytes are then compared with those from before.
        int r = 0;
        {
            // A read-only mount refuses writing to root as well, which clearing the write
            // permission would not do. It covers only this one file, not the folder around it.
            const TestMount readOnly(TestMount::ReadOnly, path);
            QVERIFY2(readOnly.isMounted(), qPrintable(readOnly.error()));
            prompt.answer("Das Dokument", choice);
            g_documentModified = true;
            r = w->saveDocument(false, explicitSave);
        }
        QCOMPARE(r, result);
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().first();
        QCOMPARE(box.kind, HNXMessageRequest::Custom);
        if (explicitSave) {
            QCOMPARE(prompt.title(0), QStringLiteral("Dokument speichern"));
            QCOMPARE(box.customButtons, QStringList({"Speichern unter", "Abbrechen"}));
        } else {
            QCOMPARE(prompt.title(0), QStringLiteral("Dokument geändert"));
            QCOMPARE(box.customButtons, QStringList({"Speichern unter", "Verwerfen", "Abbrechen"}));
        }
        QVERIFY(prompt.text(0).contains(QDir::toNativeSeparators(path)));
        QCOMPARE(prompt.fileRequests().size(), fileDialogs);
        QCOMPARE(prompt.sawFile("Datei speichern"), fileDialogs > 0);
        QCOMPARE(contentOf(path), before);
    }

    void readOnlyDiarySaysSo_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("foreignLock");
        QTest::addColumn<QString>("mark"); // what the title says, as a reader of the language reads it
        const struct {
            const char *name;
            int code;
            const char *mark;
        } languages[] = {{"German", 42, "[schreibgeschützt]"}, {"English", 31, "[read-only]"},
                         {"Spanish", 111, "[solo lectura]"},   {"Russian", 96, "[только чтение]"},
                         {"Greek", 43, "[μόνο για ανάγνωση]"}, {"Romanian", 95, "[doar citire]"},
                         {"Finnish", 36, "[vain luku]"}};
        // Seven languages with two causes each give 14 rows. The mark is the same for both causes,
        // as only the text of the bar explains the reason.
        for (const auto &language : languages) {
            const QString mark = QString::fromUtf8(language.mark);
            QTest::addRow("%s, another user's lock file", language.name) << language.code << true << mark;
            QTest::addRow("%s, no right to write", language.name) << language.code << false << mark;
        }
    }

    // A diary open only to read says so in the window's title and in a bar above the editor that
    // says why, in each language of the program: another user's file under its lock name (the
    // user 65534's, made by root) or a file the user may not write (a read-only mount). Saved
    // under another name it is the user's to write again, and both go.
    void readOnlyDiarySaysSo()
    {
        QFETCH(int, language);
        QFETCH(bool, foreignLock);
        QFETCH(QString, mark);
        // Each cause needs its own preparation: giving a file to another user needs a second user,
        // a read-only mount needs the mount namespace. Only the one this row uses is asked for.
        if (foreignLock ? !hnxtest::secondUserAvailable() : !hnxtest::inOwnMountNamespace())
            return;
        // Language and cause go into the name, for example "Nur lesen 42 1.mf2", so that no row
        // meets the diary or the lock file of another.
        const QString name = QStringLiteral("Nur lesen %1 %2.mf2").arg(language).arg(foreignLock);
        const QString path = saveNewDiary(name);
        QVERIFY(!path.isEmpty());
        // The diary has to be closed before the obstacle is set up. While it is open its own lock
        // file lies under the very name that the foreign one needs.
        QVERIFY(w->closeDocument(false));
        // Held by a pointer because only one of the causes needs it. It stays mounted to the end
        // of the test, so the save under a new name happens while the original still cannot be
        // written.
        std::unique_ptr<TestMount> readOnly;
        QString owner;
        if (foreignLock) {
            const QString lockFile = HNXLockFile::pathFor(path);
            QFile lock(lockFile);
            QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
            lock.write("eva\nbaubuero\n01.02.24\n09:10\n");
            lock.close();
            // Handing a file to another user is reserved to root on Linux. The file is written and
            // closed first, so that its content is complete before the ownership changes.
            QCOMPARE(::chown(QFile::encodeName(lockFile).constData(), 65534, 65534), 0);
            owner = HNXLockFile::ownerName(65534);
        } else {
            readOnly = std::make_unique<TestMount>(TestMount::ReadOnly, path);
            QVERIFY2(readOnly->isMounted(), qPrintable(readOnly->error()));
        }
        // Looks the text up at the time of the call. Used after the language below is set, it
        // gives the same translation that the window should show.
        const auto translated = [](const char *context, const char *text) {
            return QCoreApplication::translate(context, text);
        };
        // Has to come before openDocument, because the title and the bar's text are made during
        // the open.
        const ProgramLanguage shown(language);
        ScriptedPrompt prompt;
        prompt.tolerate(translated("HNXDocument", "Datei-Warnung"));
        QCOMPARE(w->openDocument(path, true, true), 0);
        const char *const plain = "%0 - Merkfolio";
        QCOMPARE(w->windowTitle(), name + QLatin1Char(' ') + mark + QStringLiteral(" - Merkfolio"));
        auto *bar = w->findChild<QLabel *>(QStringLiteral("readOnlyBar"));
        // The window itself is not shown, so isVisible() would be false for every child.
        // isVisibleTo() answers whether the bar would be visible if the window were.
        QVERIFY(bar && bar->isVisibleTo(w.get()));
        const QString why =
            foreignLock ? translated("HNXMainWindow",
                                     "Diese Datei ist nur zum Lesen geöffnet: Unter dem Namen ihrer Sperrdatei liegt "
                                     "eine Datei des Benutzers %1, die Merkfolio weder ändert noch entfernt. Ihre "
                                     "Änderungen können Sie über 'Datei' und 'Speichern unter' unter einem anderen "
                                     "Namen oder in einem anderen Ordner speichern.")
                              .arg(owner)
                        : translated("HNXMainWindow",
                                     "Diese Datei ist nur zum Lesen geöffnet: Sie haben keine Schreibrechte für sie. "
                                     "Ihre Änderungen können Sie über 'Datei' und 'Speichern unter' unter einem "
                                     "anderen Namen oder in einem anderen Ordner speichern.");
        QCOMPARE(bar->text(), why);
        // To look at: HNX_KEEP_PAGES names a folder for the window's picture.
        if (qEnvironmentVariableIsSet("HNX_KEEP_PAGES")) {
            w->resize(1024, 768);
            w->show();
            QTest::qWait(100);
            w->grab().save(qEnvironmentVariable("HNX_KEEP_PAGES") +
                           QStringLiteral("/readonly-%1-%2.png").arg(language).arg(foreignLock));
        }
        // In the program's language, not in German.
        if (language != 42) {
            // translate() returns the German source text when a translation is missing. The
            // comparison with the expected text would then still match, German against German, so
            // these two checks are what notices the gap.
            QVERIFY2(!w->windowTitle().contains(QStringLiteral("schreibgeschützt")), qPrintable(w->windowTitle()));
            QVERIFY2(!bar->text().contains(QStringLiteral("nur zum Lesen")), qPrintable(bar->text()));
        }
        const QString copy = tmp.filePath(QStringLiteral("Kopie %1 %2.mf2").arg(language).arg(foreignLock));
        // The caption of the save dialog is translated too, so the scripted answer must be
        // registered under the translated text to be found.
        prompt.answerFile(translated("HNXMainWindow", "Datei speichern"), copy);
        QCOMPARE(w->saveDocument(true, true), 0);
        QCOMPARE(w->windowTitle(),
                 translated("HNXMainWindow", plain).replace(QLatin1String("%0"), QFileInfo(copy).fileName()));
        QVERIFY(!bar->isVisibleTo(w.get()));
        QVERIFY(w->closeDocument(false));
        // The program leaves another user's file under the lock name alone, so the test has to
        // clear it away itself.
        if (foreignLock)
            QFile::remove(HNXLockFile::pathFor(path));
    }

    void replacedDiary_data()
    {
        QTest::addColumn<bool>("explicitSave");
        QTest::addColumn<int>("choice"); // index of the button chosen in the box
        QTest::addColumn<int>("result");
        QTest::newRow("File-Save, Abbrechen") << true << 1 << 1;
        QTest::newRow("closing, Verwerfen") << false << 1 << 0;
    }

    // A diary whose name holds something else since it was opened (here a pipe, which the user
    // may write) is offered a new name as one only to read would be, and the box says what
    // happened to the file instead of calling it write-protected; what lies there is not touched.
    void replacedDiary()
    {
        // The original is renamed while the diary is open, and a named pipe takes its place.
        // Choosing index 1 means Abbrechen in the box after an explicit save and Verwerfen in the
        // one when closing, hence the results 1 and 0.
        QFETCH(bool, explicitSave);
        QFETCH(int, choice);
        QFETCH(int, result);
        const QString path = saveNewDiary("Ersetzt.mf2");
        QVERIFY(!path.isEmpty());
        QVERIFY(QFile::rename(path, path + QStringLiteral(".weg")));
        // A pipe is a file one may write and yet no regular file, so checking the write permission
        // alone would not notice the swap.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ScriptedPrompt prompt;
        prompt.answer("Die Datei", choice);
        g_documentModified = true;
        QCOMPARE(w->saveDocument(false, explicitSave), result);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0),
                 explicitSave ? QStringLiteral("Dokument speichern") : QStringLiteral("Dokument geändert"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Die Datei\n%1\nwurde ersetzt oder verschoben, seit sie "
                                                        "geöffnet wurde. Unter ihrem Namen liegt jetzt eine Pipe.")
                                             .arg(QDir::toNativeSeparators(path))),
                 qPrintable(prompt.text(0)));
        QVERIFY2(!prompt.text(0).contains(QStringLiteral("schreibgeschützt")), qPrintable(prompt.text(0)));
        // The name must exist and still not be a regular file, which shows that the save neither
        // removed the pipe nor wrote a diary over it.
        QVERIFY(QFileInfo(path).isFile() == false && QFileInfo::exists(path));
        QVERIFY(w->closeDocument(false));
        // The next row uses the same names again. A pipe left behind would make mkfifo() fail, and
        // QFile::rename() does not overwrite an existing ".weg" file.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".weg"));
    }

    void fileSizeNotice_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("notice");
        QTest::newRow("999 999 bytes over the limit of 0: 0 units, no notice") << qint64(999999) << false;
        QTest::newRow("1 000 000 bytes: one unit, notice") << qint64(1000000) << true;
    }

    void fileSizeNotice()
    {
        QFETCH(qint64, size);
        QFETCH(bool, notice);
        // With a limit of 0 a file of 1 000 000 bytes is enough for the notice. The size is
        // counted in whole units of a million: 999 999 bytes give 0, which is not above 0, and one
        // byte more gives 1.
        HNXSettingKeys::fileSizeLimit.setValue(0);
        const QString path = saveNewDiary("Gross.mf2");
        QVERIFY(w->closeDocument(false));
        QFile f(path);
        // Makes certain that the resize lengthens the file. If the diary were already bigger, it
        // would be cut off and could no longer be opened.
        QVERIFY(f.size() < size);
        QVERIFY(f.resize(size)); // SQLite reads only the pages its header names

        QString text;
        // The answer is scheduled before the open, which waits inside the notice. It ticks the box
        // and presses Abbrechen, so the check in the diary's meta table also shows that the tick
        // counts when the export is declined.
        if (notice)
            answerFileSizeNotice(true, false, &text);
        ScriptedPrompt prompt;
        QCOMPARE(w->openDocument(path, false, true), 0);
        // The text is filled in only by the answering timer, so an empty string means that no
        // notice was answered.
        QCOMPARE(!text.isEmpty(), notice);
        if (!notice)
            return;
        QCOMPARE(text, QString::fromUtf8("Diese Datei hat eine Größe von 1 MB.\nSie können eine Folgedatei anlegen, "
                                         "indem Sie die Stammdaten exportieren."));
        // "no more notices" was ticked: stored in the diary and saved at once
        QCOMPARE(hnxtest::sqlite3(path, "SELECT value FROM meta WHERE key = 'NoFileSizeWarning';").trimmed(),
                 QStringLiteral("1"));
        // Closing and opening again makes the program read the stored choice from the file. No
        // answer is scheduled this time, so a notice would hold the test up.
        QVERIFY(w->closeDocument(false));
        QCOMPARE(w->openDocument(path, false, true), 0); // no dialog may come up now
    }

    // Works on a copy in the temporary folder, so that a save that did go through would change the
    // copy and not the shipped file. The bytes are compared at the end, since even a write that
    // alters nothing visible in the diary would count.
    void sampleProjectIsNeverWritten()
    {
        const QString sample = HNXMainWindow::sampleProjectPath();
        QVERIFY(QFile::exists(sample));
        const QString copy = tmp.filePath("Musterprojekt.mf2");
        QVERIFY(QFile::copy(sample, copy));
        const QByteArray before = contentOf(copy);

        ScriptedPrompt prompt;
        QCOMPARE(w->openDocument(copy, true, false), 0);
        QVERIFY(doc()->isSampleProject());
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
        QCOMPARE(w->windowTitle(), QStringLiteral("Musterprojekt.mf2 - Merkfolio"));

        // Tried while the diary is unmodified, whereas the plain save below gets the flag set
        // first so that it has something to save. Both give the same refusal, which is why the
        // expected list holds the text twice.
        w->on_actionFileSaveAs_triggered();
        QVERIFY(prompt.fileRequests().isEmpty()); // refused before the file dialog
        g_documentModified = true;
        w->on_actionFileSave_triggered();
        QVERIFY(prompt.sawTexts(QStringList(
            {"Das Musterprojekt kann nicht gespeichert werden.", "Das Musterprojekt kann nicht gespeichert werden."})));
        for (const HNXMessageRequest &m : prompt.messages())
            QCOMPARE(m.title, QStringLiteral("Speichern"));
        // Cleared so that the close asks no save question; none is scripted, and the sample could
        // not be saved anyway.
        g_documentModified = false;
        QVERIFY(w->closeDocument(true));
        QCOMPARE(contentOf(copy), before);
    }

    // A diary made new after the sample is the user's own: both save commands write it, and
    // it opens again as an ordinary diary with what was typed into it.
    void newDiaryAfterTheSampleIsSaved_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Speichern") << "actionFileSave";
        QTest::newRow("Speichern unter") << "actionFileSaveAs";
    }
    // The sample's ban on saving belongs to that one diary and must not pass to the next one in
    // the same window. Both commands ask for a name, as the new diary is untitled, and each row
    // writes a file named after its command.
    void newDiaryAfterTheSampleIsSaved()
    {
        QFETCH(QString, command);
        ScriptedPrompt prompt;
        w->openSampleProject();
        QVERIFY(doc()->isSampleProject());
        w->findChild<QAction *>("actionFileNew")->trigger();
        QVERIFY(doc()->isNew());
        QVERIFY(!doc()->isSampleProject());

        doc()->modelHnx()->setValue(0, "name", "Wohnanlage Lindenhof", Qt::EditRole);
        QVERIFY(doc()->modelHnx()->submitAllLogged());
        g_documentModified = true;
        const QString path = tmp.filePath(command + ".mf2");
        prompt.answerFile("Datei speichern", path);
        w->findChild<QAction *>(command)->trigger();
        QVERIFY2(prompt.texts().isEmpty(), qPrintable(prompt.texts().join('|')));
        QVERIFY(!g_documentModified);
        QCOMPARE(hnxtest::sqlite3(path, "SELECT name FROM hnx WHERE id = 1;").trimmed(),
                 QStringLiteral("Wohnanlage Lindenhof"));
        // Reads the saved file itself: no row with this key may have got into the new diary. The
        // open that follows checks the same through the program.
        QCOMPARE(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM meta WHERE key = 'isdp';").trimmed(), "0");

        QVERIFY(w->closeDocument(true));
        QCOMPARE(w->openDocument(path, false, true), 0);
        QVERIFY(!doc()->isSampleProject());
        QCOMPARE(doc()->modelHnx()->value(0, "name", Qt::EditRole).toString(), QStringLiteral("Wohnanlage Lindenhof"));
    }

    // The sample beside the program: a filled diary of several reports with photos. It opens
    // from a private copy, so the installation's folder gets neither working copy nor lock file
    // (a read-only installation can show it) and the shipped file stays as it is.
    void sampleProjectOpensFromItsFolder()
    {
        ScriptedPrompt prompt;
        const QString installed = HNXMainWindow::sampleProjectPath();
        const QDir projects = QFileInfo(installed).dir();
        // Hidden files are listed as well, so that a file with a leading dot left in the
        // installation's folder would be noticed too.
        const QStringList filesBefore = projects.entryList(QDir::Files | QDir::Hidden);
        const QByteArray shipped = contentOf(installed);
        w->openSampleProject();
        QVERIFY(prompt.messages().isEmpty());
        QVERIFY(doc()->isSampleProject());
        QCOMPARE(QFileInfo(doc()->filepath()).fileName(), QFileInfo(installed).fileName());
        QVERIFY(doc()->filepath() != installed);
        QCOMPARE(w->windowTitle(), QStringLiteral("Musterprojekt.mf2 - Merkfolio"));
        QCOMPARE(projects.entryList(QDir::Files | QDir::Hidden), filesBefore);
        QVERIFY(HNXSettingKeys::recentFileList.toStringList().isEmpty());
        QVERIFY(doc()->modelEntryAll()->rowCount() >= 3);
        const QString path = doc()->filepath();
        QVERIFY(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM entry_photo;").trimmed().toInt() >= 3);
        QVERIFY(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM entry_workforce;").trimmed().toInt() >= 3);
        QCOMPARE(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM entry_progress WHERE type = 4;").trimmed().toInt(), 3);
        // opened again: a fresh copy, the first one goes
        w->openSampleProject();
        QVERIFY(doc()->isSampleProject());
        // Opening the sample again replaces the private copy instead of using it once more. What
        // was done in the first copy is dropped with it, and the copies do not pile up.
        QVERIFY(doc()->filepath() != path);
        QVERIFY(!QFile::exists(path));
        const QString second = doc()->filepath();
        QVERIFY(w->closeDocument(false));
        QVERIFY(!QFile::exists(HNXDiaryOwner::workingCopyFor(second)));
        QCOMPARE(projects.entryList(QDir::Files | QDir::Hidden), filesBefore);
        QCOMPARE(contentOf(installed), shipped);
    }

    void startFileForms()
    {
        ScriptedPrompt prompt;
        const QString before = doc()->filepathWorkingCopy();
        w->openFileNamedAtStart(QString(""), false); // restart of an untitled diary
        QCOMPARE(doc()->filepathWorkingCopy(), before);
        QVERIFY(prompt.messages().isEmpty());
        // An import at start replaces the untouched untitled diary by a fresh one before it looks
        // at the exchange file. The new working copy therefore appears even though the import then
        // fails, and the only message is the one about the file.
        w->openFileNamedAtStart("/p/Bau.2024-05-02_07-30-00.mfx", true); // import on a fresh diary
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->filepathWorkingCopy() != before);
        // The untitled diary was not offered for saving; the missing exchange file is reported.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Datenbankfehler"));
        prompt.clear();

        // The prompt of this test is already installed, so it is passed on. The list was cleared
        // just before, and what follows is counted from there.
        const QString path = saveNewDiary("Start.mf2", &prompt);
        QVERIFY(w->newDocument());
        w->openFileNamedAtStart(path, false);
        QCOMPARE(doc()->filepath(), path);
        QCOMPARE(HNXSettingKeys::recentFileList.toStringList().first(), path);
        // a file that cannot be opened leaves an untitled diary
        prompt.clear();
        w->openFileNamedAtStart(tmp.filePath("fehlt.mf2"), false);
        QVERIFY(prompt.sawTexts(
            QStringList{QStringLiteral("Die Datei\n%1\nexistiert nicht.").arg(tmp.filePath("fehlt.mf2"))}));
        QVERIFY(doc()->isValid());
        QVERIFY(doc()->isNew());
    }

    // Looking without changing leaves a diary unchanged, so that closing asks nothing: opening a
    // recent file from an untouched new diary, a search and a double click on its hit, "Nein" to
    // "Bericht abschließen" in the sample project.
    void lookingLeavesTheDiaryUnchanged_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("recent file") << "recent file";
        QTest::newRow("search hit") << "search hit";
        QTest::newRow("not finishing a report") << "not finishing a report";
    }
    // All steps end with the same two checks: the modified flag is still false, and
    // closeDocument(true) succeeds although no answer to the save question is scripted.
    void lookingLeavesTheDiaryUnchanged()
    {
        QFETCH(QString, step);
        const QString diary = saveNewDiary("Bekannt.mf2");
        QVERIFY(!diary.isEmpty());
        QVERIFY(w->newDocument());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        ScriptedPrompt prompt;
        // Keys count as the program counts them.
        KeyPressEater eater;
        qApp->installEventFilter(&eater);
        // Takes the filter out on every way out of the test, also when a failed check returns
        // early, so that it no longer watches the tests that follow.
        const auto removeEater = qScopeGuard([&eater] { qApp->removeEventFilter(&eater); });
        // Runs the event loop five times, for up to 20 ms each. Work that the window has only
        // queued gets its turn here, so a late change of the flag shows up before the check and
        // not after it.
        const auto settle = [] {
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        settle();
        QVERIFY(!g_documentModified);
        if (step == QLatin1String("recent file")) {
            // Chosen with the keyboard.
            QMenu *recent = w->findChild<QMenu *>("menuFileRecent");
            // Opened as a real popup so that the Return key below goes to the menu, as it would
            // for a user. Calling trigger() would send no key and so could not show whether the
            // key marks the diary.
            recent->popup(w->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(recent));
            recent->setActiveAction(recent->actions().first());
            QTest::keyClick(recent, Qt::Key_Return);
            QCOMPARE(doc()->filepath(), diary);
        } else {
            w->openSampleProject();
            QVERIFY(doc()->isSampleProject());
            settle();
            QVERIFY(!g_documentModified);
            if (step == QLatin1String("search hit")) {
                auto *search = w->findChild<HNXSearchWidget *>();
                w->findChild<QAction *>(QStringLiteral("actionSettingsSearch"))->trigger();
                auto *text = search->findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"));
                // Types "Beton", deletes the last letter and adds it again, so the search still
                // runs for "Beton" while both letters and an editing key have gone through the
                // filter.
                QTest::keyClicks(text, QStringLiteral("Beton"));
                QTest::keyClick(text, Qt::Key_Backspace);
                QTest::keyClicks(text, QStringLiteral("n"));
                QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("pushButtonSearch")), Qt::LeftButton);
                auto *hits = search->findChild<QTreeWidget *>(QStringLiteral("treeWidgetResult"));
                QVERIFY(hits->topLevelItemCount() > 1);
                // Sends the double click's signal directly, with no need to find the row's place
                // on screen. It takes the second hit, which is why more than one is required
                // above.
                emit hits->itemDoubleClicked(hits->topLevelItem(1), 0);
            } else {
                auto *finish = w->findChild<QPushButton *>(QStringLiteral("pushButtonFinish"));
                QVERIFY(finish);
                auto *all = doc()->modelEntryAll();
                // Finds the first report that is not locked, since only one that is still open can
                // be finished. The row stays -1 if every report is locked, and the check after the
                // loop stops the test in that case.
                int open = -1;
                for (int row = 0; row < all->rowCount() && open < 0; ++row)
                    if (all->value(row, QStringLiteral("locked"), Qt::EditRole).toInt() == 0)
                        open = row;
                QVERIFY(open >= 0);
                w->findChild<HNXEntryWidget *>()->actionGoto(open, -1);
                settle();
                QVERIFY(!g_documentModified);
                prompt.answer("Bericht abschließen", QMessageBox::No);
                // Answered by the script, so no key press is involved in this step. The message
                // box built afterwards exists to send real keys through the filter.
                finish->click();
                // Answered with the keyboard, as the box lets the user: the keys go to the box.
                QMessageBox box(QMessageBox::Question, QStringLiteral("Bericht abschließen"), QString(),
                                QMessageBox::Yes | QMessageBox::No, w.get());
                box.show();
                QVERIFY(QTest::qWaitForWindowExposed(&box));
                QTest::keyClick(&box, Qt::Key_Right);
                QTest::keyClick(&box, Qt::Key_Escape);
            }
        }
        settle();
        QVERIFY(!g_documentModified);
        QVERIFY(w->closeDocument(true)); // without the save question, which nothing here answers
    }

    // The counterpart to the test before: a key that reaches the main window itself does mark the
    // diary. Without this proof the earlier test would also pass with a filter that does nothing.
    void keyPressesMarkTheDiaryChanged()
    {
        KeyPressEater eater;
        qApp->installEventFilter(&eater);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!g_documentModified);
        QTest::keyClick(w.get(), Qt::Key_A);
        // Removed before the check, since a failed QVERIFY leaves the function at once.
        qApp->removeEventFilter(&eater);
        QVERIFY(g_documentModified);
    }

    void sampleProjectFollowsTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("German") << int(QLocale::German) << "Musterprojekt.mf2";
        QTest::newRow("Spanish") << int(QLocale::Spanish) << "Ejemplo.mf2";
        QTest::newRow("Romanian") << int(QLocale::Romanian) << "Sampleproject.mf2";
        QTest::newRow("English") << int(QLocale::English) << "Sampleproject.mf2";
    }

    // The default locale holds for the whole process, so it is put back directly after the path is
    // asked for and before the first check that could leave the function.
    void sampleProjectFollowsTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, file);
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Language(language)));
        const QString path = HNXMainWindow::sampleProjectPath();
        QLocale::setDefault(before);
        // cleanPath() resolves the step upwards, so "/x/bin/../Projekte/Ejemplo.mf2" becomes
        // "/x/Projekte/Ejemplo.mf2". The comparison needs this form because it is by text.
        QCOMPARE(path, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Projekte/" + file));
        // shipped under each name, and a sample diary whichever the name
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(hnxtest::sqlite3(path, "SELECT COUNT(*) FROM entry;").trimmed().toInt() >= 3, true);
    }

    void fileSizeNoticeFlags_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("exportChosen");
        QTest::newRow("OK") << "pushButtonOk" << false << true;
        QTest::newRow("OK, no more notices") << "pushButtonOk" << true << true;
        QTest::newRow("Abbrechen, no more notices") << "pushButtonCancel" << true << false;
    }

    // The tick counts with either button, while exportChosen is true only after OK. The dialog is
    // opened with show(), which returns at once, so the test can operate it directly instead of
    // through a timer.
    void fileSizeNoticeFlags()
    {
        QFETCH(QString, button);
        QFETCH(bool, ticked);
        QFETCH(bool, exportChosen);
        HNXFileSizeDialog notice(w.get(), "Diese Datei hat eine Größe von 101 MB.");
        QCOMPARE(notice.windowTitle(), QStringLiteral("Datei-Information"));
        notice.show();
        notice.findChild<QCheckBox *>("checkBox")->setChecked(ticked);
        notice.findChild<QPushButton *>(button)->click();
        QCOMPARE(notice.dontShowAgain, ticked);
        QCOMPARE(notice.exportChosen, exportChosen);
    }

    // Escape is not the same as Abbrechen: the button takes over the tick, Escape drops it. A user
    // who only dismisses the notice will see it again.
    void fileSizeNoticeEscapeChangesNothing()
    {
        HNXFileSizeDialog notice(w.get(), "Text");
        notice.show();
        notice.findChild<QCheckBox *>("checkBox")->setChecked(true);
        QTest::keyClick(&notice, Qt::Key_Escape);
        QVERIFY(!notice.isVisible());
        QVERIFY(!notice.dontShowAgain);
        QVERIFY(!notice.exportChosen);
    }
};

// The class is declared in a .cpp file, so the code that moc generates for Q_OBJECT has to be
// included here. Without the line that follows, the class would lack its meta-object and the
// program would not link.
HNX_TEST_MAIN(TestDocumentCommands)
#include "tst_documentcommands.moc"
