#include "hnxtempfolder.h"

#include "hnxsystemerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// The file whose lock tells that the folder's process still lives.
constexpr char OwnerFile[] = ".owner";
// A process's folder is made under a name of this beginning and renamed once its owner file is
// locked; no removal ever looks at such a name.
constexpr char PassingPrefix[] = ".merkfolio-new-";
// What mkdtemp puts in place of "XXXXXX".
constexpr char NameLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int NameLength = 6;
// How many folders a removal holds open at once: deeper folders are moved up into the folder being
// removed and taken in a later pass, so that no depth leaves anything behind.
constexpr size_t HeldFolders = 32;
// A pass that moved nothing up ends the removal; this many passes remove any tree a run can make
// and end one the kernel will not let go (a busy mount, an immutable file).
constexpr int MaxPasses = 100000;

bool isDot(const char *name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

QByteArray randomLetters()
{
    QByteArray letters(NameLength, Qt::Uninitialized);
    for (char &c : letters)
        c = NameLetters[QRandomGenerator::global()->bounded(int(sizeof NameLetters - 1))];
    return letters;
}

// Exactly the prefix, in its case, followed by what mkdtemp would put there.
bool isProgramName(const char *name)
{
    static const QByteArray prefix = QFile::encodeName(HNXTempFolder::programPrefix());
    if (std::strlen(name) != size_t(prefix.size() + NameLength) ||
        std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    for (const char *c = name + prefix.size(); *c; ++c)
        if (!std::strchr(NameLetters, *c))
            return false;
    return true;
}

// What a process's owner file says: that it was locked before the folder got the name it names.
QByteArray ownerText(const QByteArray &name)
{
    return QByteArrayLiteral("merkfolio owner, locked before naming\n") + name + '\n';
}

int duplicate(int fd)
{
    return fd >= 0 ? ::fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1;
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
// something was moved up (another pass is needed); a stop seen ends the pass at once (*stopped).
bool clearPass(int top, int fd, const char *keep, const std::atomic<bool> *stop, bool *stopped)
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
        if (stop && stop->load(std::memory_order_relaxed)) {
            for (const Level &level : levels)
                ::closedir(level.dir);
            *stopped = true;
            return false;
        }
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

// Removes the folder `fd`'s content but `keep` (see clearPass), at any depth; false when a stop
// cut it short.
bool clearFolder(int fd, const char *keep, const std::atomic<bool> *stop = nullptr)
{
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool stopped = false;
        const bool moved = clearPass(fd, fd, keep, stop, &stopped);
        if (stopped)
            return false;
        if (!moved)
            break;
    }
    return true;
}

// Removes the folder held by fd, known as name in parent: its content, then its owner file when
// it has one, then the folder itself while the name still holds it. A removal cut short keeps the
// owner file, so that it is found again.
void removeHeld(int parent, const QByteArray &name, int fd, bool owned, const std::atomic<bool> *stop = nullptr)
{
    if (!clearFolder(fd, owned ? OwnerFile : nullptr, stop))
        return;
    if (owned)
        ::unlinkat(fd, OwnerFile, 0);
    struct stat held;
    struct stat named;
    if (::fstat(fd, &held) == 0 && ::fstatat(parent, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino)
        ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// The folder `name` of `base`, held, when it is proved a process's folder of this user's whose
// process is gone (see the class comment), with its owner file locked by *owner; -1 otherwise.
int openGone(int base, const char *name, int *owner)
{
    *owner = -1;
    const int fd = ::openat(base, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    const bool ownFolder =
        ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == S_IRWXU;
    const int file = ownFolder ? ::openat(fd, OwnerFile, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC) : -1;
    if (file < 0) {
        ::close(fd);
        return -1;
    }
    const QByteArray expected = ownerText(name);
    QByteArray text(expected.size() + 1, Qt::Uninitialized);
    struct stat os;
    const bool proved = ::fstat(file, &os) == 0 && S_ISREG(os.st_mode) && os.st_uid == ::geteuid() &&
                        os.st_nlink == 1 && (os.st_mode & 07777) == (S_IRUSR | S_IWUSR) &&
                        ::pread(file, text.data(), size_t(text.size()), 0) == expected.size() &&
                        text.left(expected.size()) == expected;
    // A lock only this one can take now: the process that held it is gone.
    if (proved && ::flock(file, LOCK_EX | LOCK_NB) == 0) {
        *owner = file;
        return fd;
    }
    ::close(file);
    ::close(fd);
    return -1;
}

// Removes the folder `name` of `base` when it is proved left by a process that is gone, after
// what its record says that process staged elsewhere; anything else stays as it is.
void removeIfLeft(int base, const char *name, const std::atomic<bool> *stop)
{
    int owner = -1;
    const int fd = openGone(base, name, &owner);
    if (fd < 0)
        return;
    if (HNXStagingRecord::removeRecorded(fd, stop))
        removeHeld(base, name, fd, true, stop);
    ::close(owner);
    ::close(fd);
}

std::vector<int> processFolderBases(const QString &temp);

// The background task: one thread for the program's run, a folder at a time, at a low priority.
class Remover
{
public:
    // A scan for leftovers where processes' folders may lie for the temporary folder temp; which
    // folders those are is judged by the task too.
    struct Job {
        QString temp;
    };

    ~Remover() { stop(); }

    // Ends the task, a scan under way at its next step, and waits for it.
    void stop()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void post(Job job)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stop)
            return;
        // A scan for that temporary folder still to come, or under way, serves this one too.
        const auto same = [&job](const Job &other) { return other.temp == job.temp; };
        if ((m_busy && same(m_current)) || std::any_of(m_jobs.begin(), m_jobs.end(), same))
            return;
        m_jobs.push_back(std::move(job));
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread(&Remover::run, this);
            } catch (const std::system_error &) {
                // Without a thread the scan waits for the next start.
                m_jobs.pop_back();
                return;
            }
        }
        lock.unlock();
        m_wake.notify_one();
    }

    bool waitIdle(int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this] { return !m_busy && m_jobs.empty(); });
    }

