/*
 * A background thread wakes every 50 ms and, once the delay is over, opens and closes the pipes on
 * each turn until the destructor stops it.
 */
#include "pipeunblocker.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

PipeUnblocker::PipeUnblocker(const QStringList &pipes, int afterMilliseconds)
{
    // Encoded before the thread starts, so that it works on a copy of its own.
    QList<QByteArray> names;
    for (const QString &pipe : pipes)
        names << QFile::encodeName(pipe);
    m_thread = std::thread([this, names, afterMilliseconds] {
        const auto start = std::chrono::steady_clock::now();
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(afterMilliseconds))
                continue;
            // Without a reader a non-blocking open for writing fails at once; with one it lets it go.
            for (const QByteArray &name : names) {
                const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    m_unblocked = true;
                    ::close(fd);
                }
            }
        }
    });
}

PipeUnblocker::~PipeUnblocker()
{
    m_stop = true;
    // The thread reads this object's members, so it has to end before they are destroyed.
    m_thread.join();
}
