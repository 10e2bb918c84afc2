/*
 * Prints a run of daily reports to a printer, a PDF file or a PDF viewer, and supplies the title,
 * note, page break and firm condition that list printouts use. Every report is laid out twice by
 * the same code: the first pass moves yPos and counts pages, the second draws with the page count
 * known. Section texts are read into cell columns, set smaller where their words do not fit, and
 * printed under the title block, with the photo pages last. The passes share drawPass, pageNumber,
 * yPos and the title heights, so a step that takes height or breaks a page must do so alike in
 * both. The line metrics are measured before the first layout, which depends on them.
 */
#include "cmfprintoutreport.h"
#include "cmfreportformat.h"

#include "cmftexts.h"
#include "hnxprompt.h"
#include "hnxtempfolder.h"
#include "pdfreadertimer.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QTimer>

namespace
{
QString printText(CMfTexts::TextId id)
{
    return CMfTexts::instance()->text(id);
}
} // namespace

// The base class gets an empty title. The two title block fonts set here are starting values:
// layoutTitleBlock replaces them, scaled from titleFont and boldFont, for the report being laid
// out.
CMfPrintoutReport::CMfPrintoutReport(QObject *parent, QList<int> ids) : CMfPrintout(parent, QString()), entryIds(ids)
{
    boldFont = bodyFont;
    boldFont.setWeight(75);
    smallFont = bodyFont;
    smallFont.setPointSize(smallerPoints(bodyFont.pointSize(), 2));
    titleNumberFont = titleFont;
    titleTextFont = boldFont;
    printSignatureLine = true;
}

bool CMfPrintoutReport::beginOutput(int mode, QString startDir, const QString &fileName, bool askUser, int pdfDirKind)
{
    setOutputMode(mode);
    if (!createPrinter())
        return false;
    // The start folder and the kind of PDF folder matter for a PDF file alone; the other modes go
    // through setupOutput without them.
    if (mode == OutputPdf)
        return setupPdfOutput(fileName, askUser, pdfDirKind, startDir);
    return setupOutput(fileName, askUser);
}

// A table without rows, or with nothing but white space in its cells, counts as empty. The first
// cell with visible text ends the search.
bool CMfPrintoutReport::isEmptyTable(const QList<QList<TextCell>> &rows)
{
    for (const QList<TextCell> &row : rows)
        for (const TextCell &cell : row)
            if (!cell.text.trimmed().isEmpty())
                return false;
    return true;
}

QString CMfPrintoutReport::remedyDateLabel(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    // Without a valid date there is no label either, so a missing or unreadable date prints
    // nothing rather than a label with a gap behind it.
    if (isoDate.isEmpty() || !date.isValid())
        return QString();
    return tr("Beseitigung bis: ") + QLocale().toString(date, QLocale::ShortFormat);
}

QString CMfPrintoutReport::catchUpDateLabel(const QString &isoDate)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (isoDate.isEmpty() || !date.isValid())
        return QString();
    return tr("Aufarbeitung bis: ") + QLocale().toString(date, QLocale::ShortFormat);
}

QString CMfPrintoutReport::timeText(const QString &isoTime)
{
    return CMfReportFormat::timeText(isoTime);
}

// Hours are not limited to a day and minutes are padded to two digits: 125 gives "2:05", 45 gives
// "0:45" and 1500 gives "25:00".
QString CMfPrintoutReport::durationText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// --- run ------------------------------------------------------------------------------------

QString CMfPrintoutReport::viewerPdfPath()
{
    const QString folder = privateTempPath();
    // An empty path means that no temporary folder could be had; print reports this as an error.
    // The file name is fixed, so a later print into the same folder writes to the same path.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Merkfolio.pdf");
}

