// The staffing and hour list of many reports against its natural lower bound: one joined query
// of the same rows plus a PDF of the same number of pages with a line of text each. Generates
// the diary first: every report with workforce rows of three firms and their time records.
//
//   bench_printlists [reports (1000)] [time records per report (30)]

#include "benchkit.h"
#include "cmfprintouttimerecording.h"
#include "hnxdesktop.h"
#include "hnxdocument.h"
#include "hnxprompt.h"

#include <QApplication>
#include <QBitArray>
#include <QDate>
#include <QElapsedTimer>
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
using BenchKit::pdfPages;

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
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    const int records = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 30;
    if (reports < 1 || records < 1) {
        std::fprintf(stderr, "usage: bench_printlists [reports >= 1] [time records per report >= 1]\n");
        return 2;
    }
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

    timer.restart();
    bool written;
    {
        CMfPrintoutTimeRecording list(nullptr, 0, {});
        QBitArray selection(3), sorting(2);
        sorting.setBit(1);
        written =
            list.print(true, selection, sorting, false, QDate(), QDate(), {}, 1, QStringLiteral("x.pdf"), dir.path());
    }
    const double listSeconds = timer.elapsed() / 1000.0;
    const int pages = pdfPages(pdf);
    if (!written || pages == 0) {
        std::fprintf(stderr, "the hour list was not written\n");
        return 1;
    }
    std::printf("hour list: %d pages in %.2f s\n", pages, listSeconds);

    // Lower bound: the same rows by one joined query, and a PDF of as many pages.
    timer.restart();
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
    double hours = 0.0;
    while (q.next()) {
        hours += q.value(10).toDouble();
        ++rows;
    }
    QPdfWriter writer(dir.filePath(QStringLiteral("bound.pdf")));
    writer.setResolution(150);
    {
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1)
                writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Seite %1/%2").arg(page).arg(pages));
        }
    }
    const double boundSeconds = timer.elapsed() / 1000.0;
    std::printf("one joined query of %d rows (%.1f hours) and a PDF of %d pages: %.2f s\n", rows, hours, pages,
                boundSeconds);
    if (rows < reports * records)
        BenchKit::fail(QStringLiteral("the bound read %1 rows of %2 reports").arg(rows).arg(reports));
    std::printf("ratio hour list / lower bound: %.2f\n", listSeconds / boundSeconds);
    return BenchKit::exitCode();
}
