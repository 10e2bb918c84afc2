#pragma once

#include <QString>

// The private copy of a diary that the program edits ("<diary>.workingcopy"): whether a
// running program instance holds one, and what to do with one that nobody holds.
class HNXWorkingCopy
{
public:
    static QString pathFor(const QString &diaryPath);

    enum Probe {
        Free,        // nobody holds it
        InUse,       // a running instance holds it locked
        Unusable,    // nobody holds it, but it is no usable diary (not a database, damaged, no meta)
        ProbeFailed, // it could not be tested; errorText says why
        SideFile     // a journal or log lies beside it that SQLite would act on; not opened (errorText names it)
    };
    // Tests the working copy under the connection name MFOLOCK by taking the lock a write takes,
    // without writing. Never waits for a lock: a held working copy answers at once.
    static Probe probe(const QString &workingCopyPath, QString *errorText);

    // Moves a working copy out of the way under a name that says what it is
    // ("<diary>.<label>-<date>-<time>", its side files beside it), so that whatever unsaved work it
    // holds is kept. Returns the new name, empty when it could not be moved.
    static QString setAside(const QString &workingCopyPath,
                            const QString &label = QStringLiteral("unlesbare-Arbeitskopie"));

    // Unsaved work is never deleted: a working copy that is not taken over is kept aside.
    enum StaleAction {
        TakeOver,         // left by this user on this computer: taken over with the unsaved changes it holds
        KeepAsideUnknown, // no lock file says whose it is
        KeepAsideOthers   // left by another user or computer (its lock file goes)
    };
    // What to do with a working copy that nobody holds, from its lock file and who we are.
    static StaleAction staleAction(const QString &lockPath, const QString &user, const QString &computer);
};
