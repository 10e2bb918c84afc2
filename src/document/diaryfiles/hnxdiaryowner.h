#pragma once

#include "hnxdiaryfolder.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// The one owner of an open diary's files for the whole run, from open to close.
//
// It holds the diary's lock: an open-file-description lock (and an flock) on the lock file
// beside the diary ("<diary>.udf"), taken on a descriptor that stays open for the run, so that
// no other descriptor of the process can drop it (unlike SQLite's fcntl locks, which any close of
// the same file in the process drops), and a lock on one byte of the diary file itself far beyond
// SQLite's, so that a lock file removed by hand lets nobody in. The lock file's four lines (who,
// where, since when) are written through that descriptor.
//
// What it cannot open, read or lock it counts as held by someone it cannot name: a lock file of
// another user it may not read, a link, a FIFO, a folder, a file too long or no text.
//
// The working copy lives in a private folder of this user (mode 0700) under the application's
// data folder, one sub-folder per diary keyed by its real path, with a small record of the
// diary state it was made from. Only this user can put anything beside it, so SQLite never meets
// a journal, log or link there that this run did not make. A working copy an earlier run left
// (there, or beside the diary where earlier versions kept it) is adopted only as a regular file
// of this user through a private copy; anything else is kept aside and the user told.
//
// Every replace of the open diary (save, save as) goes through here. Its texts belong to the
// document's.
class HNXStagedFile;

class HNXDiaryOwner
{
    Q_DECLARE_TR_FUNCTIONS(HNXDocument)

public:
    HNXDiaryOwner() = default;
    ~HNXDiaryOwner();
    HNXDiaryOwner(const HNXDiaryOwner &) = delete;
    HNXDiaryOwner &operator=(const HNXDiaryOwner &) = delete;

    // The file a diary path stands for: a symbolic link resolved to the real file (once, at
    // open; everything after uses this), else the absolute path.
    static QString resolve(const QString &diaryPath);
    // Whether path names a file this process holds as a diary's lock file or working copy: such
    // a file must not be opened for a look (closing that descriptor would drop SQLite's locks).
    static bool heldByThisProcess(const QString &path);
    // The same for a file looked at, and also for one that anything else in the process (SQLite
    // on a database it has open) holds a record lock on, as the kernel's lock table says: closing
    // any descriptor of such a file drops those locks. True when the table cannot be read.
    static bool heldByThisProcess(const HNXDiaryFolder::Look &file);
    // Closes a descriptor opened only to look at a file, unless this process holds that file:
    // then it stays open until the process no longer does (a later call closes it), so that the
    // close drops no lock.
    static void closeAfterLook(int fd);
    // What an earlier run left of the diary's working copy that an open would have to judge (in
    // the private folder, or beside the diary under the user's or the real path): its path, empty
    // when there is none. Looks only.
    static QString leftCopyOf(const QString &diaryPath);
    // Why a diary cannot be kept under the name at diaryPath (the file it leads to): the names a
    // save makes beside it (its in-flight name, the longest) would be longer than its folder's
    // file system allows; empty when they fit.
    static QString nameTooLongText(const QString &diaryPath);
    // The private folder of a diary's working copy, and the working copy's name in it.
    static QString privateFolderFor(const QString &diaryPath);
    static QString workingCopyFor(const QString &diaryPath);

    // A diary's lock, held for as long as a route acts on it (a replace, the shared-folder pass):
    // taken, not probed, so that an instance that comes meanwhile finds the diary held. It makes
    // nothing: it locks the lock file where there is one, and the diary file itself. While it is
    // taken, replaces of the route may pass callerHolds (HNXDiaryReplace::Request); a second Hold
    // of the same diary is refused.
    class Hold
    {
    public:
        explicit Hold(const QString &diaryPath);
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        // False: a running instance (this one's open diary too) holds it, or that cannot be told.
        bool isTaken() const { return m_taken; }
        // "Datenbank in Bearbeitung": who holds it, as far as its lock file tells.
        QString inUseText() const { return m_inUseText; }
        // Why it is not taken when a link on the way to the diary's folder is one the door does
        // not follow (another user's, or in a folder others may write): the link, its owner and
        // where it points; empty otherwise. Nobody is said to hold the diary then.
        QString linkRefusal() const { return m_linkRefusal; }

