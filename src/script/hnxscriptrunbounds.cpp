#include "hnxscriptrunbounds.h"

#include "hnxscriptrunfolder.h"

#include <QByteArray>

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

enum class Visit { Skip, Enter, Stop };
using Visitor = std::function<Visit(int folder, const char *name, const struct stat &st)>;

// Visits everything below `folder`, depth first, by descriptors; no link is followed. False when
// the folders nest deeper than `maxDepth` (what lies deeper is not visited).
bool walkBelow(int folder, int maxDepth, const Visitor &visit)
{
    bool whole = true;
    const int first = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *top = first >= 0 ? ::fdopendir(first) : nullptr;
    if (!top) {
        if (first >= 0)
            ::close(first);
        return true;
    }
    std::vector<DIR *> levels{top};
    while (!levels.empty()) {
        DIR *dir = levels.back();
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            ::closedir(dir);
            levels.pop_back();
            continue;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const Visit next = visit(::dirfd(dir), entry->d_name, st);
        if (next == Visit::Stop) {
            for (DIR *open : levels)
                ::closedir(open);
            return whole;
        }
        if (next != Visit::Enter || !S_ISDIR(st.st_mode))
            continue;
        if (int(levels.size()) >= maxDepth) {
            whole = false;
            continue;
        }
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        DIR *sub = fd >= 0 ? ::fdopendir(fd) : nullptr;
        if (sub)
            levels.push_back(sub);
        else if (fd >= 0)
            ::close(fd);
    }
    return whole;
}

// What an entry takes on the disk: a sparse file counts by its size, a folder of many names by its
// own blocks.
qint64 bytesOf(const struct stat &st)
{
    if (S_ISREG(st.st_mode))
        return qMax(qint64(st.st_size), qint64(st.st_blocks) * 512);
    return S_ISDIR(st.st_mode) ? qint64(st.st_blocks) * 512 : 0;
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

std::string descriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}
} // namespace

HNXScriptRunBounds::HNXScriptRunBounds(const QList<int> &folders, qint64 byteLimit, int entryLimit)
    : m_folders(folders), m_byteLimit(byteLimit), m_entryLimit(entryLimit)
{
    for (int i = 0; i < m_folders.size(); ++i)
        walkBelow(m_folders.at(i), MaxDepth, [this, i](int, const char *, const struct stat &st) {
            m_baseBytes += bytesOf(st);
            ++m_baseEntries;
            if (i == 0)
                m_base.insert({quint64(st.st_dev), quint64(st.st_ino)});
            return Visit::Enter;
        });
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
                    if (event->mask & (IN_CREATE | IN_MOVED_TO | IN_Q_OVERFLOW))
                        ++told;
                    else if (event->mask & (IN_DELETE | IN_MOVED_FROM))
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
        const qint64 walkStart = microseconds(CLOCK_THREAD_CPUTIME_ID);
        qint64 bytes = 0;
        int entries = 0;
        bool whole = true;
        for (const int folder : m_folders) {
            whole = walkBelow(folder, MaxDepth,
                              [&](int parent, const char *name, const struct stat &st) {
                                  bytes += bytesOf(st);
                                  if (++entries > entryCap)
                                      return Visit::Stop;
                                  // New folders are told of as they change, as far as the
                                  // watches go.
                                  if (S_ISDIR(st.st_mode) && int(watches.size()) < MaxWatches) {
                                      const int fd =
                                          ::openat(parent, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                                      if (fd >= 0) {
                                          watchFolder(fd);
                                          ::close(fd);
                                      }
                                  }
                                  return Visit::Enter;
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

void HNXScriptRunBounds::removeNew()
{
    if (m_folders.isEmpty())
        return;
    const int folder = ::openat(m_folders.first(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    const auto remove = [folder, base = m_base] {
        const uid_t self = ::geteuid();
        walkBelow(folder, MaxDepth, [&base, self](int parent, const char *name, const struct stat &st) {
            if (base.count({quint64(st.st_dev), quint64(st.st_ino)}))
                return Visit::Enter;
            if (st.st_uid == self)
                HNXScriptRunFolder::removeBelow(parent, QByteArray(name));
            return Visit::Skip;
        });
        ::close(folder);
    };
    try {
        std::thread(remove).detach();
    } catch (const std::system_error &) {
        remove();
    }
}
