#pragma once

#include <QString>
#include <QStringList>

// The working copy beside a diary ("<diary>.workingcopy"), where earlier program versions kept
// the copy they edit (this one keeps it in a private folder, see HNXDiaryOwner): whether a
// running instance of such a version holds one, and what to do with one that nobody holds.
class HNXWorkingCopy
{
public:
    static QString pathFor(const QString &diaryPath);

    // Whether another process holds one of SQLite's locks on the file (a running instance of an
    // earlier version on its working copy). Locks of this process are not seen; this process
    // never holds one on a file beside a diary. A copy that cannot be probed counts as held.
    static bool heldByEarlierVersion(const QString &workingCopyPath);

    // Moves a working copy out of the way under a name that says what it is
    // ("<diary>.<label>-<date>-<time>", its side files beside it), so that whatever unsaved work it
    // holds is kept. Returns the new name, empty when it could not be moved.
    static QString setAside(const QString &workingCopyPath,
                            const QString &label = QStringLiteral("unlesbare-Arbeitskopie"));

    // Unsaved work is never deleted: a working copy that is not taken over is kept aside.
    enum StaleAction {
        TakeOver,         // left by this user on this computer: may be taken over when proven (HNXDiaryOwner)
        KeepAsideUnknown, // no lock file, or none that can be read, says whose it is
        KeepAsideOthers   // left by another user or computer (its lock file goes)
    };
    // What to do with a working copy that nobody holds, from its lock file's lines as they were
    // found (lockExisted: there was one) and who we are.
    static StaleAction staleAction(bool lockExisted, const QStringList &lines, const QString &user,
                                   const QString &computer);
};