void CMfPrintoutReport::print(int mode, const QString &fileName, bool askUser, const QString &startDir)
{
    // Cleared before anything else, so that each early return below leaves the run marked as
    // failed; the last line of a complete run sets it from outputFinished.
    runSucceeded = false;
    if (entryIds.isEmpty())
        return;

    // The viewer mode is a PDF run into the temporary folder, made by calling this method again
    // with another mode, so it nests one level deep. The user is not asked for a name there.
    if (mode == PrintViaPdfViewer) {
        const QString path = viewerPdfPath();
        if (path.isEmpty()) {
            HNXPrompt::critical(nullptr, tr("Dateifehler"),
                                tr("Für den Ausdruck konnte kein temporärer Ordner angelegt werden.") +
                                    QStringLiteral("\n\n") + HNXTempFolder::process().errorString());
            return;
        }
        const QString userFolder = pdfFolder; // the temporary folder is not the user's PDF folder
        print(PrintToPdfFile, path, false, startDir);
        pdfFolder = userFolder;
        // Only a finished file goes to the viewer: after a failed run there is nothing to show.
        if (runSucceeded) {
            auto *timer = new PDFReaderTimer(path);
            // The viewer is opened from the event loop about 100 ms later, when this call has
            // returned.
            QTimer::singleShot(100, timer, SLOT(sl_openPDF()));
        }
        return;
    }

    if (!beginOutput(mode, startDir, fileName, askUser, PdfDirEntry))
        return;

    QPainter painter;
    // The measurements below need a painter that is active on the output device, as text sizes
    // depend on its resolution; if painting cannot begin, the run ends here as failed.
    if (!beginPainting(painter))
        return;
    painter.save();
    painter.setFont(bodyFont);
    // One sample with a capital and a descender gives the line height and the basic gap for the
    // whole run. These values come from the body font at full size and do not follow a section
    // that is set smaller.
    const QRect xy = lineRect(&painter, QStringLiteral("Xy"));
    gap = xy.width();
    halfGap = gap / 2;
    lineHeight = xy.height();
    halfLineHeight = lineHeight >> 1;
    painter.restore();
    // The heading column takes a fifth of the body: 200 of a width of 1000.
    headingWidth = int(bodyWidth * 0.2);

    {
        // Ends before the output is finished: no statement stays open while a preview is shown.
        const RunStatements statements(entryIds);
        for (int i = 0; i < entryIds.size(); ++i) {
            currentEntryId = entryIds.at(i);
            // The measuring pass draws nothing and leaves the number of the last page in
            // pageNumber. That becomes pageCount before the drawing pass starts, so a text such as
            // page 1 of 3 can be right from the first page on. layoutReport sets pageNumber back
            // to 1, hence pages are counted per report.
            drawPass = false;
            layoutReport(&painter);
            pageCount = pageNumber;
            drawPass = true;
            layoutReport(&painter);
            // A new page is begun between reports, not after the last one, so three reports need
            // two such breaks and no blank page follows.
            if (i + 1 < entryIds.size())
                newPage(&painter);
        }
    }
    // The painter has to let go of the device before the output is finished, and outputFinished is
    // read after that, when it tells the result of this run.
    painter.end();
    finishOutput();
    runSucceeded = outputFinished;
}

QString CMfPrintoutReport::sectionName(const QString &heading)
{
    QString name = heading.simplified();
    // Trimming after each cut also reaches colons set apart by a space: "Tests ::" becomes "Tests
    // :", then "Tests", and "Tests : :" ends the same way.
    while (name.endsWith(QLatin1Char(':')))
        name = name.left(name.size() - 1).trimmed();
    return name;
}

void CMfPrintoutReport::noteSectionSetSmaller(const QString &title)
{
    // Both passes set a section alike; the drawing pass names it.
    if (drawPass)
        noteSetSmaller(get_report_number(), sectionName(title));
}

