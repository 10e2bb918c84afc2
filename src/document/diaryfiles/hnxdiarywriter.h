#pragma once

#include "hnxdiaryfolder.h"

#include <QString>

#include <functional>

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
                     const std::function<bool(const QString &)> &beforeRename = {});
    static bool save(const QString &workingCopy, const QString &diary, int numberOfBackups, bool rotate,
                     const std::function<void()> &beforeMessage = {});

    // Tidies up after a save or copy of the diary that was cut off (a crash, a killed process):
    // the former diary a save kept aside becomes the newest backup (moving the others up; it is
    // dropped when no backups are kept), and half-written temporary copies are removed. Returns
    // what the user is to be told (what lay under a backup name and was kept aside, and where).
    static QStringList recoverInterruptedSave(const QString &diaryPath, int numberOfBackups);

    // Saves as target (replacing an existing file only when the new one is complete); keeps no
    // backups. The working copy stays where it is.
    // beforeRename as for save: run on the new file before it takes the diary's name.
    static bool saveAs(const QString &workingCopy, const HNXDiaryFolder::Place &target,
                       QByteArray *writtenHash = nullptr,
                       const std::function<bool(const QString &)> &beforeRename = {});
    static bool saveAs(const QString &workingCopy, const QString &target);

    // "Renaming the backup file ... failed", the text a backup that could not take its place is told with.
    static QString renameFailureText(const QString &backup);
    // Makes previous (the former diary under a second name) backup 0, first moving every backup
    // one number up when rotating; the names that could not take their place come back. What lay
    // beside the backup names was kept aside before (HNXDiaryReplace).
    static QStringList placeBackup(const QString &diaryPath, const QString &previous, int numberOfBackups, bool rotate);
};
