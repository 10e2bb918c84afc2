/*
 * Opens a finished file on the desktop and, if that fails, leads the user to it through message
 * boxes. open picks the wording by file suffix and passes on to offerFolder, or to
 * offerToKeepAlbum for a web page among the temporary files. That one repeats its question until
 * keepAlbum returns a path or the user chooses otherwise. showFolder is the last step of both
 * routes and names the path if the folder does not open either.
 */
#include "hnxshowfile.h"

#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxoutputfile.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The user has to find the file by this text, so a relative path is made absolute and gets the
// platform's separators.
QString nativeAbsolute(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString folderFailed(const QString &path)
{
    return HNXShowFile::tr("Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter\n%1")
        .arg(nativeAbsolute(path));
}
} // namespace

bool HNXShowFile::open(const QString &path)
{
    if (HNXDesktop::openFile(path))
        return true;
    const QString shown = nativeAbsolute(path);
    // Lower case lets "Bericht.PDF" match "pdf" below.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QString title;
    QString what;
    if (suffix == QLatin1String("pdf")) {
        title = tr("PDF-Datei");
        what = tr("Die PDF-Datei wurde gespeichert, konnte aber nicht geöffnet werden. Möglicherweise ist kein "
                  "Programm zum Anzeigen von PDF-Dateien eingerichtet.");
    } else if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        title = tr("Fotoalbum");
        what = tr("Die Seite wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Webbrowser "
                  "eingerichtet.");
        // An album among the program's temporary files would go unseen when the program ends.
        if (HNXDocument::isTemporary(path)) {
            // This dialog offers the folder itself, so offerFolder must not follow it.
            offerToKeepAlbum(path, title, what);
            return false;
        }
    } else {
        title = tr("Datei öffnen");
        what = tr("Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm "
                  "zum Anzeigen dieser Art von Dateien eingerichtet.");
    }
    offerFolder(path, title,
                what + QStringLiteral("\n\n") +
                    tr("Die Datei liegt unter\n%1\nSie können sie aus ihrem Ordner mit einem anderen Programm öffnen.")
                        .arg(shown),
                folderFailed(path));
    return false;
}

void HNXShowFile::offerFolder(const QString &path, const QString &title, const QString &text,
                              const QString &folderFailedText)
{
    HNXMessageRequest offer;
    offer.kind = HNXMessageRequest::Custom;
    offer.parent = hnxMessageParent();
    offer.icon = QMessageBox::Warning;
    offer.title = title;
    offer.text = text;
    // A path may contain characters such as & or <, which must appear as they are and not be read
    // as markup.
    offer.plainText = true;
    offer.selectableText = true;
    offer.customButtons = QStringList{tr("Ordner öffnen"), tr("Schließen")};
    // Both values are positions in customButtons, and message returns the position of the chosen
    // button: 0 opens the folder, 1 closes the box.
    offer.defaultCustomButton = 0;
    offer.escapeCustomButton = 1;
    if (HNXPrompt::message(offer) != 0)
        return;
    showFolder(path, title, folderFailedText);
}

void HNXShowFile::showFolder(const QString &path, const QString &title, const QString &folderFailedText)
{
    if (HNXDesktop::showInFolder(path))
        return;
    // Without a file manager the path in the box is all the user has to find the file by.
    HNXMessageRequest where;
    where.kind = HNXMessageRequest::Warning;
    where.parent = hnxMessageParent();
    where.title = title;
    where.text = folderFailedText;
    where.plainText = true;
    where.selectableText = true;
    HNXPrompt::message(where);
}

