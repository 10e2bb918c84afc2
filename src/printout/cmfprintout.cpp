/*
 * Takes a printout from its output target to the finished result: a printer, a PDF file or page
 * pictures for the preview. A run creates the printer, prepares the target and margins, begins
 * painting, which can lay out header and footer, paints page by page and ends in finishOutput(),
 * where a file is put in its place, notices are told and the preview opens. The layout functions
 * store fonts, heights and broken lines in members which the draw functions read, so layout has to
 * come before drawing. Texts are measured and drawn with the same flags, so that a width computed
 * during layout holds when the text is painted.
 */
#include "cmfprintout.h"

#include "cmfconfig.h"
#include "cmfprintpreview.h"
#include "cmftexts.h"
#include "hnxdocument.h"
#include "hnxhelpers.h"
#include "hnxlongestfit.h"
#include "hnxoutputfile.h"
#include "hnxpicturereader.h"
#include "hnxprintdialog.h"
#include "hnxprintfile.h"
#include "hnxprompt.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxshowfile.h"
#include "hnxtempfolder.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <cmath>
#include <cstdio>

// Sample text: its height in a font serves as the line height, its width as the gap between
// headlines.
const QString CMfPrintout::MeasureText = QStringLiteral("Xy");

namespace
{
const char *const PrintoutClassName = "CMfPrintout";
// The value is 1/25.4, so a resolution in dots per inch times it gives dots per millimetre: 300
// dpi gives about 11.8.
constexpr double MillimetresPerInch = 0.03937007874015748;
// Turns dots per inch into the dots per metre a QImage wants: 150 dpi gives 5905 after the cut to
// int.
constexpr double InchesPerMetre = 39.37007874015748;
// Width in pixels of the printable area in a saved preview picture; the paper border is added to
// it.
constexpr int PreviewPageWidth = 1024;

// "<folder>/<name>" for a start path: the folder (or fallback) with the file name of fileName.
QString startPathWithName(QString folder, const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    if (!name.isEmpty()) {
        // A folder that ends in a separator gets no second one. Without a file name the folder
        // alone is the start path.
        if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QDir::separator()))
            folder += QLatin1Char('/');
        folder += name;
    }
    return QDir::toNativeSeparators(folder);
}

// An empty name gives an empty folder, which the callers take as the sign to fall back on another
// one. A bare name such as "list.pdf" gives the current directory instead, so it does not trigger
// that fallback.
QString absoluteFolderOf(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

// Looks at the last suffix without regard to case: "list.PDF" stays as it is, "list.v2" becomes
// "list.v2.pdf".
QString withPdfSuffix(const QString &file)
{
    return QFileInfo(file).suffix().toLower() == QLatin1String("pdf") ? file : file + QStringLiteral(".pdf");
}

// The setting that remembers the folder for one kind of PDF. Null means that no folder is
// remembered for it; the caller tests for that before it reads or writes the setting.
const HNXSetting *pdfDirKey(int pdfDirKind)
{
    switch (pdfDirKind) {
    case CMfPrintout::PdfDirCompanyList:
        return &HNXSettingKeys::stdCompanyListPDFDir;
    case CMfPrintout::PdfDirDeficiencyList:
        return &HNXSettingKeys::stdDeficiencyListPDFDir;
    case CMfPrintout::PdfDirEntry:
        return &HNXSettingKeys::stdEntryPDFDir;
    default:
        return nullptr;
    }
}

// Fills in each occurrence of both placeholders: "${page.cur}/${page.count}" with 3 and 12 gives
// "3/12". A text without them comes back unchanged.
QString replacePageNumbers(QString text, int page, int count)
{
    text.replace(QLatin1String("${page.cur}"), QString::number(page));
    text.replace(QLatin1String("${page.count}"), QString::number(count));
    return text;
}
} // namespace

// The fonts are taken over into members because the page layout may set them smaller for this run.
// The headlines and footer texts get three places each, left, centre and right, before
// read_page_info() fills them by index.
CMfPrintout::CMfPrintout(QObject *parent, const QString &title)
    : QObject(parent), title(title), headlines(3), footerTexts(3)
{
    CMfConfig *config = CMfConfig::instance();
    bodyFont = config->bodyFont;
    titleFont = config->titleFont;
    pageTitleFont = titleFont;
    headerFont = config->headerFont;
    footerFont = config->footerFont;
    smallFooterFont = config->smallFooterFont;
    pdfFolder = config->pdfDirectory;
    read_page_info();
}

// finishOutput() sets printer to null, so a printer still present here belongs to a run that was
// not finished.
CMfPrintout::~CMfPrintout()
{
    // Only the PDF folder changes during a run; writing the whole configuration would put back
    // values that were changed meanwhile (a settings import, the print dialogs).
    CMfConfig *config = CMfConfig::instance();
    config->pdfDirectory = pdfFolder;
    config->savePdfDirectory();
    // A run that did not finish leaves nothing behind and opens nothing.
    if (printer)
        discardOutput();
}

// ---------------------------------------------------------------------------------------------
// Output targets

void CMfPrintout::setOutputMode(int mode)
{
    outputMode = mode;
}

// Starts each run with a new printer and drops the one of an earlier run. outputFinished stays
// false until finishOutput() has brought the output to its end. The result is true in every case,
// so that beginOutput() can chain the call.
bool CMfPrintout::createPrinter()
{
    delete printer;
    printer = new QPrinter(QPrinter::PrinterResolution);
    printer->setColorMode(QPrinter::Color);
    applyPageFormat();
    outputFinished = false;
    return true;
}

// Needs a printer from createPrinter(); the setup functions for paper and PDF apply the format
// again after they set the resolution.
void CMfPrintout::applyPageFormat()
{
    printer->setPageSize(pageFormat);
    printer->setPageOrientation(pageOrientation);
}

namespace
{
// Counts bytes in the encoding of the file system, not characters: where that is UTF-8, an "ä"
// takes two. Expects the bare name without its folder.
bool fileNameFits(const QString &fileName)
{
    return QFile::encodeName(fileName).size() <= CMfPrintout::MaxFileNameBytes;
}
} // namespace

