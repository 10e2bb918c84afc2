#pragma once

#include <QByteArray>
#include <QString>

// A private folder of the program in the temporary folder ("<prefix>XXXXXX", made by mkdtemp with
// mode 0700), with an owner file whose lock the making process holds for as long as the folder is
// in use: a folder whose owner file can be locked by anyone else was left by a process that ended
// without removing it (a kill, a crash), and is removed at the next start (removeLeftovers). The
// owner file goes last, so that a removal cut short is found again.
class HNXTempFolder
{
public:
    // How the folder is removed when the object goes.
    enum class Removal {
        Here, // at once, before the destructor returns
        Apart // by a thread of its own (the files a run made are bounded in number, but removing them
              // never holds the program's window); the lock stays held until the folder is gone
    };
    // What removeLeftovers makes of a folder without an owner file.
    enum class Ownerless {
        // Removed once it has not changed for a minute: a folder lacks it only for the moment between
        // its making and the owner file's, or because what ran in it removed it.
        AfterAMinute,
        // Only the program writes in it, and a folder of an earlier program version has none: removed
        // when it has not changed since before the system started, else only when it is empty and has
        // not changed for a minute (a removal cut short once the owner file had gone).
        FromBeforeTheStart
    };

    explicit HNXTempFolder(const QString &prefix, Removal removal = Removal::Here);
    ~HNXTempFolder();
    HNXTempFolder(const HNXTempFolder &) = delete;
    HNXTempFolder &operator=(const HNXTempFolder &) = delete;

    // Made and locked; errorString() says why not.
    bool isValid() const { return m_lock >= 0; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // The program's own folders ("merkfolio-XXXXXX").
    static QString programPrefix();
    // This process's folder of the program's own, made on first use and removed when the process
    // ends regularly.
    static HNXTempFolder &process();
    // A template for QTemporaryDir inside this process's folder (name followed by "-XXXXXX"), so
    // that what a kill leaves there goes with it; in the temporary folder where that folder cannot
    // be made.
    static QString nameTemplate(const QString &name);

    // Removes, the way Removal::Apart does, the folders "<prefix>XXXXXX" of this user whose making
    // process ended without removing them. Only folders are looked at, never followed; another
    // user's stays, and so does one whose owner file someone holds.
    static void removeLeftovers(const QString &prefix, Ownerless ownerless);
    // Removes another private folder of a run the same way (a run may have hidden folders in it
    // that no one may read or change), apart from the program's window.
    static void removeFolderApart(const QString &folder);
    // Gives every folder of this user's below `folder` (as deep as HeldFolders) its owner's rights
    // back, so that what a run left there can be read and removed later.
    static void openUp(const QString &folder);
    // Removes the entry `name` of the folder held by `folder` with everything below it, at any
    // depth, by descriptors, never through a link.
    static void removeBelow(int folder, const QByteArray &name);

private:
    QString m_path;
    QString m_error;
    int m_lock = -1;
    Removal m_removal;
};
