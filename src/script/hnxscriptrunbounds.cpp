#include "hnxscriptrunbounds.h"

#include "hnxscriptrunfolder.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{
// A walk costs at most a fiftieth of the time between walks; without a change the kernel told of,
// the folders are walked at most every IdleWalkMs (a file written through a mapping tells none).
constexpr int PauseFactor = 50;
constexpr qint64 MinPauseUs = 1000;
constexpr qint64 MaxPauseUs = 10000000;
constexpr qint64 IdleWalkUs = 500000;
// How often the helper's threads are counted.
constexpr int ThreadLookMs = 5;
// Folders below the run's folders the kernel is asked to tell of: the user's other programs share
// the number of such watches.
constexpr int MaxWatches = 256;
constexpr uint32_t WatchMask =
    IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE | IN_ATTRIB;
// Moves out of a watched folder whose arrival was not yet told, kept to pair them with it; a run
// that moves many into folders no watch looks at is walked anyway.
constexpr size_t MaxPendingMoves = 65536;
constexpr time_t BirthTimeSlack = 2;

enum class Visit { Skip, Enter, EnterOwned, Stop };

// An entry met on a walk: its folder's descriptor, its name there, its path below the walked
// folder and how deep it lies (0: in the walked folder).
struct Entry {
    int parent;
    const char *name;
    const std::string &path;
    int depth;
    const struct statx &st;
};
using Visitor = std::function<Visit(const Entry &entry)>;
// A folder the walk opened (`fd`; its path, empty for the walked folder), and one it is done with.
using Entered = std::function<void(int fd, const std::string &path)>;
using Left = std::function<void(int parent, const char *name, const std::string &path)>;

std::string descriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// The folder `name` in `parent` opened for reading, without following a link. One of this user's
// that it may not read is opened with its owner's rights given back through a descriptor (the name
// may have been swapped meanwhile); `mode` then holds the mode to put back, else -1.
int openFolder(int parent, const char *name, int *mode)
{
    *mode = -1;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || (errno != EACCES && errno != EPERM))
        return fd;
    const int path = ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (path < 0)
        return -1;
    struct stat st;
    int opened = -1;
    if (::fstat(path, &st) == 0 && st.st_uid == ::geteuid() &&
        ::chmod(descriptorPath(path).c_str(), (st.st_mode & 07777) | S_IRWXU) == 0) {
        opened = ::openat(path, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened >= 0)
            *mode = int(st.st_mode & 07777);
        else
            ::chmod(descriptorPath(path).c_str(), st.st_mode & 07777);
    }
    ::close(path);
    return opened;
}

struct Level {
    DIR *dir;
    std::string name; // in the level above
    std::string path;
    int mode; // to put back on leaving, or -1
};

