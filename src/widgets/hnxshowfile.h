#pragma once

#include <QCoreApplication>
#include <QString>

// A file the program made for the user to look at (a saved PDF, a photo album) is opened with
// the desktop's program for it. Where nothing opens it, the user is told where it lies, its whole
// path as text to select and copy, and offered its folder; where the folder does not open
// either, the path is said once more. An album among the program's temporary files is said to be
// temporary, and the user may keep it: its folder is copied into one of the user's. One way for
// every route that makes such a file.
class HNXShowFile
{
    Q_DECLARE_TR_FUNCTIONS(HNXShowFile)

public:
    // True when the desktop opened the file; otherwise the user has been told where it is.
    static bool open(const QString &path);

    // The telling half, for a route that tried to open the file its own way: text says what
    // happened and where the file lies, folderFailedText the same when the folder does not open.
    static void offerFolder(const QString &path, const QString &title, const QString &text,
                            const QString &folderFailedText);

private:
    static void showFolder(const QString &path, const QString &title, const QString &folderFailedText);
    static void offerToKeepAlbum(const QString &page, const QString &title, const QString &what);
    // Copies the album's folder into a folder the user chooses; the kept page, or empty when
    // nothing was kept (cancelled, refused or failed, and said).
    static QString keepAlbum(const QString &page, const QString &title);
};