    private:
        int m_lockFd = -1;
        int m_diaryFd = -1;
        bool m_taken = false;
        QString m_inUseText;
        QString m_linkRefusal;
    };

    enum Claim {
        Claimed,      // this run holds the diary
        Unlockable,   // no lock file can be made, a stale one replaced (a folder only to read) or
                      // its lines written (error says why); nobody else holds it, but this run
                      // cannot keep others out
        InUse,        // another run holds it, or its lock file cannot be read; inUseText says so
        Inaccessible, // the diary is the user's own, but their rights do not let them open it;
                      // inUseText says so
        Failed,       // the private folder cannot be made; error says why
        ReadOnly      // another user's file nobody holds lies under the lock name: it stays as it is,
                      // this run holds the diary by the diary file's own lock only and does not
                      // save it under its name (lockFileOwner says whose it is; inUseText is what
                      // refuses another route the diary)
    };
    // Takes the lock of the diary at diaryPath (resolved) and writes this run's lines into the
    // lock file; formerLockLines are those an earlier run left (formerLockExisted: there was a
    // lock file). A second instance gets InUse with the holder's lines in inUseText.
    Claim claim(const QString &diaryPath, QString *inUseText, QString *error);
    // The same for a diary judged through its folder's door (the name is not resolved again).
    Claim claim(const HNXDiaryFolder::Place &diary, QString *inUseText, QString *error);
    // The system's error number behind the last claim that came back Unlockable (0: none known).
    int claimErrorNumber() const { return m_claimErrorNumber; }
    // This run holds the diary (also ReadOnly).
    bool isClaimed() const { return m_fd >= 0 || !m_lockFileOwner.isEmpty(); }
    // This run holds the lock file and writes its lines.
    bool holdsLockFile() const { return m_fd >= 0; }
    // The user another user's file under the lock name belongs to (ReadOnly); empty otherwise.
    QString lockFileOwner() const { return m_lockFileOwner; }
    QString diary() const { return m_diary; }
    QString lockPath() const { return m_lockPath; }
    QString workingCopy() const { return m_workingCopy; }
    QStringList formerLockLines() const { return m_formerLines; }
    bool formerLockExisted() const { return m_formerExisted; }

    // What an earlier run left of this diary's working copy and what became of it.
    struct Leftovers {
        bool adopted = false;     // the working copy of a run of this user is this run's now
        QString openedAt;         // when that run opened the diary ("<date> um <time> Uhr")
        QStringList notices;      // what was kept aside and where, for the user
        bool heldByOlder = false; // an earlier program version holds a working copy beside the diary
        QString failure;          // a kept-aside move failed; nothing was taken over
    };
    // Looks at both places (the private folder, beside the diary under the user's and the real
    // path) and adopts or keeps aside what it finds. Call after claim. userPath is the name the
    // user opened the diary by; later saves refuse once it no longer leads to the diary.
    Leftovers takeLeftovers(const QString &userPath);

    // Tidies what saves and saves as of other files in the diary's folder left when they were cut
    // off: the copies their processes staged there (HNXStagedLeftovers), and the lock file of a
    // save as whose file never came, where it is this user's on this computer and nobody holds it.
    // Only regular files of this user are removed; anything else stays as it is.
    static void tidyFolderOf(const QString &diaryPath);

    // The working copies of crashed runs whose diary is gone from where it was (renamed, moved,
    // its drive elsewhere): each is kept aside in the private "kept" folder, never removed, and
    // what to tell the user is returned (where each lies now and which diary it was).
    static QStringList keepAsideCopiesOfLostDiaries();
    // The folder where working copies that were not taken over are kept.
    static QString keptFolder();

    // When a run opened its diary, as its working copy's record holds it, for the user in the
    // language of this run. (Added with the language-neutral record.)
    static QString openedAtText(const QString &recorded);

    // Makes the working copy from source (the diary, or a recovered copy of it): read without
    // following a link, written to a new file in the private folder. False with error.
    bool makeWorkingCopy(const QString &source, QString *error);
    // Drops the working copy this run made (an open that was refused).
    void discardWorkingCopy();