// Visits everything below `folder`, depth first, by descriptors; no link is followed. False when
// the folders nest deeper than `maxDepth` (what lies deeper is not visited). A folder entered
// with EnterOwned keeps its owner's rights.
bool walkBelow(int folder, int maxDepth, const Visitor &visit, const Entered &entered = {}, const Left &left = {})
{
    bool whole = true;
    std::vector<Level> levels;
    const auto enter = [&](int parent, const char *name, const std::string &path, bool owned) {
        int mode = -1;
        const int fd = openFolder(parent, name, &mode);
        DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (!dir) {
            if (fd >= 0) {
                if (mode >= 0)
                    ::fchmod(fd, mode_t(mode));
                ::close(fd);
            }
            return;
        }
        levels.push_back({dir, name, path, owned ? -1 : mode});
        if (entered)
            entered(fd, path);
    };
    const auto leave = [&] {
        const Level level = levels.back();
        levels.pop_back();
        if (level.mode >= 0)
            ::fchmod(::dirfd(level.dir), mode_t(level.mode));
        ::closedir(level.dir);
        if (left && !levels.empty())
            left(::dirfd(levels.back().dir), level.name.c_str(), level.path);
    };
    enter(folder, ".", std::string(), false);
    while (!levels.empty()) {
        DIR *dir = levels.back().dir;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            leave();
            continue;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct statx st;
        if (::statx(::dirfd(dir), entry->d_name, AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
            continue;
        const std::string &above = levels.back().path;
        const std::string path = above.empty() ? std::string(entry->d_name) : above + '/' + entry->d_name;
        const Visit next = visit({::dirfd(dir), entry->d_name, path, int(levels.size()) - 1, st});
        if (next == Visit::Stop) {
            while (!levels.empty())
                leave();
            return whole;
        }
        if (next == Visit::Skip || !S_ISDIR(st.stx_mode))
            continue;
        if (int(levels.size()) >= maxDepth) {
            whole = false;
            continue;
        }
        enter(::dirfd(dir), entry->d_name, path, next == Visit::EnterOwned);
    }
    return whole;
}

// What an entry takes on the disk: a sparse file counts by its size, a folder of many names by its
// own blocks.
qint64 bytesOf(const struct statx &st)
{
    if (S_ISREG(st.stx_mode))
        return qMax(qint64(st.stx_size), qint64(st.stx_blocks) * 512);
    return S_ISDIR(st.stx_mode) ? qint64(st.stx_blocks) * 512 : 0;
}

// On the steady clock, or the processor time of the calling thread: a walk's cost is what it
// takes of a core, not how long a busy machine kept it waiting.
qint64 microseconds(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec now{};
    ::clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// The number of threads in a /proc status, -1 when it cannot be read (the helper is gone).
int threadsOf(int status)
{
    char buffer[4096];
    const ssize_t n = ::pread(status, buffer, sizeof buffer - 1, 0);
    if (n <= 0)
        return -1;
    buffer[n] = 0;
    const char *line = std::strstr(buffer, "\nThreads:");
    return line ? std::atoi(line + 9) : -1;
}

timespec realTime()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool earlier(const statx_timestamp &time, const timespec &than)
{
    return time.tv_sec < than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec < than.tv_nsec);
}

bool later(const statx_timestamp &time, const timespec &than)
{
    return time.tv_sec > than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec > than.tv_nsec);
}

// The mask the program's files are made with (as its user's session has it), -1 when unknown;
// read, not set and set back, which would change it for the program's other threads meanwhile.
int ownMask()
{
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    buffer[n] = 0;
    const char *line = std::strstr(buffer, "\nUmask:");
    return line ? int(std::strtol(line + 7, nullptr, 8)) : -1;
}
} // namespace

HNXScriptRunBounds::HNXScriptRunBounds(const QList<int> &folders, qint64 byteLimit, int entryLimit)
    : m_folders(folders), m_byteLimit(byteLimit), m_entryLimit(entryLimit)
{
    for (int i = 0; i < m_folders.size(); ++i)
        walkBelow(m_folders.at(i), MaxDepth, [this, i](const Entry &entry) {
            m_baseBytes += bytesOf(entry.st);
            ++m_baseEntries;
            if (i == 0)
                m_startNames.insert(entry.path);
            return Visit::Enter;
        });
    // Some file systems keep times of birth to two seconds only.
    m_start = realTime();
    m_start.tv_sec -= BirthTimeSlack;
    const int mask = ownMask();
    m_modeTells = mask >= 0 && (mask & 066) != 066;
}

HNXScriptRunBounds::~HNXScriptRunBounds()
{
    stop();
    if (m_stop >= 0)
        ::close(m_stop);
    if (m_status >= 0)
        ::close(m_status);
}

void HNXScriptRunBounds::stop()
{
    if (m_end.tv_sec == 0)
        m_end = realTime();
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        if (::write(m_stop, &one, sizeof one) < 0) {
            // the watch ends at its next look at the helper, which is gone
        }
        m_thread.join();
    }
}

void HNXScriptRunBounds::watch(qint64 pid)
{
    m_pid = pid;
    m_status = ::open(("/proc/" + std::to_string(pid) + "/status").c_str(), O_RDONLY | O_CLOEXEC);
    m_stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_stop < 0)
        return;
    try {
        m_thread = std::thread(&HNXScriptRunBounds::loop, this);
    } catch (const std::system_error &) {
        // Without a thread the helper's own watch and counts stand alone.
    }
}