void CMfPrintoutReport::breakPage(QPainter *painter)
{
    // The order matters: the footer belongs to the page being left and is drawn before pageNumber
    // goes up, the header to the page just begun. The measuring pass counts the same break without
    // touching the output, which keeps pageCount equal to the pages drawn.
    if (drawPass) {
        drawFooter(painter);
        newPage(painter);
        ++pageNumber;
        drawHeader(painter);
    } else {
        ++pageNumber;
    }
}

// --- title block and page breaks ------------------------------------------------------------

namespace
{
// The most of the body's height the title block takes; set in its own fonts, it is set smaller
// than that where it would take more.
const double MostTitleBlockShare = 0.2;

QFont scaledFont(const QFont &font, int percent)
{
    QFont scaled = font;
    const int points = font.pointSize();
    // A font sized in pixels reports -1 points and is returned unscaled. Otherwise smallerPoints
    // gets the number of points to take off: 12 points at 75 percent is 9, so 3 come off.
    if (points > 0)
        scaled.setPointSize(CMfPrintout::smallerPoints(points, points - qRound(points * percent / 100.0)));
    return scaled;
}
} // namespace

// One text of the title block on the page.
struct CMfPrintoutReport::TitleBlockText {
    QString text;
    // Says which font the text is measured and drawn in: titleNumberFont if true, else
    // titleTextFont.
    bool number;
    QRect rect;
};

// Works out where the texts go without drawing them, so measuring and drawing share one
// arrangement. The texts stand in one row, or the date moves below, or all three are stacked,
// whichever is the first to fit the body width. *bottom receives the first position below the
// block, which for y = 0 is its height.
QVector<CMfPrintoutReport::TitleBlockText> CMfPrintoutReport::placeTitleBlock(QPainter *painter, int y,
                                                                              const QString &number,
                                                                              const QString &date, const QString &page,
                                                                              int *bottom)
{
    painter->save();
    painter->setFont(titleNumberFont);
    QRect rN = lineRect(painter, number);
    painter->setFont(titleTextFont);
    QRect rD = lineRect(painter, date);
    QRect rP = lineRect(painter, page);
    const int wN = rN.width(), wD = rD.width(), wP = rP.width();
    QVector<TitleBlockText> placed;
    *bottom = y;
    // One text on its lines, each at most as wide as the body.
    const auto stack = [&](const QString &text, bool isNumber) {
        painter->setFont(isNumber ? titleNumberFont : titleTextFont);
        for (const QString &line : wrapWords(painter, qMax(1, bodyWidth), text, true, true)) {
            QRect r = lineRect(painter, line);
            r.moveTo(leftMargin, *bottom);
            placed << TitleBlockText{line, isNumber, r};
            *bottom = r.bottom() + 1;
        }
    };
    // Texts side by side stand on one line as high as the tallest of them, whose top is y: a date
    // and page text of a large body font taller than the number (whose size the title font
    // bounds) would otherwise reach above the block into the page's header.
    const auto standOn = [&](QRect &r, int x, int height) { r.moveTo(x, y + height - r.height()); };
    if (wN + wD + wP + 2 * gap <= bodyWidth) {
        const int xP = leftMargin + bodyWidth - wP;
        // The date is centred in the space left between number and page text, not on the page.
        // With a body of 1000, a gap of 20 and widths of 300, 200 and 100, the date starts at 320
        // + 180 = 500 and the page text at 900, leaving 200 free on both sides of the date.
        const int xD = leftMargin + wN + gap + ((bodyWidth - 2 * gap - wN - wD - wP) >> 1);
        const int height = qMax(rN.height(), qMax(rD.height(), rP.height()));
        standOn(rN, leftMargin, height);
        standOn(rD, xD, height);
        standOn(rP, xP, height);
        placed << TitleBlockText{number, true, rN} << TitleBlockText{date, false, rD}
               << TitleBlockText{page, false, rP};
        *bottom = (rN | rD | rP).bottom() + 1;
    } else if (wN + gap + wP <= bodyWidth) {
        // Too wide for one line: the page text stays beside the number, the date goes below.
        const int height = qMax(rN.height(), rP.height());
        standOn(rN, leftMargin, height);
        standOn(rP, leftMargin + bodyWidth - wP, height);
        placed << TitleBlockText{number, true, rN} << TitleBlockText{page, false, rP};
        *bottom = (rN | rP).bottom() + 1;
        // The date starts at *bottom, just set below the row above, and may itself run over
        // several lines.
        stack(date, false);
    } else {
        stack(number, true);
        stack(date, false);
        stack(page, false);
    }
    painter->restore();
    return placed;
}

