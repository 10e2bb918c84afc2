// A second program instance for the store tests.
//   hold <database>        takes the exclusive lock on a working copy, prints "held", and keeps
//                          it until its standard input closes
//   openhold <diary>       opens the diary as the program does, prints "opened" (or "failed"),
//                          and keeps it open until its standard input closes
//   lockflock <file>, lockposix <file>, lockofd <file>
//                          takes an exclusive lock of that kind on the whole file as another
//                          program may, prints "locked" (or "failed"), and keeps it until its
//                          standard input closes
//   saveloop <diary>       opens the diary, then changes and saves it again and again, printing
//                          "saved <n>" after each save, until killed
//   saveas <target>        saves a new diary as target, prints "result <save's result>"
//   replace <target>       puts a new diary in target's place as the shared-folder routes do,
//                          prints "status <the replace's status>"
//   crash <diary>          opens the diary, writes the meta row "geschrieben" into it, changes the
//                          project's name in the model without writing it, prints "changed" and
//                          ends at once as a crash would
//   savecrash <diary>      opens the diary, writes the meta row "gespeichert", saves, writes the
//                          meta row "geschrieben", prints "changed" and ends at once
//   openclose <diary>      opens the diary and closes it, prints "result <1 opened, 0 refused>"
//   saveonce <diary>       opens the diary, changes and saves it once, closes it, prints "result <n>"
//   savetwice <diary>      the same with two saves, prints "result <n>" after each
//   start <diary>          what the program's start does with a diary named at start: keeps the
//                          working copies of lost diaries aside, opens the diary and closes it,
//                          prints "result <1 opened, 0 refused>"
//   masterdata <diary> <target>   opens the diary and writes its master-data file as target,
//                          prints "result <1 written, 0 not>"
//   successor <diary> <target>    opens the diary and writes its successor as target, prints
//                          "result <the outcome's status>"
//   companylist <diary> <target>  opens the diary and exports its company list as target, prints
//                          "result <1 written, 0 not>"
//   saveandsaveas <diary> <target>  opens the diary, changes and saves it, prints "save <result>",
//                          saves it as target, prints "saveas <result>", and closes it ("failed"
//                          when it does not open)
//   outputkill <target>    makes the program's private temporary folders (a document's, the
//                          process's), then writes an output to target and ends at once, as a
//                          killed process does, half way through its content
//   stagekill <target>     stages a copy for target in the program's own folder beside it, as a
//                          save, an output or a layout's run does, prints the copy's path (in that
//                          folder) and is killed (SIGKILL) before the copy takes its name; with
//                          HNX_HELPER_SETTLED_AFTER=n it stages and removes n more there first,
//                          with a "." on its error output each hundred
//   namekill <target> <n>  stages a copy for target as stagekill does, prints the path of the n-th
//                          entry of the staging the moment it has its name (1: the program's own
//                          folder beside target, 2: the file in it) and is killed (SIGKILL) then
//   layoutkill <target>    writes target as a run of a layout of the user's own writes a file of
//                          its album, prints the path of the file it staged for it and is killed
//                          (SIGKILL) before the run's files take their names
//   placekill <folder> <n> runs a layout's files into folder as a run of a layout of the user's own
//                          does: c.txt anew, then a.txt and b.txt in place of the user's files of
//                          those names; it is killed (SIGKILL) just before the n-th of them takes
//                          its name (with HNX_HELPER_NO_EXCHANGE set, on a file system that cannot
//                          exchange two names)
// With HNX_HELPER_LANGUAGE set (a translation's code: fi, ro, ...), the helper speaks that
// language: its texts, and dates in its locale.
// With HNX_HELPER_LOCK_PROBES_FAIL set, every probe for another's lock (fcntl F_OFD_GETLK) fails
// in the helper, as on a file system that cannot answer it.
// With HNX_HELPER_KILL_AT_RENAME=<n> set, saveonce and savetwice end at once, as a killed process
// does, just before the n-th rename through a door (counted over their saves).
#include "hnxdiaryfolder.h"
#include "hnxdiaryowner.h"
#include "hnxdiaryreplace.h"
#include "hnxdocument.h"
#include "hnxexportoptionsdialog.h"
#include "hnxmasterdatafile.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxscriptrunfiles.h"
#include "hnxsqltablemodel.h"
#include "hnxstagedfile.h"
#include "hnxsuccessordiary.h"
#include "hnxtempfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTranslator>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

