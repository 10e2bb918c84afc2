#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class HNXContentHash;
class HNXDiaryFolder;
class HNXStagedFile;

// File operations that never leave a half-written file under a name the user relies on.
class HNXSafeFile
{
public:
    // A copy that is synced when done has each piece of this size sent to the disk as soon as it
    // is copied, without waiting for it (see copyFromDescriptor).
    static constexpr off_t WriteBehindChunk = off_t(32) << 20;

    // A complete, synced copy of what in holds (read from where it stands, left open), staged for
    // target in folder (HNXStagedFile); invalid on failure (nothing is left behind then); noRoom
    // tells whether the file system was full. With hash, the bytes copied are fed into it;
    // hashAsCopied: the hash is of the very bytes copied (they pass through the program), for a
    // source that may change meanwhile.
    static HNXStagedFile copyFromDescriptor(int in, const HNXDiaryFolder &folder, const QString &target,
                                            QString *error = nullptr, bool *noRoom = nullptr,
                                            HNXContentHash *hash = nullptr, bool hashAsCopied = false);

    // Copies everything from in (from where it stands) to out; with writeBehind the copy is handed
    // to the disk in pieces as it goes (the caller syncs). With hash, the bytes copied are fed into
    // it (hashAsCopied as for copyFromDescriptor). False with error.
    static bool copyBetween(int in, int out, bool writeBehind, QString *error = nullptr, HNXContentHash *hash = nullptr,
                            bool hashAsCopied = false);

    // The program's folders that writes to target stage their files in beside it are named with
    // this prefix, followed by the letters of the process's record (HNXStagingRecord::tag) and six
    // characters of their own.
    static QString temporaryPrefix(const QString &target);
    // The prefix a fresh folder beside targetName (a plain name) is made under: temporaryPrefix where
    // the name with its twelve characters fits the file system, else ".mfsave-" alone, so that a
    // name near the limit can still be written.
    static QString stagingPrefix(const QString &targetName);
    // The record's letters a staged name carries; empty for any other name.
    static QByteArray stagedTag(const QString &name);
    // The former diary a save keeps under a second name until it joins the backups
    // (temporaryPrefix + "backup"); the diary writer places it.
    static QString keptPreviousPath(const QString &target);
    // The oldest backup while a save sets it aside until the newest is in place
    // (temporaryPrefix + "oldest"): dropped by the next save once the save is cut off.
    static QString droppedBackupPath(const QString &target);

    // Keeps a file's descriptor open until releaseHeldFiles: freeing a large file can cost a good
    // part of a second (and, on a file system mounted with discard, the next journal commit as
    // much), which an operation under way should not wait for (HNXStagedFile::place,
    // HNXDiaryFolder::removeLaterIfSame).
    static void holdUntilRelease(int fd);
    // Frees the files removed or replaced "later", in the background.
    static void releaseHeldFiles();

    // How often this process's copies and replaces have waited for the disk (each file or
    // folder sync), so that the cost of a save or an open can be counted.
    static quint64 diskSyncCalls();
    // The system's error number of the last failed copy or rename (errno), 0 when none failed.
    static int lastErrorNumber();
    static QString directoryOf(const QString &path);
};
