// The blank form sheet written to PDF files by the program against a minimal QPdfWriter program
// writing the same pages' text and rules: every word at its place and size as pdftotext finds
// it in the program's PDF, and under every section heading the writing rules the form draws
// (four rows in each of the two columns). The difference is the cost of the program's layout
// around the PDF writer. Prints both times, the peak memory of each part and, last, the ratio.
//
//   bench_print [runs (20)]

#include "benchkit.h"
#include "cmfprintoutformblatt.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
using BenchKit::Line;
using BenchKit::Page;
using BenchKit::Word;

// The same pages by QPdfWriter alone, in points.
void writeBound(const QString &file, const QList<Page> &pages, const QStringList &headings)
{
    QPdfWriter writer(file);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(pages.first().size, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font = painter.font();
    QPen rule(QColor(100, 100, 100));
    rule.setWidthF(0.5);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        const Page &page = pages.at(p);
        const double column = page.size.width() * 0.42;
        for (const Line &line : page.lines) {
            for (const Word &word : line.words) {
                const int size = qMax(1, int(word.box.height() * 0.8));
                if (font.pixelSize() != size) {
                    font.setPixelSize(size);
                    painter.setFont(font);
                }
                painter.drawText(QPointF(word.box.left(), word.box.bottom() - word.box.height() * 0.2), word.text);
            }
            if (!headings.contains(line.text))
                continue;
            painter.save();
            painter.setPen(rule);
            double y = line.box.bottom();
            for (int i = 0; i < 4; ++i) {
                y += 1.5 * line.box.height();
                painter.drawLine(QLineF(line.box.left(), y, line.box.left() + column, y));
                painter.drawLine(
                    QLineF(page.size.width() - line.box.left() - column, y, page.size.width() - line.box.left(), y));
            }
            painter.restore();
        }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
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
    const auto pdfName = [&dir](int n) { return dir.filePath(QStringLiteral("form%1.pdf").arg(n % 2)); };
    HNXPrompt::setFileHandler([&](const HNXFileRequest &) { return QStringList{pdfName(++file)}; });

    // Warm-up, so that fonts and the settings are loaded before either part is timed; its PDF
    // gives the pages the bound writes.
    QStringList headings;
    {
        CMfPrintoutFormblatt form(nullptr);
        form.print(CMfPrintout::OutputPdf);
        headings = form.headings;
    }
    const QList<Page> pages = BenchKit::pdfWords(pdfName(file));
    int words = 0, sections = 0;
    for (const Page &page : pages)
        for (const Line &line : page.lines) {
            words += line.words.size();
            sections += headings.contains(line.text) ? 1 : 0;
        }
    if (pages.isEmpty() || sections == 0) {
        std::fprintf(stderr, "the form's PDF has no pages or no section headings\n");
        return 1;
    }
    const QString boundFile = dir.filePath(QStringLiteral("bound.pdf"));
    writeBound(boundFile, pages, headings);

    BenchKit::resetHighWater();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < runs; ++i)
        CMfPrintoutFormblatt(nullptr).print(CMfPrintout::OutputPdf);
    const qint64 pdfMs = timer.elapsed();
    const long pdfPeak = BenchKit::highWaterKb();
    const int programPages = BenchKit::pdfPages(pdfName(file));

    BenchKit::resetHighWater();
    timer.restart();
    for (int i = 0; i < runs; ++i)
        writeBound(boundFile, pages, headings);
    const qint64 boundMs = timer.elapsed();
    const long boundPeak = BenchKit::highWaterKb();

    // The bound wrote what it claims: as many pages, the same words.
    const QList<Page> written = BenchKit::pdfWords(boundFile);
    int writtenWords = 0;
    for (const Page &page : written)
        for (const Line &line : page.lines)
            writtenWords += line.words.size();
    if (programPages != pages.size() || written.size() != pages.size() || writtenWords != words)
        BenchKit::fail(QStringLiteral("the program wrote %1 pages, the bound %2 pages with %3 of %4 words")
                           .arg(programPages)
                           .arg(written.size())
                           .arg(writtenWords)
                           .arg(words));

    std::printf("blank form, %d pages, %d words, %d sections, %d runs\n", int(pages.size()), words, sections, runs);
    std::printf("program's PDF:  %6lld ms  (%.1f ms per run), peak memory %.1f MB\n", static_cast<long long>(pdfMs),
                double(pdfMs) / runs, pdfPeak / 1024.0);
    std::printf("QPdfWriter alone: %6lld ms  (%.1f ms per run), peak memory %.1f MB\n", static_cast<long long>(boundMs),
                double(boundMs) / runs, boundPeak / 1024.0);
    std::printf("ratio program / QPdfWriter alone: %.2f\n", double(pdfMs) / double(qMax<qint64>(1, boundMs)));
    return BenchKit::exitCode();
}
