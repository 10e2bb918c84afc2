#pragma once

#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

// The script helper counts the files a script makes, and their bytes, as the script makes them.
// This watch stands behind that count for what grows by other ways (the copy of the diary, its
// journal, the libraries' own files): it walks the run's folders again and again, each time after
// a pause many times longer than its last walk took, so that it never costs more than a small
// share of a core, and ends the helper with its exit code once the folders hold more bytes or more
// entries than they did at its start by the bounds. Its thread is named "hnxdiskwatch".
class HNXScriptDiskWatch
{
public:
    HNXScriptDiskWatch(const QStringList &folders, qint64 byteLimit, int entryLimit, int bytesExit, int entriesExit);
    ~HNXScriptDiskWatch();
    HNXScriptDiskWatch(const HNXScriptDiskWatch &) = delete;
    HNXScriptDiskWatch &operator=(const HNXScriptDiskWatch &) = delete;

    struct Use {
        qint64 bytes = 0;
        int entries = 0;
    };
    // The bytes the files and folders below the folders take on the disk (a sparse file counts by
    // its size; a folder of many names by its own blocks), and their number; the walk ends once
    // that passes `entryCap`.
    static Use measure(const QStringList &folders, int entryCap);

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};