// The kernel makes every fcntl(F_OFD_GETLK) of this process fail with EIO from here on, when
// HNX_HELPER_LOCK_PROBES_FAIL is set.
bool failLockProbes()
{
    if (!qEnvironmentVariableIsSet("HNX_HELPER_LOCK_PROBES_FAIL"))
        return true;
#if defined(__x86_64__)
    struct sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fcntl, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(struct seccomp_data, args[1])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, F_OFD_GETLK, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    struct sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
}

void waitForInputEnd()
{
    std::string line;
    while (std::getline(std::cin, line)) {
    }
}

int hold(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MFODOC"));
    db.setDatabaseName(path);
    if (!db.open())
        return 2;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('dummy', 'dummy')")) ||
        !query.exec(QStringLiteral("DELETE FROM meta WHERE key = 'dummy'")))
        return 3;
    say("held");
    waitForInputEnd();
    return 0;
}

// Holds the file as "hold" does, in the middle of a write: its journal lies beside it meanwhile.
int holdWriting(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("MFODOC"));
    db.setDatabaseName(path);
    if (!db.open())
        return 2;
    QSqlQuery query(db);
    query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // Without syncs SQLite marks the journal valid as soon as it writes it (with syncs, only while
    // it commits): the journal acts for all the time the write is open.
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (!query.exec(QStringLiteral("BEGIN")) ||
        !query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('dummy', 'dummy')")))
        return 3;
    say("held");
    waitForInputEnd();
    query.exec(QStringLiteral("ROLLBACK"));
    return 0;
}

int openHold(const QString &diary)
{
    HNXDocument document;
    if (!document.open(diary, nullptr)) {
        say("failed");
        return 2;
    }
    say("opened");
    waitForInputEnd();
    document.close();
    return 0;
}

int lockFile(const QString &kind, const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    bool locked = fd >= 0;
    if (locked && kind == QLatin1String("lockflock")) {
        locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    } else if (locked) {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        locked = ::fcntl(fd, kind == QLatin1String("lockofd") ? F_OFD_SETLK : F_SETLK, &lock) == 0;
    }
    say(locked ? "locked" : "failed");
    waitForInputEnd();
    return locked ? 0 : 2;
}

int saveLoop(const QString &diary)
{
    HNXDocument document;
    if (!document.open(diary, nullptr))
        return 2;
    // The test times its kill from here, so that a slow start on a busy machine does not eat
    // the time meant for saving.
    std::printf("opened\n");
    std::fflush(stdout);
    for (;;) {
        QSqlQuery query(HNXDocument::database());
        query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'counter'"));
        const int counter = (query.next() ? query.value(0).toInt() : 0) + 1;
        // A new counter and new bulk, so that old and new diary differ all through.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('counter', :n)"));
        query.bindValue(QStringLiteral(":n"), QString::number(counter));
        if (!query.exec() || !query.exec(QStringLiteral("UPDATE image SET image = randomblob(length(image))")))
            return 3;
        query = QSqlQuery();
        if (document.save(QString()) != 0)
            return 4;
        std::printf("saved %d\n", counter);
        std::fflush(stdout);
    }
}

// The two kinds of edit a crash leaves behind: one written into the working copy, one still in
// a model.
int crash(const QString &diary)
{
    HNXDocument document;
    if (!document.open(diary, nullptr))
        return 2;
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('geschrieben', 'ja')")))
        return 3;
    if (!document.modelHnx()->setData(
            document.modelHnx()->index(0, document.modelHnx()->fieldIndex(QStringLiteral("name"))),
            QStringLiteral("nur im Formular")))
        return 4;
    say("changed");
    std::_Exit(9);
}

