#pragma once

#include <QString>

// The private copy of a diary that the program edits ("<diary>.workingcopy"): whether a
// running program instance holds one, and what to do with one that nobody holds.
class HNXWorkingCopy
{
public:
    static QString pathFor(const QString &diaryPath);

    enum Probe {
        Free,       // nobody holds it
        InUse,      // a running instance holds it locked
        Unusable,   // nobody holds it, but it is no usable diary (not a database, damaged, no meta)
        ProbeFailed // it could not be tested; errorText says why
    };
    // Tests the working copy by a short write under the connection name MFOLOCK. Never waits
    // for a lock: a held working copy answers at once.
    static Probe probe(const QString &workingCopyPath, QString *errorText);

    // Moves a working copy out of the way under a name that says what it is
    // ("<diary>.<label>-<date>-<time>", its journal beside it), so that whatever unsaved work it
    // holds is kept. Returns the new name, empty when it could not be moved.
    static QString setAside(const QString &workingCopyPath,
                            const QString &label = QStringLiteral("unlesbare-Arbeitskopie"));

    enum StaleAction {
        Keep,              // take it over with the unsaved changes it holds
        Delete,            // delete it and start from the diary
        DeleteWithLockFile // left by another user or computer: delete it and its lock file
    };
    // What to do with a working copy that nobody holds, from its lock file and who we are.
    static StaleAction staleAction(const QString &lockPath, const QString &user, const QString &computer);
};
