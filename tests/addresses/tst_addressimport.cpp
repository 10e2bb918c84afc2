#include "addresstestutil.h"
#include "craftedjournal.h"
#include "documenttestutil.h"
#include "hnxcompanyimport.h"
#include "hnxcompanyimportdialog.h"
#include "hnxcompanyimportmfodialog.h"
#include "hnxcompanyimportselectcombobox.h"
#include "hnxcompanyimportselectdialog.h"
#include "hnxcompanyimportselectrecordsdialog.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "pipeunblocker.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTextCodec>

#include <sys/stat.h>

using addresstest::pickOrigin;
using addresstest::pythonCsv;
using addresstest::Records;
using addresstest::whenModal;
using addresstest::writeBytes;

namespace
{
// Address files in the system's encoding (UTF-8 here), which the import's first reading uses.
QString writeText(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text.toUtf8());
    return path;
}

// Chooses field position k (1..11) for each file column, as a user leaving each box does.
void assign(HNXCompanyImportSelectDialog *dialog, const QList<int> &positions)
{
    auto *table = dialog->findChild<QTableWidget *>("twAssignTable");
    for (int column = 0; column < positions.size(); ++column) {
        auto *box = qobject_cast<HNXCompanyImportSelectComboBox *>(table->cellWidget(column, 1));
        box->setCurrentIndex(positions.at(column));
        dialog->settleChoice(box);
    }
}

// Forty people with every field, as address programs write them: a header line, quoted
// separators, quoted line breaks and doubled quotes, umlauts, one short record and two fields
// longer than their columns.
QString addressLines(QChar separator, const QString &lineEnd)
{
    const auto line = [&](const QStringList &fields) { return fields.join(separator) + lineEnd; };
    QString text =
        line({"Typ", "Vorname", "Nachname", "Firma", "Straße", "PLZ", "Ort", "Telefon", "Fax", "Handy", "E-Mail"});
    for (int i = 0; i < 40; ++i) {
        const QString n = QString::number(i);
        if (i == 11) {
            text += line({"Bauherr", "Jörg " + n, "Kürz"});
            continue;
        }
        text +=
            line({i % 3 == 0 ? QString("\"Bau%1leiter\"").arg(separator) : QStringLiteral("Maler"), "Jürgen " + n,
                  i % 4 == 0 ? "\"Müller" + lineEnd + "Lüdenscheid\"" : QStringLiteral("Weiß"),
                  i % 5 == 0 ? QString("\"Stein \"\"&\"\" Söhne%1 GmbH €\"").arg(separator)
                  : i == 7   ? QString(140, 'F')
                             : QString(),
                  "Hauptstraße " + n, i == 9 ? QStringLiteral("12345678901234567") : "79" + n.rightJustified(3, '0'),
                  "Freiburg im Breisgau", "0761-" + n, QString(), "0171 " + n, "info" + n + "@example.de"});
    }
    return text;
}

QString sha(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

// Table company of another diary, with every column the import reads.
const QString OtherCompanyTable =
    QStringLiteral("CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type TEXT, firstname TEXT, "
                   "lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, telefax TEXT, "
                   "mobile TEXT, email TEXT, pos INTEGER);");

// Position of a field choice: field code + 1.
enum Pos { Skip = 0, Type = 1, First = 2, Last = 3, Company = 4, Street = 5, Plz = 6, City = 7 };
} // namespace

class TestAddressImport : public HNXTestCase
{
    Q_OBJECT
private:
    HNXDocument doc;

    QString count(const QString &where)
    {
        return doctest::query(doc, QStringLiteral("SELECT COUNT(*) FROM company WHERE ") + where);
    }

