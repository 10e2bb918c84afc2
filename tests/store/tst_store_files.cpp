#include "craftedjournal.h"
#include "hnxcompleterexchange.h"
#include "hnxcontenthash.h"
#include "hnxdiaryfile.h"
#include "hnxdiaryfolder.h"
#include "hnxdiarygate.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxdiarywriter.h"
#include "hnxdocument.h"
#include "hnxexchangesettingsdialog.h"
#include "hnxexportoptionsdialog.h"
#include "hnxfilelineedit.h"
#include "hnxlockfile.h"
#include "hnxoutputfile.h"
#include "hnxpaths.h"
#include "hnxsafefile.h"
#include "hnxscriptrunfiles.h"
#include "hnxsettingsbackup.h"
#include "hnxsettingsfile.h"
#include "hnxstagedfile.h"
#include "hnxstagedleftovers.h"
#include "hnxstagingrecord.h"
#include "hnxtempfolder.h"
#include "hnxtest.h"
#include "hnxworkingcopy.h"
#include "oddfiles.h"
#include "ownnamespace.h"
#include "pipeunblocker.h"
#include "storefixture.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>
#include <QTime>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <unistd.h>

using namespace storefixture;

// The file protocol of the diary store: lock file, working copy probe, version test, the safe
// replacement of the diary with its rotating backups, the settings backup, and what happens
// when the disk is full or the saving process is killed.
class TestStoreFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString freshFolder(const QString &name)
    {
        QDir(path(name)).removeRecursively();
        QDir().mkpath(path(name));
        return path(name);
    }

    // A diary built by sqlite3 once per script and copied to path for each case that needs one:
    // the same bytes as building it there, without a schema build per row of a long table.
    QString copyOfBuilt(const QString &path, const QString &extraSql)
    {
        QString &built = m_built[extraSql];
        if (built.isEmpty()) {
            const QString made = this->path(QStringLiteral("built-%1.mf2").arg(m_built.size()));
            const QString error = buildCurrent(made, extraSql);
            if (!error.isEmpty())
                return error;
            built = made;
        }
        QFile::remove(path);
        return QFile::copy(built, path) ? QString() : QStringLiteral("cannot copy ") + built;
    }
    QMap<QString, QString> m_built;

    // Runs a program instance that is killed half way through writing an output to target, with
    // temp as its temporary folder; its exit code.
    static int runKilledOutput(const QString &target, const QString &temp)
    {
        QProcess killed;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp);
        killed.setProcessEnvironment(environment);
        killed.start(helperPath(), {QStringLiteral("outputkill"), target});
        return killed.waitForFinished(int(hnxtest::hangGuard())) ? killed.exitCode() : -1;
    }

    // A diary of 1 MB ("a") with one backup ("b") on a tmpfs of 3 MB in a fresh folder, and its
    // working copy ("c") outside; fill() takes the disk's last room.
    struct TightDiary {
        QString mount;
        std::unique_ptr<TmpfsMount> tmpfs;
        QString diary;
        QString backup;
        QString wc;
    };
    void tightDiary(const QString &name, TightDiary *tight)
    {
        tight->mount = freshFolder(name);
        tight->tmpfs = std::make_unique<TmpfsMount>(tight->mount, QStringLiteral("3m"));
        QVERIFY2(tight->tmpfs->isMounted(), qPrintable(tight->tmpfs->error()));
        tight->diary = tight->mount + QStringLiteral("/Bau.mf2");
        tight->backup = HNXDiaryWriter::backupPath(tight->diary, 0);
        tight->wc = path(name + QStringLiteral(".workingcopy"));
        QVERIFY(writeFile(tight->diary, QByteArray(1000000, 'a')));
        QVERIFY(writeFile(tight->backup, QByteArray(1000000, 'b')));
    }
    static void fill(const TightDiary &tight)
    {
        QVERIFY(fillDisk(tight.mount));
        QVERIFY(writeFile(tight.wc, QByteArray(1000000, 'c')));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void lockFilePath_data()
    {
        QTest::addColumn<QString>("diary");
        QTest::addColumn<QString>("lockFile");
        QTest::newRow("suffix replaced") << "Bau/Projekt.mf2"
                                         << "Bau/Projekt.udf";
        QTest::newRow("only the last suffix") << "Bau/Bau.2024.mf2"
                                              << "Bau/Bau.2024.udf";
        QTest::newRow("no dot: appended") << "Bau/Projekt"
                                          << "Bau/Projektudf";
        QTest::newRow("dot only in the folder") << "Bau.alt/Projekt"
                                                << "Bau.alt/Projektudf";
        QTest::newRow("working copy beside") << "/a/Projekt.mf2"
                                             << "/a/Projekt.udf";
    }

    void lockFilePath()
    {
        QFETCH(QString, diary);
        QFETCH(QString, lockFile);
        QCOMPARE(HNXLockFile::pathFor(diary), lockFile);
        QCOMPARE(HNXWorkingCopy::pathFor(diary), diary + QStringLiteral(".workingcopy"));
    }

    void lockFileNamesUserComputerDateTime()
    {
        const QString lock = path(QStringLiteral("Projekt.udf"));
        // Written by the run that takes the diary's lock.
        HNXDiaryOwner owner;
        QCOMPARE(int(owner.claim(path(QStringLiteral("Projekt.mf2")), nullptr, nullptr)), int(HNXDiaryOwner::Claimed));
        QCOMPARE(owner.lockPath(), lock);
        QStringList lines;
        QVERIFY(HNXLockFile::read(lock, &lines));
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), HNXPaths::userName());
        QCOMPARE(lines.at(1), QSysInfo::machineHostName());
        QCOMPARE(lines.at(2), QLocale(QLocale::German).toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(QTime::fromString(lines.at(3), QStringLiteral("hh:mm")).isValid());
        QCOMPARE(readFile(lock).count('\n'), 4);
        QVERIFY(HNXLockFile::inUseText(lock).contains(QStringLiteral("User: %1\nComputer: %2\nseit dem %3 %4 Uhr.")
                                                          .arg(lines.at(0), lines.at(1), lines.at(2), lines.at(3))));
    }

    void inUseText_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no lock file
        QTest::addColumn<QString>("text");
        const QString shortText = QStringLiteral("Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist.");
        QTest::newRow("four lines") << QByteArray("eva\nbaubuero\n05.03.24\n07:08\n")
                                    << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                                       "eva\nComputer: baubuero\nseit dem 05.03.24 07:08 Uhr.";
        QTest::newRow("no lock file") << QByteArray() << shortText;
        QTest::newRow("empty lock file") << QByteArray("")
                                         << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist "
                                            "von\nUser: \nComputer: \nseit dem   Uhr.";
        QTest::newRow("one line") << QByteArray("eva\n")
                                  << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                                     "eva\nComputer: \nseit dem   Uhr.";
        QTest::newRow("three lines") << QByteArray("eva\nbaubuero\n05.03.24\n")
                                     << "Die Datei konnte nicht geöffnet werden, da sie in Bearbeitung ist von\nUser: "
                                        "eva\nComputer: baubuero\nseit dem 05.03.24  Uhr.";
    }

    // A readable lock file fills the long text as far as it goes; only a missing one gives the short text.
    void inUseText()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        const QString lock = path(QStringLiteral("inuse.udf"));
        QFile::remove(lock);
        if (!content.isNull())
            QVERIFY(writeFile(lock, content));
        QCOMPARE(HNXLockFile::inUseText(lock), text);
    }

    void staleAction_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no lock file; "DIR": unreadable
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("action");
        const QByteArray mine("eva\nbaubuero\n05.03.24\n07:08\n");
        QTest::newRow("no lock file") << QByteArray() << "eva"
                                      << "baubuero" << int(HNXWorkingCopy::KeepAsideUnknown);
        QTest::newRow("unreadable") << QByteArray("DIR") << "eva"
                                    << "baubuero" << int(HNXWorkingCopy::KeepAsideUnknown);
        QTest::newRow("empty") << QByteArray("") << "eva"
                               << "baubuero" << int(HNXWorkingCopy::KeepAsideUnknown);
        QTest::newRow("one line") << QByteArray("eva\n") << "eva"
                                  << "baubuero" << int(HNXWorkingCopy::KeepAsideUnknown);
        QTest::newRow("same user and computer") << mine << "eva"
                                                << "baubuero" << int(HNXWorkingCopy::TakeOver);
        QTest::newRow("other user") << mine << "max"
                                    << "baubuero" << int(HNXWorkingCopy::KeepAsideOthers);
        QTest::newRow("other computer") << mine << "eva"
                                        << "laptop" << int(HNXWorkingCopy::KeepAsideOthers);
        QTest::newRow("names compared exactly") << mine << "Eva"
                                                << "baubuero" << int(HNXWorkingCopy::KeepAsideOthers);
        QTest::newRow("own user unknown") << mine << ""
                                          << "baubuero" << int(HNXWorkingCopy::TakeOver);
    }

    void staleAction()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, user);
        QFETCH(QString, computer);
        QFETCH(int, action);
        const QString lock = path(QStringLiteral("stale.udf"));
        QFile::remove(lock);
        QDir(lock).removeRecursively();
        if (content == "DIR")
            QDir().mkpath(lock);
        else if (!content.isNull())
            QVERIFY(writeFile(lock, content));
        // As the owner reads the lock file it finds before it judges a working copy.
        QStringList lines;
        const HNXLockFile::Reading reading = HNXLockFile::look(lock, &lines);
        QCOMPARE(int(HNXWorkingCopy::staleAction(reading != HNXLockFile::Missing, lines, user, computer)), action);
    }

    // A working copy that another program instance holds answers "in use" at once, without
    // waiting for the lock; once that instance is gone it is free.
    void probeHeldByAnotherProcess()
    {
        const QString wc = path(QStringLiteral("held.mf2.workingcopy"));
        QCOMPARE(build(wc, {}, QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY,value TEXT NOT NULL);")),
                 QString());
        {
            SecondInstance holder(QStringLiteral("hold"), wc);
            QCOMPARE(holder.firstLine(), QByteArray("held"));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(HNXWorkingCopy::heldByEarlierVersion(wc));
            QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
        }
        QVERIFY(!HNXWorkingCopy::heldByEarlierVersion(wc));
    }

    // While that instance writes, its journal lies beside its working copy: the copy is in use,
    // not a crash's copy with a side file to be kept aside.
    void probeWhileAnotherProcessWrites()
    {
        const QString wc = path(QStringLiteral("writing.mf2.workingcopy"));
        QCOMPARE(build(wc, {}, QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY,value TEXT NOT NULL);")),
                 QString());
        SecondInstance holder(QStringLiteral("holdwriting"), wc);
        QCOMPARE(holder.firstLine(), QByteArray("held"));
        QVERIFY(QFileInfo::exists(wc + QStringLiteral("-journal")));
        QVERIFY(HNXWorkingCopy::heldByEarlierVersion(wc));
        QVERIFY(QFileInfo::exists(wc));
        QVERIFY(QFileInfo::exists(wc + QStringLiteral("-journal")));
    }

    void newerVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("newer");
        QTest::newRow("0.4") << "0.4" << true;
        QTest::newRow("0.10 (numbers, not texts)") << "0.10" << true;
        QTest::newRow("1.0") << "1.0" << true;
        QTest::newRow("0.3") << "0.3" << false;
        QTest::newRow("0.2") << "0.2" << false;
        QTest::newRow("0.03") << "0.03" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no dot") << "1" << false;
        QTest::newRow("not numeric") << "a.b" << false;
        QTest::newRow("numeric major, text minor") << "1.x" << false;
    }

    void newerVersion()
    {
        QFETCH(QString, version);
        QFETCH(bool, newer);
        QCOMPARE(HNXDiaryFile::isNewerVersion(version), newer);
    }

    // Reading the version or the sample marker never changes the diary file, whatever it holds.
    void readMetaLeavesFileUnchanged_data()
    {
        QTest::addColumn<QString>("sql"); // empty: not a database
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("value");
        QTest::newRow("key there") << "INSERT INTO meta VALUES('fileversion','0.2');" << int(HNXDiaryFile::Found)
                                   << "0.2";
        QTest::newRow("key missing") << "" << int(HNXDiaryFile::NotFound) << "";
    }

    void readMetaLeavesFileUnchanged()
    {
        QFETCH(QString, sql);
        QFETCH(int, result);
        QFETCH(QString, value);
        const QString diary = path(QStringLiteral("meta.mf2"));
        QCOMPARE(buildCurrent(diary, sql), QString());
        const QByteArray before = readFile(diary);
        QString got;
        QCOMPARE(int(HNXDiaryFile::readMeta(QStringLiteral("VERSIONTEST"), diary, QStringLiteral("fileversion"), &got,
                                            nullptr)),
                 result);
        QCOMPARE(got, value);
        QCOMPARE(readFile(diary), before);
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("VERSIONTEST")));
        QVERIFY(!QFileInfo::exists(diary + QStringLiteral("-journal")));
    }

    void completeDatabase_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("complete");
        QTest::newRow("diary") << "diary" << true;
        QTest::newRow("truncated diary") << "truncated" << false;
        QTest::newRow("text file") << "text" << false;
        QTest::newRow("empty file") << "empty" << false;
        QTest::newRow("missing") << "missing" << false;
    }

    void completeDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(bool, complete);
        const QString file = path(QStringLiteral("check.mf2"));
        QFile::remove(file);
        if (kind == QLatin1String("diary") || kind == QLatin1String("truncated"))
            QCOMPARE(buildCurrent(file, QStringLiteral("INSERT INTO meta VALUES('pad', hex(randomblob(20000)));")),
                     QString());
        if (kind == QLatin1String("truncated"))
            QVERIFY(QFile::resize(file, QFileInfo(file).size() - 1024));
        if (kind == QLatin1String("text"))
            QVERIFY(writeFile(file, QByteArray("Bautagebuch\n").repeated(100)));
        if (kind == QLatin1String("empty"))
            QVERIFY(writeFile(file, QByteArray()));
        QCOMPARE(HNXDiaryFile::isCompleteDatabase(file), complete);
    }

    // The new file beside the target gets the permissions of the file it replaces; a missing
    // source leaves the target as it was and nothing beside it.
    void replaceWithCopy()
    {
        const QString folder = freshFolder(QStringLiteral("replace"));
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(target, "old"));
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        QVERIFY(writeFile(path(QStringLiteral("new.bin")), "new"));
        HNXDiaryReplace::Request request;
        request.target = target;
        request.judge = HNXDiaryReplace::Judge::None;
        QVERIFY(HNXDiaryReplace::replaceWithCopyOf(path(QStringLiteral("new.bin")), request).ok());
        QCOMPARE(readFile(target), QByteArray("new"));
        QCOMPARE(QFileInfo(target).permissions() & 0x7777,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup);
        QVERIFY(!HNXDiaryReplace::replaceWithCopyOf(path(QStringLiteral("nothing.bin")), request).ok());
        QCOMPARE(readFile(target), QByteArray("new"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Bau.mf2"});
    }

    // Synced copies larger than one write-behind piece arrive whole and in order, whatever the
    // size: an empty file, one short of a piece, and two and a half pieces with a short end.
    void syncedCopiesComplete_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("beside");
        const qint64 piece = HNXSafeFile::WriteBehindChunk;
        for (bool beside : {false, true}) {
            const char *how = beside ? "temporary beside the target" : "from a descriptor, hashed as copied";
            QTest::addRow("%s, empty", how) << qint64(0) << beside;
            QTest::addRow("%s, short of one piece", how) << piece - 1 << beside;
            QTest::addRow("%s, two and a half pieces", how) << 2 * piece + piece / 2 + 4093 << beside;
        }
    }

    void syncedCopiesComplete()
    {
        QFETCH(qint64, size);
        QFETCH(bool, beside);
        const QString folder = freshFolder(QStringLiteral("synced"));
        // Every 8-byte word holds its own offset, so that a piece written twice, left out or
        // put in the wrong place shows.
        QByteArray content(int(size), Qt::Uninitialized);
        for (qint64 at = 0; at + 8 <= size; at += 8)
            qToLittleEndian<quint64>(quint64(at), content.data() + at);
        for (qint64 at = size - size % 8; at < size; ++at)
            content[int(at)] = char('a' + at % 26);
        const QString source = folder + QStringLiteral("/Quelle.mf2");
        QVERIFY(writeFile(source, content));
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QFile in(source);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const HNXDiaryFolder door(folder);
        HNXStagedFile staged;
        if (beside) {
            staged = HNXSafeFile::copyFromDescriptor(in.handle(), door, QStringLiteral("Bau.mf2"));
        } else {
            // As a working copy is made: the bytes pass through the program to be hashed.
            HNXContentHash hash;
            staged = HNXSafeFile::copyFromDescriptor(in.handle(), door, QStringLiteral("Bau.mf2"), nullptr, nullptr,
                                                     &hash, true);
            HNXContentHash expected;
            expected.addData(content);
            QCOMPARE(hash.result(), expected.result());
        }
        // In the program's own folder beside the target, named after it.
        const QString copied = staged.path();
        QVERIFY2(QFileInfo(copied).absolutePath().startsWith(HNXSafeFile::temporaryPrefix(target)), qPrintable(copied));
        struct stat own;
        QCOMPARE(::lstat(QFile::encodeName(QFileInfo(copied).absolutePath()).constData(), &own), 0);
        QVERIFY(S_ISDIR(own.st_mode));
        QCOMPARE(own.st_mode & 07777, mode_t(0700));
        QCOMPARE(QFileInfo(copied).size(), size);
        QVERIFY(readFile(copied) == content);
        staged.discard();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Quelle.mf2")});
        QFile::remove(source);
    }

    void backups_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("no backups") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("five (default)") << 5;
        QTest::newRow("twelve") << 12;
    }

    // The first save after opening moves the backups one number up, each only as far as the first
    // free name (here the gap at 2), and keeps the old diary as backup 0; the next save only
    // replaces backup 0. Nothing is said.
    void backups()
    {
        QFETCH(int, count);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("backups"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        const QString wc = path(QStringLiteral("Bau.mf2.workingcopy"));
        QVERIFY(writeFile(diary, "D0"));
        QMap<int, QByteArray> backups; // what each backup number holds
        for (int k = 0; k <= 13; ++k) {
            if (k == 2)
                continue; // a gap
            backups[k] = "B" + QByteArray::number(k);
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), backups[k]));
        }
        auto verifyBackups = [&] {
            for (int k = 0; k <= 13; ++k)
                QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, k)), backups.value(k, "<missing>"));
        };

        QVERIFY(writeFile(wc, "W1"));
        QVERIFY(HNXDiaryWriter::save(wc, diary, count, true));
        QCOMPARE(readFile(diary), QByteArray("W1"));
        if (count > 0) {
            int free = 0;
            while (free < count - 1 && backups.contains(free))
                ++free;
            for (int k = free; k >= 1; --k)
                backups[k] = backups[k - 1];
            backups[0] = "D0";
        }
        verifyBackups();

        QVERIFY(writeFile(wc, "W2"));
        QVERIFY(HNXDiaryWriter::save(wc, diary, count, false));
        QCOMPARE(readFile(diary), QByteArray("W2"));
        if (count > 0)
            backups[0] = "W1";
        verifyBackups();
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*mfsave*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void gapsInTheBackups_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("before"); // the backup numbers present, holding "B<n>"
        QTest::addColumn<QString>("after");  // what backups 0, 1, ... hold after the first save ("-": none)
        QTest::newRow("three kept, backup 1 missing") << 3 << "0 2" << "D0 B0 B2";
        QTest::newRow("five kept, backup 2 missing") << 5 << "0 1 3 4" << "D0 B0 B1 B3 B4";
        QTest::newRow("five kept, two gaps") << 5 << "0 2 4" << "D0 B0 B2 - B4";
        QTest::newRow("five kept, backup 0 missing") << 5 << "1 2 3 4" << "D0 B1 B2 B3 B4";
        QTest::newRow("three kept, no gap: the oldest goes") << 3 << "0 1 2" << "D0 B0 B1";
    }

    // A save that finds a free name among the backups it keeps moves each backup up only as far
    // as the first free name; the backups above it stay where they are and none is deleted. Only
    // where every name is taken does the oldest go.
    void gapsInTheBackups()
    {
        QFETCH(int, count);
        QFETCH(QString, before);
        QFETCH(QString, after);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("gaps"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, "D0"));
        for (const QString &k : before.split(QLatin1Char(' ')))
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k.toInt()), "B" + k.toLatin1()));
        const QString wc = path(QStringLiteral("gaps.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));

        QVERIFY(HNXDiaryWriter::save(wc, diary, count, true));
        QCOMPARE(readFile(diary), QByteArray("W1"));
        QStringList found;
        for (int k = 0; k < count; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            found << (QFileInfo::exists(backup) ? QString::fromLatin1(readFile(backup)) : QStringLiteral("-"));
        }
        QCOMPARE(found.join(QLatin1Char(' ')), after);
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*mfsave*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 QStringList());
    }

    void resumedRotation_data()
    {
        QTest::addColumn<QString>("left");  // the backup numbers a cut-off rotation left, holding "B<n>"
        QTest::addColumn<QString>("after"); // what backups 0 to 4 hold once it is carried on
        // Before the save: backups 0, 1 and 3; it moved backup 1 up into the first free name, 2,
        // and was cut off before it moved backup 0.
        QTest::newRow("two free names, the first below a backup") << "0 2:B1 3" << "P B0 B1 B3 -";
        // Before the save: backups 0 and 2; it moved backup 0 up into 1 and was cut off before
        // the former diary took its place.
        QTest::newRow("two free names, backup 0 moved") << "1:B0 2" << "P B0 B2 - -";
        // Before the save: every name taken; the oldest was set aside, backups 3 and 2 moved up.
        QTest::newRow("one free name") << "0 1 3:B2 4:B3" << "P B0 B1 B2 B3";
    }

    // A save cut off in the middle of its rotation left the former diary under its in-flight name
    // and the backups part way up; the next open carries the rotation on from where it stopped
    // (the first free name), so that the backups end as a save that was not cut off leaves them:
    // none lost, none moved past a free name.
    void resumedRotation()
    {
        QFETCH(QString, left);
        QFETCH(QString, after);
        const QString folder = freshFolder(QStringLiteral("resumed"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        const QString version = QStringLiteral("INSERT INTO meta VALUES('fileversion', '0.3');");
        QCOMPARE(buildCurrent(diary, version), QString());
        const QString previous = HNXSafeFile::keptPreviousPath(diary);
        QCOMPARE(buildCurrent(previous, version + QStringLiteral("INSERT INTO meta VALUES('stand', 'vorher');")),
                 QString());
        const QByteArray former = readFile(previous);
        for (const QString &entry : left.split(QLatin1Char(' '))) {
            const int k = entry.section(QLatin1Char(':'), 0, 0).toInt();
            const QString holds = entry.contains(QLatin1Char(':')) ? entry.section(QLatin1Char(':'), 1)
                                                                    : QStringLiteral("B%1").arg(k);
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), holds.toLatin1()));
        }

        const QStringList notices = HNXDiaryWriter::recoverInterruptedSave(diary, 5);
        QStringList found;
        for (int k = 0; k < 5; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            const QByteArray content = QFileInfo::exists(backup) ? readFile(backup) : QByteArray("-");
            found << (content == former ? QStringLiteral("P") : QString::fromLatin1(content));
        }
        QCOMPARE(found.join(QLatin1Char(' ')), after);
        QVERIFY(!QFileInfo::exists(previous));
        QVERIFY2(notices.join(QLatin1Char('\n')).contains(QStringLiteral("wurde unterbrochen")),
                 qPrintable(notices.join(QLatin1Char('\n'))));
    }

    void backupNames()
    {
        QCOMPARE(HNXDiaryWriter::backupPath(QStringLiteral("/p/Bau.mf2"), 0), QStringLiteral("/p/Bau.mf2.bak"));
        QCOMPARE(HNXDiaryWriter::backupPath(QStringLiteral("/p/Bau.mf2"), 1), QStringLiteral("/p/Bau.mf2.01.bak"));
        QCOMPARE(HNXDiaryWriter::backupPath(QStringLiteral("/p/Bau.mf2"), 9), QStringLiteral("/p/Bau.mf2.09.bak"));
        QCOMPARE(HNXDiaryWriter::backupPath(QStringLiteral("/p/Bau.mf2"), 11), QStringLiteral("/p/Bau.mf2.11.bak"));
    }

    void failedSave_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<QStringList>("kept"); // backups left besides the diary
        QTest::newRow("first save of an opening")
            << true << QStringList{"Bau.mf2.01.bak", "Bau.mf2.04.bak", "Bau.mf2.bak"};
        QTest::newRow("later save") << false << QStringList{"Bau.mf2.01.bak", "Bau.mf2.04.bak", "Bau.mf2.bak"};
    }

    // A save that cannot write the new diary says so and leaves the diary and every backup as
    // they were.
    void failedSave()
    {
        QFETCH(bool, rotate);
        QFETCH(QStringList, kept);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("failed"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, "D0"));
        for (int k : {0, 1, 4})
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), "B" + QByteArray::number(k)));
        const QString wc = path(QStringLiteral("missing.workingcopy"));
        QVERIFY(!HNXDiaryWriter::save(wc, diary, 5, rotate));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Dateifehler"));
        QCOMPARE(prompt.text(0), QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(wc));
        QCOMPARE(readFile(diary), QByteArray("D0"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Bau.mf2"} + kept);
        for (int k : {0, 1, 4})
            QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, k)), "B" + QByteArray::number(k));
    }

    // The new diary cannot take the diary's place (here something else took the name): the save
    // fails after the copy is complete, the backups stay as they were, and the retry rotates them
    // exactly once.
    void failedReplaceThenRetry()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("replace"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        for (int k = 0; k < 5; ++k)
            QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), "B" + QByteArray::number(k)));
        QVERIFY(QDir().mkpath(diary));
        QVERIFY(writeFile(diary + QStringLiteral("/inside"), "x"));
        const QString wc = path(QStringLiteral("replace.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));

        QVERIFY(!HNXDiaryWriter::save(wc, diary, 5, true));
        QVERIFY(!prompt.messages().isEmpty());
        QCOMPARE(prompt.text(-1), QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.").arg(wc));
        for (int k = 0; k < 5; ++k)
            QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, k)), "B" + QByteArray::number(k));
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*mfsave*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 QStringList());

        QVERIFY(QDir(diary).removeRecursively());
        QVERIFY(writeFile(diary, "D0"));
        prompt.clear();
        QVERIFY(HNXDiaryWriter::save(wc, diary, 5, true));
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(readFile(diary), QByteArray("W1"));
        const QList<QByteArray> expected{"D0", "B0", "B1", "B2", "B3"};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(readFile(HNXDiaryWriter::backupPath(diary, k)), expected.at(k));
        QVERIFY(!QFileInfo::exists(HNXDiaryWriter::backupPath(diary, 5)));
    }

    void rotationThatCannotCompleteKeepsEveryBackup_data()
    {
        QTest::addColumn<QString>("blocked"); // the name that can be neither renamed nor removed
        QTest::newRow("the oldest backup") << "Bau.mf2.02.bak";
        QTest::newRow("backup 1") << "Bau.mf2.01.bak";
        QTest::newRow("backup 0") << "Bau.mf2.bak";
        QTest::newRow("the in-flight name") << "Bau.mf2.mfsave-backup";
    }

    // A name of the rotation's that can be neither renamed nor removed (here a file mounted on
    // itself) stops the rotation part way: every backup is back where it was and none is dropped,
    // the former diary is kept rather than lost (or, where the in-flight name is blocked, no backup
    // of it is made), and the save of the new diary goes through and says so, naming the name.
    void rotationThatCannotCompleteKeepsEveryBackup()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        QFETCH(QString, blocked);
        ScriptedPrompt prompt;
        prompt.tolerate(QStringLiteral("Dateifehler"));
        const QString folder = freshFolder(QStringLiteral("blocked"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, "D0"));
        for (int k = 0; k < 3; ++k)
            if (QFileInfo(HNXDiaryWriter::backupPath(diary, k)).fileName() != blocked)
                QVERIFY(writeFile(HNXDiaryWriter::backupPath(diary, k), "Backup " + QByteArray::number(k)));
        const QString fixed = folder + QLatin1Char('/') + blocked;
        QVERIFY(writeFile(fixed, "fest"));
        TestMount readOnly(TestMount::ReadOnly, fixed);
        QVERIFY2(readOnly.isMounted(), qPrintable(readOnly.error()));
        const QString wc = path(QStringLiteral("blocked.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));

        QVERIFY(HNXDiaryWriter::save(wc, diary, 3, true));
        QCOMPARE(readFile(diary), QByteArray("W1"));
        for (int k = 0; k < 3; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            QCOMPARE(readFile(backup),
                     QFileInfo(backup).fileName() == blocked ? QByteArray("fest") : "Backup " + QByteArray::number(k));
        }
        QStringList told;
        for (int i = 0; i < prompt.messages().size(); ++i)
            told << prompt.text(i);
        QVERIFY2(told.join(QLatin1Char('\n')).contains(QLatin1Char('\n') + fixed + QLatin1Char('\n')),
                 qPrintable(told.join(QLatin1Char('\n'))));
        const QStringList former = QDir(folder).entryList({QStringLiteral("Bau.vorheriger-Stand-*")}, QDir::Files);
        if (blocked.endsWith(QLatin1String("mfsave-backup"))) {
            QVERIFY(former.isEmpty());
            QVERIFY2(told.join(QLatin1Char('\n')).contains(QStringLiteral("keine Backup-Datei angelegt")),
                     qPrintable(told.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(former.size(), 1);
            QCOMPARE(readFile(folder + QLatin1Char('/') + former.first()), QByteArray("D0"));
            QVERIFY2(told.join(QLatin1Char('\n')).contains(folder + QLatin1Char('/') + former.first()),
                     qPrintable(told.join(QLatin1Char('\n'))));
        }
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*mfsave*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 blocked.contains(QLatin1String("mfsave")) ? QStringList{blocked} : QStringList());
    }

    void leftoversRemoved_data()
    {
        QTest::addColumn<QString>("left"); // what lies under a name of a save's own folder
        QTest::addColumn<bool>("removed");
        QTest::newRow("a killed save's copy") << "killed" << true;
        QTest::newRow("a killed save's copy, thousands staged and settled after it") << "killed, many after" << true;
        QTest::newRow("a killed save's copy in a folder that passes its group on") << "killed, group folder" << true;
        QTest::newRow("this user's own file of such a name") << "mine" << false;
        QTest::newRow("this user's own folder of such a name") << "mine, folder" << false;
        QTest::newRow("this user's own folder under a killed save's letters") << "mine, its letters" << false;
        QTest::newRow("a folder swapped in for a killed save's folder") << "swapped" << false;
        QTest::newRow("a folder made anew under a killed save's folder's name") << "made anew" << false;
        QTest::newRow("a killed save's copy with a second name") << "second name" << false;
        QTest::newRow("a killed save's folder opened to its group") << "group" << false;
        QTest::newRow("a killed save's folder with another user's file put in") << "their file in it" << false;
        QTest::newRow("a file of such a name another program still writes") << "open" << false;
        QTest::newRow("a killed save's folder, now another user's") << "another user's" << false;
    }

    // What a save that was killed staged beside its diary (its own folder, and the copy in it) is
    // cleared by the next save, as the killed process's record proves it: only the very folder it
    // made, this user's and private to the user, and in it only the very file it made there, this
    // user's, a regular file with one name. Anything else under such a name stays as it is, an
    // entry of the user's own too (whatever its name says), and so do other files; a folder that
    // still holds anything stays with it.
    void leftoversRemoved()
    {
        QFETCH(QString, left);
        QFETCH(bool, removed);
        if ((left == QLatin1String("another user's") || left == QLatin1String("their file in it")) &&
            !hnxtest::secondUserAvailable())
            return;
        ScriptedPrompt prompt;
        const OwnTemporaryFolder temporary;
        const QString folder = freshFolder(QStringLiteral("leftovers"));
        const QString elsewhere = freshFolder(QStringLiteral("leftovers-elsewhere"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, "D0"));
        QVERIFY(writeFile(diary + QStringLiteral(".backup"), "mine"));
        // The killed save's folder then has the set-group-ID bit too.
        if (left == QLatin1String("killed, group folder"))
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 02755), 0);
        // The entry beside the diary, and the file in it (where it is a folder).
        QString leftover = diary + QStringLiteral(".mfsave-Ab12Cd");
        QString copy;
        QByteArray content("half");
        const auto ownFolder = [&](const QString &path) {
            return QDir().mkdir(path) && ::chmod(QFile::encodeName(path).constData(), 0700) == 0 &&
                   writeFile(path + QStringLiteral("/Bau.mf2.mfsave-Zz99YyXx88Ww"), content);
        };
        if (left == QLatin1String("mine") || left == QLatin1String("open")) {
            QVERIFY(writeFile(leftover, content));
            QCOMPARE(::chmod(QFile::encodeName(leftover).constData(), 0600), 0);
        } else if (left == QLatin1String("mine, folder")) {
            QVERIFY(ownFolder(leftover));
        } else if (left == QLatin1String("killed, many after")) {
            // Each staging notes more than this; the record keeps only what is unsettled.
            const int settled = 5000;
            const qint64 noteBytes = 60;
            qputenv("HNX_HELPER_SETTLED_AFTER", QByteArray::number(settled));
            copy = killedStagedCopy(diary);
            qunsetenv("HNX_HELPER_SETTLED_AFTER");
            QVERIFY(!copy.isEmpty());
            leftover = QFileInfo(copy).absolutePath();
            content = readFile(copy);
            const QString record = HNXTempFolder::base() + QLatin1Char('/') + HNXTempFolder::programPrefix() +
                                   QString::fromLatin1(HNXSafeFile::stagedTag(QFileInfo(leftover).fileName())) +
                                   QLatin1Char('/') + QLatin1String(HNXStagingRecord::FileName);
            QVERIFY2(QFileInfo(record).isFile(), qPrintable(record));
            QVERIFY2(QFileInfo(record).size() < settled * noteBytes,
                     qPrintable(QString::number(QFileInfo(record).size())));
        } else {
            copy = killedStagedCopy(diary);
            QVERIFY(!copy.isEmpty());
            leftover = QFileInfo(copy).absolutePath();
            QCOMPARE(QFileInfo(leftover).absolutePath(), folder);
            content = readFile(copy);
        }
        if (left == QLatin1String("mine, its letters")) {
            // The killed process's folder gone, and a folder of the user's under its letters.
            QVERIFY(QDir(leftover).removeRecursively());
            leftover.chop(6);
            leftover += QStringLiteral("Zz99Yy");
            QVERIFY(ownFolder(leftover));
        } else if (left == QLatin1String("swapped")) {
            QVERIFY(ownFolder(elsewhere + QStringLiteral("/Ersatz")));
            QVERIFY(QDir(leftover).removeRecursively());
            QCOMPARE(::rename(QFile::encodeName(elsewhere + QStringLiteral("/Ersatz")).constData(),
                              QFile::encodeName(leftover).constData()),
                     0);
        } else if (left == QLatin1String("made anew")) {
            // Made the moment the folder went, it may well get the folder's inode number.
            QVERIFY(QDir(leftover).removeRecursively());
            QVERIFY(QDir().mkdir(leftover));
            QCOMPARE(::chmod(QFile::encodeName(leftover).constData(), 0700), 0);
            if (HNXStagingRecord::birth(AT_FDCWD, QFile::encodeName(leftover)) == 0) {
                qInfo("not checked: the file system does not tell when a folder was made");
                return;
            }
        } else if (left == QLatin1String("second name")) {
            QCOMPARE(::link(QFile::encodeName(copy).constData(),
                            QFile::encodeName(elsewhere + QStringLiteral("/Angebot.odt")).constData()),
                     0);
        } else if (left == QLatin1String("group")) {
            QCOMPARE(::chmod(QFile::encodeName(leftover).constData(), 0750), 0);
        } else if (left == QLatin1String("their file in it")) {
            const QString theirs = leftover + QStringLiteral("/Seins.pdf");
            QVERIFY(writeFile(theirs, "seins"));
            QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        }
        QProcess writer;
        if (left == QLatin1String("open")) {
            writer.setStandardInputFile(leftover);
            writer.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
            QVERIFY(writer.waitForStarted());
        }
        if (left == QLatin1String("another user's"))
            QCOMPARE(::chown(QFile::encodeName(leftover).constData(), 65534, 65534), 0);
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(leftover).constData(), &before), 0);
        if (left == QLatin1String("killed, group folder"))
            QVERIFY(before.st_mode & S_ISGID);
        const QStringList inside = QDir(leftover).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY(writeFile(path(QStringLiteral("w.workingcopy")), "W1"));
        QVERIFY(HNXDiaryWriter::save(path(QStringLiteral("w.workingcopy")), diary, 0, true));
        writer.kill();
        writer.waitForFinished(int(hnxtest::hangGuard()));
        QStringList expected{"Bau.mf2", "Bau.mf2.backup"};
        if (!removed) {
            expected << QFileInfo(leftover).fileName();
            struct stat after;
            QCOMPARE(::lstat(QFile::encodeName(leftover).constData(), &after), 0);
            QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
            if (S_ISDIR(before.st_mode)) {
                QStringList now = QDir(leftover).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
                // Only the copy the record proves goes from a folder that stays for what else it holds.
                QStringList kept = inside;
                if (left == QLatin1String("their file in it"))
                    kept.removeAll(QFileInfo(copy).fileName());
                QCOMPARE(now, kept);
            } else {
                QCOMPARE(readFile(leftover), content);
            }
            if (left == QLatin1String("second name"))
                QCOMPARE(readFile(copy), content);
        }
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), expected);
        QCOMPARE(prompt.messages().size(), 0);
    }

    // Files kept aside in the same second never share a name, side files included: a name whose
    // journal, log or index is taken is not given, nor one given earlier in the same replace.
    void keptNamesNeverCollide()
    {
        const QString folder = freshFolder(QStringLiteral("collide"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        const QString label = QStringLiteral("Original-vor-Wiederherstellung");
        // A side file without its file lies under the name of this second and the next.
        const QDateTime now = QDateTime::currentDateTime();
        for (int s = 0; s <= 1; ++s)
            QVERIFY(writeFile(folder + QStringLiteral("/Bau.%1-%2.mf2-kept-wal")
                                           .arg(label, now.addSecs(s).toString(QStringLiteral("yyyyMMdd-hhmmss"))),
                              "fremd"));
        const QString first = HNXDiaryGate::asideName(diary, label);
        QVERIFY(!QFileInfo::exists(first + QStringLiteral("-wal")));
        const QString second = HNXDiaryGate::asideName(diary, label, {first});
        QVERIFY(second != first);
        QVERIFY(!QFileInfo::exists(second + QStringLiteral("-wal")));
        // Two replaces in one second, each finding a journal and a log: four kept pairs' files,
        // none over another.
        QStringList kept;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(writeFile(diary, "alt" + QByteArray::number(round)));
            QVERIFY(writeFile(diary + QStringLiteral("-journal"), "J" + QByteArray::number(round)));
            QVERIFY(writeFile(diary + QStringLiteral("-wal"), "W" + QByteArray::number(round)));
            HNXStagedFile staged = HNXDiaryReplace::stagingFile(HNXDiaryFolder::place(diary));
            QVERIFY(writeFile(staged.path(), "neu"));
            HNXDiaryReplace::Request request;
            request.target = diary;
            request.judge = HNXDiaryReplace::Judge::None;
            const HNXDiaryReplace::Result result = HNXDiaryReplace::replace(std::move(staged), request);
            QVERIFY(result.ok());
            QVERIFY(result.pair.endsWith(QStringLiteral(".mf2-kept")));
            QCOMPARE(readFile(result.pair), "alt" + QByteArray::number(round));
            QCOMPARE(readFile(result.pair + QStringLiteral("-journal")), "J" + QByteArray::number(round));
            QCOMPARE(readFile(result.pair + QStringLiteral("-wal")), "W" + QByteArray::number(round));
            kept << result.pair;
        }
        QVERIFY(kept.at(0) != kept.at(1));
        for (int s = 0; s <= 1; ++s)
            QCOMPARE(readFile(folder + QStringLiteral("/Bau.%1-%2.mf2-kept-wal")
                                           .arg(label, now.addSecs(s).toString(QStringLiteral("yyyyMMdd-hhmmss")))),
                     QByteArray("fremd"));
    }

    // A kept file's name says what it is in the user's language and does not end in ".mf2", so
    // that File → Open does not list it among the diaries.
    void keptNamesAreTranslated()
    {
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral("hnx_es.qm"), QDir::cleanPath(qEnvironmentVariable("HNX_BIN_DIR") +
                                                                             QStringLiteral("/../Translations"))));
        QCoreApplication::installTranslator(&translator);
        const QString name =
            QFileInfo(HNXDiaryGate::asideName(path(QStringLiteral("Bau.mf2")),
                                              QStringLiteral("Arbeitskopie-mit-ungespeicherten-Aenderungen")))
                .fileName();
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(name.startsWith(QStringLiteral("Bau.")) && name.endsWith(QStringLiteral(".mf2-kept")),
                 qPrintable(name));
        QVERIFY2(!name.contains(QStringLiteral("Arbeitskopie")), qPrintable(name));
        QVERIFY2(name.contains(QStringLiteral("Copia-de-trabajo")), qPrintable(name));
    }

    // A working copy kept aside with a journal SQLite has finished with (its header cleared) goes
    // without it: opened later, the kept file has nothing beside it that would alarm.
    void spentJournalIsNotKept()
    {
        const QString folder = freshFolder(QStringLiteral("spent"));
        const QString copy = folder + QStringLiteral("/Bau.mf2.workingcopy");
        QVERIFY(writeFile(copy, "W"));
        QVERIFY(writeFile(copy + QStringLiteral("-journal"), QByteArray(512, '\0')));
        const QString kept = HNXWorkingCopy::setAside(copy, QStringLiteral("Arbeitskopie-einer-frueheren-Sitzung"));
        QVERIFY(kept.endsWith(QStringLiteral(".mf2-kept")));
        QCOMPARE(readFile(kept), QByteArray("W"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(kept).fileName()});
    }

    void oddFileUnderEveryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("route");
        const QStringList names{"Bau.mf2.bak",     "Bau.mf2.02.bak",        "Bau.mf2.mfsave-backup",
                                "Bau.mf2-journal", "Bau.mf2.mfsave-Ab12Cd", "Bau.mf2.workingcopy",
                                "Bau.udf"};
        const QStringList routes{"open", "start", "save", "save twice", "save as"};
        for (const QString &name : names)
            for (const QString &kind : oddfiles::kinds())
                for (const QString &route : routes)
                    QTest::newRow(qPrintable(name + ", " + kind + ", " + route)) << name << kind << route;
        // The names the program writes as a route's target beside the diary.
        const QList<QPair<QString, QString>> targets{{"Neu.mf2", "save as target"},
                                                     {"Bau.mdd", "master-data file"},
                                                     {"Folge.mf2", "successor"},
                                                     {"Firmen.csv", "company list"}};
        for (const auto &target : targets)
            for (const QString &kind : oddfiles::kinds())
                QTest::newRow(qPrintable(target.first + ", " + kind + ", " + target.second))
                    << target.first << kind << target.second;
    }

    // Whatever lies under a name the program uses beside a diary (a pipe, a link, a folder, a
    // second name of a file elsewhere), or under the name a route writes as its target (save as,
    // the master-data file, the successor, the company list), costs no hang, no write through
    // it, no backup, and no kept file that the open dialog would list as a diary; where it no
    // longer lies under its name, the user was told where it went. Each route runs in a second
    // program instance; "start" is what the program's start does with the diary named at start.
    void oddFileUnderEveryName()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, route);
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 3);
        QSettings().sync();
        const QString folder = freshFolder(QStringLiteral("odd"));
        const QString elsewhere = freshFolder(QStringLiteral("odd-elsewhere"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        // A successor carries its diary's file version: without one it would be refused as no diary.
        const QString version = route == QLatin1String("successor")
                                    ? QStringLiteral("INSERT INTO meta VALUES('fileversion','0.3');")
                                    : QString();
        QCOMPARE(copyOfBuilt(diary, QStringLiteral("INSERT INTO meta VALUES('stand','alt');") + version), QString());
        QList<QByteArray> backups;
        for (int k = 0; k < 3; ++k) {
            const QString backup = HNXDiaryWriter::backupPath(diary, k);
            if (QFileInfo(backup).fileName() == name)
                continue;
            backups << "Backup " + QByteArray::number(k);
            QVERIFY(writeFile(backup, backups.last()));
        }
        // A save drops the oldest backup by design; an open or a save as drops none.
        if ((route == QLatin1String("save") || route == QLatin1String("save twice")) &&
            name != QLatin1String("Bau.mf2.02.bak"))
            backups.removeLast();
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        const QByteArray victimBytes("Angebot, nicht anfassen");
        QVERIFY(writeFile(victim, victimBytes));
        const QString nowhere = elsewhere + QStringLiteral("/nirgends");
        const QString odd = folder + QLatin1Char('/') + name;
        struct stat planted;
        QVERIFY(oddfiles::plant(kind, odd, victim, nowhere, &planted));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess helper;
        helper.setProcessEnvironment(environment);
        const QString target = folder + QLatin1Char('/') + name;
        const QMap<QString, QStringList> arguments{{"open", {"openclose", diary}},
                                                   {"start", {"start", diary}},
                                                   {"save", {"saveonce", diary}},
                                                   {"save twice", {"savetwice", diary}},
                                                   {"save as", {"saveas", diary}},
                                                   {"save as target", {"saveas", target}},
                                                   {"master-data file", {"masterdata", diary, target}},
                                                   {"successor", {"successor", diary, target}},
                                                   {"company list", {"companylist", diary, target}}};
        helper.start(helperPath(), arguments.value(route));
        const bool ended = helper.waitForFinished(int(hnxtest::hangGuard(1000)));
        if (!ended) {
            helper.kill();
            helper.waitForFinished(5000);
        }
        const QString boxes = QString::fromLocal8Bit(helper.readAllStandardError());
        const QString said = QString::fromLocal8Bit(helper.readAllStandardOutput()) + boxes;
        QVERIFY2(ended, qPrintable(QStringLiteral("the route did not end: ") + said));
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);

        QCOMPARE(readFile(victim), victimBytes);
        QVERIFY2(!QFileInfo::exists(nowhere), "a file was made where a link pointed");
        const QStringList here = oddfiles::entries({folder});
        const QByteArrayList contents = oddfiles::contents(here);
        for (const QByteArray &backup : qAsConst(backups))
            QVERIFY2(contents.contains(backup), qPrintable(backup + " is gone: " + here.join(u' ') + "\n" + said));
        for (const QString &entry : here)
            QVERIFY2(entry == diary || entry == target || !entry.endsWith(QLatin1String(".mf2")),
                     qPrintable(entry + " would be listed as a diary"));
        // A second name under a route's target is not dropped by replacing it either.
        const bool targetRoute =
            QStringList{"save as target", "master-data file", "successor", "company list"}.contains(route);
        const QString unnamed = oddfiles::unnamedMove(odd, planted, here, boxes, !targetRoute);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed));
    }

    // A journal SQLite has finished with beside a diary that is saved over carries nothing: it
    // is removed, not kept aside, and there is nothing to tell.
    void spentJournalBesideSavedDiaryIsRemoved()
    {
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("spentsave"));
        const QString diary = folder + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(diary, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        QVERIFY(writeFile(diary + QStringLiteral("-journal"), QByteArray(512, '\0')));
        const QString wc = freshFolder(QStringLiteral("spentsave-source")) + QStringLiteral("/Bau.mf2.workingcopy");
        QCOMPARE(buildCurrent(wc, QStringLiteral("INSERT INTO meta VALUES('stand','neu');")), QString());
        QVERIFY(HNXDiaryWriter::save(wc, diary, 3, true));
        HNXSafeFile::releaseHeldFiles();
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"Bau.mf2", "Bau.mf2.bak"}));
        QCOMPARE(query(diary, QStringLiteral("SELECT value FROM meta WHERE key = 'stand';")), QStringLiteral("neu"));
    }

    void saveAs_data()
    {
        QTest::addColumn<bool>("targetExists");
        QTest::newRow("new file") << false;
        QTest::newRow("replaces an existing file") << true;
    }

    void saveAs()
    {
        QFETCH(bool, targetExists);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("saveas"));
        const QString wc = path(QStringLiteral("old.mf2.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));
        const QString target = folder + QStringLiteral("/Neu.mf2");
        if (targetExists)
            QVERIFY(writeFile(target, "other"));
        QVERIFY(HNXDiaryWriter::saveAs(wc, target));
        QCOMPARE(readFile(target), QByteArray("W1"));
        QCOMPARE(readFile(wc), QByteArray("W1"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Neu.mf2"});
        QCOMPARE(prompt.messages().size(), 0);
    }

    void groupFolderPassesOnItsGroup_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("save over the diary") << "save";
        QTest::newRow("save as a new diary") << "save as";
        QTest::newRow("an output") << "output";
    }

    // A folder that passes its group on to what is made in it (the set-group-ID bit: a project
    // folder its group's members share): a saved diary and an output get that group, as a file
    // made there directly does, whatever the user's own group, so that the group's members keep
    // their access to it.
    void groupFolderPassesOnItsGroup()
    {
        QFETCH(QString, route);
        // A group other than the user's own: any for root, else one the user is a member of.
        gid_t group = 65534;
        if (::geteuid() != 0) {
            std::vector<gid_t> groups(size_t(qMax(0, ::getgroups(0, nullptr))));
            groups.resize(size_t(qMax(0, ::getgroups(int(groups.size()), groups.data()))));
            const auto other =
                std::find_if(groups.begin(), groups.end(), [](gid_t each) { return each != ::getegid(); });
            if (other == groups.end()) {
                qInfo("not checked: the user is a member of no group but his own");
                return;
            }
            group = *other;
        }
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("group"));
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), uid_t(-1), group), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 02770), 0);
        const QString wc = path(QStringLiteral("group.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));
        const bool output = route == QLatin1String("output");
        const QString target = folder + (output ? QStringLiteral("/Bericht.pdf") : QStringLiteral("/Bau.mf2"));
        QStringList expected{QFileInfo(target).fileName()};
        if (route == QLatin1String("save")) {
            QVERIFY(writeFile(target, "D0"));
            QVERIFY(HNXDiaryWriter::save(wc, target, 1, true));
            expected << QFileInfo(HNXDiaryWriter::backupPath(target, 0)).fileName();
        } else if (route == QLatin1String("save as")) {
            QVERIFY(HNXDiaryWriter::saveAs(wc, target));
        } else {
            QString why;
            QVERIFY2(HNXOutputFile(target).write(QByteArray("W1"), false, &why), qPrintable(why));
        }
        QCOMPARE(readFile(target), QByteArray("W1"));
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
        for (const QString &name : expected) {
            struct stat st;
            QCOMPARE(::lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &st), 0);
            QCOMPARE(st.st_gid, group);
        }
        QCOMPARE(prompt.messages().size(), 0);
    }

    void replacedDiaryKeepsWhatLayBeside_data()
    {
        QTest::addColumn<QString>("route");  // "save as" over an existing diary, "backup rotation" of a save
        QTest::addColumn<QString>("beside"); // what lies beside the file that is replaced
        const QStringList sides{"journal", "log", "journal naming a file elsewhere", "journal naming the diary",
                                "journal naming a pipe"};
        for (const QString &beside : QStringList{"nothing", "own working copy", "another's working copy"} + sides)
            QTest::newRow(qPrintable("save as, " + beside)) << "save as" << beside;
        for (const QString &beside : QStringList{"nothing"} + sides)
            QTest::newRow(qPrintable("backup rotation, " + beside)) << "backup rotation" << beside;
    }

    // A route that replaces a diary (or a backup of one) keeps what lies beside the replaced file:
    // a working copy of an earlier run under a name that says it holds unsaved work, a journal or
    // log with the former file. Nothing of it stays beside the new file for SQLite to play into
    // it, nothing is deleted, no file elsewhere changes, and the box says where things went.
    void replacedDiaryKeepsWhatLayBeside()
    {
        QFETCH(QString, route);
        QFETCH(QString, beside);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("replaced"));
        const QString elsewhere = freshFolder(QStringLiteral("replaced-elsewhere"));
        const QString victim = elsewhere + QStringLiteral("/Angebot.odt");
        QVERIFY(writeFile(victim, "Angebot"));
        const QString target = folder + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(target, QStringLiteral("INSERT INTO meta VALUES('stand','alt');")), QString());
        const QString backup = HNXDiaryWriter::backupPath(target, 0);
        QCOMPARE(buildCurrent(backup, QStringLiteral("INSERT INTO meta VALUES('stand','aelter');")), QString());
        const QString wc = freshFolder(QStringLiteral("replaced-source")) + QStringLiteral("/Neu.mf2.workingcopy");
        QCOMPARE(buildCurrent(wc, QStringLiteral("INSERT INTO meta VALUES('stand','neu');")), QString());
        const QString carrier = route == QLatin1String("save as") ? target : backup;
        const QString targetCopy = HNXWorkingCopy::pathFor(target);
        if (beside.endsWith(QLatin1String("working copy"))) {
            QVERIFY(QFile::copy(target, targetCopy));
            QCOMPARE(query(targetCopy, "INSERT INTO meta VALUES('unsaved','ja'); SELECT 1;"), QStringLiteral("1"));
            const QString who = beside.startsWith(QLatin1String("own")) ? HNXPaths::userName() : "jemand";
            QVERIFY(writeFile(HNXLockFile::pathFor(target),
                              (who + '\n' + HNXPaths::computerName() + "\n01.02.24\n09:10\n").toUtf8()));
        } else if (beside == QLatin1String("journal")) {
            QVERIFY(craftedjournal::writeBeside(carrier, QString()));
        } else if (beside == QLatin1String("log")) {
            QVERIFY(writeFile(carrier + "-wal", QByteArray(32, '\0')));
        } else if (beside == QLatin1String("journal naming a file elsewhere")) {
            QVERIFY(craftedjournal::writeBeside(carrier, victim));
        } else if (beside == QLatin1String("journal naming the diary")) {
            QVERIFY(craftedjournal::writeBeside(carrier, target));
        } else if (beside == QLatin1String("journal naming a pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(elsewhere + "/pipe").constData(), 0600), 0);
            QVERIFY(craftedjournal::writeBeside(carrier, elsewhere + "/pipe"));
        }
        const QString sideName = beside.startsWith(QLatin1String("log")) ? "-wal" : "-journal";
        const QByteArray sideBefore = readFile(carrier + sideName), carrierBefore = readFile(carrier);
        const QByteArray copyBefore = readFile(targetCopy);
        if (beside != QLatin1String("nothing"))
            prompt.answer(QStringLiteral("aufbewahrt als"), QMessageBox::Ok);

        if (route == QLatin1String("save as")) {
            QVERIFY(HNXDiaryWriter::saveAs(wc, target));
        } else {
            QVERIFY(HNXDiaryWriter::save(wc, target, 3, true));
            HNXSafeFile::releaseHeldFiles();
        }
        QCOMPARE(query(target, QStringLiteral("SELECT value FROM meta WHERE key = 'stand';")), QStringLiteral("neu"));
        QCOMPARE(readFile(victim), QByteArray("Angebot"));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::System).size(), beside.endsWith("pipe") ? 2 : 1);
        for (const QString &name : {target, backup, HNXDiaryWriter::backupPath(target, 1)})
            for (const char *suffix : {"-journal", "-wal", "-shm"})
                QVERIFY2(!QFileInfo::exists(name + suffix), qPrintable(name + suffix));
        // Kept names end in ".mf2", File → Open lists them.
        QString base = QFileInfo(carrier).fileName();
        if (base.endsWith(QLatin1String(".mf2")))
            base.chop(4);
        if (beside.endsWith(QLatin1String("working copy"))) {
            const QStringList kept = QDir(folder).entryList(
                {QStringLiteral("Bau.Arbeitskopie-mit-ungespeicherten-Aenderungen-*")}, QDir::Files);
            QCOMPARE(kept.size(), 1);
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), copyBefore);
            QVERIFY2(
                prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + kept.at(0)),
                qPrintable(prompt.text(0)));
        } else if (beside != QLatin1String("nothing")) {
            const QStringList kept = QDir(folder).entryList(
                {base + QStringLiteral(".Original-vor-Wiederherstellung-*")}, QDir::Files, QDir::Name);
            QCOMPARE(kept.size(), 2);
            QCOMPARE(kept.at(1), kept.at(0) + sideName);
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(0)), carrierBefore);
            QCOMPARE(readFile(folder + QLatin1Char('/') + kept.at(1)), sideBefore);
            QVERIFY2(
                prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + kept.at(0)),
                qPrintable(prompt.text(0)));
        }
        if (beside == QLatin1String("nothing"))
            QCOMPARE(prompt.messages().size(), 0);
        QFile::remove(elsewhere + "/pipe");
    }

    void saveAsFailures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::newRow("target folder missing") << "nofolder"
                                               << "Fehler beim Kopieren der Working Copy Datei.";
        // The box names what holds it: the working copy beside it and whose it is (%1).
        QTest::newRow("target open in another instance")
            << "held"
            << "Fehler beim Kopieren der Working Copy Datei.\n\nDie Datei ist momentan zur Bearbeitung geöffnet: Ihre "
               "Arbeitskopie\n%1\n(eine Datei) hält ein laufendes Merkfolio gesperrt.";
    }

    // A save as that cannot complete leaves an existing target and the working copy untouched.
    void saveAsFailures()
    {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        ScriptedPrompt prompt;
        const QString folder = freshFolder(QStringLiteral("saveasfail"));
        const QString wc = path(QStringLiteral("mine.mf2.workingcopy"));
        QVERIFY(writeFile(wc, "W1"));
        QString target = folder + QStringLiteral("/Neu.mf2");
        if (situation == QLatin1String("nofolder"))
            target = folder + QStringLiteral("/gibtsnicht/Neu.mf2");
        else
            QVERIFY(writeFile(target, "theirs"));
        std::unique_ptr<SecondInstance> holder;
        if (situation == QLatin1String("held")) {
            const QString theirCopy = target + QStringLiteral(".workingcopy");
            QCOMPARE(build(theirCopy, {}, QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY,value TEXT);")),
                     QString());
            holder.reset(new SecondInstance(QStringLiteral("hold"), theirCopy));
            QCOMPARE(holder->firstLine(), QByteArray("held"));
        }
        QVERIFY(!HNXDiaryWriter::saveAs(wc, target));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), text.arg(target + QStringLiteral(".workingcopy")));
        QCOMPARE(readFile(wc), QByteArray("W1"));
        if (situation == QLatin1String("held"))
            QCOMPARE(readFile(target), QByteArray("theirs"));
    }

    void settingsFile()
    {
        QSettings().setValue(QStringLiteral("file/NumberOfBackups"), 7);
        const QString file = path(QStringLiteral("s.sxf"));
        QVERIFY(!HNXSettingsFile::save(QString()));
        QVERIFY(HNXSettingsFile::save(file));
        const QByteArray written = readFile(file);
        QVERIFY(written.contains("\n$HNX$NumberOfBackups\n7\n"));
        // A writer that fails leaves the old file whole.
        HNXSettingsFile::setSectionWriter([](QTextStream &out) {
            out << "half";
            return false;
        });
        QVERIFY(!HNXSettingsFile::save(file));
        QCOMPARE(readFile(file), written);
        HNXSettingsFile::setSectionWriter({});
    }

    // Thirteen saves leave generations 1 (newest) to 12; the first generation is gone.
    void settingsBackupGenerations()
    {
        int written = 0;
        HNXSettingsFile::setSectionWriter([&written](QTextStream &out) {
            out << ++written << '\n';
            return true;
        });
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir(folder).removeRecursively();
        for (int i = 0; i < 13; ++i)
            QVERIFY(HNXSettingsBackup::write());
        HNXSettingsFile::setSectionWriter({});
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 12);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(readFile(HNXSettingsBackup::generationPath(folder, k)), QByteArray::number(14 - k) + '\n');
        QVERIFY(HNXSettingsBackup::generationPath(folder, 1).endsWith(QStringLiteral("/MFO-Settings.01.sxf")));
        QVERIFY(HNXSettingsBackup::generationPath(folder, 12).endsWith(QStringLiteral("/MFO-Settings.12.sxf")));
    }

    void settingsBackupFolderCannotBeMade()
    {
        ScriptedPrompt prompt;
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        const QString organisation = QFileInfo(folder).absolutePath();
        QDir(organisation).removeRecursively();
        QVERIFY(writeFile(organisation, "a file in the way"));
        QVERIFY(!HNXSettingsBackup::write());
        QFile::remove(organisation);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QCOMPARE(
            prompt.text(0),
            QStringLiteral("Ordner %1 \nzum Speichern der Einstellungen konnte nicht angelegt werden!").arg(folder));
    }

    // Saving onto a full file system reports the error and leaves the old diary and its
    // backups intact, with nothing half-written beside them.
    void diskFull()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("full"));
        TmpfsMount tmpfs(mount, QStringLiteral("3m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));

        ScriptedPrompt prompt;
        const QString diary = mount + QStringLiteral("/Bau.mf2");
        QCOMPARE(buildCurrent(diary, QStringLiteral("INSERT INTO meta VALUES('pad', randomblob(1200000));")),
                 QString());
        const QByteArray before = readFile(diary);
        // Fill the disk so that no second copy of the diary fits.
        QVERIFY(fillDisk(mount));
        const QString wc = path(QStringLiteral("full.workingcopy"));
        QVERIFY(QFile::copy(diary, wc) || QFileInfo::exists(wc));
        QCOMPARE(query(wc, "UPDATE meta SET value = randomblob(1200000) WHERE key = 'pad'; SELECT 1;"),
                 QStringLiteral("1"));

        QVERIFY(!HNXDiaryWriter::save(wc, diary, 5, true));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.\n\nAuf dem Datenträger ist "
                                                "nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien "
                                                "blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.")
                                     .arg(wc));
        QCOMPARE(readFile(diary), before);
        QCOMPARE(QDir(mount).entryList(QDir::Files | QDir::Hidden), (QStringList{"Bau.mf2", "filler"}));
        QFile::remove(wc);
    }

    void droppedBackupThatFreesNothing_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("another program holds it open") << "open";
        QTest::newRow("it has a second name") << "link";
    }

    // On a full disk, a backup whose room dropping it would not free (another program holds it
    // open, it has a second name) is not dropped for room: the save fails, and the box that says
    // the file and all its backups stayed as they were is true.
    void droppedBackupThatFreesNothing()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        QFETCH(QString, why);
        TightDiary tight;
        tightDiary(QStringLiteral("frees-nothing"), &tight);
        if (QTest::currentTestFailed())
            return;
        ScriptedPrompt prompt;
        const QString &diary = tight.diary, &backup = tight.backup, &wc = tight.wc;
        QProcess holder;
        if (why == QLatin1String("open")) {
            holder.setStandardInputFile(backup);
            holder.start(QStringLiteral("sleep"), {QStringLiteral("1000")});
            QVERIFY(holder.waitForStarted());
        } else {
            QCOMPARE(::link(QFile::encodeName(backup).constData(),
                            QFile::encodeName(tight.mount + QStringLiteral("/Zweitname")).constData()),
                     0);
        }
        fill(tight);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!HNXDiaryWriter::save(wc, diary, 1, true));
        holder.kill();
        holder.waitForFinished(int(hnxtest::hangGuard()));
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.\n\nAuf dem Datenträger ist "
                                                "nicht genug Platz frei. Die Datei und alle ihre Backup-Dateien "
                                                "blieben, wie sie waren; Ihre Änderungen sind nicht gespeichert.")
                                     .arg(wc));
        QCOMPARE(readFile(diary), QByteArray(1000000, 'a'));
        QCOMPARE(readFile(backup), QByteArray(1000000, 'b'));
        QFile::remove(wc);
    }

    // On a disk with no room to spare, the room of the backup a save drops serves the new diary.
    void droppedBackupMakesRoom()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        TightDiary tight;
        tightDiary(QStringLiteral("tight"), &tight);
        if (QTest::currentTestFailed())
            return;
        ScriptedPrompt prompt;
        fill(tight);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(HNXDiaryWriter::save(tight.wc, tight.diary, 1, true));
        QCOMPARE(prompt.messages().size(), 0);
        QCOMPARE(readFile(tight.diary), QByteArray(1000000, 'c'));
        QCOMPARE(readFile(tight.backup), QByteArray(1000000, 'a'));
    }

    // On a full disk a save drops the oldest backup for room, and the copy still finds none (the
    // room was taken meanwhile): the box names the backup that is gone, and the diary stays.
    void droppedBackupAndStillNoRoom()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        TightDiary tight;
        tightDiary(QStringLiteral("still-full"), &tight);
        if (QTest::currentTestFailed())
            return;
        ScriptedPrompt prompt;
        const QString &mount = tight.mount, &diary = tight.diary, &backup = tight.backup, &wc = tight.wc;
        fill(tight);
        if (QTest::currentTestFailed())
            return;
        // The second copy (after the drop) finds the room taken by another writer.
        int staged = 0;
        HNXDiaryFolder::setStagingWatcher([&](const HNXDiaryFolder &, const QString &) {
            if (++staged != 2)
                return;
            QFile other(mount + QStringLiteral("/anderer-Schreiber"));
            if (!other.open(QIODevice::WriteOnly))
                return;
            const QByteArray block(16 * 1024, 'x');
            while (other.write(block) == block.size() && other.flush()) {
            }
        });
        const bool saved = HNXDiaryWriter::save(wc, diary, 1, true);
        HNXDiaryFolder::setStagingWatcher({});
        QVERIFY(!saved);
        QCOMPARE(staged, 2);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0), QStringLiteral("Kopieren der Datei\n%1\n fehlgeschlagen.\n\nUm Platz zu schaffen, "
                                                "wurde die älteste Backup-Datei\n%2\ngelöscht; das genügte nicht. Die "
                                                "Datei und ihre übrigen Backup-Dateien blieben, wie sie waren; Ihre "
                                                "Änderungen sind nicht gespeichert.")
                                     .arg(wc, backup));
        QCOMPARE(readFile(diary), QByteArray(1000000, 'a'));
        QVERIFY(!QFileInfo::exists(backup));
        QFile::remove(wc);
    }

    // Save as onto a full disk says that the disk is full, as a save does.
    void saveAsOntoAFullDisk()
    {
        if (!hnxtest::inOwnMountNamespace())
            return;
        const QString mount = freshFolder(QStringLiteral("saveas-full"));
        TmpfsMount tmpfs(mount, QStringLiteral("3m"));
        QVERIFY2(tmpfs.isMounted(), qPrintable(tmpfs.error()));
        ScriptedPrompt prompt;
        QVERIFY(fillDisk(mount));
        const QString wc = path(QStringLiteral("saveas-full.workingcopy"));
        QVERIFY(writeFile(wc, QByteArray(1000000, 'c')));
        const QString target = mount + QStringLiteral("/Neu.mf2");
        QVERIFY(!HNXDiaryWriter::saveAs(wc, target));
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei.")),
                 qPrintable(prompt.text(0)));
        QVERIFY(!QFileInfo::exists(target));
        QFile::remove(wc);
    }

    // Settings are loaded only from a regular file: a pipe (or a device) under the chosen name is
    // not waited on, and the caller learns what lies there.
    void settingsFromAPipe()
    {
        const QString fifo = freshFolder(QStringLiteral("settings-pipe")) + QStringLiteral("/Einstellungen.sxf");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const PipeUnblocker unblocker({fifo}, int(hnxtest::hangGuard()));
        const HNXSettingsFile::LoadResult result = HNXSettingsFile::load(fifo, false);
        QVERIFY2(!unblocker.unblockedReader(), "the load waited on the pipe");
        QCOMPARE(result.status, HNXSettingsFile::LoadResult::CannotOpen);
        QCOMPARE(result.notAFile, QStringLiteral("eine Pipe"));
    }

    // The settings export and the company list export (both written whole through the door)
    // do not replace another user's file in a folder where anyone may rename files: it stays,
    // and why is told in words.
    void exportOntoAnotherUsersFile()
    {
        if (::geteuid() != 0) {
            qInfo("not checked: a file of another user takes root to make");
            return;
        }
        const QString folder = freshFolder(QStringLiteral("theirs"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        const QString theirs = folder + QStringLiteral("/Einstellungen.sxf");
        QVERIFY(writeFile(theirs, "ihre Einstellungen"));
        QCOMPARE(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        QString why;
        QVERIFY(!HNXSettingsFile::save(theirs, &why));
        QCOMPARE(readFile(theirs), QByteArray("ihre Einstellungen"));
        QVERIFY2(why.contains(QStringLiteral("gehört dem Benutzer")), qPrintable(why));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Einstellungen.sxf"});
    }

    void lockCheckKeepsTheProgramsOwnLock_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::newRow("the open diary's working copy") << "working copy";
        QTest::newRow("a database SQLite holds for another part of the program") << "database";
    }

    // The whole-file writer's look at a file the program itself holds (the working copy, which
    // the document's SQLite connection holds exclusively, or any database SQLite holds in this
    // process) finds it in use and leaves it locked: closing a descriptor of the file would drop
    // every record lock of the process on it. Another program still finds it locked afterwards,
    // and the writer writes nothing.
    void lockCheckKeepsTheProgramsOwnLock()
    {
        QFETCH(QString, holder);
        const QString folder = freshFolder(QStringLiteral("ownlock"));
        HNXDocument document;
        const QString connection = QStringLiteral("OWN_LOCK_TEST");
        const auto dropConnection = qScopeGuard([&] { QSqlDatabase::removeDatabase(connection); });
        QSqlDatabase database;
        QString held;
        if (holder == QLatin1String("working copy")) {
            const QString diary = folder + QStringLiteral("/Bau.mf2");
            QCOMPARE(buildCurrent(diary), QString());
            ScriptedPrompt quiet;
            QVERIFY(document.open(diary, nullptr));
            held = document.filepathWorkingCopy();
        } else {
            held = folder + QStringLiteral("/Liste.db");
            QCOMPARE(buildCurrent(held), QString());
            database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            database.setDatabaseName(held);
            QVERIFY(database.open());
            QSqlQuery query(database);
            QVERIFY(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO meta (key, value) VALUES ('gesperrt', 'ja')")));
        }
        // Another program cannot write it while this one holds it.
        const auto lockedForOthers = [&held] {
            int code = 0;
            const QString out =
                hnxtest::sqlite3(held, QStringLiteral("BEGIN IMMEDIATE; SELECT 'frei'; ROLLBACK;"), &code);
            return code != 0 && !out.contains(QStringLiteral("frei"));
        };
        QVERIFY(lockedForOthers());
        // Looked at without opening it: the test's own close would drop the lock as well.
        struct stat before = {};
        QCOMPARE(::stat(QFile::encodeName(held).constData(), &before), 0);

        const HNXOutputFile output(held);
        QVERIFY(!output.holdsOwnFile());
        QCOMPARE(output.refusal(), HNXOutputFile::heldText(held));
        QString why;
        QVERIFY(!output.write(QByteArray("ersetzt"), true, &why));
        QCOMPARE(why, HNXOutputFile::heldText(held));
        QVERIFY2(lockedForOthers(), "the look dropped the program's lock");
        struct stat after = {};
        QCOMPARE(::stat(QFile::encodeName(held).constData(), &after), 0);
        QCOMPARE(quint64(after.st_ino), quint64(before.st_ino));
        QCOMPARE(qint64(after.st_size), qint64(before.st_size));
        if (database.isOpen())
            database.close();
        database = QSqlDatabase();
        if (document.isValid())
            QVERIFY(document.close());
    }

    void wholeFileWritersLeaveAHeldFileAlone_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("holder"); // what holds the file under the name the writer writes
        for (const char *writer : {"settings", "company list", "word lists", "attachment counter"}) {
            QStringList holders{"running instance, its diary", "flock", "POSIX lock", "OFD lock"};
            // Only a name the user chooses can be a lock file's.
            if (QByteArray(writer) == "settings" || QByteArray(writer) == "company list")
                holders << "running instance, its lock file";
            for (const QString &holder : holders)
                QTest::addRow("%s onto %s", writer, qPrintable(holder)) << QString::fromLatin1(writer) << holder;
        }
    }

    // Every route that writes a whole file for the user (the settings export, the company list, the
    // word lists for the app, the counter of the attachments) leaves a file that another program
    // holds locked as it is, whatever the kind of lock: a diary another instance has open and that
    // instance's lock file, or a file another program locked with flock, a POSIX or an OFD lock.
    // The file keeps its bytes and its place, nothing is left beside it, and the box says the
    // file is in use.
    void wholeFileWritersLeaveAHeldFileAlone()
    {
        QFETCH(QString, writer);
        QFETCH(QString, holder);
        const QString folder = freshFolder(QStringLiteral("held"));
        ScriptedPrompt prompt;
        // The counter lies among the attachments of the diary open here, the word lists' file in
        // the app's folder; the other two write where the user says.
        HNXDocument own;
        QString named = folder + QStringLiteral("/Bau.mf2");
        if (writer == QLatin1String("attachment counter")) {
            QVERIFY(own.create());
            QCOMPARE(own.save(folder + QStringLiteral("/Eigenes.mf2")), 0);
            named = folder + QStringLiteral("/Eigenes_files/counter.txt");
            QVERIFY(QDir().mkpath(QFileInfo(named).absolutePath()));
        } else if (writer == QLatin1String("word lists")) {
            named = HNXCompleterExchange::fileName(folder);
        }
        std::unique_ptr<SecondInstance> other;
        QString target = named;
        if (holder.startsWith(QLatin1String("running instance"))) {
            QCOMPARE(buildCurrent(named), QString());
            other = std::make_unique<SecondInstance>(QStringLiteral("openhold"), named);
            QCOMPARE(other->firstLine(), QByteArray("opened"));
            if (holder.endsWith(QLatin1String("lock file")))
                target = HNXLockFile::pathFor(named);
        } else {
            QVERIFY(writeFile(named, "gesperrt\n"));
            const QString kind = holder == QLatin1String("flock")        ? QStringLiteral("lockflock")
                                 : holder == QLatin1String("POSIX lock") ? QStringLiteral("lockposix")
                                                                         : QStringLiteral("lockofd");
            other = std::make_unique<SecondInstance>(kind, named);
            QCOMPARE(other->firstLine(), QByteArray("locked"));
        }
        const QDir targetFolder = QFileInfo(target).dir();
        const auto entries = [&] {
            return targetFolder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const QStringList before = entries();
        const QByteArray content = readFile(target);
        struct stat seen = {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &seen), 0);

        bool written = true;
        if (writer == QLatin1String("settings")) {
            prompt.answerFile("Einstellungen speichern", target);
            HNXExchangeSettingsDialog dialog(nullptr);
            written = dialog.saveSettingsInteractive();
        } else if (writer == QLatin1String("company list")) {
            written = writeExportFile(nullptr, target, QStringLiteral("Firma;Ort\n"));
        } else if (writer == QLatin1String("word lists")) {
            written = HNXCompleterExchange::exportTexts(folder);
        } else {
            const QString source = path(QStringLiteral("Plan.pdf"));
            QVERIFY(writeFile(source, "Plan"));
            prompt.answerFile("Dokument auswählen", source);
            HNXFileLineEdit field(nullptr, false);
            field.completer_clicked();
            // The document itself is attached; only its counter stays as it was.
            QCOMPARE(field.text(), QStringLiteral("Plan_00001.pdf"));
            written = !prompt.saw(QStringLiteral("Der Zähler konnte nicht gespeichert werden."));
        }
        QVERIFY(!written);
        QCOMPARE(readFile(target), content);
        struct stat now = {};
        QCOMPARE(::lstat(QFile::encodeName(target).constData(), &now), 0);
        QCOMPARE(quint64(now.st_ino), quint64(seen.st_ino));
        QStringList expected = before;
        if (writer == QLatin1String("attachment counter"))
            expected << QStringLiteral("Plan_00001.pdf");
        QStringList after = entries();
        expected.sort();
        after.sort();
        QCOMPARE(after, expected);
        // The word lists are exchanged without a box; every other route says why it wrote nothing.
        if (writer == QLatin1String("word lists")) {
            QCOMPARE(prompt.messages().size(), 0);
        } else {
            QCOMPARE(prompt.messages().size(), 1);
            QVERIFY2(prompt.text(0).contains(QStringLiteral("Die Datei\n%1\nist in Gebrauch").arg(target)),
                     qPrintable(prompt.text(0)));
        }
        if (writer == QLatin1String("attachment counter"))
            QVERIFY(own.close());
    }

    void copyOfAKilledOutput_data()
    {
        QTest::addColumn<QString>("planted"); // what else lies in the folder under the name of a write's copy
        QTest::addColumn<bool>("goes");
        QTest::newRow("nothing else") << "" << false;
        QTest::newRow("a copy a second killed output left") << "killed" << true;
        QTest::newRow("a copy too long to be named after its file") << "nameless" << true;
        QTest::newRow("a file of the user's under a copy's name") << "mine" << false;
        QTest::newRow("a file of such a name someone has open") << "open" << false;
        QTest::newRow("a killed output's copy with a second name") << "linked" << false;
        QTest::newRow("a link under a copy's name") << "link" << false;
        QTest::newRow("a copy of a file another run holds") << "held" << false;
        QTest::newRow("the former diary a cut-off save keeps") << "in flight" << false;
        QTest::newRow("a killed output's copy, now another user's") << "theirs" << false;
    }

    // A run is killed half way through writing an output (a PDF, an exported picture): its copy,
    // in a folder of its own named after the output, lies beside it. The next write into that
    // folder of a run with the same temporary folder removes it, and every other copy a killed
    // write left there, as their processes' records prove them; but nothing the program did not
    // make there or that is no longer the copy made: a file of the user's of such a name (one
    // someone has open too), a copy with a second name, a link, a running instance's copy,
    // another user's folder, a diary save's former diary.
    void copyOfAKilledOutput()
    {
        QFETCH(QString, planted);
        QFETCH(bool, goes);
        if (planted == QLatin1String("theirs") && !hnxtest::secondUserAvailable())
            return;
        const QString folder = freshFolder(QStringLiteral("killed-output"));
        const QString elsewhere = freshFolder(QStringLiteral("killed-output-elsewhere"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        // The killed runs and the next one share the user's temporary folder.
        const QString temp = freshFolder(QStringLiteral("killed-tmp"));
        const OwnTemporaryFolder inForce(temp);
        QString plantedName;
        QFile openCopy;
        std::unique_ptr<SecondInstance> holder;
        const QByteArray content("Kopie eines anderen Schreibvorgangs");
        // The folder of its own a killed output left beside its target (its name in folder).
        const auto killedOutput = [&](const QString &target) {
            if (runKilledOutput(target, temp) != 9)
                return QString();
            const QStringList copies = QDir(folder).entryList(
                {QFileInfo(target).fileName().left(200) + QStringLiteral("*.mfsave-*"), QStringLiteral(".mfsave-*")},
                QDir::Dirs | QDir::Hidden);
            return copies.size() == 1 ? copies.first() : QString();
        };
        if (planted == QLatin1String("killed") || planted == QLatin1String("linked") ||
            planted == QLatin1String("theirs")) {
            plantedName = killedOutput(folder + QStringLiteral("/Liste.pdf"));
            QVERIFY(!plantedName.isEmpty());
        } else if (planted == QLatin1String("nameless")) {
            plantedName =
                killedOutput(folder + QLatin1Char('/') + QString(250, QLatin1Char('L')) + QStringLiteral(".pdf"));
            QVERIFY(plantedName.startsWith(QLatin1String(".mfsave-")));
        } else if (planted == QLatin1String("mine") || planted == QLatin1String("open")) {
            plantedName = QStringLiteral("Liste.pdf.mfsave-Ab12Cd");
            QVERIFY(writeFile(folder + QLatin1Char('/') + plantedName, content));
        } else if (planted == QLatin1String("link")) {
            plantedName = QStringLiteral("Liste.pdf.mfsave-Lk56Mn");
            QVERIFY(writeFile(elsewhere + QStringLiteral("/Ziel.pdf"), content));
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/Ziel.pdf"), folder + QLatin1Char('/') + plantedName));
        } else if (planted == QLatin1String("held") || planted == QLatin1String("in flight")) {
            const QString diary = folder + QStringLiteral("/Bau.mf2");
            QCOMPARE(buildCurrent(diary, QStringLiteral("INSERT INTO meta VALUES('fileversion','0.3');")), QString());
            plantedName = planted == QLatin1String("held") ? QStringLiteral("Bau.mf2.mfsave-Hd78Kl")
                                                           : QFileInfo(HNXSafeFile::keptPreviousPath(diary)).fileName();
            QVERIFY(QFile::copy(diary, folder + QLatin1Char('/') + plantedName));
            if (planted == QLatin1String("held")) {
                holder = std::make_unique<SecondInstance>(QStringLiteral("openhold"), diary);
                QCOMPARE(holder->firstLine(), QByteArray("opened"));
            }
        }
        const QString plantedPath = folder + QLatin1Char('/') + plantedName;
        // The file planted, or the copy in the folder a killed output left.
        QString plantedFile = plantedPath;
        if (!plantedName.isEmpty() && QFileInfo(plantedPath).isDir() && !QFileInfo(plantedPath).isSymLink()) {
            const QStringList inside = QDir(plantedPath).entryList(QDir::Files | QDir::Hidden);
            QCOMPARE(inside.size(), 1);
            plantedFile = plantedPath + QLatin1Char('/') + inside.first();
        }
        if (planted == QLatin1String("open")) {
            openCopy.setFileName(plantedPath);
            QVERIFY(openCopy.open(QIODevice::ReadOnly));
        }
        if (planted == QLatin1String("linked"))
            QCOMPARE(::link(QFile::encodeName(plantedFile).constData(),
                            QFile::encodeName(elsewhere + QStringLiteral("/zweiter-Name")).constData()),
                     0);
        if (planted == QLatin1String("theirs"))
            QCOMPARE(::chown(QFile::encodeName(plantedPath).constData(), 65534, 65534), 0);
        const QByteArray plantedBefore = plantedName.isEmpty() ? QByteArray() : readFile(plantedFile);
        const QStringList before =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

        QCOMPARE(runKilledOutput(folder + QStringLiteral("/Bericht.pdf"), temp), 9);
        const QStringList left = QDir(folder).entryList({QStringLiteral("Bericht.pdf.mfsave-*")}, QDir::Dirs);
        QCOMPARE(left.size(), 1);
        const QStringList leftInside = QDir(folder + QLatin1Char('/') + left.first()).entryList(QDir::Files);
        QCOMPARE(leftInside.size(), 1);
        QCOMPARE(QFileInfo(folder + QLatin1Char('/') + left.first() + QLatin1Char('/') + leftInside.first()).size(),
                 qint64(1 << 20));

        QString why;
        QVERIFY2(HNXOutputFile(folder + QStringLiteral("/Neu.pdf")).write(QByteArray("neu"), false, &why),
                 qPrintable(why));
        QStringList expected = before + QStringList{QStringLiteral("Neu.pdf")};
        if (goes)
            expected.removeAll(plantedName);
        expected.sort();
        QStringList now = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // What a run that holds a diary keeps beside it.
        now.removeAll(QStringLiteral("Bau.udf"));
        expected.removeAll(QStringLiteral("Bau.udf"));
        QCOMPARE(now, expected);
        if (!goes && !plantedName.isEmpty()) {
            QCOMPARE(readFile(plantedFile), plantedBefore);
            QCOMPARE(QFileInfo(plantedPath).isSymLink(), planted == QLatin1String("link"));
        }
        QCOMPARE(readFile(elsewhere + QStringLiteral("/Ziel.pdf")),
                 planted == QLatin1String("link") ? content : QByteArray("<missing>"));
    }

    void outputSwappedBeforeItsRename_data()
    {
        QTest::addColumn<QString>(
            "name"); // swapped: the output's own "target", or the "copy" that is to take its place
        QTest::addColumn<QString>("swapped"); // what takes the name: a "link" to a file of the user's, or "theirs"
        for (const char *name : {"target", "copy"})
            for (const char *swapped : {"link", "theirs"})
                QTest::addRow("%s taken by %s", name, swapped)
                    << QString::fromLatin1(name) << QString::fromLatin1(swapped);
    }

    // In a folder everyone may write, another user gives the output's name (the user's own PDF),
    // or the name of the copy that is to take its place, to a link to a file of the user's or to a
    // file of his while the output is written. Nothing is put in place: what he put there stays
    // where he put it, the file the link leads to is not written, the former output stays unless
    // its own name was taken, and the user is told.
    void outputSwappedBeforeItsRename()
    {
        QFETCH(QString, name);
        QFETCH(QString, swapped);
        if (swapped == QLatin1String("theirs") && !hnxtest::secondUserAvailable())
            return;
        const QString folder = freshFolder(QStringLiteral("output-swapped"));
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
        const QString victim = freshFolder(QStringLiteral("output-swapped-victim")) + QStringLiteral("/Eigenes.pdf");
        QVERIFY(writeFile(victim, "eigen"));
        const QString target = folder + QStringLiteral("/Bericht.pdf");
        QVERIFY(writeFile(target, "alt"));
        QString taken;
        const auto swap = [&](const QString &path) {
            if (::unlink(QFile::encodeName(path).constData()) != 0)
                return false;
            if (swapped == QLatin1String("link"))
                return ::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()) == 0;
            return writeFile(path, "seine Datei") && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
        };
        // The copy lies in the program's own folder beside the output.
        QString own;
        const HNXOutputFile::Fill fill = [&](int fd, QString *) {
            const QStringList folders = QDir(folder).entryList({QStringLiteral("Bericht.pdf.mfsave-*")}, QDir::Dirs);
            if (::write(fd, "neu", 3) != 3 || folders.size() != 1)
                return false;
            own = folder + QLatin1Char('/') + folders.first();
            const QStringList copies = QDir(own).entryList(QDir::Files);
            if (copies.size() != 1)
                return false;
            taken = name == QLatin1String("target") ? target : own + QLatin1Char('/') + copies.first();
            return swap(taken);
        };
        QString why;
        QVERIFY(!HNXOutputFile(target).write(fill, true, &why));
        QVERIFY(!taken.isEmpty());
        QVERIFY(!why.isEmpty());
        QCOMPARE(readFile(victim), QByteArray("eigen"));
        const QFileInfo there(taken);
        QCOMPARE(there.isSymLink(), swapped == QLatin1String("link"));
        if (swapped == QLatin1String("theirs"))
            QCOMPARE(readFile(taken), QByteArray("seine Datei"));
        if (name == QLatin1String("copy")) {
            QVERIFY(!QFileInfo(target).isSymLink());
            QCOMPARE(readFile(target), QByteArray("alt"));
        }
        QStringList expected{QStringLiteral("Bericht.pdf")};
        // The program's folder stays for what was put in it (and only for that).
        if (name == QLatin1String("copy")) {
            expected << QFileInfo(own).fileName();
            QCOMPARE(QDir(own).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList{QFileInfo(taken).fileName()});
        }
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 expected);
    }

    // Another run tidies the folder the moment an output's copy is to take its name: the copy is
    // still in use (held open until it has its name), so it stays, and the output is written.
    void copyOfAnOutputUnderWayStays()
    {
        const QString folder = freshFolder(QStringLiteral("output-under-way"));
        int tidied = 0;
        HNXDiaryFolder::setRenameWatcher([&](const HNXDiaryFolder &in, const QString &from, const QString &) {
            if (from.startsWith(QLatin1String("Bericht.pdf.mfsave-"))) {
                HNXStagedLeftovers::removeIn(in);
                ++tidied;
            }
        });
        QString why;
        const bool written =
            HNXOutputFile(folder + QStringLiteral("/Bericht.pdf")).write(QByteArray("neu"), false, &why);
        HNXDiaryFolder::setRenameWatcher({});
        QCOMPARE(tidied, 1);
        QVERIFY2(written, qPrintable(why));
        QCOMPARE(readFile(folder + QStringLiteral("/Bericht.pdf")), QByteArray("neu"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"Bericht.pdf"});
    }

    void privateFoldersOfAKilledRun_data()
    {
        QTest::addColumn<QString>("planted"); // what else lies in the temporary folder under the program's prefix
        QTest::addColumn<bool>("goes");
        QTest::newRow("nothing else") << "" << false;
        QTest::newRow("a running instance's folders") << "running" << false;
        QTest::newRow("another user's folder") << "theirs" << false;
        QTest::newRow("a link under a folder's name") << "link" << false;
        QTest::newRow("a name that is no folder's of the program") << "other name" << false;
        QTest::newRow("an earlier version's folder since the system started") << "earlier" << false;
        QTest::newRow("an earlier version's folder from before the system started") << "before the start" << false;
        QTest::newRow("a folder emptied but for its name") << "emptied" << false;
    }

    // A run is killed: its private folders ("merkfolio-XXXXXX") stay in the temporary folder. The
    // next start removes them, and nothing else: not the folders of a run that still lives, nor
    // another user's, nor a link, nor a folder without an owner file that names it, whatever its
    // age.
    void privateFoldersOfAKilledRun()
    {
        QFETCH(QString, planted);
        QFETCH(bool, goes);
        if (planted == QLatin1String("theirs") && !hnxtest::secondUserAvailable())
            return;
        const QString temp = freshFolder(QStringLiteral("private-tmp"));
        const QString elsewhere = freshFolder(QStringLiteral("private-elsewhere"));
        const OwnTemporaryFolder inForce(temp);
        const auto names = [&temp] {
            return QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        const auto age = [](const QString &path, qint64 seconds) {
            const struct timeval times[2] = {{time_t(seconds), 0}, {time_t(seconds), 0}};
            return ::utimes(QFile::encodeName(path).constData(), times) == 0;
        };
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        std::unique_ptr<SecondInstance> running;
        QString plantedPath;
        if (planted == QLatin1String("running")) {
            const QString diary = freshFolder(QStringLiteral("private-diary")) + QStringLiteral("/Bau.mf2");
            QCOMPARE(buildCurrent(diary, QStringLiteral("INSERT INTO meta VALUES('fileversion','0.3');")), QString());
            running = std::make_unique<SecondInstance>(QStringLiteral("openhold"), diary);
            QCOMPARE(running->firstLine(), QByteArray("opened"));
            QVERIFY(!names().isEmpty());
        } else if (planted == QLatin1String("link")) {
            plantedPath = temp + QStringLiteral("/merkfolio-Lk12Nk");
            QVERIFY(writeFile(elsewhere + QStringLiteral("/.owner"), QByteArray()));
            QVERIFY(writeFile(elsewhere + QStringLiteral("/Bericht.pdf"), "PDF"));
            QVERIFY(QFile::link(elsewhere, plantedPath));
        } else if (!planted.isEmpty()) {
            plantedPath = temp + (planted == QLatin1String("other name") ? QStringLiteral("/merkfolio-kept")
                                                                         : QStringLiteral("/merkfolio-Pl12Nt"));
            QVERIFY(QDir().mkdir(plantedPath));
            if (planted == QLatin1String("theirs") || planted == QLatin1String("other name"))
                QVERIFY(writeFile(plantedPath + QStringLiteral("/.owner"), QByteArray()));
            if (planted != QLatin1String("emptied"))
                QVERIFY(writeFile(plantedPath + QStringLiteral("/Bericht.pdf"), "PDF"));
            if (planted == QLatin1String("theirs"))
                for (const QString &path : {plantedPath + QStringLiteral("/.owner"),
                                            plantedPath + QStringLiteral("/Bericht.pdf"), plantedPath})
                    QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
            QVERIFY(age(plantedPath,
                        planted == QLatin1String("before the start") ? hnxtest::systemStart() - 3600 : now - 120));
        }
        const QStringList before = names();

        QCOMPARE(runKilledOutput(freshFolder(QStringLiteral("private-out")) + QStringLiteral("/Bericht.pdf"), temp), 9);
        QStringList made = names();
        for (const QString &name : before)
            made.removeAll(name);
        // The process's folder, which holds its document's.
        QCOMPARE(made.size(), 1);
        for (const QString &name : qAsConst(made))
            QVERIFY2(QFileInfo::exists(temp + QLatin1Char('/') + name + QStringLiteral("/.owner")), qPrintable(name));

        // What the start does.
        HNXTempFolder::removeLeftovers();
        QStringList expected = before;
        if (goes)
            expected.removeAll(QFileInfo(plantedPath).fileName());
        QTRY_COMPARE_WITH_TIMEOUT(names(), expected, int(hnxtest::hangGuard()));
        if (!goes && !plantedPath.isEmpty() && planted != QLatin1String("emptied"))
            QCOMPARE(readFile(plantedPath + QStringLiteral("/Bericht.pdf")), QByteArray("PDF"));
    }

    void killedTheMomentANameIsGiven_data()
    {
        QTest::addColumn<int>("at"); // the entry of the staging named when the program is killed
        QTest::newRow("the program's own folder beside the place") << 1;
        QTest::newRow("the file in that folder") << 2;
    }

    // The program is killed the moment an entry it stages beside a diary has its name, before it
    // notes anything more of it: its record named the entry before, so what it left is proved its
    // own, and the next start removes it, and nothing else.
    void killedTheMomentANameIsGiven()
    {
        QFETCH(int, at);
        const QString temp = freshFolder(QStringLiteral("namekill-tmp"));
        const OwnTemporaryFolder inForce(temp);
        const QString folder = freshFolder(QStringLiteral("namekill"));
        QVERIFY(writeFile(folder + QStringLiteral("/Bau.mf2"), "D0"));
        QProcess helper;
        helper.start(helperPath(),
                     {QStringLiteral("namekill"), folder + QStringLiteral("/Bau.mf2"), QString::number(at)});
        QVERIFY(helper.waitForFinished(int(hnxtest::hangGuard())));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        const QString named = QString::fromLocal8Bit(helper.readAllStandardOutput()).trimmed();
        struct stat left;
        QVERIFY2(::lstat(QFile::encodeName(named).constData(), &left) == 0, qPrintable(named));
        QCOMPARE(S_ISDIR(left.st_mode), at == 1);
        const auto entries = [&folder] {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };
        QCOMPARE(entries().size(), 2);

        // What the start does.
        HNXTempFolder::removeLeftovers();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        QCOMPARE(entries(), QStringList{QStringLiteral("Bau.mf2")});
        QCOMPARE(readFile(folder + QStringLiteral("/Bau.mf2")), QByteArray("D0"));
    }

    void placementOfAKilledRun_data()
    {
        QTest::addColumn<int>("killAt");
        QTest::addColumn<bool>("exchange");
        for (const bool exchange : {true, false})
            for (int killAt = 1; killAt <= 3; ++killAt)
                QTest::addRow("%s, killed at rename %d", exchange ? "names exchanged" : "no exchange", killAt)
                    << killAt << exchange;
    }

    // The program is killed as a run's three files take their names (c.txt anew, then a.txt and
    // b.txt in place of the user's), at each of those renames, on a file system that exchanges two
    // names and on one that cannot: the next start undoes what was done, all of it (the user's
    // a.txt and b.txt under their names, no c.txt, nothing of the run's left beside them), and one
    // box says what it put back; where nothing had taken its name, nothing is said.
    void placementOfAKilledRun()
    {
        QFETCH(int, killAt);
        QFETCH(bool, exchange);
        ScriptedPrompt prompt;
        const QString temp = freshFolder(QStringLiteral("placekill-tmp"));
        const OwnTemporaryFolder inForce(temp);
        const QString album = freshFolder(QStringLiteral("placekill-album"));
        const QString a = album + QStringLiteral("/a.txt");
        const QString b = album + QStringLiteral("/b.txt");
        const QString c = album + QStringLiteral("/c.txt");
        QVERIFY(writeFile(a, "a alt") && writeFile(b, "b alt"));
        QProcess helper;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!exchange)
            environment.insert(QStringLiteral("HNX_HELPER_NO_EXCHANGE"), QStringLiteral("1"));
        helper.setProcessEnvironment(environment);
        helper.start(helperPath(), {QStringLiteral("placekill"), album, QString::number(killAt)});
        QVERIFY(helper.waitForFinished(int(hnxtest::hangGuard())));
        QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
        // Killed where it was meant to be: the files before have their names.
        QCOMPARE(readFile(c), killAt > 1 ? QByteArray("c neu") : QByteArray("<missing>"));
        QCOMPARE(readFile(a), killAt > 2 ? QByteArray("a neu") : QByteArray("a alt"));

        HNXTempFolder::removeLeftovers();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(readFile(a), QByteArray("a alt"));
        QCOMPARE(readFile(b), QByteArray("b alt"));
        QCOMPARE(QDir(album).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList({"a.txt", "b.txt"}));
        if (killAt == 1) {
            QCOMPARE(prompt.messages().size(), 0);
            return;
        }
        QCOMPARE(prompt.messages().size(), 1);
        const QString text = prompt.text(0);
        QVERIFY2(prompt.title(0) == QLatin1String("Dateien eines Layouts") &&
                     text.contains(QStringLiteral("Beim Start wurde das zurückgenommen")) &&
                     text.contains(c + QStringLiteral(": die Datei des Laufs ist entfernt")) &&
                     text.contains(a + QStringLiteral(": wieder die frühere Datei")) == (killAt > 2) &&
                     !text.contains(b),
                 qPrintable(text));
    }

    void filesOfAKilledLayoutRun_data()
    {
        QTest::addColumn<QString>("left"); // what lies in the album's folder under a staged file's name
        QTest::addColumn<bool>("goes");
        QTest::newRow("the file the killed run staged") << "staged" << true;
        QTest::newRow("a file of the user's named like a staged file") << "mine" << false;
        QTest::newRow("another file under the name the killed run staged") << "replaced" << false;
    }

    // The program is killed while a layout of the user's own writes into the album's folder: the
    // file the run staged there (in a folder of the program's own) stays. The next start's
    // background task removes it and its folder, as the killed process's record names them and
    // they are still the very entries made. Nothing else under such a name goes, then or at a save
    // of a diary in that folder or a later run's write into it: not a file of the user's named
    // like a staged file, nor another file put under the staged name since (nor the folder then).
    void filesOfAKilledLayoutRun()
    {
        QFETCH(QString, left);
        QFETCH(bool, goes);
        ScriptedPrompt prompt;
        const QString temp = freshFolder(QStringLiteral("layoutkill-tmp"));
        const OwnTemporaryFolder inForce(temp);
        const QString album = freshFolder(QStringLiteral("layoutkill-album"));
        const QString diary = album + QStringLiteral("/Bau.mf2");
        QVERIFY(writeFile(diary, "D0"));
        const QString staged = killedStagedCopy(album + QStringLiteral("/Foto.jpg"), QStringLiteral("layoutkill"));
        QVERIFY(!staged.isEmpty());
        const QStringList killedFolders = QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(killedFolders.size(), 1);
        QString planted = staged;
        if (left == QLatin1String("mine")) {
            planted = album + QStringLiteral("/Foto.jpg.mfsave-ABC123");
            QVERIFY(writeFile(planted, "eigenes Foto"));
        } else if (left == QLatin1String("replaced")) {
            const QString other = freshFolder(QStringLiteral("layoutkill-elsewhere")) + QStringLiteral("/Foto.jpg");
            QVERIFY(writeFile(other, readFile(staged)));
            QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(planted).constData()), 0);
        }
        QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 0600), 0);
        struct stat before;
        QCOMPARE(::lstat(QFile::encodeName(planted).constData(), &before), 0);
        const QByteArray content = readFile(planted);
        const auto check = [&](const char *step) {
            struct stat now;
            const bool there = ::lstat(QFile::encodeName(planted).constData(), &now) == 0;
            QVERIFY2(there != goes, step);
            if (there) {
                QVERIFY2(now.st_ino == before.st_ino, step);
                QVERIFY2(readFile(planted) == content, step);
            }
            // Nothing the killed run staged is left but what lies there as planted.
            QVERIFY2(planted == staged || !QFileInfo::exists(staged), step);
        };

        // What the start does.
        HNXTempFolder::removeLeftovers();
        QVERIFY(HNXTempFolder::waitForRemovals(int(hnxtest::hangGuard())));
        check("the start");
        if (QTest::currentTestFailed())
            return;
        for (const QString &name : killedFolders)
            QVERIFY2(!QFileInfo::exists(temp + QLatin1Char('/') + name), qPrintable(name));

        QVERIFY(writeFile(path(QStringLiteral("layoutkill.workingcopy")), "W1"));
        QVERIFY(HNXDiaryWriter::save(path(QStringLiteral("layoutkill.workingcopy")), diary, 0, true));
        check("a save");
        if (QTest::currentTestFailed())
            return;

        {
            const HNXTempFolder pictures(QStringLiteral("bilder-"));
            HNXScriptRunFiles files(nullptr, HNXDiaryFolder(album), album, HNXDiaryFolder(pictures.path()),
                                    qint64(1) << 20, 10);
            const HNXScriptRunFiles::Opened opened =
                files.open(album + QStringLiteral("/Seite.html"), QIODevice::WriteOnly);
            QVERIFY(opened.handle);
            qint64 size = 0;
            QString why;
            QVERIFY2(files.write(opened.handle, 0, QByteArray("<html>"), &size, &why), qPrintable(why));
            files.close(opened.handle);
            QVERIFY2(files.place(&why), qPrintable(why));
        }
        check("a layout run's write");
        if (QTest::currentTestFailed())
            return;

        QStringList expected{"Bau.mf2", "Seite.html"};
        // What stays beside the album's files: the planted file, or the folder it lies in.
        if (!goes)
            expected << planted.mid(album.size() + 1).section(QLatin1Char('/'), 0, 0);
        expected.sort();
        QCOMPARE(QDir(album).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 expected);
        QCOMPARE(readFile(album + QStringLiteral("/Seite.html")), QByteArray("<html>"));
        QCOMPARE(prompt.messages().size(), 0);
    }
};

HNX_TEST_MAIN(TestStoreFiles)
#include "tst_store_files.moc"
