#pragma once

#include <QList>
#include <QStringList>

#include <atomic>
#include <ctime>
#include <set>
#include <string>
#include <thread>

// The program keeps a run's bounds itself, from outside the script helper: whatever code runs in
// the helper (its threads stopped or parked, the helper's own watch among them), the helper's
// whole process group ends once the run's folders grow by more bytes or entries than the bounds
// allow, nest deeper than any run needs, or the helper holds more threads than its bound. A
// thread of the program looks at the folders when the kernel tells of a change in them (and now
// and then without), each time after a pause many times longer than its last walk took, so that
// it costs a small share of a core; it looks at the helper's threads more often, which costs
// next to nothing. The folders are walked by descriptors, never through a link; a folder of this
// user's that it may not read is opened through the program's own rights (its owner's rights are
// given back for the time of the walk), so that nothing a run hides there escapes the count.
class HNXScriptRunBounds
{
public:
    enum Bound { None, Bytes, Entries, Threads, Depth };

    // `folders`: descriptors of the run's folders, held by the caller while this lives; the first
    // is the one whose entries removeMade() judges. Their content now is the base of the bounds.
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

    // What a run left in the first folder that the program cannot tell from another's: the paths
    // below the folder (at most `shown` of them) and their number.
    struct Unsure {
        QStringList paths;
        int count = 0;
    };
    // Once the helper is gone: removes, on a thread of its own, what the run made in the first
    // folder, and names what may be the run's or another program's. Made by the run is what the
    // kernel lets only the helper make: a file or folder of this user under a name the folder did
    // not hold at the start, born while the helper ran, with none of the rights of the group and
    // others (the helper's mask takes them off everything it makes, and it changes no mode). What
    // was there at the start stays, so does what another program saved or moved in meanwhile
    // (a file born before the run, a link, a file others may read). Where the file system keeps
    // no time of birth, or the user's own mask makes their files look like the helper's, the
    // program cannot tell. `ownFolder`: the first folder is one the program made for the run, and
    // everything new there is the run's.
    Unsure removeMade(int shown, bool ownFolder);

    // The mask the helper makes its files with.
    static constexpr int HelperMask = 077;

    // Threads a helper may hold: its script, its watch, the libraries' few; far below the
    // process limit a system gives a user.
    static constexpr int MaxThreads = 256;
    // Folders a run's folders may nest: a run writes into a few.
    static constexpr int MaxDepth = 64;

private:
    void loop();
    void end(Bound bound);

    QList<int> m_folders;
    qint64 m_byteLimit;
    int m_entryLimit;
    qint64 m_baseBytes = 0;
    int m_baseEntries = 0;
    std::set<std::string> m_startNames; // the first folder's entries at the start, by their paths
    timespec m_start{};                 // before the helper began
    timespec m_end{};                   // once it was gone
    bool m_modeTells = true;            // whether the user's files differ from the helper's by mode
    qint64 m_pid = 0;
    int m_status = -1; // the helper's /proc status
    int m_stop = -1;   // an eventfd that ends the watch
    std::atomic<Bound> m_exceeded{None};
    std::thread m_thread;
};
