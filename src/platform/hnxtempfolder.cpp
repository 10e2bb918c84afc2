#include "hnxtempfolder.h"

#include "hnxsystemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <memory>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// The file whose lock tells that the folder's process still lives.
constexpr char OwnerFile[] = ".owner";
// How many folders a removal holds open at once: deeper folders are moved up into the folder being
// removed and taken in a later pass, so that no depth leaves anything behind.
constexpr size_t HeldFolders = 32;
// A pass that moved nothing up ends the removal; this many passes remove any tree a run can make
// and end one the kernel will not let go (a busy mount, an immutable file).
constexpr int MaxPasses = 100000;
// A folder without its owner file that has not changed for this long is no longer being made.
constexpr time_t OwnerlessAge = 60;

bool isDot(const char *name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// The folder `name` in `parent`, opened for reading without following a link; one of this user's
// that it may not read or change is made its own first.
int openFolder(int parent, const char *name)
{
    const int path = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (path < 0)
        return -1;
    struct stat st;
    if (::fstat(path, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & S_IRWXU) != S_IRWXU) {
        // Through the descriptor: the name may have been swapped meanwhile.
        const std::string self = "/proc/self/fd/" + std::to_string(path);
        ::chmod(self.c_str(), S_IRWXU);
    }
    const int fd = ::openat(path, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(path);
    return fd;
}

// Removes one entry of `fd`; a folder is left to the caller when it is not empty.
bool unlinkEntry(int fd, const char *name, bool *isFolder)
{
    *isFolder = false;
    if (::unlinkat(fd, name, 0) == 0 || errno == ENOENT)
        return true;
    if (errno == EISDIR) {
        *isFolder = true;
        return ::unlinkat(fd, name, AT_REMOVEDIR) == 0 || errno == ENOENT;
    }
    return false;
}

struct Level {
    DIR *dir;
    std::string name; // its name in the level above
};

// One pass over the folder `fd`'s content (all but `keep`): files go, folders are emptied and go;
// a folder below HeldFolders levels is moved up into `top` under a name of its own. True when
// something was moved up (another pass is needed).
bool clearPass(int top, int fd, const char *keep)
{
    bool moved = false;
    std::vector<Level> levels;
    const int first = ::openat(fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = first >= 0 ? ::fdopendir(first) : nullptr;
    if (!dir) {
        if (first >= 0)
            ::close(first);
        return false;
    }
    levels.push_back({dir, std::string()});
    static std::atomic<unsigned long> movedCount{0};
    while (!levels.empty()) {
        Level &level = levels.back();
        const int here = ::dirfd(level.dir);
        const dirent *entry = ::readdir(level.dir);
        if (!entry) {
            const std::string name = level.name;
            ::closedir(level.dir);
            levels.pop_back();
            if (!levels.empty())
                ::unlinkat(::dirfd(levels.back().dir), name.c_str(), AT_REMOVEDIR);
            continue;
        }
        if (isDot(entry->d_name) || (levels.size() == 1 && keep && std::strcmp(entry->d_name, keep) == 0))
            continue;
        bool folder = false;
        if (unlinkEntry(here, entry->d_name, &folder))
            continue;
        if (!folder && (errno == EACCES || errno == EPERM)) {
            // A folder of this user that it made read-only.
            ::fchmod(here, S_IRWXU);
            if (unlinkEntry(here, entry->d_name, &folder) || !folder)
                continue;
        }
        if (!folder)
            continue;
        if (levels.size() < HeldFolders) {
            const int child = openFolder(here, entry->d_name);
            DIR *sub = child >= 0 ? ::fdopendir(child) : nullptr;
            if (sub)
                levels.push_back({sub, entry->d_name});
            else if (child >= 0)
                ::close(child);
            continue;
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string upName = ".weg-" + std::to_string(::getpid()) + "-" + std::to_string(++movedCount);
            if (::renameat2(here, entry->d_name, top, upName.c_str(), RENAME_NOREPLACE) == 0) {
                moved = true;
                break;
            }
            if (errno != EEXIST)
                break;
        }
    }
    return moved;
}

// Removes the folder `fd`'s content but `keep` (see clearPass), at any depth.
void clearFolder(int fd, const char *keep)
{
    for (int pass = 0; pass < MaxPasses && clearPass(fd, fd, keep); ++pass) {
    }
}

// Removes the folder, its owner file last, then lets the lock go.
void removeFolder(const QByteArray &parent, const QByteArray &name, int lock)
{
    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd >= 0) {
        const int fd = openFolder(parentFd, name.constData());
        if (fd >= 0) {
            clearFolder(fd, OwnerFile);
            ::unlinkat(fd, OwnerFile, 0);
            ::close(fd);
        }
        ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
        ::close(parentFd);
    }
    if (lock >= 0)
        ::close(lock);
}

// The same on a thread of its own; where no thread can be had, here.
void removeApart(const QString &folder, int lock)
{
    const QByteArray parent = QFile::encodeName(QFileInfo(folder).absolutePath());
    const QByteArray name = QFile::encodeName(QFileInfo(folder).fileName());
    try {
        std::thread(removeFolder, parent, name, lock).detach();
    } catch (const std::system_error &) {
        removeFolder(parent, name, lock);
    }
}

// When the system started (seconds since the epoch), 0 when that cannot be told.
time_t systemStart()
{
    FILE *stat = std::fopen("/proc/stat", "re");
    if (!stat)
        return 0;
    char line[256];
    long long start = 0;
    while (std::fgets(line, sizeof line, stat))
        if (std::sscanf(line, "btime %lld", &start) == 1)
            break;
    std::fclose(stat);
    return time_t(start);
}

bool isEmptyFolder(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

// Held from an owner file's making until it is locked, and while removeLeftovers tries another's
// lock: the removal may run beside the making of a folder, and must not take a fresh owner file
// for a dead one in the moment before its maker locks it.
QMutex &ownerGuard()
{
    static QMutex guard;
    return guard;
}
} // namespace

HNXTempFolder::HNXTempFolder(const QString &prefix, Removal removal) : m_removal(removal)
{
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') + prefix) + "XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        m_error = HNXSystemError::text(errno);
        return;
    }
    m_path = QFile::decodeName(pattern);
    const QMutexLocker making(&ownerGuard());
    m_lock = ::open(QFile::encodeName(filePath(QLatin1String(OwnerFile))).constData(),
                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lock >= 0 && ::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
    }
    if (m_lock < 0)
        m_error = HNXSystemError::text(errno);
}

HNXTempFolder::~HNXTempFolder()
{
    if (m_path.isEmpty())
        return;
    if (m_removal == Removal::Apart) {
        removeApart(m_path, m_lock);
        return;
    }
    removeFolder(QFile::encodeName(QFileInfo(m_path).absolutePath()), QFile::encodeName(QFileInfo(m_path).fileName()),
                 m_lock);
}

QString HNXTempFolder::programPrefix()
{
    return QStringLiteral("merkfolio-");
}

HNXTempFolder &HNXTempFolder::process()
{
    // One for each temporary folder in force, made when first asked for there: a process that
    // sets TMPDIR (onto a disk with room, say) gets its private files there from then on.
    static QMutex guard;
    static std::map<QString, std::unique_ptr<HNXTempFolder>> folders;
    const QMutexLocker locker(&guard);
    std::unique_ptr<HNXTempFolder> &folder = folders[QDir::tempPath()];
    if (!folder)
        folder = std::make_unique<HNXTempFolder>(programPrefix());
    return *folder;
}

QString HNXTempFolder::nameTemplate(const QString &name)
{
    const HNXTempFolder &folder = process();
    return (folder.isValid() ? folder.path() : QDir::tempPath()) + QLatin1Char('/') + name + QStringLiteral("-XXXXXX");
}

void HNXTempFolder::removeLeftovers(const QString &prefix, Ownerless ownerless)
{
    const QDir temp(QDir::tempPath());
    const QStringList names = temp.entryList({prefix + QLatin1Char('*')},
                                             QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    const time_t started = ownerless == Ownerless::FromBeforeTheStart ? systemStart() : 0;
    for (const QString &name : names) {
        // Only names mkdtemp makes for the prefix.
        if (name.size() != prefix.size() + 6)
            continue;
        const QString folder = temp.filePath(name);
        struct stat st;
        if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        QMutexLocker trying(&ownerGuard());
        const int fd = ::open(QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(OwnerFile)).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        const int openError = fd < 0 ? errno : 0;
        if (fd < 0) {
            trying.unlock();
            if (openError != ENOENT)
                continue;
            const bool unchanged = std::time(nullptr) - st.st_mtime > OwnerlessAge;
            const bool gone = ownerless == Ownerless::AfterAMinute
                                  ? unchanged
                                  : (started > 0 && st.st_mtime < started) || (unchanged && isEmptyFolder(folder));
            if (gone)
                removeApart(folder, -1);
            continue;
        }
        const bool dead = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        trying.unlock();
        if (dead)
            removeApart(folder, fd);
        else
            ::close(fd);
    }
}

void HNXTempFolder::removeFolderApart(const QString &folder)
{
    removeApart(folder, -1);
}

void HNXTempFolder::openUp(const QString &folder)
{
    const int top = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    DIR *first = top >= 0 ? ::fdopendir(top) : nullptr;
    if (!first) {
        if (top >= 0)
            ::close(top);
        return;
    }
    std::vector<DIR *> levels{first};
    while (!levels.empty()) {
        const dirent *entry = ::readdir(levels.back());
        if (!entry) {
            ::closedir(levels.back());
            levels.pop_back();
            continue;
        }
        if (isDot(entry->d_name) || (entry->d_type != DT_DIR && entry->d_type != DT_UNKNOWN) ||
            levels.size() >= HeldFolders)
            continue;
        const int child = openFolder(::dirfd(levels.back()), entry->d_name);
        DIR *sub = child >= 0 ? ::fdopendir(child) : nullptr;
        if (sub)
            levels.push_back(sub);
        else if (child >= 0)
            ::close(child);
    }
}

void HNXTempFolder::removeBelow(int folder, const QByteArray &name)
{
    if (::unlinkat(folder, name.constData(), 0) == 0 || errno != EISDIR)
        return;
    const int fd = openFolder(folder, name.constData());
    if (fd >= 0) {
        clearFolder(fd, nullptr);
        ::close(fd);
    }
    ::unlinkat(folder, name.constData(), AT_REMOVEDIR);
}
