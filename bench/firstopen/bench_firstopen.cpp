// The first open of a long diary that has never had its working times repaired and still holds
// the defects of every other report as a free text (a diary of an earlier program version)
// against the sqlite3 program reading the tables the open reads: the reports, the staffing, the
// working times and the defects. The diary is generated with sqlite3, with a few
// staffing rows whose times disagree and a few whose times went to an id that is gone; prints
// the times and, last, the ratio of the medians.
//
// With a number of copies, the diary is one whose repairs are done but whose locked reports
// name frozen copies of their firms without a record of the firm each was made from (the first
// staffing rows of each locked report, that many): the first open against the open of the same
// diary once saved, which then holds the records, and against the first open of the diary with
// the records its save adds (and nothing else changed). The processor time of the opens is
// printed too: it leaves out the waits for the disk.
//
//   bench_firstopen [reports (3000)] [rounds (5)] [copies a report (0)]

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
#include <ctime>

namespace
{
// Staffing rows per report: each odd one of two persons with two time rows, each even one of one.
const int kStaffing = 10;
// Every such staffing row has an hour more than its times: they stay with it, named in the box.
const int kHoursOff = 101;
// Every such staffing row (unless its hours are off) had its times moved to a lost id: they go back.
const int kMovedAway = 211;

// The processor time of this thread so far, in seconds: what an open costs apart from waiting for
// the disk, without what the program's background tasks (the tidying after a close) do meanwhile.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Frozen copies an earlier version made when it locked the reports: one for each of the first
// staffing rows of every locked report, without a record of its firm. Otherwise the diary is as
// this version leaves it (its working times repaired, the draft marker on the open report, the
// lookup indexes the open adds in place), so that only the copies tell it from its saved self.
QString copiesSql(int copies)
{
    return QStringLiteral(R"(
INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile,
                     email, pos)
SELECT 100 + w.id, -c.category, c.type, c.firstname, c.lastname, c.company, c.street, c.plz, c.city, c.telephone,
       c.telefax, c.mobile, c.email, 100 + w.id
FROM entry_workforce w JOIN entry e ON e.id = w.entry_id AND e.locked = 1 JOIN company c ON c.id = w.company_id
WHERE w.pos <= %1;
UPDATE entry_workforce SET company_id = 100 + id WHERE pos <= %1 AND entry_id IN (SELECT id FROM entry WHERE locked = 1);
UPDATE id_generator SET id_counter = (SELECT max(id) FROM company) WHERE id_table = 'company';
INSERT INTO meta VALUES ('timeRecordingRepair', 'done');
UPDATE entry SET number = number || ' (Entwurf)' WHERE locked = 0;
CREATE INDEX hnx_entry_date ON entry (inspection_date);
CREATE INDEX hnx_entry_workforce_entry ON entry_workforce (entry_id);
CREATE INDEX hnx_entry_time_recording_workforce ON entry_time_recording (workforce_id);
)")
        .arg(copies);
}

QString generator(int reports, int copies)
{
    const int staffing = reports * kStaffing;
    // A repaired diary: times that agree, none lost, no old defect texts.
    const int hoursOff = copies > 0 ? staffing + 1 : kHoursOff;
    const int movedAway = copies > 0 ? staffing + 1 : kMovedAway;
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
               .arg(hoursOff)
               .arg(movedAway) +
           BenchKit::reportRowsSql(reports, QStringLiteral("2015-01-01")) +
           (copies > 0 ? copiesSql(copies) : QString()) +
           QStringLiteral(R"(
UPDATE entry SET deficiencies = 'Fliesen lose in Raum ' || id WHERE id % 2 = 1 AND %2 = 0;
INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos, image_cnt)
SELECT 2 * id - 1 + k, id, 4, 'Riss', 1 + id % 20, NULL, '', '', k + 1, 0 FROM entry, (SELECT 0 AS k UNION ALL SELECT 1);
INSERT INTO id_generator VALUES ('entry_progress', 2 * %1);
COMMIT;
)")
               .arg(reports)
               .arg(copies);
}

// What the repair must leave: the time rows of staffing whose hours are off stay with it, those
// moved away are back; the diary is marked repaired. With copies, every copy has the record of its firm
// once the diary is saved.
void checkRepaired(int reports, int copies, bool saved)
{
    const int oldTexts = copies > 0 ? 0 : (reports + 1) / 2;
    int rows = 0;
    for (int i = 1; i <= reports * kStaffing; ++i)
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
    if (!query.next() || query.value(0).toInt() != oldTexts || query.value(1).toInt() != 0)
        BenchKit::fail(QStringLiteral("%1 old defect texts became defect rows, %2 are left, expected %3 and none")
                           .arg(query.value(0).toInt())
                           .arg(query.value(1).toInt())
                           .arg(oldTexts));
    query.exec(QStringLiteral("SELECT value FROM meta WHERE key = 'timeRecordingRepair'"));
    if (!query.next() || query.value(0).toString() != QLatin1String("done"))
        BenchKit::fail(QStringLiteral("the diary is not marked repaired"));
    if (copies == 0 || !saved)
        return;
    query.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM company WHERE category < 0), (SELECT COUNT(*) FROM "
                              "company_copy_origin o JOIN company c ON c.id = o.copy_id JOIN company f ON f.id = "
                              "o.source_id AND f.category = -c.category AND f.company = c.company)"));
    if (!query.next() || query.value(0).toInt() != (reports - 1) * copies ||
        query.value(1).toInt() != query.value(0).toInt())
        BenchKit::fail(QStringLiteral("%1 copies, %2 of them traced to their firm, expected %3")
                           .arg(query.value(0).toInt())
                           .arg(query.value(1).toInt())
                           .arg((reports - 1) * copies));
}

} // namespace

