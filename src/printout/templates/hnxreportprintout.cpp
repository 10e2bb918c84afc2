/*
 * Runs a report template on a printer, a PDF file or a preview. run() first sets up the printer,
 * then has the layout paginate for the full paper size, since the page count drives the painting
 * loop, and last paints page by page.
 */
#include "hnxreportprintout.h"

#include "hnxreportlayout.h"

#include <QPainter>
#include <QPrinter>

HNXReportPrintout::HNXReportPrintout(QObject *parent, const QString &title, HNXReportLayout &layout)
    : CMfPrintout(parent, title), layout(layout)
{
    // The layout keeps this callback, which captures the printout, so it must not ask for images
    // after the printout is gone.
    layout.imageReader = [this](int id) {
        QImage image;
        read_image(id, image);
        return image;
    };
}

bool HNXReportPrintout::run(int mode, const QString &fileName, int copies, int resolution)
{
    setOutputMode(mode);
    if (!createPrinter())
        return false;
    if (mode == OutputPrinter)
        printer->setCopyCount(qMax(1, copies));
    if (!setupOutput(fileName, false))
        return false;
    if (mode == OutputPrinter && resolution > 0)
        printer->setResolution(resolution);
    printer->setDocName(title);

    QPainter painter;
    // The template places everything itself, the program's page frame included.
    if (!beginPainting(painter, WithoutPageFrame))
        return false;
    const QRect paper = printer->paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer->pageRect(QPrinter::DevicePixel).toRect();
    pageCount = layout.paginate(&painter, paper.size(), page.topLeft() - paper.topLeft());
    for (int i = 0; i < pageCount; ++i) {
        pageNumber = i + 1;
        if (i > 0)
            newPage(&painter);
        layout.paintPage(&painter, i);
    }
    painter.end();
    finishOutput();
    return outputFinished;
}
