/*
 * Exercises the Dropbox commands of a real main window from the outside. A test puts files into a
 * local folder and an app folder, queues the answers to the coming boxes, triggers an action or
 * calls the window's method, and then compares file contents, times, the list of registered
 * diaries and the texts shown. The answers have to be queued first, because the command runs
 * through its boxes before trigger() or the call returns. The folders come from one setup object
 * and the window from the base class; the window is opened after the folders exist and closed
 * before they go.
 */
#include "dropboxtestutil.h"
#include "hnxdocument.h"
#include "hnxmainwindow.h"
#include "hnxsyncshorthelpdialog.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "keypresseater.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include <memory>

#include <sys/stat.h>

using namespace dropboxtest;

namespace
{
// The boxes every switching on shows: the introduction before, the upload notice after.
const QString SwitchOnIntroduction = QStringLiteral("Mit dem Einschalten der Synchronisation über Dropbox");
// Only the opening words, since the box goes on differently for a large diary, where it also names
// the file size.
const QString UploadNotice = QStringLiteral("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software");
// The first box of the first import from the Dropbox folder; its button 0 is "Weiter".
const QString FirstImportIntroduction = QStringLiteral("über zwei Wege synchronisieren");
} // namespace

// Switching the open diary's synchronisation on and off (with the authorisation that makes
// Dropbox create the app folder), the first import from another device and the short help.
class TestDropboxSwitch : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // Filled in setUp() and emptied in tearDown(), so local() and remote() may be used only
    // between the two.
    std::unique_ptr<DropboxSetup> box;

    // The same default name on both sides: the copy in the app folder carries the diary's own file
    // name, which is how a diary and its copy are paired in these tests.
    QString local(const QString &name = QStringLiteral("Bau.mf2")) const { return box->localFile(name); }
    QString remote(const QString &name = QStringLiteral("Bau.mf2")) const { return box->appFile(name); }
    // Looked up by object name and asked anew at every call, because the commands flip in the
    // middle of a test. The name must stay the same as in the window.
    bool startEnabled() const { return w->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->isEnabled(); }
    bool stopEnabled() const { return w->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->isEnabled(); }

protected:
    // Runs in a fixed order: the wait is shortened and the folders are made before the window
    // opens.
    void setUp() override
    {
        // A static member, so it holds for the whole process. The short wait lets the
        // authorisation row in which no folder appears end at once instead of holding up the run.
        HNXMainWindow::appFolderWaitMilliseconds = 50;
        box = std::make_unique<DropboxSetup>();
        openWindow();
    }
    // Undoes the setup in reverse, also after a check that failed and left its test early.
    void tearDown() override
    {
        // First of all, because switchOnLeavesTheDiarySaved() sets a filter that refers to a local
        // widget. If a check there fails, that widget is gone by now, and a box shown while
        // closing would still reach the filter.
        HNXPrompt::setMessageFilter({});
        closeWindow();
        // After the window is closed, so that the folders outlive the diary that is open in them.
        box.reset();
    }

