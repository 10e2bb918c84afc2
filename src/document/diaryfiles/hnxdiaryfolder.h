#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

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
        bool sameFile(const Look &other) const
        {
            return exists && other.exists && st.st_dev == other.st.st_dev && st.st_ino == other.st.st_ino;
        }
        // What it is, for the user: "eine Verknüpfung", "eine Pipe", ...
        QString kind() const;
    };

    HNXDiaryFolder() = default;
    // Opens folder (resolved once; a link in its path is followed here and never again).
    explicit HNXDiaryFolder(const QString &folder);
    // The folder a file lies in, and the file's name in it.
    static HNXDiaryFolder of(const QString &file, QString *name = nullptr);

    bool isOpen() const;
    int error() const { return m_error; }
    int descriptor() const;
    // The folder's resolved path, and the path of a name in it (for messages and for SQLite).
    QString path() const { return m_path; }
    QString filePath(const QString &name) const;

    Look look(const QString &name) const;
    static Look lookAt(int fd);

    // Opens name without following a link or waiting on a pipe (O_NOFOLLOW|O_NONBLOCK|O_CLOEXEC
    // are added); -1 with errno.
    int open(const QString &name, int flags, mode_t mode = 0600) const;
    // The same, kept only when the opened file is a regular file with one name (and, with
    // ownerOnly, of this user); otherwise -1 with errno ELOOP (a link), EISDIR (a folder), EMLINK
    // (more names) or EINVAL (anything else). The descriptor is in blocking mode.
    int openPlain(const QString &name, int flags = O_RDONLY, Look *look = nullptr, bool ownerOnly = false) const;
    // Creates name, which must not exist in any form (not even as a link to nothing).
    int createExclusive(const QString &name, mode_t mode = 0600, int flags = O_RDWR) const;
    // Creates a new file under prefix followed by six free characters; its name comes back.
    int createFresh(const QString &prefix, QString *name, mode_t mode = 0600) const;

    // Renames within the folder, or into another; replace false: an existing target is never
    // overwritten (EEXIST).
    bool rename(const QString &from, const QString &to, bool replace) const;
    bool renameInto(const QString &from, const HNXDiaryFolder &target, const QString &to, bool replace) const;
    // A second name of the file under existing (a link is linked as a link, never followed).
    bool link(const QString &existing, const QString &name) const;
    // The same, or a complete copy under name where the file system has no second names.
    bool secondName(const QString &existing, const QString &name) const;
    bool remove(const QString &name) const;
    // Removes name only while it is still the file seen.
    bool removeIfSame(const QString &name, const Look &seen) const;
    // Removes a leftover of the program's own under name: only a regular file of this user with
    // one name that nobody has open (a writer still at work keeps it); anything else stays.
    bool removeLeftover(const QString &name) const;
    // Whether fd is the only open descriptor of its file, in this process or any other (a write
    // lease is granted only then); false when that cannot be told.
    static bool openedOnlyHere(int fd);
    // Flushes the folder's entries (renames, new names) to disk.
    bool sync() const;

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

private:
    struct Handle;
    std::shared_ptr<Handle> m_handle;
    QString m_path;
    int m_error = 0;
};
