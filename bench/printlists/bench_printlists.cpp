// The staffing and hour list of many reports against its natural lower bound: one joined query
// of the same rows, and a minimal QPdfWriter program writing the same pages' text and rules:
// every line of text at its place and size as pdftotext finds it in the program's PDF, a rule
// under every line that holds hours and the two column rules of each page. Generates the diary
// first: every report with workforce rows of three firms and their time records. Each side runs
// three times, alternating; the medians count. A point size and a margin (all four sides, mm)
// print the list at those settings instead of the defaults.
//
//   bench_printlists [reports (1000)] [time records per report (30)] [points] [margin mm]
//
// With "firms": the list in a diary of many firms, whose address lists hold more rows than one
// fetch of the window's models brings in, so that their statements stay open while the list is
// printed. Ten staffing rows a report, each with its times, every other report locked (its firms
// frozen copies). At a small and a large number of reports the diary is saved, opened once and
// its whole list with the firm totals printed twice, then one day's list three times; at a
// third, larger number only one day's list, four times. The time per page of the whole list,
// first and later print, may grow by half from the small to the large diary; one day's list
// (the median of its later prints) may take twice its time.
//
//   bench_printlists firms [small (300)] [large (3000)] [day list (30000)] [firms (1000)]
//                          [address rows (100000)]

#include "benchkit.h"
#include "cmfconfig.h"
#include "cmfprintouttimerecording.h"
#include "hnxcompanycopyorigin.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxmemory.h"
#include "hnxprompt.h"
#include "hnxsqltablemodel.h"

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

// --- a diary of many firms ----------------------------------------------------------------

const int StaffingPerReport = 10;
// The frozen copies of a locked report's firms, one per staffing row, above every list row.
const int CopyIds = 10000000;
const QDate FirstDay(2000, 1, 1);
// Where the save dialog puts the list's PDF.
QString g_firmsPdf;

bool runAll(const QStringList &script)
{
    QSqlQuery q(HNXDocument::database());
    for (const QString &sql : script)
        if (!q.exec(sql)) {
            std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(q.lastError().text()));
            return false;
        }
    return true;
}

// Reports 1 to reports, one a day; ten staffing rows each, of firms spread over the list, each
// with its times; the even reports locked, their rows on frozen copies of the firms as the lock
// leaves them. The address lists: firms trades, the other rows persons.
bool generateFirms(int reports, int firms, int addressRows)
{
    QSqlDatabase db = HNXDocument::database();
    if (!db.transaction())
        return false;
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
    const QString companyColumns =
        QStringLiteral("type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email, pos");
    const bool made =
        runAll(
            {QStringLiteral("DELETE FROM entry"), QStringLiteral("DELETE FROM entry_workforce"),
             QStringLiteral("DELETE FROM entry_time_recording"), QStringLiteral("DELETE FROM company"),
             numbers.arg(addressRows) +
                 QStringLiteral("INSERT INTO company (id, category, %1) SELECT i, CASE WHEN i <= %2 THEN 2 ELSE 1 "
                                "END, CASE WHEN i <= %2 THEN 'Gewerk ' || (i % 40) ELSE 'Bauleitung' END, 'Vorname', "
                                "'Name ' || i, CASE WHEN i <= %2 THEN 'Baufirma ' || i || ' GmbH' ELSE '' END, "
                                "'Straße ' || i, '79100', 'Freiburg', '0761 ' || i, '', '', 'p' || i || "
                                "'@example.org', i FROM n")
                     .arg(companyColumns)
                     .arg(firms),
             numbers.arg(reports) +
                 QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                "env_temperature, env_humidity, progress, deficiencies, tests, interventions, "
                                "special_incidents, construction_material_sample, notice, print_notice, "
                                "print_telephone_notice, user_id) SELECT i, 1 - i % 2, substr('00000' || i, -5), "
                                "date('%1', '+' || i || ' days'), '07:00', '16:00', '', '', '', '', '', '', '', "
                                "'', '', '', '', 0, '', 0, 0, '' FROM n")
                     .arg(FirstDay.toString(Qt::ISODate)),
             numbers.arg(StaffingPerReport) +
                 QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                "person_type, man_hours, pos) SELECT %1 * e.id + n.i - 1, e.id, 1 + (37 * e.id + "
                                "101 * n.i) % %2, 'Kolonne ' || n.i, 1 + n.i % 4, 'Facharbeiter', 8.5, n.i FROM "
                                "entry e, n")
                     .arg(StaffingPerReport)
                     .arg(firms),
             QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                            "person_type, time_from, time_to, breaks, hours, pos) SELECT id, entry_id, id, "
                            "person_count, person_type, '07:00', '16:00', 30, man_hours, 1 FROM entry_workforce"),
             QStringLiteral("INSERT INTO company (id, category, %1) SELECT %2 + w.id, -2, c.type, c.firstname, "
                            "c.lastname, c.company, c.street, c.plz, c.city, c.telephone, c.telefax, c.mobile, "
                            "c.email, c.pos FROM entry_workforce w JOIN entry e ON e.id = w.entry_id JOIN company c "
                            "ON c.id = w.company_id WHERE e.locked = 1")
                 .arg(companyColumns)
                 .arg(CopyIds)}) &&
        HNXCompanyCopyOrigin::record(db, CopyIds + StaffingPerReport * 2, 1) &&
        runAll({QStringLiteral("INSERT OR REPLACE INTO %1 (copy_id, source_id) SELECT %2 + w.id, w.company_id FROM "
                               "entry_workforce w JOIN entry e ON e.id = w.entry_id WHERE e.locked = 1")
                    .arg(HNXCompanyCopyOrigin::table())
                    .arg(CopyIds),
                QStringLiteral("UPDATE entry_workforce SET company_id = %1 + id WHERE entry_id IN (SELECT id FROM "
                               "entry WHERE locked = 1)")
                    .arg(CopyIds),
                QStringLiteral("DELETE FROM id_generator WHERE id_table IN ('company', 'entry', 'entry_workforce', "
                               "'entry_time_recording')"),
                QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES ('company', %1), ('entry', "
                               "%2), ('entry_workforce', %3), ('entry_time_recording', %3)")
                    .arg(CopyIds + StaffingPerReport * (reports + 1))
                    .arg(reports)
                    .arg(StaffingPerReport * (reports + 1)),
                QStringLiteral("UPDATE hnx SET entrycounter = %1").arg(reports)});
    return made ? db.commit() : (db.rollback(), false);
}