private slots:
    // With no diary registered the stop command is the one that stays disabled; the start command
    // is offered even though the new diary has not been saved yet.
    void commandsOffered()
    {
        for (const char *name : {"actionStartDropboxSync", "actionSyncNewDropboxFile", "actionShowDropboxSyncFiles",
                                 "actionDropboxSyncShortHelpMobile", "actionDropboxSyncShortHelpNotebook"})
            QVERIFY2(w->findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(!stopEnabled());
    }

    // Switching on copies the saved diary into the app folder with its time, registers it, removes a
    // stale master-data file and flips the commands; a second time only says it is on already.
    void switchOn()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        // A time well in the past tells a copy that keeps the diary's time from one that merely
        // gets the current time.
        QVERIFY(touch(local(), QStringLiteral("2024-02-02 09:10:11")));
        QVERIFY(writeFile(remote(QStringLiteral("Bau.mdd")), "stale"));
        ScriptedPrompt prompt;
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        prompt.answer(UploadNotice, QMessageBox::Ok);
        w->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->trigger();
        QVERIFY(w->isInSyncFileList(local()));
        QCOMPARE(readAll(remote()), readAll(local()));
        QCOMPARE(QFileInfo(remote()).lastModified(), QFileInfo(local()).lastModified());
        // The registered time is the file's own time, 09:10:11 on 2 February 2024, not the moment
        // of switching on.
        QCOMPARE(w->lastSyncTime(local()), QDateTime(QDate(2024, 2, 2), QTime(9, 10, 11)));
        QVERIFY(!QFileInfo::exists(remote(QStringLiteral("Bau.mdd"))));
        QVERIFY(!startEnabled());
        QVERIFY(stopEnabled());
        // A longer piece than UploadNotice: it also pins the end of the sentence and the line
        // break before the next one.
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software "
                                                    "hochgeladen.\nAnschließend")),
                 1);
        // Empties the record, so that the count below covers the second round alone; the
        // introduction is shown again and needs its answer again.
        prompt.clear();
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        // Called directly because the start action is disabled by now, and triggering a disabled
        // action does nothing. Being on already counts as success, so the result is true.
        QVERIFY(w->enableDropboxSync(false));
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Synchronisation ist für dieses Dokument bereits eingeschaltet.")),
                 1);
    }

    // Switching on, with its boxes answered from the keyboard (the key filter counts every key
    // press as a change): once the diary is saved on this path it counts as saved, so it is not
    // saved a second time, and closing asks nothing.
    void switchOnLeavesTheDiarySaved_data()
    {
        // The new diary has to pass through the save question and the file dialog; the saved one
        // goes straight from the introduction to the upload notice.
        QTest::addColumn<bool>("isNew");
        QTest::newRow("new diary, saved on the way") << true;
        QTest::newRow("saved, unchanged diary") << false;
    }
    void switchOnLeavesTheDiarySaved()
    {
        QFETCH(bool, isNew);
        if (!isNew)
            QVERIFY(saveNewDiary(w.get(), local()));
        // A global flag, cleared here so that its value after the command comes from the command
        // and its key presses alone.
        g_documentModified = false;
        KeyPressEater keys;
        // Installed on the application, the filter sees the key events of every widget, including
        // the one below that is not shown.
        qApp->installEventFilter(&keys);
        QWidget keyboard; // where the user's Return to each box goes
        // Presses Return for each box that is asked for. Returning false leaves the request to the
        // scripted answers, which is why the texts are still recorded in the prompt.
        HNXPrompt::setMessageFilter([&keyboard](const HNXMessageRequest &) {
            QTest::keyClick(&keyboard, Qt::Key_Return);
            return false;
        });
        ScriptedPrompt prompt;
        prompt.answer("Mit dem Einschalten der Synchronisation über Dropbox", QMessageBox::Ok); // the introduction
        // These two answers belong together: "Save" leads to the file dialog, and the path given
        // there is the one the later checks look at.
        if (isNew) {
            prompt.answer("Das Dokument wurde noch nicht gespeichert.", QMessageBox::Save); // "neues Dokument"
            prompt.answerFile("Datei speichern", local());
        }
        prompt.answer("Das Dokument wird jetzt im Hintergrund von der", QMessageBox::Ok); // the upload notice
        w->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->trigger();
        // The boxes in the order they must appear: three for the new diary, two for the saved one.
        QStringList expected{QStringLiteral("Mit dem Einschalten der Synchronisation über Dropbox")};
        if (isNew)
            expected << QStringLiteral("Das Dokument wurde noch nicht gespeichert.");
        expected << QStringLiteral("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software hochgeladen.");
        // Compared before the loop, which relies on equal lengths when it indexes both lists. It
        // also catches an extra box, such as a second question about saving.
        QCOMPARE(prompt.texts().size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(prompt.texts().at(i).startsWith(expected.at(i)), qPrintable(prompt.texts().at(i)));
        QVERIFY(w->isInSyncFileList(local()));
        // Two or three Returns have passed the key filter by now, the last one at the upload
        // notice, when the diary is already on disk. None of them may leave the diary marked as
        // changed.
        QVERIFY(!g_documentModified);
        // Equal bytes show that the copy was taken from the final state of the file; a later
        // second save could make the two differ.
        QCOMPARE(readAll(remote()), readAll(local()));

        // From here on the record must stay empty: closing an unchanged diary has nothing to ask.
        prompt.clear();
        QVERIFY(w->closeDocument(true));
        QVERIFY2(prompt.texts().isEmpty(), qPrintable(prompt.texts().join('|')));
        // Taken away while the widget it refers to still exists.
        HNXPrompt::setMessageFilter({});
        qApp->removeEventFilter(&keys);
    }

    // A diary of an earlier program version is saved in the current format before it goes to the
    // app; "Abbrechen" leaves it as it was and unregistered.
    void olderFileFormatIsSavedFirst_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("continue") << int(QMessageBox::Ok);
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
    }
    void olderFileFormatIsSavedFirst()
    {
        QFETCH(int, button);
        QVERIFY(saveNewDiary(w.get(), local()));
        // Set back in time so that saving anew is certain to show as a different time, even if the
        // whole test takes less than a second.
        QVERIFY(touch(local(), QStringLiteral("2024-02-02 09:10:11")));
        const QDateTime before = QFileInfo(local()).lastModified();
        // The mark is set on the open document, so the file itself can be an ordinary, current
        // one.
        w->currentDocumentObject()->setOlderFileFormat(true);
        ScriptedPrompt prompt;
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        prompt.answer(QStringLiteral("früheren Programmversion"), button);
        // With "Abbrechen" the command ends before the upload notice, so no answer is queued for
        // it.
        if (button == QMessageBox::Ok)
            prompt.answer(UploadNotice, QMessageBox::Ok);
        w->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->trigger();
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Das Dokument wurde mit einer früheren Programmversion erstellt.")),
                 1);
        // Decides the four checks below. Going on gives registered, no longer old, a new file time
        // and a copy in the app folder; cancelling gives the opposite of each.
        const bool on = button == QMessageBox::Ok;
        QCOMPARE(w->isInSyncFileList(local()), on);
        QCOMPARE(w->currentDocumentObject()->olderFileFormat(), !on);
        // Saved anew only when the user went on.
        QCOMPARE(QFileInfo(local()).lastModified() != before, on);
        QCOMPARE(QFileInfo::exists(remote()), on);
    }

    // The two sizes lie on either side of the limit, one byte apart. In whole megabytes
    // 200,999,999 bytes are 200, which is not above 200, while 201,000,000 bytes are 201.
    void largeDiary_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("large");
        QTest::newRow("200,999,999 bytes") << qint64(200999999) << false;
        QTest::newRow("201,000,000 bytes") << qint64(201000000) << true;
    }

    // Above 200 MB (of 1,000,000 bytes) the copy shows its notice and the last box names the size.
    void largeDiary()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, large);
        QVERIFY(saveNewDiary(w.get(), local()));
        // Grown after saving; QFile::resize fills the added part with zeros. The size check below
        // would fail if the command wrote the diary anew instead of copying the file as it is.
        QVERIFY(QFile::resize(local(), bytes));
        ScriptedPrompt prompt;
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        prompt.answer(UploadNotice, QMessageBox::Ok);
        QVERIFY(w->enableDropboxSync(false));
        QCOMPARE(QFileInfo(remote()).size(), bytes);
        // Counted by kind and by the full text, because the upload box also begins with "Das
        // Dokument wird" and must not be taken for the copy notice.
        int notices = 0;
        for (const HNXMessageRequest &r : prompt.messages())
            if (r.kind == HNXMessageRequest::Notice &&
                r.text == QStringLiteral("Das Dokument wird in den Dropbox-Ordner kopiert."))
                ++notices;
        QCOMPARE(notices, large ? 1 : 0);
        // 201,000,000 bytes divided by 1,000,000 give the 201 shown; for the smaller diary no size
        // is named.
        QCOMPARE(boxesSaying(prompt, QStringLiteral("(Dateigröße: 201 MB)")), large ? 1 : 0);
    }

    // Each row gives the scenario that refusals() builds and a piece of the one box that must
    // explain the refusal.
    void refusals_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file of that name from elsewhere") << "foreign"
                                                            << "das aus anderer Quelle stammt";
        QTest::newRow("registered for another diary of that name") << "other"
                                                                   << "gleichen Namens\n(";
        QTest::newRow("new diary, save declined") << "new"
                                                  << "Das Dokument wurde noch nicht gespeichert.";
        QTest::newRow("cancelled at the introduction") << "intro"
                                                       << "Vorgang fortsetzen?";
        // The file alone may not be the diary; opening it in the program sorts that out.
        QTest::newRow("a journal beside the diary") << "journal"
                                                    << "Neben der Datei liegt Bau.mf2-journal";
    }

    // Refusals leave nothing registered and nothing copied.
    void refusals()
    {
        QFETCH(QString, scenario);
        QFETCH(QString, message);
        // In the "new" scenario the diary stays unsaved, since the question about saving is what
        // is being declined there.
        if (scenario != QLatin1String("new"))
            QVERIFY(saveNewDiary(w.get(), local()));
        ScriptedPrompt prompt;
        // The "intro" scenario answers this same box with "Abbrechen" further down, so an Ok must
        // not be queued for it here.
        if (scenario != QLatin1String("intro"))
            prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        // Both scenarios find a file under the diary's name in the app folder. What separates them
        // is whether a diary of that name is registered: none for "foreign", one in another folder
        // for "other".
        if (scenario == QLatin1String("foreign") || scenario == QLatin1String("other"))
            QVERIFY(writeFile(remote(), "somebody else's"));
        // Only the path is entered in the list; this test makes no file there. It has the same
        // file name as the open diary but another folder.
        if (scenario == QLatin1String("other"))
            w->addToSyncFileList(box->root.filePath(QStringLiteral("elsewhere/Bau.mf2")), QDateTime::currentDateTime());
        // The name SQLite gives to a rollback journal. The 512 equal bytes just make the file
        // non-empty.
        if (scenario == QLatin1String("journal"))
            QVERIFY(writeFile(local() + QStringLiteral("-journal"), QByteArray(512, '\x11')));
        if (scenario == QLatin1String("new"))
            prompt.answer(QStringLiteral("noch nicht gespeichert"), int(QMessageBox::Cancel));
        if (scenario == QLatin1String("intro"))
            prompt.answer(QStringLiteral("Mit dem Einschalten"), int(QMessageBox::Cancel));
        QVERIFY(!w->enableDropboxSync(false));
        QCOMPARE(boxesSaying(prompt, message), 1);
        // Asks about this diary and not for an empty list, because in the "other" scenario the
        // diary from elsewhere is still registered.
        QVERIFY(!w->isInSyncFileList(local()));
        // A file that was there before must keep its content byte for byte; in the remaining
        // scenarios no file may have been created.
        if (scenario == QLatin1String("foreign") || scenario == QLatin1String("other"))
            QCOMPARE(readAll(remote()), QByteArray("somebody else's"));
        else
            QVERIFY(!QFileInfo::exists(remote()));
    }

    // Without the app folder and without the service's configuration the command says so.
    void notConfigured()
    {
        // Removes the parent as well, so the app folder is missing and the command needs the
        // authorisation. The service settings that authorisation() writes are not written here,
        // hence the "nicht eingerichtet" box.
        QVERIFY(QDir(box->dropbox + QStringLiteral("/Apps")).removeRecursively());
        QVERIFY(saveNewDiary(w.get(), local()));
        ScriptedPrompt prompt;
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        QVERIFY(!w->enableDropboxSync(false));
        QCOMPARE(boxesSaying(prompt, QStringLiteral("nicht eingerichtet")), 1);
        QVERIFY(!w->isInSyncFileList(local()));
    }

    // accessStatus is the reply to the second request; the first one succeeds in every row. The
    // diary is registered only when that reply is 200 and the folder appears as well: 200 without
    // the folder ends with the hint that it is not there yet.
    void authorisation_data()
    {
        QTest::addColumn<int>("accessStatus");
        QTest::addColumn<bool>("folderAppears");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("message");
        QTest::newRow("authorised, the folder appears") << 200 << true << true << "hochgeladen";
        QTest::newRow("authorised, no folder") << 200 << false << false << "noch nicht\nin Ihrem Dropbox Ordner";
        QTest::newRow("access refused") << 401 << false << false << "wurde nicht durchgeführt";
        QTest::newRow("service error") << 503 << false << false << "Fehler: 10 - ";
    }

    // The app folder missing: the authorisation runs against the configured service; the folder the
    // service makes is waited for.
    void authorisation()
    {
        QFETCH(int, accessStatus);
        QFETCH(bool, folderAppears);
        QFETCH(bool, registered);
        QFETCH(QString, message);
        QVERIFY(QDir(box->dropbox + QStringLiteral("/Apps")).removeRecursively());
        QVERIFY(saveNewDiary(w.get(), local()));
        // Replies are queued in the order of the requests: first the one for the temporary token,
        // then the one for access, whose status varies by row.
        HttpServer server;
        server.addReply(200, "oauth_token_secret=s&oauth_token=t");
        server.addReply(accessStatus, "oauth_token_secret=s2&oauth_token=t2");
        const QString appFolder = box->appFolder;
        // Plays the part of the service, which creates the folder during the authorisation. mkpath
        // also restores the removed parent and does no harm if a further POST finds the folder
        // already there.
        server.onRequest = [folderAppears, appFolder](const HttpServer::Request &r) {
            if (folderAppears && r.method == "POST")
                QDir().mkpath(appFolder);
        };
        // Must be stored before the command runs. The API host is the local server above, and the
        // web host ends in the reserved domain "test", so no real service is addressed.
        QSettings settings;
        settings.setValue(QStringLiteral("dropbox/appKey"), QStringLiteral("abcdefghijklmno"));
        settings.setValue(QStringLiteral("dropbox/appSecret"), QStringLiteral("pqrstuvwxyz0123"));
        settings.setValue(QStringLiteral("dropbox/apiHost"), server.base());
        settings.setValue(QStringLiteral("dropbox/webHost"), QStringLiteral("www.dropbox.test"));
        RecordingDesktop desktop;
        ScriptedPrompt prompt;
        prompt.answer(SwitchOnIntroduction, QMessageBox::Ok);
        prompt.answer(QStringLiteral("Sie müssen die Velquist-Software einmalig für Ihre Dropbox autorisieren."), 0);
        // The return value and the list of registered diaries have to agree in every row.
        QCOMPARE(w->enableDropboxSync(false), registered);
        QCOMPARE(w->isInSyncFileList(local()), registered);
        QCOMPARE(boxesSaying(prompt, message), 1);
        // Two requests in every row: a refusal or a service error is not tried again.
        QCOMPARE(server.requests().size(), 2);
        // The configured secret must not turn up in a box, and that includes the error messages of
        // the failing rows.
        QVERIFY(!prompt.texts().join(QLatin1Char('|')).contains(QStringLiteral("pqrstuvwxyz0123")));
    }

    // Switching off while the mobile side has the newer copy: the local diary becomes that copy (the
    // old one kept as backup), then the Dropbox files go and the diary is unregistered.
    void switchOffTakesNewerDropboxCopy()
    {
        // Saved first, so that Bau.mf2 is the open diary afterwards. This second diary supplies a
        // valid file with other content for the mobile side.
        QVERIFY(saveNewDiary(w.get(), local(QStringLiteral("Other.mf2"))));
        QVERIFY(saveNewDiary(w.get(), local()));
        {
            // A prompt of its own in a block of its own, so that the boxes of switching on are not
            // counted with those of switching off.
            ScriptedPrompt prompt;
            QVERIFY(w->enableDropboxSync(true));
        }
        // Both contents are read before the command: it replaces the local file and deletes the
        // one in the app folder.
        const QByteArray mine = readAll(local());
        // QFile::copy does not overwrite an existing file, so the uploaded copy has to go first.
        QVERIFY(QFile::remove(remote()));
        QVERIFY(QFile::copy(local(QStringLiteral("Other.mf2")), remote()));
        // Later than the local diary, which was saved a moment ago; this makes the Dropbox copy
        // the newer one.
        QVERIFY(touch(remote(), QStringLiteral("2035-01-01 00:00:00")));
        const QByteArray mobile = readAll(remote());
        QVERIFY(writeFile(remote(QStringLiteral("Bau.mdd")), "master data"));
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Mit dem Ausschalten der Synchronisation über Dropbox"), QMessageBox::Ok);
        w->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->trigger();
        QVERIFY(!w->isInSyncFileList(local()));
        QCOMPARE(readAll(local()), mobile);
        QCOMPARE(readAll(local() + QStringLiteral(".bak")), mine);
        QVERIFY(!QFileInfo::exists(remote()));
        QVERIFY(!QFileInfo::exists(remote(QStringLiteral("Bau.mdd"))));
        // The file was replaced underneath the open document, so the window must end up with a
        // valid document at the same path.
        QVERIFY(w->currentDocumentObject()->isValid());
        QCOMPARE(w->currentDocumentObject()->filepath(), local());
        QVERIFY(startEnabled());
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Die Synchronisation über Dropbox wurde ausgeschaltet.")), 1);
    }

    // Three exchange files waiting: the question names them; "Abbrechen" keeps them and still switches off.
    void switchOffWithPendingExchangeFiles()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        {
            ScriptedPrompt prompt;
            QVERIFY(w->enableDropboxSync(true));
        }
        // Diary name, time and suffix follow the pattern that exchangeFileNames() checks; other
        // names would not be counted among the three.
        const QStringList names{"Bau.2024-01-01T10-00-00.mfx", "Bau.2024-01-02T10-00-00.mfx",
                                "Bau.2024-01-03T10-00-00.mfx"};
        for (const QString &name : names)
            QVERIFY(writeFile(remote(name), "x"));
        ScriptedPrompt prompt;
        // Button 2 is "Abbrechen". It declines the import only; switching off goes on and returns
        // true.
        prompt.answer(QStringLiteral("Es stehen noch 3 Austauschdateien zum Import an."), 2);
        QVERIFY(w->disableDropboxSync(false));
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Es stehen noch 3 Austauschdateien zum Import an.")), 1);
        for (const QString &name : names)
            QVERIFY(QFileInfo::exists(remote(name)));
        QVERIFY(!w->isInSyncFileList(local()));
        // Called with false, the method leaves out the closing box that the menu action shows in
        // switchOffTakesNewerDropboxCopy().
        QCOMPARE(boxesSaying(prompt, QStringLiteral("wurde ausgeschaltet")), 0);
    }

    // Quietly, with the app folder gone: unregistered without a box.
    void switchOffQuietlyWithoutAppFolder()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        {
            ScriptedPrompt prompt;
            QVERIFY(w->enableDropboxSync(true));
        }
        // Removed after switching on, so the diary is still registered but has no app folder any
        // more.
        QVERIFY(QDir(box->dropbox + QStringLiteral("/Apps")).removeRecursively());
        ScriptedPrompt prompt;
        QVERIFY(w->disableDropboxSync(false));
        QVERIFY(!w->isInSyncFileList(local()));
        // messages() also holds mere notices, as largeDiary() shows, so an empty list means that
        // not even a notice appeared.
        QVERIFY(prompt.messages().isEmpty());
    }

    // Every row that must not match differs from the valid name in one place, so a wrong result
    // points to the part of the pattern concerned. In the last one it is the hour: 33 has two
    // digits but is no hour.
    void exchangeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("valid") << "Diary.2017-04-10T13-05-59.mfx" << true;
        QTest::newRow("one-digit month") << "Diary.2017-4-10T13-05-59.mfx" << false;
        QTest::newRow("no dot") << "Diary2017-04-10T13-05-59.mfx" << false;
        QTest::newRow("other base") << "Other.2017-04-10T13-05-59.mfx" << false;
        QTest::newRow("other suffix") << "Diary.2017-04-10T13-05-59.mfy" << false;
        QTest::newRow("hour out of pattern") << "Diary.2017-04-10T33-05-59.mfx" << false;
    }

    // The second argument is the diary's file name with its suffix; only its base, "Diary", has to
    // stand at the front of the exchange file's name.
    void exchangeFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(HNXMainWindow::exchangeFileNameMatches(name, QStringLiteral("Diary.mf2")), matches);
    }

    // A diary uploaded by the app is copied into the folder the user picks, keeps its time, is
    // registered with that time and opened on request.
    void firstImportOfDiaryFile()
    {
        QVERIFY(saveNewDiary(w.get(), local(QStringLiteral("Source.mf2"))));
        // Puts a new diary in place of Source.mf2, so the check of the open document's path at the
        // end can only succeed if the import opened its copy.
        QVERIFY(w->newDocument());
        QVERIFY(QFile::copy(local(QStringLiteral("Source.mf2")), remote(QStringLiteral("Mobil.mf2"))));
        QVERIFY(touch(remote(QStringLiteral("Mobil.mf2")), QStringLiteral("2023-06-07 08:09:10")));
        // Outside the app folder and created beforehand, because the scripted folder dialog can
        // only return a folder, not make one.
        const QString target = box->root.filePath(QStringLiteral("work"));
        QDir().mkpath(target);
        ScriptedPrompt prompt;
        // The answers follow the course of the import: introduction, choice of the file, note
        // about the copy, hint about the folder, choice of the folder, question about opening.
        prompt.answer(FirstImportIntroduction, 0);
        prompt.answerFile(QStringLiteral("Datei auswählen"), remote(QStringLiteral("Mobil.mf2")));
        prompt.answer(QStringLiteral("Das Dokument wird in einen lokalen Ordner kopiert"), QMessageBox::Ok);
        prompt.answer(QStringLiteral("Wählen Sie im folgenden Dialog den Ordner"), QMessageBox::Ok);
        prompt.answerFile(QStringLiteral("Dropbox Synchronisation"), target);
        prompt.answer(QStringLiteral("Dokument zur Bearbeitung öffnen?"), int(QMessageBox::Yes));
        w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        const QString copy = target + QStringLiteral("/Mobil.mf2");
        QCOMPARE(readAll(copy), readAll(remote(QStringLiteral("Mobil.mf2"))));
        QCOMPARE(QFileInfo(copy).lastModified(), QDateTime(QDate(2023, 6, 7), QTime(8, 9, 10)));
        QVERIFY(w->isInSyncFileList(copy));
        QCOMPARE(w->lastSyncTime(copy), QDateTime(QDate(2023, 6, 7), QTime(8, 9, 10)));
        QCOMPARE(w->currentDocumentObject()->filepath(), copy);
        QVERIFY(!startEnabled());
    }

    // An exchange file of a diary this computer does not know: a new diary in the folder the user
    // picks, without the new diary's first report, registered, with the report imported and the
    // exchange file gone.
    void firstImportOfExchangeFile()
    {
        const QString exchange = remote(QStringLiteral("Neu.2024-05-06T17-45-09.mfx"));
        // The diary name stored inside has to fit the file's own name; firstImportRefusals() shows
        // a mismatch being turned away.
        QVERIFY(makeExchangeFile(exchange, QStringLiteral("Neu.mf2"), QStringLiteral("007")));
        const QString target = box->root.filePath(QStringLiteral("work"));
        QDir().mkpath(target);
        ScriptedPrompt prompt;
        prompt.answer(FirstImportIntroduction, 0);
        prompt.answerFile(QStringLiteral("Datei auswählen"), exchange);
        prompt.answer(QStringLiteral("Wählen Sie im folgenden Dialog den Ordner"), QMessageBox::Ok);
        prompt.answerFile(QStringLiteral("Dropbox Synchronisation"), target);
        prompt.answer(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert"), QMessageBox::Ok);
        w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        const QString diary = target + QStringLiteral("/Neu.mf2");
        // On failure the boxes shown are printed, which tells at which step the import stopped.
        QVERIFY2(w->isInSyncFileList(diary), qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(w->currentDocumentObject()->filepath(), diary);
        // Reads every report without a condition. A leftover first report would add a second line
        // and break the comparison, so this also proves that the imported one is alone. Its number
        // 007 carries the addition "(Entwurf)".
        QCOMPARE(hnxtest::sqlite3(diary, QStringLiteral("SELECT number || ':' || progress FROM entry;")).trimmed(),
                 QStringLiteral("007 (Entwurf):vom Handy"));
        // The copy in the app folder must already contain the imported report, so it has to be
        // written after the import.
        QCOMPARE(readAll(remote(QStringLiteral("Neu.mf2"))), readAll(diary));
        QVERIFY(!QFileInfo::exists(exchange));
        QVERIFY(!startEnabled());
        QVERIFY(stopEnabled());
    }

    // An empty message means that the text is not checked; such a row is judged by the empty list
    // of registered diaries and the single file dialog.
    void firstImportRefusals_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("from a sub-folder") << "sub/Mobil.mf2"
                                           << "Sie müssen eine Datei aus dem Dropbox-Ordner";
        QTest::newRow("upper-case suffix") << "Mobil.MF2"
                                           << "";
        QTest::newRow("exchange file with an empty diary name") << "Leer.2024-01-01T10-00-00.mfx"
                                                                << "keine gültige Austauschdatei";
        QTest::newRow("exchange file naming a path") << "Pfad.2024-01-01T10-00-00.mfx"
                                                     << "keine gültige Austauschdatei";
        QTest::newRow("exchange file under another name") << "Anders.2024-01-01T10-00-00.mfx"
                                                          << "nicht den Regeln zur Dropbox Synchronisation";
        // Neither may keep the command waiting.
        QTest::newRow("exchange file whose meta is an endless view") << "Sicht.2024-01-01T10-00-00.mfx"
                                                                     << "keine gültige Austauschdatei";
        QTest::newRow("a pipe under an exchange file's name") << "Rohr.2024-01-01T10-00-00.mfx"
                                                              << "Fehler beim Öffnen der Datei";
    }

    void firstImportRefusals()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, message);
        QDir().mkpath(box->appFolder + QStringLiteral("/sub"));
        const QString file = remote(chosen);
        // The view and the pipe are sorted out first, because their names end in ".mfx" too and
        // would otherwise get the ordinary table below.
        if (chosen.startsWith(QLatin1String("Sicht"))) {
            // The recursion has no end condition: it yields k1, k2, k3 and so on without reaching
            // the key "database". A search that reads on until it finds the key or the last row
            // would not return.
            hnxtest::sqlite3(file, QStringLiteral("CREATE VIEW meta (key, value) AS WITH RECURSIVE n(i) AS (SELECT 1 "
                                                  "UNION ALL SELECT i + 1 FROM n) SELECT 'k' || i, 'v' FROM n;"));
        } else if (chosen.startsWith(QLatin1String("Rohr"))) {
            // Opening a pipe for reading normally blocks until someone opens it for writing, and
            // nobody does so here.
            QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        } else if (chosen.endsWith(QLatin1String(".mfx"))) {
            // "Leer" stores an empty name and "Pfad" one that leads out of the folder the user
            // would pick. "Anders" gets the proper name Bau.mf2, which does not fit its own file
            // name.
            const QString value = chosen.startsWith(QLatin1String("Leer"))   ? QString()
                                  : chosen.startsWith(QLatin1String("Pfad")) ? QStringLiteral("../../Pfad.mf2")
                                                                             : QStringLiteral("Bau.mf2");
            hnxtest::sqlite3(file, QStringLiteral("CREATE TABLE meta (key TEXT, value TEXT); INSERT INTO meta "
                                                  "VALUES ('database', '%1');")
                                       .arg(value));
        } else {
            QVERIFY(writeFile(file, "x"));
        }
        ScriptedPrompt prompt;
        prompt.answer(FirstImportIntroduction, 0);
        prompt.answerFile(QStringLiteral("Datei auswählen"), file);
        QElapsedTimer clock;
        clock.start();
        w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        // The limit holds for every row but is meant for the view and the pipe; 15 seconds leave
        // room for a slow machine.
        QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
        if (!message.isEmpty())
            QCOMPARE(boxesSaying(prompt, message), 1);
        QVERIFY(w->syncFilePaths().isEmpty());
        // The one request is the choice of the file. A second would mean that the command went on
        // to ask for a target folder.
        QCOMPARE(prompt.fileRequests().size(), 1);
    }

    void shortHelp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heading");
        QTest::newRow("mobile") << "actionDropboxSyncShortHelpMobile"
                                << "Synchronisation von Merkfolios mit einem Mobilgerät (Smartphone, Tablet-PC)";
        QTest::newRow("notebook") << "actionDropboxSyncShortHelpNotebook"
                                  << "Synchronisation von Merkfolios mit einem Notebook";
    }

    void shortHelp()
    {
        QFETCH(QString, action);
        QFETCH(QString, heading);
        QString title, text;
        bool readOnly = false;
        // Queued before the action is triggered, because trigger() does not return until the modal
        // dialog is closed. The timer fires in the dialog's own event loop, and the captured
        // locals are still alive then.
        QTimer::singleShot(0, this, [&] {
            // Without the expected dialog the function leaves the strings empty, so the title
            // check below fails instead of a null pointer being used.
            auto *dialog = qobject_cast<HNXSyncShortHelpDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Copied out before the click, since the dialog may be gone once it is closed.
            title = dialog->windowTitle();
            text = dialog->textEdit()->toPlainText();
            readOnly = dialog->textEdit()->isReadOnly();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
        });
        w->findChild<QAction *>(action)->trigger();
        QCOMPARE(title, QStringLiteral("Kurzanleitung Dropbox Synchronisation"));
        // The help text starts with an empty line, and the heading that tells the two versions
        // apart follows it.
        QVERIFY(text.startsWith(QStringLiteral("\n") + heading));
        QVERIFY(text.contains(QStringLiteral("Voraussetzungen:")));
        QVERIFY(text.contains(QStringLiteral("WARNUNG")));
        QVERIFY(readOnly);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the generated .moc has to be included
// here; otherwise its meta-object code would be missing when linking.
HNX_TEST_MAIN(TestDropboxSwitch)
#include "tst_dropboxswitch.moc"
