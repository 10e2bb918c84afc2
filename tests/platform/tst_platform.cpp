#include "hnxlongestfit.h"
#include "hnxmemory.h"
#include "hnxpaths.h"
#include "hnxpicturereader.h"
#include "hnxregularfile.h"
#include "hnxscreenfit.h"
#include "hnxsyscallfilter.h"
#include "hnxtest.h"
#include "hostilepictures.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_DECLARE_METATYPE(HNXPictureReader::JpegWalk)

namespace
{
enum FilteredCall {
    Thread,
    Files,
    UnixSocket,
    UdpSocket,
    Fork,
    Clone3,
    Exec,
    FcntlOwner,
    FcntlOwnerEx,
    FcntlSignal,
    FcntlAsync,
    FcntlNonBlocking,
    FcntlLease,
    FcntlNotify,
    FcntlLock,
    FcntlHighBits,
    ReadTruncated,
    ReadTruncatedAt,
    NeitherTruncated,
    WriteTruncated,
    Openat2,
    Openat2WithLandlock,
    TruncatedByName,
    // Changes of mode, owner and times, on a file of mode 04700 whose times lie in the past.
    ModeByName,
    ModeByDescriptor,
    ModeAt,
    ModeAt2,
    OwnerByName,
    OwnerOfLink,
    OwnerByDescriptor,
    OwnerAt,
    OwnerAtEmptyPath,
    TimesByName,
    TimesByDescriptor,
    TimesAt,
    TimesByUtime,
    TimesByUtimes,
    Reserved,
    MaskChanged
};

#ifndef SYS_fchmodat2
#define SYS_fchmodat2 452
#endif

// The process's file mask as /proc tells it ("0022").
std::string fileMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    const QByteArray text = status.readAll();
    const int at = text.indexOf("\nUmask:");
    return at < 0 ? "unknown" : text.mid(at + 7).trimmed().left(4).toStdString();
}

// The open call itself, which the C library's open() no longer makes.
long openByOpen(const char *path, int flags)
{
#ifdef SYS_open
    return ::syscall(SYS_open, path, flags);
#else
    return ::open(path, flags);
#endif
}

