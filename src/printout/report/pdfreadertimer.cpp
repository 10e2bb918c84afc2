#include "pdfreadertimer.h"

#include "hnxdesktop.h"

#include <QUrl>

PDFReaderTimer::PDFReaderTimer(const QString &pdfPath) : QObject(nullptr), path(pdfPath) {}

void PDFReaderTimer::sl_openPDF()
{
    HNXDesktop::openUrl(QUrl::fromLocalFile(path));
    deleteLater();
}
