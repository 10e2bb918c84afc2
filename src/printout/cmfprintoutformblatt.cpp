/*
 * Prints a blank form in which each heading stands above ruled lines for handwriting. print opens
 * the output, derives the column and block sizes from the page frame and the fonts, counts the
 * pages and then paints them one by one. The sizes are kept in members that the drawing methods
 * read, so measureBlock has to run before countPages and printPage. An index passed by reference
 * carries the next section from page to page.
 */
#include "cmfprintoutformblatt.h"

#include "cmftexts.h"

#include <QPainter>
#include <QPrinter>

namespace
{
// The section headings of the form, in print order.
const CMfTexts::TextId HeadingIds[] = {
    CMfTexts::TextWeather,
    CMfTexts::TextAttendees,
    CMfTexts::TextWorkforce,
    CMfTexts::TextProgress,
    CMfTexts::TextIncidents,
    CMfTexts::TextAcceptances,
    CMfTexts::TextDefects,
    CMfTexts::TextDelays,
    CMfTexts::TextObstructions,
    CMfTexts::TextMeasures,
    CMfTexts::TextDirectives,
    CMfTexts::TextInterventions,
    CMfTexts::TextAuxiliaryServicesForm,
    CMfTexts::TextConcerns,
    CMfTexts::TextTests,
    CMfTexts::TextPhoneNotes,
    CMfTexts::TextOtherNotes,
    CMfTexts::TextMaterials,
    CMfTexts::TextSamples,
    CMfTexts::TextDocuments,
    CMfTexts::TextEquipment,
};
} // namespace

CMfPrintoutFormblatt::CMfPrintoutFormblatt(QObject *parent) : CMfPrintout(parent, QString())
{
    reportNumberLabel = CMfTexts::text(CMfTexts::TextReportNumberLabel);
    pageText = CMfTexts::text(CMfTexts::TextPageLine);
    inspectionLabel = CMfTexts::text(CMfTexts::TextInspectionLabel);
    for (CMfTexts::TextId id : HeadingIds)
        headings << CMfTexts::text(id);
}

CMfPrintoutFormblatt::~CMfPrintoutFormblatt() = default;

void CMfPrintoutFormblatt::print(int mode)
{
    // A preview request also ends up as a PDF, as any mode but OutputPrinter is turned into
    // OutputPdf.
    if (!beginOutput(mode != OutputPrinter ? OutputPdf : OutputPrinter, QString(), true))
        return;
    QPainter painter;
    // beginPainting has already ended the run when it fails, so finishOutput is not called again
    // here.
    if (!beginPainting(painter))
        return;

    // Needs bodyWidth from beginPainting. A body of 2150 gives two columns of 1000, the right one
    // starting 1150 after the left margin.
    columnWidth = (bodyWidth - ColumnSpace) / 2;
    leftColumnX = leftMargin;
    rightColumnX = leftMargin + ColumnSpace + columnWidth;
    painter.save();
    painter.setFont(titleFont);
    headHeight = 2 * lineRect(&painter, MeasureText).height();
    painter.restore();

    measureBlock(&painter);
    // Counted before painting, because the form head on the first page may already name the total.
    pageCount = countPages();
    pageNumber = 0;
    int index = 0;
    while (index < headings.size()) {
        ++pageNumber;
        drawHeader(&painter);
        const bool more = printPage(&painter, index);
        drawFooter(&painter);
        // Ends the loop even when a page took no section and index stands still. Leaving before
        // newPage also avoids an empty last page.
        if (pageNumber >= pageCount)
            break;
        if (more)
            newPage(&painter);
    }
    painter.end();
    finishOutput();
}

void CMfPrintoutFormblatt::measureBlock(QPainter *painter)
{
    painter->save();
    painter->setFont(bodyFont);
    const int a = lineRect(painter, MeasureText).height();
    blockGap = a;
    // One heading line plus four rules 1.5 lines apart, seven line heights in all: a line of 40
    // gives 280. blockGap adds one more line between sections.
    blockHeight = int(4 * a * 1.5 + a);
    painter->restore();
}

// Follows the same arithmetic as printPage, and the two must change together or the total no
// longer matches the pages painted. With a body of 3000, a head of 120, blocks of 280 and gaps of
// 40, nine sections fit a page, so 21 sections take three pages. The gap after the last block need
// not fit.
int CMfPrintoutFormblatt::countPages()
{
    int pages = 1;
    int used = headHeight;
    for (int i = 0; i < headings.size(); ++i) {
        if (used + blockHeight > bodyHeight) {
            ++pages;
            used = headHeight + blockGap + blockHeight;
        } else {
            used += blockGap + blockHeight;
        }
    }
    return pages;
}

// Paints sections from index on until the next block would pass the body's end, and leaves index
// at the first one not painted. Returns true while sections remain.
bool CMfPrintoutFormblatt::printPage(QPainter *painter, int &index)
{
    drawFormHead(painter);
    int used = headHeight;
    int y = bodyTop + headHeight;
    while (index < headings.size()) {
        if (used >= bodyHeight || used + blockHeight > bodyHeight)
            break;
        drawSection(painter, leftMargin, y, index);
        ++index;
        used += blockGap + blockHeight;
        y += blockGap + blockHeight;
    }
    return index < headings.size();
}

void CMfPrintoutFormblatt::drawFormHead(QPainter *painter)
{
    painter->save();
    const int y0 = bodyTop;
    painter->setFont(titleFont);
    const QRect label = lineRect(painter, reportNumberLabel).translated(leftMargin, y0);
    drawLineText(painter, label, reportNumberLabel);
    const int hA = label.height();

    painter->setFont(bodyFont);
    const QString page = pageLineText(pageText);
    QRect pageRect = lineRect(painter, page);
    const int hB = pageRect.height();
    // Right-aligns the page text with the left column, its bottom level with that of the larger
    // label. With a margin of 100, a column of 1000 and a text of 200 it starts at 900.
    pageRect.moveTopLeft(QPoint(leftMargin + columnWidth - 1 - pageRect.width() + 1, y0 + hA - hB));
    drawLineText(painter, pageRect, page);

    const QRect inspection = lineRect(painter, inspectionLabel).translated(rightColumnX, y0 + hA - hB);
    drawLineText(painter, inspection, inspectionLabel);
    painter->restore();
}

void CMfPrintoutFormblatt::drawSection(QPainter *painter, int x, int y, int index)
{
    painter->save();
    painter->setFont(bodyFont);
    const QRect heading = lineRect(painter, headings.at(index)).translated(x, y);
    drawLineText(painter, heading, headings.at(index));
    const int h = heading.height();
    // The clip and the grey pen last until the restore below, so they do not reach the next
    // section.
    clipToPage(painter);
    QPen pen = painter->pen();
    pen.setColor(QColor(100, 100, 100, 255));
    pen.setWidth(1);
    painter->setPen(pen);
    int yl = y + h;
    for (int i = 0; i < 4; ++i) {
        // Fractions are cut at each step, so the rules never drift below the block: for a line of
        // 41 the last one lies 285 below y, within the block's 287.
        yl = int(yl + 1.5 * h);
        painter->drawLine(leftColumnX, yl, leftColumnX + columnWidth, yl);
        painter->drawLine(rightColumnX, yl, rightColumnX + columnWidth, yl);
    }
    painter->restore();
}