    // The whole file import as a user runs it: reading step, field assignment, then what
    // `finish` does in the assignment (it presses a button).
    int runFileImport(const QString &path, int firstRow, std::function<void(HNXCompanyImportSelectDialog *)> finish)
    {
        HNXCompanyImportDialog reading(&doc, path, nullptr);
        reading.findChild<QSpinBox *>("spinBoxFirstRow")->setValue(firstRow);
        bool ran = false;
        whenModal<HNXCompanyImportSelectDialog>(finish, &ran);
        reading.findChild<QPushButton *>("pbNext")->click();
        if (!ran)
            return -1;
        return reading.result();
    }

protected:
    void setUp() override { QVERIFY(doc.create()); }
    void tearDown() override { doc.close(); }

private slots:
    // The encoding of a Linux desktop's locale.
    void initTestCase() { QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8")); }

    // One list: every record from the start row, fields in field order, cut to the column widths.
    void oneListFromStartRow()
    {
        QTemporaryDir dir;
        QString text = QStringLiteral("Firma,Name,PLZ\n");
        for (int i = 1; i < 13; ++i)
            text += QStringLiteral("Firma %1,Name %1,%2\n").arg(i).arg(10000 + i);
        text += QStringLiteral("Lange GmbH,%1,12345678901234567\n").arg(QString(70, 'n'));
        const QString path = writeText(dir, "firmen.csv", text);
        ScriptedPrompt prompt;
        const int result = runFileImport(path, 3, [](HNXCompanyImportSelectDialog *d) {
            QCOMPARE(d->currentRecord(), 0); // shows the file's first record whatever the start
            assign(d, {Company, Last, Plz});
            // "Nachname" taken from column 2 by column 3 leaves column 2 empty
            assign(d, {Company, Last, Last});
            assign(d, {Company, Last, Plz});
            QCOMPARE(d->assignment(), (QMap<int, int>{{2, 1}, {3, 0}, {5, 2}}));
            d->findChild<QPushButton *>("pbImport")->click();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(count("category = 2"), QStringLiteral("12"));
        QCOMPARE(doctest::query(doc, "SELECT company, lastname, plz, type FROM company WHERE category = 2 "
                                     "ORDER BY pos LIMIT 1"),
                 QStringLiteral("Firma 2|Name 2|10002|"));
        QCOMPARE(doctest::query(doc, "SELECT length(lastname), plz FROM company WHERE company = 'Lange GmbH'"),
                 QStringLiteral("64|1234567890123456"));
        QVERIFY(prompt.saw(QStringLiteral("12 Adressen wurden der Firmenliste hinzugefügt.")));
        QVERIFY(prompt.saw(QStringLiteral("Für 2 Adressfelder wurden Texte gekürzt")));
        QVERIFY(g_documentModified);
        QVERIFY(!doc.modelCompany2()->hasPendingChanges());
    }

    // A file's records reach the person list as Python's csv module reads them, whichever
    // separator the preview showed first: every preview cell, the records the field assignment
    // steps through, and every stored field (cut to its column), in the order of the file.
    void recordsStoredAsTheFileHasThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("pythonEncoding");
        QTest::addColumn<int>("origin"); // -1 none picked, 0 "Windows"
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("triedFirst"); // separators clicked before the right one
        QTest::addColumn<int>("firstRow");
        QTest::newRow("semicolon, UTF-8, CRLF")
            << addressLines(';', "\r\n").toUtf8() << "utf-8" << -1 << "rbSemicolon" << QStringList{"rbTabStop"} << 2;
        QTextCodec *cp1252 = QTextCodec::codecForName("windows-1252");
        QTest::newRow("tab, Windows-1252, CR only") << cp1252->fromUnicode(addressLines('\t', "\r")) << "cp1252" << 0
                                                    << "rbTabStop" << QStringList{"rbSemicolon", "rbComma"} << 2;
        QTest::newRow("comma, UTF-8 with BOM, from the header")
            << QByteArray("\xef\xbb\xbf") + addressLines(',', "\n").toUtf8() << "utf-8-sig" << -1 << "rbComma"
            << QStringList{"rbSemicolon"} << 1;
    }
    void recordsStoredAsTheFileHasThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, pythonEncoding);
        QFETCH(int, origin);
        QFETCH(QString, separator);
        QFETCH(QStringList, triedFirst);
        QFETCH(int, firstRow);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "adressen.csv", bytes);
        ScriptedPrompt prompt;
        HNXCompanyImportDialog reading(&doc, path, nullptr);
        reading.show();
        if (origin >= 0)
            pickOrigin(reading.findChild<QComboBox *>("cbxCodec"), origin);
        for (const QString &tried : triedFirst)
            reading.findChild<QRadioButton *>(tried)->click();
        auto *preview = reading.findChild<QTableView *>("tableWidgetPreview");
        QVERIFY(QTest::qWaitForWindowExposed(&reading));
        QVERIFY(preview->model()->rowCount() > 0);
        reading.findChild<QRadioButton *>(separator)->click();
        QVERIFY(prompt.messages().isEmpty());

