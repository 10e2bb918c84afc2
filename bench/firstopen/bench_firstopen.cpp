// The first open of a long diary that has never had its working times repaired and still holds
// the defects of every other report as a free text (a diary of an earlier program version)
// against the sqlite3 program reading the tables the open reads: the reports, the staffing, the
// working times and the defects. The diary is generated with sqlite3, with a few
// staffing rows whose times disagree and a few whose times went to an id that is gone; prints
// the times and, last, the ratio of the medians.
//
//   bench_firstopen [reports (3000)] [rounds (5)]

#include "benchkit.h"
#include "hnxdocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Staffing rows per report: each odd one of two persons with two time rows, each even one of one.
const int kStaffing = 10;
// Every such staffing row has an hour more than its times: they are deleted.
const int kHoursOff = 101;
// Every such staffing row (unless its hours are off) had its times moved to a lost id: they go back.
const int kMovedAway = 211;

QString generator(int reports)
{
    const int staffing = reports * kStaffing;
    return BenchKit::diarySchema() + QStringLiteral("BEGIN;\nINSERT INTO meta VALUES ('fileversion', '0.3');\n") +
           BenchKit::projectSql(reports) +
           QStringLiteral(R"(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2)
INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos)
SELECT i, (i - 1) / %3 + 1, 1 + i % 20, 'Rohbau', 1 + i % 2, CASE i % 2 WHEN 1 THEN 'Maurer, Helfer' ELSE 'Maurer' END,
       8.0 * (1 + i % 2) + (i % %4 = 0), 1 + (i - 1) % %3 FROM n;
CREATE TEMP TABLE times AS
    SELECT w.id AS workforce, w.entry_id AS entry, k.k AS k, CASE k.k WHEN 1 THEN 'Maurer' ELSE 'Helfer' END AS type
    FROM entry_workforce w JOIN (SELECT 1 AS k UNION ALL SELECT 2) k ON k.k <= w.person_count
    ORDER BY w.id, k.k;
INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, breaks,
                                  hours, pos)
SELECT rowid, entry,
       CASE WHEN workforce % %5 = 0 AND workforce % %4 <> 0 THEN 1000000 + workforce ELSE workforce END,
       1, type, '07:00', '16:00', 60, 8.0, k FROM times;
INSERT INTO id_generator VALUES ('entry', %1), ('company', 20), ('entry_workforce', %2),
                                ('entry_time_recording', (SELECT COUNT(*) FROM times));
)")
               .arg(reports)
               .arg(staffing)
               .arg(kStaffing)
               .arg(kHoursOff)
               .arg(kMovedAway) +
           BenchKit::reportRowsSql(reports, QStringLiteral("2015-01-01")) +
           QStringLiteral(R"(
UPDATE entry SET deficiencies = 'Fliesen lose in Raum ' || id WHERE id % 2 = 1;
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos, image_cnt)
SELECT 2 * id - 1 + k, id, 4, 'Riss', 1 + id % 20, NULL, '', '', k + 1, 0 FROM entry, (SELECT 0 AS k UNION ALL SELECT 1);
INSERT INTO id_generator VALUES ('entry_progress', 2 * %1);
COMMIT;
)")
               .arg(reports);
}

