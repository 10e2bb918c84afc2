#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// The one door to the files beside a diary, in a diary's private working-copy folder and in the
// shared folder. The folder is resolved once and held open by a descriptor; every name in it is
// reached relative to that descriptor, never by a path judged as a string and opened again later:
// opens never follow a link nor wait on a pipe, renames that must not overwrite say so to the
// kernel, and what is done with a file depends on what fstat says of the opened file.
//
// A name the program uses that holds anything but a regular file with one name (a link, a pipe,
// a folder, a device, a second name of another file) is kept aside by keepAside, the one place
// that names and moves files aside: "<name>.<label>-<date>-<time>.<ending>-kept", where ending is
// the file's own (mf2 for a diary, mdd for a master-data file), so that no kept file shows among
// the diaries of the open dialog and no two kept files share a name.
//
// The folder itself is reached from the root one name at a time, each held by its descriptor; a
// link on the way is followed only when no other user could have made or changed it (it is the
// user's own or the system's, in a folder nobody else may write). Any other link refuses the
// folder: it is not opened, and linkRefusal() names the link and why.
//
// Names are plain names of the folder (no "/", no "." or ".."); the walk to a name is the one
// the platform layer makes beneath a folder (HNXRegularFile::openBeneath), so no link is
// followed on the way. No other code creates, writes, renames or removes a file by its path in
// the diary-file, owner and synchronisation code: a check in the suite looks for such calls.
class HNXDiaryFolder
{
    Q_DECLARE_TR_FUNCTIONS(HNXDiaryFolder)

public:
    // What lies under a name (not followed), or what an opened descriptor is.
    struct Look {
        bool exists = false;
        int error = 0; // errno of a look that failed otherwise than with "no such file"
        struct stat st = {};

        bool regular() const { return exists && S_ISREG(st.st_mode); }
        bool link() const { return exists && S_ISLNK(st.st_mode); }
        bool folder() const { return exists && S_ISDIR(st.st_mode); }
        // A regular file with no other name: the only kind of file a route reads or writes.
        bool plain() const { return regular() && st.st_nlink == 1; }
        // A plain file of this user: the only kind a route replaces by a file of its own.
        bool own() const { return plain() && st.st_uid == ::geteuid(); }
        bool sameFile(const Look &other) const
        {
            return exists && other.exists && st.st_dev == other.st.st_dev && st.st_ino == other.st.st_ino;
        }
        // The same file, of the same kind and owner: a file another user made in its place after
        // the look may have got its number, never its owner.
        bool sameEntry(const Look &other) const
        {
            return sameFile(other) && (st.st_mode & S_IFMT) == (other.st.st_mode & S_IFMT) &&
                   st.st_uid == other.st.st_uid;
        }
        // What it is, for the user: "eine Verknüpfung", "eine Pipe", ...
        QString kind() const;
    };

    // A name judged once: the door of its folder, the name in it, and what lay there then. The
    // routes carry it on instead of the path, so that nothing resolves the name again.
    struct Place;

    HNXDiaryFolder() = default;
    // Opens folder (resolved once, as the class comment says, and never again).
    explicit HNXDiaryFolder(const QString &folder);
    // The folder a file lies in, and the file's name in it.
    static HNXDiaryFolder of(const QString &file, QString *name = nullptr);
    // Where path leads when it is walked as a door walks to its folder: links on the way, and one
    // under the last name, followed only where the user may rely on them (the last name is not
    // opened). path itself, made absolute, where the walk does not get through.
    static QString reachedPath(const QString &path);
    // The words of linkRefusal() for a link that reachedPath()'s walk to path does not follow (on
    // the way to the last name, or on the way a link under it leads); empty when there is none. A
    // link under the last name itself is left to the route that uses the name.
    static QString pathRefusal(const QString &path);
    // The same, with a link under the last name that the walk does not follow (a diary's own
    // name that is another user's link) named too.
    static QString nameRefusal(const QString &path);
    // The folder of path and what lies under its name, looked at without following a link.
    static Place place(const QString &path);
    // The folder at path, made with what is missing of its path (as mkpath would, the last
    // component with mode); links on the way are judged as for any folder.
    static HNXDiaryFolder made(const QString &path, mode_t mode = 0777);
    // A folder beneath this one, reached without following a link; made with mode when missing
    // and make is set. Only a folder is opened.
    HNXDiaryFolder subfolder(const QString &name, bool make = false, mode_t mode = 0700) const;
    // What the folder itself is (fstat of the descriptor).
    Look self() const;
    // Whether nobody but this user may put a name into the folder (it is this user's or the
    // system's, and neither its group nor others may write it).
    bool writableByOthers() const;
    // Gives the folder mode (a private folder that came with wider rights).
    bool restrict(mode_t mode) const;

