#include "budgetclock.h"
#include "craftedjournal.h"
#include "drivenclock.h"
#include "dropboxtestutil.h"
#include "hnxdiaryfolder.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxdropboxhostdb.h"
#include "hnxlockfile.h"
#include "hnxmainwindow.h"
#include "hnxmasterdatafile.h"
#include "hnxpaths.h"
#include "hnxreportsynchronisation.h"
#include "hnxsafefile.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "hnxworkingcopy.h"
#include "oddfiles.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"
#include "storefixture.h"
#include "workbudget.h"

#include <QAction>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace dropboxtest;

namespace
{
const QString LastSync = QStringLiteral("2024-03-01 12:00:00");

QString when(int offset, bool dropboxSide)
{
    if (offset == 0)
        return LastSync;
    if (offset < 0)
        return dropboxSide ? QStringLiteral("2024-03-01 10:30:00") : QStringLiteral("2024-03-01 11:00:00");
    return dropboxSide ? QStringLiteral("2024-03-01 14:00:00") : QStringLiteral("2024-03-01 13:00:00");
}

QDateTime modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QByteArray md5(const QString &path)
{
    return QCryptographicHash::hash(readAll(path), QCryptographicHash::Md5).toHex();
}
} // namespace

// The synchronisation pass and its copies: which side wins by the modification times, conflict
// backups beside the local diary, the backups of a replaced local diary, missing files, copies
// that fail, and the Dropbox steps of opening, saving and closing.
class TestDropboxPass : public HNXWindowTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<DropboxSetup> box;

    QString local(const QString &name = QStringLiteral("Bau.mf2")) const { return box->localFile(name); }
    QString remote(const QString &name = QStringLiteral("Bau.mf2")) const { return box->appFile(name); }

    // A registered pair of small diaries with the given labels and times.
    void registerPair(const QString &localLabel, const QString &localTime, const QString &remoteLabel,
                      const QString &remoteTime)
    {
        QVERIFY(writeFile(local(), smallDiary(localLabel)));
        QVERIFY(writeFile(remote(), smallDiary(remoteLabel)));
        QVERIFY(touch(local(), localTime));
        QVERIFY(touch(remote(), remoteTime));
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }

protected:
    void setUp() override
    {
        box = std::make_unique<DropboxSetup>();
        openWindow();
    }
    void tearDown() override
    {
        closeWindow();
        box.reset();
    }