void HNXScriptRunBounds::end(Bound bound)
{
    Bound none = None;
    if (m_exceeded.compare_exchange_strong(none, bound)) {
        ::kill(-pid_t(m_pid), SIGKILL);
        ::kill(pid_t(m_pid), SIGKILL);
    }
}

void HNXScriptRunBounds::loop()
{
    const int notify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::set<int> watches;
    const auto watchFolder = [&](int fd) {
        const int watch =
            notify >= 0 ? ::inotify_add_watch(notify, descriptorPath(fd).c_str(), WatchMask | IN_ONLYDIR) : -1;
        if (watch >= 0)
            watches.insert(watch);
    };
    for (const int folder : m_folders)
        watchFolder(folder);
    qint64 pause = MinPauseUs;
    qint64 lastWalk = microseconds();
    bool changed = true;
    // Entries as the last walk found them, and those the kernel told of since.
    int walked = m_baseEntries;
    int told = 0;
    // An entry moved out of a watched folder lives on, perhaps where no watch looks: it counts
    // until the walk, and its arrival in a watched folder does not count again.
    std::set<uint32_t> movedOut;
    for (;;) {
        pollfd fds[2] = {{m_stop, POLLIN, 0}, {notify, POLLIN, 0}};
        if (::poll(fds, notify >= 0 ? 2 : 1, ThreadLookMs) < 0 && errno != EINTR)
            break;
        if (fds[0].revents)
            break;
        if (notify >= 0 && fds[1].revents) {
            alignas(inotify_event) char events[16384];
            ssize_t n;
            while ((n = ::read(notify, events, sizeof events)) > 0) {
                for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(events + at);
                    if (event->mask & (IN_CREATE | IN_Q_OVERFLOW))
                        ++told;
                    else if (event->mask & IN_MOVED_TO)
                        told += movedOut.erase(event->cookie) ? 0 : 1;
                    else if ((event->mask & IN_MOVED_FROM) && movedOut.size() < MaxPendingMoves)
                        movedOut.insert(event->cookie);
                    else if (event->mask & IN_DELETE)
                        --told;
                    at += ssize_t(sizeof(inotify_event)) + event->len;
                }
            }
            changed = true;
        }
        // The kernel told of each entry made in a folder it watches: past the bound that ends the run
        // without a walk.
        if (walked + told > m_baseEntries + m_entryLimit) {
            end(Entries);
            break;
        }
        const int threads = threadsOf(m_status);
        if (threads > MaxThreads) {
            end(Threads);
            break;
        }
        const qint64 now = microseconds();
        const int entryCap = m_baseEntries + m_entryLimit;
        if (now - lastWalk < pause || (!changed && now - lastWalk < qMax(pause, IdleWalkUs)))
            continue;
        changed = false;
        told = 0;
        movedOut.clear();
        const qint64 walkStart = microseconds(CLOCK_THREAD_CPUTIME_ID);
        qint64 bytes = 0;
        int entries = 0;
        bool whole = true;
        for (const int folder : m_folders) {
            whole = walkBelow(
                        folder, MaxDepth,
                        [&](const Entry &entry) {
                            bytes += bytesOf(entry.st);
                            return ++entries > entryCap ? Visit::Stop : Visit::Enter;
                        },
                        // New folders are told of as they change, as far as the watches go; the
                        // kernel lets a folder be watched only while it may be read, as now.
                        [&](int fd, const std::string &) {
                            if (int(watches.size()) < MaxWatches)
                                watchFolder(fd);
                        }) &&
                    whole;
        }
        if (entries > entryCap) {
            end(Entries);
            break;
        }
        if (bytes - m_baseBytes > m_byteLimit) {
            end(Bytes);
            break;
        }
        if (!whole) {
            end(Depth);
            break;
        }
        walked = entries;
        lastWalk = microseconds();
        pause = qBound(MinPauseUs, (microseconds(CLOCK_THREAD_CPUTIME_ID) - walkStart) * PauseFactor, MaxPauseUs);
    }
    if (notify >= 0)
        ::close(notify);
}

namespace
{
enum class Verdict { Others, Made, Unsure };

// What the first folder's entries are to the run (see removeMade()).
struct Judge {
    std::set<std::string> startNames;
    timespec start;
    timespec end;
    bool modeTells;
    bool ownFolder;
    uid_t self;