// Tries the block at 100 percent, then in steps of 5 percent less, until it is low enough and its
// words fit the body. The results are left in titleNumberFont, titleTextFont and titleBlockHeight,
// which drawTitleBlock uses on the pages of the report.
void CMfPrintoutReport::layoutTitleBlock(QPainter *painter)
{
    const QString number = get_report_number();
    const QString date = get_inspection_datime();
    const QString widest = widestPageLineText(printText(CMfTexts::TextPageLine));
    const int most = int(bodyHeight * MostTitleBlockShare);
    bool smaller = false;
    for (int percent = 100;; percent -= 5) {
        titleTextFont = scaledFont(boldFont, percent);
        // The number no smaller than the date beside it, where the title font is not.
        titleNumberFont = scaledFont(titleFont, percent);
        // The number follows the date's size but does not exceed the title font. With a title font
        // of 10 points and the date at 13, the number stays at 10; with the date at 9 and the
        // number scaled to 7, it is set at 9.
        titleNumberFont.setPointSize(
            qMin(titleFont.pointSize(), qMax(titleNumberFont.pointSize(), titleTextFont.pointSize())));
        int bottom = 0;
        // As high as the widest page text the report may have makes it: a narrower one takes no
        // more lines, so every page's block is as high in the measuring pass as in the drawing
        // pass.
        placeTitleBlock(painter, 0, number, date, widest, &bottom);
        // The block was placed at 0, so bottom is its height; half a line of space is added below
        // it.
        titleBlockHeight = bottom + (lineHeight >> 1);
        // No word of it broken, where a smaller size can help.
        bool wordsFit = true;
        painter->save();
        for (const QString &text : {number, date, widest}) {
            painter->setFont(text == number ? titleNumberFont : titleTextFont);
            for (const QString &word : text.split(QLatin1Char(' ')))
                wordsFit = wordsFit && lineRect(painter, word).width() <= bodyWidth;
        }
        painter->restore();
        // At the smallest sizes scaledFont gives, the search stops even if the block is still too
        // high or a word too wide; such a word is then left to the wrapping.
        const bool floor = titleNumberFont.pointSize() == scaledFont(titleFont, 0).pointSize() &&
                           titleTextFont.pointSize() == scaledFont(boldFont, 0).pointSize();
        if ((bottom <= most && wordsFit) || floor)
            break;
        smaller = true;
    }
    if (smaller && drawPass)
        noteSetSmaller(number, tr("Berichtskopf"));
}

void CMfPrintoutReport::drawTitleBlock(QPainter *painter, int y)
{
    // A height of 0 means that the block has not been laid out yet, so its fonts and height are
    // settled first.
    if (titleBlockHeight == 0)
        layoutTitleBlock(painter);
    int bottom = y;
    const QVector<TitleBlockText> placed =
        placeTitleBlock(painter, y, get_report_number(), get_inspection_datime(), pageNumberText(), &bottom);
    if (drawPass) {
        painter->save();
        for (const TitleBlockText &p : placed) {
            painter->setFont(p.number ? titleNumberFont : titleTextFont);
            drawLineText(painter, p.rect, p.text);
        }
        painter->restore();
    }
    // The reserved height is used, not the bottom just found: a narrow page text may need fewer
    // lines than the widest one, and the text below must start at the same place in both passes.
    titleHeight = titleBlockHeight;
}

