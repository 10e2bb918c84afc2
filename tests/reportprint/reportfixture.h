#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class HNXDocument;

// Fixture diaries of the report printout, built by the sqlite3 program from the SQL in
// tests/fixtures/reportprint, and the PDFs printed from them.
namespace reportfixture
{
// A diary of the current layout with base.sql (unless withBase is false) and extraSql run on it.
QString buildDiary(const QString &path, const QString &extraSql, bool withBase = true);
// A JPEG of the given size and colour, written to path; returns path.
QString writeJpeg(const QString &path, int width, int height, Qt::GlobalColor colour);
// SQL that stores the file as picture row id (readfile of the sqlite3 program).
QString imageRowSql(int id, const QString &file, int width, int height);
// Prints the reports to the PDF file (no dialog); true when the run wrote it.
bool printPdf(const QList<int> &ids, const QString &pdf);
// The page lines ("Seite i/N") of a PDF in page order, one per page.
QStringList pageLines(const QString &pdf);
} // namespace reportfixture
