#pragma once

#include <QString>
#include <QStringList>

// What the script helper does to itself before it runs a script of the user's own: the kernel
// confines it to reading the program's and the system's folders and the run's own (Landlock, or
// where the kernel has none a root of its own that holds only those, read-only), with no place it
// may write, to the system calls of its work (no socket, no new process, no exec), and what it
// writes to its error output is bounded whatever the script does. Every file of the run is
// written by the program at its request.
class HNXScriptSandbox
{
public:
    // Restricts the process: reading beneath the program's folders, the system folders its
    // libraries, plugins and fonts need and the `readable` files and folders (the scripts, the
    // run's folders), writing nowhere (but into the null device), with the rule set of Landlock's
    // ABI `abi` (negative: the kernel's). With ABI 0 (no Landlock) the process enters a user and
    // mount namespace of its own whose read-only root holds only those, mounted in `rootFolder`;
    // where that is empty it goes without (tests of the helper's own checks). It must then not
    // have started a thread yet. It keeps no privilege of a user who may do anything (root), so
    // that the kernel's checks hold for it too. False where neither holds it (the helper then
    // relies on its own checks of every name); `note` says why when the kernel refused.
    static bool confine(const QStringList &readable, int abi, const QString &rootFolder, QString *note);
    // At the helper's start: only its pipes to the program stay open (whatever else the program
    // held is closed), and every process it starts stays its own, also one that leaves its group.
    static void begin();
    // Ends every process the helper started (and theirs); false when some would not end.
    static bool endChildren();
    // After confine(): no socket, no process, no exec from here on (see HNXSyscallFilter); false,
    // with the kernel's reason in `error`, where the kernel refuses. `abi`: the ABI confine() put in
    // force (what Landlock does not hold there, the filter does).
    static bool filterSystemCalls(int abi, QString *error);

    // The helper's messages (its own, the script's print()) reach the error output up to a bound;
    // the rest is counted and named in one line at the end.
    static void boundMessages();
    static void endMessages();
};