// Builds a file name from the project name through compose and, if it is too long, shortens the
// project part character by character until the whole name fits. What compose adds is kept in
// full.
QString CMfPrintout::suggestedFileName(const QString &projectName,
                                       const std::function<QString(const QString &)> &compose)
{
    QString name = projectName;
    // A slash, backslash or control character would break the name or lead into another folder:
    // "a/b" becomes "a-b".
    for (QChar &c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('-');
    name = name.trimmed();
    QString fileName = compose(name);
    if (fileNameFits(fileName))
        return fileName;
    // The finder holds its own copy of the text, so its positions stay valid while name is cut.
    // Whole graphemes are removed, so that a letter and its combining accent are not torn apart.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.toEnd();
    // Stops at the latest with one character left. The name is trimmed again before each try
    // because a cut may leave a blank at its end.
    while (!fileNameFits(fileName) && characters.toPreviousBoundary() > 0) {
        name.truncate(characters.position());
        fileName = compose(name.trimmed());
    }
    // If not even one character leaves room, the name is composed without the project; that result
    // is returned whatever its length.
    return fileNameFits(fileName) ? fileName : compose(QString());
}

// Joins both parts with " - ": project "Hall" and suffix " List " give "Hall - List". Only the
// project is shortened when the name is too long.
QString CMfPrintout::suggestedFileName(const QString &projectName, const QString &suffix)
{
    const QString name = suffix.trimmed();
    return suggestedFileName(projectName,
                             [&name](const QString &project) { return project + QStringLiteral(" - ") + name; });
}

void CMfPrintout::setPrintDialogHandler(PrintDialogHandler handler)
{
    HNXPrintDialog::setHandler(std::move(handler));
}

// Prepares printer, file or preview folder for the mode set before and computes the margins for
// it. False means cancelled, refused or failed; the printer then still exists and is removed by
// the destructor or the next createPrinter().
bool CMfPrintout::setupOutput(const QString &fileName, bool askUser)
{
    if (!printer)
        return false;
    switch (outputMode) {
    case OutputPrinter: {
        printer->setResolution(300);
        applyPageFormat();
        printer->setOutputFormat(QPrinter::NativeFormat);
        if (!HNXPrintDialog::exec(printer, acceptsPdfFile))
            return false;
        // Print to a file: the dialog judged the name when it was confirmed; the file is made
        // privately and placed through the door, which looks again at what lies there then, as
        // for a saved PDF.
        const QString chosen = printer->outputFileName();
        // With a file name the run goes through printFile as for a PDF, and finishOutput() tells
        // the two cases apart by it. Without one the pages go straight to the printer.
        if (!chosen.isEmpty()) {
            const QString file = QFileInfo(chosen).absoluteFilePath();
            if (!stageFile(file))
                return false;
            pdfFile = file;
        }
        // Computed after the dialog, because the margins depend on the paper and resolution the
        // printer has by then.
        computeMargins();
        return true;
    }
    case OutputPdf: {
        // The folder of the suggested name comes first, then the folder of the last PDF.
        QString folder = absoluteFolderOf(fileName);
        if (folder.isEmpty())
            folder = pdfFolder;
        const QString start = startPathWithName(folder, fileName);
        QString file;
        // Asking the user also decides that the finished PDF is opened; a file written without
        // asking is not.
        if (askUser) {
            file =
                HNXPrompt::getSaveFileName(nullptr, tr("Speichern als PDF-Dokument"), start, tr("Pdf files (*.pdf)"));
            openPdfWhenDone = true;
        } else {
            file = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
            openPdfWhenDone = false;
        }
        if (file.isEmpty())
            return false;
        // The suffix is added before the check, so that pdfRefusal() judges the name which will
        // really be written.
        file = withPdfSuffix(file);
        const QString refused = pdfRefusal(file);
        if (!refused.isEmpty()) {
            showFileError(refused);
            return false;
        }
        return preparePdfFile(file);
    }
    case OutputPreview: {
        printer->setResolution(150);
        // Kept for savePreviewPage(), which puts the unprintable border of the paper back around
        // each page.
        paperRect = printer->paperRect(QPrinter::DevicePixel).toRect();
        pageFiles.clear();
        previewPageCounter = 0;
        failedPreviewPage.clear();
        // Qt replaces the X's with a unique part and removes the folder together with this object,
        // so the paths in pageFiles are good only as long as previewDir lives.
        previewDir = std::make_unique<QTemporaryDir>(privateTempPath() + QStringLiteral("/preview-XXXXXX"));
        if (!previewDir->isValid())
            return false;
        const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
        // The picture covers the printable area, the same area pageSize() reports for a printer,
        // so that both kinds of output are laid out alike.
        pageImage = QImage(page.size(), QImage::Format_RGB32);
        // Gives the picture the printer's resolution: fonts set in points come out in the right
        // size, and the layout reads the resolution back through logicalDpiY().
        pageImage.setDotsPerMeterX(int(printer->logicalDpiX() * InchesPerMetre));
        pageImage.setDotsPerMeterY(int(printer->logicalDpiY() * InchesPerMetre));
        // A new QImage has undefined contents, so it is made white before anything is painted.
        pageImage.fill(0xFFFFFFFF);
        // Marks a page not yet saved. newPage() saves the page before it, finishOutput() the last
        // one.
        previewPagePending = true;
        computeMargins();
        return true;
    }
    default:
        return false;
    }
}

// Prepares a PDF like setupOutput(), with two differences: the folder can be remembered for each
// kind of list, and a refused name leads back to the dialog until a name is accepted or the user
// cancels.
bool CMfPrintout::setupPdfOutput(const QString &fileName, bool askUser, int pdfDirKind, QString startDir)
{
    if (!printer)
        return false;
    QSettings settings;
    // Without a start folder the documents folder is used, or the home folder where that one does
    // not exist.
    if (startDir.isEmpty()) {
        startDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (startDir.isEmpty() || !QFileInfo(startDir).isDir())
            startDir = QDir::homePath();
    }
    const HNXSetting *key = pdfDirKey(pdfDirKind);
    // With a key the remembered folder counts, and startDir while none is stored yet. Without a
    // key, or with an empty stored value, the folder of fileName is taken.
    QString folder = key ? settings.value(key->key(), startDir).toString() : absoluteFolderOf(fileName);
    if (folder.isEmpty())
        folder = absoluteFolderOf(fileName);
    QString start = startPathWithName(folder, fileName);

    QString file;
    if (askUser) {
        for (;;) {
            file =
                HNXPrompt::getSaveFileName(nullptr, tr("Speichern als PDF-Dokument"), start, tr("Pdf files (*.pdf)"));
            openPdfWhenDone = true;
            if (file.isEmpty())
                return false;
            file = withPdfSuffix(file);
            const QString refused = pdfRefusal(file);
            if (refused.isEmpty())
                break;
            showFileError(refused);
            // The dialog opens again on the refused name, so that the user can change it instead
            // of typing it anew.
            start = QDir::toNativeSeparators(file);
        }
        // Remembered only after an accepted choice; a cancelled dialog has returned before and
        // leaves the setting alone.
        if (key)
            key->setValue(settings, QFileInfo(file).absolutePath());
    } else {
        // Without a user to ask, the name is checked once, a refusal ends the setup, and the
        // remembered folder stays unchanged.
        openPdfWhenDone = false;
        if (fileName.isEmpty())
            return false;
        file = withPdfSuffix(QFileInfo(fileName).absoluteFilePath());
        const QString refused = pdfRefusal(file);
        if (!refused.isEmpty()) {
            showFileError(refused);
            return false;
        }
    }
    return preparePdfFile(file);
}

// Mode, printer and target in the order they depend on each other: setupOutput() needs the printer
// and branches on the mode. On success beginPainting() comes next.
bool CMfPrintout::beginOutput(int mode, const QString &fileName, bool askUser)
{
    setOutputMode(mode);
    return createPrinter() && setupOutput(fileName, askUser);
}

// Returns the reason why a PDF cannot be written under this name, or an empty text if it can. The
// name's length is judged first, then what already lies there, then the rights to the folder and
// to an existing file.
QString CMfPrintout::pdfRefusal(const QString &file)
{
    const QFileInfo info(file);
    if (!fileNameFits(info.fileName()))
        return tr("Der Dateiname\n%1\nist zu lang. Bitte wählen Sie einen kürzeren Namen.").arg(info.fileName());
    const QString exists = tr("Die Datei\n%1\nexistiert bereits und kann nicht überschrieben werden.\nÜberprüfen "
                              "Sie\n- ob die Datei bereits geöffnet ist\n- Ihre Schreibrechte für die Datei.")
                               .arg(QDir::toNativeSeparators(file));
    // What lies under the name is looked at without following it: a link, a pipe or another
    // user's file is named as what it is and left alone.
    const HNXOutputFile target(file);
    const QString refused = target.refusal();
    // Only what lies there is said to exist: a folder that could not be reached holds nothing seen.
    if (!refused.isEmpty())
        return (target.found().exists
                    ? exists
                    : tr("Die Datei\n%1\nkann nicht angelegt werden.").arg(QDir::toNativeSeparators(file))) +
               QStringLiteral("\n\n") + refused;
    const QFileInfo folder(info.absolutePath());
    // A file that is to be replaced must be writable itself, in addition to its folder; for a new
    // file the folder is enough.
    if (folder.isDir() && folder.isWritable() && (!target.taken() || info.isWritable()))
        return QString();
    if (target.taken())
        return exists;
    return tr("In den Ordner\n%1\nkann keine Datei geschrieben werden.\nÜberprüfen Sie Ihre Schreibrechte für den "
              "Ordner.")
        .arg(QDir::toNativeSeparators(info.absolutePath()));
}

// Check handed to the print dialog for a file name. It shows the reason for a refusal in front of
// the dialog's window and returns true where the name can be used.
bool CMfPrintout::acceptsPdfFile(const QString &file, QWidget *parent)
{
    const QString refused = pdfRefusal(file);
    if (!refused.isEmpty())
        showFileError(refused, parent);
    return refused.isEmpty();
}

// Without a parent the message belongs to the main window, if there is one; otherwise it has no
// parent.
void CMfPrintout::showFileError(const QString &text, QWidget *parent)
{
    if (!parent && g_mainWindow)
        parent = g_mainWindow->shellWindow();
    HNXPrompt::critical(parent, tr("Dateifehler"), text);
}

void CMfPrintout::showPdfNotWritten(const QString &file, const QString &why)
{
    showFileError(tr("Die PDF-Datei\n%1\nwurde nicht geschrieben.").arg(QDir::toNativeSeparators(file)) +
                  (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
}

// pdfFolder is set before the file is staged, and the destructor saves it, so the chosen folder is
// kept even if staging fails. The margins come last because they are computed from the resolution
// and page format set just before.
bool CMfPrintout::preparePdfFile(const QString &file)
{
    const QFileInfo info(file);
    pdfFolder = info.absolutePath();
    pdfFile = info.absoluteFilePath();
    if (!stageFile(pdfFile))
        return false;
    printer->setResolution(150);
    applyPageFormat();
    computeMargins();
    return true;
}

// Lets the printer write to an interim file, which finishOutput() later moves to target. After a
// failure printFile is null again, because finishOutput() reads a set printFile as a file to be
// placed.
bool CMfPrintout::stageFile(const QString &target)
{
    printFile = std::make_unique<HNXPrintFile>(target);
    if (printFile->stage(printer))
        return true;
    // Read before reset(), which destroys the object that holds the text.
    const QString why = printFile->errorString();
    printFile.reset();
    showFileError(tr("Für den Ausdruck konnte kein temporärer Ordner angelegt werden.") +
                  (why.isEmpty() ? QString() : QStringLiteral("\n\n") + why));
    return false;
}

// The preview paints every page into the same picture; newPage() saves and blanks it between two
// pages.
QPaintDevice *CMfPrintout::paintDevice()
{
    if (outputMode == OutputPreview)
        return &pageImage;
    return printer;
}

// Opens the painter on the output and, if wanted, lays out header and footer. If the painter does
// not start, the run is closed through finishOutput() and the printer is gone when false is
// returned.
bool CMfPrintout::beginPainting(QPainter &painter, PageFrame frame)
{
    if (!painter.begin(paintDevice())) {
        finishOutput();
        return false;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(Qt::black, 2));
    // The layout measures fonts on the painter's device, so it has to wait until the painter is
    // active.
    if (frame == WithPageFrame)
        initPageLayout(&painter);
    return true;
}

// Ends the current page. For the preview the picture has to be saved before it is blanked; a
// failure there is not reported here but kept in failedPreviewPage for finishOutput().
void CMfPrintout::newPage(QPainter *)
{
    if (outputMode == OutputPreview) {
        savePreviewPage();
        pageImage.fill(0xFFFFFFFF);
        previewPagePending = true;
    } else if (printer) {
        printer->newPage();
    }
}

// Size of the printable area in dots, the space all page coordinates refer to. Without a printer
// the size is invalid, with -1 for both sides.
QSize CMfPrintout::pageSize() const
{
    if (outputMode == OutputPreview)
        return pageImage.size();
    if (!printer)
        return QSize();
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    // QRect::right() is the last dot inside, hence the 1 added: left 0 and right 1239 make a width
    // of 1240.
    return QSize(page.right() - page.left() + 1, page.bottom() - page.top() + 1);
}

// Lifts the clip that drawCellText() leaves on the painter, so that the next drawing can reach the
// whole page.
void CMfPrintout::clipToPage(QPainter *painter)
{
    painter->setClipRect(QRect(QPoint(0, 0), pageSize()), Qt::ReplaceClip);
}

// Writes pageImage as the next numbered picture, scaled to the preview width and set on a sheet
// with the paper's border. Without a usable folder or picture it returns false.
bool CMfPrintout::savePreviewPage()
{
    // Cleared first, so that a page which cannot be saved is not tried a second time by
    // finishOutput().
    previewPagePending = false;
    if (!previewDir || !previewDir->isValid() || pageImage.isNull())
        return false;
    const QString path =
        QDir::toNativeSeparators(previewDir->filePath(QString::asprintf("picture_%04d.jpeg", ++previewPageCounter)));
    const QImage scaled = pageImage.scaledToWidth(PreviewPageWidth, Qt::SmoothTransformation);
    const double factor = double(scaled.width()) / pageImage.width();
    // The border is what the paper has beyond the printable area, scaled like the page. For a page
    // 1000 wide on paper 1100 wide the factor is 1.024 and the border 102: the sheet becomes 1126
    // wide and the page starts at 51.
    const int borderX =
        paperRect.width() > pageImage.width() ? int((paperRect.width() - pageImage.width()) * factor) : 0;
    const int borderY =
        paperRect.height() > pageImage.height() ? int((paperRect.height() - pageImage.height()) * factor) : 0;
    QImage picture(scaled.width() + borderX, scaled.height() + borderY, QImage::Format_RGB32);
    picture.setDotsPerMeterX(scaled.dotsPerMeterX());
    picture.setDotsPerMeterY(scaled.dotsPerMeterY());
    picture.fill(0xFFFFFFFF);
    {
        // The block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.drawImage(borderX / 2, borderY / 2, scaled);
    }
    // Both in this run's folder in the private temporary folder.
    QFile::remove(path);
    if (!picture.save(path)) {
        // The first page that failed is the one named in the message; later failures do not
        // replace it.
        if (failedPreviewPage.isEmpty())
            failedPreviewPage = path;
        return false;
    }
    pageFiles << path;
    return true;
}

// Drops an unfinished run without a message. The printer goes first, as it may still hold the
// staged file open, then the file and the preview folder with its pictures.
void CMfPrintout::discardOutput()
{
    delete printer;
    printer = nullptr;
    printFile.reset();
    previewDir.reset();
    pageFiles.clear();
    releaseWaitCursor();
}

// Restores the cursor only if this run has set it. The flag pairs one restore with one set, so a
// repeated call does nothing.
void CMfPrintout::releaseWaitCursor()
{
    if (waitCursorSet)
        restoreCursor();
    waitCursorSet = false;
}

// Ends a run: waits for the printer, releases it, then places the file, opens the preview or just
// reports. outputFinished becomes true only on success. A second call finds no printer and returns
// at once.
void CMfPrintout::finishOutput()
{
    if (!printer)
        return;
    // Waits at most 30 seconds for the printer and handles events meanwhile, so that the windows
    // keep responding.
    QDeadlineTimer deadline(30000);
    while (printer->printerState() == QPrinter::Active && !deadline.hasExpired())
        processPendingEvents();
    // Has to be read before the printer is deleted in the next step.
    const bool printerFailed = printer->printerState() == QPrinter::Error;
    // Deleting the printer makes it let go of the staged file, which is placed further down.
    delete printer;
    printer = nullptr;
    releaseWaitCursor();
    // Told only of a run whose output is there; a run that failed says so instead.
    const QString notice = runNoticeText();
    // The notice has been composed, so the notes are emptied whatever the outcome; otherwise they
    // would turn up again in the next run.
    setSmallerNotes.clear();
    notPlacedNotes.clear();
    smallPhotoNotes.clear();
    const auto tellRunNotice = [&notice] {
        if (!notice.isEmpty())
            HNXPrompt::warning(nullptr, tr("Warnung"), notice);
    };

    switch (outputMode) {
    case OutputPrinter:
        // Pages sent to a real printer: its state is all there is to judge by. With a printFile
        // the user chose printing to a file, and the run is completed like a PDF.
        if (!printFile) {
            outputFinished = !printerFailed;
            if (outputFinished)
                tellRunNotice();
            break;
        }
        Q_FALLTHROUGH();
    case OutputPdf: {
        QString why;
        // Nothing is placed after a printer error. The reason then stays empty and the message
        // names just the file.
        const bool placed = !printerFailed && printFile && printFile->place(&why);
        printFile.reset();
        if (!placed) {
            showPdfNotWritten(pdfFile, why);
            return;
        }
        outputFinished = true;
        tellRunNotice();
        // A file printed through the print dialog is not opened, nor is a PDF written without
        // asking.
        if (outputMode == OutputPdf && openPdfWhenDone && !pdfFile.isEmpty())
            HNXShowFile::open(pdfFile);
        break;
    }
    case OutputPreview:
        // The last page is not followed by newPage(), so it is saved here.
        if (previewPagePending)
            savePreviewPage();
        // A preview with a page missing would show the wrong pages under the right numbers.
        if (!failedPreviewPage.isEmpty()) {
            HNXPrompt::critical(nullptr, tr("Fehler"),
                                tr("Die Druck-Ansicht kann nicht angezeigt werden, weil die Seite\n%1\nnicht "
                                   "gespeichert werden konnte.")
                                    .arg(failedPreviewPage));
            pageFiles.clear();
            return;
        }
        // Told before the preview, because showPreview() returns only when its window has been
        // closed.
        tellRunNotice();
        showPreview();
        outputFinished = true;
        break;
    default:
        outputFinished = !printerFailed;
        if (outputFinished)
            tellRunNotice();
        break;
    }
}

void CMfPrintout::showPreview()
{
    {
        // The inner block destroys the window before the list of its pictures is emptied. The
        // picture files stay until previewDir goes.
        CMfPrintPreview preview(QApplication::activeWindow(), pageFiles);
        if (!previewTitle.isEmpty())
            preview.setWindowTitle(previewTitle);
        preview.exec();
    }
    pageFiles.clear();
}

QString CMfPrintout::privateTempPath()
{
    return HNXTempFolder::process().path();
}

// ---------------------------------------------------------------------------------------------
// Page frame

void CMfPrintout::read_page_info()
{
    QSqlQuery query(HNXDocument::database());
    if (query.exec(QStringLiteral("SELECT * FROM hnx"))) {
        // The columns are looked up by name. One the table does not have gets index -1 and reads
        // as an invalid value, that is as 0, false or an empty text.
        const QSqlRecord record = query.record();
        const int logoId = record.indexOf(QStringLiteral("logo_image_id"));
        const int logoAlignCol = record.indexOf(QStringLiteral("logo_align"));
        const int logo2Id = record.indexOf(QStringLiteral("logo2_image_id"));
        const int logo2AlignCol = record.indexOf(QStringLiteral("logo2_align"));
        const int headlineCols[3] = {record.indexOf(QStringLiteral("headline_left")),
                                     record.indexOf(QStringLiteral("headline_center")),
                                     record.indexOf(QStringLiteral("headline_right"))};
        const int footerCols[3] = {record.indexOf(QStringLiteral("footer_left")),
                                   record.indexOf(QStringLiteral("footer_center")),
                                   record.indexOf(QStringLiteral("footer_right"))};
        const int emptyCol = record.indexOf(QStringLiteral("display_empty_categories"));
        // Only the first row is read. Without a row the members keep their initial values.
        if (query.next()) {
            const int id1 = query.value(logoId).toInt();
            const int id2 = query.value(logo2Id).toInt();
            // If both logos have the same place other than 0, the step further down moves the
            // second: 1 to 2, 2 to 3 and 3 to 1.
            logoAlign = query.value(logoAlignCol).toInt();
            logo2Align = query.value(logo2AlignCol).toInt();
            for (int i = 0; i < 3; ++i) {
                headlines[i].text = query.value(headlineCols[i]).toString();
                footerTexts[i] = query.value(footerCols[i]).toString();
            }
            displayEmptyCategories = query.value(emptyCol).toBool();
            // An id of 0 stands for no logo, and the picture stays null.
            if (id1 != 0)
                read_image(id1, logoImage);
            if (id2 != 0)
                read_image(id2, logo2Image);
            // Two logos on one side: the second moves one place on.
            if (logo2Align != 0 && logo2Align == logoAlign)
                logo2Align = logo2Align % 3 + 1;
        }
    }
    showSqlError(query.lastError(), QLatin1String(PrintoutClassName), QStringLiteral("read_page_info"), __LINE__);
}

// Emptied first, so that a missing row, a failed query or empty data leaves a null image, which
// layout and drawing treat as no logo.
void CMfPrintout::read_image(int id, QImage &image)
{
    image = QImage();
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral("SELECT image FROM image WHERE id=:id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next()) {
        const QByteArray bytes = query.value(0).toByteArray();
        if (!bytes.isEmpty())
            image = HNXPictureReader::readStored(bytes);
    }
    showSqlError(query.lastError(), QLatin1String(PrintoutClassName), QStringLiteral("read_image"), __LINE__);
}

// Converts the configured margins from millimetres to dots for the current printer. Has to run
// after the resolution and page format are set and before initPageLayout(), which builds on the
// results.
void CMfPrintout::computeMargins()
{
    if (!printer)
        return;
    const QSize page = printer->pageRect(QPrinter::DevicePixel).toRect().size();
    const QSize paper = printer->paperRect(QPrinter::DevicePixel).toRect().size();
    const int borderX = qMax(0, paper.width() - page.width());
    const int borderY = qMax(0, paper.height() - page.height());
    const double perMmX = printer->logicalDpiX() * MillimetresPerInch;
    const double perMmY = printer->logicalDpiY() * MillimetresPerInch;
    const CMfConfig *config = CMfConfig::instance();
    // Coordinates start at the printable area, so the half of the unprintable border on this side
    // is taken off the margin. At 300 dpi a margin of 20 mm is 236 dots; with a border of 200 dots
    // in all, 136 remain. A margin smaller than the border becomes 0.
    auto margin = [](int millimetres, int border, double perMm) {
        return int(qMax(0.0, millimetres - border * 0.5 / perMm) * perMm);
    };
    leftMargin = margin(config->leftMargin, borderX, perMmX);
    rightMargin = margin(config->rightMargin, borderX, perMmX);
    topMargin = margin(config->topMargin, borderY, perMmY);
    bottomMargin = margin(config->bottomMargin, borderY, perMmY);
    // A logo may be 25 mm high at most; initPageLayout() can lower that.
    logoMaxHeight = int(perMmY * 25);
}

// Lays out header and footer, sets them smaller or shortens them when they take too much of the
// page, and gives the rest to the body. Needs an active painter and the margins. Returns the last
// row of the body.
int CMfPrintout::initPageLayout(QPainter *painter)
{
    // A repeated layout in the same run must not set the cursor a second time, as
    // releaseWaitCursor() restores it once.
    if (!waitCursorSet)
        setWaitCursor();
    waitCursorSet = true;
    bodyWidth = pageSize().width() - rightMargin - leftMargin;
    // Kept from the first layout, so that each later one scales from the configured sizes and not
    // from sizes already reduced.
    if (configuredFrameFonts.isEmpty())
        configuredFrameFonts = {headerFont, titleFont, footerFont, smallFooterFont};
    // Scaled from the pictures as read each time the frame is set smaller.
    if (logoOriginals.isEmpty())
        logoOriginals = {logoImage, logo2Image};

    const int resolution = outputMode == OutputPreview || !printer ? pageImage.logicalDpiY() : printer->resolution();
    const int between = pageSize().height() - topMargin - bottomMargin;
    // The most that header and footer may take together of the height between the margins.
    const int frameLimit = int(between * MostFrameShare);
    const int configuredLogoHeight = logoMaxHeight;
    // The floor for the logos, but not above the height they may have anyway.
    const int leastLogoHeight = qMin(configuredLogoHeight, int(resolution * LeastLogoMillimetres / 25.4));
    int headerBlock = 0, footerBlock = 0;
    frameSetSmaller = false;
    footerRowLimit = INT_MAX;
    // Header and footer at their own sizes while they leave the body its share of the page; else
    // all of them smaller together, their texts down to the floor, the logos to their least height.
    for (int percent = 100;; percent -= 5) {
        // Records whether anything is still above its floor; if nothing is, a further round could
        // not make the frame smaller.
        bool smaller = false;
        QFont *fonts[4] = {&headerFont, &pageTitleFont, &footerFont, &smallFooterFont};
        for (int k = 0; k < 4; ++k) {
            const QFont &configured = configuredFrameFonts.at(k);
            *fonts[k] = configured;
            // A font given in pixels reports -1 here and keeps its size.
            const qreal points = configured.pointSizeF();
            if (points <= 0)
                continue;
            // Whole points, not below the floor: 14 points at 80 percent are 11.2, so 11 if the
            // floor allows it. A font configured below the floor keeps its own size.
            const qreal scaled = qMax(qMin(points, qreal(SmallestPoints)), qreal(qRound(points * percent / 100.0)));
            fonts[k]->setPointSizeF(scaled);
            smaller = smaller || scaled > qMin(points, qreal(SmallestPoints));
        }
        logoMaxHeight = qMax(leastLogoHeight, configuredLogoHeight * percent / 100);
        smaller = smaller || logoMaxHeight > leastLogoHeight;
        layoutFrame(painter, resolution, &headerBlock, &footerBlock);
        // Ends when the frame fits, when everything has reached its floor, or after the step at 5
        // percent.
        if (headerBlock + footerBlock <= frameLimit || !smaller || percent <= 5)
            break;
        frameSetSmaller = true;
    }
    // Headlines of more lines than the frame holds even then keep their first lines, the last
    // one ended with "…"; then the footer gives up rows likewise.
    headlineLeftOut.clear();
    // Each pass takes one line from the tallest headline and lays the frame out without breaking
    // the headlines again, which would bring the removed lines back. It ends when the frame fits
    // or no headline has a second line.
    while (headerBlock + footerBlock > frameLimit && shortenTallestHeadline(painter)) {
        frameSetSmaller = true;
        layoutFrame(painter, resolution, &headerBlock, &footerBlock, false);
    }
    // The footer gives up one row per pass down to a single one. layoutFooterTexts() is bound by
    // the new limit and collects what it leaves out.
    while (headerBlock + footerBlock > frameLimit && footerRows > 1) {
        frameSetSmaller = true;
        footerRowLimit = footerRows - 1;
        layoutFrame(painter, resolution, &headerBlock, &footerBlock, false);
    }
    if (frameSetSmaller)
        noteSetSmaller(QString(), tr("Kopf- und Fußzeile"));
    for (const QString &line : qAsConst(headlineLeftOut))
        noteNotPlaced(tr("Kopfzeile"), elidedValue(line));
    if (!footerLeftOut.isEmpty())
        noteNotPlaced(tr("Fußzeile"), elidedValue(footerLeftOut.join(QLatin1Char(' '))));
    // The first row of the body; bodyBottom is its last. With a page 1000 high, margins of 50, a
    // header of 100 and a footer of 60, the body starts at 149, is 740 high and ends at 888.
    bodyTop = topMargin + headerBlock - 1;
    bodyHeight = pageSize().height() - topMargin - bottomMargin - headerBlock - footerBlock;
    bodyBottom = bodyTop + bodyHeight - 1;
    return bodyBottom;
}

// Computes the whole frame for the fonts and limits in force and returns the heights of both
// blocks. Called again after each reduction; withHeadlines is false once headlines have been
// shortened, so that their stored lines stay.
void CMfPrintout::layoutFrame(QPainter *painter, int resolution, int *headerBlock, int *footerBlock, bool withHeadlines)
{
    auto lineHeightOf = [&](const QFont &font) {
        painter->save();
        painter->setFont(font);
        const int height = lineRect(painter, MeasureText).height();
        painter->restore();
        return height;
    };
    const bool logos = !logoOriginals.value(0).isNull() || !logoOriginals.value(1).isNull();
    if (withHeadlines)
        layoutHeadlines(painter, headerFont, headlines);
    headlineHeight = qMax(headlines[0].height, qMax(headlines[1].height, headlines[2].height));
    // Three quarters of a line separate the headlines from the logos; without logos there is
    // nothing to separate.
    if (headlineHeight > 0 && logos)
        headlineHeight = int(headlineHeight + 0.75 * lineHeightOf(headerFont));
    const QImage &logo1 = logoOriginals.value(0), &logo2 = logoOriginals.value(1);
    // Scaled from the originals each time, as repeated scaling of a scaled picture would lose
    // quality.
    logoImage = logo1.isNull() ? QImage() : scaledImage(bodyWidth, logoMaxHeight, logo1);
    logo2Image = logo2.isNull() ? QImage() : scaledImage(bodyWidth, logoMaxHeight, logo2);
    logoHeight = qMax(logoImage.isNull() ? 0 : logoImage.height(), logo2Image.isNull() ? 0 : logo2Image.height());

    // Without a title the height is 0, which also removes the title's share from the header block.
    titleLineHeight = title.isEmpty() ? 0 : lineHeightOf(pageTitleFont);
    // A title wider than the body takes the lines it needs.
    titleLines.clear();
    if (!title.isEmpty()) {
        painter->save();
        painter->setFont(pageTitleFont);
        titleLines = wrapWords(painter, qMax(1, bodyWidth), title, true, true);
        painter->restore();
    }
    // Needed before the footer texts are laid out, since their rectangles are placed with this
    // height.
    footerLineHeight = lineHeightOf(footerFont);
    smallFooterLineHeight = lineHeightOf(smallFooterFont);
    footerRows = layoutFooterTexts(painter, footerRowLimit);
    // Must precede the footer block, which counts these lines. At 150 dpi a single title line of
    // 40 dots gives a header of 117: 37.5 plus two lines, one of them blank. Two footer rows of 25
    // and a page line of 20 give a footer of 73.
    layoutSignatureLine(painter);

    *headerBlock =
        int(0.25 * resolution + (1 + qMax(1, int(titleLines.size()))) * titleLineHeight + headlineHeight + logoHeight);
    *footerBlock =
        int(0.025 * resolution + (1 + signatureLines.size()) * smallFooterLineHeight + footerRows * footerLineHeight);
}

// Takes the last line off the tallest headline that has more than one and ends the new last line
// with "…". False means that no headline can be shortened further, which ends the loop in
// initPageLayout().
bool CMfPrintout::shortenTallestHeadline(QPainter *painter)
{
    HeadlineCell *tallest = nullptr;
    for (HeadlineCell &cell : headlines) {
        const QString shown = cell.shown.isEmpty() ? cell.text : cell.shown;
        if (!cell.text.isEmpty() && shown.count(QLatin1Char('\n')) > 0 && (!tallest || cell.height > tallest->height))
            tallest = &cell;
    }
    if (!tallest)
        return false;
    painter->save();
    painter->setFont(headerFont);
    QStringList lines = (tallest->shown.isEmpty() ? tallest->text : tallest->shown).split(QLatin1Char('\n'));
    // Lines come off from the end, so each is put in front and the list keeps the reading order.
    // The "…" of an earlier pass is not part of the text and is removed.
    headlineLeftOut.prepend(lines.takeLast().remove(QChar(0x2026)));
    lines.last() = withEllipsis(painter, qMax(1, tallest->width), lines.last());
    tallest->shown = lines.join(QLatin1Char('\n'));
    // Measured again, so that the next pass picks the headline which is tallest then.
    tallest->height =
        textRect(painter, QRect(0, 0, qMax(1, tallest->width), 100000), tallest->shown, CellFlags).height();
    painter->restore();
    return true;
}

// Words wider than limit are passed over, so that one long path does not claim the room: widths of
// 40, 90 and 300 with a limit of 200 give 90.
int CMfPrintout::widestWordOf(QPainter *painter, const QString &text, int limit)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    int widest = 0;
    for (const QString &word : text.split(blanks, Qt::SkipEmptyParts)) {
        const int width = lineRect(painter, word).width();
        if (width <= limit)
            widest = qMax(widest, width);
    }
    return widest;
}

// Breaks three texts into cells side by side and gives each its place and size; returns the
// greatest height. Needs exactly the left, centre and right cell, in that order, and bodyWidth.
int CMfPrintout::layoutHeadlines(QPainter *painter, const QFont &font, QVector<HeadlineCell> &cells)
{
    painter->save();
    painter->setFont(font);
    // One gap on each side of the centre, so two are taken off the width.
    const int gap = lineRect(painter, MeasureText).width();
    const int room = bodyWidth - 2 * gap;
    auto measure = [&](HeadlineCell &cell, int limit) {
        // Broken here, so that a word wider than the cell is not cut off at its edge.
        QStringList lines;
        for (const QString &paragraph : cell.text.split(QLatin1Char('\n')))
            lines += wrapWords(painter, qMax(1, limit), paragraph, true, true);
        cell.shown = lines.join(QLatin1Char('\n'));
        const QRect r = textRect(painter, QRect(0, 0, qMax(0, limit), 100000), cell.shown, CellFlags);
        // The cell is as wide as its text needs, not as wide as its share, so that a right text
        // can end at the edge.
        cell.width = qMin(r.width(), limit);
        cell.height = r.height();
    };
    // The centre up to a third of the width, the sides the rest in halves; then each of the three
    // gets the width of its widest word before the others keep more than theirs.
    int widths[3] = {0, 0, 0};
    int least[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
        if (!cells[k].text.isEmpty())
            least[k] = widestWordOf(painter, cells[k].text);
    if (!cells[1].text.isEmpty())
        widths[1] =
            qMin(room / 3, textRect(painter, QRect(0, 0, qMax(1, room / 3), 100000), cells[1].text, CellFlags).width());
    // The centre takes what the halving leaves over: of a room of 901 with 200 for the centre the
    // sides get 350 each and the centre 201. Without a centre text the sides share everything.
    widths[0] = widths[2] = (room - widths[1]) / 2;
    widths[1] = room - 2 * widths[0];
    // May shift width between the three; where the widest words do not fit together, measure()
    // breaks them.
    giveWordsRoom(widths, least, 3);
    for (int k = 0; k < 3; ++k)
        if (!cells[k].text.isEmpty())
            measure(cells[k], widths[k]);
    // The free span for the centre, gaps included. With the left edge at 0, a body of 1000, a gap
    // of 20 and a left text of 500, it begins at 520; a centre text of 200, which would stand at
    // 400, moves there.
    const int leftEnd = cells[0].text.isEmpty() ? leftMargin : leftMargin + cells[0].width + gap;
    const int rightStart =
        cells[2].text.isEmpty() ? leftMargin + bodyWidth : leftMargin + bodyWidth - cells[2].width - gap;
    if (!cells[0].text.isEmpty())
        cells[0].x = leftMargin;
    if (!cells[2].text.isEmpty())
        cells[2].x = leftMargin + bodyWidth - cells[2].width;
    // The centre in the middle of the page, or as near to it as the sides leave it.
    if (!cells[1].text.isEmpty())
        cells[1].x = qMax(leftEnd, qMin(leftMargin + (bodyWidth - cells[1].width) / 2, rightStart - cells[1].width));
    painter->restore();
    return qMax(cells[0].height, qMax(cells[1].height, cells[2].height));
}

// Paints what the last initPageLayout() stored; nothing is measured anew for the page, so each
// page gets the same frame.
void CMfPrintout::drawHeader(QPainter *painter)
{
    drawHeadlines(painter, headerFont, headlines, topMargin);
    drawLogo(painter, logoImage, logoAlign);
    drawLogo(painter, logo2Image, logo2Align);
    drawTitle(painter);
}

void CMfPrintout::drawHeadlines(QPainter *painter, const QFont &font, const QVector<HeadlineCell> &cells, int y)
{
    // save() and restore() also bring back the clip that drawCellText() replaces.
    painter->save();
    painter->setFont(font);
    for (const HeadlineCell &cell : cells) {
        if (!cell.text.isEmpty())
            drawCellText(painter, QRect(cell.x, y, cell.width, cell.height),
                         cell.shown.isEmpty() ? cell.text : cell.shown, CellFlags);
    }
    painter->restore();
}

void CMfPrintout::drawLogo(QPainter *painter, const QImage &image, int align)
{
    // Whether there is a logo decides, not where it lands: a left logo at x 0 is drawn too.
    if (image.isNull())
        return;
    int x;
    switch (align) {
    case LogoLeft:
        x = leftMargin;
        break;
    case LogoCenter:
        x = leftMargin + (bodyWidth - image.width()) / 2;
        break;
    case LogoRight:
        x = leftMargin + bodyWidth - image.width();
        break;
    default:
        return;
    }
    // Logos stand below the headlines with their tops on one line, whatever their heights.
    const QRect rect(x, topMargin + headlineHeight, image.width(), image.height());
    painter->save();
    painter->setClipRect(rect, Qt::ReplaceClip);
    painter->drawImage(rect.topLeft(), image);
    painter->restore();
}

void CMfPrintout::drawTitle(QPainter *painter)
{
    if (title.isEmpty() || titleLineHeight <= 0)
        return;
    painter->save();
    painter->setFont(pageTitleFont);
    // Starts one line below the logos; that blank line is counted in the header block of
    // layoutFrame().
    int y = topMargin + headlineHeight + logoHeight + titleLineHeight;
    for (const QString &line : qAsConst(titleLines)) {
        drawLineText(painter, QRect(leftMargin, y, lineRect(painter, line).width(), titleLineHeight), line);
        y += titleLineHeight;
    }
    painter->restore();
}

void CMfPrintout::drawFooter(QPainter *painter)
{
    drawFooterTexts(painter);
    drawPageLine(painter);
}

namespace
{
// The lines of a footer text as the user broke them (an imported diary brings such texts), without
// blanks at their ends and without empty lines around them.
QStringList footerParagraphs(QString text)
{
    // The pair is replaced first; the other way round each "\r\n" would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Blanks are cut at the end of a line only, so an indentation at its start stays.
        int end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        lines << line.left(end);
    }
    // Empty lines between others remain: an empty line, "A", an empty line and "B" become "A", an
    // empty line and "B".
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    return lines;
}
} // namespace

// Finds the division of the width among left, centre and right text that needs the fewest rows,
// and stores the lines with rectangles counted from the top of the footer. Returns the number of
// rows; text beyond mostRows goes to footerLeftOut.
int CMfPrintout::layoutFooterTexts(QPainter *painter, int mostRows)
{
    enum { Left, Centre, Right };
    footerLines.clear();
    footerLeftOut.clear();
    painter->save();
    painter->setFont(footerFont);
    QStringList paragraphs[3];
    QStringList beyond[3]; // lines of its own past the most a text shows
    int natural[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        paragraphs[i] = footerParagraphs(footerTexts.value(i));
        // Split off before wrapping, so that surplus lines cannot influence the division but are
        // still reported as left out.
        beyond[i] = paragraphs[i].mid(MaxFooterRows);
        paragraphs[i] = paragraphs[i].mid(0, MaxFooterRows);
        for (const QString &line : qAsConst(paragraphs[i]))
            natural[i] = qMax(natural[i], lineRect(painter, line).width());
    }
    const int xx = lineRect(painter, QStringLiteral("XX")).width();
    const bool sides = !paragraphs[Left].isEmpty() || !paragraphs[Right].isEmpty();
    // wrapWords() returns no line for an empty text, so an empty paragraph is given its row here.
    // Words too wide are broken without a hyphen.
    auto wrapped = [&](int i, int width) {
        QStringList lines;
        for (const QString &paragraph : qAsConst(paragraphs[i]))
            lines += paragraph.isEmpty() ? QStringList{QString()} : wrapWords(painter, qMax(1, width), paragraph, true);
        return lines;
    };
    struct Plan {
        int centre = 0;
        int side = 0;
        QStringList lines[3];
        int rows = 0;
    };
    // The centre stays centred on the body; the sides take what it leaves, less "XX" of space.
    auto planFor = [&](int centreLimit) {
        Plan plan;
        // The centre gets no more than its longest line needs. For a body of 1200, a centre of 400
        // and an "XX" of 30, each side has 370.
        plan.centre = qMin(natural[Centre], centreLimit);
        plan.side = (bodyWidth - plan.centre) / 2 - xx;
        plan.lines[Centre] = wrapped(Centre, plan.centre);
        plan.lines[Left] = wrapped(Left, plan.side);
        plan.lines[Right] = wrapped(Right, plan.side);
        for (const QStringList &lines : plan.lines)
            plan.rows = qMax(plan.rows, int(lines.size()));
        return plan;
    };
    // The widest centre that needs the fewest lines, with room for the side texts beside it.
    Plan best = planFor(bodyWidth);
    // A side narrower than an eighth of the body is not accepted while another division offers
    // more.
    const int narrowestSide = bodyWidth / 8;
    // Without side texts, or where one row is enough and the sides are wide enough, the first plan
    // stands.
    if (sides && (best.side < narrowestSide || best.rows > 1)) {
        bool found = best.side >= narrowestSide;
        // Tries centres from eleven twelfths of the body down to three. A later plan wins only
        // with fewer rows, so among equals the wider centre is kept.
        for (int twelfths = 11; twelfths >= 3; --twelfths) {
            const Plan plan = planFor(bodyWidth * twelfths / 12);
            if (plan.side < narrowestSide)
                continue;
            if (!found || plan.rows < best.rows)
                best = plan;
            found = true;
        }
    }
    // At least one row, even with no text at all, and not more than mostRows.
    const int rows = qBound(1, best.rows, qMax(1, mostRows));
    const int widths[3] = {best.side, best.centre, best.side};
    for (int i = 0; i < 3; ++i) {
        QStringList lines = best.lines[i];
        // The wrapped lines past the last row, followed by those split off at the start, in
        // reading order.
        QStringList leftOut = lines.mid(rows) + beyond[i];
        if (!leftOut.isEmpty()) {
            lines = lines.mid(0, rows);
            if (!lines.isEmpty()) {
                // The last line shown says that the text goes on; where it is shortened for that,
                // it is named whole.
                const QString shown = withEllipsis(painter, widths[i], lines.last());
                if (shown != lines.last() + QChar(0x2026))
                    leftOut.prepend(lines.last());
                lines.last() = shown;
            }
            footerLeftOut << leftOut.join(QLatin1Char(' ')).simplified();
        }
        // Each line is aligned by its own width: flush left, flush right or centred on the body.
        // Empty lines are not stored, but the row number still counts them.
        for (int row = 0; row < lines.size(); ++row) {
            const QString &text = lines.at(row);
            const int width = lineRect(painter, text).width();
            const int x = i == Left    ? leftMargin
                          : i == Right ? leftMargin + bodyWidth - width
                                       : leftMargin + (bodyWidth - width) / 2;
            if (!text.isEmpty())
                footerLines << FooterLine{text, QRect(x, row * footerLineHeight, width, footerLineHeight)};
        }
    }
    painter->restore();
    return rows;
}

// Shifts the stored lines to their place at the foot of the page. The font must be the one they
// were laid out with, and an empty list is laid out here first.
void CMfPrintout::drawFooterTexts(QPainter *painter)
{
    if (footerLines.isEmpty())
        footerRows = layoutFooterTexts(painter);
    painter->save();
    painter->setFont(footerFont);
    // Counted up from the bottom margin over page line, signature lines and rows: 1000 high, a
    // margin of 50, a page line of 20 and two rows of 25 give 880.
    const int top = pageSize().height() - bottomMargin - (1 + signatureLines.size()) * smallFooterLineHeight -
                    footerRows * footerLineHeight;
    for (const FooterLine &line : qAsConst(footerLines))
        drawLineText(painter, line.rect.translated(0, top), line.text);
    painter->restore();
}

// Uses the current page and count, so pageCount has to be known before the first page that shows
// it is drawn.
QString CMfPrintout::pageLineText(const QString &pageText) const
{
    return replacePageNumbers(pageText, pageNumber, pageCount);
}

// Measures the room for the page line before the real numbers are known, with five digits for
// each.
QString CMfPrintout::widestPageLineText(const QString &pageText)
{
    return replacePageNumbers(pageText, 88888, 88888);
}

// Decides where the signature goes. Empty signatureLines mean that it stands beside the page text
// or is not printed; filled ones are printed above it and make the footer block higher.
void CMfPrintout::layoutSignatureLine(QPainter *painter)
{
    signatureLines.clear();
    if (!printSignatureLine)
        return;
    painter->save();
    painter->setFont(smallFooterFont);
    // Decided once for every page: with the widest page numbers a run may have.
    const QString widest = widestPageLineText(CMfTexts::text(CMfTexts::TextPageLine));
    // The room to the right of the centred page text: a body of 1000, a text of 200 and an "XX" of
    // 30 leave 370.
    const int space =
        (bodyWidth - lineRect(painter, widest).width()) / 2 - lineRect(painter, QStringLiteral("XX")).width();
    const QString signature = CMfTexts::text(CMfTexts::TextSignatureLine);
    if (lineRect(painter, signature).width() > space)
        signatureLines = wrapWords(painter, qMax(1, bodyWidth), signature, true);
    painter->restore();
}

// Centres the page text on the last line of the footer and sets the signature beside it or, as
// layoutSignatureLine() decided, above it.
void CMfPrintout::drawPageLine(QPainter *painter)
{
    painter->save();
    painter->setFont(smallFooterFont);
    const QString text = pageLineText(CMfTexts::text(CMfTexts::TextPageLine));
    const int w = lineRect(painter, text).width();
    const int x = leftMargin + (bodyWidth - w) / 2;
    const int xxWidth = lineRect(painter, QStringLiteral("XX")).width();
    const int space = (bodyWidth - w) / 2 - xxWidth;
    const int y = pageSize().height() - bottomMargin - smallFooterLineHeight;
    drawLineText(painter, QRect(x, y, w, smallFooterLineHeight), text);
    if (printSignatureLine && signatureLines.isEmpty()) {
        const QString signature = CMfTexts::text(CMfTexts::TextSignatureLine);
        const int signatureWidth = lineRect(painter, signature).width();
        const int drawn = qMin(signatureWidth, space);
        // Moves the signature to the right edge: page text from 400 to 600, an "XX" of 30, 370 of
        // room and a signature of 300 put it at 700, so it ends at 1000.
        const int sx = x + w + xxWidth + (signatureWidth < space ? space - signatureWidth : 0);
        drawLineText(painter, QRect(sx, y, drawn, smallFooterLineHeight), signature);
    }
    // Too wide beside the page text, the signature stands whole above it, flush right.
    for (int row = 0; row < signatureLines.size(); ++row) {
        // Stacked upwards from the page line: of two lines the first stands two line heights above
        // it, the second one.
        const QString &line = signatureLines.at(row);
        const int lineWidth = qMin(bodyWidth, lineRect(painter, line).width());
        drawLineText(painter,
                     QRect(leftMargin + bodyWidth - lineWidth,
                           y - (signatureLines.size() - row) * smallFooterLineHeight, lineWidth, smallFooterLineHeight),
                     line);
    }
    painter->restore();
}

// ---------------------------------------------------------------------------------------------
// Text operations

QRect CMfPrintout::lineRect(QPainter *painter, const QString &text)
{
    // Bottom alignment in an empty reference would put the box above 0; the box starts at 0,0.
    return QRect(QPoint(0, 0), measureCache.boundingRect(painter, QRect(), LineFlags, text).size());
}

// Keeps the position and follows the flags given, where lineRect() measures a single line from
// 0,0.
QRect CMfPrintout::textRect(QPainter *painter, const QRect &rect, const QString &text, int flags)
{
    return measureCache.boundingRect(painter, rect, flags, text);
}

// Draws a text clipped to its rectangle, with half an "X" more on the right so that the last
// letter is not shaved off where it overhangs its measured width. The clip stays on the painter;
// callers restore it or use clipToPage().
void CMfPrintout::drawCellText(QPainter *painter, const QRect &rect, const QString &text, int flags)
{
    const int tolerance = lineRect(painter, QStringLiteral("X")).width() / 2;
    painter->setClipRect(rect.adjusted(0, 0, tolerance, 0), Qt::ReplaceClip);
    painter->drawText(rect, flags, text);
}

// Draws with the flags lineRect() measures with, so a rectangle of that width holds the text.
void CMfPrintout::drawLineText(QPainter *painter, const QRect &rect, const QString &text)
{
    drawCellText(painter, rect, text, LineFlags);
}

// Breaks one word into pieces no wider than width; all but the last end with a hyphen. A single
// character wider than the line still makes a piece, so that each round moves on. An empty word
// gives no pieces.
QStringList CMfPrintout::hyphenatedWord(QPainter *painter, int width, const QString &word)
{
    QStringList pieces;
    QString rest = word;
    const QString hyphen = QStringLiteral("-");
    while (!rest.isEmpty()) {
        // Only the start of the rest that reaches past the line is looked at, so that a word of
        // any length costs about its own length a few times over.
        const auto startFits = [&](int n) { return lineRect(painter, rest.left(n)).width() <= width; };
        // Tries lengths from 64 on, doubling, until one does not fit. A failing length beyond the
        // rest means that all of it fits and forms the last piece.
        const int window = HNXLongestFit::doubling(64, rest.size(), startFits).failing;
        if (window > rest.size()) {
            pieces << rest;
            break;
        }
        const QString part = rest.left(window);
        // Ends of the characters as the reader sees them, so that a cut does not split one.
        QVector<int> bounds;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, part);
        for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
            bounds << at;
        // The longest start that fits with its hyphen; the first character at least.
        const int good = HNXLongestFit::halving(0, int(bounds.size()), [&](int k) {
            return lineRect(painter, part.left(bounds.at(k)) + hyphen).width() <= width;
        });
        // good is an index into the ends: with ends 1 to 5 and an index of 2 the piece takes three
        // characters, so "abcde" becomes "abc-" and "de".
        const int take = bounds.isEmpty() ? part.size() : bounds.at(good);
        pieces << part.left(take) + hyphen;
        rest = rest.mid(take);
    }
    return pieces;
}

// Lowers the size point by point until each word fits the body's width and the wrapped text is no
// higher than most. At SmallestPoints it stops even if the text is still too large.
QFont CMfPrintout::fittedTitleFont(QPainter *painter, QFont font, const QString &text, int most)
{
    painter->save();
    for (;;) {
        painter->setFont(font);
        bool wordsFit = true;
        for (const QString &word : text.split(QLatin1Char(' ')))
            wordsFit = wordsFit && lineRect(painter, word).width() <= bodyWidth;
        int height = 0;
        for (const QString &line : wrapWords(painter, qMax(1, bodyWidth), text, true, true))
            height += lineRect(painter, line).height();
        // A font given in pixels has a point size of -1 and so ends the loop in the first round
        // unchanged.
        if ((wordsFit && height <= most) || font.pointSize() <= SmallestPoints)
            break;
        font.setPointSize(font.pointSize() - 1);
    }
    painter->restore();
    return font;
}

// Ends a line with "…" and cuts as many characters as that needs. If not one fits beside it, the
// mark alone is returned, even where it is wider than width.
QString CMfPrintout::withEllipsis(QPainter *painter, int width, const QString &line)
{
    const QString mark(QChar(0x2026));
    auto trimmedEnd = [](const QString &text) {
        int end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        return text.left(end);
    };
    const QString head = trimmedEnd(line);
    if (lineRect(painter, head + mark).width() <= width)
        return head + mark;
    // Blanks before the mark are dropped after each cut: if six characters of "Hello world" fit,
    // the result is "Hello…".
    QVector<int> bounds;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
    for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary())
        bounds << at;
    // The most characters that leave room for the mark; none at the least.
    const int count = HNXLongestFit::halving(0, int(bounds.size()), [&](int n) {
        return lineRect(painter, trimmedEnd(head.left(bounds.at(n - 1))) + mark).width() <= width;
    });
    return trimmedEnd(head.left(count > 0 ? bounds.at(count - 1) : 0)) + mark;
}