// What the repair must leave: the time rows of staffing whose hours are off are gone, those moved
// away are back; the diary is marked repaired.
void checkRepaired(int reports)
{
    int rows = 0;
    for (int i = 1; i <= reports * kStaffing; ++i)
        if (i % kHoursOff != 0)
            rows += 1 + i % 2;
    QSqlQuery query(HNXDocument::database());
    query.exec(QStringLiteral("SELECT COUNT(*), SUM(workforce_id >= 1000000) FROM entry_time_recording"));
    if (!query.next() || query.value(0).toInt() != rows || query.value(1).toInt() != 0)
        BenchKit::fail(QStringLiteral("after the repair %1 time rows (%2 of them still lost), expected %3")
                           .arg(query.value(0).toInt())
                           .arg(query.value(1).toInt())
                           .arg(rows));
    query.exec(QStringLiteral("SELECT COUNT(*) FROM entry_time_recording t JOIN entry_workforce w ON w.id = "
                              "t.workforce_id AND w.entry_id = t.entry_id"));
    if (!query.next() || query.value(0).toInt() != rows)
        BenchKit::fail(QStringLiteral("time rows without their staffing row after the repair"));
    // Every other report's old defect text is its third defect now.
    query.exec(QStringLiteral("SELECT COUNT(*), (SELECT COUNT(*) FROM entry WHERE deficiencies <> '') FROM "
                              "entry_progress WHERE type = 4 AND pos = 3 AND description LIKE 'Fliesen lose%'"));
    if (!query.next() || query.value(0).toInt() != (reports + 1) / 2 || query.value(1).toInt() != 0)
        BenchKit::fail(QStringLiteral("%1 old defect texts became defect rows, %2 are left, expected %3 and none")
                           .arg(query.value(0).toInt())
                           .arg(query.value(1).toInt())
                           .arg((reports + 1) / 2));
    query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'timeRecordingRepair'"));
    if (!query.next() || query.value(0).toString() != QLatin1String("done"))
        BenchKit::fail(QStringLiteral("the diary is not marked repaired"));
}

} // namespace

int main(int argc, char *argv[])
{
    const int reports = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3000;
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    BenchKit::failOnMessages();

    QTemporaryDir work;
    const QString original = work.filePath(QStringLiteral("Altes Projekt.mf2"));
    QElapsedTimer timer;
    timer.start();
    if (!BenchKit::sqlite3Script(original, generator(reports)))
        return 1;
    std::printf("diary: %d reports, %d staffing rows, %d time rows, %.1f MB, generated in %.2f s\n", reports,
                reports * kStaffing, reports * kStaffing * 3 / 2, double(QFileInfo(original).size()) / 1e6,
                BenchKit::seconds(timer));

    HNXDocument document;
    double openedAt = 0;
    QObject::connect(&document, &HNXDocument::documentOpened, [&] { openedAt = BenchKit::seconds(timer); });
    const QString diary = work.filePath(QStringLiteral("Projekt.mf2"));
    const QString tables = QStringLiteral("SELECT * FROM entry; SELECT * FROM entry_workforce; SELECT * FROM "
                                          "entry_time_recording; SELECT * FROM entry_progress;");
    QList<double> firstOpens, laterOpens, bound;
    for (int i = 0; i < rounds; ++i) {
        // A diary that was never repaired, each round.
        QFile::remove(diary);
        if (!QFile::copy(original, diary))
            return 2;
        BenchKit::warm(diary);
        timer.restart();
        if (!document.open(diary, nullptr)) {
            std::fprintf(stderr, "bench_firstopen: the diary does not open\n");
            return 2;
        }
        firstOpens << openedAt;
        checkRepaired(reports);
        // The mark reaches the file with a save; from then on the repair is not run again.
        if (document.save(QString()) != 0) {
            std::fprintf(stderr, "bench_firstopen: the diary was not saved\n");
            return 3;
        }
        document.close();
        BenchKit::warm(diary);
        timer.restart();
        if (!document.open(diary, nullptr))
            return 2;
        laterOpens << openedAt;
        checkRepaired(reports);
        document.close();

        BenchKit::warm(diary);
        QProcess reader;
        reader.setStandardOutputFile(QProcess::nullDevice());
        timer.restart();
        reader.start(QStringLiteral("sqlite3"), {diary, tables});
        if (!reader.waitForFinished(-1) || reader.exitCode() != 0) {
            std::fprintf(stderr, "bench_firstopen: sqlite3 did not read the diary\n");
            return 4;
        }
        bound << BenchKit::seconds(timer);
        std::printf("round %d: first open %.3f s, later open %.3f s, sqlite3 reading the tables %.3f s\n", i + 1,
                    firstOpens.last(), laterOpens.last(), bound.last());
    }
    const double first = BenchKit::median(firstOpens);
    const double later = BenchKit::median(laterOpens);
    const double reading = BenchKit::median(bound);
    std::printf("median: first open %.3f s, later open %.3f s (the repair: %.3f s), sqlite3 reading %.3f s\n", first,
                later, first - later, reading);
    std::printf("ratio first open / later open: %.2f\n", first / later);
    std::printf("ratio first open / sqlite3 reading the tables: %.2f\n", first / reading);
    return BenchKit::exitCode();
}
