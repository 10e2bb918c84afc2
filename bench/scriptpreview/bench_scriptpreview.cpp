// The search-hit preview of daily reports through the print scripts (one script run per report,
// page pictures shown in the preview dock, as a double-click in the search dock does it) against
// the painter printout's preview of the same reports (one run per report, page pictures shown in
// its preview window). Both sides are timed until their first page is painted on screen.
// Generates its diary first: every report with text in all sections, attendees, workforce and
// defects. Prints both times and, last, the ratio.
//
//   bench_scriptpreview [reports (20)]

#include "benchkit.h"
#include "cmfprintoutreport.h"
#include "cmfprintpreview.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxprintpreviewwidget.h"
#include "hnxscriptenv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <cstdio>

namespace
{
// Prints the database's message on failure and passes the result on, so that callers can chain
// calls with || and stop at the first one that fails.
bool run(QSqlQuery &q, const QString &sql)
{
    if (q.exec(sql))
        return true;
    std::fprintf(stderr, "generator: %s\n", qPrintable(q.lastError().text()));
    return false;
}

// Needs a created diary. Nothing here is random, so the same report count gives the same rows in
// each run.
bool generate(int reports)
{
    QSqlDatabase db = HNXDocument::database();
    db.transaction();
    QSqlQuery q(db);
    for (const char *table : {"entry", "entry_attendee", "entry_workforce", "entry_progress", "company"})
        if (!run(q, QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    // One arg() call replaces every %1 in the statement: for c = 2 it sets the id, the position,
    // "Baufirma 2 GmbH" and "Hauptstraße 2".
    for (int c = 1; c <= 4; ++c) {
        if (!run(q,
                 QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                "city, telephone, telefax, mobile, email, pos) VALUES (%1, 2, 'Rohbau', '', '', "
                                "'Baufirma %1 GmbH', 'Hauptstraße %1', '12345', 'Musterstadt', '0123', '', '', "
                                "'', %1)")
                     .arg(c)))
            return false;
    }
    const QString text = QStringLiteral("Schalung und Bewehrung der Decke über dem Erdgeschoss eingebaut, Abnahme "
                                        "durch den Prüfstatiker erfolgt. Betonage für morgen geplant. ")
                             .repeated(3);
    for (int r = 1; r <= reports; ++r) {
        // Prepared anew for each report, because run() below executes other SQL on the same query
        // object and so replaces the prepared statement. The four placeholders are id, number,
        // progress and deficiencies, bound in that order.
        q.prepare(QStringLiteral(
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, tests, interventions, special_incidents, construction_material_sample, notice, "
            "print_notice, print_telephone_notice, user_id) VALUES (?, 1, ?, '2024-03-04', '07:00', '16:00', "
            "'08:00', 'sonnig', 'windig', '', '12', '60', ?, ?, 'Plattendruckversuch bestanden.', '', "
            "'Kran kurz ausgefallen.', 0, 'Schlüssel beim Hausmeister.', 1, 1, '')"));
        q.addBindValue(r);
        q.addBindValue(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        q.addBindValue(text);
        q.addBindValue(QStringLiteral("Riss im Putz der Nordwand, Abplatzungen am Sockel."));
        if (!q.exec())
            return false;
        // The counter serves as company and position of the attendee and workforce rows, and as
        // type and position of the defects, so each report has one defect of each type from 1 to
        // 4. The defect text contains "Beton", the word main hands to the script run in lower
        // case.
        for (int a = 1; a <= 4; ++a) {
            if (!run(q, QStringLiteral("INSERT INTO entry_attendee (entry_id, company_id, comment, pos) VALUES (%1, "
                                       "%2, 'Baustellenbegehung', %2)")
                            .arg(r)
                            .arg(a)) ||
                !run(q, QStringLiteral("INSERT INTO entry_workforce (entry_id, company_id, comment, person_count, "
                                       "person_type, man_hours, pos) VALUES (%1, %2, 'Kolonne', 3, 'Maurer', 24, %2)")
                            .arg(r)
                            .arg(a)) ||
                !run(q, QStringLiteral("INSERT INTO entry_progress (entry_id, type, description, company_id, date, "
                                       "roomname, roombook_number, pos, image_cnt) VALUES (%1, %2, 'Mangel am "
                                       "Bauteil %2: Beton nachbessern', 1, '2024-03-04', '', '', %2, 0)")
                            .arg(r)
                            .arg(a)))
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
    const int reports = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;
    // Text that is no number converts to 0 and is turned away here too. Wrong usage exits with 2,
    // a diary that could not be made with 1.
    if (reports < 1) {
        std::fprintf(stderr, "usage: bench_scriptpreview [reports >= 1]\n");
        return 2;
    }
    HNXDocument document;
    if (!document.create() || !generate(reports)) {
        std::fprintf(stderr, "no diary\n");
        return 1;
    }
    // The generator writes to the database directly, past the document's models, so this one is
    // selected only after the rows are there.
    document.modelEntryAll()->select();
    QList<int> ids;
    for (int r = 1; r <= reports; ++r)
        ids << r;

    HNXScriptEnv env;
    int errors = 0;
    // Only the first error is printed, but all are counted; the count is judged after both
    // timings.
    QObject::connect(&env, &HNXScriptEnv::scriptErrorOccured, [&errors](QString file, int line, QString message) {
        if (errors++ == 0)
            std::fprintf(stderr, "script error %s:%d: %s\n", qPrintable(file), line, qPrintable(message));
    });
    HNXPrintPreviewWidget dock(nullptr);
    // Shown before the clock starts, so that opening the window is not part of the measured time.
    dock.show();
    QElapsedTimer timer;
    timer.start();
    int pageCount = 0;
    for (int id : qAsConst(ids)) {
        QStringList pages;
        env.runPrint(HNXScriptEnv::ScriptPrintToPictures, 0, &document, {id}, QString(), &pages,
                     QStringLiteral("beton"), false, false);
        pageCount += pages.size();
        dock.setPages(pages);
        // Paints the widget at once, without waiting for the event loop. The picture it returns is
        // not needed.
        dock.grab();
    }
    const double scripted = timer.elapsed() / 1000.0;
    std::printf("script preview of %d reports, one run each: %.2f s, %d page pictures\n", reports, scripted, pageCount);

    // The painter preview ends in its modal window: it is closed as soon as its first page is
    // painted, after its pages are taken (they are removed with the window).
    QStringList painterPages;
    int painterPageCount = 0;
    QTimer closer;
    // print() does not return while its preview window is open, so the window has to be closed
    // from this timer, which fires inside the window's own event loop. Ticks without an active
    // preview window do nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *preview = qobject_cast<CMfPrintPreview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        painterPageCount += preview->pageFiles.size();
        // Loading the first page proves that the picture is readable, as a QImage of an unreadable
        // file is null. One such proof is enough, so later reports skip the loading.
        if (painterPages.isEmpty() && !preview->pageFiles.isEmpty() && !QImage(preview->pageFiles.first()).isNull())
            painterPages = preview->pageFiles;
        // The counterpart of the grab of the dock above: the page is painted before the window
        // goes.
        preview->grab();
        preview->reject();
    });
    // Has to run before the first print() call, which would otherwise wait for someone to close
    // the window. An interval of 0 fires as soon as the event loop has handled its pending events.
    closer.start(0);
    timer.restart();
    bool painterFailed = false;
    for (int id : qAsConst(ids)) {
        CMfPrintoutReport report(nullptr, {id});
        report.print(CMfPrintoutReport::PrintToPreview, QString(), false, QString());
        // Once set, the flag stays set, so a later success cannot hide an earlier failure.
        painterFailed = painterFailed || !report.lastRunSucceeded();
    }
    const double painter = timer.elapsed() / 1000.0;
    closer.stop();
    // Each report needs at least one page picture on either side; 20 reports with 19 pictures
    // count as a failure.
    if (pageCount < reports)
        BenchKit::fail(QStringLiteral("the scripts made %1 page pictures for %2 reports").arg(pageCount).arg(reports));
    if (painterFailed || painterPageCount < reports || painterPages.isEmpty())
        BenchKit::fail(QStringLiteral("the painter preview made %1 readable page pictures for %2 reports")
                           .arg(painterPageCount)
                           .arg(reports));
    std::printf("painter preview of the same %d reports, one run each: %.2f s, %d page pictures\n", reports, painter,
                painterPageCount);
    if (errors)
        BenchKit::fail(QStringLiteral("%1 script errors").arg(errors));
    // Above 1 the scripts are the slower side: 3.0 s against 2.0 s gives 1.50. A painter time of 0
    // prints 0.00 instead of dividing by it.
    std::printf("ratio script preview / painter preview: %.2f\n", painter > 0 ? scripted / painter : 0.0);
    return BenchKit::exitCode();
}