// A crash after a save: the diary is the file that save wrote, the working copy holds one more edit.
int saveCrash(const QString &diary)
{
    HNXDocument document;
    if (!document.open(diary, nullptr))
        return 2;
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('gespeichert', 'ja')")))
        return 3;
    query = QSqlQuery();
    if (document.save(QString()) != 0)
        return 4;
    QSqlQuery after(HNXDocument::database());
    if (!after.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('geschrieben', 'ja')")))
        return 5;
    say("changed");
    std::_Exit(9);
}

// Opens the diary, then changes and saves it saves times, closing it at the end.
int openAndSave(const QString &diary, int saves)
{
    HNXDocument document;
    const bool opened = document.open(diary, nullptr);
    if (saves == 0 || !opened)
        std::printf("result %d\n", int(opened));
    if (const int killAt = qEnvironmentVariableIntValue("HNX_HELPER_KILL_AT_RENAME"); killAt > 0 && saves > 0) {
        const QString folder = QFileInfo(diary).canonicalPath();
        HNXDiaryFolder::setRenameWatcher(
            [killAt, folder, renames = 0](const HNXDiaryFolder &in, const QString &, const QString &) mutable {
                if (in.path() == folder && ++renames == killAt)
                    std::_Exit(9);
            });
    }
    for (int n = 1; opened && n <= saves; ++n) {
        QSqlQuery query(HNXDocument::database());
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('counter', :n)"));
        query.bindValue(QStringLiteral(":n"), QString::number(n));
        if (!query.exec())
            return 3;
        query = QSqlQuery();
        std::printf("result %d\n", document.save(QString()));
        std::fflush(stdout);
    }
    std::fflush(stdout);
    if (opened)
        document.close();
    return 0;
}

int start(const QString &diary)
{
    for (const QString &notice : HNXDiaryOwner::keepAsideCopiesOfLostDiaries())
        std::fprintf(stderr, "box: %s\n%s\n", "Arbeitskopien früherer Sitzungen", qPrintable(notice));
    return openAndSave(diary, 0);
}

// Opens the diary and runs an export of it to target; prints "result <what the export returned>".
int exportTo(const QString &diary, const QString &what, const QString &target)
{
    HNXDocument document;
    if (!document.open(diary, nullptr))
        return 2;
    int result = 0;
    if (what == QLatin1String("masterdata")) {
        QString error;
        QString kept;
        result = HNXMasterDataFile::write(&document, target, &error, &kept);
        for (const QString &text : {kept, error})
            if (!text.isEmpty())
                std::fprintf(stderr, "box: %s\n%s\n", "Stammdaten-Export", qPrintable(text));
    } else if (what == QLatin1String("successor")) {
        const HNXSuccessorDiary::Outcome outcome = HNXSuccessorDiary::writeFile(&document, target);
        result = int(outcome.failure);
        for (const QString &text : {outcome.error, outcome.kept})
            if (!text.isEmpty())
                std::fprintf(stderr, "box: %s\n%s\n", "Stammdaten Export", qPrintable(text));
    } else {
        const QStringList columns = HNXExportoptionsDialog::fieldColumns();
        result = writeExportFile(nullptr, target,
                                 HNXExportoptionsDialog::companyListText(&document, 3, QLatin1Char(';'), columns));
    }
    std::printf("result %d\n", result);
    std::fflush(stdout);
    document.close();
    return 0;
}

int saveAndSaveAs(const QString &diary, const QString &target)
{
    HNXDocument document;
    if (!document.open(diary, nullptr)) {
        say("failed");
        return 2;
    }
    QSqlQuery query(HNXDocument::database());
    if (!query.exec(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES ('marker', 'vom Leser')")))
        return 3;
    query = QSqlQuery();
    std::printf("save %d\n", document.save(QString()));
    std::printf("saveas %d\n", document.save(target));
    std::fflush(stdout);
    document.close();
    return 0;
}

int outputKilled(const QString &target)
{
    HNXDocument document;
    HNXTempFolder::process();
    const QByteArray half(1 << 20, 'p');
    QString why;
    HNXOutputFile(target).write(
        [&half](int fd, QString *) {
            if (::write(fd, half.constData(), size_t(half.size())) == half.size())
                std::_Exit(9);
            return false;
        },
        false, &why);
    return 2;
}

int stageKilled(const QString &target)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(target, &name);
    int fd = -1;
    HNXStagedFile staged = HNXStagedFile::make(folder, name, &fd);
    if (fd < 0 || ::write(fd, "halb", 4) != 4)
        return 2;
    // Others after it, each placed or removed, as a long run's saves and outputs are.
    for (int i = qEnvironmentVariableIntValue("HNX_HELPER_SETTLED_AFTER"); i > 0; --i) {
        int made = -1;
        HNXStagedFile other = HNXStagedFile::make(folder, name, &made);
        if (made < 0 || ::close(made) != 0)
            return 2;
        other.discard();
        // Told as it goes: a run of thousands takes a while on a busy disk.
        if (i % 100 == 0 && ::write(STDERR_FILENO, ".", 1) != 1)
            return 2;
    }
    say(QFile::encodeName(staged.path()).constData());
    ::raise(SIGKILL);
    return 3;
}

// Stages a copy for target and is killed the moment the n-th entry of the staging has its name
// (1: the program's own folder beside target, 2: the file in it), before anything more is noted.
int nameKilled(const QString &target, int at)
{
    QString name;
    const HNXDiaryFolder folder = HNXDiaryFolder::of(target, &name);
    HNXTempFolder::process();
    int named = 0;
    HNXDiaryFolder::setNamingWatcher([&](const HNXDiaryFolder &in, const QString &entry) {
        if (++named == at) {
            say(QFile::encodeName(in.filePath(entry)).constData());
            ::raise(SIGKILL);
        }
    });
    int fd = -1;
    HNXStagedFile staged = HNXStagedFile::make(folder, name, &fd);
    return 3;
}

int layoutKilled(const QString &target)
{
    const QFileInfo file(target);
    const HNXTempFolder pictures(QStringLiteral("bilder-"));
    HNXScriptRunFiles files(nullptr, HNXDiaryFolder(file.absolutePath()), file.absolutePath(),
                            HNXDiaryFolder(pictures.path()), qint64(1) << 20, 10);
    const HNXScriptRunFiles::Opened opened = files.open(target, QIODevice::WriteOnly);
    qint64 size = 0;
    QString error;
    if (!opened.handle || !files.write(opened.handle, 0, QByteArray("<html>halb"), &size, &error))
        return 2;
    const QStringList staged =
        QDir(file.absolutePath()).entryList({file.fileName() + QStringLiteral(".mfsave-*")}, QDir::Dirs);
    const QStringList inside =
        staged.size() == 1 ? QDir(file.absolutePath() + QLatin1Char('/') + staged.first()).entryList(QDir::Files)
                           : QStringList();
    if (inside.size() != 1)
        return 2;
    say(QFile::encodeName(file.absolutePath() + QLatin1Char('/') + staged.first() + QLatin1Char('/') + inside.first())
            .constData());
    ::raise(SIGKILL);
    return 3;
}

int placeKilled(const QString &folder, int killAt)
{
    const HNXTempFolder pictures(QStringLiteral("bilder-"));
    HNXScriptRunFiles files(nullptr, HNXDiaryFolder(folder), folder, HNXDiaryFolder(pictures.path()), qint64(1) << 20,
                            10);
    for (const char *name : {"c.txt", "a.txt", "b.txt"}) {
        const HNXScriptRunFiles::Opened opened =
            files.open(folder + QLatin1Char('/') + QLatin1String(name), QIODevice::WriteOnly);
        qint64 size = 0;
        QString error;
        if (!opened.handle || !files.write(opened.handle, 0, QByteArray(name).left(1) + " neu", &size, &error))
            return 2;
        files.close(opened.handle);
    }
    // Each file that replaces one is watched twice where names cannot be exchanged: at the
    // exchange refused, and at the rename that follows.
    const bool exchange = !qEnvironmentVariableIsSet("HNX_HELPER_NO_EXCHANGE");
    if (!exchange)
        HNXDiaryFolder::setExchangeWatcher([](const HNXDiaryFolder &, const QString &) { return EINVAL; });
    HNXDiaryFolder::setRenameWatcher([watchAt = exchange ? killAt : 2 * killAt - 1,
                                      watched = 0](const HNXDiaryFolder &, const QString &, const QString &to) mutable {
        if (to.endsWith(QLatin1String(".txt")) && to.size() == 5 && ++watched == watchAt)
            ::raise(SIGKILL);
    });
    QString why;
    std::printf("placed %d\n", int(files.place(&why)));
    return 3;
}

int saveAs(const QString &target)
{
    HNXDocument document;
    if (!document.create())
        return 2;
    std::printf("result %d\n", document.save(target));
    std::fflush(stdout);
    document.close();
    return 0;
}

int replace(const QString &target)
{
    HNXDocument document;
    const QString source = HNXDocument::uniqueTempFileName(QStringLiteral(".mf2"));
    if (!document.create() || document.save(source) != 0 || !document.close())
        return 2;
    if (!failLockProbes())
        return 6;
    HNXDiaryReplace::Request request;
    request.target = target;
    std::printf("status %d\n", int(HNXDiaryReplace::replaceWithCopyOf(source, request).status));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velquist - Software"));
    QCoreApplication::setApplicationName(QStringLiteral("Merkfolio"));
    // The boxes an open shows (a working copy taken over or kept aside) are told, not waited on.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &request) {
        std::fprintf(stderr, "box: %s\n%s\n", qPrintable(request.title), qPrintable(request.text));
        return int(QMessageBox::Ok);
    });
    QTranslator translator;
    if (const QString language = qEnvironmentVariable("HNX_HELPER_LANGUAGE"); !language.isEmpty()) {
        // The program's file names: Romanian is "rm".
        const QString file = language == QLatin1String("ro") ? QStringLiteral("rm") : language;
        if (!translator.load(QStringLiteral("hnx_") + file,
                             QDir::cleanPath(qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../Translations"))))
            return 7;
        QCoreApplication::installTranslator(&translator);
        QLocale::setDefault(QLocale(language));
    }
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("saveandsaveas"))
        return saveAndSaveAs(args.at(2), args.at(3));
    if (args.size() == 4 && args.at(1) == QLatin1String("placekill"))
        return placeKilled(args.at(2), args.at(3).toInt());
    if (args.size() == 4 && args.at(1) == QLatin1String("namekill"))
        return nameKilled(args.at(2), args.at(3).toInt());
    if (args.size() == 4)
        return exportTo(args.at(2), args.at(1), args.at(3));
    if (args.size() != 3)
        return 1;
    // The replace makes its new diary first, with probes that work.
    if (args.at(1) != QLatin1String("replace") && !failLockProbes()) {
        say("no probe to fail");
        return 6;
    }
    if (args.at(1) == QLatin1String("hold"))
        return hold(args.at(2));
    if (args.at(1) == QLatin1String("holdwriting"))
        return holdWriting(args.at(2));
    if (args.at(1) == QLatin1String("openhold"))
        return openHold(args.at(2));
    if (args.at(1).startsWith(QLatin1String("lock")))
        return lockFile(args.at(1), args.at(2));
    if (args.at(1) == QLatin1String("saveloop"))
        return saveLoop(args.at(2));
    if (args.at(1) == QLatin1String("openclose"))
        return openAndSave(args.at(2), 0);
    if (args.at(1) == QLatin1String("saveonce"))
        return openAndSave(args.at(2), 1);
    if (args.at(1) == QLatin1String("savetwice"))
        return openAndSave(args.at(2), 2);
    if (args.at(1) == QLatin1String("saveas"))
        return saveAs(args.at(2));
    if (args.at(1) == QLatin1String("start"))
        return start(args.at(2));
    if (args.at(1) == QLatin1String("replace"))
        return replace(args.at(2));
    if (args.at(1) == QLatin1String("crash"))
        return crash(args.at(2));
    if (args.at(1) == QLatin1String("savecrash"))
        return saveCrash(args.at(2));
    if (args.at(1) == QLatin1String("outputkill"))
        return outputKilled(args.at(2));
    if (args.at(1) == QLatin1String("stagekill"))
        return stageKilled(args.at(2));
    if (args.at(1) == QLatin1String("layoutkill"))
        return layoutKilled(args.at(2));
    return 1;
}
