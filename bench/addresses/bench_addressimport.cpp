// Import of an address file into the persons list against sqlite3's ".import" of the same file in
// one transaction, in one run. Our side covers reading, splitting, the preview, the field
// assignment and storing; prints both times and, last, the ratio.
//
//   bench_addressimport [records (10000)]

#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportselectcombobox.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxdocument.h"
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
    return f.write(out) == out.size();
}

double sqliteImport(const QString &file, const QString &db)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start(QStringLiteral("sqlite3"), {db});
    p.write(QStringLiteral("CREATE TABLE company (type TEXT, firstname TEXT, lastname TEXT, company TEXT, street "
                           "TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, mobile TEXT, email TEXT);\n"
                           ".mode csv\n.separator ;\nBEGIN;\n.import '%1' company\nCOMMIT;\n"
                           "SELECT COUNT(*) FROM company;\n")
                .arg(file)
                .toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(120000);
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("sqlite3 rows:   %s", p.readAllStandardOutput().constData());
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("adressen.csv"));
    if (records <= 0 || !dir.isValid() || !writeAddressFile(file, records)) {
        std::fprintf(stderr, "bench_addressimport: cannot write the address file\n");
        return 1;
    }
    // A benchmark never waits for an answer: every box is recorded and answered with OK.
    HNXPrompt::setMessageHandler([](const HNXMessageRequest &r) {
        std::printf("message: %s\n", qPrintable(r.text.section(QLatin1Char('\n'), 0, 0)));
        return int(QMessageBox::Ok);
    });

    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "bench_addressimport: cannot create a diary\n");
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    HNXCompanyImportDialog reading(&document, file, nullptr);
    reading.findChild<QRadioButton *>(QStringLiteral("rbSemicolon"))->click();
    const double readMs = timer.nsecsElapsed() / 1e6;
    HNXCompanyImportSelectDialog assign(&document, reading.records(), reading.columnCount(), 0, nullptr);
    auto *table = assign.findChild<QTableWidget *>(QStringLiteral("twAssignTable"));
    for (int column = 0; column < reading.columnCount(); ++column) {
        auto *box = qobject_cast<HNXCompanyImportSelectComboBox *>(table->cellWidget(column, 1));
        box->setCurrentIndex(column + 1);
        assign.settleChoice(box);
    }
    assign.findChild<QRadioButton *>(QStringLiteral("rbCompany1"))->click();
    assign.slot_pbImport_clicked();
    const double oursMs = timer.nsecsElapsed() / 1e6;
    QSqlQuery count(HNXDocument::database());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM company WHERE category = 1"));
    count.next();
    std::printf("records:        %d\n", records);
    std::printf("program rows:   %d (3 of a new diary)\n", count.value(0).toInt());
    std::printf("read+preview:   %.1f ms\n", readMs);
    std::printf("program import: %.1f ms\n", oursMs);
    const double sqliteMs = sqliteImport(file, dir.filePath(QStringLiteral("bound.db")));
    std::printf("sqlite3 import: %.1f ms\n", sqliteMs);
    document.close();
    std::printf("ratio program / sqlite3: %.2f\n", oursMs / sqliteMs);
    return 0;
}