    bool isOpen() const;
    int error() const { return m_error; }
    // Why the folder was not opened when a link on its path was not followed: the link, its
    // owner, where it points and why it is not relied on, for the user; empty otherwise.
    QString linkRefusal() const { return m_refusal; }
    int descriptor() const;
    // The folder's resolved path, and the path of a name in it (for messages and for SQLite).
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;

    Look look(const QString &name) const;
    static Look lookAt(int fd);

    // Opens name without following a link (the walk beneath the folder refuses one) or waiting on
    // a pipe (O_NONBLOCK is added); -1 with errno.
    int open(const QString &name, int flags, mode_t mode = 0600) const;
    // The same, kept only when the opened file is a regular file with one name (and, with
    // ownerOnly, of this user); otherwise -1 with errno ELOOP (a link), EISDIR (a folder), EMLINK
    // (more names) or EINVAL (anything else). The descriptor is in blocking mode.
    int openPlain(const QString &name, int flags = O_RDONLY, Look *look = nullptr, bool ownerOnly = false) const;
    // Creates name, which must not exist in any form (not even as a link to nothing).
    int createExclusive(const QString &name, mode_t mode = 0600, int flags = O_RDWR) const;
    // Creates a new file under prefix followed by six free characters; its name comes back.
    int createFresh(const QString &prefix, QString *name, mode_t mode = 0600) const;
    // A folder of the program's own in this one (mode 0700, this user's; with the set-group-ID bit
    // where this folder passes it on, so that files made in it get this folder's group), under
    // prefix followed by the letters of the process's record (HNXStagingRecord::tag) and six of
    // its own, reached by its descriptor: no other user can name an entry in it. It is noted in
    // the process's record before it has its name and, once made, as the very folder made; its
    // removal through the door notes it settled. Files made in it (createRecorded) are noted the
    // same way.
    HNXDiaryFolder makePrivate(const QString &prefix, QString *name) const;
    // Exchanges what lies under name here and under otherName in other, in one step; both must
    // exist. False with errno (EINVAL where the file system cannot).
    bool exchange(const QString &name, const HNXDiaryFolder &other, const QString &otherName) const;
    // Opens what lies under name, whatever it is, without following it or needing any right to
    // it: held, the file cannot go and another take its number. -1 with errno.
    int hold(const QString &name) const;
    // The names in the folder, read through its descriptor.
    QStringList names() const;
    // Where the link under name points; empty when name is no link.
    QString linkTarget(const QString &name) const;

    // Renames within the folder, or into another; replace false: an existing target is never
    // overwritten (EEXIST).
    bool rename(const QString &from, const QString &to, bool replace) const;
    bool renameInto(const QString &from, const HNXDiaryFolder &target, const QString &to, bool replace) const;
    // A second name of the file under existing (a link is linked as a link, never followed).
    bool link(const QString &existing, const QString &name) const;
    // The same, the second name in another folder (of the same file system).
    bool linkInto(const QString &existing, const HNXDiaryFolder &target, const QString &name) const;
    // Whether an exchange failed with err because the file system cannot exchange two names (NFS,
    // CIFS, many FUSE file systems), not because of the names.
    static bool cannotExchange(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP; }
    // The same, or a complete copy under name where the file system has no second names.
    bool secondName(const QString &existing, const QString &name) const;
    bool remove(const QString &name) const;
    // Removes the name at path through the door of its folder (a link goes as a link).
    static bool removeAt(const QString &path);
    // Removes name only while it is still the file seen (in a folder others may write: taken
    // into a folder of the program's own first and removed there only when it is that file).
    bool removeIfSame(const QString &name, const Look &seen) const;
    // The same; the blocks of the file removed are freed only by HNXSafeFile::releaseHeldFiles.
    bool removeLaterIfSame(const QString &name, const Look &seen) const;
    // Removes a leftover of the program's own under name: only a regular file of this user with
    // one name that nobody has open (a writer still at work keeps it); anything else stays.
    bool removeLeftover(const QString &name) const;
    // Removes the empty folder under name.
    bool removeFolder(const QString &name) const;
    // The same, only while name still holds the folder seen.
    bool removeFolderIfSame(const QString &name, const Look &seen) const;
    // Whether fd is the only open descriptor of its file, in this process or any other (a write
    // lease is granted only then); false when that cannot be told.
    static bool openedOnlyHere(int fd);
    // Flushes the folder's entries (renames, new names) to disk.
    bool sync() const;

    // The words for a name that holds something a route does not replace: oddFileText for what
    // is no plain file, with ownOnly foreignFileText for another user's file; empty for nothing or
    // a plain file (of this user, with ownOnly). kept: where it was kept aside (empty: the route
    // was not carried out).
    static QString refusalText(const QString &path, const Look &found, const QString &kept = QString(),
                               bool ownOnly = false);
    static QString foreignFileText(const QString &path, const Look &found, const QString &kept);
    // A file of the user's own at path that their rights do not let them open: nothing can be
    // told of who has it open, so it is not replaced.
    static QString ownInaccessibleText(const QString &path);
    // What lies under a name and whose it is, for the user: "ein Ordner des Benutzers eva", or
    // only what it is when it is the user's own.
    static QString kindAndOwner(const Look &found);
    // The far end of the link at link, judged through its own folder's door, when the user may
    // rely on the link: it is the user's own, lies in a folder no one else may write, and leads
    // (directly) to a plain file of the user that starts as an SQLite database does. Otherwise
    // an invalid place and why not, for the user.
    static Place followTrusted(const Place &link, QString *why);

