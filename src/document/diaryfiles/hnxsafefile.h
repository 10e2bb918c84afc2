#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

class HNXContentHash;

// File operations that never leave a half-written file under a name the user relies on.
class HNXSafeFile
{
public:
    // A copy that is synced when done has each piece of this size sent to the disk as soon as it
    // is copied, without waiting for it (see copyToTemporary).
    static constexpr off_t WriteBehindChunk = off_t(32) << 20;

    // Replaces target by a copy of source: the copy is written to a temporary file in the
    // target's folder, flushed to disk and renamed over the target, so the target is always
    // either the old file or the complete new one. A failure leaves the target as it was.
    static bool replaceWithCopy(const QString &source, const QString &target, QString *error = nullptr);

    // A complete, synced copy of source in the target's folder under a fresh temporary name;
    // returns that name, or an empty string on failure (nothing is left behind then); noRoom
    // tells whether the file system was full. A source that is no regular file is refused at
    // once. With hash, the bytes copied are fed into it as they pass.
    static QString copyToTemporary(const QString &source, const QString &targetBeside, QString *error = nullptr,
                                   bool *noRoom = nullptr, HNXContentHash *hash = nullptr);

    // The same from a file the caller opened (and judged on that descriptor); in is read from
    // where it stands and left open. hashAsCopied: the hash is of the very bytes copied (they
    // pass through the program), for a source that may change meanwhile.
    static QString copyFromDescriptor(int in, const QString &targetBeside, QString *error = nullptr,
                                      bool *noRoom = nullptr, HNXContentHash *hash = nullptr,
                                      bool hashAsCopied = false);

    // Copies everything from in (from where it stands) to out; with writeBehind the copy is handed
    // to the disk in pieces as it goes (the caller syncs). With hash, the bytes copied are fed into
    // it (hashAsCopied as for copyFromDescriptor). False with error.
    static bool copyBetween(int in, int out, bool writeBehind, QString *error = nullptr, HNXContentHash *hash = nullptr,
                            bool hashAsCopied = false);

    // An empty file in the target's folder under a fresh temporary name, with the permissions the
    // target has (or a new file gets), for a writer that renames it over the target when done;
    // returns that name, or an empty string on failure.
    static QString createTemporary(const QString &targetBeside, QString *error = nullptr);

    // Temporary files of writes to target that were cut off (a crash, a killed process) are
    // named with this prefix and six characters.
    static QString temporaryPrefix(const QString &target);
    // The former diary a save keeps under a second name until it joins the backups
    // (temporaryPrefix + "backup"); removeLeftovers leaves it for the diary writer to place.
    static QString keptPreviousPath(const QString &target);
    // The oldest backup while a save sets it aside until the newest is in place
    // (temporaryPrefix + "oldest"): a leftover like the others once the save is cut off.
    static QString droppedBackupPath(const QString &target);
    // Removes them where they are regular files of this user that nobody has open; anything else
    // under such a name stays as it is.
    static void removeLeftovers(const QString &target);

    // Renames from to to in one step, replacing an existing to.
    static bool renameOver(const QString &from, const QString &to, QString *error = nullptr);

    // Removes a file's name at once but keeps its blocks until releaseHeldFiles: freeing a large
    // file can cost a good part of a second (and, on a file system mounted with discard, the
    // next journal commit as much), which an operation under way should not wait for.
    static bool removeLater(const QString &path);
    // Like renameOver, but a file that to replaced is freed only by releaseHeldFiles.
    static bool renameOverLater(const QString &from, const QString &to, QString *error = nullptr);
    // Frees the files removed or replaced "later", in the background.
    static void releaseHeldFiles();

    // Flushes the folder's entries (renames, new names) to disk.
    static bool syncDirectory(const QString &directory);
    // How often this process's copies and replaces have waited for the disk (each file or
    // folder sync), so that the cost of a save or an open can be counted.
    static quint64 diskSyncCalls();
    // The system's error number of the last failed copy or rename (errno), 0 when none failed.
    static int lastErrorNumber();
    static QString directoryOf(const QString &path);

private:
    // Opens a new temporary file beside the target with the target's permissions; -1 on failure
    // (nothing left behind then).
    static int openTemporaryBeside(const QString &targetBeside, QByteArray *name, QString *error);
};
