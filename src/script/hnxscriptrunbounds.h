#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

// The program keeps the bound of a run's threads itself, from outside the script helper: whatever
// code runs in the helper (its threads stopped or parked among them), the helper's whole process
// group ends once it holds more threads than the bound. A thread of the program counts them
// every few milliseconds, which costs next to nothing. (The bounds of the run's files are the
// program's own count as it writes them: the helper writes none itself.)
class HNXScriptRunBounds
{
public:
    enum Bound { None, Bytes, Entries, Threads };

    HNXScriptRunBounds() = default;
    ~HNXScriptRunBounds();
    HNXScriptRunBounds(const HNXScriptRunBounds &) = delete;
    HNXScriptRunBounds &operator=(const HNXScriptRunBounds &) = delete;

    // Begins to watch the helper `pid`, the leader of its process group.
    void watch(qint64 pid);
    // Ends the watch (the helper is gone).
    void stop();
    // The bound the run passed (the watch ended it), or None.
    Bound exceeded() const { return m_exceeded.load(); }

    // Threads a helper may hold: its script, its watch, the libraries' few; far below the
    // process limit a system gives a user.
    static constexpr int MaxThreads = 256;

private:
    void loop();

    qint64 m_pid = 0;
    int m_status = -1; // the helper's /proc status
    int m_stop = -1;   // an eventfd that ends the watch
    std::atomic<Bound> m_exceeded{None};
    std::thread m_thread;
};
