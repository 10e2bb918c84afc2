#pragma once

#include <QByteArray>

#include <atomic>
#include <functional>
#include <sys/types.h>
#include <vector>

// What this process stages outside its private folders: a folder of its own made beside a file's
// place under a fresh name, and in it the file (a save's copy, an output's, a file of a layout's
// run) that takes the place's name or goes once its work is done, stays where it is when the
// process is killed in between. The record in the process's own folder (HNXTempFolder::process())
// notes each such entry before it gets its name (the folder it lies in, reached as the door
// reaches it, with its device and inode; the name; the file or folder made, by its device and
// inode, noted before it has its name where that can be, else at once after), notes a file that
// may come to lie under a staged name in its place (the file a placement replaced), and notes it
// settled once it has taken its name or gone. It also keeps the plans of placements of several
// files while they are under way (see placing()). A process that is gone is known by its folder (see
// HNXTempFolder); what its record names and never settled, and what still lies there as the very
// entry made, was made by it: it is removed, and nothing else, whatever its name.
//
// Each note is one small write to the record, not synced: a kill loses none. A power cut may lose
// the last notes, or the whole record where the temporary folder is kept in memory; what was
// staged then stays where it is, under a name that says what it is. The record is rewritten with
// only what is unsettled whenever it has grown to several times that, so that it stays small
// however long the process runs.
//
// A staged name carries the letters of its process's folder (tag()), so that a later process
// finds the record that proves it without looking at any other.
class HNXStagingRecord
{
public:
    struct File {
        QByteArray name;
        dev_t device = 0;
        ino_t inode = 0;
        qint64 birth = 0; // nanoseconds since the epoch; 0 where the file system does not tell
        // Whether the entry made was noted (device, inode, birth); a folder is noted only once it
        // has its name, so a kill in between leaves one noted by its name alone.
        bool made = false;
        // A file noted as one that may come to lie under the name in place of the one staged
        // there (the file a placement replaced): removed whatever other names it has.
        bool replaced = false;
    };
    // A folder of a record with the files staged in it that never settled.
    struct Folder {
        QByteArray path; // as the door reached it
        dev_t device = 0;
        ino_t inode = 0;
        std::vector<File> files;
    };

    // The letters of this process's folder that a staged name carries; empty where the process
    // has no folder to keep its record in (a staged name then proves nothing).
    static QByteArray tag();

    // Notes that name is staged in the folder (its device and inode, the path it was reached by):
    // with fd, the file already made without a name, which is to take that name; without, a file
    // about to be made under it (made() or abandoned() follows). A number for those notes, 0 where
    // none could be made (the file is staged all the same: a kill then leaves it for good).
    static quint64 intend(dev_t folderDevice, ino_t folderInode, const QByteArray &folderPath, const QByteArray &name,
                          int fd = -1);
    // Notes that the file fd may come to lie under name in the folder in place of what was staged
    // there (the file a placement takes out of the way); settled as a staged name is.
    static void expect(dev_t folderDevice, ino_t folderInode, const QByteArray &folderPath, const QByteArray &name,
                       int fd);
    static void made(quint64 entry, int fd);
    // The name was not given after all (it was taken), or the file went without it.
    static void abandoned(quint64 entry);
    // Notes that the name staged in the folder took its place or went; nothing where none was.
    static void settled(dev_t folderDevice, ino_t folderInode, const QByteArray &name);
    // The record's name in the process's folder, made there when the process first stages a file.
    static constexpr char FileName[] = ".staged";

    // Whether anything staged is still unsettled.
    static bool anyStaged();

    // The unsettled entries of the record in the process folder held by processFolder, by folder;
    // a damaged line is passed over, and what only it would prove is not taken as proved. At most
    // MaxRecordBytes of the record are read. *readable: whether the folder has no record or its
    // record was read; false where it could not be opened or read (no descriptor left, a
    // read error, no regular file).
    static std::vector<Folder> read(int processFolder, bool *readable = nullptr);
    static constexpr qint64 MaxRecordBytes = qint64(16) << 20;

    // When the file under name in folder (not followed), or with an empty name the file fd, was
    // made, as File::birth holds it: a file made anew under a name may get the inode number of
    // one removed just before, never its time of birth.
    static qint64 birth(int folder, const QByteArray &name);

    // A placement of several files that take their names all or none: its plan (the program's
    // door writes and reads it; the record keeps it as it is) is noted, and flushed to disk,
    // before its first rename; noted done once every file has its name (what the files replaced
    // may still lie in the program's folders then); and ended once nothing of it is left to do.
    // A number for those notes, 0 where the plan could not be noted.
    static quint64 placing(const QByteArray &plan);
    static void placed(quint64 placement);
    static void placementEnded(quint64 placement);
    struct Placement {
        QByteArray plan;
        bool done = false;
    };

    // Removes, in one folder of a gone process's record (all: every folder of that record), the
    // entries that are still the entries made; supplied by the layer of the program's door, which
    // judges the folder's path as every route does. Without one nothing is removed.
    using Remover = std::function<void(const Folder &folder, const std::vector<Folder> &all)>;
    static void setRemover(Remover remover);
    // Finishes (done) or undoes a placement a gone process did not end, before its staged files
    // are removed; supplied by the layer of the program's door, as the remover is.
    using PlacementMender = std::function<void(const Placement &placement)>;
    static void setPlacementMender(PlacementMender mender);
    // The placements the record in the process folder held by processFolder did not end.
    static std::vector<Placement> placements(int processFolder);
    // Has the remover remove what the record in the gone process's folder held by processFolder
    // names; false where that is not done (a stop came, the record cannot be read, or no remover
    // is there), so that the folder and its record stay for a later start.
    static bool removeRecorded(int processFolder, const std::atomic<bool> *stop);
};
