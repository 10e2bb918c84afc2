/*
 * Tests the export of the company list, both as separated text through the options dialog and as a
 * line-based handheld list. Every test starts with a new document holding the same five added rows
 * and no stored export choice. A ScriptedPrompt gets its file answer before the export is started
 * and records the messages that follow. Expected text comes from outside the program: sqlite3
 * queries a snapshot of the document, and Python's csv module reads quoted values back.
 */
#include "documenttestutil.h"
#include "hnxdocument.h"
#include "hnxexportoptionsdialog.h"
#include "hnxsettingkeys.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>

namespace
{
QString readAll(const QString &path)
{
    // Opened without text translation, so a stray carriage return in an export would show up in a
    // comparison.
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The texts in row order, so comparing them checks the order of the fields as well as their
// presence.
QStringList labels(QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}
} // namespace

class TestAddressExport : public HNXTestCase
{
    Q_OBJECT
private:
    // One document object serves all tests: setUp() creates its content and tearDown() closes it,
    // so no test sees another's rows.
    HNXDocument doc;

    // values is one or more parenthesised tuples in the column order of the statement, joined by
    // commas.
    void addRows(const QString &values)
    {
        QVERIFY(doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) VALUES " +
                              values));
        // The insert goes past the models, so both are selected again to pick up the new rows.
        doc.modelCompany1()->select();
        doc.modelCompany2()->select();
    }

    // sql may hold several statements; sqlite3 prints their rows one after the other, which is how
    // the two lists of one export are compared.
    QString sqlite3Rows(const QString &separator, const QString &sql)
    {
        // The copy lives in this folder, which is deleted on return, so the process has to be
        // waited for before that.
        QTemporaryDir dir;
        const QString copy = doctest::snapshot(doc, dir);
        QProcess p;
        p.start("sqlite3", {"-batch", "-separator", separator, copy, sql});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The options dialog with its stored choice, exported to path.
    bool exportWith(const QString &setting, const QString &path, ScriptedPrompt &prompt)
    {
        // The choice must be stored before the dialog is built, because the dialog takes its
        // initial state from it.
        HNXSettingKeys::exportOptionsCompanyList.setValue(setting);
        HNXExportoptionsDialog dialog(&doc, nullptr);
        // The click below asks for the file before it returns, so the answer has to be ready by
        // then.
        prompt.answerFile("Firmenliste exportieren", path);
        dialog.findChild<QPushButton *>("ok")->click();
        return dialog.result() == QDialog::Accepted;
    }

protected:
    void setUp() override
    {
        // Without this, the choice stored by one test would become the starting state of the next.
        HNXSettingKeys::exportOptionsCompanyList.remove();
        QVERIFY(doc.create());
        // Rows 11 and 14 have negative categories and the type 'Kopie': they are the frozen copies
        // that must not appear in an export. Category 1 goes to the first list and category 2 to
        // the second, each ordered by pos, the last column.
        addRows("(10, 1, 'Statiker', 'Ute', 'Kern', 'Kern Statik', 'Weg 2', '79100', 'Freiburg', '0761-1', '', '', "
                "'u@k.de', 4),"
                "(11, -1, 'Kopie', '', 'Alt', '', '', '', '', '', '', '', '', 5),"
                "(12, 2, 'Maurer', '', 'Stein', 'Stein Bau', '', '', '', '0761-2', '', '', '', 1),"
                "(13, 2, 'Maler', '', '', 'Farbe & Co', '', '', '', '', '', '', '', 2),"
                "(14, -2, 'Kopie', '', '', 'Alt GmbH', '', '', '', '', '', '', '', 3)");
    }
    void tearDown() override { doc.close(); }

private slots:
    void firstUseShowsTheDefaults()
    {
        HNXExportoptionsDialog dialog(&doc, nullptr);
        QVERIFY(dialog.findChild<QCheckBox *>("checkBoxCat1")->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>("checkBoxCat2")->isChecked());
        QCOMPARE(dialog.findChild<QComboBox *>("comboBoxSeperator")->currentText(), QStringLiteral(";"));
        QCOMPARE(labels(dialog.findChild<QListWidget *>("listWidgetSelected")),
                 (QStringList{"Typ", "Firma", "Nachname", "Telefon"}));
        QCOMPARE(labels(dialog.findChild<QListWidget *>("listWidgetAvail")),
                 (QStringList{"Vorname", "Straße", "Postleitzahl", "Stadt", "Fax", "Handy", "Email"}));
        QCOMPARE(dialog.findChild<QPushButton *>("ok")->text(), QStringLiteral("Export"));
        ScriptedPrompt prompt; // the file choice is cancelled: the setting is stored all the same
        prompt.cancelFile("Firmenliste exportieren");
        dialog.findChild<QPushButton *>("ok")->click();
        // The stored form is a mask of the lists, the character code of the separator, then the
        // fields in order. Here 3 is 1 + 2 for both lists, and 59 is the semicolon.
        QCOMPARE(HNXSettingKeys::exportOptionsCompanyList.toString(),
                 QStringLiteral("3,59,type,company,lastname,telephone"));
        QCOMPARE(dialog.result(), 0);
        QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join('|')));
    }

    // The text export is the rows sqlite3 gives for the same lists, frozen copies left out.
    void textExportMatchesSqlite3_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("sql");
        // With both lists each row starts with its list's number, hence the constants 1 and 2 in
        // the queries. Row 12 is expected as 2;Maurer;Stein Bau;Stein;0761-2.
        QTest::newRow("both lists") << "3,59,type,company,lastname,telephone"
                                    << ";"
                                    << "SELECT 1, type, company, lastname, telephone FROM company WHERE category = 1 "
                                       "ORDER BY pos; SELECT 2, type, company, lastname, telephone FROM company "
                                       "WHERE category = 2 ORDER BY pos;";
        // Mask 2 picks the second list alone, and 9 is the tab's character code. With one list
        // there is no leading number, and empty fields keep their separators: row 13 is "Farbe &
        // Co" followed by two tabs.
        QTest::newRow("companies only, tab") << "2,9,company,plz,email"
                                             << "\t"
                                             << "SELECT company, plz, email FROM company WHERE category = 2 ORDER BY "
                                                "pos;";
        // Mask 1 picks the first list, and 124 is the character code of the bar.
        QTest::newRow("persons, bar, every field")
            << "1,124,type,firstname,lastname,company,street,plz,city,telephone,telefax,mobile,email"
            << "|"
            << "SELECT type, firstname, lastname, company, street, plz, city, telephone, telefax, mobile, email "
               "FROM company WHERE category = 1 ORDER BY pos;";
    }
    void textExportMatchesSqlite3()
    {
        QFETCH(QString, setting);
        QFETCH(QString, separator);
        QFETCH(QString, sql);
        QTemporaryDir dir;
        const QString path = dir.filePath("firmen.csv");
        ScriptedPrompt prompt;
        QVERIFY(exportWith(setting, path, prompt));
        QVERIFY(prompt.saw(QStringLiteral("Export wurde erfolgreich abgeschlossen!")));
        const QString expected = sqlite3Rows(separator, sql);
        // If sqlite3 could not run, the reference would be empty; this stops an empty export from
        // matching it.
        QVERIFY(expected.count('\n') >= 2);
        QCOMPARE(readAll(path), expected);
        // Accepting the dialog writes the choice again, so an unchanged choice must come back as
        // the same string.
        QCOMPARE(HNXSettingKeys::exportOptionsCompanyList.toString(), setting);
    }

    // Values holding the separator, a quote or a line break are quoted as CSV does; Python's csv
    // module reads the very values back.
    void specialValuesAreQuoted()
    {
        // The \n is a real line break inside the SQL value. Position 9 puts the row after rows 12
        // and 13, so it is read back at index 2.
        addRows("(20, 2, 'A;B', '', 'Say \"hi\"', 'Zeile 1\nZeile 2', '', '', '', '', '', '', '', 9)");
        QTemporaryDir dir;
        const QString path = dir.filePath("quoted.txt");
        ScriptedPrompt prompt;
        QVERIFY(exportWith("2,59,type,lastname,company", path, prompt));
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Export wurde erfolgreich abgeschlossen!")}));
        QProcess p;
        p.start("python3", {"-c",
                            "import csv,json,sys\nwith open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, delimiter=';'))))",
                            path});
        p.waitForFinished(30000);
        const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        // A line break taken for the end of a record would give more than three rows here.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(2).toArray(), (QJsonArray{"A;B", "Say \"hi\"", "Zeile 1\nZeile 2"}));
        QCOMPARE(rows.at(0).toArray(), (QJsonArray{"Maurer", "Stein", "Stein Bau"}));
    }

    void handheldFile()
    {
        addRows("(21, 1, 'Bauleitung', '', 'Berg\nSüd', '', '', '', '', '', '', '', '', 9)");
        QTemporaryDir dir;
        const QString path = dir.filePath("liste.mfm");
        ScriptedPrompt prompt;
        prompt.answerFile("Firmenliste nach Pocket PC exportieren", path);
        QVERIFY(exportPocketPCCompanyList(nullptr, &doc));
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Export wurde erfolgreich abgeschlossen!")}));
        // Each record is type, company, last name and category on a line of their own. sqlite3
        // ends the row with one more line feed, which gives the blank line between records. Row 12
        // becomes Maurer, Stein Bau, Stein, 2 and a blank line.
        const QString expected = sqlite3Rows("", "SELECT type || char(10) || company || char(10) || "
                                                 "replace(lastname, char(10), ' ') || char(10) || category || char(10) "
                                                 "FROM company WHERE category > 0 ORDER BY category, pos;");
        QCOMPARE(readAll(path), expected);
        // The empty company keeps its blank line, and the line break in the name becomes a space;
        // otherwise the later values would move to the wrong lines.
        QVERIFY(readAll(path).contains(QString::fromUtf8("Bauleitung\n\nBerg Süd\n1\n\n")));
        QVERIFY(!readAll(path).contains("Kopie"));
    }

    // An export of nothing is refused; a file that cannot be written is said and not reported
    // as a success.
    void refusedAndFailedExports()
    {
        QTemporaryDir dir;
        ScriptedPrompt prompt;
        // A stored mask 0 is read as both lists: unticking both is what refuses.
        HNXExportoptionsDialog dialog(&doc, nullptr);
        dialog.findChild<QCheckBox *>("checkBoxCat1")->setChecked(false);
        dialog.findChild<QCheckBox *>("checkBoxCat2")->setChecked(false);
        // Drops what was recorded so far, so the checks below see only what this click causes.
        prompt.clear();
        dialog.findChild<QPushButton *>("ok")->click();
        QVERIFY(prompt.saw(QStringLiteral("mindestens eine Liste")));
        // The refusal comes before the file choice, so no file is asked for.
        QVERIFY(prompt.fileRequests().isEmpty());
        // The choice is stored even though the export is refused, now with mask 0.
        QCOMPARE(HNXSettingKeys::exportOptionsCompanyList.toString(),
                 QStringLiteral("0,59,type,company,lastname,telephone"));
        HNXExportoptionsDialog again(&doc, nullptr);
        QVERIFY(again.findChild<QCheckBox *>("checkBoxCat1")->isChecked());

        prompt.clear();
        const QString unwritable = dir.filePath("no/such/folder/firmen.csv");
        QVERIFY(!exportWith("3,59,type", unwritable, prompt));
        // Exactly one message: the error must not be followed by the report of success.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY(prompt.saw(unwritable));
        QVERIFY(!QFileInfo::exists(unwritable));

        // A file that cannot be replaced keeps its content (no temporary file can be made beside it).
        const QString kept = QStringLiteral("/proc/version");
        const QString before = readAll(kept);
        prompt.clear();
        QVERIFY(!exportWith("3,59,type", kept, prompt));
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Die Datei\n%1\nkonnte nicht geschrieben werden:").arg(kept)),
                 qPrintable(prompt.text(0)));
        QCOMPARE(readAll(kept), before);
    }

    void editingTheChoice()
    {
        HNXExportoptionsDialog dialog(&doc, nullptr);
        auto *selected = dialog.findChild<QListWidget *>("listWidgetSelected");
        auto *avail = dialog.findChild<QListWidget *>("listWidgetAvail");
        avail->setCurrentRow(0); // Vorname
        dialog.on_add_clicked();
        QCOMPARE(selected->currentItem()->text(), QStringLiteral("Vorname"));
        // The added field was appended at row 4, the end of the list. Two moves up then bring it
        // to row 2, between Firma and Nachname.
        dialog.on_down_clicked(); // on the last: nothing
        dialog.on_up_clicked();
        dialog.on_up_clicked();
        QCOMPARE(labels(selected), (QStringList{"Typ", "Firma", "Vorname", "Nachname", "Telefon"}));
        selected->setCurrentRow(0);
        dialog.on_up_clicked(); // on the first: nothing
        // Takes the current field, Typ, out of the selection; it goes to the end of the available
        // ones, not back to an earlier place.
        dialog.on_substract_clicked();
        QCOMPARE(labels(avail).last(), QStringLiteral("Typ"));
        dialog.findChild<QComboBox *>("comboBoxSeperator")->setCurrentIndex(1);
        ScriptedPrompt prompt;
        prompt.cancelFile("Firmenliste exportieren");
        dialog.findChild<QPushButton *>("ok")->click();
        // The string combines all the edits: Typ is gone, Vorname stands second, and the separator
        // at index 1 is stored as 9, the tab's code.
        QCOMPARE(HNXSettingKeys::exportOptionsCompanyList.toString(),
                 QStringLiteral("3,9,company,firstname,lastname,telephone"));
        QCOMPARE(prompt.fileRequests().size(), 1);
        QCOMPARE(prompt.caption(0), QStringLiteral("Firmenliste exportieren"));
        // A new dialog has to turn the stored code 9 back into the entry that is shown as a word.
        HNXExportoptionsDialog again(&doc, nullptr);
        QCOMPARE(again.findChild<QComboBox *>("comboBoxSeperator")->currentText(), QStringLiteral("tab"));
    }
};

// The test class is declared in a source file, so its moc output is included below.
HNX_TEST_MAIN(TestAddressExport)
#include "tst_addressexport.moc"