// What the call gave in a process under the filter: "ok", the error's name, or what else happened.
std::string underTheFilter(int call, const QByteArray &folder)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return "no pipe";
    QString error;
    // Where Landlock holds truncation, openat2 stays.
    if (!HNXSyscallFilter::restrictSelf(&error, call == Openat2WithLandlock))
        return "no filter: " + error.toStdString();
    const auto failed = [](long result) {
        return result >= 0 ? std::string("ok") : std::string(strerrorname_np(errno));
    };
    const QByteArray file = folder + "/datei";
    switch (FilteredCall(call)) {
    case Thread: {
        bool ran = false;
        std::thread thread([&ran] { ran = true; });
        thread.join();
        return ran ? "ok" : "not run";
    }
    case Files: {
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, "x", 1) != 1 || ::close(fd) != 0)
            return failed(-1);
        return failed(::rename(file.constData(), (folder + "/neu").constData()) == 0
                          ? ::unlink((folder + "/neu").constData())
                          : -1);
    }
    case UnixSocket:
        return failed(::socket(AF_UNIX, SOCK_STREAM, 0));
    case UdpSocket:
        return failed(::socket(AF_INET, SOCK_DGRAM, 0));
    case Fork: {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        return failed(pid);
    }
    case Clone3:
        return failed(::syscall(SYS_clone3, nullptr, 0));
    case Exec:
        ::execl("/bin/true", "true", static_cast<char *>(nullptr));
        return failed(-1);
    case FcntlOwner:
        return failed(::fcntl(ends[0], F_SETOWN, ::getppid()));
    case FcntlOwnerEx: {
        f_owner_ex owner{F_OWNER_PID, ::getppid()};
        return failed(::fcntl(ends[0], F_SETOWN_EX, &owner));
    }
    case FcntlSignal:
        return failed(::fcntl(ends[0], F_SETSIG, SIGUSR1));
    case FcntlAsync:
        return failed(::fcntl(ends[0], F_SETFL, O_ASYNC));
    case FcntlNonBlocking:
        return failed(::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK));
    case FcntlLease:
        return failed(::fcntl(::open(file.constData(), O_RDONLY | O_CLOEXEC), F_SETLEASE, F_RDLCK));
    case FcntlNotify:
        return failed(::fcntl(::open(folder.constData(), O_RDONLY | O_CLOEXEC), F_NOTIFY, DN_MODIFY));
    case FcntlLock: {
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        return failed(::fcntl(::open(file.constData(), O_RDWR | O_CLOEXEC), F_SETLK, &lock));
    }
    case FcntlHighBits:
        return failed(::syscall(SYS_fcntl, ends[0], (1UL << 32) | F_SETOWN, ::getppid()));
    case ReadTruncated:
    case ReadTruncatedAt:
    case NeitherTruncated:
    case WriteTruncated: {
        const int mode = call == WriteTruncated ? O_WRONLY : call == NeitherTruncated ? O_ACCMODE : O_RDONLY;
        const long fd = call == ReadTruncatedAt ? ::openat(AT_FDCWD, file.constData(), mode | O_TRUNC | O_CLOEXEC)
                                                : openByOpen(file.constData(), mode | O_TRUNC | O_CLOEXEC);
        struct stat st;
        if (::stat(file.constData(), &st) != 0)
            return failed(-1);
        return failed(fd) + (st.st_size == 0 ? ", truncated" : "");
    }
    case Openat2:
    case Openat2WithLandlock: {
        open_how how{};
        how.flags = O_RDONLY | O_CLOEXEC;
        return failed(::syscall(SYS_openat2, AT_FDCWD, file.constData(), &how, sizeof how));
    }
    case TruncatedByName:
        return failed(::truncate(file.constData(), 0));
    case ModeByName:
    case ModeByDescriptor:
    case ModeAt:
    case ModeAt2:
    case OwnerByName:
    case OwnerOfLink:
    case OwnerByDescriptor:
    case OwnerAt:
    case OwnerAtEmptyPath:
    case TimesByName:
    case TimesByDescriptor:
    case TimesAt:
    case TimesByUtime:
    case TimesByUtimes: {
        // The calls themselves, not the C library's stand-ins for them. An owner changed to
        // itself still takes the set-user-id bit away; times set to none are the present.
        const char *name = file.constData();
        const long fd = ::open(name, O_RDONLY | O_CLOEXEC);
        struct stat before;
        if (fd < 0 || ::fstat(int(fd), &before) != 0)
            return "not prepared";
        const long keep = -1;
        long result = -1;
        switch (FilteredCall(call)) {
#ifdef SYS_chmod // the calls of old, which newer architectures no longer have
        case ModeByName:
            result = ::syscall(SYS_chmod, name, 0666);
            break;
        case OwnerByName:
            result = ::syscall(SYS_chown, name, keep, keep);
            break;
        case OwnerOfLink:
            result = ::syscall(SYS_lchown, name, keep, keep);
            break;
        case TimesAt:
            result = ::syscall(SYS_futimesat, AT_FDCWD, name, nullptr);
            break;
        case TimesByUtime:
            result = ::syscall(SYS_utime, name, nullptr);
            break;
        case TimesByUtimes:
            result = ::syscall(SYS_utimes, name, nullptr);
            break;
#endif
        case ModeByDescriptor:
            result = ::syscall(SYS_fchmod, fd, 0666);
            break;
        case ModeAt:
            result = ::syscall(SYS_fchmodat, AT_FDCWD, name, 0666);
            break;
        case ModeAt2:
            result = ::syscall(SYS_fchmodat2, AT_FDCWD, name, 0666, AT_SYMLINK_NOFOLLOW);
            break;
        case OwnerByDescriptor:
            result = ::syscall(SYS_fchown, fd, keep, keep);
            break;
        case OwnerAt:
            result = ::syscall(SYS_fchownat, AT_FDCWD, name, keep, keep, 0);
            break;
        case OwnerAtEmptyPath:
            result = ::syscall(SYS_fchownat, fd, "", keep, keep, AT_EMPTY_PATH);
            break;
        case TimesByName:
            result = ::syscall(SYS_utimensat, AT_FDCWD, name, nullptr, 0);
            break;
        case TimesByDescriptor:
            result = ::syscall(SYS_utimensat, fd, nullptr, nullptr, 0);
            break;
        default:
            break;
        }
        const int error = errno;
        struct stat after;
        if (::stat(name, &after) != 0)
            return "gone";
        errno = error;
        const bool same = after.st_mode == before.st_mode && after.st_uid == before.st_uid &&
                          after.st_gid == before.st_gid && after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                          after.st_mtim.tv_nsec == before.st_mtim.tv_nsec;
        return failed(result) + (same ? ", unchanged" : ", changed");
    }
    case Reserved: {
        // Refused; the C library's posix_fallocate then writes the space.
        const int fd = ::open(file.constData(), O_WRONLY | O_CLOEXEC);
        constexpr off_t size = 1 << 20;
        const std::string reserved = failed(::fallocate(fd, 0, 0, size));
        struct stat st;
        if ((errno = ::posix_fallocate(fd, 0, size)) != 0 || ::fstat(fd, &st) != 0)
            return reserved + ", " + failed(-1);
        return reserved + (st.st_size == size && st.st_blocks * 512 >= size ? ", written" : ", not written");
    }
    case MaskChanged: {
        const std::string before = fileMask();
        ::umask(before == "0000" ? 077 : 0);
        return fileMask() == before ? "unchanged" : "changed";
    }
    }
    return "unknown";
}
} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    // A process under the system-call filter keeps what its work needs (threads, its files) and
    // gets no socket, no process and no program; a change of mode, owner or times does nothing;
    // space is not reserved unwritten.
    void systemCallFilter_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("outcome"); // "signal N": ended by that signal
        QTest::newRow("a thread") << int(Thread) << "ok";
        QTest::newRow("a file written, renamed and removed") << int(Files) << "ok";
        QTest::newRow("a Unix socket") << int(UnixSocket) << "EPERM";
        QTest::newRow("a UDP socket") << int(UdpSocket) << "EPERM";
        QTest::newRow("a process") << int(Fork) << "EPERM";
        QTest::newRow("clone3, whose flags it cannot see") << int(Clone3) << "ENOSYS";
        QTest::newRow("a program") << int(Exec) << "EPERM";
        // No signal to another process through a descriptor.
        QTest::newRow("fcntl: an owner to signal") << int(FcntlOwner) << "EPERM";
        QTest::newRow("fcntl: an owner to signal, extended") << int(FcntlOwnerEx) << "EPERM";
        QTest::newRow("fcntl: a signal of its own") << int(FcntlSignal) << "EPERM";
        QTest::newRow("fcntl: O_ASYNC") << int(FcntlAsync) << "EPERM";
        QTest::newRow("fcntl: a lease") << int(FcntlLease) << "EPERM";
        QTest::newRow("fcntl: a folder's notifications") << int(FcntlNotify) << "EPERM";
        QTest::newRow("fcntl: an owner, with bits beyond the command") << int(FcntlHighBits) << "ENOSYS";
        QTest::newRow("fcntl: not blocking") << int(FcntlNonBlocking) << "ok";
        QTest::newRow("fcntl: a lock") << int(FcntlLock) << "ok";
        // Truncated only by what opens it for writing.
        QTest::newRow("opened to read, truncated") << int(ReadTruncated) << "EACCES";
        QTest::newRow("opened to read by openat, truncated") << int(ReadTruncatedAt) << "EACCES";
        QTest::newRow("opened for neither, truncated") << int(NeitherTruncated) << "EACCES";
        QTest::newRow("opened to write, truncated") << int(WriteTruncated) << "ok, truncated";
        QTest::newRow("openat2, whose flags it cannot see") << int(Openat2) << "ENOSYS";
        QTest::newRow("openat2, where Landlock holds truncation") << int(Openat2WithLandlock) << "ok";
        QTest::newRow("truncated by name") << int(TruncatedByName) << "EPERM";
        // A mode, an owner or times: answered as done, by every call, and nothing changes.
        const struct {
            const char *name;
            FilteredCall call;
        } unchanged[] = {
#ifdef SYS_chmod
            {"a mode changed by name", ModeByName},
            {"an owner changed by name", OwnerByName},
            {"an owner changed by lchown", OwnerOfLink},
            {"times set by futimesat", TimesAt},
            {"times set by utime", TimesByUtime},
            {"times set by utimes", TimesByUtimes},
#endif
            {"a mode changed through a descriptor", ModeByDescriptor},
            {"a mode changed by fchmodat", ModeAt},
            {"a mode changed by fchmodat2", ModeAt2},
            {"an owner changed through a descriptor", OwnerByDescriptor},
            {"an owner changed by fchownat", OwnerAt},
            {"an owner changed by fchownat with no name", OwnerAtEmptyPath},
            {"times set by utimensat", TimesByName},
            {"times set through a descriptor (utimensat with no name)", TimesByDescriptor}};
        for (const auto &row : unchanged)
            QTest::newRow(row.name) << int(row.call) << "ok, unchanged";
        // Space counts as it is written; the mask it makes its files with stays.
        QTest::newRow("space reserved") << int(Reserved) << "EOPNOTSUPP, written";
        QTest::newRow("the file mask changed") << int(MaskChanged) << "unchanged";
    }
    void systemCallFilter()
    {
        QFETCH(int, call);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray path = QFile::encodeName(folder.path());
        {
            QFile file(folder.filePath(QStringLiteral("datei")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(file.write("inhalt"), qint64(6));
        }
        if (call == Files)
            QVERIFY(QFile::remove(folder.filePath(QStringLiteral("datei"))));
        if (call >= ModeByName) {
            const QByteArray file = path + "/datei";
            const struct timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
            QVERIFY(::chmod(file.constData(), 04700) == 0 && ::utimensat(AT_FDCWD, file.constData(), past, 0) == 0);
        }
        int ends[2];
        QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
        const pid_t pid = ::fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            const std::string told = underTheFilter(call, path);
            if (::write(ends[1], told.data(), told.size()) < 0)
                ::_exit(2);
            ::_exit(0);
        }
        ::close(ends[1]);
        QByteArray told;
        char chunk[256];
        for (ssize_t n; (n = ::read(ends[0], chunk, sizeof chunk)) > 0;)
            told.append(chunk, int(n));
        ::close(ends[0]);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status))
            told = "signal " + QByteArray::number(WTERMSIG(status));
        QCOMPARE(QString::fromUtf8(told), outcome);
    }

    // A name opened beneath a folder stays beneath it, by openat2 and by the walk that stands in
    // for it on older kernels alike: "..", a symbolic link anywhere on the way and a /proc link
    // fail the open; plain names inside open, also through sub-folders.
    void openedBeneathAFolder_data()
    {
        QTest::addColumn<bool>("walk");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        for (const bool walk : {false, true}) {
            const char *how = walk ? "walk" : "openat2";
            QTest::addRow("%s: plain", how) << walk << "datei.txt" << true;
            QTest::addRow("%s: below a sub-folder", how) << walk << "unter/datei.txt" << true;
            QTest::addRow("%s: dot and doubled slashes", how) << walk << "./unter//datei.txt" << true;
            QTest::addRow("%s: up and down again", how) << walk << "unter/../datei.txt" << false;
            QTest::addRow("%s: out", how) << walk << "../aussen.txt" << false;
            QTest::addRow("%s: link to a file outside", how) << walk << "link" << false;
            QTest::addRow("%s: link to a file inside", how) << walk << "innen" << false;
            QTest::addRow("%s: through a linked folder", how) << walk << "ordner/aussen.txt" << false;
            QTest::addRow("%s: /proc link", how) << walk << "proc/self/fd/0" << false;
        }
    }

    void openedBeneathAFolder()
    {
        QFETCH(bool, walk);
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("wurzel"));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/unter")));
        for (const QString &file : {root + "/datei.txt", root + "/unter/datei.txt", dir.filePath("aussen.txt")}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("aussen.txt")), root + QStringLiteral("/link")));
        QVERIFY(QFile::link(root + QStringLiteral("/datei.txt"), root + QStringLiteral("/innen")));
        QVERIFY(QFile::link(dir.path(), root + QStringLiteral("/ordner")));
        QVERIFY(QFile::link(QStringLiteral("/proc"), root + QStringLiteral("/proc")));
        HNXRegularFile::setWalkOnly(walk);
        const auto back = qScopeGuard([] { HNXRegularFile::setWalkOnly(false); });
        const int folder = ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const int fd = HNXRegularFile::openBeneath(folder, QFile::encodeName(name), O_RDONLY);
        ::close(folder);
        if (fd >= 0)
            ::close(fd);
        QCOMPARE(fd >= 0, opens);
    }

    void foldersBesideProgram()
    {
        const QString bin = QCoreApplication::applicationDirPath();
        QCOMPARE(HNXPaths::besideProgram("Scripts"), QDir::cleanPath(bin + "/../Scripts"));
        // Independent of the working directory.
        const QString before = QDir::currentPath();
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(HNXPaths::besideProgram("Scripts"), QDir::cleanPath(bin + "/../Scripts"));
        QDir::setCurrent(before);
    }

    // The longest start that passes a test (a line that fits) is found by doubling and then
    // halving: the right start whatever its length, the whole when it passes, and no start tried
    // longer than twice the one found (or the first), so a short line of a long text never
    // measures the text whole.
    void longestFitFindsTheStartInFewShortProbes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("fitting"); // the longest start that passes
        QTest::newRow("nothing passes") << 1000 << 0;
        QTest::newRow("one character") << 1000 << 1;
        QTest::newRow("below the first probe") << 1000 << 15;
        QTest::newRow("at the first probe") << 1000 << 16;
        QTest::newRow("between probes") << 100000 << 777;
        QTest::newRow("a probe") << 100000 << 1024;
        QTest::newRow("all but one") << 1000 << 999;
        QTest::newRow("the whole") << 1000 << 1000;
        QTest::newRow("a short text whole") << 5 << 5;
        QTest::newRow("a short text") << 5 << 3;
    }
    void longestFitFindsTheStartInFewShortProbes()
    {
        QFETCH(int, length);
        QFETCH(int, fitting);
        const int first = 16;
        QList<int> probes;
        const auto passes = [&](int n) {
            probes << n;
            return n <= fitting;
        };
        const HNXLongestFit::Reach reach = HNXLongestFit::doubling(first, length, passes);
        QVERIFY(reach.passing <= fitting && reach.failing > fitting);
        QCOMPARE(reach.failing == length + 1, fitting == length);
        const int found = HNXLongestFit::halving(qMax(1, reach.passing), reach.failing, passes);
        QCOMPARE(found, qMax(1, fitting));
        int longest = 0;
        for (int n : qAsConst(probes))
            longest = qMax(longest, n);
        QVERIFY2(longest <= 2 * qMax(first, fitting), qPrintable(QString::number(longest)));
        QVERIFY2(probes.size() <= 2 * int(std::ceil(std::log2(qMax(first, fitting) + 1))) + 2,
                 qPrintable(QString::number(probes.size())));
    }

    void privateHome()
    {
        QVERIFY(QDir::homePath().contains("hnxtest-"));
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(QDir::homePath()));
    }

    void promptsAreScriptedAndRecorded()
    {
        ScriptedPrompt prompt;
        prompt.answer("Speichern?", QMessageBox::No);
        QCOMPARE(HNXPrompt::question(nullptr, "Titel", "Speichern?"), QMessageBox::No);
        QCOMPARE(HNXPrompt::custom(nullptr, QMessageBox::Warning, "T", "Wahl", {"A", "B", "C"}, 2), 2);
        prompt.answerFile("Öffnen", "/tmp/x.mf2");
        QCOMPARE(HNXPrompt::getOpenFileName(nullptr, "Öffnen"), QString("/tmp/x.mf2"));
        QCOMPARE(HNXPrompt::getSaveFileName(nullptr, "Speichern"), QString());
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(prompt.text(1), QString("Wahl"));
        QCOMPARE(prompt.fileRequests().size(), 2);
        QCOMPARE(prompt.caption(1), QString("Speichern"));
    }

    // The scripted prompt fails a test for what it did not check: boxes and file dialogs it only
    // counted, answers that another box took or that no box came for. The scenarios run as test
    // functions of a child program.
    void promptFailsWhatTheTestLeftUnchecked_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("complaint");
        QTest::newRow("boxes only counted")
            << "countsBoxes" << false
            << "a box the test neither answered nor looked at: 'Speicher-Fehler': Die Datei ist schreibgeschützt.";
        QTest::newRow("file dialogs only counted")
            << "countsFileDialogs" << false
            << "a file dialog the test neither answered nor looked at: 'Austauschdatei öffnen'";
        QTest::newRow("answer taken by another box")
            << "answerTakenByAnotherBox" << false
            << "the answer 16384 for the box 'Bericht löschen?' came to another box: 'Frage': Änderungen speichern?";
        QTest::newRow("file answer taken by another dialog")
            << "fileAnswerTakenByAnotherDialog" << false
            << "the file answer for the dialog 'Speichern unter' came to another dialog: 'Öffnen'";
        QTest::newRow("answer without the name of its box")
            << "answerNamesNoBox" << false << "a scripted answer 1 names no box (it came to 'Frage': Bericht löschen?)";
        QTest::newRow("answer left over")
            << "answerLeftOver" << false
            << "scripted answer 16384 was left for a box 'Bericht löschen?' that never came";
        QTest::newRow("Save for a yes/no question")
            << "yesNoAnsweredWithSave" << false
            << "the answer Save is none the box 'Frage': Bericht löschen? can give (Yes, No)";
        QTest::newRow("no button for the save question")
            << "saveQuestionAnsweredWithNoButton" << false
            << "the answer NoButton is none the box 'Dokument geändert': Änderungen speichern? can give (Save, "
               "Cancel, Discard)";
        QTest::newRow("ticked check box on a box without one")
            << "checkBoxOnABoxWithout" << false
            << "the answer with the check box ticked is for a box without one: 'Hinweis': Fertig.";
        QTest::newRow("custom index 7 on two buttons")
            << "customIndexBeyondTheButtons" << false
            << "the answer 7 is none the box 'Export': Welches Format? can give (0 ('PNG'), 1 ('JPG'))";
        QTest::newRow("closing a box that cannot be closed")
            << "closedWhereNoButtonCloses" << false
            << "the box 'Export': Welches Format? cannot be closed without a choice";
        QTest::newRow("everything answered or read") << "answersAndReads" << true << QString();
        QTest::newRow("answers the boxes offer") << "answersWhatTheBoxesOffer" << true << QString();
    }
    void promptFailsWhatTheTestLeftUnchecked()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, passes);
        QFETCH(QString, complaint);
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/prompt_scenarios"), {scenario});
        QVERIFY2(child.waitForFinished(60000), "the scenario did not finish");
        const QString output = QString::fromUtf8(child.readAll());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2((child.exitCode() == 0) == passes, qPrintable(output));
        const QString verdict =
            (passes ? QStringLiteral("PASS   : PromptScenarios::") : QStringLiteral("FAIL!  : PromptScenarios::")) +
            scenario + QStringLiteral("()");
        QVERIFY2(output.contains(verdict), qPrintable(output));
        QVERIFY2(output.contains(complaint), qPrintable(output));
    }

    void desktopRequestsAreRecorded()
    {
        RecordingDesktop desktop;
        QVERIFY(HNXDesktop::startDetached("/opt/x/prog", {"-s"}));
        QVERIFY(HNXDesktop::sendMail("Betreff", "Text", {"a@b.de"}, {"/tmp/b.pdf"}));
        QCOMPARE(desktop.requests.size(), 2);
        QCOMPARE(desktop.requests.at(0).arguments, QStringList{"-s"});
        QCOMPARE(desktop.requests.at(1).attachments, QStringList{"/tmp/b.pdf"});
    }

    // Showing a file in its folder without a file manager on the session bus goes to xdg-open
    // with the folder, and xdg-open's answer counts: where it finds no program for a folder (3) or
    // the program fails (4), the folder was not shown and the caller can say so.
    void folderWithoutFileManagerAsXdgOpenAnswers_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("opened") << 0 << true;
        QTest::newRow("no program for folders") << 3 << false;
        QTest::newRow("the program failed") << 4 << false;
    }
    void folderWithoutFileManagerAsXdgOpenAnswers()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, shown);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("bin")));
        const QString opener = dir.filePath(QStringLiteral("bin/xdg-open"));
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                         .arg(dir.filePath(QStringLiteral("opened")))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([&] {
            qputenv("PATH", path);
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        });
        qputenv("PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin"))) + ':' + path);
        // Nothing answers on this bus, so no file manager can show the file.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(dir.filePath(QStringLiteral("no-bus"))));
        const QString pdf = dir.filePath(QStringLiteral("Merkfolio-1.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(HNXDesktop::showInFolder(pdf), shown);
        QFile opened(dir.filePath(QStringLiteral("opened")));
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(opened.readAll()), dir.path() + QLatin1Char('\n'));
    }

    // A box asked for selectable text lets the user select its text with the mouse (a path to
    // copy), whatever the style lets message boxes do, and shows it as it stands. The real box
    // under a style that lets no box text be selected, closed by a timer.
    void boxTextSelectableWhereAsked_data()
    {
        QTest::addColumn<bool>("selectable");
        QTest::newRow("asked") << true;
        QTest::newRow("as the style has it") << false;
    }
    void boxTextSelectableWhereAsked()
    {
        QFETCH(bool, selectable);
        class NoSelectionStyle : public QProxyStyle
        {
        public:
            using QProxyStyle::QProxyStyle;
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returnData) const override
            {
                if (hint == SH_MessageBox_TextInteractionFlags)
                    return Qt::NoTextInteraction;
                return QProxyStyle::styleHint(hint, option, widget, returnData);
            }
        };
        const QString styleName = QApplication::style()->objectName();
        QApplication::setStyle(new NoSelectionStyle(QStyleFactory::create(styleName)));
        const auto restore = qScopeGuard([&styleName] { QApplication::setStyle(QStyleFactory::create(styleName)); });
        HNXMessageRequest request;
        request.kind = HNXMessageRequest::Warning;
        request.title = QStringLiteral("Drucken");
        request.text = QStringLiteral("Die Datei liegt unter\n/tmp/<b>Bau</b>/Merkfolio-1.pdf");
        request.plainText = true;
        request.selectableText = selectable;
        Qt::TextInteractionFlags flags;
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                flags = label->textInteractionFlags();
                format = label->textFormat();
                shown = label->text();
            }
            box->done(QMessageBox::Ok);
        });
        closer.start(10);
        QCOMPARE(HNXPrompt::message(request), int(QMessageBox::Ok));
        QCOMPARE(shown, request.text);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(flags.testFlag(Qt::TextSelectableByMouse), selectable);
    }

    // Where a window goes on a 1024 x 768 screen with a task bar of 32 pixels at the bottom, the
    // frames counted with a title bar of 30 pixels: a window that lies there whole stays; one
    // larger than the free area shrinks to it, not below its least size; one past an edge goes over
    // the middle of its owner and onto the screen, its title bar first.
    void windowsFitTheScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QRect>("owner"); // null: a window of its own
        QTest::addColumn<QRect>("expected");
        const QRect owner(0, 0, 1024, 736);
        QTest::newRow("whole on the screen")
            << QRect(100, 50, 600, 400) << QSize(300, 200) << owner << QRect(100, 50, 600, 400);
        QTest::newRow("title bar above the screen")
            << QRect(102, -10, 820, 740) << QSize(630, 500) << owner << QRect(102, 0, 820, 736);
        QTest::newRow("wider than the screen")
            << QRect(-78, 40, 1180, 650) << QSize(665, 530) << owner << QRect(0, 43, 1024, 650);
        QTest::newRow("buttons below the screen")
            << QRect(200, 400, 500, 400) << QSize(300, 200) << owner << QRect(262, 168, 500, 400);
        QTest::newRow("off the screen, no owner")
            << QRect(900, 700, 400, 300) << QSize(300, 200) << QRect() << QRect(624, 436, 400, 300);
        QTest::newRow("least size beyond the screen")
            << QRect(0, 0, 900, 900) << QSize(900, 800) << owner << QRect(62, 0, 900, 800);
    }
    void windowsFitTheScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QSize, least);
        QFETCH(QRect, owner);
        QFETCH(QRect, expected);
        const QRect area(0, 0, 1024, 736);
        QCOMPARE(HNXScreenFit::fitted(frame, least, area, owner), expected);
    }

    // A freed photo's pages stay with the process for the next photo instead of going back to
    // the system (and coming back one page fault at a time): the same photo decoded again takes
    // nothing new from the system, where the C library's own setting takes its size anew. Each in
    // a process of its own: what the test program did before must not decide where the pixels
    // come from.
    void freedPictureMemoryIsKept_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("the program's setting") << QStringLiteral("kept") << true;
        QTest::newRow("the C library's own") << QStringLiteral("default") << false;
    }
    void freedPictureMemoryIsKept()
    {
#ifdef __GLIBC__
        QFETCH(QString, setting);
        QFETCH(bool, keeps);
        // A camera photo of three megapixels, 12 MB decoded.
        QTemporaryDir dir;
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        QImage picture(2000, 1500, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 60));
        QVERIFY(picture.save(photo, "JPEG", 80));
        QProcess probe;
        probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/memory_probe"), {setting, photo});
        QVERIFY2(probe.waitForFinished(int(hnxtest::hangGuard(2000))), "the probe did not finish");
        const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput() + probe.readAllStandardError());
        QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(output));
        static const QRegularExpression figures(
            QStringLiteral(R"(picture (\d+) bytes, second decode took (-?\d+) bytes)"));
        const QRegularExpressionMatch match = figures.match(output);
        QVERIFY2(match.hasMatch(), qPrintable(output));
        const qint64 decoded = match.captured(1).toLongLong(), taken = match.captured(2).toLongLong();
        QCOMPARE(decoded, picture.sizeInBytes());
        if (keeps)
            QVERIFY2(taken < decoded / 10, qPrintable(output));
        else
            QVERIFY2(taken >= decoded / 2, qPrintable(output));
