#include "pdfreadertimer.h"

#include "hnxdesktop.h"
#include "hnxshowfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

PDFReaderTimer::PDFReaderTimer(const QString &pdfPath) : QObject(nullptr), path(pdfPath) {}

void PDFReaderTimer::sl_openPDF()
{
    if (!HNXDesktop::openUrl(QUrl::fromLocalFile(path)))
        offerFolder();
    deleteLater();
}

void PDFReaderTimer::offerFolder()
{
    // The next print writes the viewer's file anew: this one keeps a name of its own, so that it
    // is still there when the user has found a program for it.
    const QFileInfo printed(path);
    QString kept = path;
    for (int n = 1; n < 1000; ++n) {
        const QString candidate = printed.dir().filePath(QStringLiteral("Merkfolio-%1.pdf").arg(n));
        if (QFileInfo::exists(candidate))
            continue;
        if (QFile::rename(path, candidate)) // within the private temporary folder
            kept = candidate;
        break;
    }
    HNXShowFile::offerFolder(
        kept, tr("Drucken"),
        tr("Die PDF-Datei des Ausdrucks konnte nicht geöffnet werden. Möglicherweise ist kein Programm zum Anzeigen "
           "von PDF-Dateien eingerichtet.\n\nDie Datei\n%1\nbleibt bis zum Beenden von Merkfolio erhalten. Sie "
           "können sie aus ihrem Ordner mit einem anderen Programm öffnen und drucken.")
            .arg(QDir::toNativeSeparators(kept)),
        tr("Der Ordner der PDF-Datei konnte ebenfalls nicht geöffnet werden. Die Datei liegt bis zum "
           "Beenden von Merkfolio unter\n%1")
            .arg(QDir::toNativeSeparators(kept)));
}
