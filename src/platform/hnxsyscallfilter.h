#pragma once

#include <QString>

// Leaves this process (all its threads, and for good) only the system calls that computing,
// reading and writing files, its own threads and its inherited pipes need: no socket of any kind,
// no new process, no exec, no tracing, no namespaces. A change of a file's mode, owner or times,
// by name or through a descriptor, is answered as done and changes nothing (Landlock, which says
// what a name may be opened for, has no right for these). A call outside the list fails with an
// error (sockets, processes, exec: "not permitted"; anything else: "not implemented", so that the
// C library falls back to an older call where it has one). A call of another architecture's
// numbering (a 32-bit call from a 64-bit process) ends the process.
// No signal reaches another process through a descriptor (fcntl's owner and signal, O_ASYNC,
// leases, notifications), and no file opened for reading only is truncated by its open, whatever
// Landlock's ABI holds.
class HNXSyscallFilter
{
public:
    // False where the kernel refuses the filter; `error` then says why. Where Landlock does not
    // hold truncation (`landlockTruncates` false), openat2, whose flags the filter cannot read, is
    // answered "not implemented" so that the caller opens by openat, which the filter judges.
    static bool restrictSelf(QString *error, bool landlockTruncates = false);
};
