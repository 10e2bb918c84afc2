#pragma once

#include "hnxdiaryfolder.h"
#include "hnxstagedfile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The one way a file takes the place of a diary (or of a backup, a shared-folder copy, a
// successor, a master-data file): save, save as, the shared-folder pass and first import, copying
// out, switching the synchronisation on, the successor, the card export and the backups all go
// through here.
//
// In this order: the incoming file is judged (a whole diary, where it comes from outside); a
// target that a running program instance holds is refused; everything that lies beside the target
// is kept aside under free names that are all found before anything moves: a working copy of an
// earlier run (also one reached through a link or a second name, which is renamed, never opened),
// a journal or log with the former target, a side file whose main file is gone, and the same
// beside every backup name the rotation is going to use; then the incoming file takes the
// target's place in one rename, and only then do the backups move one number up. Any refusal or
// failure before that rename undoes what was moved: the target's folder is as it was.
//
// The target is judged once, through the door of its folder (HNXDiaryFolder), and every step
// after acts on that folder's descriptor and the name in it: no route writes through a link.
class HNXDiaryReplace
{
    Q_DECLARE_TR_FUNCTIONS(HNXDiaryReplace)

public:
    enum class Judge {
        WholeDiary, // the incoming file came from outside: only a whole diary may replace
        None        // the program wrote it in this run (a working copy, a master-data file) or keeps it as it is
    };

    // What may lie under the target's name.
    enum class Target {
        Diary,    // a diary the user opened or registered: a regular file; a link only where the user
                  // may rely on it (HNXDiaryFolder::followTrusted), replaced at its far end
        SaveAs,   // nothing or a plain file, or the far end of a link the user may rely on; anything
                  // else refuses the replace
        OwnFile,  // nothing or a plain file (a name the user chose); anything else refuses the replace
        KeepAside // nothing or a plain file of this user (a name in the shared folder); anything else is
                  // kept aside, named, and the replace goes on
    };

    struct Request {
        QString target; // the name the route replaces
        // The target as the caller judged it (its folder's door and the name in it); when not
        // valid, target is judged here, once.
        HNXDiaryFolder::Place place;
        Target kind = Target::OwnFile;
        Judge judge = Judge::WholeDiary;
        QString ownWorkingCopy;      // the caller's own working copy: left where it is
        int backups = 0;             // the former file becomes backup 0 of so many (none for 0)
        bool rotate = false;         // every backup first moves one number up
        bool keepTime = false;       // a copy keeps the modification time of its source
        bool backupRequired = false; // no replace without the former file as backup 0
        // The source a copy reads is followed where it is a symbolic link; off for a source in
        // the shared folder, which is read only as the plain file under its name.
        bool followSourceLink = true;
        // Hash what the copy writes (Result::contentHash).
        bool hashContent = false;
        // Run on the staged file just before it takes the target's name (the owner locks it as
        // the diary there); false stops the replace.
        std::function<bool(const HNXStagedFile &staged)> beforeRename;
        // The caller is the owner that holds the target's lock (a save, save as, the open's
        // recovered state); believed only while this process does hold that lock file.
        bool callerHolds = false;
    };

    struct Result {
        enum Status {
            Replaced,
            NotWhole,     // the incoming file is no whole diary (reason)
            InUse,        // a running program instance holds the target
            NotKeptAside, // what lies beside the target cannot be kept aside (reason)
            Failed        // the system refused a step (errorNumber, errorText)
        };
        Status status = Failed;
        QString reason;
        int errorNumber = 0;
        QString errorText;
        QStringList workingCopies;  // working copies of earlier runs, kept under these names
        QString sideFile;           // the journal or log found beside the target
        QString pair;               // the former target with it, kept under this name
        QStringList strays;         // side files without their file, kept under these names
        QStringList oddFiles;       // what lay under a name of the replace's own and was no plain file (texts)
        QStringList backupFailures; // backups that could not take their number ("Umbenennen ..." texts)
        QByteArray contentHash;     // what the copy wrote (HNXContentHash), when asked for
        bool ok() const { return status == Replaced; }
        // The program's reason or the system's error text.
        QString why() const;
    };

    // The file a target stands for: where a symbolic link points, else the target itself (a
    // look for messages and comparisons; no route writes there by it).
    static QString realFile(const QString &target);
    // The target judged once as request.kind says: the place to act on, or an invalid place with
    // the refusal (the user's words) in result; a name kept aside is named in result.oddFiles.
    static HNXDiaryFolder::Place judgeTarget(const Request &request, Result *result);
    // A fresh empty file staged for place (HNXStagedFile), for a writer to fill before replace;
    // invalid on failure (error).
    static HNXStagedFile stagingFile(const HNXDiaryFolder::Place &place, QString *error = nullptr);
    // A complete, synced copy of source beside the target (with the source's time when asked),
    // then replace. A target another instance holds is refused before the copy is made, and held
    // from then on until the replace is done. noRoom: the copy failed for want of room.
    static Result replaceWithCopyOf(const QString &source, const Request &request, bool *noRoom = nullptr);
    // staged (staged for the target, from stagingFile or a copy) takes target's place; it is gone
    // afterwards either way. Blocks of replaced files are freed by
    // HNXSafeFile::releaseHeldFiles, which the caller runs once done.
    static Result replace(HNXStagedFile staged, const Request &request);

    // Whether a running instance of an earlier program version holds the diary by a working copy
    // beside it (ownWorkingCopy, the caller's, aside). The lock by which this version holds a
    // diary (this run's own included) is taken by HNXDiaryOwner::Hold.
    static bool heldByRunningInstance(const QString &diary, const QString &ownWorkingCopy = QString());

    // The plain words for a target some run holds (Result::InUse without more to say of it).
    static QString inUseText();

    // The sentences that tell what was kept aside and where; empty when nothing was.
    static QString keptText(const QString &target, const Result &result);
    // "The file cannot be replaced" with the reason.
    static QString refusedText(const QString &target, const Result &result);
    // That what lay under the name of the new file (staged) while it was written was found there
    // instead of it, and that nothing was put in target's place.
    static QString stagedTakenText(const QString &staged, const HNXDiaryFolder::Look &found, const QString &target);
    // That the name at path no longer holds what was judged there, and what it holds now (now,
    // named with its owner), which was not replaced.
    static QString changedText(const QString &path, const HNXDiaryFolder::Look &now);
};
