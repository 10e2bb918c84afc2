#include "hnxscriptrunbounds.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>

namespace
{
// How often the helper's threads are counted.
constexpr int ThreadLookMs = 5;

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
} // namespace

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
    if (m_stop < 0 || m_status < 0)
        return;
    try {
        m_thread = std::thread(&HNXScriptRunBounds::loop, this);
    } catch (const std::system_error &) {
        // Without a thread the helper's other bounds stand alone.
    }
}

void HNXScriptRunBounds::loop()
{
    for (;;) {
        pollfd stop{m_stop, POLLIN, 0};
        if ((::poll(&stop, 1, ThreadLookMs) < 0 && errno != EINTR) || stop.revents)
            return;
        const int threads = threadsOf(m_status);
        if (threads < 0)
            return;
        if (threads > MaxThreads) {
            m_exceeded = Threads;
            ::kill(-pid_t(m_pid), SIGKILL);
            ::kill(pid_t(m_pid), SIGKILL);
            return;
        }
    }
}