    // A free name for a file kept aside (see the class comment); taken names count as used.
    QString keptName(const QString &namedAfter, const QString &label, const QStringList &taken = {}) const;
    enum class Aside {
        Move, // the file goes aside under the new name
        Copy  // the file stays and gets the new name as a second one (or a copy where no link can be made)
    };
    // The one keep-aside: the file under name goes aside with its side files (journal, log, the
    // log's index; a spent journal is removed instead), all or nothing, named after namedAfter
    // (by default name itself) with label, into target (by default this folder). Nothing is
    // opened or followed for a move, whatever lies under the name; side files whose file is gone
    // are moved alone. Returns the kept name's full path, empty when nothing could be moved.
    QString keepAside(const QString &name, const QString &label, Aside how = Aside::Move,
                      const QString &namedAfter = QString(), const HNXDiaryFolder *target = nullptr,
                      const QStringList &taken = {}) const;
    // The words every route uses for a name that held no file the program could use and was
    // kept aside (kept) or could not be (kept empty).
    static QString oddFileText(const QString &path, const Look &found, const QString &kept);

    // How the user opens a kept file, which the open dialog does not list among the diaries.
    static QString openKeptText();

    // Labels of kept files (translated into the user's language for the file name).
    static QString keptLabel(const QString &label);

    // Tests: watcher is called with the folder of each staged file just made (HNXStagedFile) and
    // its name there (the program's own folder beside the place, "/", the file's name in it),
    // before anything is written to it; an empty one ends the watch.
    static void setStagingWatcher(std::function<void(const HNXDiaryFolder &, const QString &)> watcher);
    // Tests: watcher is called with the folder and the names before each rename within a folder
    // or out of it (from, to), and before a staged file takes its place (folder: the place's,
    // from: its name as the staging watcher has it), so that a process can be ended, or another
    // user act, at any step of a save; an empty one ends the watch.
    static void setRenameWatcher(std::function<void(const HNXDiaryFolder &, const QString &, const QString &)> watcher);
    // Tests: watcher is called with the folder and the name (in it) before each exchange of two
    // names, after every look and hold that comes before it; an errno it returns refuses the
    // exchange with that error, as a file system that cannot exchange does (0: it goes on). An
    // empty one ends the watch.
    static void setExchangeWatcher(std::function<int(const HNXDiaryFolder &, const QString &)> watcher);
    // Tests: watcher is called with the folder and the name the moment a staged file or the
    // program's own folder beside a place has its name, before anything else is noted of it.
    static void setNamingWatcher(std::function<void(const HNXDiaryFolder &, const QString &)> watcher);
    // A name by which SQLite (or any reader) opens the very file fd holds, whatever has taken
    // the file's own name since.
    static QString descriptorPath(int fd);
    // What path leads to (a link followed) when it is something that is read without end or not
    // at all ("eine Pipe", "ein Gerät", "ein Ordner", ...); empty for a regular file or nothing.
    static QString kindUnlessRegular(const QString &path);

private:
    friend class HNXStagedFile;
    explicit HNXDiaryFolder(int fd, const QString &path);
    void walk(const QString &folder, bool make, mode_t mode);
    // A new file under prefix followed by the record's tag and six free characters, noted in the
    // record before it has its name.
    int createRecorded(const QString &prefix, QString *name, mode_t mode) const;
    // Whether the folder is open and name one of its names; false with errno otherwise.
    bool reaches(const QString &name) const;
    // renameInto without the test's watch.
    bool move(const QString &from, const HNXDiaryFolder &target, const QString &to, bool replace) const;
    // Notes in the record that the file fd may come to lie under name (a placement's exchange).
    void noteReplaced(const QString &name, int fd) const;
    static void watchStaging(const HNXDiaryFolder &folder, const QString &name);
    static void watchRename(const HNXDiaryFolder &folder, const QString &from, const QString &to);
    // Notes a name of the folder gone (renamed or removed) in the record.
    void settled(const QByteArray &name) const;
    struct Handle;
    std::shared_ptr<Handle> m_handle;
    QString m_path;
    QString m_refusal;
    int m_error = 0;
};

struct HNXDiaryFolder::Place {
    HNXDiaryFolder folder;
    QString name;
    Look seen;
    bool isValid() const { return folder.isOpen() && !name.isEmpty(); }
    QString path() const { return folder.filePath(name); }
    // Whether the name still holds what was seen (the same file, or still nothing).
    bool unchanged() const;
};
