// Writing the successor of a large diary against the sqlite3 program copying the same tables
// into a new diary in one transaction. The diary is generated with sqlite3 (many small reports,
// persons and companies with frozen copies, numbers of an older generation, two logos); prints
// the times and, last, the ratio of the medians.
//
//   bench_successor [reports (10000)] [companies (400)]

#include "benchkit.h"
#include "hnxdocument.h"
#include "hnxprompt.h"
#include "hnxsuccessordiary.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace
{
// The answer of sqlite3 to one query on a file, as text.
QByteArray answer(const QString &file, const QString &query)
{
    // The file and the query go to the program as separate arguments, so no shell has to parse
    // quotes or spaces in them. A program that does not start or prints nothing gives an empty
    // array, which main() tests for separately.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {file, query});
    p.waitForFinished(120000);
    return p.readAllStandardOutput().trimmed();
}

// Each recursive n(i) counts from 1 up to its limit and supplies the numbers the rows are built
// from. The category comes from i % 4: of 400 companies 100 get -2, 100 get 1 and 200 get 2. The
// copy script takes over categories above 0 alone, so 300 of the 400 arrive in the new diary.
QString generator(int reports, int companies)
{
    // The two arg() calls fill %1 with the reports and %2 with the companies, at every place where
    // they stand. The BEGIN here is closed only by the COMMIT after the report rows, so both parts
    // are needed for a complete script.
    return BenchKit::diarySchema() + QStringLiteral(R"(
BEGIN;
INSERT INTO meta VALUES ('fileversion', '0.3'), ('timeRecordingRepair', 'done');
INSERT INTO id_generator VALUES ('entry', %1), ('company', %2), ('image', 2);
INSERT INTO image VALUES (1, randomblob(150000), 'image/jpeg', 800, 600, randomblob(8000), 'image/jpeg', 120, 90),
                         (2, randomblob(90000), 'image/jpeg', 600, 200, randomblob(6000), 'image/jpeg', 120, 40);
INSERT INTO hnx (id, name, logo_image_id, logo_align, logo2_image_id, headline_left, headline_center, headline_right,
                 footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, email_body,
                 display_empty_categories, projectaddress)
VALUES (1, 'Neubau Rathaus', 1, 0, 2, 'Neubau Rathaus', 'Bautagebuch', '', 'Stadt', '', 'Seite', '2015-01-01',
        %1, '', '', 0, 'Am Markt 1');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2)
INSERT INTO company SELECT i, CASE i % 4 WHEN 0 THEN -2 WHEN 1 THEN 1 ELSE 2 END, 'Gewerk ' || (i % 17), 'Vor',
       'Name ' || i, 'Firma ' || i || ' GmbH', 'Straße ' || i, '12345', 'Musterstadt', '0123 ' || i, '', '',
       'f' || i || '@example.org', i FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO external_entry_number SELECT printf('%03d', i), '/alt/Vorgaenger.mf2' FROM n;
INSERT INTO addresslist VALUES (1, 'Verteiler');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50)
INSERT INTO addresslist_item SELECT i, 1, 1, 0, 'Bauherr', 'Name ' || i, 'Firma', 'a' || i || '@example.org' FROM n;
)")
                                                .arg(reports)
                                                .arg(companies) +
           BenchKit::reportRowsSql(reports, QStringLiteral("2000-01-01")) + QStringLiteral("COMMIT;\n");
}