void CMfPrintoutReport::nextPage(QPainter *painter)
{
    // Lists repeat their own title on a new page instead of the report's title block. The table
    // positions are moved to the new yPos, since those of the page just left no longer apply.
    if (listPageBreaks) {
        nextListPage(painter);
        tableTop = rowBottom = yPos;
        return;
    }
    breakPage(painter);
    pageBroken = true;
    // The break comes first, so the block stands on the new page and shows its number. Text goes
    // on one line below the block, as on the first page.
    drawTitleBlock(painter, bodyTop);
    yPos = bodyTop + titleHeight + lineHeight;
}

void CMfPrintoutReport::drawListTitle(QPainter *painter, int y)
{
    // The font is not put back, so the painter still has titleFont when this returns.
    painter->setFont(titleFont);
    // A title wider than the body goes on over lines.
    int bottom = y;
    QStringList lines = wrapWords(painter, qMax(1, bodyWidth), title, true, true);
    // Where wrapping yields no line, the title itself goes through the loop once, so its height is
    // still counted.
    if (lines.isEmpty())
        lines << title;
    for (const QString &line : qAsConst(lines)) {
        QRect r = lineRect(painter, line);
        r.moveTo(leftMargin, bottom);
        if (drawPass)
            drawLineText(painter, r, line);
        bottom = r.bottom() + 1;
    }
    // Measured from y and with half a line of space added: two lines of 30 and a lineHeight of 20
    // give 70.
    titleHeight = bottom - y + (lineHeight >> 1);
}

// Builds a condition to append to a query: prefix " AND ", alias "d" and the ids 3 and 7 give "
// AND d.company_id IN (3,7)". An empty list gives no condition at all and so limits nothing. The
// ids are integers and need no quoting.
QString CMfPrintoutReport::companyFilter(QString prefix, QString alias, const QList<int> &ids)
{
    if (ids.isEmpty())
        return QString();
    QStringList numbers;
    for (int id : ids)
        numbers << QString::number(id);
    return prefix + alias + QStringLiteral(".company_id IN (") + numbers.join(QLatin1Char(',')) + QLatin1Char(')');
}

void CMfPrintoutReport::nextListPage(QPainter *painter)
{
    breakPage(painter);
    pageBroken = true;
    drawListTitle(painter, bodyTop);
    yPos = bodyTop + titleHeight + lineHeight;
}

void CMfPrintoutReport::printListNote(QPainter *painter, const QString &note)
{
    if (note.isEmpty())
        return;
    const QList<TextCell> cells{TextCell(note)};
    const int height = cellsHeight(painter, bodyFont, bodyWidth, cells, CellFlags, false);
    // The note moves to a new page if its last row, yPos + height - 1, lies below the body. A note
    // already at the top of a page stays there, however high it is, as a break would gain no room
    // and leave a page with just the title.
    if (yPos + height - 1 > bodyBottom && yPos > bodyTop + titleHeight + lineHeight)
        nextListPage(painter);
    drawCells(painter, bodyFont, QPoint(leftMargin, yPos), bodyWidth, cells, -1, CellFlags, false);
    yPos += height - 1 + lineHeight;
}

// --- one report -----------------------------------------------------------------------------

