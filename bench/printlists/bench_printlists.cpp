// The staffing and hour list of many reports against its natural lower bound: one joined query
// of the same rows, and a minimal QPdfWriter program writing the same pages' text and rules:
// every line of text at its place and size as pdftotext finds it in the program's PDF, a rule
// under every line that holds hours and the two column rules of each page. Generates the diary
// first: every report with workforce rows of three firms and their time records. Each side runs
// three times, alternating; the medians count. A point size and a margin (all four sides, mm)
// print the list at those settings instead of the defaults.
//
//   bench_printlists [reports (1000)] [time records per report (30)] [points] [margin mm]

#include "benchkit.h"
#include "cmfconfig.h"
#include "cmfprintouttimerecording.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxmemory.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QBitArray>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
using BenchKit::exec;
using BenchKit::Line;
using BenchKit::Page;
using BenchKit::pdfPages;

// The list's rows from one joined query, as the list shows them.
int readRows(double *hours)
{
    QSqlQuery q(HNXDocument::database());
    q.setForwardOnly(true);
    q.exec(QStringLiteral(
        "SELECT entry.id, entry.inspection_date, entry_workforce.id, entry_workforce.comment, company.company, "
        "entry_time_recording.person_count, entry_time_recording.person_type, entry_time_recording.time_from, "
        "entry_time_recording.time_to, entry_time_recording.breaks, entry_time_recording.hours FROM entry "
        "JOIN entry_workforce ON entry_workforce.entry_id=entry.id "
        "LEFT JOIN entry_time_recording ON entry_time_recording.workforce_id=entry_workforce.id "
        "LEFT JOIN company ON company.id=entry_workforce.company_id "
        "ORDER BY entry.inspection_date, entry_workforce.id, entry_time_recording.id"));
    int rows = 0;
    *hours = 0.0;
    while (q.next()) {
        *hours += q.value(10).toDouble();
        ++rows;
    }
    return rows;
}

// The same pages by QPdfWriter alone, in points.
void writeBound(const QString &file, const QList<Page> &pages)
{
    QPdfWriter writer(file);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(pages.first().size, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    const QString hoursWord = QStringLiteral("Mannstunden");
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        double top = -1, bottom = -1, left = pages.at(p).size.width();
        for (const Line &line : pages.at(p).lines) {
            const int size = qMax(1, int(line.box.height() * 0.8));
            if (font.pixelSize() != size) {
                font.setPixelSize(size);
                painter.setFont(font);
            }
            painter.drawText(QPointF(line.box.left(), line.box.bottom() - line.box.height() * 0.2), line.text);
            if (!line.text.contains(hoursWord))
                continue;
            const double y = line.box.bottom() + 2;
            painter.drawLine(QLineF(36, y, pages.at(p).size.width() - 36, y));
            top = top < 0 ? line.box.top() : top;
            bottom = y;
            left = qMin(left, line.box.left());
        }
        if (top >= 0)
            for (double x : {left - 4, left / 2 + 18})
                painter.drawLine(QLineF(x, top, x, bottom));
    }
}

