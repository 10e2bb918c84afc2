#pragma once

#include <QByteArray>
#include <QString>

// The private folder of one run of the script helper, in the temporary folder, with an owner file
// whose lock tells that the run's program still lives; the owner file goes last. At the run's end the folder is removed
// by a thread of its own: the files a run made are bounded in number, but removing them never holds the program's
// window. The lock stays held until the folder is gone, so no other run takes the folder for an orphan meanwhile.
class HNXScriptRunFolder
{
public:
    HNXScriptRunFolder();
    // Removes the folder (see above).
    ~HNXScriptRunFolder();
    HNXScriptRunFolder(const HNXScriptRunFolder &) = delete;
    HNXScriptRunFolder &operator=(const HNXScriptRunFolder &) = delete;

    // Made and locked; errorString() says why not.
    bool isValid() const { return m_lock >= 0; }
    QString errorString() const { return m_error; }
    QString path() const { return m_path; }
    QString filePath(const QString &name) const { return m_path + QLatin1Char('/') + name; }

    // Removes, the same way, the folders of earlier runs whose program ended without removing them.
    static void removeLeftovers();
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
};