void HNXShowFile::offerToKeepAlbum(const QString &page, const QString &title, const QString &what)
{
    // The order must match customButtons below, because the answer is compared with these values
    // as a button position.
    enum { Keep, OpenFolder, Close };
    HNXMessageRequest offer;
    offer.kind = HNXMessageRequest::Custom;
    offer.parent = hnxMessageParent();
    offer.icon = QMessageBox::Warning;
    offer.title = title;
    offer.text = what + QStringLiteral("\n\n") +
                 tr("Das Fotoalbum liegt in einem temporären Ordner, der gelöscht wird, wenn Merkfolio beendet "
                    "wird:\n%1\nMit \"Fotoalbum behalten\" kopieren Sie es in einen Ordner Ihrer Wahl.")
                     .arg(nativeAbsolute(page));
    offer.plainText = true;
    offer.selectableText = true;
    offer.customButtons = QStringList{tr("Fotoalbum behalten"), tr("Ordner öffnen"), tr("Schließen")};
    offer.defaultCustomButton = Keep;
    offer.escapeCustomButton = Close;
    // Asked again until the album is kept or the user is done with it.
    for (;;) {
        const int answer = HNXPrompt::message(offer);
        if (answer == OpenFolder) {
            // Opening the folder ends the dialog without copying, so the album stays temporary.
            showFolder(page, title, folderFailed(page));
            return;
        }
        if (answer != Keep)
            return;
        const QString kept = keepAlbum(page, title);
        // An empty result means nothing was kept, for instance because the folder choice was
        // cancelled, and the loop asks again.
        if (!kept.isEmpty()) {
            // From here on the path of the copy is shown, not that of the temporary page.
            offerFolder(kept, title, tr("Das Fotoalbum wurde behalten. Es liegt unter\n%1").arg(nativeAbsolute(kept)),
                        folderFailed(kept));
            return;
        }
    }
}

// Works in two passes: the first checks the target names and writes nothing, the second copies. A
// refusal or a declined replacement therefore leaves the chosen folder as it was.
QString HNXShowFile::keepAlbum(const QString &page, const QString &title)
{
    QString start = currentDocument ? QFileInfo(currentDocument->filepath()).absolutePath() : QString();
    // Without a document, or with one that has no file path yet, the choice starts in the home
    // folder.
    if (start.isEmpty() || !currentDocument || currentDocument->filepath().isEmpty())
        start = QDir::homePath();
    const QString folder = HNXPrompt::getExistingDirectory(hnxMessageParent(), tr("Fotoalbum behalten in"), start);
    if (folder.isEmpty())
        return QString();
    // The album is its folder: its pages and the photos they show.
    const QDir album = QFileInfo(page).dir();
    // Takes only files lying directly in the folder, without subfolders or symbolic links. Sorting
    // by name makes the example in the question below the first taken name in that order.
    const QStringList names = album.entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    QStringList taken;
    for (const QString &name : names) {
        const HNXOutputFile target(QDir(folder).filePath(name));
        const QString refusal = target.refusal();
        if (!refusal.isEmpty()) {
            HNXPrompt::critical(hnxMessageParent(), title, refusal);
            return QString();
        }
        if (target.taken())
            taken << name;
    }
    // One question covers all taken names and shows just the first; any answer but Yes copies
    // nothing.
    if (!taken.isEmpty() &&
        HNXPrompt::question(hnxMessageParent(), title,
                            tr("Im Ordner\n%1\ngibt es schon Dateien mit den Namen des Fotoalbums, zum Beispiel "
                               "\"%2\".\nMöchten Sie sie ersetzen?")
                                .arg(nativeAbsolute(folder), taken.first())) != QMessageBox::Yes)
        return QString();
    for (const QString &name : names) {
        // The source has to stay open during copyFrom, which reads from its handle; it closes at
        // the end of the loop pass.
        QFile source(album.filePath(name));
        QString why;
        if (!source.open(QIODevice::ReadOnly))
            why = source.errorString();
        else if (HNXOutputFile(QDir(folder).filePath(name)).copyFrom(source.handle(), true, &why))
            continue;
        // Reached when the source cannot be opened or the copy fails, with the reason in why. The
        // first failure ends the copying.
        HNXPrompt::critical(
            hnxMessageParent(), title,
            tr("Das Fotoalbum konnte nicht nach\n%1\nkopiert werden:\n%2").arg(nativeAbsolute(folder), why));
        return QString();
    }
    // The page keeps its file name in the new folder. A non-empty path is the sign of success for
    // offerToKeepAlbum.
    return QDir(folder).filePath(QFileInfo(page).fileName());
}
