// Import of an address file into the persons list against sqlite3's ".import" of the same file in
// one transaction, in one run. Our side covers reading, splitting, the preview, the field
// assignment and storing; prints both times and, last, the ratio.
//
//   bench_addressimport [records (10000)]

#include "benchkit.h"
#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportselectcombobox.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxdocument.h"
#include "hnxmemory.h"
#include "hnxprompt.h"
#include "hnxshell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Writes the given number of lines without a header, each with eleven fields between semicolons
// and ending in CRLF. The company field is quoted and holds a semicolon itself, so a reader that
// ignores quotes would count twelve fields. Text is Latin-1, so an umlaut is one byte. The
// postcode stays five digits: record 7 gets 10007, record 90000 starts again at 10000.
bool writeAddressFile(const QString &path, int records)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    for (int i = 0; i < records; ++i)
        out += QStringLiteral("Bauleiter;Jürgen %1;Müller-Lüdenscheid;\"Bau; Söhne %1 GmbH\";Hauptstraße %1;%2;"
                              "Freiburg im Breisgau;0761-%1;0761-9%1;0171-%1;info%1@example.de\r\n")
                   .arg(i)
                   .arg(10000 + i % 90000)
                   .toLatin1();
    // A short write counts as failure. The file is closed when f leaves scope, before either
    // importer opens it.
    return f.write(out) == out.size();
}

// Returns the milliseconds from before the process start to its end, so starting the shell and
// creating the table are part of the bound. A wrong row count marks the run as failed, but the
// time is still returned.
double sqliteImport(const QString &file, const QString &db, int records)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(QStringLiteral("sqlite3"), {db});
    // The table has the file's eleven columns in the same order, and since it exists already, the
    // first line is imported as data. The separator must follow the csv mode, which sets it back
    // to a comma. Standard output should hold the final count alone.
    p.write(QStringLiteral("CREATE TABLE company (type TEXT, firstname TEXT, lastname TEXT, company TEXT, street "
                           "TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, mobile TEXT, email TEXT);\n"
                           ".mode csv\n.separator ;\nBEGIN;\n.import '%1' company\nCOMMIT;\n"
                           "SELECT COUNT(*) FROM company;\n")
                .arg(file)
                .toUtf8());
    // End of input makes the shell exit; without it the wait below would run into its two minutes.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    const double ms = timer.nsecsElapsed() / 1e6;
    const QByteArray rows = p.readAllStandardOutput();
    std::printf("sqlite3 rows:   %s", rows.constData());
    // Empty output converts to 0, so a shell that did not start is reported as 0 imported records.
    if (rows.trimmed().toInt() != records)
        BenchKit::fail(
            QStringLiteral("sqlite3 imported %1 of %2 records").arg(QString::fromUtf8(rows.trimmed())).arg(records));
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    // The allocator set up as the program sets it up at start; the bound runs under it too.
    HNXMemory::keepFreedPictureMemory();
    QApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("adressen.csv"));
    // An argument that is no number converts to 0 and ends here too.
    if (records <= 0 || !dir.isValid() || !writeAddressFile(file, records)) {
        std::fprintf(stderr, "bench_addressimport: cannot write the address file\n");
        return 1;
    }
    // A benchmark never waits for an answer: every box is recorded and answered with OK.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        std::printf("message: %s\n", qPrintable(r.text.section(QLatin1Char('\n'), 0, 0)));
        return int(QMessageBox::Ok);
    });

    // Three rounds, each on a new diary and a new sqlite3 file; the fastest of each side counts,
    // which keeps the noise of a busy machine out of the ratio.
    double best[4] = {1e12, 1e12, 1e12, 1e12}, bestSqlite = 1e12;
    for (int round = 0; round < 3; ++round) {
        HNXDocument document;
        if (!document.create()) {
            std::fprintf(stderr, "bench_addressimport: cannot create a diary\n");
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        // Running totals since the timer's start, not single steps: ms[3] contains the three
        // before it.
        double ms[4];
        {
            // Both dialogs live in this block, so they are gone before the rows are counted and
            // the diary is closed; destroying them is not timed.
            HNXCompanyImportDialog reading(&document, file, nullptr);
            ms[0] = timer.nsecsElapsed() / 1e6;
            // click() sends the signals of a user's click. The text and column count handed to the
            // next dialog are read after it, so they belong to the semicolon.
            reading.findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
            ms[1] = timer.nsecsElapsed() / 1e6;
            HNXCompanyImportSelectDialog assign(&document, reading.addressText(), reading.columnCount(), 0, nullptr);
            auto *table = assign.findChild<QTableWidget *>(QStringLiteral("twAssignTable"));
            // The table has a row for each column of the file, with the choice box in its second
            // cell. Entry 0 of the box is skipped: file column 0 takes entry 1, column 10 takes
            // entry 11. Setting the index from code sends no activated signal, so settleChoice is
            // called directly for each box.
            for (int column = 0; column < reading.columnCount(); ++column) {
                auto *box = qobject_cast<HNXCompanyImportSelectComboBox *>(table->cellWidget(column, 1));
                box->setCurrentIndex(column + 1);
                assign.settleChoice(box);
            }
            assign.findChild<QRadioButton *>(QStringLiteral("rbCompany1"))->click();
            ms[2] = timer.nsecsElapsed() / 1e6;
            assign.slot_pbImport_clicked();
            ms[3] = timer.nsecsElapsed() / 1e6;
        }
        QSqlQuery count(HNXDocument::database());
        count.exec(QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 1"));
        count.next();
        std::printf("round %d: program rows %d (3 of a new diary), %.1f ms\n", round + 1, count.value(0).toInt(),
                    ms[3]);
        // A new diary already holds three rows of this category, so 10000 records must give 10003.
        if (count.value(0).toInt() != records + 3)
            BenchKit::fail(
                QStringLiteral("the program imported %1 of %2 records").arg(count.value(0).toInt() - 3).arg(records));
        // Ends the active SELECT, which would otherwise still hold the database when the diary is
        // closed.
        count.finish();
        // Each total keeps its own minimum, so the printed values may come from different rounds.
        for (int i = 0; i < 4; ++i)
            best[i] = qMin(best[i], ms[i]);
        document.close();
        // The round number in the name gives sqlite3 an empty database each time; in a reused one
        // the table would exist and the count would grow.
        const double sqliteMs = sqliteImport(file, dir.filePath(QStringLiteral("bound%1.db").arg(round)), records);
        std::printf("round %d: sqlite3 %.1f ms\n", round + 1, sqliteMs);
        bestSqlite = qMin(bestSqlite, sqliteMs);
    }
    std::printf("records:        %d\n", records);
    std::printf("first reading:  %.1f ms (comma, as the dialog opens)\n", best[0]);
    std::printf("read+preview:   %.1f ms (after the semicolon is chosen)\n", best[1]);
    std::printf("assignment:     %.1f ms\n", best[2]);
    std::printf("program import: %.1f ms (all of the above and storing)\n", best[3]);
    std::printf("sqlite3 import: %.1f ms\n", bestSqlite);
    std::printf("ratio program / sqlite3: %.2f\n", best[3] / bestSqlite);
    return BenchKit::exitCode();
}
