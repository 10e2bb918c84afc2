#pragma once

#include "textcell.h"
#include "textmeasurecache.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <functional>
#include <memory>

class HNXPrintFile;
class QPainter;
class QPrinter;
class QTemporaryDir;
class QWidget;

// One of the three headlines of the page header. width, height and x are computed by
// layoutHeadlines and keep their values while the text is empty.
struct HeadlineCell {
    QString text;
    int width = 0;
    int height = 0;
    int x = 0;
    // text as drawn: broken into lines that each fit width (a word wider than the cell broken
    // with hyphens).
    QString shown;
};

// One line of a footer text as laid out: the text fits its rectangle, whose top is counted from
// the top of the footer's first line.
struct FooterLine {
    QString text;
    QRect rect;
};

// Base of every painter printout: the output device of one run (printer, PDF file or preview
// pages), the page frame (margins, header with headlines, logos and title, footer with its texts
// and the page line) and the small text operations all printouts measure and draw with.
//
// A run: create the object on the stack, beginOutput (or setOutputMode, createPrinter,
// setupOutput/setupPdfOutput), beginPainting on a QPainter, paint the pages with newPage between
// them, end the painter, finishOutput. All geometry is in device pixels:
// 300 dpi on a printer, 150 dpi for PDF files and preview pages.
class CMfPrintout : public QObject
{
    Q_OBJECT
public:
    enum OutputMode { OutputPrinter = 0, OutputPdf = 1, OutputPreview = 2 };
    enum PdfDirKind { PdfDirCompanyList = 1, PdfDirDeficiencyList = 2, PdfDirEntry = 3 };
    enum LogoAlign { LogoLeft = 1, LogoCenter = 2, LogoRight = 3 };

    // Text flags: one line, bottom-aligned (0x141); word-wrapped cell (0x1421).
    static constexpr int LineFlags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
    static constexpr int CellFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
    // The text whose bounding box gives a font's line height and the horizontal gap unit.
    static const QString MeasureText;

    CMfPrintout(QObject *parent, const QString &title);
    ~CMfPrintout() override;

    // Output targets
    void setOutputMode(int mode);
    bool createPrinter();
    bool setupOutput(const QString &fileName, bool askUser);
    bool setupPdfOutput(const QString &fileName, bool askUser, int pdfDirKind, QString startDir);
    bool beginOutput(int mode, const QString &fileName, bool askUser);
    // What to open the run's QPainter on: pageImage in a preview run, else the printer.
    QPaintDevice *paintDevice();
    enum PageFrame { WithPageFrame, WithoutPageFrame };
    // Opens painter on paintDevice() with what every printout draws with (antialiased lines and
    // text, a black pen two pixels wide) and, WithPageFrame, lays out the page frame
    // (initPageLayout). When the device cannot be opened the run ends here: finishOutput reports a
    // PDF that could not be written and removes what was begun; false.
    bool beginPainting(QPainter &painter, PageFrame frame = WithPageFrame);
    void newPage(QPainter *painter);
    bool savePreviewPage();
    QSize pageSize() const;
    void clipToPage(QPainter *painter);
    // Ends the run: waits for the printer, moves a finished PDF to its name and opens it when the
    // user chose it, or shows the preview. Sets outputFinished when the run wrote its output.
    void finishOutput();

    // Page frame
    void read_page_info();
    void read_image(int id, QImage &image);
    void computeMargins();
    int initPageLayout(QPainter *painter);
    // Measures header and footer at the frame fonts and logo height limit of the moment: heights,
    // logos scaled, title and footer broken into lines; the blocks' heights in headerBlock and
    // footerBlock. withHeadlines false keeps the headlines as they are (shortened).
    void layoutFrame(QPainter *painter, int resolution, int *headerBlock, int *footerBlock, bool withHeadlines = true);
    // Drops the last line of the headline of the most lines (more than one), the line before
    // ended with "…"; false when every headline is a single line.
    bool shortenTallestHeadline(QPainter *painter);
    // The smallest size any text of a printout is set down to where it does not fit (a text the
    // user set smaller keeps its size).
    static constexpr int SmallestPoints = 6;
    // A photo is drawn at least this long on its shorter side wherever the page can give it that.
    static constexpr double LeastPhotoSideMillimetres = 15.0;
    // points less by, but no smaller than SmallestPoints (or points, where that is smaller): the
    // size of a text meant to be smaller than the one of points.
    static int smallerPoints(int points, int by) { return qMax(qMin(points, int(SmallestPoints)), points - by); }
    // Header and footer leave the body at least the rest of the height between the margins; past
    // that they are set smaller, their logos down to LeastLogoMillimetres high.
    static constexpr double MostFrameShare = 0.4;
    static constexpr double LeastLogoMillimetres = 10.0;
    int layoutHeadlines(QPainter *painter, const QFont &font, QVector<HeadlineCell> &headlines);
    void drawHeader(QPainter *painter);
    void drawHeadlines(QPainter *painter, const QFont &font, const QVector<HeadlineCell> &headlines, int y);
    void drawLogo(QPainter *painter, const QImage &image, int align);
    void drawTitle(QPainter *painter);
    void drawFooter(QPainter *painter);
    void drawFooterTexts(QPainter *painter);
    // Lays the three footer texts out in footerLines: each line of a text broken so that it stays
    // within its column of the body. A text of more than MaxFooterRows lines of its own, or
    // taller than mostRows rows, is shortened, its last line ended with "…"; what it leaves out
    // is in footerLeftOut. Returns the rows.
    int layoutFooterTexts(QPainter *painter, int mostRows = INT_MAX);
    static constexpr int MaxFooterRows = 4;
    QStringList footerLeftOut;
    void drawPageLine(QPainter *painter);
    // Lays the signature text out in signatureLines when it does not fit beside the page text.
    void layoutSignatureLine(QPainter *painter);
    // pageText with "${page.cur}" and "${page.count}" filled in.
    QString pageLineText(const QString &pageText) const;
    // pageText filled in with the widest page numbers a run may have.
    static QString widestPageLineText(const QString &pageText);