struct ListRun {
    double seconds = 0;
    int pages = 0;
    int words = 0;
    int reports = 0; // report headings printed
};

// One run of the list to the PDF the save dialog is answered with; the whole list, or the one
// day's. Each checked: written, and a heading for each report.
ListRun printFirmsList(const QString &dir, QDate day, int expectedReports)
{
    ListRun run;
    CMfPrintoutTimeRecording list(nullptr, 0, {});
    QBitArray selection(3), sorting(2);
    selection.setBit(1);
    sorting.setBit(1);
    QElapsedTimer timer;
    timer.start();
    const bool written =
        list.print(true, selection, sorting, day.isValid(), day, day, {}, 1, QStringLiteral("x.pdf"), dir);
    run.seconds = BenchKit::seconds(timer);
    const QList<Page> pages = written ? BenchKit::pdfWords(g_firmsPdf) : QList<Page>();
    run.pages = pages.size();
    int hours = 0;
    for (const Page &page : pages)
        for (const Line &line : page.lines) {
            run.words += line.words.size();
            if (line.text.startsWith(QLatin1String("Baustellenbesetzung am")))
                ++run.reports;
            hours += line.text.count(QLatin1String("Mannstunden"));
        }
    // Every staffing row shows its hours.
    if (hours < StaffingPerReport * expectedReports)
        BenchKit::fail(QStringLiteral("the hour list shows %1 rows' hours of %2")
                           .arg(hours)
                           .arg(StaffingPerReport * expectedReports));
    if (run.pages == 0 || run.reports != expectedReports)
        BenchKit::fail(QStringLiteral("the hour list holds %1 pages and %2 reports, expected %3 reports")
                           .arg(run.pages)
                           .arg(run.reports)
                           .arg(expectedReports));
    return run;
}

struct FirmsRound {
    int reports = 0;
    ListRun first, later, day;
};

