#pragma once

#include "hnxdiaryfolder.h"

#include <QString>
#include <QStringList>

#include <functional>

class HNXStagedFile;

// Writes the working copy of an open diary back to a diary file. The diary file is replaced in
// one step by a complete, flushed copy, so an interrupted or failed save always leaves either
// the old or the new diary; backups are taken from the old file and moved only once the new one
// is in place, so a failed save leaves every backup as it was. The diary is a place its folder's
// door reaches (HNXDiaryFolder::Place), judged once by the caller; a path is judged here once
// (a link only where the user may rely on it, HNXDiaryFolder::followTrusted). Problems are told to the user
// (message boxes with the document's texts; beforeMessage runs before each, so that the caller
// can take its wait cursor down); the caller only learns whether the diary was written.
class HNXDiaryWriter
{
public:
    // Backup 0 is "<diary>.bak", 1 to 9 "<diary>.0<n>.bak", from 10 on "<diary>.<n>.bak".
    static QString backupPath(const QString &diaryPath, int number);
    // The file a diary path stands for: the target of a symbolic link, else the path itself.
    static QString resolvedPath(const QString &diaryPath);

    // Saves over the diary's own file keeping numberOfBackups backups (none for 0 or less).
    // rotate: the first save since the diary was opened moves every backup one number up;
    // later saves only replace backup 0. The backup a save drops is freed by
    // HNXSafeFile::releaseHeldFiles, which the caller runs once its save is complete.
    // writtenHash receives the content hash of what was written; beforeRename runs on the new
    // file just before it takes the diary's name (HNXDiaryReplace::Request).
    static bool save(const QString &workingCopy, const HNXDiaryFolder::Place &diary, int numberOfBackups, bool rotate,
                     const std::function<void()> &beforeMessage = {}, QByteArray *writtenHash = nullptr,
                     const std::function<bool(const HNXStagedFile &)> &beforeRename = {});
    static bool save(const QString &workingCopy, const QString &diary, int numberOfBackups, bool rotate,
                     const std::function<void()> &beforeMessage = {});

    // Tidies up after a save or copy of the diary that was cut off (a crash, a killed process):
    // the former diary a save kept aside becomes the newest backup (settleFormerDiary), and
    // half-written temporary copies of this user's are removed. Returns what the user is to be
    // told (what lay under a name of the save's and was kept aside, and where).
    static QStringList recoverInterruptedSave(const QString &diaryPath, int numberOfBackups);

    // What lies under the save's in-flight name (HNXSafeFile::keptPreviousPath): only a whole
    // diary that is a regular file of this user with no other name is a former diary a save left,
    // and becomes the newest backup (moving the others up; dropped when no backups are kept, kept
    // where it is while the diary is missing). Anything else costs no backup: it is kept aside, or
    // stays where it cannot be moved. free: the name is free for the next save.
    struct FormerDiary {
        bool free = true;
        QStringList notices;
    };
    static FormerDiary settleFormerDiary(const HNXDiaryFolder &folder, const QString &diaryName, int numberOfBackups);

    // Saves as target (replacing an existing file only when the new one is complete); keeps no
    // backups. The working copy stays where it is.
    // beforeRename as for save: run on the new file before it takes the diary's name.
    static bool saveAs(const QString &workingCopy, const HNXDiaryFolder::Place &target,
                       QByteArray *writtenHash = nullptr,
                       const std::function<bool(const HNXStagedFile &)> &beforeRename = {});
    static bool saveAs(const QString &workingCopy, const QString &target);

    // "Renaming the backup file ... failed", the text a backup that could not take its place is told with.
    static QString renameFailureText(const QString &backup);
    // That the changes were not saved and are still in the open diary.
    static QString keptOpenText();
    // That no backup was made of the diary's former state, and that the earlier ones stayed.
    static QString noBackupText(const QString &diaryPath);
    // What lay under a name of the save's own (a backup name, the in-flight name) and is no diary
    // the user saved (what it is: "eine Pipe", "eine Datei des Benutzers ..."): kept aside as kept,
    // or, kept empty, it stays, with what follows from that (staying).
    static QString notSavedText(const QString &path, const QString &what, const QString &kept,
                                const QString &staying = QString());

    // The backup names a replace is going to fill (0 to numberOfBackups - 1 when rotating, else
    // backup 0): anything under them that is not a regular file of this user is kept aside; what
    // cannot be moved stays and ends the chain there. reach: how many names from backup 0 on the
    // backups may use; notices: what was kept aside or stays.
    struct BackupNames {
        int reach = 0;
        QStringList notices;
    };
    static BackupNames clearBackupNames(const HNXDiaryFolder &folder, const QString &diaryName, int numberOfBackups,
                                        bool rotate);
    // Makes previousName (the former diary under a second name in folder, previous as the caller
    // judged it) backup 0, first moving the backups in the first names names up when rotating
    // (clearBackupNames said how many): where one of those names is free, the backups below the
    // first free one move up one number each and the others stay; only where none is free is the
    // oldest dropped, and only once the newest is in place. The rotation of a save that was cut
    // off is carried on the same way. Each is renamed only while its name holds the file seen
    // there; what another user put there meanwhile stays his, under its name. When a backup
    // cannot take its place, every backup is put back and previous is kept aside. What the user
    // is to be told comes back.
    static QStringList placeBackup(const HNXDiaryFolder &folder, const QString &diaryName, const QString &previousName,
                                   const HNXDiaryFolder::Look &previous, int names, bool rotate);
};
