#pragma once

// What a busy machine does beside the operation a benchmark times: one busy loop per core (one in
// a check run, see BenchKit::checkOnly) and two writers that append 1 MB blocks to files of their
// own and sync each block (a build, a backup, programs that save). The writers' files lie in a
// temporary folder inside the folder given, so that they share the disk with the benchmark's
// files. The load runs from start() to stop() (or the end of the object) and never longer than
// the limit given to start(): a benchmark that stops somewhere leaves no load behind.

#include <QString>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

class QTemporaryDir;

class BenchLoad
{
public:
    explicit BenchLoad(const QString &folderOnTheDisk);
    ~BenchLoad();
    BenchLoad(const BenchLoad &) = delete;
    BenchLoad &operator=(const BenchLoad &) = delete;

    bool start(std::chrono::seconds limit);
    void stop();

    // What the load did while it ran, to show that the timed work had company.
    qint64 syncedBlocks() const { return m_synced; }
    int busyLoops() const { return m_busyLoops; }
    // Why the load could not start or a writer stopped early; empty when it ran as meant.
    QString problem() const;

private:
    void write(const QString &path);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::vector<std::thread> m_threads;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_synced{0};
    std::chrono::steady_clock::time_point m_deadline;
    int m_busyLoops = 0;
    QString m_problem;
    std::atomic<bool> m_writerFailed{false};
};