private slots:
    void decisionTable_data()
    {
        QTest::addColumn<int>("localOffset"); // against the last synchronisation: -1 earlier, 0 same, 1 later
        QTest::addColumn<int>("remoteOffset");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("winner"); // "local", "remote" or "" (nothing copied)
        QTest::addColumn<QString>("reason"); // a fragment of the conflict box, empty for none
        QTest::newRow("local older than last sync, Dropbox same") << -1 << 0 << 1 << "local"
                                                                  << "Das Datum der Datei";
        QTest::newRow("local older, Dropbox newer") << -1 << 1 << 1 << "local"
                                                    << "Das Datum der Datei";
        QTest::newRow("local same, Dropbox older") << 0 << -1 << 1 << "local"
                                                   << "Das Datum der Dropbox-Datei";
        QTest::newRow("local newer, Dropbox older") << 1 << -1 << 1 << "local"
                                                    << "Das Datum der Dropbox-Datei";
        QTest::newRow("both changed") << 1 << 1 << 1 << "local"
                                      << "Sowohl die lokale Datei";
        QTest::newRow("neither changed") << 0 << 0 << 0 << ""
                                         << "";
        QTest::newRow("only Dropbox changed") << 0 << 1 << 2 << "remote"
                                              << "";
        QTest::newRow("only local changed") << 1 << 0 << 1 << "local"
                                            << "";
    }

    // Times set with touch drive the decision; the copy keeps its source's time, lastSync follows.
    void decisionTable()
    {
        QFETCH(int, localOffset);
        QFETCH(int, remoteOffset);
        QFETCH(int, code);
        QFETCH(QString, winner);
        QFETCH(QString, reason);
        registerPair("local version", when(localOffset, false), "dropbox version", when(remoteOffset, true));
        const QDateTime localBefore = modified(local()), remoteBefore = modified(remote());
        ScriptedPrompt prompt;
        QCOMPARE(w->syncFile(local(), QDir::toNativeSeparators(box->appFolder)), code);

        const QString backup = local(QStringLiteral("Bau.dropbox_backup.mf2"));
        if (winner.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
            QCOMPARE(readAll(local()), smallDiary("local version"));
            QCOMPARE(readAll(remote()), smallDiary("dropbox version"));
            QCOMPARE(modified(local()), localBefore);
            QCOMPARE(modified(remote()), remoteBefore);
            return;
        }
        const QByteArray content = smallDiary(winner == QLatin1String("local") ? "local version" : "dropbox version");
        QCOMPARE(readAll(local()), content);
        QCOMPARE(readAll(remote()), content);
        QCOMPARE(modified(local()), winner == QLatin1String("local") ? localBefore : remoteBefore);
        QCOMPARE(modified(remote()), modified(local()));
        QCOMPARE(w->lastSyncTime(local()), HNXMainWindow::syncFileTime(QFileInfo(local())));
        QCOMPARE(QFileInfo::exists(backup), !reason.isEmpty());
        if (!reason.isEmpty()) {
            QCOMPARE(readAll(backup), smallDiary("dropbox version"));
            QCOMPARE(boxesSaying(prompt, reason), 1);
            // the box names the backup that was made
            QCOMPARE(boxesSaying(prompt, QStringLiteral("Ein Backup der Dropbox-Datei finden Sie unter\n") +
                                             QDir::toNativeSeparators(backup)),
                     1);
        } else if (winner == QLatin1String("remote")) {
            QCOMPARE(readAll(local() + QStringLiteral(".bak")), smallDiary("local version"));
        }
    }

    void oddFileAtTheConflictBackupName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to nowhere") << "dangling link";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("pipe at the oldest backup, a copy from Dropbox cut off") << "pipe at backup";
    }

    // Nothing under a name the pass fills (a link to nowhere, a pipe at the conflict backup's or a
    // backup's name) is followed, written or waited on: the pass ends at once, makes no file where
    // a link points, and the boxes name where things went.
    void oddFileAtTheConflictBackupName()
    {
        QFETCH(QString, kind);
        const QString elsewhere = box->localFile(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString planted = elsewhere + QStringLiteral("/planted.txt");
        const QString backupName = local(QStringLiteral("Bau.dropbox_backup.mf2"));
        QString odd = backupName;
        if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(planted, backupName));
            registerPair("local version", when(1, false), "dropbox version", when(1, true));
        } else if (kind == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(backupName).constData(), 0600), 0);
            registerPair("local version", when(1, false), "dropbox version", when(1, true));
        } else {
            registerPair("local version", when(0, false), "dropbox version", when(1, true));
            odd = HNXDiaryWriter::backupPath(local(), 4);
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
            QVERIFY(writeFile(HNXSafeFile::keptPreviousPath(local()), smallDiary("former local")));
        }
        PipeUnblocker unblocker({odd}, int(hnxtest::hangGuard()));
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Fehler Dropbox Synchronisation"));
        prompt.tolerate(QStringLiteral("Dropbox Synchronisation"));
        const int code = w->syncFile(local(), QDir::toNativeSeparators(box->appFolder));
        QSettings().remove(QStringLiteral("file/NumberOfBackups"));
        QVERIFY2(!unblocker.unblockedReader(), "a pipe was waited on");
        QVERIFY(!QFileInfo::exists(planted));
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.text(i);
        if (kind == QLatin1String("pipe at backup")) {
            QCOMPARE(code, 2);
            QVERIFY2(told.join(QLatin1Char('\n')).contains(QStringLiteral("beiseitegelegt als")),
                     qPrintable(told.join(QLatin1Char('\n'))));
            QCOMPARE(readAll(local()), smallDiary("dropbox version"));
            return;
        }
        QCOMPARE(code, 1);
        // The Dropbox copy went to the next free name, and the box says which.
        const QString used = local(QStringLiteral("Bau.dropbox_backup.01.mf2"));
        QCOMPARE(readAll(used), smallDiary("dropbox version"));
        QVERIFY2(told.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(used)),
                 qPrintable(told.join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(backupName).isSymLink() || kind == QLatin1String("pipe"));
    }

    void oddFileUnderEveryPassName_data()
    {
        QTest::addColumn<QString>("where"); // "shared" or "local"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("direction");
        const QList<QPair<QString, QString>> names{{"shared", "Bau.mf2"},         {"shared", "Bau.mf2.mfsave-Ab12Cd"},
                                                   {"shared", "Bau.mf2-journal"}, {"shared", "Bau.mf2.workingcopy"},
                                                   {"local", "Bau.mf2.bak"},      {"local", "Bau.mf2.mfsave-backup"},
                                                   {"local", "Bau.mf2-journal"},  {"local", "Bau.dropbox_backup.mf2"}};
        const QStringList directions{"copy out", "copy in", "conflict"};
        for (const auto &name : names)
            for (const QString &kind : oddfiles::kinds())
                for (const QString &direction : directions)
                    QTest::newRow(qPrintable(name.first + " " + name.second + ", " + kind + ", " + direction))
                        << name.first << name.second << kind << direction;
    }

    // Whatever lies under a name the pass uses, in the shared folder or beside the diary, costs no
    // hang, no write through it and no backup; where it no longer lies under its name, the user
    // was told where it went, and nothing kept shows as a diary.
    void oddFileUnderEveryPassName()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, direction);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        const QString elsewhere = box->root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        const QByteArray victimBytes("Angebot, nicht anfassen");
        QVERIFY(writeFile(victim, victimBytes));
        const QString nowhere = elsewhere + QStringLiteral("/nirgends");
        if (direction == QLatin1String("copy out"))
            registerPair("local version", when(1, false), "dropbox version", when(0, true));
        else if (direction == QLatin1String("copy in"))
            registerPair("local version", when(0, false), "dropbox version", when(1, true));
        else
            registerPair("local version", when(1, false), "dropbox version", when(1, true));
        const QString folder = where == QLatin1String("shared") ? box->appFolder : box->local;
        QList<QByteArray> backups;
        for (int k = 0; k < 2; ++k) {
            if (where == QLatin1String("local") && QFileInfo(HNXDiaryWriter::backupPath(local(), k)).fileName() == name)
                continue;
            backups << "Backup " + QByteArray::number(k);
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(local(), k), backups.last()));
        }
        const QString odd = folder + QLatin1Char('/') + name;
        QFile::remove(odd);
        struct stat planted;
        QVERIFY(oddfiles::plant(kind, odd, victim, nowhere, &planted));

        PipeUnblocker unblocker({odd}, int(hnxtest::hangGuard()));
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Fehler Dropbox Synchronisation"));
        prompt.tolerate(QStringLiteral("Dropbox Synchronisation"));
        prompt.tolerate(QStringLiteral("Dateifehler"));
        w->syncFile(local(), QDir::toNativeSeparators(box->appFolder));
        QSettings().remove(QStringLiteral("file/NumberOfBackups"));
        QVERIFY2(!unblocker.unblockedReader(), "a pipe was waited on");
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.text(i);
        const QString said = told.join(QLatin1Char('\n'));

        QCOMPARE(readAll(victim), victimBytes);
        QVERIFY2(!QFileInfo::exists(nowhere), "a file was made where a link pointed");
        static const QRegularExpression diaryName(QStringLiteral("^Bau(\\.dropbox_backup(\\.[0-9]+)?)?\\.mf2$"));
        const QStringList here = oddfiles::entries({box->local, box->appFolder});
        for (const QString &entry : here)
            QVERIFY2(!entry.endsWith(QLatin1String(".mf2")) || diaryName.match(QFileInfo(entry).fileName()).hasMatch(),
                     qPrintable(entry + " would be listed as a diary"));
        const QByteArrayList contents = oddfiles::contents(here);
        for (const QByteArray &backup : qAsConst(backups))
            QVERIFY2(contents.contains(backup), qPrintable(backup + " is gone: " + here.join(u' ') + "\n" + said));
        const QString unnamed = oddfiles::unnamedMove(odd, planted, here, said);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed));
    }

    void linkToNowhereIsNoTarget_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("first import") << "first import";
        QTest::newRow("card export") << "card export";
    }

    // A link to a file that does not exist is no target for a copy: it stays as it is, nothing is
    // made where it points, and the user is told.
    void linkToNowhereIsNoTarget()
    {
        QFETCH(QString, route);
        const QString elsewhere = box->root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString nowhere = elsewhere + QStringLiteral("/Bau.mf2");
        const QString target = box->local + QStringLiteral("/Bau.mf2");
        QCOMPARE(::symlink(QFile::encodeName(nowhere).constData(), QFile::encodeName(target).constData()), 0);
        if (route == QLatin1String("card export"))
            QVERIFY(saveNewDiary(w.get(), box->root.filePath(QStringLiteral("Quelle.mf2"))));
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Dateifehler"));
        prompt.tolerate(QStringLiteral("Fehler"));
        if (route == QLatin1String("first import")) {
            const QString offered = box->appFile(QStringLiteral("Bau.mf2"));
            QVERIFY(writeFile(offered, smallDiary("neu")));
            prompt.answer(QStringLiteral("Sie können ein neues Merkfolio von einem anderen Gerät"), 0);
            prompt.answerFile(QStringLiteral("Datei auswählen"), offered);
            prompt.answer(QStringLiteral("in einen lokalen Ordner kopiert"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Wählen Sie im folgenden Dialog den Ordner"), QMessageBox::Ok);
            prompt.answerFile(QStringLiteral("Dropbox Synchronisation"), box->local);
            w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        } else {
            prompt.answerFile(QStringLiteral("Export-Ordner wählen"), target);
            HNXReportSynchronisation sync(w->currentDocumentObject());
            QVERIFY(!sync.copyDocumentToSdCard());
        }
        QVERIFY(!QFileInfo::exists(nowhere));
        QVERIFY(QFileInfo(target).isSymLink());
        QVERIFY2(prompt.saw(QStringLiteral("eine Datei, die es nicht gibt")), qPrintable(prompt.texts().join(u'|')));
    }

    void interruptedCopiesClearedByPass_data()
    {
        QTest::addColumn<int>("remoteOffset");
        QTest::addColumn<QStringList>("backups"); // contents of backup 0, 1, … after the pass
        QTest::addColumn<bool>("atStart");        // the pass of the next program start instead of one diary's
        QTest::newRow("nothing to copy") << 0 << QStringList{"former local", "old backup"} << false;
        QTest::newRow("Dropbox copy comes in")
            << 1 << QStringList{"local version", "former local", "old backup"} << false;
        QTest::newRow("next start, Dropbox copy comes in")
            << 1 << QStringList{"local version", "former local", "old backup"} << true;
    }

    // A pass or save killed part way left half copies beside both files (proved their own by the
    // killed processes' records) and the former local diary under its second name: the next pass
    // of that diary clears the copies and files the former diary as the newest backup, before its
    // own copy moves the backups on, and says so.
    void interruptedCopiesClearedByPass()
    {
        QFETCH(int, remoteOffset);
        QFETCH(QStringList, backups);
        QFETCH(bool, atStart);
        const storefixture::OwnTemporaryFolder temporary;
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        registerPair("local version", when(0, false), "dropbox version", when(remoteOffset, true));
        QVERIFY(writeFile(local() + QStringLiteral(".bak"), smallDiary("old backup")));
        QVERIFY(writeFile(local() + QStringLiteral(".mfsave-backup"), smallDiary("former local")));
        // Copies of killed processes: of the diary, of the Dropbox copy, the backup copy of a copy
        // from Dropbox, and conflict backups.
        for (const QString &target :
             {local(), remote(), local() + QStringLiteral(".bak"), local(QStringLiteral("Bau.dropbox_backup.mf2")),
              local(QStringLiteral("Bau.dropbox_backup.01.mf2"))})
            QVERIFY(!storefixture::killedStagedCopy(target).isEmpty());
        ScriptedPrompt prompt;
        if (atStart) {
            closeWindow();
            openWindow();
            QVERIFY(w->isInSyncFileList(local()));
            QCOMPARE(w->lastSyncTime(local()), HNXMainWindow::syncFileTime(QFileInfo(remote())));
        } else {
            QVERIFY(w->syncFile(local(), QDir::toNativeSeparators(box->appFolder)) >= 0);
        }

        const QStringList leftovers = {QStringLiteral("*mfsave*")};
        QCOMPARE(QDir(box->local).entryList(leftovers, QDir::Files | QDir::Dirs | QDir::Hidden), QStringList());
        QCOMPARE(QDir(box->appFolder).entryList(leftovers, QDir::Files | QDir::Dirs | QDir::Hidden), QStringList());
        for (int k = 0; k < backups.size(); ++k)
            QCOMPARE(readAll(HNXDiaryWriter::backupPath(local(), k)), smallDiary(backups.at(k)));
        QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(local(), backups.size())));
        // One box says what the pass put in place; the start's pass shows its busy notice besides.
        int told = 0;
        for (const HNXMessageRequest &message : prompt.messages())
            told += message.kind != HNXMessageRequest::Notice;
        QCOMPARE(told, 1);
        QVERIFY2(prompt.saw(QStringLiteral("Der Stand vor jenem Speichern ist jetzt die Backup-Datei\n%1\n")
                                .arg(HNXDiaryWriter::backupPath(local(), 0))),
                 qPrintable(prompt.texts().join(u'|')));
    }

    void othersConflictLeftoversStay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a second name of a file elsewhere") << "second name";
        QTest::newRow("a link to a file elsewhere") << "link";
        QTest::newRow("a copy another program still writes") << "open";
    }

    // Under the name of a conflict backup's half-written copy lies something that is no leftover
    // of the user's own: the pass leaves it as it is, name and file, and the file elsewhere too.
    void othersConflictLeftoversStay()
    {
        QFETCH(QString, kind);
        registerPair("local version", when(0, false), "dropbox version", when(0, true));
        const QString elsewhere = box->root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        QVERIFY(writeFile(victim, "Angebot"));
        const QString leftover = local(QStringLiteral("Bau.dropbox_backup.01.mf2.mfsave-Pq56Rs"));
        QProcess writer;
        if (kind == QLatin1String("second name")) {
            QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(leftover).constData()), 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(victim, leftover));
        } else {
            QVERIFY(writeFile(leftover, "halb"));
            writer.setStandardInputFile(leftover);
            writer.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
            QVERIFY(writer.waitForStarted());
        }
        ScriptedPrompt prompt;
        QCOMPARE(w->syncFile(local(), QDir::toNativeSeparators(box->appFolder)), 0);
        writer.kill();
        writer.waitForFinished(int(hnxtest::hangGuard()));
        QVERIFY(QFileInfo::exists(leftover) || QFileInfo(leftover).isSymLink());
        QCOMPARE(QFileInfo(leftover).isSymLink(), kind == QLatin1String("link"));
        QCOMPARE(readAll(victim), QByteArray("Angebot"));
        QCOMPARE(readAll(leftover), kind == QLatin1String("open") ? QByteArray("halb") : QByteArray("Angebot"));
    }

    // A master-data file the app's SQLite left a journal beside is written anew after a save; the
    // earlier file goes aside with its journal, and the user is told where they are.
    void masterDataKeptAsideIsNamed()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->newDocument());
        QVERIFY(QFile::copy(local(), remote()));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), LastSync));
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QVERIFY(writeFile(remote(QStringLiteral("Bau.mdd")), smallDiary("alte Stammdaten")));
        QVERIFY(writeFile(remote(QStringLiteral("Bau.mdd-journal")), QByteArray(512, '\x5a')));
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Dropbox Synchronisation"));
        QCOMPARE(w->openDocument(local(), true, false), 0);
        w->currentDocumentObject()->masterDataChanged.companiesEdited = true;
        g_documentModified = true;
        QCOMPARE(w->saveDocument(false, true), 0);
        const QStringList kept =
            QDir(box->appFolder)
                .entryList({QStringLiteral("Bau.Original-vor-Wiederherstellung-*")}, QDir::Files, QDir::Name);
        QCOMPARE(kept.size(), 2);
        QCOMPARE(readAll(box->appFolder + QLatin1Char('/') + kept.at(0)), smallDiary("alte Stammdaten"));
        QCOMPARE(boxesSaying(prompt, QDir::toNativeSeparators(box->appFolder + QLatin1Char('/') + kept.at(0))), 1);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Bau.mdd-journal")), 1);
    }

    void damagedCopyRefusedAtStart_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("backups");
        for (const char *damage : {"random bytes", "first half", "scrambled pages", "no meta table", "no project table",
                                   "exchange file", "no address list table", "trigger"})
            for (int backups : {0, 5})
                QTest::addRow("%s, %d backups", damage, backups) << QString::fromLatin1(damage) << backups;
    }

    // A newer copy in the Dropbox folder that is no whole diary never takes the local diary's
    // place at start, also where no backups are kept: the local diary and everything beside it
    // stay byte for byte, the user is told which file is damaged, and that file stays as it is,
    // the diary registered with its last synchronisation.
    void damagedCopyRefusedAtStart()
    {
        QFETCH(QString, damage);
        QFETCH(int, backups);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), backups);
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->newDocument());
        QVERIFY(writeFile(local() + QStringLiteral(".bak"), smallDiary("backup")));
        QVERIFY(writeFile(remote(), notAWholeDiary(damage)));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), when(1, true)));
        const QDateTime last = QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        w->addToSyncFileList(local(), last);
        closeWindow();
        const QByteArray mine = md5(local()), theirs = md5(remote());
        const QStringList localFiles = ls(box->local), dropboxFiles = ls(box->appFolder);

        ScriptedPrompt prompt;
        QElapsedTimer timer;
        timer.start();
        openWindow(); // its start runs the pass
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(prompt.saw(QStringLiteral("Die Dropbox-Datei\n%1\nist beschädigt oder keine vollständige "
                                           "Merkfolio-Datei.")
                                .arg(QDir::toNativeSeparators(remote()))),
                 qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(md5(local()), mine);
        QCOMPARE(md5(remote()), theirs);
        QCOMPARE(ls(box->local), localFiles);
        QCOMPARE(ls(box->appFolder), dropboxFiles);
        QVERIFY(w->isInSyncFileList(local()));
        QCOMPARE(w->lastSyncTime(local()), last);
    }

    void workingCopyLeftByCrashAtStart_data()
    {
        QTest::addColumn<bool>("ownCrash"); // left by this user on this computer
        QTest::newRow("this user on this computer") << true;
        QTest::newRow("another user") << false;
    }

    // A crash left the working copy and lock file of a synchronised diary, and the Dropbox copy
    // is newer: the pass at the next start replaces the diary, but the working copy of this user
    // and computer, which open would take over, holds unsaved work: it is kept under a name that
    // says what it is, and the user is told where. Another user's is kept the same way: unsaved
    // work is never deleted.
    void workingCopyLeftByCrashAtStart()
    {
        QFETCH(bool, ownCrash);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->newDocument());
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        closeWindow();
        QVERIFY(writeFile(remote(), smallDiary("dropbox version")));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), when(1, true)));
        const QString workingCopy = HNXWorkingCopy::pathFor(local());
        QVERIFY(QFile::copy(local(), workingCopy));
        hnxtest::sqlite3(workingCopy, QStringLiteral("INSERT INTO meta VALUES ('unsaved', 'Arbeit');"));
        const QString lockFile = HNXLockFile::pathFor(local());
        QVERIFY(writeFile(lockFile, ((ownCrash ? HNXPaths::userName() : QStringLiteral("jemand")) + '\n' +
                                     HNXPaths::computerName() + "\n01.03.24\n11:00\n")
                                        .toUtf8()));
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("lag eine Arbeitskopie aus einer früheren Sitzung"), QMessageBox::Ok);
        openWindow(); // its start runs the pass
        QCOMPARE(readAll(local()), smallDiary("dropbox version"));
        QVERIFY(!QFileInfo::exists(workingCopy));
        const QStringList kept =
            QDir(box->local)
                .entryList({QStringLiteral("Bau.Arbeitskopie-mit-ungespeicherten-Aenderungen-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        {
            const QString keptPath = box->local + QLatin1Char('/') + kept.first();
            // the probe that found it unheld wrote nothing; the unsaved work is there
            QCOMPARE(
                hnxtest::sqlite3(keptPath, QStringLiteral("SELECT value FROM meta WHERE key = 'unsaved';")).trimmed(),
                QStringLiteral("Arbeit"));
            QVERIFY2(prompt.text(-1).contains(QDir::toNativeSeparators(keptPath)), qPrintable(prompt.text(-1)));
        }
        QCOMPARE(boxesSaying(prompt, QStringLiteral("lag eine Arbeitskopie aus einer früheren Sitzung")), 1);
    }

    // The pass at start judges the Dropbox copy before it touches anything of the local diary: a
    // copy that is no whole diary is refused, and the working copy a crash left beside the diary
    // stays where and as it is (the open takes it over later); one box says what was refused.
    void refusedCopyLeavesTheCrashedWorkingCopy()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->newDocument());
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        closeWindow();
        QVERIFY(writeFile(remote(), QByteArray("SQLite format 3").append(40000, '\x01')));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), when(1, true)));
        const QString workingCopy = HNXWorkingCopy::pathFor(local());
        QVERIFY(QFile::copy(local(), workingCopy));
        hnxtest::sqlite3(workingCopy, QStringLiteral("INSERT INTO meta VALUES ('unsaved', 'Arbeit');"));
        QVERIFY(writeFile(HNXLockFile::pathFor(local()),
                          (HNXPaths::userName() + '\n' + HNXPaths::computerName() + "\n01.03.24\n11:00\n").toUtf8()));
        const QByteArray localBefore = readAll(local()), copyBefore = readAll(workingCopy);
        const QStringList filesBefore = QDir(box->local).entryList(QDir::Files | QDir::Hidden);
        ScriptedPrompt prompt;
        openWindow(); // its start runs the pass
        QCOMPARE(readAll(local()), localBefore);
        QCOMPARE(readAll(workingCopy), copyBefore);
        QCOMPARE(QDir(box->local).entryList(QDir::Files | QDir::Hidden), filesBefore);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("ist beschädigt oder keine vollständige Merkfolio-Datei")), 1);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Arbeitskopie")), 0);
    }

    void sideFileBesideLocalDiary_data()
    {
        QTest::addColumn<QString>("journal");
        QTest::newRow("crafted journal cutting the file to three pages") << "crafted";
        QTest::newRow("a pipe") << "pipe";
    }

    // A journal beside the local diary is no part of it (the program saves by rename). A newer
    // Dropbox copy replaces the diary without it being played in first: the former diary and the
    // journal are kept aside untouched and named, and backup 0 is the former diary as it was.
    void sideFileBesideLocalDiary()
    {
        QFETCH(QString, journal);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        QVERIFY(writeFile(local(), smallDiary("local version")));
        QVERIFY(writeFile(remote(), smallDiary("dropbox version")));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), when(1, true)));
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const QString side = local() + QStringLiteral("-journal");
        if (journal == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(side).constData(), 0600), 0);
        } else {
            QByteArray bytes = QByteArray::fromHex("d9d505f920a163d7") + QByteArray::fromHex("00000000") +
                               QByteArray::fromHex("2a2a2a2a") + QByteArray::fromHex("00000003") +
                               QByteArray::fromHex("00000200") + QByteArray::fromHex("00001000");
            bytes.append(512 - bytes.size(), '\0');
            QVERIFY(writeFile(side, bytes));
        }
        const QByteArray mine = readAll(local());
        const QByteArray sideBytes = journal == QLatin1String("pipe") ? QByteArray() : readAll(side);

        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Sie wird nicht angewendet"), QMessageBox::Ok);
        PipeUnblocker unblocker({side}, int(hnxtest::hangGuard()));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(w->syncFile(local(), box->appFolder), 2);
        QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(readAll(local()), smallDiary("dropbox version"));
        QVERIFY(!QFileInfo::exists(side) && !QFileInfo(side).isSymLink());
        QCOMPARE(readAll(local() + QStringLiteral(".bak")), mine);
        const QStringList kept = QDir(box->local)
                                     .entryList({QStringLiteral("Bau.Original-vor-Wiederherstellung-*")},
                                                QDir::Files | QDir::System, QDir::Name);
        QCOMPARE(kept.size(), 2);
        const QString keptDiary = box->local + QLatin1Char('/') + kept.at(0);
        QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-journal"));
        QCOMPARE(readAll(keptDiary), mine);
        if (journal != QLatin1String("pipe"))
            QCOMPARE(readAll(keptDiary + QStringLiteral("-journal")), sideBytes);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + QDir::toNativeSeparators(keptDiary)),
                 qPrintable(prompt.text(0)));
        QCOMPARE(w->lastSyncTime(local()), HNXMainWindow::syncFileTime(QFileInfo(local())));
    }

    void copyToDropboxRefused_data()
    {
        QTest::addColumn<QString>("local"); // what the local diary is
        QTest::addColumn<QString>("text");
        QTest::newRow("journal beside it") << "journal"
                                           << "Neben der Datei liegt Bau.mf2-journal";
        QTest::newRow("an exchange file") << "exchange file"
                                          << "Tabelle id_generator fehlt";
        QTest::newRow("no address list table") << "no address list table"
                                               << "Tabelle addresslist_item fehlt";
        QTest::newRow("a trigger") << "trigger"
                                   << "Trigger oder Sichten";
    }

    // Only a whole diary goes to the Dropbox folder: a local file that is none, or one with a
    // journal beside it, leaves the Dropbox copy byte for byte and the last synchronisation as
    // they were, and the user reads why.
    void copyToDropboxRefused()
    {
        QFETCH(QString, local);
        QFETCH(QString, text);
        QVERIFY(writeFile(this->local(),
                          local == QLatin1String("journal") ? smallDiary("local version") : notAWholeDiary(local)));
        if (local == QLatin1String("journal"))
            QVERIFY(writeFile(this->local() + QStringLiteral("-journal"), QByteArray(512, '\x11')));
        QVERIFY(writeFile(remote(), smallDiary("dropbox version")));
        QVERIFY(touch(this->local(), when(1, false)));
        QVERIFY(touch(remote(), LastSync));
        const QDateTime last = QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        w->addToSyncFileList(this->local(), last);
        const QByteArray theirs = readAll(remote());
        const QStringList dropboxFiles = ls(box->appFolder);

        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Kopieren des Dokuments Bau.mf2 in den Dropbox Ordner"), QMessageBox::Ok);
        QCOMPARE(w->syncFile(this->local(), box->appFolder), -1);
        QVERIFY2(prompt.text(0).contains(text), qPrintable(prompt.text(0)));
        QCOMPARE(readAll(remote()), theirs);
        QCOMPARE(w->lastSyncTime(this->local()), last);
        QCOMPARE(ls(box->appFolder), dropboxFiles);
    }

    void damagedCopyRefusedOnEveryRoute_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("opening the diary") << "open";
        QTest::newRow("keeping the Dropbox version of a conflict") << "conflict";
        QTest::newRow("switching synchronisation off") << "switch off";
        QTest::newRow("first import from the Dropbox folder") << "first import";
    }

    // Every other way a Dropbox copy comes in refuses a damaged one in the same way: the local
    // diary stays, the damaged file is named and left where it is.
    void damagedCopyRefusedOnEveryRoute()
    {
        QFETCH(QString, route);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 5);
        const QString damaged = route == QLatin1String("first import") ? remote(QStringLiteral("Mobil.mf2")) : remote();
        const QString work = box->root.filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        QVERIFY(saveNewDiary(w.get(), local()));
        if (route != QLatin1String("first import")) {
            QVERIFY(copyKeepingTime(local(), remote()));
            w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        }
        if (route == QLatin1String("open"))
            QVERIFY(w->newDocument());
        QFile::remove(damaged);
        QVERIFY(writeFile(damaged, notAWholeDiary(QStringLiteral("first half"))));
        QVERIFY(touch(damaged, QStringLiteral("2035-01-01 00:00:00")));
        const QByteArray theirs = md5(damaged);
        const QByteArray mine = md5(local());

        ScriptedPrompt prompt;
        QElapsedTimer timer;
        timer.start();
        if (route == QLatin1String("open")) {
            QCOMPARE(w->openDocument(local(), true, false), 0);
        } else if (route == QLatin1String("conflict")) {
            prompt.answer(QStringLiteral("Dadurch ist ein Konflikt entstanden"), 1); // "Dropbox-Version behalten"
            prompt.tolerate(QStringLiteral("Fehler Dropbox Synchronisation"));
            g_documentModified = true;
            QCOMPARE(w->saveDocument(false, true), 0);
        } else if (route == QLatin1String("switch off")) {
            prompt.answer(QStringLiteral("Mit dem Ausschalten der Synchronisation über Dropbox"), QMessageBox::Ok);
            w->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->trigger();
        } else {
            prompt.answer(QStringLiteral("Sie können ein neues Merkfolio von einem anderen Gerät"), 0); // "Weiter"
            prompt.answerFile(QStringLiteral("Datei auswählen"), damaged);
            prompt.answer(QStringLiteral("in einen lokalen Ordner kopiert"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Wählen Sie im folgenden Dialog den Ordner"), QMessageBox::Ok);
            prompt.answerFile(QStringLiteral("Dropbox Synchronisation"), work);
            w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        }
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY2(
            prompt.saw(QStringLiteral("Die Dropbox-Datei\n%1\nist beschädigt").arg(QDir::toNativeSeparators(damaged))),
            qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QCOMPARE(md5(damaged), theirs);
        if (route == QLatin1String("first import")) {
            QCOMPARE(ls(work), QStringList());
            QVERIFY(!w->isInSyncFileList(work + QStringLiteral("/Mobil.mf2")));
            return;
        }
        // the conflict saved the local diary first; what stays is that saved diary
        if (route != QLatin1String("conflict"))
            QCOMPARE(md5(local()), mine);
        QCOMPARE(hnxtest::sqlite3(local(), QStringLiteral("PRAGMA quick_check;")).trimmed(), QStringLiteral("ok"));
        QVERIFY(w->isInSyncFileList(local()));
        QVERIFY(w->currentDocumentObject()->isValid());
        QCOMPARE(w->currentDocumentObject()->filepath(), local());
        QCOMPARE(QDir(box->local).entryList({QStringLiteral("*mfsave*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void everyRouteKeepsWhatLayBeside_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("beside");
        const QStringList routes{"save",     "save as",   "pass",        "first import",
                                 "copy out", "successor", "card export", "master-data file"};
        const QStringList besides{
            "journal naming a file elsewhere", "link as working copy",       "link as diary",
            "hard-linked side file",           "side file without its file", "crashed run's working copy"};
        for (const QString &route : routes)
            for (const QString &beside : besides)
                QTest::newRow(qPrintable(route + ", " + beside)) << route << beside;
    }

    // Every route that replaces a diary (or the master-data file) goes through the one replace:
    // what lies beside the target, or beside the file a link as target points to, is kept aside
    // under a free name ending in ".mf2-kept" (".mdd-kept"), never followed, played or written; the file a
    // journal names survives; and the target holds the new file with nothing beside it.
    void everyRouteKeepsWhatLayBeside()
    {
        QFETCH(QString, route);
        QFETCH(QString, beside);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 2);
        const QString elsewhere = box->root.filePath(QStringLiteral("elsewhere"));
        const QString source = box->root.filePath(QStringLiteral("source"));
        QVERIFY(QDir().mkpath(elsewhere) && QDir().mkpath(source));
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        QVERIFY(writeFile(victim, "Angebot"));
        const bool mdd = route == QLatin1String("master-data file");
        const QString folder = mdd || route == QLatin1String("copy out") ? box->appFolder : box->local;
        const QString ending = mdd ? QStringLiteral(".mdd") : QStringLiteral(".mf2");
        const QString target = folder + QStringLiteral("/Bau") + ending;

        // The diary the document routes work on.
        const QString opened = source + QStringLiteral("/Quelle.mf2");
        if (route == QLatin1String("successor") || route == QLatin1String("card export") || mdd)
            QVERIFY(saveNewDiary(w.get(), opened));
        const QString incoming = source + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(incoming, smallDiary("neu")));

        QString real = target;
        if (beside == QLatin1String("link as diary")) {
            real = elsewhere + QStringLiteral("/Wirklich") + ending;
            QVERIFY(writeFile(real, smallDiary("alt")));
            QCOMPARE(::symlink(QFile::encodeName(real).constData(), QFile::encodeName(target).constData()), 0);
            // The crashed run's working copy beside the link's name, a journal beside the file.
            QVERIFY(writeFile(HNXWorkingCopy::pathFor(target), smallDiary("ungespeichert")));
            QVERIFY(craftedjournal::writeBeside(real, victim));
        } else if (beside != QLatin1String("side file without its file")) {
            QVERIFY(writeFile(target, smallDiary("alt")));
        }
        if (beside == QLatin1String("journal naming a file elsewhere")) {
            QVERIFY(craftedjournal::writeBeside(target, victim));
        } else if (beside == QLatin1String("link as working copy")) {
            const QString other = elsewhere + QStringLiteral("/x.db");
            QVERIFY(writeFile(other, smallDiary("fremd")));
            QVERIFY(craftedjournal::writeBeside(other, victim));
            QCOMPARE(::symlink(QFile::encodeName(other).constData(),
                               QFile::encodeName(HNXWorkingCopy::pathFor(target)).constData()),
                     0);
        } else if (beside == QLatin1String("hard-linked side file")) {
            QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(target + "-journal").constData()),
                     0);
        } else if (beside == QLatin1String("side file without its file")) {
            QVERIFY(
                writeFile(target + QStringLiteral("-journal"), craftedjournal::namingSuperJournal(victim, 4096, 2)));
        } else if (beside == QLatin1String("crashed run's working copy")) {
            QVERIFY(writeFile(HNXWorkingCopy::pathFor(target), smallDiary("ungespeichert")));
        }
        const QByteArray otherBefore = readAll(elsewhere + QStringLiteral("/x.db-journal"));

        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Speichern"));
        prompt.tolerate(QStringLiteral("Dropbox Synchronisation"));
        prompt.tolerate(QStringLiteral("Stammdaten Export"));
        prompt.tolerate(QStringLiteral("Datenbank-Export"));
        QString opensAfter; // a route that opens the new file: its working copy lies beside it then
        // A link is followed only by the routes that save a diary the user opened or registered,
        // and only one of the user's own, in a folder no one else may write (as here); every
        // other route refuses a link as its target, or keeps it aside (the master-data file in
        // the shared folder), and writes nothing where it points.
        const bool followsLink =
            route == QLatin1String("save") || route == QLatin1String("save as") || route == QLatin1String("pass");
        const bool refusesLink = beside == QLatin1String("link as diary") && !followsLink;
        if (refusesLink) {
            prompt.tolerate(QStringLiteral("Dateifehler"));
            prompt.tolerate(QStringLiteral("Fehler"));
        }
        if (route == QLatin1String("save")) {
            QVERIFY(HNXDiaryWriter::save(incoming, target, 2, true));
        } else if (route == QLatin1String("save as")) {
            QVERIFY(HNXDiaryWriter::saveAs(incoming, target));
            opensAfter = target;
        } else if (route == QLatin1String("pass")) {
            QCOMPARE(w->copyFromDropbox(incoming, target, false), 0);
        } else if (route == QLatin1String("first import")) {
            const QString offered = box->appFile(QStringLiteral("Bau.mf2"));
            QVERIFY(writeFile(offered, smallDiary("neu")));
            prompt.answer(QStringLiteral("Sie können ein neues Merkfolio von einem anderen Gerät"), 0);
            prompt.answerFile(QStringLiteral("Datei auswählen"), offered);
            prompt.answer(QStringLiteral("in einen lokalen Ordner kopiert"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Wählen Sie im folgenden Dialog den Ordner"), QMessageBox::Ok);
            prompt.answerFile(QStringLiteral("Dropbox Synchronisation"), folder);
            if (QFileInfo::exists(target))
                prompt.answer(QStringLiteral("besteht bereits"), 0); // "Datei ersetzen"
            if (!refusesLink) {
                prompt.answer(QStringLiteral("aufbewahrt als"), QMessageBox::Ok);
                prompt.answer(QStringLiteral("steht jetzt zur Bearbeitung"), QMessageBox::No);
            }
            w->findChild<QAction *>(QStringLiteral("actionSyncNewDropboxFile"))->trigger();
        } else if (route == QLatin1String("copy out")) {
            // A link in the shared folder is never written through: the copy out is refused.
            if (beside == QLatin1String("link as diary")) {
                prompt.tolerate(QStringLiteral("Dateifehler"));
                QCOMPARE(w->copyToDropbox(incoming, target, false), 2);
                QCOMPARE(readAll(real), smallDiary("alt"));
                QVERIFY(QFileInfo(target).isSymLink());
                QCOMPARE(readAll(victim), QByteArray("Angebot"));
                return;
            }
            QCOMPARE(w->copyToDropbox(incoming, target, false), 0);
        } else if (route == QLatin1String("successor")) {
            prompt.answerFile(QStringLiteral("Stammdaten Export"), target);
            w->on_actionExportMasterData_triggered();
            opensAfter = target;
        } else if (route == QLatin1String("card export")) {
            prompt.answerFile(QStringLiteral("Export-Ordner wählen"), target);
            HNXReportSynchronisation sync(w->currentDocumentObject());
            QCOMPARE(sync.copyDocumentToSdCard(), !refusesLink);
        } else {
            QString error;
            QString keptText;
            QVERIFY2(HNXMasterDataFile::write(w->currentDocumentObject(), target, &error, &keptText,
                                              HNXMasterDataFile::Place::SharedFolder),
                     qPrintable(error));
            // The link is kept aside and named; a new file takes its name.
            if (refusesLink) {
                QVERIFY2(keptText.contains(QStringLiteral("Verknüpfung")), qPrintable(keptText));
                QVERIFY(!QFileInfo(target).isSymLink());
                QCOMPARE(readAll(real), smallDiary("alt"));
                QCOMPARE(readAll(victim), QByteArray("Angebot"));
                return;
            }
        }
        HNXSafeFile::releaseHeldFiles();
        if (refusesLink) {
            QVERIFY2(prompt.saw(QStringLiteral("Verknüpfung")), qPrintable(prompt.texts().join(u'|')));
            QVERIFY(QFileInfo(target).isSymLink());
            QCOMPARE(readAll(real), smallDiary("alt"));
            QCOMPARE(readAll(victim), QByteArray("Angebot"));
            return;
        }

        // The file a journal names is there, the file a link led to is as it was.
        QCOMPARE(readAll(victim), QByteArray("Angebot"));
        if (beside == QLatin1String("link as working copy")) {
            QCOMPARE(readAll(elsewhere + QStringLiteral("/x.db")), smallDiary("fremd"));
            QCOMPARE(readAll(elsewhere + QStringLiteral("/x.db-journal")), otherBefore);
        }
        // The new file is in place (through the link where there is one), whole, with nothing beside it.
        QCOMPARE(QFileInfo(target).isSymLink(), beside == QLatin1String("link as diary"));
        if (route == QLatin1String("successor"))
            QCOMPARE(
                hnxtest::sqlite3(real, QStringLiteral("SELECT value FROM meta WHERE key = 'exportedFrom';")).trimmed(),
                opened);
        else if (route == QLatin1String("card export"))
            QCOMPARE(readAll(real), readAll(opened));
        else if (mdd)
            QCOMPARE(hnxtest::sqlite3(real, QStringLiteral("SELECT value FROM meta WHERE key = 'database';")).trimmed(),
                     QStringLiteral("Quelle.mf2"));
        else
            QCOMPARE(readAll(real), smallDiary("neu"));
        for (const QString &name : {target, real})
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                QVERIFY2(!QFileInfo(name + suffix).exists() && !QFileInfo(name + suffix).isSymLink(),
                         qPrintable(name + suffix));
        if (opensAfter.isEmpty())
            QVERIFY(!QFileInfo(HNXWorkingCopy::pathFor(target)).exists() &&
                    !QFileInfo(HNXWorkingCopy::pathFor(target)).isSymLink());
        // What lay there is kept under names a file dialog for diaries does not list, all different.
        QStringList kept;
        for (const QString &dir : {folder, elsewhere})
            for (const QString &name : QDir(dir).entryList({QStringLiteral("*-2*")}, QDir::Files | QDir::System))
                if (name.contains(QLatin1String("Wiederherstellung")) || name.contains(QLatin1String("Arbeitskopie")))
                    kept << dir + QLatin1Char('/') + name;
        QVERIFY2(!kept.isEmpty(), qPrintable(ls(folder).join(u' ')));
        for (const QString &name : qAsConst(kept))
            QVERIFY2(name.endsWith(ending + QStringLiteral("-kept")) ||
                         name.endsWith(ending + QStringLiteral("-kept-journal")),
                     qPrintable(name));
        if (beside.contains(QLatin1String("working copy")) || beside == QLatin1String("link as diary")) {
            const QString expected = beside == QLatin1String("link as working copy")
                                         ? QString::fromUtf8(smallDiary("fremd").toHex())
                                         : QString::fromUtf8(smallDiary("ungespeichert").toHex());
            bool found = false;
            for (const QString &name : qAsConst(kept))
                found = found || QString::fromUtf8(readAll(name).toHex()) == expected;
            QVERIFY2(found, qPrintable(kept.join(u' ')));
        }
    }

    // Beside every backup name lies a side file (a spent journal beside backup 0, a journal naming
    // another file beside backup 1, a log without its backup): every pass takes the shared copy,
    // and the backups move on one number each time, none lost.
    void backupRotationWithSideFiles()
    {
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 3);
        const QString victim = box->root.filePath(QStringLiteral("Angebot.odt"));
        QVERIFY(writeFile(victim, "Angebot"));
        QVERIFY(writeFile(local(), smallDiary("version 0")));
        QVERIFY(writeFile(HNXDiaryWriter::backupPath(local(), 0), smallDiary("backup 0")));
        QVERIFY(writeFile(HNXDiaryWriter::backupPath(local(), 1), smallDiary("backup 1")));
        QVERIFY(writeFile(HNXDiaryWriter::backupPath(local(), 0) + QStringLiteral("-journal"), QByteArray(512, '\0')));
        QVERIFY(craftedjournal::writeBeside(HNXDiaryWriter::backupPath(local(), 1), victim));
        QVERIFY(writeFile(HNXDiaryWriter::backupPath(local(), 2) + QStringLiteral("-wal"), QByteArray(32, '\0')));
        w->addToSyncFileList(local(), QDateTime::currentDateTime());
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Dropbox Synchronisation"));
        for (int i = 1; i <= 3; ++i) {
            QVERIFY(writeFile(remote(), smallDiary("version " + QString::number(i))));
            QCOMPARE(w->copyFromDropbox(remote(), local(), false), 0);
            QCOMPARE(readAll(local()), smallDiary("version " + QString::number(i)));
            // The first pass also kept a journal with the backup it lay beside.
            if (i == 1)
                QVERIFY(prompt.saw(QStringLiteral("aufbewahrt als")));
        }
        const QList<QByteArray> expected{smallDiary("version 2"), smallDiary("version 1"), smallDiary("version 0")};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(readAll(HNXDiaryWriter::backupPath(local(), k)), expected.at(k));
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(local(), k) + suffix));
        }
        QCOMPARE(readAll(victim), QByteArray("Angebot"));
    }

    // Times that differ only in milliseconds are the same.
    void millisecondsDoNotCount()
    {
        registerPair("l", LastSync + QStringLiteral(".100"), "d", LastSync + QStringLiteral(".900"));
        ScriptedPrompt prompt;
        QCOMPARE(w->syncFile(local(), box->appFolder), 0);
        QVERIFY(prompt.messages().isEmpty());
    }

    void conflictBackupNames()
    {
        const QString folder = box->local;
        QCOMPARE(HNXMainWindow::conflictBackupPath(folder, QStringLiteral("Bau.mf2")),
                 folder + QStringLiteral("/Bau.dropbox_backup.mf2"));
        QVERIFY(writeFile(folder + QStringLiteral("/Bau.dropbox_backup.mf2"), "x"));
        for (int i = 1; i <= 9; ++i) {
            const QString expected = folder + QStringLiteral("/Bau.dropbox_backup.0%1.mf2").arg(i);
            QCOMPARE(HNXMainWindow::conflictBackupPath(folder, QStringLiteral("Bau.mf2")), expected);
            QVERIFY(writeFile(expected, "x"));
        }
        QCOMPARE(HNXMainWindow::conflictBackupPath(folder, QStringLiteral("Bau.mf2")),
                 folder + QStringLiteral("/Bau.dropbox_backup.10.mf2"));
        QCOMPARE(HNXMainWindow::conflictBackupPath(folder, QStringLiteral("A.mf2.mf2")),
                 folder + QStringLiteral("/A.dropbox_backup.mf2"));
    }

    void backupRotation_data()
    {
        QTest::addColumn<int>("backups");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("none") << 0 << QStringList{"Bau.mf2"};
        QTest::newRow("one") << 1 << QStringList{"Bau.mf2", "Bau.mf2.bak"};
        QTest::newRow("five") << 5 << QStringList{"Bau.mf2",        "Bau.mf2.01.bak", "Bau.mf2.02.bak",
                                                  "Bau.mf2.03.bak", "Bau.mf2.04.bak", "Bau.mf2.bak"};
    }

    // Copying from Dropbox over the local diary keeps the saving's backup series.
    void backupRotation()
    {
        QFETCH(int, backups);
        QFETCH(QStringList, expected);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), backups);
        QVERIFY(writeFile(local(), smallDiary("version 0")));
        w->addToSyncFileList(local(), QDateTime::currentDateTime());
        ScriptedPrompt prompt;
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(writeFile(remote(), smallDiary("version " + QString::number(i))));
            QCOMPARE(w->copyFromDropbox(remote(), local(), false), 0);
            QCOMPARE(readAll(local()), smallDiary("version " + QString::number(i)));
        }
        QCOMPARE(ls(box->local), expected);
        if (backups >= 1)
            QCOMPARE(readAll(local() + QStringLiteral(".bak")), smallDiary("version 6"));
        if (backups == 5)
            QCOMPARE(readAll(local() + QStringLiteral(".04.bak")), smallDiary("version 2"));
        QVERIFY(prompt.messages().isEmpty());
    }

    void failedCopy_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("to Dropbox, app folder replaced by a file") << "appFolderIsFile";
        QTest::newRow("to Dropbox, full file system") << "fullToDropbox";
        QTest::newRow("from Dropbox, full file system, no backups") << "fullFromDropbox";
    }

    // A copy that fails leaves both files as they were and the diary registered with its old time.
    void failedCopy()
    {
        QFETCH(QString, scenario);
        const bool full = scenario.startsWith(QLatin1String("full"));
        if (full && !hnxtest::inOwnMountNamespace())
            return;
        QTemporaryDir mountPoint;
        QString localPath = local(), remotePath = remote();
        std::unique_ptr<TestMount> disk;
        if (full) {
            disk.reset(new TestMount(TestMount::SmallDisk, mountPoint.path(), QStringLiteral("1m")));
            QVERIFY2(disk->isMounted(), qPrintable(disk->error()));
            if (scenario == QLatin1String("fullToDropbox"))
                remotePath = mountPoint.filePath(QStringLiteral("Bau.mf2"));
            else
                localPath = mountPoint.filePath(QStringLiteral("Bau.mf2"));
        }
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 0);
        const QByteArray localContent(600 * 1024, 'L'), remoteContent(700 * 1024, 'D');
        QVERIFY(writeFile(localPath, localContent));
        QVERIFY(writeFile(remotePath, remoteContent));
        w->addToSyncFileList(localPath, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        ScriptedPrompt prompt;
        int r = 0;
        if (scenario == QLatin1String("appFolderIsFile")) {
            const QString blocked = box->root.filePath(QStringLiteral("blocked"));
            QVERIFY(writeFile(blocked, "a file where the folder was"));
            r = w->copyToDropbox(localPath, blocked + QStringLiteral("/Bau.mf2"), false);
            QCOMPARE(readAll(blocked), QByteArray("a file where the folder was"));
        } else if (scenario == QLatin1String("fullToDropbox")) {
            r = w->copyToDropbox(localPath, remotePath, false);
        } else {
            r = w->copyFromDropbox(remotePath, localPath, false);
        }
        QVERIFY(r != 0);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Dateifehler")), 1);
        QVERIFY(boxesSaying(prompt, QStringLiteral("fehlgeschlagen.\n\nFehler ")) == 1);
        QCOMPARE(readAll(localPath), localContent);
        QCOMPARE(readAll(remotePath), remoteContent);
        QCOMPARE(w->lastSyncTime(localPath), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
        if (full)
            QCOMPARE(ls(mountPoint.path()), QStringList{QStringLiteral("Bau.mf2")}); // no leftovers
    }

    void passBesideSavingInstance_data()
    {
        QTest::addColumn<bool>("dropboxNewer");
        QTest::addColumn<int>("saves");
        // Each save moves the diary on; the pass copies it out, and a save that lands meanwhile
        // makes the next pass see a conflict.
        QTest::newRow("in step") << false << 20;
        // The Dropbox copy is the newer one: the passes would bring it in and find the diary held,
        // until a save makes it a conflict.
        QTest::newRow("Dropbox copy newer") << true << 10;
    }

    // A second instance's pass over a diary that a first instance keeps saving (a real second
    // process). Whatever the timing: none of the saves fails, the pass never takes the diary from
    // that instance nor touches its files, and every box it shows is one it may rightly show there:
    // the diary held by the saving instance, or a conflict (a save landed while the pass copied
    // the diary out; the Dropbox copy is kept beside the diary). Which of those comes, and how
    // often, is the machine's timing.
    void passBesideSavingInstance()
    {
        QFETCH(bool, dropboxNewer);
        QFETCH(int, saves);
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->closeDocument(false));
        // Big enough that each save's copy stands beside the diary for a while.
        hnxtest::sqlite3(local(), QStringLiteral("INSERT INTO image (image, image_ct, image_width, image_height, "
                                                 "thumbnail, thumbnail_ct, thumbnail_width, thumbnail_height) VALUES "
                                                 "(randomblob(16000000), 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, "
                                                 "1);"));
        QVERIFY(copyKeepingTime(local(), remote()));
        w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        if (dropboxNewer)
            QVERIFY(touch(remote(), QStringLiteral("2035-01-01 00:00:00")));
        const QByteArray dropboxCopy = md5(remote());
        ScriptedPrompt prompt;
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/store_helper"),
                    {QStringLiteral("saveloop"), local()});
        // A killed saver in the middle of a save's sync may take a while to end on a busy machine;
        // the next case starts only once it has, so that nothing of it (its locks, its settings
        // file's lock, its files) is still there for that case.
        struct Stop {
            QProcess &process;
            ~Stop()
            {
                if (process.state() == QProcess::NotRunning)
                    return;
                process.kill();
                if (!process.waitForFinished(int(hnxtest::hangGuard(60000))))
                    qWarning("the saving instance did not end");
            }
        } stop{saver};
        QVERIFY(saver.waitForReadyRead(int(hnxtest::hangGuard())));
        QCOMPARE(saver.readLine().trimmed(), QByteArray("opened"));
        int saved = 0, lastSaved = 0;
        auto readSaves = [&] {
            while (saver.canReadLine()) {
                const QByteArray line = saver.readLine().trimmed();
                if (line.startsWith("saved ")) {
                    ++saved;
                    lastSaved = line.mid(6).toInt();
                }
            }
        };
        // Pass after pass, at every point of the other instance's save cycle, for as many saves.
        QMap<int, int> results; // syncFile's result: how often
        QElapsedTimer guard;
        guard.start();
        while (saved < saves && saver.state() == QProcess::Running) {
            QVERIFY2(guard.elapsed() < hnxtest::hangGuard(60000), "the saving instance stopped saving");
            ++results[w->syncFile(local(), box->appFolder)];
            saver.waitForReadyRead(0);
            readSaves();
        }
        QString seen;
        for (auto r = results.cbegin(); r != results.cend(); ++r)
            seen += QStringLiteral(" %1 (%2 times)").arg(r.key()).arg(r.value());
        // Every save went through: the saving instance ends its loop at the first that fails.
        QCOMPARE(saver.state(), QProcess::Running);
        // The diary copied out (1, also after a conflict), nothing to do (0), or the Dropbox copy
        // not brought in over the diary the other instance holds (-7); never the diary replaced
        // (2), nor a copy out that failed.
        for (int r : results.keys())
            QVERIFY2(r == 0 || r == 1 || r == -7, qPrintable(QStringLiteral("results:") + seen));

        const QString held = QStringLiteral("Kopieren des Dokuments Bau.mf2 in den Ordner\n%1\nfehlgeschlagen.\n\n"
                                            "Die Zieldatei ist momentan zur Bearbeitung geöffnet.")
                                 .arg(QDir::toNativeSeparators(local()));
        const QString conflictEnd =
            QStringLiteral("\nDie Dropbox-Datei wird durch die lokale Datei ersetzt.\nEin Backup der Dropbox-Datei "
                           "finden Sie unter\n");
        int heldBoxes = 0;
        QStringList conflictBackups;
        for (int i = 0; i < prompt.messages().size(); ++i) {
            if (prompt.messages().at(i).kind == HNXMessageRequest::Notice)
                continue;
            const QString title = prompt.title(i), text = prompt.text(i);
            const int end = text.indexOf(conflictEnd);
            // The box names who holds the diary, as far as its lock file tells.
            if (title == QLatin1String("Dateifehler") &&
                (text == held ||
                 text.startsWith(held + QStringLiteral("\n\nDie Datei konnte nicht geöffnet werden, da sie in "
                                                       "Bearbeitung ist")))) {
                ++heldBoxes;
            } else if (title == QLatin1String("Fehler Dropbox Synchronisation") &&
                       text.startsWith(QStringLiteral("Es ist ein Datei-Konflikt entstanden:\n\n")) && end > 0) {
                conflictBackups << text.mid(end + conflictEnd.size());
            } else {
                QFAIL(qPrintable(QStringLiteral("a box the pass has no reason to show here: '%1': %2\nresults:%3")
                                     .arg(title, text, seen)));
            }
        }
        QCOMPARE(heldBoxes, results.value(-7));

        saver.kill();
        QVERIFY2(saver.waitForFinished(int(hnxtest::hangGuard(60000))), "the saving instance did not end");
        readSaves();
        // The diary is the saving instance's last save (or the one its end cut short of saying).
        const int counter = hnxtest::sqlite3(local(), QStringLiteral("SELECT value FROM meta WHERE key = 'counter';"))
                                .trimmed()
                                .toInt();
        QVERIFY2(
            counter == lastSaved || counter == lastSaved + 1,
            qPrintable(QStringLiteral("the diary holds save %1, the last save was %2").arg(counter).arg(lastSaved)));
        // Each conflict kept the Dropbox copy beside the diary, whole, under the name its box gave;
        // the pass left nothing else there.
        QStringList names = QDir(box->local).entryList(QDir::Files | QDir::Hidden);
        for (const QString &backup : qAsConst(conflictBackups)) {
            QVERIFY2(names.removeOne(QFileInfo(backup).fileName()), qPrintable(backup));
            QCOMPARE(hnxtest::sqlite3(backup, QStringLiteral("PRAGMA quick_check;")).trimmed(), QStringLiteral("ok"));
        }
        // Besides, only the saving instance's own files: its lock file, its backups, and what its
        // end cut short of a save.
        static const QRegularExpression own(QStringLiteral("^Bau\\.mf2((\\.[0-9]{2,})?\\.bak|\\.mfsave-.*)$"));
        names.removeAll(QFileInfo(HNXLockFile::pathFor(local())).fileName());
        for (const QString &name : names.filter(own))
            names.removeOne(name);
        QCOMPARE(names, QStringList{QStringLiteral("Bau.mf2")});
        // The newer Dropbox copy became a conflict with the first save and was kept.
        if (dropboxNewer) {
            QVERIFY(!conflictBackups.isEmpty());
            QCOMPARE(md5(conflictBackups.first()), dropboxCopy);
        }
        QCOMPARE(hnxtest::sqlite3(remote(), QStringLiteral("PRAGMA quick_check;")).trimmed(), QStringLiteral("ok"));
    }

    // A diary open in a running program is never overwritten; it stays registered.
    void openDiaryIsNotOverwritten()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        const QByteArray mine = readAll(local());
        QVERIFY(writeFile(remote(), smallDiary("newer from the app")));
        QVERIFY(touch(remote(), QStringLiteral("2035-01-01 00:00:00")));
        w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        ScriptedPrompt prompt;
        QCOMPARE(w->syncFile(local(), box->appFolder), -7);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Die Zieldatei ist momentan zur Bearbeitung geöffnet.")), 1);
        QCOMPARE(readAll(local()), mine);
        QVERIFY(w->isInSyncFileList(local()));
        QVERIFY(w->currentDocumentObject()->isValid());
    }

    // Missing files and a missing last synchronisation: the pass unregisters those diaries and
    // lists them; the user decides about an orphaned Dropbox copy.
    void passUnregisters()
    {
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 1);
        QVERIFY(writeFile(local(QStringLiteral("OhneDropbox.mf2")), "l"));
        QVERIFY(writeFile(remote(QStringLiteral("OhneLokal.mf2")), "d"));
        QVERIFY(writeFile(remote(QStringLiteral("Behalten.mf2")), "d"));
        QVERIFY(writeFile(local(QStringLiteral("OhneDatum.mf2")), "l"));
        QVERIFY(writeFile(remote(QStringLiteral("OhneDatum.mf2")), "d"));
        registerPair("local", when(1, false), "dropbox", when(0, true));
        const QDateTime t = QDateTime::currentDateTime();
        w->addToSyncFileList(local(QStringLiteral("OhneDropbox.mf2")), t);
        w->addToSyncFileList(local(QStringLiteral("OhneLokal.mf2")), t);
        w->addToSyncFileList(local(QStringLiteral("Behalten.mf2")), t);
        w->addToSyncFileList(local(QStringLiteral("Keines.mf2")), t);
        w->addToSyncFileList(local(QStringLiteral("OhneDatum.mf2")), QDateTime());
        ScriptedPrompt prompt;
        // The pass goes through the list as it is kept, the latest registered first.
        prompt.answer(QStringLiteral("kein Datum der letzten Synchronisation"), QMessageBox::Ok);
        prompt.answer(QStringLiteral("Keines.mf2\nist die Dropbox"), QMessageBox::Ok);
        prompt.answer(QStringLiteral("Behalten.mf2\nist die Dropbox"), 1);  // keep it
        prompt.answer(QStringLiteral("OhneLokal.mf2\nist die Dropbox"), 0); // delete the Dropbox copy
        prompt.answer(QStringLiteral("Da die Dropbox-Datei nicht existiert"), QMessageBox::Ok);
        prompt.answer(QStringLiteral("Für folgende Dokumente wurde die Synchronisation"), QMessageBox::Ok);
        w->syncAllFiles();
        QCOMPARE(w->syncFilePaths(), QStringList{local()});
        QCOMPARE(readAll(remote()), smallDiary("local"));
        QVERIFY(!QFileInfo::exists(remote(QStringLiteral("OhneLokal.mf2"))));
        QVERIFY(QFileInfo::exists(remote(QStringLiteral("Behalten.mf2"))));
        QCOMPARE(boxesSaying(prompt, QStringLiteral("kein Datum der letzten Synchronisation")), 1);
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Da die Dropbox-Datei nicht existiert")), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Notice);
        const QString list = prompt.messages().last().text;
        QVERIFY(list.startsWith(QStringLiteral("Für folgende Dokumente wurde die Synchronisation über Dropbox "
                                               "ausgeschaltet:\n")));
        for (const char *name : {"OhneDropbox", "OhneLokal", "Behalten", "Keines", "OhneDatum"})
            QVERIFY2(list.contains(QDir::toNativeSeparators(local(QLatin1String(name) + QStringLiteral(".mf2")))),
                     name);
    }

    // Without the app folder the pass offers to switch every diary off.
    void passWithoutAppFolder()
    {
        registerPair("l", LastSync, "d", LastSync);
        QVERIFY(QDir(box->dropbox + QStringLiteral("/Apps")).removeRecursively());
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Fehler im Dropbox-Ordner"), QMessageBox::Ok);
        prompt.answer(QStringLiteral("jetzt ausschalten?"), 0);
        w->syncAllFiles();
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Der Unterordner 'Apps/Velquist' existiert nicht")), 1);
        QVERIFY(w->syncFilePaths().isEmpty());
    }

    // Opening a registered diary whose Dropbox copy is newer opens the Dropbox version; saving copies
    // the diary to Dropbox with its time, and writes the master-data file when the markers say so.
    void openAndSave()
    {
        QVERIFY(saveNewDiary(w.get(), local(QStringLiteral("Other.mf2"))));
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(w->newDocument());
        QVERIFY(QFile::copy(local(QStringLiteral("Other.mf2")), remote()));
        QVERIFY(touch(local(), LastSync));
        QVERIFY(touch(remote(), when(1, true)));
        w->addToSyncFileList(local(), QDateTime::fromString(LastSync, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const QByteArray dropboxVersion = md5(remote());

        ScriptedPrompt prompt;
        QCOMPARE(w->openDocument(local(), true, false), 0);
        QCOMPARE(md5(local()), dropboxVersion);
        QCOMPARE(w->lastSyncTime(local()), HNXMainWindow::syncFileTime(QFileInfo(remote())));
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("actionStartDropboxSync"))->isEnabled());
        QVERIFY(w->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->isEnabled());

        HNXDocument *doc = w->currentDocumentObject();
        doc->masterDataChanged.companiesEdited = true;
        g_documentModified = true;
        QCOMPARE(w->saveDocument(false, true), 0);
        QCOMPARE(md5(remote()), md5(local()));
        QCOMPARE(modified(remote()), modified(local()));
        QCOMPARE(w->lastSyncTime(local()), HNXMainWindow::syncFileTime(QFileInfo(local())));
        QCOMPARE(
            hnxtest::sqlite3(remote(QStringLiteral("Bau.mdd")), QStringLiteral("PRAGMA integrity_check;")).trimmed(),
            QStringLiteral("ok"));
        QVERIFY(!doc->masterDataChanged.any());
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Konflikt")), 0);
    }

    // Exchange files the app left for a registered diary come in when it is opened and when it is
    // saved with File-Save; the diary is then saved and brought to Dropbox.
    void exchangeFilesComeIn_data()
    {
        QTest::addColumn<bool>("atOpen");
        QTest::newRow("opening") << true;
        QTest::newRow("File-Save") << false;
    }

    void exchangeFilesComeIn()
    {
        QFETCH(bool, atOpen);
        QVERIFY(saveNewDiary(w.get(), local()));
        // Saved a while ago: the Dropbox copy is made in another second than the diary's.
        QVERIFY(touch(local(), QStringLiteral("2024-05-06 17:00:00")));
        QVERIFY(copyKeepingTime(local(), remote()));
        w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        if (atOpen)
            QVERIFY(w->newDocument());
        const QString exchange = remote(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"));
        QVERIFY(makeExchangeFile(exchange, QStringLiteral("Bau.mf2"), QStringLiteral("042")));
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:\n\nBericht 042-anna als "
                                     "Bericht 042-anna"),
                      QMessageBox::Ok);
        if (atOpen)
            QCOMPARE(w->openDocument(local(), true, false), 0);
        else
            w->findChild<QAction *>(QStringLiteral("actionFileSave"))->trigger();
        QVERIFY2(hnxtest::sqlite3(local(), QStringLiteral("SELECT group_concat(progress) FROM entry;"))
                     .contains(QStringLiteral("vom Handy")),
                 qPrintable(prompt.texts().join(QLatin1Char('|'))));
        QVERIFY(!QFileInfo::exists(exchange));
        QCOMPARE(md5(remote()), md5(local()));
        QVERIFY(!g_documentModified);
    }

    // An exchange file whose reading took too long is not taken again by the passes, but every
    // pass names it, and the import command takes it without switching the Dropbox
    // synchronisation off.
    void stoppedExchangeFileIsNamedAtEveryPass()
    {
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(copyKeepingTime(local(), remote()));
        w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        const QString exchange = remote(QStringLiteral("Bau.2024-05-06T17-45-09.mfx"));
        QVERIFY(makeExchangeFile(exchange, QStringLiteral("Bau.mf2"), QStringLiteral("042")));
        QAction *save = w->findChild<QAction *>(QStringLiteral("actionFileSave"));
        {
            // A budget of one look at the clock: the pass stops the file at once.
            DrivenClock looks(1000000);
            BudgetClock counted(looks);
            WorkBudget shortened(1);
            ScriptedPrompt prompt;
            prompt.answer(QStringLiteral("dauert zu lange und wurde abgebrochen"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Aufgrund eines Import-Fehlers konnten nicht alle Austauschdateien"),
                          QMessageBox::Ok);
            save->trigger();
        }
        QVERIFY(QFileInfo::exists(exchange));
        const QString named = QStringLiteral("nicht importiert, da das Lesen der Datei zu lange dauerte:\n\n"
                                             "Bau.2024-05-06T17-45-09.mfx\n");
        for (int pass = 0; pass < 2; ++pass) {
            ScriptedPrompt prompt;
            prompt.answer(named, QMessageBox::Ok);
            save->trigger();
        }
        QVERIFY(!hnxtest::sqlite3(local(), QStringLiteral("SELECT group_concat(progress) FROM entry;"))
                     .contains(QStringLiteral("vom Handy")));
        {
            ScriptedPrompt prompt;
            prompt.answer(QStringLiteral("Folgende Bauberichte wurden erfolgreich importiert:"), 0, true);
            w->importReportExchangeFile(exchange);
        }
        QVERIFY(w->isInSyncFileList(local()));
        QVERIFY(hnxtest::sqlite3(local(), QStringLiteral("SELECT group_concat(progress) FROM entry;"))
                    .contains(QStringLiteral("vom Handy")));
        QVERIFY(!QFileInfo::exists(exchange));
        ScriptedPrompt quiet;
        save->trigger();
        QVERIFY2(quiet.messages().isEmpty(), qPrintable(quiet.texts().join(QLatin1Char('|'))));
    }

    void saveConflict_data()
    {
        QTest::addColumn<int>("choice"); // button of the conflict box
        QTest::addColumn<int>("backups");
        QTest::newRow("keep the local changes") << 0 << 5;
        QTest::newRow("keep the Dropbox version") << 1 << 5;
        QTest::newRow("keep the Dropbox version, no backups configured") << 1 << 0;
    }

    // The Dropbox copy changed while the diary was edited: the user chooses; the side that loses is
    // kept under the name the box reports after the backup was made.
    void saveConflict()
    {
        QFETCH(int, choice);
        QFETCH(int, backups);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), backups);
        QVERIFY(saveNewDiary(w.get(), local(QStringLiteral("Other.mf2"))));
        QVERIFY(saveNewDiary(w.get(), local()));
        QVERIFY(QFile::copy(local(), remote()));
        w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
        // the mobile side uploads another version while the diary is open
        QVERIFY(QFile::remove(remote()));
        QVERIFY(QFile::copy(local(QStringLiteral("Other.mf2")), remote()));
        QVERIFY(touch(remote(), QStringLiteral("2030-01-01 08:00:00")));
        const QByteArray mobile = md5(remote());

        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Dadurch ist ein Konflikt entstanden"), choice);
        g_documentModified = true;
        QCOMPARE(w->saveDocument(false, true), 0);
        const QByteArray mine = choice == 0 ? md5(local()) : md5(local() + QStringLiteral(".bak"));
        QVERIFY(mine != mobile);
        if (choice == 0) {
            const QString backup = local(QStringLiteral("Bau.dropbox_backup.mf2"));
            QCOMPARE(md5(backup), mobile);
            QCOMPARE(md5(remote()), md5(local()));
            QCOMPARE(boxesSaying(prompt, QStringLiteral("wurde eine Sicherungskopie erstellt unter\n") +
                                             QDir::toNativeSeparators(backup)),
                     1);
        } else {
            QCOMPARE(md5(local()), mobile);
            QCOMPARE(w->currentDocumentObject()->filepath(), local());
            QVERIFY(w->currentDocumentObject()->isValid());
            QCOMPARE(boxesSaying(prompt, QStringLiteral("wurde eine Sicherungskopie erstellt unter\n") +
                                             QDir::toNativeSeparators(local() + QStringLiteral(".bak"))),
                     1);
        }
    }

    void conflictBackupThatFailsSaysWhy_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("the pass") << "pass";
        QTest::newRow("saving a diary whose Dropbox copy changed") << "save";
    }

    // A conflict backup that cannot be made (another user put a file of his under its name, in a
    // local folder anyone may write, while the Dropbox copy was being copied) is told with what
    // lay in the way and whose it is; his file stays as it was.
    void conflictBackupThatFailsSaysWhy()
    {
        QFETCH(QString, route);
        if (!hnxtest::secondUserAvailable())
            return;
        QCOMPARE(::chmod(QFile::encodeName(box->local).constData(), 0777), 0);
        const QString backup = local(QStringLiteral("Bau.dropbox_backup.mf2"));
        if (route == QLatin1String("pass")) {
            registerPair("local version", when(1, false), "dropbox version", when(1, true));
        } else {
            QVERIFY(saveNewDiary(w.get(), local()));
            QVERIFY(copyKeepingTime(local(), remote()));
            w->addToSyncFileList(local(), HNXMainWindow::syncFileTime(QFileInfo(local())));
            QVERIFY(writeFile(remote(), smallDiary("dropbox version")));
            QVERIFY(touch(remote(), QStringLiteral("2030-01-01 08:00:00")));
        }
        ScriptedPrompt prompt;
        if (route == QLatin1String("save"))
            prompt.answer(QStringLiteral("Dadurch ist ein Konflikt entstanden"), 0); // keep the local changes
        bool planted = false;
        HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &, const QString &staged) {
            if (planted || !staged.startsWith(QStringLiteral("Bau.dropbox_backup.mf2.")))
                return;
            planted = writeFile(backup, "seine Datei") && ::chown(QFile::encodeName(backup).constData(), 65534, 65534) == 0;
        });
        const auto unwatch = qScopeGuard([] { HNXDiaryFolder::setStagingWatcher({}); });
        if (route == QLatin1String("pass")) {
            QCOMPARE(w->syncFile(local(), QDir::toNativeSeparators(box->appFolder)), -5);
        } else {
            g_documentModified = true;
            QCOMPARE(w->saveDocument(false, true), 0);
        }
        QVERIFY(planted);
        const QString why = QStringLiteral("Die Datei\n%1\ngehört dem Benutzer %2. Merkfolio hat sie weder geöffnet "
                                           "noch ersetzt.")
                                .arg(QDir::toNativeSeparators(backup), HNXLockFile::ownerName(65534));
        const QString head = route == QLatin1String("pass")
                                 ? QStringLiteral("Dateifehler!\nBackup der Dropbox-Datei ist fehlgeschlagen.\nDie "
                                                  "Dropbox Synchronisation wurde abgebrochen.\n\n")
                                 : QStringLiteral("Das Backup der Dropbox-Datei ist fehlgeschlagen.\nDie Datei\n%1\n"
                                                  "konte nicht nach\n%2\nkopiert werden.\n\n")
                                       .arg(QDir::toNativeSeparators(remote()), QDir::toNativeSeparators(backup));
        QCOMPARE(boxesSaying(prompt, head + why), 1);
        QCOMPARE(readAll(backup), QByteArray("seine Datei"));
        QCOMPARE(QFileInfo(backup).ownerId(), 65534u);
        if (route == QLatin1String("pass"))
            QCOMPARE(readAll(remote()), smallDiary("dropbox version"));
    }

    // The folder of the local diary is swapped, while the Dropbox copy is being brought in, for
    // another user's link to a folder of the user's: the copy is not put there, and the box names
    // the link, its owner and where it points, not a diary in use.
    void folderSwappedForALinkDuringTheCopy()
    {
        if (!hnxtest::secondUserAvailable())
            return;
        const QString folder = box->root.filePath(QStringLiteral("projekt"));
        const QString moved = folder + QStringLiteral("-weg");
        const QString elsewhere = box->root.filePath(QStringLiteral("privat"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        QCOMPARE(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, smallDiary("local version")));
        QVERIFY(writeFile(elsewhere + QStringLiteral("/Bau.mf2"), smallDiary("private")));
        QVERIFY(writeFile(remote(), smallDiary("dropbox version")));
        bool swapped = false;
        HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &, const QString &staged) {
            if (swapped || !staged.startsWith(QStringLiteral("Bau.mf2.mfsave-")))
                return;
            const QByteArray link = QFile::encodeName(folder);
            swapped = QDir().rename(folder, moved) &&
                      ::symlink(QFile::encodeName(elsewhere).constData(), link.constData()) == 0 &&
                      ::lchown(link.constData(), 65534, 65534) == 0;
        });
        const auto unwatch = qScopeGuard([&] {
            HNXDiaryFolder::setStagingWatcher({});
            QFile::remove(folder);
            QDir().rename(moved, folder);
        });
        ScriptedPrompt prompt;
        QCOMPARE(w->copyFromDropbox(remote(), diary, false), 4);
        QVERIFY(swapped);
        QCOMPARE(prompt.messages().size(), 1);
        const QString text = prompt.text(0);
        QVERIFY2(!text.contains(QStringLiteral("zur Bearbeitung geöffnet")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Der Ordner\n%1\nist eine Verknüpfung. Sie gehört dem Benutzer %2 und "
                                              "zeigt auf %3.")
                                   .arg(QDir::toNativeSeparators(folder), HNXLockFile::ownerName(65534),
                                        QDir::toNativeSeparators(elsewhere))),
                 qPrintable(text));
        QCOMPARE(readAll(elsewhere + QStringLiteral("/Bau.mf2")), smallDiary("private"));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Bau.mf2")});
        QCOMPARE(readAll(moved + QStringLiteral("/Bau.mf2")), smallDiary("local version"));
    }

    // Closing the window offers a pass for registered diaries that changed; "Abbrechen" still closes.
    void closeOffersPass_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("start") << 0;
        QTest::newRow("cancel") << 1;
    }

    void closeOffersPass()
    {
        QFETCH(int, button);
        registerPair("local", when(1, false), "dropbox", LastSync);
        QCOMPARE(w->filesNeedingDropboxSync(), QStringList{local()});
        ScriptedPrompt prompt;
        prompt.answer(QStringLiteral("Für folgende Dateien liegen neue Versionen vor"), button);
        w->show();
        QVERIFY(w->close());
        QCOMPARE(boxesSaying(prompt, QStringLiteral("Dropbox-Synchronisation jetzt starten?")), 1);
        QCOMPARE(readAll(remote()), smallDiary(button == 0 ? "local" : "dropbox"));
    }
};

HNX_TEST_MAIN(TestDropboxPass)
#include "tst_dropboxpass.moc"
