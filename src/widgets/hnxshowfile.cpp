#include "hnxshowfile.h"

#include "hnxdesktop.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QDir>
#include <QFileInfo>

bool HNXShowFile::open(const QString &path)
{
    if (HNXDesktop::openFile(path))
        return true;
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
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
    } else {
        title = tr("Datei öffnen");
        what = tr("Die Datei wurde erstellt, konnte aber nicht geöffnet werden. Möglicherweise ist kein Programm "
                  "zum Anzeigen dieser Art von Dateien eingerichtet.");
    }
    offerFolder(
        path, title,
        what + QStringLiteral("\n\n") +
            tr("Die Datei liegt unter\n%1\nSie können sie aus ihrem Ordner mit einem anderen Programm öffnen.")
                .arg(shown),
        tr("Der Ordner der Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt unter\n%1").arg(shown));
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
    offer.plainText = true;
    offer.selectableText = true;
    offer.customButtons = QStringList{tr("Ordner öffnen"), tr("Schließen")};
    offer.defaultCustomButton = 0;
    offer.escapeCustomButton = 1;
    if (HNXPrompt::message(offer) != 0 || HNXDesktop::showInFolder(path))
        return;
    // Without a file manager the path in the box is all the user has to find the file by.
    HNXMessageRequest where;
    where.kind = HNXMessageRequest::Warning;
    where.parent = offer.parent;
    where.title = title;
    where.text = folderFailedText;
    where.plainText = true;
    where.selectableText = true;
    HNXPrompt::message(where);
}
