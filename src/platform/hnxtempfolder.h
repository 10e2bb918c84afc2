#pragma once

#include "hnxstagingrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <vector>

// The program's private folders (mode 0700). Each process has one folder of its own,
// "merkfolio-XXXXXX" (process()), and makes every other private folder inside it, so that what a
// kill leaves goes with it. That folder lies in the temporary folder in force where that folder
// is fit for private files, and in a folder of the user's cache where it is not: where others may
// write it without the sticky bit, where it is another user's, or where it is reached through a
// link another user could have made or changed. Once made, a folder is held by its descriptor.
//
// A process's folder is known as the program's by what it holds, never by its name alone. It is
// made under a passing name, gets an owner file (mode 0600, naming the folder) whose lock its
// process holds for as long as it lives, and only then takes its name, which nothing may hold
// already. A folder of this user under exactly that name pattern, mode 0700, whose owner file
// names it and can be locked by anyone else, was left by a process that ended without removing
// it (a kill, a crash); nothing else is removed, whatever its name and age. Such leftovers go in
// one background task, one folder at a time, through descriptors and never through a link; what
// the folder's record says its process staged elsewhere goes first (HNXStagingRecord), the owner
// file last, so that a removal cut short is found again.
class HNXTempFolder
{
    Q_DECLARE_TR_FUNCTIONS(HNXTempFolder)

public:
    // A folder "<prefix>XXXXXX" of its own inside this process's folder, removed when the object
    // goes.
    explicit HNXTempFolder(const QString &prefix);
    ~HNXTempFolder();
    HNXTempFolder(const HNXTempFolder &) = delete;
    HNXTempFolder &operator=(const HNXTempFolder &) = delete;

    // Made (and, for a process's folder, locked); errorString() says why not, for the user (for a
    // process's folder: where it could be made neither in the temporary folder nor in the cache's,
    // both folders and why).
    bool isValid() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }
    // The folder, held since it was made; names in it are reached relative to it.
    int descriptor() const { return m_fd; }
    // A name that leads to name in this very folder through its descriptor, whatever has become
    // of the folder's path since: for a library that must be given a name to write.
    QString descriptorPath(const QString &name) const;

    // The name of a process's folder, followed by six letters or digits.
    static QString programPrefix();
    // The six letters that follow it in this folder's name; empty for a folder of another name.
    QByteArray tag() const;
    // This process's folder for the temporary folder in force, made on first use there and
    // removed when the process ends regularly.
    static HNXTempFolder &process();
    // A template for QTemporaryDir inside this process's folder (name followed by "-XXXXXX"); one
    // that nothing can be made under where the process has no folder.
    static QString nameTemplate(const QString &name);

    // Judges folder for private folders the way every folder on a path is judged and returns it
    // held by a new descriptor, or -1 and why not (for the debug output). With make, what is
    // missing of its path is made, the last folder with mode 0700. The layer of the program's
    // door supplies it; without one only the folder itself is looked at, and none is made.
    using FolderJudge = std::function<int(const QString &folder, bool make, QString *why)>;
    static void setFolderJudge(FolderJudge judge);
    // Why the folder held by folder is no place for private folders, for the user, as far as the
    // folder itself tells: another user's, one others may write without the sticky bit, one this
    // user may not make files in (by its modes, its access lists or a file system mounted
    // read-only), or one on a disk with less room than MinimumRoom. Empty when it is one.
    static QString whyUnfit(int folder);
    // The room a folder's disk must have left to hold the program's private files.
    static constexpr qint64 MinimumRoom = qint64(1) << 20;
    // The folder process() makes its folder in: the temporary folder in force when it is fit,
    // else the private one in the user's cache folder; empty when neither is.
    static QString base();

    // Has the background task remove the folders left by this user's processes that ended
    // without removing them, in the temporary folder in force (when it is fit) and in the cache
    // folder's; returns at once.
    static void removeLeftovers();

    // The unsettled files of the record of the process's folder with this tag, in the temporary
    // folder in force (when it is fit) or in the cache folder's, where that folder is proved left
    // by a process that is gone; nothing where it is not.
    static std::vector<HNXStagingRecord::Folder> stagedByGone(const QByteArray &tag);

    // Tests: waits until the background task has nothing left to do; false when it still had
    // after timeoutMs.
    static bool waitForRemovals(int timeoutMs);
    // Tests: called while a process's folder is made, with the step done ("owner file made",
    // "named") and the folder's path then.
    static void setMakingWatcher(std::function<void(const QString &step, const QString &folder)> watcher);

private:
    struct Own {
    };
    // A process's folder (see the class comment), made in the folder held by base.
    HNXTempFolder(Own, int base, const QString &basePath);
    void makeOwn(const QString &basePath);

    QString m_path;
    QString m_error;
    QByteArray m_name; // its name in m_parent
    int m_fd = -1;
    int m_parent = -1; // the folder it lies in, held
    int m_lock = -1;   // a process's folder: its owner file, locked
};