bool generate(int reports, int records)
{
    QSqlDatabase db = HNXDocument::database();
    db.transaction();
    QSqlQuery q(db);
    for (const char *table : {"entry", "entry_workforce", "entry_time_recording", "company"})
        if (!q.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    for (int c = 1; c <= 3; ++c) {
        q.prepare(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                 "city, telephone, telefax, mobile, email, pos) VALUES (?, 2, 'Rohbau', '', '', ?, '', "
                                 "'', '', '', '', '', '', ?)"));
        q.addBindValue(c);
        q.addBindValue(QStringLiteral("Baufirma %1 GmbH").arg(c));
        q.addBindValue(c);
        if (!exec(q))
            return false;
    }
    const QDate start(2020, 1, 1);
    int workforceId = 1;
    for (int r = 1; r <= reports; ++r) {
        q.prepare(QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
            "print_notice, print_telephone_notice, user_id) VALUES (?, 1, ?, ?, '07:00', '16:00', '', '', '', '', "
            "'', '', '', '', '', '', '', 0, '', 0, 0, '')"));
        q.addBindValue(r);
        q.addBindValue(QString::number(r));
        q.addBindValue(start.addDays(r).toString(Qt::ISODate));
        if (!exec(q))
            return false;
        // Three firms per report, the records shared among them.
        for (int i = 0; i < records; ++i) {
            if (i % (records / 3 + 1) == 0) {
                ++workforceId;
                q.prepare(QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, "
                                         "person_count, person_type, man_hours, pos) VALUES (?, ?, ?, 'Kolonne', 0, "
                                         "'', 0, ?)"));
                q.addBindValue(workforceId);
                q.addBindValue(r);
                q.addBindValue(1 + workforceId % 3);
                q.addBindValue(workforceId);
                if (!exec(q))
                    return false;
            }
            q.prepare(QStringLiteral("INSERT INTO entry_time_recording (entry_id, workforce_id, person_count, "
                                     "person_type, time_from, time_to, breaks, hours, pos) VALUES (?, ?, ?, "
                                     "'Facharbeiter', '07:00', '16:00', 30, 8.5, ?)"));
            q.addBindValue(r);
            q.addBindValue(workforceId);
            q.addBindValue(1 + i % 4);
            q.addBindValue(i);
            if (!exec(q))
                return false;
        }
    }
    return db.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int records = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;
    const int points = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 0;
    const int margin = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : -1;
    if (reports < 1 || records < 1 || (argc > 3 && points < 1) || (argc > 4 && margin < 0)) {
        std::fprintf(stderr, "usage: bench_printlists [reports >= 1] [time records per report >= 1] [points >= 1] "
                             "[margin mm >= 0]\n");
        return 2;
    }
    if (points > 0)
        CMfConfig::instance()->bodyFont.setPointSize(points);
    if (margin >= 0)
        for (int *side : {&CMfConfig::instance()->leftMargin, &CMfConfig::instance()->rightMargin,
                          &CMfConfig::instance()->topMargin, &CMfConfig::instance()->bottomMargin})
            *side = margin;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("stunden.pdf"));
    // The save dialog and every message box are answered without a window.
    HNXPrompt::setFileHandler([&pdf](const HNXFileRequest &) { return QStringList{pdf}; });
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &request) {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return int(QMessageBox::Ok);
    });

    // The finished PDF is not opened in a viewer.
    HNXDesktop::setHandler([](const HNXDesktopRequest &) { return true; });

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    if (!generate(reports, records))
        return 1;
    std::printf("generated %d reports with %d time records each in %.1f s\n", reports, records,
                timer.elapsed() / 1000.0);

    const auto printList = [&]() {
        CMfPrintoutTimeRecording list(nullptr, 0, {});
        QBitArray selection(3), sorting(2);
        sorting.setBit(1);
        return list.print(true, selection, sorting, false, QDate(), QDate(), {}, 1, QStringLiteral("x.pdf"),
                          dir.path());
    };
    // The bound's pages are the program's: read once from a first run, outside the timing.
    if (!printList() || pdfPages(pdf) == 0) {
        std::fprintf(stderr, "the hour list was not written\n");
        return 1;
    }
    const QList<Page> pages = BenchKit::pdfWords(pdf);
    int words = 0;
    for (const Page &page : pages)
        for (const Line &line : page.lines)
            words += line.words.size();
    const QString boundPdf = dir.filePath(QStringLiteral("bound.pdf"));

    QList<double> listSeconds, boundSeconds;
    int rows = 0;
    double hours = 0.0;
    for (int run = 0; run < 3; ++run) {
        timer.restart();
        const bool written = printList();
        listSeconds << timer.elapsed() / 1000.0;
        if (!written)
            BenchKit::fail(QStringLiteral("run %1 did not write the hour list").arg(run + 1));
        timer.restart();
        rows = readRows(&hours);
        writeBound(boundPdf, pages);
        boundSeconds << timer.elapsed() / 1000.0;
    }
    const double list = BenchKit::median(listSeconds), bound = BenchKit::median(boundSeconds);
    std::printf("hour list: %d pages, %d words, median %.2f s (%.2f, %.2f, %.2f), %.2f ms a page\n", int(pages.size()),
                words, list, listSeconds.at(0), listSeconds.at(1), listSeconds.at(2), 1000.0 * list / pages.size());
    std::printf("one joined query of %d rows (%.1f hours) and the same text and rules by QPdfWriter: median %.2f s "
                "(%.2f, %.2f, %.2f)\n",
                rows, hours, bound, boundSeconds.at(0), boundSeconds.at(1), boundSeconds.at(2));
    if (rows < reports * records)
        BenchKit::fail(QStringLiteral("the bound read %1 rows of %2 reports").arg(rows).arg(reports));
    // The bound wrote what it claims: as many pages, the same words.
    int boundWords = 0;
    const QList<Page> written = BenchKit::pdfWords(boundPdf);
    for (const Page &page : written)
        for (const Line &line : page.lines)
            boundWords += line.words.size();
    if (written.size() != pages.size() || boundWords != words)
        BenchKit::fail(QStringLiteral("the bound wrote %1 pages with %2 words, the list %3 pages with %4 words")
                           .arg(written.size())
                           .arg(boundWords)
                           .arg(pages.size())
                           .arg(words));
    std::printf("ratio hour list / lower bound: %.2f\n", list / bound);
    return BenchKit::exitCode();
}
