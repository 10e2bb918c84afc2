#pragma once

#include "hnxdiaryfolder.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// A file the program writes whole for a name in a folder that others may write as well: made in a
// folder of the program's own beside the place (HNXDiaryFolder::makePrivate: same file system,
// mode 0700, reached by its descriptor), where no other user can name, rename or replace an entry,
// and put in place from there. So the entry that takes the name is the very file written; what
// the name held is replaced only while it is the file the caller judged: the two are exchanged in
// one step, and what came out of the name is looked at where nobody else can change it. Anything
// else that came under the name meanwhile (another user's file, link or pipe) goes back as it was
// and stays there, and the staged file stays unplaced. The program's folder and what it holds
// are noted in the process's record (HNXStagingRecord) before they have their names, so that what
// a kill leaves is removed by the next start; the object removes what did not take its place, and
// the folder, when it goes.
class HNXStagedFile
{
    Q_DECLARE_TR_FUNCTIONS(HNXStagedFile)

public:
    HNXStagedFile();
    ~HNXStagedFile();
    HNXStagedFile(HNXStagedFile &&other) noexcept;
    HNXStagedFile &operator=(HNXStagedFile &&other) noexcept;
    HNXStagedFile(const HNXStagedFile &) = delete;
    HNXStagedFile &operator=(const HNXStagedFile &) = delete;

    // A new, empty file that is to take target's place in folder, with mode exactly; its
    // descriptor (to read and write, the caller's to close) in *fd. Invalid, with errno, when it
    // cannot be made.
    static HNXStagedFile make(const HNXDiaryFolder &folder, const QString &target, mode_t mode, int *fd,
                              const HNXDiaryFolder *stage = nullptr, const QString &stageName = QString());
    // The same with the permissions of the plain file under target, or those a new file gets.
    static HNXStagedFile make(const HNXDiaryFolder &folder, const QString &target, int *fd);
    // The same in a folder of the program's own that the caller made beside the place
    // (HNXDiaryFolder::makePrivate, its name there stageName) for several files, and removes.
    static HNXStagedFile makeIn(const HNXDiaryFolder &folder, const QString &target, const HNXDiaryFolder &stage,
                                const QString &stageName, int *fd);

    bool isValid() const;
    // The folder of the place, and the name the file is to take there.
    const HNXDiaryFolder &folder() const;
    QString target() const;
    // Where the file lies until it takes its place (for messages, and for a reader that must be
    // handed a name: the owner's lock, SQLite).
    QString path() const;
    // The program's folder it lies in, and its name there, for a caller that places several files
    // all or none and so must be able to undo a placement (see place for a single file).
    const HNXDiaryFolder &stagingFolder() const;
    QString stagedName() const;
    // The file as made.
    const HNXDiaryFolder::Look &made() const;
    // Whether its name in the program's folder still holds the file made, and what it holds.
    bool intact(HNXDiaryFolder::Look *found = nullptr) const;
    // Opens it again (flags as HNXDiaryFolder::openPlain) while it is the file made; -1 otherwise.
    int open(int flags) const;
    // Holds it by a descriptor that needs no right to read it (HNXDiaryFolder::hold); -1 when its
    // name no longer holds the file made.
    int hold() const;

    struct Placed {
        enum Status {
            Done,    // the file has the place's name
            Changed, // the name no longer held what was expected there (found): it stays as it is
            Failed   // the system refused a step (error); the file is still staged
        };
        Status status = Failed;
        int error = 0;
        HNXDiaryFolder::Look found;
        // Its own name no longer held the file made: nothing was placed.
        bool stagedGone = false;
        bool ok() const { return status == Done; }
    };
    // Gives the file the place's name. expected: what the caller judged lies under it, the file
    // (nothing, when it must be free) that is replaced. freeLater: the replaced file's blocks are
    // freed only by HNXSafeFile::releaseHeldFiles (freeing a large file takes a while).
    Placed place(const HNXDiaryFolder::Look &expected, bool freeLater = false);

    // The single steps of a placement, for a caller that places several files all or none and
    // judges each step itself (place does all of it for one file). False with errno.
    // The staged file takes the place's name; replace false: only while nothing lies there.
    bool takeName(bool replace) const;
    // The staged file and what lies under the place's name swap names (again: swapped back).
    bool swapWithName() const;
    // What lies under the place's name goes back to the staged name, which must be free.
    bool giveNameBack() const;
    // Where names cannot be exchanged: what lies under the place's name gets the second name kept
    // in the program's folder (secondName), or goes there under it (move aside), so that it is
    // never gone before the staged file has the place's name; and comes back from there over
    // whatever the place's name holds then (keptBack; replace false: only onto a free name).
    bool keepUnder(const QString &kept, bool secondName) const;
    bool keptBack(const QString &kept, bool replace) const;

    // Removes the file, unless it took its place, and the program's folder it lay in.
    void discard();

    // That the name at path no longer holds what the program found there (found, named with its
    // owner), and that it was left as it is.
    static QString changedText(const QString &path, const HNXDiaryFolder::Look &found);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
