#pragma once

#include <QStringList>

#include <atomic>
#include <thread>

// For tests of code that must never wait on a named pipe: after a delay it opens the pipes for
// writing and closes them again, over and over, so that a reader stuck on one (in open or read)
// gets its end of file and returns. The test then fails on the time it took instead of hanging.
class PipeUnblocker
{
public:
    PipeUnblocker(const QStringList &pipes, int afterMilliseconds);
    ~PipeUnblocker();
    PipeUnblocker(const PipeUnblocker &) = delete;
    PipeUnblocker &operator=(const PipeUnblocker &) = delete;

    // Some reader was waiting on a pipe and was let go.
    bool unblockedReader() const { return m_unblocked; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_unblocked{false};
    std::thread m_thread;
};