    // Text operations
    QRect lineRect(QPainter *painter, const QString &text);
    QRect textRect(QPainter *painter, const QRect &rect, const QString &text, int flags);
    void drawCellText(QPainter *painter, const QRect &rect, const QString &text, int flags);
    void drawLineText(QPainter *painter, const QRect &rect, const QString &text);
    // The lines of text broken at blanks to width. A word wider than width stands alone on its
    // line, or with breakWideWords is itself broken over lines (and only that word).
    // With hyphenate the pieces of a broken word end in a hyphen.
    QStringList wrapWords(QPainter *painter, int width, const QString &text, bool breakWideWords = false,
                          bool hyphenate = false);
    // The width of the widest word of text (words are separated by blanks and line breaks) in
    // the painter's font, of the words no wider than limit (those wider are broken anyway).
    int widestWordOf(QPainter *painter, const QString &text, int limit = INT_MAX);
    // A word wider than width over lines that each fit, every one but the last ending in a
    // hyphen, broken between characters as the user sees them (at least one a line).
    QStringList hyphenatedWord(QPainter *painter, int width, const QString &word);
    // font, smaller where a word of text would be wider than the body or text, wrapped to the
    // body's width, higher than most; down to the smallest size.
    QFont fittedTitleFont(QPainter *painter, QFont font, const QString &text, int most);
    // line ended with "…", shortened at its end so that the whole fits width ("…" alone at the
    // least).
    QString withEllipsis(QPainter *painter, int width, const QString &line);
    QString joinLines(const QList<TextCell> &lines);
    QString formatPhotoCaption(const QList<TextCell> &fields, bool colon);
    QString formatCaptionLines(const QList<TextCell> &fields);
    QImage scaledImage(int width, int height, const QImage &image);
    // Column widths that hold their widest words (least): a column narrower than its widest word
    // takes what it lacks from the others, as far as they can give. Where the words do not fit
    // together, the others keep theirs (the column of the widest word down to a quarter of the
    // widths' sum) and that column gets what they can spare, up to half; false then, and a word
    // wider than its column is broken.
    static bool giveWordsRoom(int widths[], const int least[], int count);
    // Whether any two of the rectangles share a point (a photo page's photos and captions).
    static bool anyOverlap(const QVector<QRect> &rects);
    // Notes that a list was set in a smaller font to fit the page.
    void tellListSetSmaller();
    // What a run set smaller than the settings ask to fit its pages (what: a section, the frame,
    // a table), and the values it could not place at all: the user is told of all of them in one
    // box when the run's output is done, each named once. where names the part of the printout
    // (a report); empty for the whole.
    void noteSetSmaller(const QString &where, const QString &what);
    void noteNotPlaced(const QString &where, const QString &what);
    // A photo drawn less than LeastPhotoSideMillimetres on its shorter side, as the page could not
    // give it more (what: the photo by its caption).
    void noteSmallPhoto(const QString &where, const QString &what);
    // That length in device pixels of the run, and whether a photo of that size is drawn smaller.
    int leastPhotoSide() const;
    bool photoBelowLeastSide(const QSize &drawn) const;
    // The text of that box; empty while the run changed nothing.
    QString runNoticeText() const;
    // The body's room for text at the print settings against its room at the default margins and
    // body font (1: as much, below 1: less), with this run's header and footer.
    double roomAgainstDefaults() const;
    // A value as the box names it: on one line, shortened with "…" past a length one can read.
    static QString elidedValue(const QString &value);
    QString dateWithDayName(const QString &isoDate);

    // A private folder of this process for files that must outlive one printout object (the
    // PDF a printed report opens in the viewer); removed when the program ends.
    static QString privateTempPath();