// The lower bound: the same tables copied by sqlite3 into a new diary in one transaction.
QString copyScript(const QString &diary)
{
    // The path stands inside quoted SQL texts, where a single quote has to be doubled: /tmp/O'Neil
    // becomes /tmp/O''Neil.
    QString path = diary;
    path.replace(QLatin1Char('\''), QLatin1String("''"));
    // The schema is joined in between the two texts and does not pass through arg(). The old
    // exportedTo and exportedFrom rows are left out, so the exportedFrom inserted at the end is
    // the only one. The entry numbers are the inherited ones plus one for each report of the
    // diary: 2000 + 10000 = 12000 rows with the default sizes.
    return QStringLiteral("ATTACH '%1' AS p;\nBEGIN;\n").arg(path) + BenchKit::diarySchema() +
           QStringLiteral(R"(
INSERT INTO id_generator SELECT * FROM p.id_generator;
INSERT INTO meta SELECT * FROM p.meta WHERE key NOT IN ('exportedTo', 'exportedFrom');
INSERT INTO addresslist SELECT * FROM p.addresslist;
INSERT INTO addresslist_item SELECT * FROM p.addresslist_item;
INSERT INTO hnx SELECT * FROM p.hnx;
INSERT INTO company SELECT * FROM p.company WHERE category > 0;
INSERT INTO image SELECT * FROM p.image WHERE id IN (SELECT logo_image_id FROM p.hnx UNION SELECT logo2_image_id FROM p.hnx);
INSERT INTO external_entry_number SELECT * FROM p.external_entry_number;
INSERT INTO external_entry_number SELECT number, '%1' FROM p.entry;
INSERT INTO meta VALUES ('exportedFrom', '%1');
COMMIT;
)")
               .arg(path);
}
} // namespace

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    // Nobody is there to answer a message box: each is printed and counts as a failure.
    bool messages = false;
    HNXPrompt::setMessageHandler([&messages](const HNXMessageRequest &r) {
        std::fprintf(stderr, "bench_successor: message \"%s\": %s\n", qPrintable(r.title), qPrintable(r.text));
        messages = true;
        BenchKit::fail(QStringLiteral("a message box was shown"));
        // The returned value stands for the button pressed. A custom box gets its own escape
        // button, any other box Cancel, so the asking code goes on as if the user had declined.
        return int(r.kind == HNXMessageRequest::Custom ? r.escapeCustomButton : QMessageBox::Cancel);
    });
    // Read from the application and not from argv, so options that Qt takes for itself are already
    // gone. Text that is not a number becomes 0; the company rows then still start with i = 1,
    // because the recursion tests its limit only after the first row.
    const QStringList args = app.arguments();
    const int reports = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int companies = args.size() > 2 ? args.at(2).toInt() : 400;

    // The directory is removed with its contents when main() returns, also on the early returns.
    // It is declared before the document and therefore outlives it.
    QTemporaryDir work;
    const QString diary = work.filePath(QStringLiteral("Grossprojekt.mf2"));
    QElapsedTimer timer;
    timer.start();
    if (!BenchKit::sqlite3Script(diary, generator(reports, companies)))
        return 1;
    // The time covers building the script as well as running it.
    std::printf("diary: %d reports, %d companies, %.1f MB, generated in %.2f s\n", reports, companies,
                double(QFileInfo(diary).size()) / 1e6, BenchKit::seconds(timer));

    HNXDocument document;
    // A message shown during opening stops the run even when open() reports success, since times
    // taken from such a diary would mean little.
    if (!document.open(diary, nullptr) || messages) {
        std::fprintf(stderr, "bench_successor: the diary does not open\n");
        return 1;
    }

    // With seven values the median is the fourth in order, so a single slow round does not move
    // it.
    const int rounds = 7;
    QList<double> ours, bound;
    for (int i = 0; i < rounds; ++i) {
        // Each round gets file names of its own, so neither side meets a file left by the round
        // before.
        const QString target = work.filePath(QStringLiteral("Folge%1.mf2").arg(i));
        timer.restart();
        // Only the writing is timed. The document was opened once before the loop and serves every
        // round.
        const bool ok = HNXSuccessorDiary::writeFile(&document, target).ok();
        ours << BenchKit::seconds(timer);
        // The exit codes tell the steps apart: 1 for a diary that could not be generated or
        // opened, 2 for the successor, 3 for the sqlite3 copy.
        if (!ok) {
            std::fprintf(stderr, "bench_successor: the successor was not written\n");
            return 2;
        }

        const QString copy = work.filePath(QStringLiteral("Kopie%1.mf2").arg(i));
        timer.restart();
        if (!BenchKit::sqlite3Script(copy, copyScript(diary)))
            return 3;
        bound << BenchKit::seconds(timer);
        // Both carry over the same companies.
        const QString companies = QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM company ORDER BY id)");
        // Compares id lists such as 1,2,3,5,6,7 for eight companies, where 4 and 8 have category
        // -2. Two empty answers would be equal as well, for instance when sqlite3 cannot run, so
        // an empty one is tested for too. Both times are already taken here, so the queries do not
        // count.
        if (answer(target, companies) != answer(copy, companies) || answer(target, companies).isEmpty())
            BenchKit::fail(QStringLiteral("the successor does not hold what the sqlite3 copy holds"));
        std::printf("round %d: successor %.3f s (%.2f MB), sqlite3 copy %.3f s (%.2f MB)\n", i + 1, ours.last(),
                    double(QFileInfo(target).size()) / 1e6, bound.last(), double(QFileInfo(copy).size()) / 1e6);
    }
    // Closed before the temporary directory with the diary is removed.
    document.close();
    std::printf("median: successor %.3f s, sqlite3 copy %.3f s\n", BenchKit::median(ours), BenchKit::median(bound));
    // Above 1 the successor is slower than the plain copy: 0.30 s against 0.20 s prints 1.50.
    std::printf("ratio successor / sqlite3 copy: %.2f\n", BenchKit::median(ours) / BenchKit::median(bound));
    return BenchKit::exitCode();
}