// Fills lines word by word, as many as fit in width. Splits at blanks only, so a text with line
// ends has to be divided by the caller. An empty text gives an empty list.
QStringList CMfPrintout::wrapWords(QPainter *painter, int width, const QString &text, bool breakWideWords,
                                   bool hyphenate)
{
    QStringList lines;
    QString current;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        if (lineRect(painter, word).width() > width) {
            if (!current.isEmpty())
                lines << current;
            current.clear();
            // Without breaking, the wide word gets a line of its own and sticks out of the column.
            if (!breakWideWords) {
                lines << word;
                continue;
            }
            // A word wider than the line (a path, a link) is the only one broken: it starts a
            // line of its own and fills lines as far as it goes; what is left of it takes the
            // next words as any other.
            if (hyphenate) {
                QStringList pieces = hyphenatedWord(painter, width, word);
                // The last piece stays open, so that the next words can follow it on the same
                // line.
                current = pieces.takeLast();
                lines << pieces;
                continue;
            }
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            int start = 0;
            // Nothing is cut until one character has been accepted, so each line gets at least one
            // and the loop moves on even in a very narrow column. With room for three, "abcdefg"
            // gives "abc" and "def", and "g" stays open.
            int lastFit = -1;
            for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
                if (lastFit > start && lineRect(painter, word.mid(start, at - start)).width() > width) {
                    lines << word.mid(start, lastFit - start);
                    start = lastFit;
                }
                lastFit = at;
            }
            current = word.mid(start);
            continue;
        }
        // Two blanks in a row give an empty word, which adds its blank here, so "a  b" keeps both
        // inside a line.
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (lineRect(painter, candidate).width() > width) {
            // current cannot be empty here, as the word alone has passed the width test above.
            lines << current;
            current = word;
        } else {
            current = candidate;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

QString CMfPrintout::joinLines(const QList<TextCell> &lines)
{
    QStringList texts;
    for (const TextCell &cell : lines)
        texts << cell.text;
    return texts.join(QLatin1Char('\n')).trimmed();
}

// Builds the caption by position: with a colon, A, B, C, D and E give "A: B", then "$C", then "D,
// E". The "$" stands at the start of the second line even when the third field is empty, and then
// comes before D. Fewer than five fields are joined line by line.
QString CMfPrintout::formatPhotoCaption(const QList<TextCell> &fields, bool colon)
{
    if (fields.size() < 5)
        return joinLines(fields);
    const QString &f0 = fields.at(0).text, &f1 = fields.at(1).text, &f2 = fields.at(2).text, &f3 = fields.at(3).text,
                  &f4 = fields.at(4).text;
    QString caption = f0;
    if (!f1.isEmpty() && !f0.isEmpty())
        caption += colon ? QStringLiteral(": ") : QStringLiteral(" ");
    caption += f1 + QLatin1Char('\n') + QLatin1Char('$');
    if (!f2.isEmpty())
        caption += f2 + QLatin1Char('\n');
    caption += f3;
    if (!f4.isEmpty())
        caption += QStringLiteral(", ") + f4;
    return caption.trimmed();
}

// Sets five fields in up to three lines, "A, B", "C, D" and "E". An empty second field of a pair
// drops its comma; fewer than five fields are joined line by line.
QString CMfPrintout::formatCaptionLines(const QList<TextCell> &fields)
{
    if (fields.size() < 5)
        return joinLines(fields);
    auto pair = [&](int a, int b) {
        return fields.at(b).text.isEmpty() ? fields.at(a).text
                                           : fields.at(a).text + QStringLiteral(", ") + fields.at(b).text;
    };
    return (pair(0, 1) + QLatin1Char('\n') + pair(2, 3) + QLatin1Char('\n') + fields.at(4).text).trimmed();
}

// The largest size that keeps the proportions within width and height; small pictures are
// enlarged. A picture of 400 by 200 in a space of 1000 by 100 becomes 200 by 100.
QImage CMfPrintout::scaledImage(int width, int height, const QImage &image)
{
    return image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Compares each pair once and stops at the first overlap. Rectangles that merely stand side by
// side do not count as overlapping.
bool CMfPrintout::anyOverlap(const QVector<QRect> &rects)
{
    for (int i = 0; i < rects.size(); ++i)
        for (int j = i + 1; j < rects.size(); ++j)
            if (rects.at(i).intersects(rects.at(j)))
                return true;
    return false;
}

void CMfPrintout::tellListSetSmaller()
{
    noteSetSmaller(QString(), tr("Tabelle"));
}

// Groups the notes by place in the order they first came and keeps each entry once, since several
// layouts or pages can report the same thing.
void CMfPrintout::noteSetSmaller(const QString &where, const QString &what)
{
    for (QPair<QString, QStringList> &group : setSmallerNotes) {
        if (group.first != where)
            continue;
        if (!group.second.contains(what))
            group.second << what;
        return;
    }
    setSmallerNotes.append({where, {what}});
}

// A repeated report of the same text is dropped, so the notice names it once.
void CMfPrintout::noteNotPlaced(const QString &where, const QString &what)
{
    const QString line = where.isEmpty() ? what : where + QStringLiteral(" \u2013 ") + what;
    if (!notPlacedNotes.contains(line))
        notPlacedNotes << line;
}

void CMfPrintout::noteSmallPhoto(const QString &where, const QString &what)
{
    const QString line = where.isEmpty() ? what : where + QStringLiteral(" \u2013 ") + what;
    if (!smallPhotoNotes.contains(line))
        smallPhotoNotes << line;
}

int CMfPrintout::leastPhotoSide() const
{
    const int resolution = outputMode == OutputPreview || !printer ? pageImage.logicalDpiY() : printer->resolution();
    return int(std::ceil(resolution * LeastPhotoSideMillimetres / 25.4));
}

// The shorter side decides; a photo of exactly the least size still counts as large enough.
bool CMfPrintout::photoBelowLeastSide(const QSize &drawn) const
{
    return qMin(drawn.width(), drawn.height()) < leastPhotoSide();
}

// Compares the room for text on this page with that at the default margins and body font: 1.0 is
// the same room, less means tighter. Where no body is laid out or a size is unusable, the answer
// is 1.0.
double CMfPrintout::roomAgainstDefaults() const
{
    const CMfConfig *config = CMfConfig::instance();
    const int resolution = outputMode == OutputPreview || !printer ? pageImage.logicalDpiY() : printer->resolution();
    // Turns the margins' difference into dots. Two side margins 5 mm wider than the defaults add
    // 10 mm to the default body, which is 59 dots at 150 dpi.
    const double perMm = resolution / 25.4;
    if (bodyWidth <= 0 || bodyHeight <= 0 || perMm <= 0)
        return 1.0;
    // The body at the default margins, with this run's header and footer.
    const double defaultWidth =
        bodyWidth + (config->leftMargin + config->rightMargin - HNXSettingKeys::printoutLeftMarginDefault -
                     HNXSettingKeys::printoutRightMarginDefault) *
                        perMm;
    const double defaultHeight =
        bodyHeight + (config->topMargin + config->bottomMargin - HNXSettingKeys::printoutTopMarginDefault -
                      HNXSettingKeys::printoutBottomMarginDefault) *
                         perMm;
    // The ratio of the font sizes counts twice, for the letters in a line and for the lines on the
    // page: 12 points against 10 leave about 0.69 of the room.
    const double points = config->bodyFont.pointSizeF();
    const double defaultPoints = CMfConfig::defaultBodyFont().pointSizeF();
    if (defaultWidth <= 0 || defaultHeight <= 0 || points <= 0 || defaultPoints <= 0)
        return 1.0;
    // The room for text against the defaults', in lines of text.
    return double(bodyWidth) * bodyHeight / (defaultWidth * defaultHeight) * (defaultPoints / points) *
           (defaultPoints / points);
}

// Makes a value fit for one line of a notice: line ends and runs of blanks become single blanks,
// and a text over 200 characters is cut to 199 at most plus "…", all in German quotation marks.
QString CMfPrintout::elidedValue(const QString &value)
{
    const int most = 200;
    QString line = value.simplified();
    if (line.size() > most)
        line = line.left(most - 1).trimmed() + QChar(0x2026);
    return QStringLiteral("\u201E") + line + QStringLiteral("\u201C");
}

// One paragraph for each kind of note that has entries. With no notes the text is empty, and
// finishOutput() then shows no message.
QString CMfPrintout::runNoticeText() const
{
    QStringList parts;
    if (!setSmallerNotes.isEmpty()) {
        QStringList lines{tr("Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:")};
        for (const QPair<QString, QStringList> &group : setSmallerNotes) {
            const QString what = group.second.join(QStringLiteral(", "));
            lines << QStringLiteral("\u2022 ") +
                         (group.first.isEmpty() ? what : group.first + QStringLiteral(" \u2013 ") + what);
        }
        parts << lines.join(QLatin1Char('\n'));
    }
    if (!notPlacedNotes.isEmpty()) {
        QStringList lines{tr("Diese Angaben fanden auf den Seiten keinen Platz und wurden nicht gedruckt:")};
        for (const QString &note : notPlacedNotes)
            lines << QStringLiteral("\u2022 ") + note;
        parts << lines.join(QLatin1Char('\n'));
    }
    if (!smallPhotoNotes.isEmpty()) {
        // The 15 mm are written out in the text and do not follow LeastPhotoSideMillimetres; a
        // change there has to be made here as well.
        QStringList lines{tr("Diese Bilder fanden auf den Seiten nicht den Platz für 15 mm auf ihrer kürzeren Seite "
                             "und wurden kleiner gedruckt:")};
        for (const QString &note : smallPhotoNotes)
            lines << QStringLiteral("\u2022 ") + note;
        parts << lines.join(QLatin1Char('\n'));
    }
    return parts.join(QStringLiteral("\n\n"));
}

// Shifts width between columns in place so that each holds its widest word; the sum stays the
// same. True means that all words fit, false that some column is still too narrow and its words
// have to be broken.
bool CMfPrintout::giveWordsRoom(int widths[], const int least[], int count)
{
    int room = 0, needed = 0, culprit = 0;
    bool fits = true;
    for (int k = 0; k < count; ++k) {
        room += widths[k];
        needed += least[k];
        fits = fits && widths[k] >= least[k];
        // Of several columns with equally wide words the first one is taken.
        if (least[k] > least[culprit])
            culprit = k;
    }
    if (fits)
        return true;
    // A column narrower than its widest word takes what it lacks from the columns wider than
    // theirs, as far as each can give.
    // keep: what the column of the widest word keeps of its width (its widest word where all fit).
    const auto take = [&](int k, int upTo, bool fromCulprit, int keep) {
        for (int j = 0; j < count && widths[k] < upTo; ++j) {
            if (j == k || (j == culprit && !fromCulprit))
                continue;
            // A column gives no more than it has above its own widest word, or above keep for the
            // column of the widest word. Widths of 300 each with words of 100, 400 and 100 become
            // 200, 400 and 300.
            const int give = qMin(upTo - widths[k], widths[j] - (j == culprit ? keep : least[j]));
            if (give <= 0)
                continue;
            widths[j] -= give;
            widths[k] += give;
        }
    };
    if (needed <= room) {
        for (int k = 0; k < count; ++k)
            take(k, least[k], true, least[culprit]);
        return true;
    }
    // The words do not fit together: the others keep theirs, from what the column of the widest
    // word can spare down to a quarter of the room, and that column gets from the others what
    // they do not need, up to half the room; a word wider than its column is broken.
    for (int k = 0; k < count; ++k)
        if (k != culprit)
            take(k, least[k], true, room / 4);
    // Widths of 300 each with words of 350, 800 and 100 show both steps: the first column takes 50
    // from the second, giving 350, 250 and 300; then the second takes 200 from the third to reach
    // half the room, giving 350, 450 and 100.
    take(culprit, qMax(widths[culprit], room / 2), false, 0);
    return false;
}

// The day's name and the short date follow the default locale. An empty or unreadable date gives
// an empty text, so nothing wrong is printed.
QString CMfPrintout::dateWithDayName(const QString &isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (!date.isValid())
        return QString();
    return QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           QLocale().toString(date, QLocale::ShortFormat);
}
