#pragma once

#include <QList>

#include <atomic>
#include <set>
#include <thread>
#include <utility>

// The program keeps a run's bounds itself, from outside the script helper: whatever code runs in
// the helper (its threads stopped or parked, the helper's own watch among them), the helper's
// whole process group ends once the run's folders grow by more bytes or entries than the bounds
// allow, nest deeper than any run needs, or the helper holds more threads than its bound. A
// thread of the program looks at the folders when the kernel tells of a change in them (and now
// and then without), each time after a pause many times longer than its last walk took, so that
// it costs a small share of a core; it looks at the helper's threads more often, which costs
// next to nothing. The folders are walked by descriptors, never through a link.
class HNXScriptRunBounds
{
public:
    enum Bound { None, Bytes, Entries, Threads, Depth };

    // `folders`: descriptors of the run's folders, held by the caller while this lives; the first
    // is the one whose new entries removeNew() takes. Their content now is the base of the bounds.
    HNXScriptRunBounds(const QList<int> &folders, qint64 byteLimit, int entryLimit);
    ~HNXScriptRunBounds();
    HNXScriptRunBounds(const HNXScriptRunBounds &) = delete;
    HNXScriptRunBounds &operator=(const HNXScriptRunBounds &) = delete;

    // Begins to watch the helper `pid`, the leader of its process group.
    void watch(qint64 pid);
    // Ends the watch (the helper is gone).
    void stop();
    // The bound the run passed (the watch ended it), or None.
    Bound exceeded() const { return m_exceeded.load(); }
    // Once the helper is gone: removes, on a thread of its own, every entry of this user that
    // appeared in the first folder since the base was taken, with everything below it.
    void removeNew();

    // Threads a helper may hold: its script, its watch, the libraries' few; far below the
    // process limit a system gives a user.
    static constexpr int MaxThreads = 256;
    // Folders a run's folders may nest: a run writes into a few.
    static constexpr int MaxDepth = 64;

private:
    void loop();
    void end(Bound bound);

    using Key = std::pair<quint64, quint64>;
    QList<int> m_folders;
    qint64 m_byteLimit;
    int m_entryLimit;
    qint64 m_baseBytes = 0;
    int m_baseEntries = 0;
    std::set<Key> m_base; // the first folder's entries at the start
    qint64 m_pid = 0;
    int m_status = -1; // the helper's /proc status
    int m_stop = -1;   // an eventfd that ends the watch
    std::atomic<Bound> m_exceeded{None};
    std::thread m_thread;
};
