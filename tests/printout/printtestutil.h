#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace printtest
{
// Registers Liberation Sans (regular and bold) with the application and maps "Arial" to it, so
// that text widths and page breaks do not depend on what else the machine has installed.
void registerTestFonts();

// poppler-utils as independent readers of the PDFs the program writes.
int pdfPageCount(const QString &pdf);
QString pdfPageSize(const QString &pdf); // "Page size:" line of pdfinfo, e.g. "595.276 x 841.89 pts (A4)"
QString pdfText(const QString &pdf);     // pdftotext -layout, all pages
QString pdfText(const QString &pdf, int page);
QImage pdfPageImage(const QString &pdf, int page, int dpi); // pdftoppm -png
} // namespace printtest