// The diary made, saved and opened once; the whole list twice (unless only the day's is asked
// for), then the day's list.
bool firmsRound(int reports, int firms, int addressRows, bool wholeList, FirmsRound *round)
{
    QTemporaryDir dir;
    round->reports = reports;
    HNXDocument document;
    QElapsedTimer timer;
    timer.start();
    const QString diary = dir.filePath(QStringLiteral("Firmen.mf2"));
    if (!document.create() || !generateFirms(reports, firms, addressRows) || document.save(diary) != 0 ||
        !document.close()) {
        std::fprintf(stderr, "the diary of %d reports was not made\n", reports);
        return false;
    }
    const double made = BenchKit::seconds(timer);
    g_firmsPdf = dir.filePath(QStringLiteral("stunden.pdf"));
    timer.restart();
    if (!document.open(diary, nullptr)) {
        std::fprintf(stderr, "the diary of %d reports does not open\n", reports);
        return false;
    }
    const double opened = BenchKit::seconds(timer);
    // The open keeps every time row: each agrees with its staffing row.
    QSqlQuery times(HNXDocument::database());
    if (!times.exec(QStringLiteral("SELECT count(*) FROM entry_time_recording")) || !times.next() ||
        times.value(0).toInt() != StaffingPerReport * reports)
        BenchKit::fail(QStringLiteral("the opened diary holds %1 time rows, made were %2")
                           .arg(times.value(0).toInt())
                           .arg(StaffingPerReport * reports));
    const bool modelsOpen = document.modelCompany1()->canFetchMore() || document.modelCompany2()->canFetchMore();
    std::printf("diary of %d reports, %d firms in %d address rows and %d frozen copies: made and saved in %.1f s, "
                "opened in %.2f s%s\n",
                reports, firms, addressRows, StaffingPerReport * (reports / 2), made, opened,
                modelsOpen ? ", the address lists read in part" : "");
    if (!modelsOpen)
        BenchKit::fail(QStringLiteral("the address lists were read whole: no statement stays open"));
    const QDate day = FirstDay.addDays(reports / 2 + 1);
    if (wholeList) {
        round->first = printFirmsList(dir.path(), QDate(), reports);
        round->later = printFirmsList(dir.path(), QDate(), reports);
        if (round->later.pages != round->first.pages || round->later.words != round->first.words)
            BenchKit::fail(QStringLiteral("the later print has %1 pages and %2 words, the first %3 and %4")
                               .arg(round->later.pages)
                               .arg(round->later.words)
                               .arg(round->first.pages)
                               .arg(round->first.words));
        std::printf("  whole list, %d pages: first print after the open %.2f s, %.2f ms a page; later print %.2f s, "
                    "%.2f ms a page\n",
                    round->first.pages, round->first.seconds, 1000 * round->first.seconds / round->first.pages,
                    round->later.seconds, 1000 * round->later.seconds / round->later.pages);
    } else {
        round->first = printFirmsList(dir.path(), day, 1);
        std::printf("  one day's list, first print after the open: %.3f s\n", round->first.seconds);
    }
    // A short run: the median of three.
    QList<double> daySeconds;
    for (int i = 0; i < 3; ++i) {
        round->day = printFirmsList(dir.path(), day, 1);
        daySeconds << round->day.seconds;
    }
    round->day.seconds = BenchKit::median(daySeconds);
    std::printf("  one day's list, later prints: median %.3f s (%.3f, %.3f, %.3f)\n", round->day.seconds,
                daySeconds.at(0), daySeconds.at(1), daySeconds.at(2));
    return true;
}

int manyFirms(const QStringList &arguments)
{
    const auto number = [&](int i, int fallback) {
        return arguments.size() > i ? QString(arguments.at(i)).toInt() : fallback;
    };
    const int small = number(0, 300), large = number(1, 3000), dayList = number(2, 30000);
    const int firms = number(3, 1000), addressRows = number(4, 100000);
    if (small < 2 || large <= small || dayList < 2 || firms < StaffingPerReport || addressRows < firms ||
        arguments.size() > 5) {
        std::fprintf(stderr,
                     "usage: bench_printlists firms [small >= 2] [large > small] [day list >= 2] "
                     "[firms >= %d] [address rows >= firms]\n",
                     StaffingPerReport);
        return 2;
    }
    FirmsRound smallRound, largeRound, dayRound;
    if (!firmsRound(small, firms, addressRows, true, &smallRound) ||
        !firmsRound(large, firms, addressRows, true, &largeRound) ||
        !firmsRound(dayList, firms, addressRows, false, &dayRound))
        return 1;
    const auto perPage = [](const ListRun &run) { return run.seconds / run.pages; };
    std::printf("ratio of the time a page, whole list, first print after the open, %d to %d reports (goal at most "
                "1.5): %.2f\n",
                large, small, perPage(largeRound.first) / perPage(smallRound.first));
    std::printf("ratio of the time a page, whole list, later print, %d to %d reports (goal at most 1.5): %.2f\n", large,
                small, perPage(largeRound.later) / perPage(smallRound.later));
    std::printf("ratio of the time of one day's list, later print, %d to %d reports (goal at most 2): %.2f\n", dayList,
                small, dayRound.day.seconds / smallRound.day.seconds);
    return BenchKit::exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "firms") == 0) {
        // The save dialog is answered with the round's file; a message box is a failed check:
        // nobody answers it.
        HNXPrompt::setFileHandler([](const HNXFileRequest &) { return QStringList{g_firmsPdf}; });
        BenchKit::failOnMessages();
        HNXDesktop::setHandler([](const HNXDesktopRequest &) { return true; });
        return manyFirms(app.arguments().mid(2));
    }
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
