// Touring the reports of a diary in the main window, one after the other as the user pages
// through them in the report list (the list's current row moved down, as the arrow key does),
// looking at each and changing nothing: the memory the program keeps for every report visited.
// The diary is generated with sqlite3 (staffing with time rows, attendees, defects, delays and
// five small photos per report). Memory is read as the system reports it (the resident set,
// nothing given back first), once after a first stretch of reports (so that what every report
// shares is in place) and once after the tour; prints both and, last, the memory per report
// visited.
//
//   bench_tour [reports to visit (600)] [reports in the diary (3000, at least the visited ones)]

#include "benchkit.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxtableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>

namespace
{
const int kFirstStretch = 50;

QString generator(int reports)
{
    return BenchKit::diarySchema() +
           QStringLiteral(
               "BEGIN;\nINSERT INTO meta VALUES ('fileversion', '0.3'), ('timeRecordingRepair', 'done');\n") +
           BenchKit::projectSql(reports) +
           QStringLiteral(R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * 10)
INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos)
SELECT i, (i - 1) / 10 + 1, 1 + i % 20, 'Rohbau Achse ' || i, 2, 'Maurer, Helfer', 16.0, 1 + (i - 1) % 10 FROM n;
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks,
                                  hours, pos)
SELECT 2 * w.id - 1 + k.k, w.entry_id, w.id, 1, CASE k.k WHEN 0 THEN 'Maurer' ELSE 'Helfer' END, '07:00', '16:00',
       60, 8.0, 1 + k.k FROM entry_workforce w JOIN (SELECT 0 AS k UNION ALL SELECT 1) k;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * 3)
INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos)
SELECT i, (i - 1) / 3 + 1, 1 + i % 20, 'Baubesprechung', 1 + (i - 1) % 3 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * 3)
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos,
                            image_cnt)
SELECT i, (i - 1) / 3 + 1, CASE i % 3 WHEN 0 THEN 1 ELSE 4 END, 'Riss in der Wand, Achse ' || i, 1 + i % 20,
       '2015-06-01', 'Raum ' || i % 40, 'R-' || i, 1 + (i - 1) % 3, 0 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1 * 5)
INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, company_id, date, relation_id)
SELECT i, (i - 1) / 5 + 1, 1, 1 + (i - 1) % 5, 1 + i % 12, 'Foto ' || i, 'Ansicht', 1 + i % 20, '2015-06-01', -1
FROM n;
INSERT INTO id_generator VALUES ('entry', %1), ('company', 20), ('entry_workforce', %1 * 10),
                                ('entry_time_recording', %1 * 20), ('entry_attendee', %1 * 3),
                                ('entry_progress', %1 * 3), ('entry_photo', %1 * 5);
)")
               .arg(reports) +
           BenchKit::reportRowsSql(reports, QStringLiteral("2015-01-01")) + QStringLiteral("COMMIT;\n");
}

// Twelve pictures of 800 x 600 with their thumbnails, the photos of every report among them.
bool addPictures(const QString &diary)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pictures"));
        db.setDatabaseName(diary);
        ok = db.open();
        QRandomGenerator rng(55);
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO image (id, image, image_ct, image_width, image_height, thumbnail, "
                                      "thumbnail_ct, thumbnail_width, thumbnail_height) VALUES (?, ?, 'image/jpeg', "
                                      "800, 600, ?, 'image/jpeg', 160, 120)"));
        for (int id = 1; ok && id <= 12; ++id) {
            insert.addBindValue(id);
            insert.addBindValue(BenchKit::photoJpeg(800, 600, rng));
            insert.addBindValue(BenchKit::photoJpeg(160, 120, rng));
            ok = BenchKit::exec(insert);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pictures"));
    return ok;
}

// Bytes the program holds: what malloc has handed out and not got back, and the resident size as
// the system reports it.
struct Memory {
    double heapKb;
    double residentKb;
};

Memory memoryNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const struct mallinfo2 info = mallinfo2();
    double resident = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                resident = line.mid(6).trimmed().split(' ').value(0).toDouble();
    return {double(info.uordblks + info.hblkhd) / 1024.0, resident};
}

// Pages through count reports from the shown one in the report list, as the down arrow key does
// there, each move followed by what the return to the event loop does.
void visit(HNXTableView *list, int count)
{
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &release);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const int tour = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 600;
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    BenchKit::failOnMessages();

    QTemporaryDir work;
    const int reports = qMax(kFirstStretch + tour + 1, argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 3000);
    const QString diary = work.filePath(QStringLiteral("Rathaus.mf2"));
    QElapsedTimer timer;
    timer.start();
    if (!BenchKit::sqlite3Script(diary, generator(reports)) || !addPictures(diary))
        return 1;
    std::printf("diary: %d reports, %.1f MB, generated in %.2f s\n", reports, double(QFileInfo(diary).size()) / 1e6,
                BenchKit::seconds(timer));

    HNXMainWindow window;
    g_mainWindow = &window;
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    if (window.openDocument(diary, true, true) != 0) {
        std::fprintf(stderr, "bench_tour: the diary does not open in the window\n");
        return 2;
    }
    HNXEntryWidget *editor = window.findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
    auto *entries = window.findChild<HNXEntryListWidget *>();
    auto *list = entries ? entries->findChild<HNXTableView *>(QStringLiteral("tableViewEntriesAll")) : nullptr;
    if (!editor || editor->currentEntryRow() != 0 || !list) {
        std::fprintf(stderr, "bench_tour: the window shows no report or no report list\n");
        return 2;
    }
    list->setFocus();

    visit(list, kFirstStretch);
    const Memory before = memoryNow();
    timer.restart();
    visit(list, tour);
    const double touring = BenchKit::seconds(timer);
    const Memory after = memoryNow();
    if (list->currentIndex().row() != kFirstStretch + tour || editor->currentEntryRow() != kFirstStretch + tour)
        BenchKit::fail(QStringLiteral("the tour ended on list row %1 with the editor on row %2, not %3")
                           .arg(list->currentIndex().row())
                           .arg(editor->currentEntryRow())
                           .arg(kFirstStretch + tour));
    if (g_documentModified)
        BenchKit::fail(QStringLiteral("looking at the reports made the diary modified"));

    std::printf("after %d reports: heap %.0f kB, resident %.0f kB\n", kFirstStretch + 1, before.heapKb,
                before.residentKb);
    std::printf("after %d more: heap %.0f kB, resident %.0f kB (%.1f ms a report)\n", tour, after.heapKb,
                after.residentKb, 1000 * touring / tour);
    std::printf("resident memory per report visited: %.1f kB\n", (after.residentKb - before.residentKb) / tour);
    window.closeDocument(false);
    g_mainWindow = nullptr;
    std::printf("heap memory per report visited: %.1f kB\n", (after.heapKb - before.heapKb) / tour);
    return BenchKit::exitCode();
}
