#include "hnxscriptsandbox.h"

#include "hnxlandlock.h"
#include "hnxprivateroot.h"
#include "hnxsyscallfilter.h"
#include "hnxsystemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// What the helper may write to its error output in all.
constexpr qint64 MaxMessageBytes = 64 << 10;
std::atomic<qint64> g_messageBytes{0};
std::atomic<qint64> g_leftOut{0};

void writeError(const QByteArray &text)
{
    qint64 done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.constData() + done, size_t(text.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

void boundedHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit().left(4096) + '\n';
    if (g_messageBytes.fetch_add(text.size()) + text.size() > MaxMessageBytes) {
        if (g_leftOut.fetch_add(1) == 0)
            writeError("hnxscriptrun: further messages are left out\n");
    } else {
        writeError(text);
    }
    if (type == QtFatalMsg)
        ::abort();
}

// The processes whose parent is this one, from their entries in /proc.
QList<pid_t> children()
{
    QList<pid_t> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    const pid_t self = ::getpid();
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != 0)
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        char buffer[1024];
        const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
        ::close(fd);
        if (n <= 0)
            continue;
        buffer[n] = 0;
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const char *rest = std::strrchr(buffer, ')');
        char state = 0;
        long parent = 0;
        if (rest && std::sscanf(rest + 1, " %c %ld", &state, &parent) == 2 && parent == self)
            found << pid_t(pid);
    }
    ::closedir(proc);
    return found;
}
} // namespace

void HNXScriptSandbox::begin()
{
    if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0) {
        struct rlimit files;
        const int last =
            ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536 ? int(files.rlim_cur) : 65536;
        for (int fd = 3; fd < last; ++fd)
            ::close(fd);
    }
    // Orphans below the helper become its children, so that endChildren() finds them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
}

bool HNXScriptSandbox::endChildren()
{
    // A process tree that keeps growing while it is ended is given up on after about a second.
    for (int round = 0; round < 500; ++round) {
        while (::waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        const QList<pid_t> found = children();
        if (found.isEmpty())
            return true;
        for (const pid_t pid : found)
            ::kill(pid, SIGKILL);
        ::usleep(2000);
    }
    return false;
}

namespace
{
// Root's capabilities would pass over the owner of a file and over the program's memory and
// descriptors (which /proc hands to who may trace it): the helper keeps none.
bool dropCapabilities(QString *note)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capset, &header, none) == 0)
        return true;
    *note = QStringLiteral("capset: %1").arg(HNXSystemError::text(errno));
    return false;
}

// What the helper may read, to the kernel's rule set or to the root of its own; it writes only
// into the null device.
template <typename Rules> void allowFolders(Rules &rules, const QStringList &readable)
{
    // The program's own folders: its programs and the data folders beside them.
    const QString program = QCoreApplication::applicationDirPath();
    rules.allowRead(program);
    for (const char *sibling : {"Scripts", "Translations", "Dictionaries", "Help", "NCreport", "reports", "lib"})
        rules.allowRead(QDir::cleanPath(program + QStringLiteral("/../") + QLatin1String(sibling)));
    // The system's libraries, Qt's plugins, the fonts and their configuration.
    for (const char *system : {"/usr", "/lib", "/lib64", "/lib32", "/etc/fonts", "/etc/ld.so.cache", "/etc/localtime",
                               "/var/cache/fontconfig", "/dev/urandom"})
        rules.allowRead(QLatin1String(system));
    rules.allowRead(QLibraryInfo::location(QLibraryInfo::PluginsPath));
    rules.allowRead(QLibraryInfo::location(QLibraryInfo::LibrariesPath));
    for (const QString &path : QCoreApplication::libraryPaths())
        rules.allowRead(path);
    rules.allowWriteFile(QStringLiteral("/dev/null"));
    // The script engine's collector finds the main thread's stack through the C library, which
    // reads it from the first file; the script's watch reads the helper's memory from the second.
    // The rest of /proc stays out of reach.
    rules.allowRead(QStringLiteral("/proc/self/maps"));
    rules.allowRead(QStringLiteral("/proc/self/statm"));
    for (const QString &path : readable)
        rules.allowRead(path);
}
} // namespace

bool HNXScriptSandbox::filterSystemCalls(int abi, QString *error)
{
    return HNXSyscallFilter::restrictSelf(error, HNXLandlock::holdsTruncation(abi));
}

bool HNXScriptSandbox::confine(const QStringList &readable, int abi, const QString &rootFolder, QString *note)
{
    note->clear();
    if (abi > 0) {
        if (!dropCapabilities(note))
            return false;
        HNXLandlock landlock;
        allowFolders(landlock, readable);
        return landlock.restrictSelf(note, abi);
    }
    // Without Landlock the helper sees nothing but those folders: it reaches what it could reach
    // with Landlock, and no other process's memory or environment through /proc, which Landlock
    // keeps out of its reach as it keeps every path it was not given.
    bool held = false;
    if (!rootFolder.isEmpty()) {
        HNXPrivateRoot root;
        allowFolders(root, readable);
        if (!root.enter(rootFolder, note))
            return false;
        held = true;
    }
    if (!dropCapabilities(note))
        return false;
    // Needed for the system-call filter without privileges; and nothing the helper starts gains
    // rights through set-user-id files.
    ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    return held;
}

void HNXScriptSandbox::boundMessages()
{
    qInstallMessageHandler(boundedHandler);
}

void HNXScriptSandbox::endMessages()
{
    const qint64 leftOut = g_leftOut.load();
    if (leftOut > 0)
        writeError(QByteArray("hnxscriptrun: ") + QByteArray::number(leftOut) + " messages left out\n");
}