    // The longest file name a file system takes, in bytes of the file name encoding.
    static constexpr int MaxFileNameBytes = 255;
    // A suggested file name built around the project's name by compose: folder separators and
    // control characters of the name become "-", and the name is shortened at a character
    // boundary until the whole file name fits MaxFileNameBytes.
    static QString suggestedFileName(const QString &projectName,
                                     const std::function<QString(const QString &)> &compose);
    // The name of a list's file: the project's name, " - " and the list's translated suffix, which
    // may begin with a blank of its own.
    static QString suggestedFileName(const QString &projectName, const QString &suffix);

    // Replaces the print dialog (tests): gets the printer, returns true for "print".
    using PrintDialogHandler = std::function<bool(QPrinter *)>;
    static void setPrintDialogHandler(PrintDialogHandler handler);

    // Whether a PDF can be written under file; false after the box that says why (over parent).
    static bool acceptsPdfFile(const QString &file, QWidget *parent = nullptr);
    // The box of a PDF that was not written, with why when known.
    static void showPdfNotWritten(const QString &file, const QString &why);

    QPrinter *printer = nullptr;
    QString title;
    QImage logoImage;
    QImage logo2Image;
    QVector<HeadlineCell> headlines;
    QVector<QString> footerTexts;
    QVector<FooterLine> footerLines;
    // The page title broken into lines of the body's width, as the header reserves room for it.
    QStringList titleLines;
    int footerRows = 1;
    // The signature text on lines of its own above the page line; empty when it stands beside it.
    QStringList signatureLines;
    QList<QVector<QString>> rows;
    QFont bodyFont;
    QFont titleFont;
    QFont headerFont;
    QFont footerFont;
    QFont smallFooterFont;
    int pageCount = 0;
    int pageNumber = 0;
    int logoAlign = 0;
    int logo2Align = 0;
    int bodyWidth = 0;
    int bodyHeight = 0;
    int headlineHeight = 0;
    int logoHeight = 0;
    int logoMaxHeight = 0;
    int titleLineHeight = 0;
    int footerLineHeight = 0;
    int smallFooterLineHeight = 0;
    int bodyTop = 0;
    int bodyBottom = 0;
    int outputMode = OutputPrinter;
    bool displayEmptyCategories = false;
    bool printSignatureLine = false;
    QString pdfFolder;
    QString pdfFile;
    QRect paperRect;
    QImage pageImage;
    QStringList pageFiles;
    int leftMargin = 0;
    int rightMargin = 0;
    int topMargin = 0;
    int bottomMargin = 0;
    bool openPdfWhenDone = true;
    // Paper of the run; the program's own printouts are all A4 upright, a report template may
    // choose another.
    QPageSize pageFormat{QPageSize::A4};
    QPageLayout::Orientation pageOrientation = QPageLayout::Portrait;
    // Title of the preview window; empty: "Druck-Ansicht".
    QString previewTitle;
    // Set by finishOutput when the run ended and wrote its output (PDF file in place, pages sent
    // to the printer, preview shown).
    bool outputFinished = false;
    // Font of the page title in the header: the title font, set smaller with the header where the
    // frame would leave the body too little room.
    QFont pageTitleFont;
    // Set by initPageLayout when header and footer were set smaller to leave the body its room.
    bool frameSetSmaller = false;
    // The rows the footer may take: fewer where even at the smallest size it leaves the body too
    // little room.
    int footerRowLimit = INT_MAX;
    // The headline lines the header left out to leave the body its room.
    QStringList headlineLeftOut;

private:
    // Why no PDF can be written under file (the words for the user); empty when it can.
    static QString pdfRefusal(const QString &file);
    // The box of a file that cannot be written, over parent (else the main window).
    static void showFileError(const QString &text, QWidget *parent = nullptr);
    bool preparePdfFile(const QString &file);
    // Has the printer write the file for target privately (printFile).
    bool stageFile(const QString &target);
    void applyPageFormat();
    void discardOutput();
    void showPreview();
    void releaseWaitCursor();

    // Preview pages of this run; removed with the object (the preview dialog deletes the files).
    std::unique_ptr<QTemporaryDir> previewDir;
    TextMeasureCache measureCache;
    // Preview pages are numbered over the whole run, not by pageNumber.
    int previewPageCounter = 0;
    bool previewPagePending = false;
    // The first preview page that could not be written; the run then shows no preview.
    QString failedPreviewPage;
    bool waitCursorSet = false;
    // The file of a PDF run or of a print to a file, made privately and placed when it is done.
    std::unique_ptr<HNXPrintFile> printFile;
    // Header, title, footer and page line fonts as configured; the frame is set smaller from them.
    QVector<QFont> configuredFrameFonts;
    QVector<QImage> logoOriginals;
    // The run's notes for its one box: what was set smaller by where, in the order first noted,
    // and what could not be placed.
    QList<QPair<QString, QStringList>> setSmallerNotes;
    QStringList notPlacedNotes;
    QStringList smallPhotoNotes;
};