int main(int argc, char *argv[])
{
    const int reports = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3000;
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    const int copies = argc > 3 ? qBound(0, QString::fromLocal8Bit(argv[3]).toInt(), kStaffing) : 0;
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    BenchKit::failOnMessages();

    QTemporaryDir work;
    const QString original = work.filePath(QStringLiteral("Altes Projekt.mf2"));
    QElapsedTimer timer;
    timer.start();
    if (!BenchKit::sqlite3Script(original, generator(reports, copies)))
        return 1;
    std::printf("diary: %d reports, %d staffing rows, %d time rows, %d frozen copies without a record, %.1f MB, "
                "generated in %.2f s\n",
                reports, reports * kStaffing, reports * kStaffing * 3 / 2, (reports - 1) * copies,
                double(QFileInfo(original).size()) / 1e6, BenchKit::seconds(timer));

    // With copies, the same diary with the records its save would add: what only the records tell
    // apart from it.
    const QString tracedOriginal = work.filePath(QStringLiteral("Altes Projekt mit Herkunft.mf2"));
    if (copies > 0 &&
        (!QFile::copy(original, tracedOriginal) || !BenchKit::sqlite3Script(tracedOriginal, QStringLiteral(R"(
BEGIN;
CREATE TABLE company_copy_origin (copy_id INTEGER NOT NULL PRIMARY KEY, source_id INTEGER NOT NULL);
CREATE INDEX company_copy_origin_source ON company_copy_origin (source_id);
INSERT INTO company_copy_origin SELECT id, 1 + (id - 100) % 20 FROM company WHERE category < 0;
COMMIT;
)"))))
        return 1;

    HNXDocument document;
    double openedAt = 0, processorAtStart = 0, processorOpen = 0;
    QObject::connect(&document, &HNXDocument::documentOpened, [&] {
        openedAt = BenchKit::seconds(timer);
        processorOpen = processorSeconds() - processorAtStart;
    });
    const auto start = [&] {
        timer.restart();
        processorAtStart = processorSeconds();
    };
    const QString diary = work.filePath(QStringLiteral("Projekt.mf2"));
    const QString tables = QStringLiteral("SELECT * FROM entry; SELECT * FROM entry_workforce; SELECT * FROM "
                                          "entry_time_recording; SELECT * FROM entry_progress;");
    const QString tracedDiary = work.filePath(QStringLiteral("Projekt mit Herkunft.mf2"));
    QList<double> firstOpens, laterOpens, bound, firstProcessor, laterProcessor, tracedProcessor;
    for (int i = 0; i < rounds; ++i) {
        if (copies > 0) {
            QFile::remove(tracedDiary);
            if (!QFile::copy(tracedOriginal, tracedDiary))
                return 2;
            // The first open after the process began, or after it started sqlite3, pays for what
            // the others find done (loading; the pages the start of a process leaves shared): it
            // is not one of the opens set beside each other.
            if (!document.open(tracedDiary, nullptr) || !document.close())
                return 2;
            BenchKit::warm(tracedDiary);
            start();
            if (!document.open(tracedDiary, nullptr)) {
                std::fprintf(stderr, "bench_firstopen: the traced diary does not open\n");
                return 2;
            }
            tracedProcessor << processorOpen;
            document.close();
        }
        // A diary that was never opened by this version, each round.
        QFile::remove(diary);
        if (!QFile::copy(original, diary))
            return 2;
        BenchKit::warm(diary);
        start();
        if (!document.open(diary, nullptr)) {
            std::fprintf(stderr, "bench_firstopen: the diary does not open\n");
            return 2;
        }
        firstOpens << openedAt;
        firstProcessor << processorOpen;
        checkRepaired(reports, copies, false);
        // The mark reaches the file with a save; from then on the repair is not run again.
        if (document.save(QString()) != 0) {
            std::fprintf(stderr, "bench_firstopen: the diary was not saved\n");
            return 3;
        }
        document.close();
        BenchKit::warm(diary);
        start();
        if (!document.open(diary, nullptr))
            return 2;
        laterOpens << openedAt;
        laterProcessor << processorOpen;
        checkRepaired(reports, copies, true);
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
        std::printf("round %d: first open %.3f s (processor %.3f s), later open %.3f s (processor %.3f s), sqlite3 "
                    "reading the tables %.3f s\n",
                    i + 1, firstOpens.last(), firstProcessor.last(), laterOpens.last(), laterProcessor.last(),
                    bound.last());
        if (copies > 0)
            std::printf("round %d: first open of the diary with its copies traced: processor %.3f s\n", i + 1,
                        tracedProcessor.last());
    }
    const double first = BenchKit::median(firstOpens);
    const double later = BenchKit::median(laterOpens);
    const double reading = BenchKit::median(bound);
    std::printf("median: first open %.3f s, later open %.3f s (the difference: %.3f s), sqlite3 reading %.3f s\n",
                first, later, first - later, reading);
    const double firstWork = BenchKit::median(firstProcessor), laterWork = BenchKit::median(laterProcessor);
    std::printf("median processor time: first open %.3f s, later open %.3f s\n", firstWork, laterWork);
    std::printf("ratio of processor time first open / later open: %.2f\n", firstWork / laterWork);
    if (copies > 0) {
        const double tracedWork = BenchKit::median(tracedProcessor);
        std::printf("median processor time of the first open with the copies traced: %.3f s\n", tracedWork);
        std::printf("ratio of processor time first open / first open with the copies traced: %.2f\n",
                    firstWork / tracedWork);
    }
    std::printf("ratio first open / later open: %.2f\n", first / later);
    std::printf("ratio first open / sqlite3 reading the tables: %.2f\n", first / reading);
    return BenchKit::exitCode();
}
