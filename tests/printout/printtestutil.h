#pragma once

#include <QApplication>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

namespace printtest
{
// Registers Liberation Sans (regular and bold) with the application and maps "Arial" to it, so
// that text widths and page breaks do not depend on what else the machine has installed.
void registerTestFonts();

// A JPEG of one colour, written to path; returns path.
QString writeJpeg(const QString &path, int width, int height, Qt::GlobalColor colour);
// SQL (for the sqlite3 program) of a picture row whose image and thumbnail are the file.
QString pictureSql(int id, const QString &file, int width, int height);

// poppler-utils as independent readers of the PDFs the program writes.
int pdfPageCount(const QString &pdf);
QString pdfPageSize(const QString &pdf); // "Page size:" line of pdfinfo, e.g. "595.276 x 841.89 pts (A4)"
QString pdfText(const QString &pdf);     // pdftotext -layout, all pages
// How pdftotext orders a page's text: as laid out on the page (-layout), or in reading order,
// each block of text whole (a wrapped caption's lines follow each other).
enum class TextOrder { Layout, Reading };
QString pdfText(const QString &pdf, int page, TextOrder order = TextOrder::Layout);
QImage pdfPageImage(const QString &pdf, int page, int dpi); // pdftoppm -png
QVector<QImage> pdfPageImages(const QString &pdf, int dpi); // every page, first page first
// The texts a page recording of a script print run (QPicture file, 1/100 mm) draws, in order.
QStringList pictureTexts(const QString &pictureFile);
// The texts of such a recording drawn on a background of the marking colour (search hits).
QStringList pictureMarkedTexts(const QString &pictureFile, const QColor &marking);

// An image of a PDF as pdfimages lists it: its page, and its size on the paper in millimetres.
struct PdfImage {
    int page = 0;
    QSizeF millimetres;
};
QList<PdfImage> pdfImages(const QString &pdf);
// Pixels of a page picture (rendered at dpi) inside a box given in points, shrunk by a pixel,
// that are of a full colour (a photo's, not text's or a rule's grey).
int colouredPixels(const QImage &page, const QRectF &box, int dpi);

// One word of a PDF page with its box in points (pdftotext -bbox).
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};
QList<PdfWord> pdfWords(const QString &pdf);
// Words that run into another word of the same text line, as "first | second (page n)"; text
// of one column that spills into the next shows up here.
QStringList overlappingWords(const QList<PdfWord> &words);
// What a reader of the PDF would find wrong with its words, page by page: a word past the paper's
// edges, a word drawn over another, a word of the text layer that shows no ink at its end (cut off
// by a clip, so that search and copy find text nobody sees).
QStringList textLayerFaults(const QString &pdf);
// The footer texts the printout tests set: long single lines, a centre wider than the body,
// texts of several lines and one of more lines than a footer shows. footerTextRows adds them as
// rows of the current test, FooterTexts::fetch reads the row being run.
void footerTextRows();
struct FooterTexts {
    QString left, centre, right;
    bool shortened = false; // a "…" must end one of the texts on every page
    static FooterTexts fetch();
    // SQL that sets the project's footer texts (line breaks kept).
    QString sql() const;
    // textLayerFaults of the PDF, and the words of the texts that a page does not show while no
    // "…" on that page says a text was shortened (or, where one must be, a page without it).
    QStringList faults(const QString &pdf) const;
};

// The smallest text of each page (pdftohtml -xml at zoom 1): its size in points, whole as
// pdftohtml gives it, and the text set in it, by page number (index 0 unused; 0 points where a page has no text).
struct PdfSmallestText {
    int points = 0;
    QString text;
};
QVector<PdfSmallestText> pdfSmallestTexts(const QString &pdf);

// The top of each page's footer, from its "n/N" word, by page number (-1 where none).
QVector<double> footerTops(const QList<PdfWord> &words, int pages);
// The words of a page that lie between left and right (points), line by line from the top and
// left to right within a line, joined by blanks: the text of one column of a table.
QString columnText(const QList<PdfWord> &words, int page, double left, double right);
// A page of company totals: names, then a period column of "am ..." or "vom ... bis ...". The
// text of the names column with its blanks removed (empty when the page has no period column);
// faults names words that run into another or off the paper.
QString totalsNames(const QString &pdf, int page, QStringList *faults);

// Closes the next modal dialog of that class after letting the test look at it; waits for it to
// appear (the run may process events before it opens the dialog). A test that expects no dialog
// deletes the returned watch itself.
template <typename Dialog, typename Step> QTimer *onNextDialog(Step step)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, step] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        step(dialog);
        dialog->close();
    });
    timer->start();
    return timer;
}
} // namespace printtest
