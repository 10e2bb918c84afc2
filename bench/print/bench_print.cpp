// The blank form sheet written to PDF files against the same pages painted into images alone, in
// one run: the difference is the cost of the PDF writer. Prints both times, the peak memory of
// each part and, last, the ratio.
//
//   bench_print [runs (20)]

#include "cmfprintoutformblatt.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Peak resident size of this process since the last reset, in kB.
long highWaterKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetHighWater()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The form's pages painted by its own steps into one page image at the PDF's resolution.
class ImageForm : public CMfPrintoutFormblatt
{
public:
    ImageForm() : CMfPrintoutFormblatt(nullptr) {}

    int paint()
    {
        setOutputMode(OutputPreview);
        createPrinter();
        setupOutput(QString(), false);
        QPainter painter(&pageImage);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(QPen(Qt::black, 2));
        initPageLayout(&painter);
        columnWidth = (bodyWidth - ColumnSpace) / 2;
        leftColumnX = leftMargin;
        rightColumnX = leftMargin + ColumnSpace + columnWidth;
        painter.save();
        painter.setFont(titleFont);
        headHeight = 2 * lineRect(&painter, MeasureText).height();
        painter.restore();
        measureBlock(&painter);
        pageCount = countPages();
        int index = 0;
        for (pageNumber = 1; index < headings.size() && pageNumber <= pageCount; ++pageNumber) {
            pageImage.fill(0xFFFFFFFF);
            drawHeader(&painter);
            printPage(&painter, index);
            drawFooter(&painter);
        }
        return pageCount;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    QTemporaryDir dir;
    HNXDocument document;
    if (!dir.isValid() || !document.create()) {
        std::fprintf(stderr, "cannot prepare the diary\n");
        return 1;
    }
    HNXDesktop::setHandler([](const HNXDesktopRequest &) { return true; });
    int file = 0;
    HNXPrompt::setFileHandler([&](const HNXFileRequest &) {
        return QStringList{dir.filePath(QStringLiteral("form%1.pdf").arg(++file % 2))};
    });

    // Warm-up, so that fonts and the settings are loaded before either part is timed.
    {
        CMfPrintoutFormblatt(nullptr).print(1);
    }
    {
        ImageForm().paint();
    }

    resetHighWater();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        CMfPrintoutFormblatt(nullptr).print(CMfPrintout::OutputPdf);
    const qint64 pdfMs = timer.elapsed();
    const long pdfPeak = highWaterKb();

    resetHighWater();
    int pages = 0;
    timer.restart();
    for (int i = 0; i < runs; ++i)
        pages = ImageForm().paint();
    const qint64 imageMs = timer.elapsed();
    const long imagePeak = highWaterKb();

    std::printf("blank form, %d pages, %d runs\n", pages, runs);
    std::printf("PDF files:     %6lld ms  (%.1f ms per run), peak memory %.1f MB\n", static_cast<long long>(pdfMs),
                double(pdfMs) / runs, pdfPeak / 1024.0);
    std::printf("page images:   %6lld ms  (%.1f ms per run), peak memory %.1f MB\n", static_cast<long long>(imageMs),
                double(imageMs) / runs, imagePeak / 1024.0);
    std::printf("ratio PDF / images: %.2f\n", imageMs > 0 ? double(pdfMs) / double(imageMs) : 0.0);
    return 0;
}
