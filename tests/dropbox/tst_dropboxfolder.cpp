/*
 * Tests how a main window finds the Dropbox folder and keeps its list of registered diaries. The
 * tests redirect the candidate paths for host.db to files they write themselves, then call
 * readFolder or dropboxFolder and compare result codes, paths and the boxes a ScriptedPrompt
 * recorded. The list is checked from three sides: the window's own answers, the settings read back
 * separately, and the menu or dialog built from it. Candidates must be set before the step that
 * looks for the folder, and that includes constructing a window, because its start can run a
 * synchronisation pass.
 */
#include "dropboxtestutil.h"
#include "hnxdocument.h"
#include "hnxdropboxhostdb.h"
#include "hnxmainwindow.h"
#include "hnxsynclistdialog.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"

#include <QAction>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>

#include <memory>

using namespace dropboxtest;

// Where the Dropbox folder is (the client's host.db, else the user's choice), the list of
// registered diaries in the settings, the synchronised-files menu and the list dialog.
class TestDropboxFolder : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // Lives as long as the test object, not one test, so files written by one test are still there
    // for the next one run on the same object. Names that stand for missing diaries, such as
    // Gone.mf2 and Fehlt.mf2, must therefore stay unwritten everywhere.
    QTemporaryDir tmp;

    // Returns the paths in menu order. They come from each action's data, since its text shows
    // just the file name. The menu is looked up through w on each call, so this also works after a
    // test has replaced the window.
    QStringList menuPaths() const
    {
        QStringList paths;
        const auto *menu = w->findChild<QMenu *>(QStringLiteral("menuSyncFiles"));
        for (QAction *a : menu->actions())
            paths << a->data().toString();
        return paths;
    }

    // Reads the list with a QSettings of its own instead of asking the window, so a change that
    // reached the window's memory but not the settings shows up as a difference.
    static QStringList storedPaths()
    {
        QSettings settings;
        QStringList paths;
        // Returns the number of stored entries, or 0 when the array is missing, in which case the
        // loop does not run and the result is empty.
        const int n = settings.beginReadArray(QStringLiteral("syncFileList/syncFiles"));
        for (int i = 0; i < n; ++i) {
            settings.setArrayIndex(i);
            paths << settings.value(QStringLiteral("filePath")).toString();
        }
        settings.endArray();
        return paths;
    }

protected:
    void setUp() override
    {
        // This host.db is not created by any test, so each one begins without a client file unless
        // it sets other candidates. It has to come before openWindow, whose start may already look
        // for the folder.
        HNXDropboxHostDb::setCandidates({tmp.filePath(QStringLiteral("nowhere/host.db"))});
        openWindow();
    }
    void tearDown() override
    {
        // The window goes first, so that whatever it does while closing still sees the candidates
        // of the test.
        closeWindow();
        HNXDropboxHostDb::setCandidates({});
    }

