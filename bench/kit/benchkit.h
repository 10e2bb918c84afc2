#pragma once

// Pieces every benchmark needs. A benchmark whose own check of the result fails calls fail();
// exitCode() then makes the run end non-zero, so that a benchmark that stops measuring the real
// thing does not go on printing a ratio as if it did.

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QElapsedTimer;
class QRandomGenerator;
class QSqlQuery;

namespace BenchKit
{
// Points HOME, the XDG folders and the settings at a temporary folder that lives until the
// program ends, and picks the offscreen platform unless one is set. Call before the
// application object exists. Returns the folder.
QString usePrivateHome();

// The organisation and application names the program's settings are stored under.
void nameApplication();

// Every message box the program would show is printed and counts as a failed check: nobody is
// there to answer it. Call once the application object exists.
void failOnMessages();

// Records a failed check of the benchmark's own result and prints why.
void fail(const QString &why);
bool failed();
// 0 when every check passed, 1 otherwise.
int exitCode();

// True when the run only checks that the benchmark still works (the test suite runs each one at
// a tiny size, HNX_BENCH_CHECK set): its figures measure nothing, so pauses that let the disk come
// to rest are left out and the load beside is a single busy loop. Every check of the result stays.
bool checkOnly();

double median(QList<double> values);
double seconds(const QElapsedTimer &timer);

// Reads a file once, so that the operations compared find it in the page cache alike.
void warm(const QString &path);

// Peak resident size of this process since the last resetHighWater(), in kB.
long highWaterKb();
void resetHighWater();
// Peak resident size of the largest child process that has ended, in kB.
long childrenPeakKb();

// The words of a PDF with their boxes in points, line by line, as pdftotext -bbox-layout finds
// them: what a minimal program would have to write to give the same pages.
struct Word {
    QRectF box;
    QString text;
};
struct Line {
    QRectF box;
    QString text; // the words joined by spaces
    QList<Word> words;
};
struct Page {
    QSizeF size;
    QList<Line> lines;
};
QList<Page> pdfWords(const QString &pdf);

// The page count pdfinfo gives for a PDF, 0 when it cannot be read.
int pdfPages(const QString &pdf);

// A photo-like JPEG: a gradient, blocks and noise drawn from rng, so that it compresses, decodes
// and encodes like a camera's picture rather than like a flat colour.
QByteArray photoJpeg(int width, int height, QRandomGenerator &rng);

// The SQL that makes a new diary, as the program has it.
QString diarySchema();
// SQL that adds the project row (its report counter at reports) and twenty companies 1 to 20.
QString projectSql(int reports);
// SQL that adds the plain reports 1 to count (numbered 00001 ...), one a day from the day after
// first ("yyyy-MM-dd"), all finished but the last.
QString reportRowsSql(int count, const QString &first);
// Runs an SQL script with the sqlite3 program on file; false (and its complaint printed) when it
// reports an error.
bool sqlite3Script(const QString &file, const QString &script);

// Runs a prepared generator statement; prints the database's message when it fails.
bool exec(QSqlQuery &query);
} // namespace BenchKit
