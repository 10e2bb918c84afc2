#pragma once

#include <QString>
#include <QStringList>

// What the script helper does to itself before it runs a script of the user's own: the kernel
// confines it to the program's and the system's folders for reading and to its run's folders for
// writing (Landlock, where the kernel offers it), to the system calls of its work (no socket, no
// new process, no exec), and what it writes to its error output is
// bounded whatever the script does.
class HNXScriptSandbox
{
public:
    // Restricts the process: reading beneath the program's folders, the system folders its
    // libraries, plugins and fonts need and the `readable` files and folders (the scripts), reading
    // and writing beneath the `writable` folders (its private folder, the album's folder), nothing
    // else. False where the kernel has no Landlock (the helper then relies on its own checks of
    // every name); `note` says why when the kernel refused.
    static bool confine(const QStringList &readable, const QStringList &writable, QString *note);
    // At the helper's start: only its pipes to the program stay open (whatever else the program
    // held is closed), and every process it starts stays its own, also one that leaves its group.
    static void begin();
    // Ends every process the helper started (and theirs); false when some would not end.
    static bool endChildren();
    // After confine(): no socket, no process, no exec from here on (see HNXSyscallFilter); false,
    // with the kernel's reason in `error`, where the kernel refuses.
    static bool filterSystemCalls(QString *error);
    // Whether a test switched the kernel's part off (the environment variable below set to 1).
    static bool switchedOff();
    // Whether a test switched the helper's own checks of names off, to show the kernel's part alone.
    static bool pathChecksSwitchedOff();
    // Whether a test has the helper walk names as on a kernel without openat2.
    static bool openat2SwitchedOff();

    // The helper's messages (its own, the script's print()) reach the error output up to a bound;
    // the rest is counted and named in one line at the end.
    static void boundMessages();
    static void endMessages();
};
