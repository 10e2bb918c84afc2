/*
 * Keeps the processor and the disk busy with threads that each end on their own once m_stop is set
 * or the deadline passes. start() resets the shared state and then launches the spinning threads
 * and two writers; stop() raises the flag and joins them. The writers report back through atomics,
 * a block count and a failure flag that problem() turns into text.
 */
#include "benchload.h"

#include "benchkit.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace
{
constexpr qint64 kBlock = qint64(1) << 20;
// A writer starts its file again at this size: the load is steady, the disk does not fill.
constexpr qint64 kFileLimit = qint64(64) << 20;
} // namespace

BenchLoad::BenchLoad(const QString &folderOnTheDisk)
    : m_folder(std::make_unique<QTemporaryDir>(folderOnTheDisk + QStringLiteral("/bench-load-XXXXXX")))
{
}

BenchLoad::~BenchLoad()
{
    stop();
}

bool BenchLoad::start(std::chrono::seconds limit)
{
    // Joins the threads of an earlier start, so that none still runs while the state below is
    // reset.
    stop();
    if (!m_folder->isValid()) {
        m_problem = QStringLiteral("no folder for the writers: %1").arg(m_folder->errorString());
        return false;
    }
    m_problem.clear();
    m_stop = false;
    m_synced = 0;
    m_writerFailed = false;
    // Not atomic, so it must be set before the first thread is created.
    m_deadline = std::chrono::steady_clock::now() + limit;
    m_busyLoops = BenchKit::checkOnly() ? 1 : int(qMax(1u, std::thread::hardware_concurrency()));
    auto running = [this] { return !m_stop && std::chrono::steady_clock::now() < m_deadline; };
    for (int i = 0; i < m_busyLoops; ++i)
        m_threads.emplace_back([running] {
            // volatile keeps the compiler from removing a loop whose result nobody reads.
            volatile quint64 spin = 0;
            while (running())
                for (int k = 0; k < 1000000; ++k)
                    spin = spin + 1;
        });
    for (int i = 0; i < 2; ++i)
        m_threads.emplace_back(&BenchLoad::write, this, m_folder->filePath(QStringLiteral("writer-%1").arg(i)));
    return true;
}

void BenchLoad::stop()
{
    m_stop = true;
    // Threads past the deadline need the join too: destroying a joinable std::thread terminates
    // the program.
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

QString BenchLoad::problem() const
{
    if (!m_problem.isEmpty())
        return m_problem;
    return m_writerFailed ? QStringLiteral("a writer could not write or sync its file") : QString();
}

void BenchLoad::write(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        m_writerFailed = true;
        return;
    }
    // Bytes that are not all zero, as a program's output is.
    QByteArray block(int(kBlock), Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + 17);
    qint64 size = 0;
    while (!m_stop && std::chrono::steady_clock::now() < m_deadline) {
        if (size >= kFileLimit) {
            // Truncating leaves the offset at 64 MiB; without the seek the next block would land
            // there, behind a hole.
            if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
                m_writerFailed = true;
                break;
            }
            size = 0;
        }
        qint64 done = 0;
        while (done < kBlock) {
            // A write may be short: after 300000 of 1048576 bytes the next call passes the
            // remaining 748576.
            const ssize_t n = ::write(fd, block.constData() + done, size_t(kBlock - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        if (done < kBlock || ::fdatasync(fd) != 0) {
            m_writerFailed = true;
            break;
        }
        size += kBlock;
        ++m_synced;
    }
    ::close(fd);
    QFile::remove(path);
}