#else
        QSKIP("the C library's allocator is not tuned here");
#endif
    }

    // A 24-megapixel picture still gets pages of its own, returned when it is freed.
    void largePictureMemoryIsReturned()
    {
#ifdef __GLIBC__
        QVERIFY(HNXMemory::keepFreedPictureMemory());
        const size_t mappedBefore = mallinfo2().hblkhd;
        {
            QImage large(6000, 4000, QImage::Format_RGB32);
            QVERIFY(mallinfo2().hblkhd - mappedBefore >= size_t(large.sizeInBytes()));
        }
        QCOMPARE(mallinfo2().hblkhd, mappedBefore);
#else
        QSKIP("the C library's allocator is not tuned here");
#endif
    }

    // The walk over a JPEG gives its own verdict before the decoder sees the file: a scan whose
    // Huffman table holds more codes than its lengths allow is not walked (its codes would run
    // past the walker's look-up tables) and the picture is not decoded; such a table that no
    // scan uses changes nothing, as for the decoder.
    void jpegWalkVerdict_data()
    {
        using namespace hostilepictures;
        using Walk = HNXPictureReader::JpegWalk;
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Walk>("walk");
        QTest::addColumn<int>("status");
        const QByteArray baseline = noisyJpeg(120, 90, false);
        const QByteArray progressive = noisyJpeg(120, 90, true);
        QTest::newRow("whole") << baseline << Walk::Whole << int(HNXPictureReader::Ok);
        QTest::newRow("whole, progressive") << progressive << Walk::Whole << int(HNXPictureReader::Ok);
        QTest::newRow("cut short") << cutShort(baseline, 0.6) << Walk::EndsEarly << int(HNXPictureReader::Incomplete);
        QTest::newRow("overfull table") << overfullHuffmanTable(baseline) << Walk::BadHuffmanTable
                                        << int(HNXPictureReader::Unreadable);
        QTest::newRow("overfull table, progressive")
            << overfullHuffmanTable(progressive) << Walk::BadHuffmanTable << int(HNXPictureReader::Unreadable);
        QTest::newRow("overfull table no scan uses")
            << unusedOverfullHuffmanTable(baseline) << Walk::Whole << int(HNXPictureReader::Ok);
        QTest::newRow("too many scans") << jpegRepeatingLastScan(64, 64, 120) << Walk::TooManyScans
                                        << int(HNXPictureReader::TooManyScans);
    }
    void jpegWalkVerdict()
    {
        QFETCH(QByteArray, content);
        QFETCH(HNXPictureReader::JpegWalk, walk);
        QFETCH(int, status);
        QVERIFY(!content.isEmpty());
        QCOMPARE(HNXPictureReader::walkJpeg(content), walk);
        const HNXPictureReader::Result read = HNXPictureReader::readData(content);
        QCOMPARE(int(read.status), status);
        QCOMPARE(read.image.isNull(), status != HNXPictureReader::Ok && status != HNXPictureReader::Incomplete);
    }
};

HNX_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