private:
    void run()
    {
        // The window and the diary come first, on the processor and on the disk.
        const auto thread = id_t(::syscall(SYS_gettid));
        ::setpriority(PRIO_PROCESS, thread, 10);
        constexpr int IoprioWhoProcess = 1;
        constexpr int IoprioClassBestEffort = 2;
        constexpr int IoprioLowest = 7;
        ::syscall(SYS_ioprio_set, IoprioWhoProcess, int(thread), (IoprioClassBestEffort << 13) | IoprioLowest);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            if (m_stop)
                return;
            m_current = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_busy = true;
            lock.unlock();
            perform(m_current);
            lock.lock();
            m_current = Job();
            m_busy = false;
            if (m_jobs.empty())
                m_idle.notify_all();
        }
    }

    void perform(const Job &job)
    {
        std::vector<std::pair<dev_t, ino_t>> scanned;
        for (const int base : processFolderBases(job.temp)) {
            struct stat st;
            if (base >= 0 && ::fstat(base, &st) == 0 &&
                std::find(scanned.begin(), scanned.end(), std::make_pair(st.st_dev, st.st_ino)) == scanned.end()) {
                scanned.emplace_back(st.st_dev, st.st_ino);
                scan(base);
            }
            if (base >= 0)
                ::close(base);
        }
    }

    // The names are read first: the folder changes while they are removed.
    void scan(int base)
    {
        std::vector<std::string> names;
        const int fd = ::openat(base, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        while (const dirent *entry = ::readdir(dir))
            if ((entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) && isProgramName(entry->d_name))
                names.emplace_back(entry->d_name);
        ::closedir(dir);
        for (const std::string &name : names) {
            if (m_stop.load(std::memory_order_relaxed))
                return;
            removeIfLeft(base, name.c_str(), &m_stop);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    Job m_current;
    bool m_busy = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

HNXTempFolder::FolderJudge &judgeFunction()
{
    static HNXTempFolder::FolderJudge judge;
    return judge;
}

std::function<void(const QString &, const QString &)> &makingWatcher()
{
    static std::function<void(const QString &, const QString &)> watcher;
    return watcher;
}

} // namespace

QString HNXTempFolder::whyUnfit(int folder)
{
    struct stat st;
    if (::fstat(folder, &st) != 0)
        return HNXSystemError::text(errno);
    if (!S_ISDIR(st.st_mode))
        return tr("Er ist kein Ordner.");
    if (st.st_uid != ::geteuid() && st.st_uid != 0) {
        const struct passwd *owner = ::getpwuid(st.st_uid);
        return tr("Er gehört dem Benutzer %1.")
            .arg(owner ? QString::fromLocal8Bit(owner->pw_name) : QString::number(st.st_uid));
    }
    // The sticky bit keeps others from renaming or removing what is not theirs.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
        return tr("Auch andere Benutzer dürfen in ihn schreiben, und er schützt ihre Dateien nicht voreinander "
                  "(ihm fehlt das Sticky-Bit).");
    // The folder of a process is made in it, with files: the user must be able to, by the rights
    // the system grants (the folder's modes, its access lists, a file system mounted read-only).
    if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        return errno == EROFS ? HNXSystemError::text(EROFS) : tr("Sie dürfen darin keine Dateien anlegen.");
    struct statvfs room;
    if (::fstatvfs(folder, &room) == 0 &&
        (qint64(room.f_bavail) * qint64(room.f_frsize) < MinimumRoom || (room.f_files > 0 && room.f_favail == 0)))
        return HNXSystemError::text(ENOSPC);
    return QString();
}

namespace
{
int judge(const QString &folder, bool make, QString *why)
{
    if (judgeFunction())
        return judgeFunction()(folder, make, why);
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return -1;
    }
    *why = HNXTempFolder::whyUnfit(fd);
    if (why->isEmpty())
        return fd;
    ::close(fd);
    return -1;
}

struct Base {
    int fd = -1;
    QString path;
    // Why the folder is not used, for the user (the temporary folder's, and where the cache's
    // stands in for it in vain, the cache's too).
    QString why;
    // What the temporary folder's path led to when it was judged.
    dev_t device = 0;
    ino_t inode = 0;
};

bool sameFolder(int a, int b)
{
    struct stat first;
    struct stat second;
    return a >= 0 && b >= 0 && ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// What lives as long as the process; the background task goes first when it ends, then the
// process's folders.
struct Registry {
    std::mutex mutex;
    std::map<QString, Base> bases; // by the temporary folder in force
    Base cache;
    std::map<QString, std::unique_ptr<HNXTempFolder>> folders;
    // Folders made for a temporary folder that has been replaced since (by tests): they go when the
    // process ends, as the others do.
    std::vector<std::unique_ptr<HNXTempFolder>> former;
    Remover remover;

    ~Registry()
    {
        // The task judges its folders by what is kept here.
        remover.stop();
        for (const auto &base : bases)
            if (base.second.fd >= 0)
                ::close(base.second.fd);
        if (cache.fd >= 0)
            ::close(cache.fd);
    }

    QString cachePath() const
    {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        return cache.isEmpty() ? QString() : cache + QStringLiteral("/temp");
    }

    // The private folder in the user's cache folder, made when make is set.
    Base cacheBase(bool make)
    {
        if (cache.fd < 0) {
            cache.path = cachePath();
            cache.why.clear();
            cache.fd = cache.path.isEmpty() ? -1 : judge(cache.path, make, &cache.why);
            if (cache.path.isEmpty())
                cache.why = HNXTempFolder::tr("Es gibt keinen Ordner für zwischengespeicherte Dateien.");
        }
        return cache;
    }

    // The folder for the temporary folder in force: itself when it is fit, else the cache's. It is
    // judged again only when the name leads to another folder than it did.
    Base baseFor(const QString &temp)
    {
        struct stat st;
        const bool exists = ::stat(QFile::encodeName(temp).constData(), &st) == 0;
        const auto found = bases.find(temp);
        if (found != bases.end()) {
            if (exists && found->second.device == st.st_dev && found->second.inode == st.st_ino)
                return found->second;
            if (found->second.fd >= 0)
                ::close(found->second.fd);
            bases.erase(found);
        }
        Base base;
        if (exists) {
            base.device = st.st_dev;
            base.inode = st.st_ino;
        }
        QString why;
        base.fd = judge(temp, false, &why);
        base.path = temp;
        if (base.fd < 0) {
            const Base fallback = cacheBase(true);
            base.fd = duplicate(fallback.fd);
            base.path = base.fd >= 0 ? fallback.path : QString();
            qInfo().noquote() << "Private files are not put into the temporary folder" << temp << "(" + why + "),"
                              << (base.fd >= 0 ? "but into " + base.path : QStringLiteral("nor anywhere else"));
            if (base.fd < 0)
                base.why = HNXTempFolder::tr("Merkfolio kann keinen Ordner für seine temporären Dateien anlegen.\n\n"
                                             "Der temporäre Ordner\n%1\nist dafür nicht geeignet: %2\n\nDer "
                                             "Ersatzordner\n%3\nauch nicht: %4")
                               .arg(QDir::toNativeSeparators(temp), why,
                                    QDir::toNativeSeparators(fallback.path.isEmpty() ? cachePath() : fallback.path),
                                    fallback.why);
        }
        bases[temp] = base;
        return base;
    }
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// The temporary folder in force as it is named: Qt's tempPath() has followed the links on its
// way, which are judged too.
QString temporaryFolder()
{
    const QString named = qEnvironmentVariable("TMPDIR");
    return QDir::cleanPath(named.isEmpty() ? QStringLiteral("/tmp") : QFileInfo(named).absoluteFilePath());
}
} // namespace

HNXTempFolder::HNXTempFolder(const QString &prefix)
{
    const HNXTempFolder &own = process();
    if (!own.isValid()) {
        m_error = own.errorString();
        return;
    }
    m_parent = duplicate(own.m_fd);
    if (m_parent < 0) {
        m_error = HNXSystemError::text(errno);
        return;
    }
    const QByteArray start = QFile::encodeName(prefix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = start + randomLetters();
        if (::mkdirat(m_parent, name.constData(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        m_fd = ::openat(m_parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_fd < 0)
            break;
        // Whatever the file mask: the process must be able to write it, and nobody else.
        ::fchmod(m_fd, S_IRWXU);
        m_name = name;
        m_path = own.path() + QLatin1Char('/') + QFile::decodeName(name);
        return;
    }
    m_error = HNXSystemError::text(errno);
}

HNXTempFolder::HNXTempFolder(Own, int base, const QString &basePath)
{
    m_parent = duplicate(base);
    if (m_parent < 0) {
        m_error = HNXSystemError::text(base < 0 ? ENOENT : errno);
        return;
    }
    makeOwn(basePath);
}

void HNXTempFolder::makeOwn(const QString &basePath)
{
    const auto fail = [this, &basePath](int code) {
        m_error = tr("Merkfolio kann im Ordner\n%1\nkeinen Ordner für seine temporären Dateien anlegen: %2")
                      .arg(QDir::toNativeSeparators(basePath), HNXSystemError::text(code));
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
        if (m_fd >= 0) {
            removeHeld(m_parent, m_name, m_fd, false);
            ::close(m_fd);
        } else if (!m_name.isEmpty()) {
            ::unlinkat(m_parent, m_name.constData(), AT_REMOVEDIR);
        }
        m_fd = -1;
        m_name.clear();
    };
    for (int attempt = 0; attempt < 100 && m_name.isEmpty(); ++attempt) {
        const QByteArray passing = PassingPrefix + randomLetters();
        if (::mkdirat(m_parent, passing.constData(), S_IRWXU) == 0)
            m_name = passing;
        else if (errno != EEXIST)
            return fail(errno);
    }
    if (m_name.isEmpty())
        return fail(EEXIST);
    m_fd = ::openat(m_parent, m_name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (m_fd < 0)
        return fail(errno);
    ::fchmod(m_fd, S_IRWXU);
    m_lock = ::openat(m_fd, OwnerFile, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (m_lock < 0)
        return fail(errno);
    ::fchmod(m_lock, S_IRUSR | S_IWUSR);
    const QString folder = basePath + QLatin1Char('/');
    if (makingWatcher())
        makingWatcher()(QStringLiteral("owner file made"), folder + QFile::decodeName(m_name));
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0)
        return fail(errno);
    // Only now, locked and saying what it is for, the folder may take a name a removal looks at.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = QFile::encodeName(programPrefix()) + randomLetters();
        const QByteArray text = ownerText(name);
        if (::ftruncate(m_lock, 0) != 0 || ::pwrite(m_lock, text.constData(), size_t(text.size()), 0) != text.size())
            return fail(errno);
        if (::renameat2(m_parent, m_name.constData(), m_parent, name.constData(), RENAME_NOREPLACE) == 0) {
            m_name = name;
            break;
        }
        // Where the file system cannot rename without replacing, the folder keeps its passing
        // name: private all the same, only a kill leaves it for good.
        if (errno != EEXIST)
            break;
    }
    m_path = folder + QFile::decodeName(m_name);
    if (makingWatcher())
        makingWatcher()(QStringLiteral("named"), m_path);
}

HNXTempFolder::~HNXTempFolder()
{
    if (m_fd >= 0) {
        removeHeld(m_parent, m_name, m_fd, m_lock >= 0);
        ::close(m_fd);
    }
    // The lock goes last: until the folder is gone, no one else takes it for a leftover.
    if (m_lock >= 0)
        ::close(m_lock);
    if (m_parent >= 0)
        ::close(m_parent);
}

QString HNXTempFolder::descriptorPath(const QString &name) const
{
    return QStringLiteral("/proc/self/fd/%1/").arg(m_fd) + name;
}

QString HNXTempFolder::programPrefix()
{
    return QStringLiteral("merkfolio-");
}

QByteArray HNXTempFolder::tag() const
{
    return isProgramName(m_name.constData()) ? m_name.right(NameLength) : QByteArray();
}

HNXTempFolder &HNXTempFolder::process()
{
    // One for each temporary folder in force, made when first asked for there: a process that
    // sets TMPDIR (onto a disk with room, say) gets its private files there from then on.
    Registry &r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    const QString temp = temporaryFolder();
    std::unique_ptr<HNXTempFolder> &folder = r.folders[temp];
    const Base base = r.baseFor(temp);
    if (folder && folder->m_parent >= 0 && !sameFolder(folder->m_parent, base.fd))
        r.former.push_back(std::move(folder));
    if (!folder) {
        folder.reset(new HNXTempFolder(Own(), base.fd, base.path));
        if (base.fd < 0)
            folder->m_error = base.why;
    }
    return *folder;
}

QString HNXTempFolder::nameTemplate(const QString &name)
{
    const HNXTempFolder &folder = process();
    // Nothing can be made below a device: without a folder of its own the process writes nowhere.
    return (folder.isValid() ? folder.path() : QStringLiteral("/dev/null")) + QLatin1Char('/') + name +
           QStringLiteral("-XXXXXX");
}

void HNXTempFolder::setFolderJudge(FolderJudge judge)
{
    judgeFunction() = std::move(judge);
}

QString HNXTempFolder::base()
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    return r.baseFor(temporaryFolder()).path;
}

namespace
{
// Where processes' folders may lie for the temporary folder temp, each held by a descriptor of its
// own (-1 where there is none): the folder used for temp and the cache folder's, where earlier
// runs may have had their folders while this one has none there.
std::vector<int> processFolderBases(const QString &temp)
{
    Registry &r = registry();
    const std::lock_guard<std::mutex> lock(r.mutex);
    return {duplicate(r.baseFor(temp).fd), duplicate(r.cacheBase(false).fd)};
}
} // namespace

void HNXTempFolder::removeLeftovers()
{
    // The start only hands the task over: even judging where to look is no work of its.
    Remover::Job job;
    job.temp = temporaryFolder();
    registry().remover.post(std::move(job));
}

std::vector<HNXStagingRecord::Folder> HNXTempFolder::stagedByGone(const QByteArray &tag)
{
    std::vector<HNXStagingRecord::Folder> found;
    const QByteArray name = QFile::encodeName(programPrefix()) + tag;
    if (!isProgramName(name.constData()))
        return found;
    for (const int base : processFolderBases(temporaryFolder())) {
        if (base < 0)
            continue;
        int owner = -1;
        const int fd = found.empty() ? openGone(base, name.constData(), &owner) : -1;
        if (fd >= 0) {
            found = HNXStagingRecord::read(fd);
            ::close(owner);
            ::close(fd);
        }
        ::close(base);
    }
    return found;
}

bool HNXTempFolder::waitForRemovals(int timeoutMs)
{
    return registry().remover.waitIdle(timeoutMs);
}

void HNXTempFolder::setMakingWatcher(std::function<void(const QString &, const QString &)> watcher)
{
    makingWatcher() = std::move(watcher);
}
