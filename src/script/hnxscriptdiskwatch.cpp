#include "hnxscriptdiskwatch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <chrono>
#include <climits>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// A walk costs at most a fiftieth of the time between walks, and the pause is never so short that
// a small folder is walked all the time, nor so long that the watch sleeps through a run.
constexpr int PauseFactor = 50;
constexpr qint64 MinPauseMs = 100;
constexpr qint64 MaxPauseMs = 10000;
constexpr char ThreadName[] = "hnxdiskwatch";
} // namespace

HNXScriptDiskWatch::Use HNXScriptDiskWatch::measure(const QStringList &folders, int entryCap)
{
    Use use;
    for (const QString &folder : folders) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && use.entries <= entryCap) {
            const QByteArray path = QFile::encodeName(it.next());
            struct stat st;
            if (::lstat(path.constData(), &st) != 0)
                continue;
            ++use.entries;
            if (S_ISREG(st.st_mode))
                use.bytes += qMax(qint64(st.st_size), qint64(st.st_blocks) * 512);
            else if (S_ISDIR(st.st_mode))
                use.bytes += qint64(st.st_blocks) * 512;
        }
    }
    return use;
}

HNXScriptDiskWatch::HNXScriptDiskWatch(const QStringList &folders, qint64 byteLimit, int entryLimit, int bytesExit,
                                       int entriesExit)
{
    const Use base = measure(folders, INT_MAX);
    m_thread = std::thread([this, folders, base, byteLimit, entryLimit, bytesExit, entriesExit] {
        // Named, so that its share of the processor can be told from the script's (by the thread
        // itself: naming another thread takes a file of /proc).
        ::prctl(PR_SET_NAME, ThreadName, 0, 0, 0);
        using Clock = std::chrono::steady_clock;
        auto pause = std::chrono::milliseconds(MinPauseMs);
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_wake.wait_for(lock, pause, [this] { return m_stop; })) {
            const Clock::time_point start = Clock::now();
            const Use now = measure(folders, base.entries + entryLimit);
            if (now.entries - base.entries > entryLimit)
                ::_exit(entriesExit);
            if (now.bytes - base.bytes > byteLimit)
                ::_exit(bytesExit);
            const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            pause = std::chrono::milliseconds(qBound(MinPauseMs, qint64(took.count()) * PauseFactor, MaxPauseMs));
        }
    });
}

HNXScriptDiskWatch::~HNXScriptDiskWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}