    Verdict operator()(const Entry &entry) const
    {
        const struct statx &st = entry.st;
        if (ownFolder)
            return startNames.count(entry.path) || st.stx_uid != self ? Verdict::Others : Verdict::Made;
        // The helper makes no links, pipes or nodes, nothing of another user's, and gives nothing it
        // makes the rights of the group or others.
        if (startNames.count(entry.path) || st.stx_uid != self || (!S_ISREG(st.stx_mode) && !S_ISDIR(st.stx_mode)) ||
            (st.stx_mode & HNXScriptRunBounds::HelperMask) != 0)
            return Verdict::Others;
        if (!(st.stx_mask & STATX_BTIME))
            return Verdict::Unsure;
        if (earlier(st.stx_btime, start) || later(st.stx_btime, end))
            return Verdict::Others;
        return modeTells ? Verdict::Made : Verdict::Unsure;
    }
};
} // namespace

HNXScriptRunBounds::Unsure HNXScriptRunBounds::removeMade(int shown, bool ownFolder)
{
    Unsure unsure;
    if (m_folders.isEmpty())
        return unsure;
    if (m_end.tv_sec == 0)
        m_end = realTime();
    const Judge judge{m_startNames, m_start, m_end, m_modeTells, ownFolder, ::geteuid()};
    // Named first, on this thread: what may not be the run's, and a folder of the run's that stays
    // because it holds such entries.
    std::vector<std::string> named;
    const auto name = [&named](const std::string &path) { named.push_back(path); };
    std::vector<std::pair<std::string, bool>> open; // folders entered: path, whether it holds others'
    std::set<std::string> made;
    walkBelow(
        m_folders.first(), MaxDepth,
        [&](const Entry &entry) {
            const Verdict verdict = judge(entry);
            if (verdict == Verdict::Unsure)
                name(entry.path);
            if (verdict != Verdict::Made)
                for (auto &folder : open)
                    folder.second = true;
            else if (S_ISDIR(entry.st.stx_mode))
                made.insert(entry.path);
            return Visit::Enter;
        },
        [&](int, const std::string &path) {
            if (!path.empty())
                open.emplace_back(path, false);
        },
        [&](int, const char *, const std::string &path) {
            const bool holdsOthers = open.back().second;
            open.pop_back();
            if (!holdsOthers)
                return;
            if (made.count(path))
                name(path);
            for (auto &folder : open)
                folder.second = true;
        });
    std::sort(named.begin(), named.end());
    unsure.count = int(named.size());
    for (size_t i = 0; i < named.size() && int(i) < shown; ++i)
        unsure.paths << QString::fromLocal8Bit(named.at(i).c_str());
    // The removal's own descriptor of the folder: the caller's goes with the run.
    const int folder = ::fcntl(m_folders.first(), F_DUPFD_CLOEXEC, 0);
    if (folder < 0)
        return unsure;
    const auto remove = [folder, judge] {
        std::set<std::string> madeFolders;
        walkBelow(
            folder, MaxDepth,
            [&judge, &madeFolders](const Entry &entry) {
                if (judge(entry) != Verdict::Made)
                    return Visit::Enter;
                if (!S_ISDIR(entry.st.stx_mode)) {
                    ::unlinkat(entry.parent, entry.name, 0);
                    return Visit::Skip;
                }
                // What lies deeper than a walk goes whole.
                if (entry.depth + 1 >= MaxDepth) {
                    HNXScriptRunFolder::removeBelow(entry.parent, QByteArray(entry.name));
                    return Visit::Skip;
                }
                madeFolders.insert(entry.path);
                return Visit::EnterOwned;
            },
            {},
            // A folder of the run's that holds others' entries stays, with its owner's rights.
            [&madeFolders](int parent, const char *name, const std::string &path) {
                if (madeFolders.erase(path))
                    ::unlinkat(parent, name, AT_REMOVEDIR);
            });
        ::close(folder);
    };
    try {
        std::thread(remove).detach();
    } catch (const std::system_error &) {
        remove();
    }
    return unsure;
}