    // The diary's lock on a file that is to take the diary's place (staged for it), taken on the
    // very file staged before it takes the name, so that the diary is never without it
    // (HNXDiaryReplace::Request's beforeRename); once it is the diary, incomingInPlace makes it the
    // lock held, and dropIncoming lets it go when it did not become the diary.
    std::function<bool(const HNXStagedFile &)> incomingLocker();
    void incomingInPlace();
    void dropIncoming();

    // Saves the working copy over the diary, as HNXDiaryWriter::save does, and notes the new
    // diary state. The lock is held all through. The diary is the file the open resolved: when its
    // name no longer leads there (a link or another file put in its place, the name the user
    // opened now leading elsewhere), nothing is written and the user is told.
    bool save(int numberOfBackups, bool rotate, const std::function<void()> &beforeMessage);
    // Why the diary's name no longer leads to the file this run holds: what lies there now (a
    // pipe, a link and where it leads, a folder, another user's or another file, nothing); empty
    // while it does.
    QString whyNotTheDiary() const;
    // When the diary was replaced or moved since it was opened, tells the user so and that it is
    // not saved over (beforeMessage runs first), and returns true.
    bool refuseReplaced(const std::function<void()> &beforeMessage = {}) const;
    enum SaveAs { SavedAs, TargetInUse, SaveAsFailed };
    // Saves workingCopy (the document's: this run's, or a new diary's) as target: takes the
    // target's lock first (a target another run holds is refused, inUseText says who), writes
    // it, moves the working copy into the target's private folder and lets the former diary go.
    SaveAs saveAs(const QString &workingCopy, const QString &target, QString *inUseText);

    // At close: removes the working copy with its private folder (unless keepWorkingCopy) and
    // the lock file, then lets the lock go. False when the working copy could not be removed
    // (the lock is let go, the lock file stays).
    bool release(bool keepWorkingCopy = false);
    // Puts the lines an earlier run wrote back into the lock file (the open is refused because
    // that run still holds the diary in its own way).
    void restoreFormerLines();
    // Lets the lock go and leaves every file as it is.
    void abandon();

private:
    bool ensurePrivateFolder(const QString &folder, QString *error) const;
    void writeRecord(const QString &openedAt, const QByteArray &hash);
    bool diaryUnchangedSinceRecord(QString *openedAt) const;
    QString keepAsidePrivate(const QString &label);
    void noteDiary();
    bool adoptThroughCopy(const QString &legacy, QString *error);
    void handleLegacy(const QString &legacy, Leftovers *found);
    void handlePrivate(Leftovers *found);
    // What lies in the private folder under the names of the working copy's journal and log when
    // the copy itself is gone: regular files of this user are removed, anything else is kept
    // aside and named in notices. False when something stays that SQLite would meet.
    bool clearPrivateSideFiles(QStringList *notices) const;
    void letGo(bool removeLockFile);
    void holdDiaryFile(int fd);
    bool lockIncoming(const HNXStagedFile &staged);
    void unlockDiaryFile();
    void setWorkingCopy(const QString &path);
    bool writeLines(const QByteArray &lines);

    int m_fd = -1;
    QString m_lockFileOwner;
    // The door of the diary's folder, and the names of the diary and its lock file in it.
    HNXDiaryFolder m_folder;
    QString m_diaryName;
    QString m_lockName;
    // The diary file, held open for its lock while the lock file is held.
    int m_diaryFd = -1;
    // The file about to become the diary, locked before its rename.
    int m_incomingFd = -1;
    quint64 m_lockedDiaryDevice = 0;
    quint64 m_lockedDiaryInode = 0;
    QString m_diary;
    QString m_lockPath;
    QString m_workingCopy;
    QStringList m_formerLines;
    bool m_formerExisted = false;
    int m_claimErrorNumber = 0;
    bool m_madeWorkingCopy = false;
    QString m_userPath;
    // The diary's file as the open (or the last save) left it.
    bool m_diaryKnown = false;
    quint64 m_diaryDevice = 0;
    quint64 m_diaryInode = 0;
    // The working copy's file, while it is counted among the files this process holds.
    bool m_workingCopyHeld = false;
    quint64 m_workingCopyDevice = 0;
    quint64 m_workingCopyInode = 0;
};