        const Records oracle = pythonCsv(path, pythonEncoding, reading.separator());
        QCOMPARE(oracle.size(), 41);
        QCOMPARE(preview->model()->rowCount(), oracle.size());
        QCOMPARE(preview->model()->columnCount(), 11);
        for (int r = 0; r < oracle.size(); ++r)
            for (int c = 0; c < 11; ++c)
                QCOMPARE(preview->model()->index(r, c).data().toString(), oracle.at(r).value(c));

        reading.findChild<QSpinBox *>("spinBoxFirstRow")->setValue(firstRow);
        QStringList shown;
        whenModal<HNXCompanyImportSelectDialog>([&shown](HNXCompanyImportSelectDialog *d) {
            auto *table = d->findChild<QTableWidget *>("twAssignTable");
            // The file's records one after the other, the first one again after the last.
            for (int step = 0; step < 42; ++step) {
                QStringList fields;
                for (int row = 0; row < table->rowCount(); ++row)
                    fields << (table->item(row, 0) ? table->item(row, 0)->text() : QStringLiteral("-"));
                shown << fields.join('|');
                d->findChild<QPushButton *>("pbNextRecord")->click();
            }
            d->findChild<QRadioButton *>("rbCompany1")->click();
            assign(d, {Type, First, Last, Company, Street, Plz, City, 8, 9, 10, 11});
            d->findChild<QPushButton *>("pbImport")->click();
        });
        reading.findChild<QPushButton *>("pbNext")->click();
        QCOMPARE(reading.result(), int(QDialog::Accepted));
        for (int step = 0; step < 42; ++step) {
            QStringList fields = oracle.at(step % oracle.size());
            while (fields.size() < 11)
                fields << QStringLiteral("-");
            QCOMPARE(shown.at(step), fields.join('|'));
        }