bool CMfPrintoutReport::layoutReport(QPainter *painter)
{
    // The index is the photo category less one: photos[1] holds category 2, the defects. The
    // photos are read in both passes, because their pages count towards pageCount.
    PhotoMap photos[5];
    get_photo_idents(currentEntryId, &photos[0], &photos[1], &photos[2], &photos[3], &photos[4]);

    // One object lays out all reports of the run, twice each, so whatever the previous pass left
    // in the page number, the photo plan and the prefetched pictures is cleared first.
    pageNumber = 1;
    reportPhotoPages.clear();
    plannedPhotoPages.clear();
    photoPagesDrawn = 0;
    prefetched.reset();
    if (drawPass)
        drawHeader(painter);
    // The photo pages are planned with the report's title block, which stands on each of them.
    layoutTitleBlock(painter);
    titleHeight = titleBlockHeight;
    // The plan is made for the drawing pass alone; the measuring pass counts photo pages in
    // printPhotoPages at the end.
    if (drawPass) {
        for (int k = 0; k < 5; ++k) {
            QList<PhotoIdent> all;
            for (const QList<PhotoIdent> &list : qAsConst(photos[k]))
                all << list;
            const QList<QPair<int, QList<PhotoIdent>>> pages =
                planReadablePhotoPages(painter, all, photoCategoryTitle(k + 1));
            // The category title goes with the first page of its photos; the pages that follow
            // carry an empty one.
            for (int i = 0; i < pages.size(); ++i)
                reportPhotoPages << PlannedPhotoPage{pages.at(i).second, pages.at(i).first,
                                                     i == 0 ? photoCategoryTitle(k + 1) : QString()};
        }
        // The first photo page's pictures are decoded while the report's text is laid out.
        if (!reportPhotoPages.isEmpty()) {
            const PlannedPhotoPage &page = reportPhotoPages.first();
            prefetched = readPhotoPage(painter, page.photos, page.photos.last().category, &page);
        }
    }
    drawTitleBlock(painter, bodyTop);
    yPos = bodyTop + titleHeight + lineHeight;
    sectionPrinted = false;

    const auto heading = [](CMfTexts::TextId id) { return QList<TextCell>{TextCell(printText(id))}; };
    const auto smallCell = [this](const QString &text) {
        TextCell cell(text);
        cell.font = smallFont;
        cell.ownFont = true;
        return cell;
    };
    const auto withReference = [&](CMfTexts::TextId id, int category) {
        QList<TextCell> cells = heading(id);
        const QString reference = photoReference(photos[category - 1], category);
        if (!reference.isEmpty())
            cells << smallCell(reference);
        return cells;
    };
    // A line is drawn only if something was printed since the last call, so empty groups leave no
    // doubled lines: with weather printed but no attendees or workforce, the line before the
    // attendees is drawn and the one before the progress section is not.
    const auto separator = [&] {
        if (sectionPrinted)
            drawSeparatorLine(painter);
        sectionPrinted = false;
    };
    // It sets the flag but does not clear it, so one printed section is enough for its group, even
    // if empty ones follow.
    const auto printed = [this](bool yes) {
        if (yes)
            sectionPrinted = true;
    };
    const int id = currentEntryId;
    using TextReader = void (CMfPrintoutReport::*)(int, CellColumn &);
    using PairReader = void (CMfPrintoutReport::*)(int, CellColumn &, CellColumn &);
    // Sections whose words do not fit their columns in the body font are set smaller.
    const auto textFits = [&](const CellColumn &rows) { return widestWord(painter, rows) <= contentWidth(); };
    const auto twoFit = [&](const CellColumn &left, const CellColumn &right, int widthMode) {
        const bool leftEmpty = left.isEmpty() || isEmptyTable(left),
                   rightEmpty = right.isEmpty() || isEmptyTable(right);
        // With one side empty, the other is tested against the whole content width instead of a
        // share of it.
        if (leftEmpty || rightEmpty)
            return textFits(leftEmpty ? right : left);
        int leftWidth, rightWidth;
        return twoColumnWidths(painter, left, right, widthMode, &leftWidth, &rightWidth);
    };
    // Reads the rows, then lets printInFittingFont test and print them. Both callbacks refer to
    // the same rows, so what is tested is what gets printed. A result of 0 means nothing was
    // printed.
    const auto textSection = [&](TextReader reader, const QList<TextCell> &head) {
        CellColumn rows;
        (this->*reader)(id, rows);
        printed(printInFittingFont(
                    painter, head, {&rows}, [&] { return textFits(rows); },
                    [&] { return printTextSection(painter, head, rows); }) != 0);
    };
    // The same widthMode goes to the test and to the printing; with different ones, a section
    // could pass the test and still not fit its columns.
    const auto twoColumns = [&](const QList<TextCell> &head, CellColumn &left, CellColumn &right, int widthMode) {
        printed(printInFittingFont(
                    painter, head, {&left, &right}, [&] { return twoFit(left, right, widthMode); },
                    [&] { return printTwoColumnSection(painter, head, left, right, widthMode); },
                    [&] {
                        return stackedItems({&left, &right});
                    }) != 0);
    };
    const auto pairSection = [&](PairReader reader, const QList<TextCell> &head, int widthMode) {
        CellColumn left, right;
        (this->*reader)(id, left, right);
        twoColumns(head, left, right, widthMode);
    };

    using TripleReader = void (CMfPrintoutReport::*)(int, CellColumn &, CellColumn &, CellColumn &);
    // r1 to r3 are the width shares of the three columns; each set passed below adds up to 1, as
    // 0.2, 0.6 and 0.2 do.
    const auto fittedSection = [&](TripleReader reader, CMfTexts::TextId title, const QString &subtitle, double r1,
                                   double r2, double r3) {
        CellColumn a, b, c;
        (this->*reader)(id, a, b, c);
        printed(printFittedSection(painter, printText(title), subtitle, a, b, c, r1, r2, r3) > 0);
    };

    // 1 weather
    textSection(&CMfPrintoutReport::get_weather, heading(CMfTexts::TextWeather));
    // 2 attendees
    separator();
    pairSection(&CMfPrintoutReport::get_attendee, heading(CMfTexts::TextAttendees), 0);
    // 3 workforce
    {
        CellColumn companies, counts, types, times, breaks, hours;
        double totalHours = 0.0;
        const int persons = get_workforce(id, companies, counts, types, times, breaks, hours, totalHours);
        QList<TextCell> head = heading(CMfTexts::TextWorkforce);
        // The totals come from get_workforce, so the heading can be made only after reading. A
        // total of zero is left out of it.
        if (persons > 0)
            head << smallCell(printText(CMfTexts::TextPersons).arg(persons));
        if (totalHours > 0.0)
            head << smallCell(printText(CMfTexts::TextManHours).arg(CMfReportFormat::amountText(totalHours)));
        // The order is that of the arguments of get_workforce and printWorkforceSection; a column
        // added or moved must change in all these places.
        const QList<QList<TextCell>> *const columns[6] = {&companies, &counts, &types, &times, &breaks, &hours};
        printed(printInFittingFont(
                    painter, head, {&companies, &counts, &types, &times, &breaks, &hours},
                    [&] {
                        int w[6];
                        bool wrap;
                        // Only the answer whether the columns fit is used; the widths found here
                        // are dropped.
                        return workforceWidths(painter, columns, w, &wrap);
                    },
                    [&] {
                        return int(
                            printWorkforceSection(painter, head, companies, counts, types, times, breaks, hours));
                    },
                    [&] {
                        return workforceLines({&companies, &counts, &types, &times, &breaks, &hours});
                    }) != 0);
    }
    // 4 progress, 5 incidents, 6 acceptances
    separator();
    textSection(&CMfPrintoutReport::get_progress, withReference(CMfTexts::TextProgress, 1));
    textSection(&CMfPrintoutReport::get_incidents, heading(CMfTexts::TextIncidents));
    pairSection(&CMfPrintoutReport::get_acceptance, heading(CMfTexts::TextAcceptances), 0);
    // 7 defects, 8 delays, 9 obstructions
    separator();
    fittedSection(&CMfPrintoutReport::get_defects, CMfTexts::TextDefects, photoReference(photos[1], 2), 0.2, 0.6, 0.2);
    fittedSection(&CMfPrintoutReport::get_advantage, CMfTexts::TextDelays, QString(), 0.2, 0.6, 0.2);
    fittedSection(&CMfPrintoutReport::get_invalidities, CMfTexts::TextObstructions, photoReference(photos[2], 3), 0.2,
                  0.6, 0.2);
    // 10 measures, 11 directives, 12 interventions
    separator();
    pairSection(&CMfPrintoutReport::get_measures, withReference(CMfTexts::TextMeasures, 4), 2);
    {
        CellColumn companies, texts;
        // One reader serves two sections: 1 fetches the directives, 2 the additional services
        // further down.
        get_tasks(id, 1, companies, texts);
        twoColumns(heading(CMfTexts::TextDirectives), companies, texts, 0);
    }
    textSection(&CMfPrintoutReport::get_interventions, heading(CMfTexts::TextInterventions));
    // 13 additional services, 14 concerns, 15 tests, 16 telephone notes, 17 other notes
    separator();
    {
        CellColumn companies, texts;
        get_tasks(id, 2, companies, texts);
        twoColumns(heading(CMfTexts::TextAuxiliaryServices), companies, texts, 0);
    }
    pairSection(&CMfPrintoutReport::get_concerns, heading(CMfTexts::TextConcerns), 1);
    textSection(&CMfPrintoutReport::get_tests, heading(CMfTexts::TextTests));
    // Telephone notes and other notes are printed only if the entry's print status allows it;
    // otherwise they are not even read and do not count for the separator.
    if (get_printStatus4TelephoneNotice(id))
        fittedSection(&CMfPrintoutReport::get_telephone_notice, CMfTexts::TextPhoneNotes, QString(), 0.42, 0.42, 0.16);
    if (get_printStatus4Notice(id))
        textSection(&CMfPrintoutReport::get_notice, heading(CMfTexts::TextOtherNotes));
    // 18 materials, 19 samples
    separator();
    textSection(&CMfPrintoutReport::get_materials, withReference(CMfTexts::TextMaterials, 5));
    textSection(&CMfPrintoutReport::get_sample, heading(CMfTexts::TextSamples));
    // 20 plans and documents
    separator();
    fittedSection(&CMfPrintoutReport::get_documents, CMfTexts::TextDocuments, QString(), 0.15, 0.15, 0.7);
    // 21 equipment
    separator();
    {
        CellColumn equipment, times, notes;
        int operating = 0, downtime = 0;
        get_equipment(id, equipment, times, notes, operating, downtime);
        QList<TextCell> head = heading(CMfTexts::TextEquipment);
        QString totals;
        if (operating > 0)
            totals =
                printText(CMfTexts::TextOperatingTimes) + durationText(operating) + QLatin1Char(' ') + tr("Stunden");
        if (downtime > 0) {
            // The line break is added only between two totals: 150 and 45 minutes give a line with
            // 2:30 and one with 0:45, downtime alone a single line.
            if (!totals.isEmpty())
                totals += QLatin1Char('\n');
            totals += printText(CMfTexts::TextDowntimes) + durationText(downtime) + QLatin1Char(' ') + tr("Stunden");
        }
        if (!totals.isEmpty())
            head << smallCell(totals);
        printed(printInFittingFont(
                    painter, head, {&equipment, &times, &notes},
                    [&] {
                        int w1, w2, w3;
                        return threeColumnWidths(painter, equipment, times, notes, &w1, &w2, &w3);
                    },
                    [&] { return int(printThreeColumnSection(painter, head, equipment, times, notes)); },
                    [&] {
                        return stackedItems({&equipment, &times, &notes});
                    }) != 0);
    }

    // Runs in both passes, so the photo pages are part of pageCount before the first page is
    // drawn.
    for (int k = 0; k < 5; ++k)
        printPhotoPages(painter, photos[k], photoCategoryTitle(k + 1));
    prefetched.reset(); // no picture outlives its report

    // breakPage draws the footer of each page it leaves; the last page is left by no break and
    // gets its footer here.
    if (drawPass)
        drawFooter(painter);
    return true;
}
