/*
 * Checks the text search at three levels: the matcher on single values, the search over a whole
 * diary, and the dock that shows the result. HNXSearchMatcher judges a value by the text the user
 * sees, HNXReportSearch applies a matcher to a document and returns hits by report and section,
 * and HNXSearchWidget takes the term from its fields and shows the hits in a tree. Hits and tree
 * are both turned into one short text form, so a single expected string serves for the two. The
 * expected counts rest on the diary that finddiary::build() makes.
 */
#include "finddiary.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxreportsearch.h"
#include "hnxsearchmatcher.h"
#include "hnxsearchwidget.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"

#include <QCheckBox>
#include <QDate>
#include <QDateTime>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTime>
#include <QTreeWidget>

namespace
{
// The result tree as text: "002:Bautenstand=1,Vermerke=2;003:..." (report totals checked apart).
QString treeText(QTreeWidget *tree)
{
    // Takes the number from the title and the sections with their counts from the children. For
    // the term Kran this gives "003:Störungen=1,Geräte und Maschinen=1"; a tree without results
    // gives an empty string.
    QStringList reports;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *report = tree->topLevelItem(i);
        QStringList sections;
        // The children must add up to the total in column 1 of the report. If they do not, extra
        // text goes in and the comparison with the expected string fails.
        int sum = 0;
        for (int c = 0; c < report->childCount(); ++c) {
            sections << report->child(c)->text(0) + QLatin1Char('=') + report->child(c)->text(1);
            sum += report->child(c)->text(1).toInt();
        }
        if (report->text(1).toInt() != sum)
            sections << QStringLiteral("TOTAL MISMATCH");
        // "Bericht 003 (Entwurf)" -> "003"
        reports << report->text(0).mid(8, 3) + QLatin1Char(':') + sections.join(QLatin1Char(','));
    }
    return reports.join(QLatin1Char(';'));
}