private slots:
    // folderNamed is separate from the result because readFolder hands back the path it read even
    // when that path is unusable: a file or a deleted folder gives Unusable and still fills in the
    // name, which a message to the user can then quote.
    void hostDb_data()
    {
        QTest::addColumn<QString>("fixture");
        // The enum travels through the table as int, which needs no metatype declaration.
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("folderNamed");
        QTest::newRow("missing") << "missing" << int(HNXDropboxHostDb::NoHostDb) << false;
        QTest::newRow("garbage") << "garbage" << int(HNXDropboxHostDb::Unusable) << false;
        QTest::newRow("only one line") << "oneline" << int(HNXDropboxHostDb::Unusable) << false;
        QTest::newRow("naming a file") << "file" << int(HNXDropboxHostDb::Unusable) << true;
        QTest::newRow("naming a deleted folder") << "deleted" << int(HNXDropboxHostDb::Unusable) << true;
        QTest::newRow("spaces and umlauts") << "umlauts" << int(HNXDropboxHostDb::Found) << true;
        QTest::newRow("no line end after the path") << "noeol" << int(HNXDropboxHostDb::Found) << true;
        QTest::newRow("first line of 3 GB without a line end") << "hugefirst" << int(HNXDropboxHostDb::Unusable)
                                                              << false;
    }

    // host.db as the client writes it, its second line made by `base64 -w0`.
    void hostDb()
    {
        QFETCH(QString, fixture);
        QFETCH(int, result);
        QFETCH(bool, folderNamed);
        QTemporaryDir dir;
        const QString hostDb = dir.filePath(QStringLiteral("client/host.db"));
        // Stays empty in the cases that name no usable path, and is compared only when folderNamed
        // is true.
        QString named;
        if (fixture == QLatin1String("garbage")) {
            QDir().mkpath(dir.filePath(QStringLiteral("client")));
            QVERIFY(writeFile(hostDb, "line one\n!!!*** ???\nmore\n"));
        } else if (fixture == QLatin1String("oneline")) {
            QDir().mkpath(dir.filePath(QStringLiteral("client")));
            QVERIFY(writeFile(hostDb, "only the first line\n"));
        } else if (fixture == QLatin1String("file")) {
            named = dir.filePath(QStringLiteral("a file.txt"));
            QVERIFY(writeFile(named, "x"));
            QVERIFY(writeHostDb(hostDb, named.toUtf8()));
        } else if (fixture == QLatin1String("deleted")) {
            // The folder is deliberately not created: a well-formed host.db that points to nothing
            // is what the deleted case needs.
            named = dir.filePath(QStringLiteral("Gone Dropbox"));
            QVERIFY(writeHostDb(hostDb, named.toUtf8()));
        } else if (fixture == QLatin1String("umlauts") || fixture == QLatin1String("noeol")) {
            named = dir.filePath(QStringLiteral("Mein Dropbox Ördner mit Äußerem"));
            QVERIFY(QDir().mkpath(named));
            // The last argument is false for "noeol", which leaves out the line end after the
            // encoded path. The path must come out the same either way.
            QVERIFY(writeHostDb(hostDb, named.toUtf8(), fixture == QLatin1String("umlauts")));
        } else if (fixture == QLatin1String("hugefirst")) {
            // A real folder's line after a first line of 3 GB (a sparse file: no disk is used).
            const QString real = dir.filePath(QStringLiteral("Dropbox"));
            QVERIFY(QDir().mkpath(real));
            QVERIFY(writeHostDb(hostDb, real.toUtf8()));
            QFile file(hostDb);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Skips the original first line, so that readAll picks up just the encoded path, to be
            // put back behind the huge line.
            file.readLine();
            const QByteArray secondLine = "\n" + file.readAll();
            // The LL suffix makes the shift 64 bits wide: 3 * 2^30 is 3221225472, more than a
            // 32-bit int can hold.
            const qint64 firstLine = 3LL << 30;
            // Cutting to 0 first drops the old text, so the whole stretch up to 3 GB is a hole
            // that reads as zero bytes. With the line end written behind it, the first line is
            // exactly firstLine bytes long.
            QVERIFY(file.resize(0) && file.resize(firstLine));
            QVERIFY(file.seek(firstLine));
            QVERIFY(file.write(secondLine) == secondLine.size());
        }
        HNXDropboxHostDb::setCandidates({hostDb});
        QString folder;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(int(HNXDropboxHostDb::readFolder(&folder)), result);
        // The result code alone would not reveal a reader that works through all 3 GB before
        // giving up, so the time is checked as well.
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        if (folderNamed)
            QCOMPARE(folder, named);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        // Twelve characters with two padding signs give 7 bytes; the carriage return and line feed
        // behind them must add nothing.
        QTest::newRow("line end skipped") << QByteArray("L2hvbWUvYQ==\r\n") << QByteArray("/home/a");
        // The characters after the padding would decode to "/etc" by themselves. They must not be
        // appended to the path.
        QTest::newRow("stops at the first =") << QByteArray("L2hvbWUvYQ==L2V0Yw==") << QByteArray("/home/a");
        QTest::newRow("no padding") << QByteArray("L2hvbWUv") << QByteArray("/home/");
        QTest::newRow("characters outside the alphabet skipped") << QByteArray("L2h v*bW\nUv") << QByteArray("/home/");
        // QQBC decodes to the three bytes 41 00 42 (hex). The zero ends the text, so the B behind
        // it is dropped and only "A" remains.
        QTest::newRow("zero byte ends it") << QByteArray("QQBC") << QByteArray("A");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void decode()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(HNXDropboxHostDb::decode(text), expected);
    }

    void decodeIsBounded()
    {
        // 20000 bytes become 26668 base64 characters. The check below has force only as long as
        // MaxDecoded is smaller than 20000.
        const QByteArray huge = QByteArray(20000, 'A').toBase64();
        QVERIFY(HNXDropboxHostDb::decode(huge).size() <= HNXDropboxHostDb::MaxDecoded);
    }

    // Of two client files the first candidate wins.
    void firstCandidateWins()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("A")), b = dir.filePath(QStringLiteral("B"));
        QDir().mkpath(a);
        QDir().mkpath(b);
        QVERIFY(writeHostDb(dir.filePath(QStringLiteral("roaming/host.db")), a.toUtf8()));
        QVERIFY(writeHostDb(dir.filePath(QStringLiteral("local/host.db")), b.toUtf8()));
        HNXDropboxHostDb::setCandidates(
            {dir.filePath(QStringLiteral("roaming/host.db")), dir.filePath(QStringLiteral("local/host.db"))});
        QString folder;
        // 0 means that a folder was found or chosen; a cancelled search returns 1, as
        // deletedFolderAndCancel shows. Both folders exist here, so nothing but the order of the
        // candidates decides.
        QCOMPARE(w->dropboxFolder(&folder), 0);
        QCOMPARE(folder, a);
        QCOMPARE(HNXMainWindow::appFolderOf(folder), a + QStringLiteral("/Apps/Velquist"));
    }

    // Without host.db the user is asked once per run; the chosen folder serves silently afterwards.
    void chosenFolderServesTheRun()
    {
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        prompt.answerFile(QStringLiteral("Dropbox-Hauptordner wählen"), dir.path());
        QString folder;
        QCOMPARE(w->dropboxFolder(&folder), 0);
        QCOMPARE(folder, dir.path());
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Es wurde kein Dropbox-Ordner auf Ihrem System gefunden!")), 1);
        // The expected text is exactly 30 characters long, so only the beginning of the
        // explanation is fixed and the rest may be reworded.
        QCOMPARE(prompt.messages().first().informativeText.left(30), QStringLiteral("Bei Auswahl des Dropbox-Ordner"));
        // Forgets the boxes of the first call, so that the empty list below speaks for the second
        // call alone.
        prompt.clear();
        QString again;
        QCOMPARE(w->dropboxFolder(&again), 0);
        QCOMPARE(again, dir.path());
        QVERIFY(prompt.messages().isEmpty());
    }

    // host.db naming a deleted folder: that box, even after a folder was chosen in this run; cancelling
    // with registered diaries offers to switch them all off, and refusing keeps them.
    void deletedFolderAndCancel()
    {
        QTemporaryDir dir;
        const QString gone = dir.filePath(QStringLiteral("Gone"));
        const QString hostDb = dir.filePath(QStringLiteral("host.db"));
        QVERIFY(writeHostDb(hostDb, gone.toUtf8()));
        {
            ScriptedPrompt prompt;
            prompt.answer(QStringLiteral("Es wurde kein Dropbox-Ordner"), 0); // "Dropbox-Ordner wählen"
            prompt.answerFile(QStringLiteral("Dropbox-Hauptordner wählen"), dir.path());
            QString folder;
            // With no host.db at all the user's choice is taken and remembered. That sets up the
            // case below, where a host.db turns up that names a deleted folder and must win over
            // the remembered choice.
            HNXDropboxHostDb::setCandidates({dir.filePath(QStringLiteral("none"))});
            QCOMPARE(w->dropboxFolder(&folder), 0);
        }
        HNXDropboxHostDb::setCandidates({hostDb});
        // The offer to switch synchronisation off needs at least one registered diary. The file
        // itself need not exist for that.
        w->addToSyncFileList(dir.filePath(QStringLiteral("Bau.mf2")), QDateTime::currentDateTime());
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("existiert nicht"), 1);    // "Abbrechen"
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 1); // keep them
        QString folder;
        QCOMPARE(w->dropboxFolder(&folder), 1);
        QCOMPARE(
            boxesSaying(prompt, QStringLiteral("Der Dropbox-Ordner\n") + gone + QStringLiteral("\nexistiert nicht.")),
            1);
        QCOMPARE(
            boxesSaying(prompt, QStringLiteral("Synchronisation über Dropbox für diese Dokumente jetzt ausschalten?")),
            1);
        QCOMPARE(w->syncFilePaths().size(), 1);
        // The second round gets its own answers and differs only in the last one: index 0 switches
        // off, which must empty both the window's list and the settings.
        prompt.answer(QStringLiteral("existiert nicht"), 1);
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 0); // "Synchronisation ausschalten"
        QCOMPARE(w->dropboxFolder(&folder), 1);
        QVERIFY(w->syncFilePaths().isEmpty());
        QVERIFY(storedPaths().isEmpty());
    }

    // The list: absolute paths, newest first, one entry per path, letter case counts, kept in the
    // settings and read back by the next window.
    void listOperations()
    {
        // Makes the relative name "Bau.mf2" stand for the file in tmp, so the test can show that
        // relative and absolute spellings lead to the same entry. The working directory belongs to
        // the whole process and is not set back here.
        QDir::setCurrent(tmp.path());
        const QDateTime t1(QDate(2024, 3, 1), QTime(10, 0, 0));
        w->addToSyncFileList(QStringLiteral("Bau.mf2"), t1);
        const QString abs = tmp.filePath(QStringLiteral("Bau.mf2"));
        QVERIFY(w->isInSyncFileList(QStringLiteral("Bau.mf2")));
        QVERIFY(w->isInSyncFileList(abs));
        QVERIFY(!w->isInSyncFileList(tmp.filePath(QStringLiteral("bau.mf2"))));
        w->addToSyncFileList(tmp.filePath(QStringLiteral("bau.mf2")), t1);
        // Before this call the list is bau.mf2, Bau.mf2. Registering Bau.mf2 again must leave two
        // entries in swapped order, not three.
        w->addToSyncFileList(abs, t1); // equal entry: moves to the front
        QCOMPARE(w->syncFilePaths(), (QStringList{abs, tmp.filePath(QStringLiteral("bau.mf2"))}));
        QCOMPARE(storedPaths(), w->syncFilePaths());
        QCOMPARE(w->lastSyncTime(abs), t1);
        QVERIFY(!w->lastSyncTime(tmp.filePath(QStringLiteral("other.mf2"))).isValid());
        QCOMPARE(w->findSyncFileNamed(QStringLiteral("bau.mf2")), tmp.filePath(QStringLiteral("bau.mf2")));
        // The search wants the full file name with its ending; a bare base name finds nothing.
        QVERIFY(w->findSyncFileNamed(QStringLiteral("Keller")).isEmpty());
        // Names are compared whole: "au.mf2" is not "Bau.mf2".
        QVERIFY(w->findSyncFileNamed(QStringLiteral("au.mf2")).isEmpty());

        // setLastSync takes the file's time in whole seconds
        QVERIFY(writeFile(abs, "x"));
        // The .750 tells cutting from rounding: the stored time must be 07:08:09, while rounding
        // would give 07:08:10.
        QVERIFY(touch(abs, QStringLiteral("2024-05-06 07:08:09.750")));
        QVERIFY(w->setLastSync(abs));
        QCOMPARE(w->lastSyncTime(abs), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        QVERIFY(!w->setLastSync(tmp.filePath(QStringLiteral("other.mf2"))));

        // The old window is gone before the next one is built, so the list checked below can only
        // come from the settings.
        w.reset();
        {
            // The start-up pass finds no Dropbox folder; the user keeps the diaries registered.
            ScriptedPrompt prompt;
            prompt.answer(QStringLiteral("Es wurde kein Dropbox-Ordner"), 1);
            prompt.answer(QStringLiteral("jetzt ausschalten?"), 1);
            w = std::make_unique<HNXMainWindow>();
            QCOMPARE(boxesSaying(prompt, QStringLiteral("Die Dropbox Synchronisation wurde abgebrochen.")), 1);
        }
        QCOMPARE(w->syncFilePaths(), (QStringList{abs, tmp.filePath(QStringLiteral("bau.mf2"))}));
        QCOMPARE(w->lastSyncTime(abs), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
        w->removeFromSyncFileList(QStringLiteral("Bau.mf2"));
        QCOMPARE(storedPaths(), QStringList{tmp.filePath(QStringLiteral("bau.mf2"))});
    }

    // Registering for Dropbox takes a diary off the manual list; the menu shows Dropbox diaries
    // first, is hidden while both lists are empty, and its entries open their diary.
    void menu()
    {
        auto *menu = w->findChild<QMenu *>(QStringLiteral("menuSyncFiles"));
        QVERIFY(!menu->menuAction()->isVisible());
        const QString manual = tmp.filePath(QStringLiteral("Hand.mf2"));
        const QString diary = tmp.filePath(QStringLiteral("Auto.mf2"));
        QVERIFY(saveNewDiary(w.get(), manual));
        QVERIFY(saveNewDiary(w.get(), diary));
        {
            QSettings settings;
            // The manual list is written straight into the settings. The enclosing block ends the
            // QSettings object, and with it the write, before the new window reads the list.
            settings.beginWriteArray(QStringLiteral("manualSynch/syncFiles"));
            settings.setArrayIndex(0);
            settings.setValue(QStringLiteral("filePath"), manual);
            settings.setArrayIndex(1);
            settings.setValue(QStringLiteral("filePath"), tmp.filePath(QStringLiteral("Gone.mf2")));
            settings.endArray();
        }
        w.reset();
        w = std::make_unique<HNXMainWindow>();
        // The boxes of the new window's open have it as their owner.
        g_mainWindow = w.get();
        // The earlier pointer died with the old window, so the menu has to be looked up again.
        menu = w->findChild<QMenu *>(QStringLiteral("menuSyncFiles"));
        QCOMPARE(menuPaths(), QStringList{manual}); // the missing file is dropped at start
        QVERIFY(menu->menuAction()->isVisible());
        w->addToSyncFileList(diary, QDateTime::currentDateTime());
        QCOMPARE(menuPaths(), (QStringList{diary, manual}));
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Auto.mf2"));
        // The menu must still have two entries afterwards: manual moves to the front as the newest
        // Dropbox diary and leaves the manual list, instead of appearing in both.
        w->addToSyncFileList(manual, QDateTime::currentDateTime());
        QCOMPARE(menuPaths(), (QStringList{manual, diary}));
        QVERIFY(w->findManualSynchFileNamed(QStringLiteral("Hand")).isEmpty());

        // The entry opens its diary; without a Dropbox folder the open says so and opens it anyway.
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Es wurde kein Dropbox-Ordner"), 1);
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 1);
        // The order is now manual, diary, so the last entry is Auto.mf2.
        menu->actions().last()->trigger();
        QCOMPARE(w->currentDocumentObject()->filepath(), diary);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Die Synchronisation der Datei")), 1);
        // The window went without closing the diary: its working copy is taken over, and the open says so.
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Arbeitskopie wurde übernommen")), 1);
        // The manual list has been empty since its one diary was registered for Dropbox, so
        // clearing this list leaves both empty and the menu must hide.
        w->clearSyncFileList(false);
        QVERIFY(!menu->menuAction()->isVisible());
    }

    // The list dialog: nothing registered shows only a box; "Datei öffnen" without a choice warns and
    // stays; a double click opens the diary and closes the dialog.
    void listDialog()
    {
        {
            ScriptedPrompt prompt;
            w->showSyncListDialog();
            QCOMPARE(boxesSaying(prompt,
                                 QStringLiteral("Die Synchronisation über Dropbox ist für keine Datei eingeschaltet.")),
                     1);
        }
        const QString diary = tmp.filePath(QStringLiteral("Liste.mf2"));
        QVERIFY(saveNewDiary(w.get(), diary));
        // Replaces the diary just saved with an untitled one. Otherwise the later check of
        // filepath would hold even if the dialog opened nothing.
        QVERIFY(w->newDocument());
        w->addToSyncFileList(diary, QDateTime::currentDateTime());
        // Registered last, so it takes row 0 and pushes diary to row 1, the row used below.
        w->addToSyncFileList(tmp.filePath(QStringLiteral("Zweite.mf2")), QDateTime::currentDateTime());

        HNXSyncListDialog dialog(w.get());
        dialog.mainWindow = w.get();
        dialog.show();
        QCOMPARE(dialog.fileList()->count(), 2);
        QCOMPARE(dialog.fileList()->item(1)->text(), diary);
        ScriptedPrompt prompt;
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("openFileButton")), Qt::LeftButton);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Bitte wählen Sie zunächst eine Datei aus.")), 1);
        QVERIFY(dialog.isVisible());

        // Declining the save question of the open diary keeps the dialog as it is.
        g_documentModified = true;
        prompt.answer(QStringLiteral("Möchten Sie die Änderungen speichern?"), int(QMessageBox::Cancel));
        emit dialog.fileList()->itemDoubleClicked(dialog.fileList()->item(1));
        QVERIFY(dialog.isVisible());
        QVERIFY(w->currentDocumentObject()->isNew());
        QCOMPARE(dialog.fileList()->count(), 2);
        // Without this the next double click would raise the save question again instead of going
        // on to open the diary.
        g_documentModified = false;

        prompt.answer(QStringLiteral("Es wurde kein Dropbox-Ordner"), 1);
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 1);
        prompt.answer(QStringLiteral("Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.").arg(diary),
                      QMessageBox::Ok);
        emit dialog.fileList()->itemDoubleClicked(dialog.fileList()->item(1));
        QCOMPARE(w->currentDocumentObject()->filepath(), diary);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A diary the open cannot open: a new untitled diary and the dialog closes.
    void listDialogMissingDiary()
    {
        // Registered but not on disk, so the open first fails to synchronise and then finds no
        // file; both boxes are scripted below.
        w->addToSyncFileList(tmp.filePath(QStringLiteral("Fehlt.mf2")), QDateTime::currentDateTime());
        HNXSyncListDialog dialog(w.get());
        dialog.mainWindow = w.get();
        dialog.show();
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Es wurde kein Dropbox-Ordner"), 1);
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 1);
        prompt.answer(QStringLiteral("Die Synchronisation der Datei %1 konnte nicht durchgeführt werden.")
                          .arg(tmp.filePath(QStringLiteral("Fehlt.mf2"))),
                      QMessageBox::Ok);
        prompt.answer(QStringLiteral("Die Datei\n%1\nexistiert nicht.").arg(tmp.filePath(QStringLiteral("Fehlt.mf2"))),
                      QMessageBox::Ok);
        dialog.fileList()->setCurrentRow(0);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("openFileButton")), Qt::LeftButton);
        QVERIFY(w->currentDocumentObject()->isValid());
        QVERIFY(w->currentDocumentObject()->isNew());
        QVERIFY(!dialog.isVisible());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file:
// its meta-object code has to be compiled in this same unit, after the class.
HNX_TEST_MAIN(TestDropboxFolder)
#include "tst_dropboxfolder.moc"