        const Records imported = oracle.mid(firstRow - 1);
        QVERIFY(prompt.sawTexts(
                 (QStringList{QStringLiteral("%1 Adressen wurden der Firmenliste hinzugefügt.").arg(imported.size()),
                              QStringLiteral("Für 2 Adressfelder wurden Texte gekürzt, da sie für die Firmenliste "
                                             "zu lang waren.")})));
        QSqlQuery stored(HNXDocument::database());
        QVERIFY(stored.exec("SELECT id, pos, type, firstname, lastname, company, street, plz, city, telephone, "
                            "telefax, mobile, email FROM company WHERE category = 1 AND id > 3 ORDER BY pos"));
        int row = 0, id = 0, pos = 0;
        for (; stored.next(); ++row) {
            QVERIFY(row < imported.size());
            if (row > 0) {
                QCOMPARE(stored.value(0).toInt(), id + 1);
                QCOMPARE(stored.value(1).toInt(), pos + 1);
            }
            id = stored.value(0).toInt();
            pos = stored.value(1).toInt();
            for (int c = 0; c < CompanyImportField::Count; ++c) {
                QVERIFY(!stored.value(2 + c).isNull());
                QCOMPARE(stored.value(2 + c).toString(), imported.at(row).value(c).left(CompanyImportField::width(c)));
            }
        }
        QCOMPARE(row, imported.size());
    }

    void cutRule_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("cuts");
        QTest::newRow("PLZ 16") << QString(16, '1') << int(CompanyImportField::Plz) << 16 << 0;
        QTest::newRow("PLZ 17") << QString(17, '1') << int(CompanyImportField::Plz) << 16 << 1;
        QTest::newRow("first name 70") << QString(70, 'a') << int(CompanyImportField::Firstname) << 64 << 1;
        QTest::newRow("street 140") << QString(140, 'a') << int(CompanyImportField::Street) << 128 << 1;
        QTest::newRow("company 128") << QString(128, 'a') << int(CompanyImportField::Company) << 128 << 0;
    }
    void cutRule()
    {
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(int, length);
        QFETCH(int, cuts);
        int counter = 0;
        QCOMPARE(CompanyImportField::fieldText({value}, 0, code, &counter).size(), length);
        QCOMPARE(counter, cuts);
        // A record shorter than the assigned column: an empty text, nothing counted.
        QCOMPARE(CompanyImportField::fieldText({value}, 3, code, &counter), QString());
        QCOMPARE(counter, cuts);
    }

    // The names reach the person list as the file spells them: UTF-8 files (the usual case on
    // Linux) from the first reading, Windows files once the user picks "Windows".
    void namesStoredInTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("origin"); // -1 none picked
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        const QString line = QString::fromUtf8("Bauherr,Jürgen,Öztürk-Weiß\n");
        QTest::newRow("UTF-8") << line.toUtf8() << -1 << QString::fromUtf8("Jürgen")
                               << QString::fromUtf8("Öztürk-Weiß");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xef\xbb\xbf") + line.toUtf8() << -1
                                        << QString::fromUtf8("Jürgen") << QString::fromUtf8("Öztürk-Weiß");
        QTest::newRow("Windows-1252, Windows picked")
            << QByteArray("Bauherr,J\xfcrgen,\xd6zt\xfcrk-Wei\xdf \x80\n") << 0 << QString::fromUtf8("Jürgen")
            << QString::fromUtf8("Öztürk-Weiß €");
    }
    void namesStoredInTheirEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, origin);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QTemporaryDir dir;
        const QString path = writeBytes(dir, "personen.csv", bytes);
        ScriptedPrompt prompt;
        prompt.answer("1 Adressen wurden der Firmenliste hinzugefügt.", QMessageBox::Ok);
        HNXCompanyImportDialog reading(&doc, path, nullptr);
        reading.show();
        if (origin >= 0)
            pickOrigin(reading.findChild<QComboBox *>("cbxCodec"), origin);
        const QAbstractItemModel *preview = reading.findChild<QTableView *>("tableWidgetPreview")->model();
        QCOMPARE(preview->index(0, 1).data().toString(), first);
        QCOMPARE(preview->index(0, 2).data().toString(), last);
        whenModal<HNXCompanyImportSelectDialog>([](HNXCompanyImportSelectDialog *d) {
            d->findChild<QRadioButton *>("rbCompany1")->click();
            assign(d, {Type, First, Last});
            d->findChild<QPushButton *>("pbImport")->click();
        });
        reading.findChild<QPushButton *>("pbNext")->click();
        QCOMPARE(reading.result(), int(QDialog::Accepted));
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("1 Adressen wurden der Firmenliste hinzugefügt.")}));
        QCOMPARE(doctest::query(doc, "SELECT firstname || '|' || lastname FROM company WHERE type = 'Bauherr' AND "
                                     "category = 1 ORDER BY id DESC LIMIT 1"),
                 first + QLatin1Char('|') + last);
    }

    void noFieldAssignedKeepsTheDialogOpen()
    {
        QTemporaryDir dir;
        const QString path = writeText(dir, "a.csv", "a,b\n");
        ScriptedPrompt prompt;
        bool stillOpen = false;
        const int result = runFileImport(path, 1, [&](HNXCompanyImportSelectDialog *d) {
            d->findChild<QPushButton *>("pbImport")->click();
            stillOpen = d->isVisible();
            d->findChild<QPushButton *>("pbCancel")->click();
        });
        QVERIFY(stillOpen);
        QVERIFY(prompt.saw(QStringLiteral("Sie haben keine Felder der Firmenliste ausgewählt!")));
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(count("1"), QStringLiteral("3"));
    }

    // Both lists: "Zurück" returns to the assignment with its choices, "Weiter" shows a fresh
    // table, and each record goes where its row says; records before the start never appear.
    void bothListsWithBack()
    {
        QTemporaryDir dir;
        const QString path = writeText(dir, "both.csv",
                                       "Typ,Name,Firma\nBauherr,Berg,\nStatiker,Kunz,Kunz AG\nMaler,,Farbe GmbH\n"
                                       "Elektro,,Strom KG\nPrüfer,Lenz,\nskip,me,\n");
        ScriptedPrompt prompt;
        int backRows = -1;
        const int result = runFileImport(path, 2, [&](HNXCompanyImportSelectDialog *d) {
            assign(d, {Type, Last, Company});
            d->findChild<QRadioButton *>("rbAssignRecords")->click();
            QCOMPARE(d->findChild<QPushButton *>("pbImport")->text(), QStringLiteral("Weiter"));
            whenModal<HNXCompanyImportSelectRecordsDialog>([&](HNXCompanyImportSelectRecordsDialog *r) {
                auto *table = r->findChild<QTableWidget *>("twAssignTable");
                backRows = table->rowCount();
                QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Typ/Gewerk"));
                QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Berg"));
                r->setTargetOfRow(0, 1);
                r->findChild<QPushButton *>("pbBack")->click();
            });
            d->findChild<QPushButton *>("pbImport")->click();
            QVERIFY(d->isVisible());
            QCOMPARE(d->assignment().size(), 3);
            whenModal<HNXCompanyImportSelectRecordsDialog>([&](HNXCompanyImportSelectRecordsDialog *r) {
                QCOMPARE(r->targetOfRow(0), 0); // fresh
                r->findChild<QPushButton *>("pbSelectAll2Company2")->click();
                r->setTargetOfRow(0, 1);
                r->setTargetOfRow(1, 1);
                r->setTargetOfRow(4, 1);
                r->setTargetOfRow(5, 0);
                r->findChild<QPushButton *>("pbImport")->click();
            });
            d->findChild<QPushButton *>("pbImport")->click();
        });
        QCOMPARE(backRows, 6);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(doctest::query(doc, "SELECT type, lastname, company FROM company WHERE category = 1 AND id > 3 "
                                     "ORDER BY pos"),
                 QStringLiteral("Bauherr|Berg|\nStatiker|Kunz|Kunz AG\nPrüfer|Lenz|"));
        QCOMPARE(doctest::query(doc, "SELECT type, company FROM company WHERE category = 2 ORDER BY pos"),
                 QStringLiteral("Maler|Farbe GmbH\nElektro|Strom KG"));
        QVERIFY(prompt.saw(QStringLiteral("5 Adressen wurden der Firmenliste hinzugefügt.")));
    }

    // A submit that the diary refuses leaves nothing of the import behind: not in the file, not
    // pending in the lists for a later OK to write.
    void failedSubmitRollsBack()
    {
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE INSERT ON company WHEN NEW.company = 'FAIL' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QTemporaryDir dir;
        const QString path = writeText(dir, "fail.csv", "A,Anna\nB,Bert\nFAIL,Fritz\n");
        const int persons = doc.modelCompany1()->rowCount();
        ScriptedPrompt prompt;
        const int result = runFileImport(path, 1, [](HNXCompanyImportSelectDialog *d) {
            assign(d, {Company, Last});
            d->findChild<QRadioButton *>("rbAssignRecords")->click();
            whenModal<HNXCompanyImportSelectRecordsDialog>([](HNXCompanyImportSelectRecordsDialog *r) {
                r->setTargetOfRow(0, 1);
                r->setTargetOfRow(1, 1);
                r->setTargetOfRow(2, 2); // persons are stored first, then the firm fails
                r->findChild<QPushButton *>("pbImport")->click();
            });
            d->findChild<QPushButton *>("pbImport")->click();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(prompt.saw(QStringLiteral("refused")));
        QVERIFY(prompt.saw(QStringLiteral("Es wurde keine Adresse importiert.")));
        QVERIFY(!g_documentModified);
        QCOMPARE(count("1"), QStringLiteral("3"));
        QCOMPARE(doc.modelCompany1()->rowCount(), persons);
        QVERIFY(!doc.modelCompany1()->hasPendingChanges());
        QVERIFY(!doc.modelCompany2()->hasPendingChanges());
        QVERIFY(doc.modelCompany1()->submitAllLogged());
        QCOMPARE(count("1"), QStringLiteral("3"));
        QCOMPARE(doc.transactionDepth(), 0);
    }

    void largeFileTwice()
    {
        QTemporaryDir dir;
        QString text;
        for (int i = 0; i < 10000; ++i)
            text += QStringLiteral("Firma %1;\"Straße %1; Hof\";%2;Stadt\n").arg(i).arg(10000 + i);
        const QString path = writeText(dir, "big.csv", text);
        ScriptedPrompt prompt;
        for (int round = 1; round <= 2; ++round) {
            HNXCompanyImportDialog reading(&doc, path, nullptr);
            reading.findChild<QRadioButton *>("rbSemicolon")->click();
            QCOMPARE(reading.records().size(), 10000);
            whenModal<HNXCompanyImportSelectDialog>([](HNXCompanyImportSelectDialog *d) {
                assign(d, {Company, Street, Plz, City});
                d->findChild<QPushButton *>("pbImport")->click();
            });
            reading.findChild<QPushButton *>("pbNext")->click();
            QCOMPARE(reading.result(), int(QDialog::Accepted));
            // Nothing checks for duplicates: the same file twice gives every address twice.
            QCOMPARE(count("category = 2"), QString::number(10000 * round));
            QCOMPARE(prompt.texts().last(), QStringLiteral("10000 Adressen wurden der Firmenliste hinzugefügt."));
            QVERIFY(prompt.saw("Import von Adressen"));
        }
        QCOMPARE(doctest::query(doc, "SELECT COUNT(DISTINCT company), MAX(pos) - MIN(pos) FROM company "
                                     "WHERE category = 2 AND street = 'Straße 9999; Hof'"),
                 QStringLiteral("1|10000"));
    }

    // Fixtures of other diaries built with sqlite3, and what opening them gives.
    void otherDiaryCodes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString full = OtherCompanyTable;
        QTest::newRow("no name") << QString() << -1 << QString();
        QTest::newRow("cannot open") << "<missing>" << -2 << "Fehler beim Öffnen der Import-Datenbank:";
        QTest::newRow("no company table") << "CREATE TABLE hnx (id INTEGER);" << -3 << "Tabelle company fehlt";
        QTest::newRow("not SQLite") << "<text>" << -3 << "Tabelle company fehlt";
        QString noMobile = full;
        noMobile.replace(" mobile TEXT,", "");
        QTest::newRow("without mobile") << noMobile << -3 << "Tabelle company ungültig";
        QTest::newRow("rows unreadable") << "<damaged>" << -4 << "malformed";
        QTest::newRow("empty lists") << full + "INSERT INTO company (id, category) VALUES (7, -1);" << -5
                                     << "Die Firmenliste der Import-Datenbank ist leer.";
        QTest::newRow("persons only") << full + "INSERT INTO company (id, category, type) VALUES (1, 1, 'Bauherr');"
                                      << 0 << QString();
        QTest::newRow("pipe as journal") << full + "<pipe journal>" << -2
                                         << "Neben der Import-Datenbank liegt other.mf2-journal.";
        QTest::newRow("journal naming another file")
            << full + "<super journal>" << -2 << "Neben der Import-Datenbank liegt other.mf2-journal.";
    }
    void otherDiaryCodes()
    {
        QFETCH(QString, sql);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath("other.mf2");
        if (sql.isNull()) {
            path.clear();
        } else if (sql == "<missing>") {
            path = dir.filePath("nowhere/other.mf2");
        } else if (sql == "<text>") {
            writeText(dir, "other.mf2", "Dies ist keine Datenbank, nur Text.\n");
        } else if (sql == "<damaged>") {
            QString build = "PRAGMA page_size = 1024; CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, "
                            "type TEXT, firstname TEXT, lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, "
                            "telephone TEXT, telefax TEXT, mobile TEXT, email TEXT, pos INTEGER);"
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                            "INSERT INTO company SELECT i, 1 + i % 2, 'T', 'F', 'L', printf('%.300c', 'x'), '', '', "
                            "'', '', '', '', '', i FROM n;";
            int exit = -1;
            hnxtest::sqlite3(path, build, &exit);
            QCOMPARE(exit, 0);
            const int root =
                hnxtest::sqlite3(path, "SELECT rootpage FROM sqlite_master WHERE name = 'company'").trimmed().toInt();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            f.seek(qint64(root - 1) * 1024);
            f.write(QByteArray(1024, char(0xff)));
        } else {
            QString plain = sql;
            const bool pipe = plain.endsWith("<pipe journal>"), named = plain.endsWith("<super journal>");
            plain.remove("<pipe journal>").remove("<super journal>");
            int exit = -1;
            hnxtest::sqlite3(path, plain, &exit);
            QCOMPARE(exit, 0);
            if (pipe)
                QCOMPARE(::mkfifo(QFile::encodeName(path + "-journal").constData(), 0600), 0);
            if (named) {
                QVERIFY(!writeText(dir, "Angebot.odt", "Angebot").isEmpty());
                QVERIFY(craftedjournal::writeBeside(path, dir.filePath("Angebot.odt")));
            }
        }
        const QString journalBefore = QFileInfo(path + "-journal").isFile()  ? sha(path + "-journal")
                                      : QFileInfo::exists(path + "-journal") ? QStringLiteral("pipe")
                                                                             : QString();
        // A reader stuck on a pipe is let go after a while, so that a hang fails the test.
        PipeUnblocker unblocker({path + "-journal"}, 10000);
        const bool existed = QFileInfo::exists(path);
        const QString before = existed ? sha(path) : QString();
        ScriptedPrompt prompt;
        {
            HNXCompanyImportMfoDialog dialog(&doc, nullptr);
            QCOMPARE(dialog.openImportDatabase(path), code);
            if (message.isEmpty())
                QVERIFY(prompt.messages().isEmpty());
            else
                QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join('|')));
        }
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("IMPORTDB")));
        // Read-only: the other diary stays as it was, and a wrong name creates no file.
        QCOMPARE(QFileInfo::exists(path), existed);
        QVERIFY(!unblocker.unblockedReader());
        if (existed) {
            QCOMPARE(sha(path), before);
            if (journalBefore.isEmpty())
                QVERIFY(!QFileInfo::exists(path + "-journal"));
            else if (!QFileInfo(path + "-journal").isFile())
                QVERIFY(QFileInfo(path + "-journal").exists());
            else
                QCOMPARE(sha(path + "-journal"), journalBefore);
        }
        if (sql.endsWith("<super journal>"))
            QCOMPARE(QFileInfo::exists(dir.filePath("Angebot.odt")), true);
    }

    void importFromOtherDiary()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("other.mf2");
        int exit = -1;
        hnxtest::sqlite3(
            path,
            OtherCompanyTable +
                "INSERT INTO company VALUES (1, 1, 'Bauherr', 'Eva', 'Ost', '', 'Weg 1', '1', 'A', '', '', "
                "'', 'eva@x', 2);"
                "INSERT INTO company VALUES (2, 1, 'Planer', NULL, 'West', '', '', '', '', '', '', '', '', 1);"
                "INSERT INTO company VALUES (3, -1, 'Kopie', '', 'Alt', '', '', '', '', '', '', '', '', 3);"
                "INSERT INTO company VALUES (4, 2, 'Maurer', '', '', 'Stein AG', '', '', '', '', '', '', "
                "'', 1);"
                "INSERT INTO company VALUES (5, 2, 'Maler', '', '', 'Farbe', '', '', '', '', '', '', '', 2);",
            &exit);
        QCOMPARE(exit, 0);
        ScriptedPrompt prompt;
        HNXCompanyImportMfoDialog dialog(&doc, nullptr);
        QCOMPARE(dialog.openImportDatabase(path), 0);
        QVERIFY(!dialog.orderedById());
        QCOMPARE(dialog.persons().size(), 2);                                  // the frozen copy is not read
        QCOMPARE(dialog.persons().first().value(0), QStringLiteral("Planer")); // by pos
        // Nothing picked: told, and the dialog stays.
        dialog.findChild<QPushButton *>("pbClearPersonSelection")->click();
        dialog.findChild<QPushButton *>("pbClearCompanySelection")->click();
        dialog.show();
        dialog.findChild<QPushButton *>("pbImport")->click();
        QVERIFY(prompt.saw(QStringLiteral("Sie haben keine Datensätze zum Import ausgewählt")));
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton *>("pbSelectAllPersons")->click();
        dialog.setPicked(1, 1, true);
        dialog.findChild<QPushButton *>("pbImport")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(prompt.saw(QStringLiteral("3 Adressen wurden der Firmenliste hinzugefügt.")));
        QCOMPARE(doctest::query(doc,
                                "SELECT type, firstname, lastname, email FROM company WHERE category = 1 AND id > 3 "
                                "ORDER BY pos"),
                 QStringLiteral("Planer||West|\nBauherr|Eva|Ost|eva@x"));
        QCOMPARE(doctest::query(doc, "SELECT type, company FROM company WHERE category = 2"),
                 QStringLiteral("Maler|Farbe"));
    }

    // Long lists and overlong names of another diary: listed at about the cost of reading them,
    // picked through the view's check boxes, and stored cut to the columns of the lists.
    void largeOtherDiaries_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("name"); // SQL for the company name of row i
        QTest::addColumn<QString>("firstShown");
        QTest::addColumn<QString>("lastShown");
        QTest::addColumn<int>("cut"); // texts cut in the first and the last row
        QTest::newRow("200,000 companies") << 200000 << "'Firma ' || i"
                                           << "Firma 1"
                                           << "Firma 200000" << 0;
        QTest::newRow("11 companies with names of 10 MB")
            << 11 << "hex(zeroblob(5000000)) || i" << QString(128, '0') << QString(128, '0') << 2;
    }
    void largeOtherDiaries()
    {
        QFETCH(int, rows);
        QFETCH(QString, name);
        QFETCH(QString, firstShown);
        QFETCH(QString, lastShown);
        QFETCH(int, cut);
        QTemporaryDir dir;
        const QString path = dir.filePath("large.mf2");
        int exit = -1;
        hnxtest::sqlite3(path,
                         OtherCompanyTable +
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                             QString::number(rows) + ") INSERT INTO company SELECT i, 2, 'Maurer', 'Eva', 'Ost', " +
                             name + ", 'Weg ' || i, '79100', 'Freiburg', '0761', '', '', 'a@b.de', i FROM n;",
                         &exit);
        QCOMPARE(exit, 0);

        // What listing may cost: about as much as reading the rows, which it must do anyway.
        const auto readRows = [&path] {
            int n = 0;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
                db.setDatabaseName(path);
                db.open();
                QSqlQuery query(db);
                query.setForwardOnly(true);
                query.exec(QStringLiteral("SELECT type, firstname, lastname, company, street, plz, city, telephone, "
                                          "telefax, mobile, email FROM company WHERE category = 2 ORDER BY pos"));
                while (query.next()) {
                    QStringList row;
                    for (int c = 0; c < 11; ++c)
                        row << query.value(c).toString();
                    n += row.size() / 11;
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("baseline"));
            return n;
        };
        QCOMPARE(readRows(), rows); // once before measuring: the first run pays for the file's pages
        QElapsedTimer clock;
        clock.start();
        readRows();
        const qint64 bound = 3 * clock.restart() + 3000;

        ScriptedPrompt prompt;
        HNXCompanyImportMfoDialog dialog(&doc, nullptr);
        QCOMPARE(dialog.openImportDatabase(path), 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *view = dialog.findChild<QTableView *>("twSelectCompanies");
        view->scrollToBottom();
        QCoreApplication::processEvents();
        dialog.findChild<QPushButton *>("pbClearCompanySelection")->click();
        dialog.findChild<QPushButton *>("pbSelectAllCompanies")->click();
        dialog.findChild<QPushButton *>("pbClearCompanySelection")->click();
        QCoreApplication::processEvents();
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(bound),
                 qPrintable(QStringLiteral("%1 ms, bound %2 ms").arg(clock.elapsed()).arg(bound)));

        const QAbstractItemModel *model = view->model();
        QCOMPARE(model->rowCount(), rows);
        QCOMPARE(model->columnCount(), 12);
        QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Firma"));
        QCOMPARE(model->index(0, 4).data().toString(), firstShown);
        QCOMPARE(model->index(rows - 1, 4).data().toString(), lastShown);
        QCOMPARE(model->index(rows - 1, 5).data().toString(), "Weg " + QString::number(rows));
        QCOMPARE(model->index(rows - 1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

        // The first and the last row picked with the space bar, as a user does.
        for (int row : {0, rows - 1}) {
            view->setCurrentIndex(model->index(row, 0));
            QTest::keyClick(view, Qt::Key_Space);
            QVERIFY(dialog.isPicked(1, row));
        }
        QVERIFY(!dialog.isPicked(1, 1));
        QCOMPARE(model->index(rows - 1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        dialog.findChild<QPushButton *>("pbClearPersonSelection")->click();
        dialog.findChild<QPushButton *>("pbImport")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY2(clock.elapsed() < hnxtest::hangGuard(2 * bound),
                 qPrintable(QStringLiteral("%1 ms, bound %2 ms").arg(clock.elapsed()).arg(2 * bound)));
        QVERIFY(prompt.saw(QStringLiteral("2 Adressen wurden der Firmenliste hinzugefügt.")));
        if (cut > 0)
            QVERIFY(prompt.saw(QStringLiteral("Für %1 Adressfelder wurden Texte gekürzt").arg(cut)));
        QCOMPARE(doctest::query(doc, "SELECT company, street FROM company WHERE category = 2 ORDER BY pos"),
                 firstShown + "|Weg 1\n" + lastShown + "|Weg " + QString::number(rows));
    }

    void otherDiaryWithoutPosIsReadById()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.mf2");
        hnxtest::sqlite3(path, "CREATE TABLE company (id INTEGER PRIMARY KEY, category INTEGER, type TEXT, firstname "
                               "TEXT, lastname TEXT, company TEXT, street TEXT, plz TEXT, city TEXT, telephone TEXT, "
                               "telefax TEXT, mobile TEXT, email TEXT);"
                               "INSERT INTO company (id, category, type) VALUES (9, 2, 'Zweiter'), (3, 2, 'Erster');");
        ScriptedPrompt prompt;
        HNXCompanyImportMfoDialog dialog(&doc, nullptr);
        QCOMPARE(dialog.openImportDatabase(path), 0);
        QVERIFY(dialog.orderedById());
        QCOMPARE(dialog.companies().value(0).value(0), QStringLiteral("Erster"));
        QVERIFY(dialog.persons().isEmpty());
    }
};

HNX_TEST_MAIN(TestAddressImport)
#include "tst_addressimport.moc"