QString hitsText(HNXDocument &doc, const QVector<HNXReportSearch::ReportHits> &hits)
{
    // Writes raw hits in the same form as treeText(), so both can be held against one string.
    // h.row is a row of modelEntryAll(), and left(3) cuts the draft marker off the number.
    QStringList reports;
    for (const HNXReportSearch::ReportHits &h : hits) {
        QStringList sections;
        // Sections without hits are left out; the others follow the order of their index, which
        // the tree has to keep as well for the two texts to agree.
        for (int s = 0; s < HNXReportSearch::SectionCount; ++s)
            if (h.counts[s] > 0)
                sections << HNXReportSearch::sectionTitle(s) + QLatin1Char('=') + QString::number(h.counts[s]);
        reports << doc.modelEntryAll()->value(h.row, QStringLiteral("number"), Qt::EditRole).toString().left(3) +
                       QLatin1Char(':') + sections.join(QLatin1Char(','));
    }
    return reports.join(QLatin1Char(';'));
}
} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void matching_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("match");

        // Plain search: anywhere in the text, case by the box.
        QTest::newRow("plain, other case") << "müller" << false << false << QVariant("Firma Müller GmbH") << true;
        QTest::newRow("plain, case box on") << "müller" << true << false << QVariant("Firma Müller GmbH") << false;
        QTest::newRow("plain, inside a word") << "beton" << false << false << QVariant("Stahlbeton") << true;
        QTest::newRow("plain, one space") << " " << false << false << QVariant("a b") << true;
        QTest::newRow("plain, space not there") << " " << false << false << QVariant("ab") << false;
        QTest::newRow("plain, dot is no wildcard") << "a.b" << false << false << QVariant("axb") << false;
        QTest::newRow("plain, open bracket") << "[" << false << false << QVariant("Zeile [1") << true;

        // Whole words: the text is taken literally and the case box counts.
        QTest::newRow("word, lower finds capitalised") << "müller" << false << true << QVariant("Müller GmbH") << true;
        QTest::newRow("word, case box on") << "müller" << true << true << QVariant("Müller GmbH") << false;
        QTest::newRow("word, same case") << "Müller" << true << true << QVariant("Herr Müller.") << true;
        QTest::newRow("word, part of a word") << "Beton" << false << true << QVariant("Betonarbeiten") << false;
        // The letter before the hit is ü. A test for word characters limited to ASCII would see a
        // word boundary there and match.
        QTest::newRow("word, umlaut is a letter") << "ller" << false << true << QVariant("Müller") << false;
        QTest::newRow("word, before comma") << "Beton" << false << true << QVariant("Beton, Stahl") << true;
        // In a regular expression \b finds no boundary between a plus and a space or the end of
        // the text, so simply putting \b around the term would miss these rows. What counts is
        // that no word character adjoins the hit: in ABC++ the B stands before the C, hence no
        // match.
        QTest::newRow("word, C++") << "C++" << false << true << QVariant("Programm in C++ geschrieben") << true;
        QTest::newRow("word, C++ at the end") << "c++" << false << true << QVariant("Sprache: C++") << true;
        QTest::newRow("word, C++ inside a word") << "C++" << false << true << QVariant("ABC++") << false;
        QTest::newRow("word, dot is no wildcard") << "a.b" << false << true << QVariant("a b axb") << false;
        QTest::newRow("word, dot literal") << "a.b" << false << true << QVariant("siehe a.b hier") << true;
        QTest::newRow("word, unbalanced bracket") << "(1" << false << true << QVariant("Zeile (1 offen") << true;
        QTest::newRow("word, star") << "*" << false << true << QVariant("Fußnote * hier") << true;
        // The term is a backslash and the letter b. Read as a pattern it would match at the first
        // word of a text, and the next row would then be a hit.
        QTest::newRow("word, backslash b") << "\\b" << false << true << QVariant("a \\b c") << true;
        QTest::newRow("word, backslash b no match") << "\\b" << false << true << QVariant("a b c") << false;

        // Values are searched as the user sees them.
        QTest::newRow("flag set") << "Ja" << true << false << QVariant(true) << true;
        QTest::newRow("flag not set") << "Nein" << true << false << QVariant(false) << true;
        QTest::newRow("flag set is not Nein") << "Nein" << false << false << QVariant(true) << false;
        QTest::newRow("flag, word") << "ja" << false << true << QVariant(true) << true;
        QTest::newRow("date, German short") << "15.03.13" << false << false << QVariant(QDate(2013, 3, 15)) << true;
        QTest::newRow("date, ISO") << "2013-03-15" << false << false << QVariant(QDate(2013, 3, 15)) << false;
        // 30 February is no date and has no text, so even the dot of the date format is not found.
        QTest::newRow("date, invalid") << "." << false << false << QVariant(QDate(2013, 2, 30)) << false;
        // The seconds are not part of the text: 07:30:12 is searched as 07:30.
        QTest::newRow("time, short") << "07:30" << false << false << QVariant(QTime(7, 30, 12)) << true;
        QTest::newRow("date and time") << "15.03.13 07:30" << false << false
                                       << QVariant(QDateTime(QDate(2013, 3, 15), QTime(7, 30))) << true;
        QTest::newRow("number") << "12" << false << true << QVariant(12) << true;
        QTest::newRow("null") << "x" << false << false << QVariant() << false;
        QTest::newRow("null text") << "x" << false << false << QVariant(QString()) << false;
    }
    void matching()
    {
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QVariant, value);
        QFETCH(bool, match);
        const HNXSearchMatcher matcher(search, caseSensitive, wholeWord);
        QCOMPARE(matcher.matchesValue(value), match);
    }

    void searchDiary_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<bool>("wholeWord");
        QTest::addColumn<QString>("expected");
        // Shared by the three rows that find the name: one hit in report 002 and four in 003. The
        // lower-case term with the case box on finds none of them, as the diary has the name with
        // a capital.
        const QString mueller = QStringLiteral("002:Bautenstand=1;003:Anwesende=2,Störungen=2");
        // A company counts once per row although its last name and company name both match.
        QTest::newRow("plain, other case") << "müller" << false << false << mueller;
        QTest::newRow("plain, case box on") << "müller" << true << false << "";
        QTest::newRow("word, lower case finds capitalised") << "müller" << false << true << mueller;
        QTest::newRow("word, case box on") << "müller" << true << true << "";
        QTest::newRow("word, exact case") << "Müller" << true << true << mueller;
        QTest::newRow("word C++") << "C++" << false << true << "002:Bautenstand=1,Vermerke=1,Planlieferung=1";
        QTest::newRow("person list") << "Schmidt" << false << false << "002:Anwesende=1";
        QTest::newRow("frozen company") << "Frost" << false << false << "002:Bautenstand=1";
        QTest::newRow("company type") << "rohbau" << false << false << "002:Bautenstand=1;003:Anwesende=1,Störungen=1";
        QTest::newRow("material sample") << "Probekörper" << false << false << "002:Baustoffe=1";
        // One day is hit in two sections of report 002 when written in the German form; its ISO
        // form in the next row finds nothing.
        QTest::newRow("date, German short") << "15.03.13" << false << false << "002:Bautenstand=1,Planlieferung=1";
        QTest::newRow("date, ISO") << "2013-03-15" << false << false << "";
        QTest::newRow("unparsable date") << "kaputt" << false << false << "";
        QTest::newRow("time") << "07:30" << false << false << "002:Vermerke=1";
        QTest::newRow("times of a measure") << "12:00" << false << false << "003:Bauablauf=1";
        QTest::newRow("number as text") << "12.5" << false << false << "003:Baustoffe=1";
        QTest::newRow("unit") << "m³" << false << false << "003:Baustoffe=1";
        QTest::newRow("two sections") << "Kran" << false << false << "003:Störungen=1,Geräte und Maschinen=1";
        QTest::newRow("bracket") << "[Kran]" << false << true << "003:Störungen=1";
        QTest::newRow("open bracket") << "(" << false << false << "";
        QTest::newRow("report number is not searched") << "Entwurf" << false << false << "";
        QTest::newRow("author id") << "MK" << true << false << "004:Bautenstand=1";
        // An id that no company belongs to is not shown to the user as text, so its digits are not
        // found.
        QTest::newRow("unknown company id is no text") << "777" << false << false << "";
        QTest::newRow("photos and time records are not searched") << "Foto" << false << false << "";
        QTest::newRow("flag text is no flag") << "ja" << false << true << "003:Vermerke=1";
    }
    void searchDiary()
    {
        QFETCH(QString, search);
        QFETCH(bool, caseSensitive);
        QFETCH(bool, wholeWord);
        QFETCH(QString, expected);
        HNXDocument doc;
        QVERIFY(finddiary::build(doc));

        HNXSearchWidget w;
        QVERIFY(!w.isEnabled());
        // Qt gives a new tree widget the header 1; the titles are set when a diary is opened.
        QCOMPARE(w.resultTree()->headerItem()->text(0), QStringLiteral("1"));
        w.slotDocumentOpened(&doc);
        QVERIFY(w.isEnabled());
        QCOMPARE(w.resultTree()->headerItem()->text(0), QStringLiteral("Ergebnis"));
        QCOMPARE(w.resultTree()->headerItem()->text(1), QStringLiteral("Anzahl"));
        w.findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"))->setText(search);
        w.findChild<QCheckBox *>(QStringLiteral("checkBoxWholeWord"))->setChecked(wholeWord);
        auto *caseBox = w.findChild<QCheckBox *>(QStringLiteral("checkBoxCaseSensitivity"));
        caseBox->setChecked(caseSensitive);
        QVERIFY(caseBox->isEnabled()); // it counts for whole words too
        // Put in place before the click, so that a message raised by the search is recorded.
        ScriptedPrompt prompt;
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("pushButtonSearch")), Qt::LeftButton);
        // A search without hits stays silent as well; several rows expect an empty result.
        QVERIFY(prompt.messages().isEmpty());
        QCOMPARE(treeText(w.resultTree()), expected);

        // The per-table reads and the per-report models give the same.
        HNXReportSearch throughModels(&doc, HNXSearchMatcher(search, caseSensitive, wholeWord));
        // Same term and options on the second reading path. With no edits pending both have to
        // agree, so a change that affects just one of them shows up here.
        throughModels.setReadThroughModels(true);
        QCOMPARE(hitsText(doc, throughModels.run()), expected);
    }

    void searchSeesEditsNotSubmitted()
    {
        HNXDocument doc;
        QVERIFY(finddiary::build(doc));
        HNXSqlTableModel *dfcy = doc.modelEntryDfcy(3);
        QCOMPARE(dfcy->rowCount(), 1);
        QVERIFY(dfcy->setValue(0, QStringLiteral("description"), QStringLiteral("Neu XYZ")));
        HNXSqlTableModel *equipment = doc.modelEntryEquipment(2);
        QVERIFY(equipment->insertRow(0));
        // Ties the new row to report 2, where the hit is expected.
        QVERIFY(equipment->setValue(0, QStringLiteral("entry_id"), 2));
        QVERIFY(equipment->setValue(0, QStringLiteral("equipment"), QStringLiteral("Bagger XYZ")));
        // Makes sure the edit is still held in the model. Had it been written already, a search
        // that reads the database alone would find it too, and the test would prove nothing.
        QVERIFY(doc.modelsWithPendingChanges().contains(dfcy));

        const QString expected = QStringLiteral("002:Geräte und Maschinen=1;003:Störungen=1");
        HNXReportSearch search(&doc, HNXSearchMatcher(QStringLiteral("xyz"), false, false));
        QCOMPARE(hitsText(doc, search.run()), expected);
        // The old text is gone, as the editor shows.
        HNXReportSearch old(&doc, HNXSearchMatcher(QStringLiteral("nachbessern"), false, false));
        // A hit would mean that the stored text was read in spite of the edit.
        QCOMPARE(hitsText(doc, old.run()), QString());
    }

    void searchWidgetRules()
    {
        HNXDocument doc;
        QVERIFY(finddiary::build(doc));
        HNXSearchWidget w;
        w.slotDocumentOpened(&doc);
        auto *text = w.findChild<QLineEdit *>(QStringLiteral("lineEditSearchText"));
        auto *button = w.findChild<QPushButton *>(QStringLiteral("pushButtonSearch"));
        QTreeWidget *tree = w.resultTree();
        ScriptedPrompt prompt;

        text->setText(QStringLiteral("Kran"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *report = tree->topLevelItem(0);
        QCOMPARE(report->text(0), QStringLiteral("Bericht 003 (Entwurf)"));
        QCOMPARE(report->text(1), QStringLiteral("2"));
        // The report and its section both carry the report id 3 under Qt::UserRole, so the report
        // can be identified without taking its title apart.
        QCOMPARE(report->data(0, Qt::UserRole).toInt(), 3);
        QCOMPARE(report->child(1)->data(0, Qt::UserRole).toInt(), 3);
        QVERIFY(!(report->flags() & Qt::ItemIsEditable));

        // A double click on a section sends its report; a single click nothing.
        QSignalSpy clicked(&w, &HNXSearchWidget::entryClicked);
        // Switched on after the search and without a new one. The signal below carries true, so
        // the options are read at the double click and not kept from the search.
        w.findChild<QCheckBox *>(QStringLiteral("checkBoxCaseSensitivity"))->setChecked(true);
        w.on_treeWidgetResult_itemClicked(report->child(1), 0);
        QCOMPARE(clicked.count(), 0);
        w.on_treeWidgetResult_itemDoubleClicked(report->child(1), 0);
        // Column -1 and a null item are both ignored, and the count stays at one.
        w.on_treeWidgetResult_itemDoubleClicked(report, -1);
        w.on_treeWidgetResult_itemDoubleClicked(nullptr, 0);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 3);
        QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("Kran"));
        QCOMPARE(clicked.at(0).at(2).toBool(), true);
        QCOMPARE(clicked.at(0).at(3).toBool(), false);

        // An author id appears in the report's title.
        text->setText(QStringLiteral("leer"));
        QTest::mouseClick(button, Qt::LeftButton);
        // The new search has filled the tree again, so the item is fetched anew; report points to
        // an entry of the earlier result and must not be used from here on.
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Bericht 004-MK (Entwurf)"));

        // An empty text clears the old result and says so; one space is searched.
        QVERIFY(prompt.messages().isEmpty());
        text->clear();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Hinweis"));
        QCOMPARE(prompt.text(0), QStringLiteral("Sie haben keinen Suchbegriff eingegeben!"));
        QCOMPARE(prompt.messages().at(0).kind, HNXMessageRequest::Warning);
        text->setText(QStringLiteral(" "));
        QTest::mouseClick(button, Qt::LeftButton);
        // Still the one message from the empty text: a space counts as a term.
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY(tree->topLevelItemCount() >= 2);

        // Closing the diary empties and disables the dock; the options stay.
        w.slotDocumentClosed(&doc);
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!w.isEnabled());
        QCOMPARE(text->text(), QStringLiteral(" "));
    }

    void emptyDiary()
    {
        HNXDocument doc;
        QVERIFY(finddiary::build(doc));
        // The rows are deleted past the models, so the document needs the reload to notice.
        QVERIFY(finddiary::exec(QStringLiteral("DELETE FROM entry")));
        finddiary::reload(doc);
        HNXReportSearch search(&doc, HNXSearchMatcher(QStringLiteral("Kran"), false, false));
        QVERIFY(search.run().isEmpty());
        // No document at all gives no hits either, so a caller need not check for null before
        // run().
        HNXReportSearch none(nullptr, HNXSearchMatcher(QStringLiteral("Kran"), false, false));
        QVERIFY(none.run().isEmpty());
    }

    void valueTexts()
    {
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(true)), QStringLiteral("Ja"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(false)), QStringLiteral("Nein"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QDate(2013, 3, 15))), QStringLiteral("15.03.13"));
        // Hours and minutes both keep their leading zero: 07:05 and not 7:5.
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QTime(7, 5))), QStringLiteral("07:05"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant()), QString());
        // A null date gives an empty text, like a null value, so a term such as x finds nothing in
        // it.
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QDate())), QString());
    }
};

HNX_TEST_MAIN(TestSearch)
#include "tst_search.moc"
