/*
 * Checks the list printouts at two levels. The end-to-end tests open a fixture diary extended with
 * SQL, run the selection dialog with its file prompt answered beforehand, and measure the PDF as
 * text, word boxes, images or pixels. Others call the printout classes directly and compare rows,
 * formats or widths. Where a dialog or printout is built, openDiary must come first, because both
 * work on the open document, and prompt answers are queued before the click that needs them. The
 * document, the temporary directory and the prompt stub are inherited members shared by helpers
 * and tests.
 */
#include "cmfcategorylistprintout.h"
#include "cmfmangellistedialog.h"
#include "cmfmangelprintout.h"
#include "cmfprintoutequipment.h"
#include "cmfsettings.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxprintouttestcase.h"
#include "hnxtest.h"
#include "listchoices.h"
#include "printtestutil.h"
#include "storefixture.h"
#include "stubshell.h"
#include "turnedpictures.h"

#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>

#include <algorithm>
#include <memory>

using Kind = CMfMangelListeDialog::ListKind;

// The category list printouts as the user runs them: the selection dialog driven like a user
// would, PDFs of fixture diaries read back with poppler-utils.
class TestListPrint : public HNXPrintoutTestCase
{
    Q_OBJECT

private:
    // Hands back what writeJpeg returns, which imageSql takes as its file argument, so the two
    // calls nest.
    static QString jpeg(const QString &path, int width, int height, Qt::GlobalColor colour)
    {
        return printtest::writeJpeg(path, width, height, colour);
    }
    // The pixel size goes into the SQL separately from the file, so callers repeat the width and
    // height they gave to jpeg.
    static QString imageSql(int id, const QString &file, int width, int height)
    {
        return printtest::pictureSql(id, file, width, height);
    }
    // The id also fills the third column and the caption, so photo 2 is captioned "Foto 2" and can
    // be recognised in a PDF. Company and relation are strings because they are pasted unquoted: a
    // caller passes either a number or NULL. The relation is the id of the entry_progress row, the
    // defect, that the photo belongs to.
    static QString photoSql(int id, int entry, int imageId, const QString &company, const QString &relation)
    {
        // The last arg() takes company and relation together and fills %4 and %5 in one pass.
        return QStringLiteral("INSERT INTO entry_photo VALUES (%1, %2, %1, 2, %3, 'Foto %1', '', %4, '2015-03-02', "
                              "%5);\n")
            .arg(id)
            .arg(entry)
            .arg(imageId)
            .arg(company, relation);
    }

    // Runs the dialog of the kind: set lets the test change the controls, then "&PDF speichern"
    // with the file dialog answered by pdf.
    void runDialog(int kind, const QString &pdf, const std::function<void(CMfMangelListeDialog &)> &set,
                   int currentEntry = 1)
    {
        // The entry id decides what "current report" means in the dialog. It defaults to 1, so a
        // test that leaves the report choice alone puts its rows into entry 1.
        CMfMangelListeDialog dialog(nullptr, currentEntry, kind, m_document.get());
        dialog.projectName = QStringLiteral("Rathaus");
        dialog.show();
        // A failing QVERIFY returns from this helper but not from the calling test. Callers
        // therefore check themselves that the PDF exists before they read it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // An empty function, passed as nullptr, leaves the controls as the dialog set them up.
        if (set)
            set(dialog);
        // The answer has to be queued before the click, because the click runs the whole save,
        // including the file prompt, before it returns.
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
    }
    // simplified() turns each run of blanks and line breaks into one blank, so a phrase that wraps
    // in the PDF is still found as one string. A word hyphenated over two lines stays split.
    static QString text(const QString &pdf) { return printtest::pdfText(pdf).simplified(); }
    // Returns the page counters in the order the PDF's text has them: "Seite 2/5" gives "2/5". A
    // page without its counter makes the list shorter than the page count, which callers compare.
    static QStringList pageLines(const QString &pdf)
    {
        QStringList lines;
        const QRegularExpression re(QStringLiteral("Seite (\\d+/\\d+)"));
        auto it = re.globalMatch(printtest::pdfText(pdf));
        while (it.hasNext())
            lines << it.next().captured(1);
        return lines;
    }
    static int pdfImageCount(const QString &pdf) { return printtest::pdfImages(pdf).size(); }
    // Builds the filter and sort arrays handed to the printouts. Each index must be below size,
    // since the array does not grow: filters use 3 bits and sort orders 2. bits({}, 3) is a filter
    // with nothing switched on.
    static QBitArray bits(std::initializer_list<int> set, int size)
    {
        QBitArray array(size);
        for (int b : set)
            array.setBit(b);
        return array;
    }
    // The defects with every photo readable.
    QString readableDefectSql()
    {
        // The update has to follow the inserts of defectSql. It moves photo 2 from the undecodable
        // image 13 to the landscape image 11, so that no placeholder and no message about the
        // photo come up.
        return defectSql() + QStringLiteral("UPDATE entry_photo SET photo_image_id = 11 WHERE id = 2;\n");
    }
    // Defects of every kind: blank description, deleted company, none, free text, and photos.
    QString defectSql()
    {
        // The statements build on the fixture, which already has entries 1 to 3 and the defect
        // with id 2. New defects use the ids 10 to 12 and images 11 to 13.
        QString sql;
        // Image 11 is the landscape and image 12 the portrait. Several tests pick a photo's shape
        // by these two ids.
        sql += imageSql(11, jpeg(m_dir.filePath(QStringLiteral("l.jpg")), 400, 300, Qt::red), 400, 300);
        sql += imageSql(12, jpeg(m_dir.filePath(QStringLiteral("p.jpg")), 300, 400, Qt::blue), 300, 400);
        // The two bytes 01 02 are no JPEG although the row claims the type, which makes image 13
        // the undecodable picture. Its stated size of 400 x 300 is plausible, so the failure comes
        // from decoding.
        sql += QStringLiteral("INSERT INTO image VALUES (13, x'0102', 'image/jpeg', 400, 300, x'0102', 'image/jpeg', "
                              "4, 3);\n");
        // Defect 10 has only blanks as its description and must not print. Defect 11 names company
        // 99, which counts as no company in the filters, and defect 12 has NULL there. Of the two
        // free texts only the one of entry 2 has content; the blanks in entry 3 must not give a
        // row.
        sql += QStringLiteral(
            "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
            "roombook_number, pos, image_cnt) VALUES (10, 1, 4, '   ', 1, NULL, '', '', 2, 0), "
            "(11, 2, 4, 'Riss in Wand', 99, NULL, '', '', 1, 1), (12, 3, 4, 'Tür klemmt', NULL, '2015-03-20', "
            "'Flur', '', 1, 0);\n"
            "UPDATE entry SET deficiencies = 'Freitext Mangel' WHERE id = 2;\n"
            "UPDATE entry SET deficiencies = '   ' WHERE id = 3;\n");
        // Defect 2 has two photos (one landscape, one undecodable), defect 11 one portrait; one
        // defect photo without a defect.
        sql += photoSql(1, 1, 11, QStringLiteral("1"), QStringLiteral("2"));
        // Photo 2 shares defect 2 with photo 1 but points to the undecodable image.
        sql += photoSql(2, 1, 13, QStringLiteral("1"), QStringLiteral("2"));
        // Photo 3 belongs to defect 11 and has no company.
        sql += photoSql(3, 2, 12, QStringLiteral("NULL"), QStringLiteral("11"));
        // Photo 4 has a company but no relation, so it lands in the annex section for pictures
        // without a defect.
        sql += photoSql(4, 1, 11, QStringLiteral("2"), QStringLiteral("NULL"));
        return sql;
    }

private slots:
    // The project's footer texts on every page of a defect list with its annex, as on the daily
    // report: on the paper, none over another, none cut off unseen.
    void footersStayOnThePaper_data() { printtest::footerTextRows(); }
    // Runs once for each row that footerTextRows() adds.
    void footersStayOnThePaper()
    {
        const printtest::FooterTexts footers = printtest::FooterTexts::fetch();
        // The readable photos keep the undecodable-photo message out, so that the box looked at
        // below speaks of the footer.
        openDiary(readableDefectSql() + footers.sql());
        // The row's tag goes into the file name, so that each row writes a PDF of its own.
        const QString pdf = pdfPath(QStringLiteral("footers %1").arg(QLatin1String(QTest::currentDataTag())));
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            d.imagesAsAnnexBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        // With the annex there are at least two pages, so the footer is also checked on a page
        // after the first.
        QVERIFY(printtest::pdfPageCount(pdf) >= 2);
        // faults() returns one text per problem; joining them shows all of them in a single
        // failure message.
        const QStringList faults = footers.faults(pdf);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The lines a shortened footer leaves out are named in the run's one box.
        if (footers.shortened)
            QVERIFY(m_prompt->sawTexts({QStringLiteral("Diese Angaben fanden auf den Seiten keinen Platz und wurden "
                                                       "nicht gedruckt:\n\u2022 Fußzeile \u2013 \u201EZeile5 "
                                                       "Zeile6\u201C")}));
    }

    // The defect list of all reports with every option: rows of the defects with and without
    // company and of the free text, thumbnails under the rows and the annex; an undecodable
    // photo gets a placeholder and one message naming it.
    void defectListWithPhotos()
    {
        // Uses the fixture with the undecodable photo left in, unlike the tests that build on
        // readableDefectSql().
        openDiary(defectSql());
        const QString pdf = pdfPath(QStringLiteral("defects"));
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            // Needed for three of the four rows looked for below: the two defects without a valid
            // company and the free text appear only with this box ticked.
            d.withoutCompanyBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        const QString t = text(pdf);
        QVERIFY2(t.contains(QStringLiteral("Mängelliste")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Bad (1.07)")));
        QVERIFY(t.contains(QStringLiteral("Fliese gesprungen")));
        // Defect 2 has two photos and defect 11 one, which covers both the plural and the singular
        // wording.
        QVERIFY(t.contains(QStringLiteral("2 Bilder im Anhang")));
        QVERIFY(t.contains(QStringLiteral("1 Bild im Anhang")));
        // The label stands once in each printed row, so counting it further down gives the number
        // of rows: the tile defect, the free text, the crack and the door make 4.
        QVERIFY(t.contains(QStringLiteral("Erfasst am: 02.03.15")));
        QVERIFY(t.contains(QStringLiteral("Beseitigung bis: 10.03.15")));
        QVERIFY(t.contains(QStringLiteral("Riss in Wand")));
        QVERIFY(t.contains(QStringLiteral("Freitext Mangel")));
        QVERIFY(t.contains(QStringLiteral("Flur")));
        QVERIFY(t.contains(QStringLiteral("Bilder mit Mangelzuordnung")));
        QVERIFY(t.contains(QStringLiteral("Bilder ohne Mangelzuordnung")));
        // Photos with a defect are numbered within that defect, here 1 of 2. The photo without one
        // reads 4 of 4, the number of photos defectSql() adds.
        QVERIFY(t.contains(QStringLiteral("Bild 1 von 2 zu Mangel:")));
        QVERIFY(t.contains(QStringLiteral("Bild 4 von 4 von Mängel")));
        // Blank descriptions never print.
        QCOMPARE(t.count(QStringLiteral("Erfasst am:")), 4);
        // Thumbnails: 2 + 1; annex: 3 + 1 photos (the undecodable ones as placeholders).
        QCOMPARE(pdfImageCount(pdf), 7);
        const QStringList lines = pageLines(pdf);
        QVERIFY(!lines.isEmpty());
        // The total is the part after the slash, "3" in "1/3". It is taken from the first page and
        // must then be the same on the others.
        const QString total = lines.first().section(QLatin1Char('/'), 1);
        // Page i must read "i+1/total", so a skipped, repeated or reordered page number fails
        // here.
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), QStringLiteral("%1/%2").arg(i + 1).arg(total));
        QCOMPARE(lines.size(), printtest::pdfPageCount(pdf));
        // Photo 2 is met twice, as a thumbnail and in the annex, and must still be reported in a
        // single message.
        QCOMPARE(m_prompt->messages().size(), 1);
        QVERIFY2(m_prompt->saw(QStringLiteral("Foto-Nr. 2")), qPrintable(m_prompt->texts().join("|")));
    }

    // Rows of the defect reader under the filters.
    void defectFilters_data()
    {
        // The rows differ in the filter bits and the dates. texts lists the first cell of the
        // expected rows in order; where a defect has a room, the room stands on a line of its own
        // before the description.
        QTest::addColumn<QBitArray>("filter");
        QTest::addColumn<bool>("useDates");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("texts");
        using namespace ListChoice;
        // With no bit set only defects with an existing company remain. The crack naming company
        // 99 is left out just like the ones with NULL.
        QTest::newRow("with company only")
            << bits({}, 3) << false << QDate() << QDate() << QStringList{"Bad (1.07)\nFliese gesprungen"};
        // Rows with a company come first, then those without. Within entry 2 the free text stands
        // before the defect from entry_progress.
        QTest::newRow("without company too")
            << bits({FilterWithoutCompany}, 3) << false << QDate() << QDate()
            << QStringList{"Bad (1.07)\nFliese gesprungen", "Freitext Mangel", "Riss in Wand", "Flur\nTür klemmt"};
        // The printout is built for entry 2, so only the free text and the crack of that entry are
        // left.
        QTest::newRow("current report") << bits({FilterCurrentReport, FilterWithoutCompany}, 3) << false << QDate()
                                        << QDate() << QStringList{"Freitext Mangel", "Riss in Wand"};
        // The range runs from 4 to 3 March and must be read as 3 to 4 March. That keeps entries 2
        // and 3 and drops the tile defect, which was recorded on 2 March.
        QTest::newRow("backward dates") << bits({FilterWithoutCompany}, 3) << true << QDate(2015, 3, 4)
                                        << QDate(2015, 3, 3)
                                        << QStringList{"Freitext Mangel", "Riss in Wand", "Flur\nTür klemmt"};
        // The test selects company 2, which none of the defects names, so the list is empty.
        // Reading still has to succeed.
        QTest::newRow("other company") << bits({FilterSelectedCompanies}, 3) << false << QDate() << QDate()
                                       << QStringList();
    }
    void defectFilters()
    {
        QFETCH(QBitArray, filter);
        QFETCH(bool, useDates);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, texts);
        openDiary(defectSql());
        // The second argument is the current entry. It matters only for the row that sets
        // FilterCurrentReport.
        CMfMangelPrintout printout(nullptr, 2);
        // Every data row passes company 2, but it has an effect only with FilterSelectedCompanies
        // set; the other rows show that the ids are ignored without that bit.
        QVERIFY(printout.read_data(filter, useDates, from, to, {2}, false));
        QStringList got;
        for (const TableRow &row : printout.rows)
            got << row.at(0);
        QCOMPARE(got, texts);
    }

    // The comparators: German text lower-cased and compared by code unit ("ä" after "z"), rows
    // with an until-date first in both directions.
    void sortOrders_data()
    {
        // Criterion 0 sorts by the recorded date, 1 by the until-date and 2 by company. order
        // names the rows by their lower-cased company, with "-" for the row that has none.
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QString>("order");
        // The empty company sorts first. "ä" is U+00E4 and "z" is U+007A, so by code unit "ä"
        // comes last, not beside "a".
        QTest::newRow("company ascending") << 2 << true << "-,b,z,ä";
        QTest::newRow("company descending") << 2 << false << "ä,z,b,-";
        QTest::newRow("date ascending") << 0 << true << "z,b,ä,-";
        QTest::newRow("date descending") << 0 << false << "-,ä,b,z";
        // The dated rows lead: "ä" is due on 8 March and "b" on 9 March. The two without an
        // until-date follow, "z" recorded on 1 March before "-" recorded on 4 March.
        QTest::newRow("until ascending") << 1 << true << "ä,b,z,-";
        // Descending turns both groups round, but the rows with an until-date still stand before
        // those without.
        QTest::newRow("until descending") << 1 << false << "b,ä,-,z";
        // A criterion outside 0 to 2 must leave the rows in the order in which they were filled
        // in.
        QTest::newRow("unknown criterion") << 7 << true << "b,ä,z,-";
    }
    void sortOrders()
    {
        QFETCH(int, criterion);
        QFETCH(bool, ascending);
        QFETCH(QString, order);
        openDiary(QString()); // a printout reads its page settings from the open diary
        CMfCategoryListPrintout printout(nullptr, 1, CategoryLists::Obstructions);
        // Builds a row as the sort expects it: the company in cell 1, the recorded date in cell 4
        // and the until-date in cell 5. ISO dates sort correctly as plain strings, and a missing
        // until-date is an empty cell.
        auto row = [](const QString &company, const QDate &date, const QDate &until) {
            const QString d = date.toString(Qt::ISODate);
            const QString u = until.isValid() ? until.toString(Qt::ISODate) : QString();
            return TableRow{QString(), company, QString(), QString(), d, u};
        };
        // The values are chosen so that each criterion and direction gives an order of its own,
        // different also from this input order. A mixed-up column or direction cannot pass by
        // chance.
        printout.rows = {row("B", QDate(2015, 3, 2), QDate(2015, 3, 9)), row("ä", QDate(2015, 3, 3), QDate(2015, 3, 8)),
                         row("Z", QDate(2015, 3, 1), QDate()), row("", QDate(2015, 3, 4), QDate())};
        // Without SortAscending the order is descending. Both branches spell out the
        // initializer_list type because a bare brace list cannot stand in a conditional
        // expression.
        printout.sortRows(
            criterion,
            bits(ascending ? std::initializer_list<int>{ListChoice::SortAscending} : std::initializer_list<int>{}, 2));
        // Lower-casing here is for the comparison string only: the rows hold "B" and "Z" as
        // entered.
        QStringList got;
        for (const TableRow &r : printout.rows)
            got << (r.at(1).isEmpty() ? QStringLiteral("-") : r.at(1).toLower());
        QCOMPARE(got.join(QLatin1Char(',')), order);
    }

    // Dates on both sides of 2000 sort by the stored date, not by the two-digit year printed.
    void datesAcrossCenturies_data()
    {
        // order lists the descriptions in the first cell. The third row, "Zufahrt gesperrt", comes
        // from the fixture's entry 1 of 2015.
        QTest::addColumn<int>("criterion");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        // Recorded dates are 30.12.1999, 3.1.2000 and 2.3.2015. Compared by the printed years 99,
        // 00 and 15, the row of 1999 would move to the end.
        QTest::newRow("recorded ascending") << 0 << true << QStringList{"Silvester", "Neujahr", "Zufahrt gesperrt"};
        QTest::newRow("recorded descending") << 0 << false << QStringList{"Zufahrt gesperrt", "Neujahr", "Silvester"};
        // The until-dates cross the other way: 31.12.1999 for "Neujahr" and 10.1.2000 for
        // "Silvester". The order therefore differs from the one by recorded date, and sorting by
        // the wrong column shows.
        QTest::newRow("until ascending") << 1 << true << QStringList{"Neujahr", "Silvester", "Zufahrt gesperrt"};
        QTest::newRow("until descending") << 1 << false << QStringList{"Zufahrt gesperrt", "Silvester", "Neujahr"};
    }
    void datesAcrossCenturies()
    {
        QFETCH(int, criterion);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);
        // The recorded date of a row is the inspection date of its entry, so entries 2 and 3 are
        // moved in time. The date column of entry_progress holds the until-date.
        openDiary(QStringLiteral(
            "UPDATE entry SET inspection_date = '1999-12-30' WHERE id = 2;\n"
            "UPDATE entry SET inspection_date = '2000-01-03' WHERE id = 3;\n"
            "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
            "roombook_number, pos, image_cnt) VALUES (20, 2, 2, 'Silvester', 1, '2000-01-10', '', '', 1, 0), "
            "(21, 3, 2, 'Neujahr', 1, '1999-12-31', '', '', 1, 0);"));
        CMfCategoryListPrintout printout(nullptr, 1, CategoryLists::Obstructions);
        // read_data fills the rows that sortRows then reorders, so it has to come first and
        // succeed.
        QVERIFY(printout.read_data(bits({ListChoice::FilterWithoutCompany}, 3), false, QDate(), QDate(), {}));
        printout.sortRows(
            criterion,
            bits(ascending ? std::initializer_list<int>{ListChoice::SortAscending} : std::initializer_list<int>{}, 2));
        QStringList got;
        for (const TableRow &r : printout.rows)
            got << r.at(0);
        QCOMPARE(got, order);
        // The printed cells keep the short date.
        const TableRow &first = printout.rows.first();
        // The anchor at the end of the cell is what excludes a four-digit year: "30.12.99"
        // matches, while in "30.12.1999" the pattern ends at "19" and two digits are left over.
        QVERIFY(first.at(2).contains(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d\\d$"))));
    }

    // Value formats of the printouts.
    void formatters_data()
    {
        // kind selects the function under test and input is its argument as text, so that one
        // table serves functions with different parameter types.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("duration 0") << "duration"
                                    << "0"
                                    << "0:00";
        QTest::newRow("duration 75") << "duration"
                                     << "75"
                                     << "1:15";
        // The sign has to be written separately: -5 minutes are 0 whole hours, and a 0 cannot
        // carry the minus.
        QTest::newRow("duration -5") << "duration"
                                     << "-5"
                                     << "-0:05";
        // 1500 minutes are 25 hours. A duration is not a time of day and must not start again at
        // 24.
        QTest::newRow("duration 1500") << "duration"
                                       << "1500"
                                       << "25:00";
        // -90 minutes are 1 hour and 30 minutes with one sign in front, not a sign on both parts.
        QTest::newRow("duration -90") << "duration"
                                      << "-90"
                                      << "-1:30";
        // Midnight counts as "no time entered" and gives an empty text. The same holds for
        // formatTime and timeSpan below.
        QTest::newRow("clock midnight") << "clock"
                                        << "00:00"
                                        << "";
        QTest::newRow("clock 07:30") << "clock"
                                     << "07:30"
                                     << "07:30";
        // Text that is no time gives an empty string instead of being passed through.
        QTest::newRow("clock text") << "clock"
                                    << "abc"
                                    << "";
        QTest::newRow("time midnight") << "time"
                                       << "00:00:00"
                                       << "";
        QTest::newRow("time 07:30") << "time"
                                    << "07:30"
                                    << "07:30";
        QTest::newRow("date") << "date"
                              << "2015-03-02"
                              << "02.03.2015";
        // There is no month 13, so the date is invalid and prints as nothing.
        QTest::newRow("date invalid") << "date"
                                      << "2015-13-40"
                                      << "";
        // The condition begins with " AND ", so it can be appended to an existing WHERE clause.
        QTest::newRow("filter") << "filter"
                                << "3,7"
                                << " AND \"entry_progress\".\"company_id\" IN (3,7)";
        // Without ids there must be no condition at all, since the caller appends the result as it
        // is.
        QTest::newRow("filter empty") << "filter"
                                      << ""
                                      << "";
        // The two times are separated by "|". With only the start given, the text has neither a
        // dash nor a gap for the end.
        QTest::newRow("span") << "span"
                              << "07:30|"
                              << "07:30 Uhr";
        // Two midnights are two missing times, so even the word "Uhr" is dropped.
        QTest::newRow("span empty") << "span"
                                    << "00:00|00:00"
                                    << "";
        QTest::newRow("span both") << "span"
                                   << "07:00|16:30"
                                   << "07:00 - 16:30 Uhr";
    }
    void formatters()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QString got;
        // For "span" the input is split at "|": "07:30|" gives "07:30" and an empty end. A kind
        // not named in this chain goes to the company filter in the last branch.
        if (kind == "duration")
            got = CMfPrintoutEquipment::formatDuration(input.toInt());
        else if (kind == "clock")
            got = CMfPrintoutEquipment::formatClockTime(input);
        else if (kind == "time")
            got = CMfTablePrintout::formatTime(input);
        else if (kind == "date")
            got = CMfTablePrintout::formatDate(input);
        else if (kind == "span")
            got = CMfCategoryListPrintout::timeSpan(input.section('|', 0, 0), input.section('|', 1));
        else {
            // SkipEmptyParts turns an empty input into an empty list. Without it "" would split
            // into one empty part, which toInt() makes the id 0.
            QList<int> ids;
            for (const QString &s : input.split(',', Qt::SkipEmptyParts))
                ids << s.toInt();
            got = CMfTablePrintout::companyFilter(QStringLiteral("entry_progress"), ids);
        }
        QCOMPARE(got, expected);
    }

    // Sharing the width: short columns get their minimums, the others share the rest.
    void shareWidths_data()
    {
        // Every row shares out a width of 1000. minimums are the least widths of the columns and
        // shares their wished fractions of the whole.
        QTest::addColumn<QVector<int>>("minimums");
        QTest::addColumn<QVector<double>>("shares");
        QTest::addColumn<QVector<int>>("widths");
        // Half of 1000 is 500 for both, well above the minimum of 10, so the shares are used
        // unchanged.
        QTest::newRow("none short") << QVector<int>{10, 10} << QVector<double>{0.5, 0.5} << QVector<int>{500, 500};
        // The second column's share of 500 is below its minimum of 700. It gets 700, and the first
        // column gets the remaining 300.
        QTest::newRow("second short") << QVector<int>{10, 700} << QVector<double>{0.5, 0.5} << QVector<int>{300, 700};
        // A share of 250 is too little for the last column. It gets 400, and the other three
        // divide the remaining 600 by their equal shares into 200 each.
        QTest::newRow("one of four") << QVector<int>{10, 10, 10, 400} << QVector<double>{0.25, 0.25, 0.25, 0.25}
                                     << QVector<int>{200, 200, 200, 400};
        // The second column would get 100 but needs 500. That leaves 500 for the first, exactly
        // its minimum, although its share alone would have been 900.
        QTest::newRow("all short") << QVector<int>{500, 500} << QVector<double>{0.9, 0.1} << QVector<int>{500, 500};
    }
    void shareWidths()
    {
        QFETCH(QVector<int>, minimums);
        QFETCH(QVector<double>, shares);
        QFETCH(QVector<int>, widths);
        QVector<int> got;
        // The result comes back through the last argument, and the return value says whether the
        // minimums fit.
        QVERIFY(CMfTablePrintout::shareWidths(1000, minimums, shares, got));
        QCOMPARE(got, widths);
        // 600 and 600 make 1200, more than the 1000 to share, so the call must report failure.
        QVERIFY(!CMfTablePrintout::shareWidths(1000, {600, 600}, {0.5, 0.5}, got));
    }

    // The materials: German quantity, temperature only when above 0, document name without its
    // counter; the measures and the plans.
    void categoryTables()
    {
        // Each material covers one rule: "Estrich" has a temperature of 0, "Kies" a text where a
        // number belongs and a whole quantity, and the last one a blank name, so it must not give
        // a row.
        openDiary(QStringLiteral(
            "INSERT INTO entry_constructionmaterial (id, entry_id, material, quantity, unit, process, company_id, "
            "material_temperature, conditions, workflow, note, document, pos) VALUES "
            "(2, 2, 'Estrich', 2.5, 'm³', 'gepumpt', 1, 0, 'trocken', '', 'Notiz', '', 1), "
            "(3, 2, 'Kies', 3, 'm³', '', NULL, 'abc', '', '', '', '', 2), "
            "(4, 2, '  ', 1, 't', '', 1, 5, '', '', '', '', 3);"));
        CMfCategoryListPrintout materials(nullptr, 2, CategoryLists::Materials);
        QVERIFY(materials.read_data(bits({ListChoice::FilterWithoutCompany}, 3), false, QDate(), QDate(), {}));
        // The first cell joins the filled fields with commas; empty fields leave no gap. 2.5
        // prints as "2,50", while the whole number 3 stays "3".
        QStringList got;
        for (const TableRow &row : materials.rows)
            got << row.at(0);
        // With company first, then those without; "abc" and 0 are no temperature.
        QCOMPARE(got, QStringList({"Estrich, 2,50 m³, gepumpt, von Firma: Bau GmbH, Verarbeitungsbedingungen: "
                                   "trocken, Notiz",
                                   "Beton, 12,50 m³, Baustofftemperatur: 12°C", "Kies, 3 m³"}));
        // With no filter bit set, only deliveries with a company are read.
        CMfCategoryListPrintout deliveries(nullptr, 1, CategoryLists::Deliveries);
        QVERIFY(deliveries.read_data(bits({}, 3), false, QDate(), QDate(), {}));
        QCOMPARE(deliveries.rows.size(), 1);
        // Number and index stand on the first line, the document on the second.
        QCOMPARE(deliveries.rows.at(0).at(0), QStringLiteral("A-12 c\nDokument: Grundriss EG.pdf"));
        QCOMPARE(deliveries.rows.at(0).at(1), QStringLiteral("Plandatum: 02.03.15"));
    }

    // A list whose table cannot be read tells which list and which read failed, in the words the
    // program has always used, and reads nothing.
    void categoryListReadErrors_data()
    {
        // where is the end of the expected message and is compared literally, class name and
        // number included. A change to these texts in the program has to be repeated here.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("where");
        QTest::newRow("obstructions") << int(Kind::ListObstructions) << "entry_progress"
                                      << "Class name: CMfPrintoutObstructions\nFunction name: read_data\nLine: 126";
        QTest::newRow("delays") << int(Kind::ListDelays) << "entry_progress"
                                << "Class name: CMfPrintoutDelays\nFunction name: read_data\nLine: 125";
        QTest::newRow("directives") << int(Kind::ListDirectives) << "entry_task"
                                    << "Class name: CMfPrintoutDirectives\nFunction name: read_data\nLine: 117";
        QTest::newRow("additional services")
            << int(Kind::ListAuxiliaryServices) << "entry_task"
            << "Class name: CMfPrintoutAuxiliaryServices\nFunction name: read_data\nLine: 117";
        QTest::newRow("materials") << int(Kind::ListMaterials) << "entry_constructionmaterial"
                                   << "Class name: CMfPrintoutMaterials\nFunction name: read_data\nLine: 193";
        QTest::newRow("measures") << int(Kind::ListMeasures) << "entry_constructionmeasure"
                                  << "Class name: CMfPrintoutMeasures\nFunction name: read_data\nLine: 157";
        QTest::newRow("plans and documents")
            << int(Kind::ListDeliveries) << "entry_scheduleddelivery"
            << "Class name: CMfPrintoutDeliveries\nFunction name: read_data\nLine: 154";
    }
    void categoryListReadErrors()
    {
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, where);
        // The diary has to be opened before the table is dropped, so that opening succeeds and the
        // list's own read is the first to miss the table.
        openDiary(QString());
        // The statement runs on the document's own connection.
        QSqlQuery drop(HNXDocument::database());
        QVERIFY2(drop.exec(QStringLiteral("DROP TABLE %1").arg(table)), qPrintable(drop.lastError().text()));
        // The answer is queued under the beginning of the message, which is the same for all
        // kinds.
        m_prompt->answer("Unable to execute statement", QMessageBox::Ok);
        // The dialog is driven here directly instead of through runDialog, which would queue a
        // file name although no file may be asked for.
        CMfMangelListeDialog dialog(nullptr, 1, kind, m_document.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.withoutCompanyBox->setChecked(true);
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        // One box, and no file dialog for a PDF of a list that could not be read.
        QCOMPARE(m_prompt->messages().size(), 1);
        QVERIFY(m_prompt->fileRequests().isEmpty());
        // The text has three parts: the fixed first line, the database's own words with the table
        // name, and the place from the data row.
        QCOMPARE(m_prompt->texts().value(0),
                 QStringLiteral("Unable to execute statement\nno such table: %1\n").arg(table) + where);
    }

    // Every table kind prints from the dialog to a PDF with its title and its cells.
    void everyTableKind_data()
    {
        // expected holds phrases looked for in the PDF's text after its line breaks have become
        // blanks, so a phrase may wrap on the page.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("obstructions") << int(Kind::ListObstructions)
                                      << QStringList{"Behinderungen:", "Zufahrt gesperrt", "Beseitigung bis: 11.03.15"};
        QTest::newRow("delays") << int(Kind::ListDelays)
                                << QStringList{"Verzüge:", "Lieferung verspätet", "Aufarbeitung bis: 12.03.15"};
        QTest::newRow("directives") << int(Kind::ListDirectives) << QStringList{"Weisungen:", "Gerüst sichern"};
        QTest::newRow("services") << int(Kind::ListAuxiliaryServices)
                                  << QStringList{"Zusatzleistungen:", "Zusätzliche Steckdosen"};
        QTest::newRow("materials") << int(Kind::ListMaterials) << QStringList{"Baustoffe:", "12,50 m³"};
        QTest::newRow("measures") << int(Kind::ListMeasures)
                                  << QStringList{"Wichtige Baumaßnahmen:", "Betonage Decke", "07:00 - 16:30 Uhr"};
        QTest::newRow("deliveries") << int(Kind::ListDeliveries)
                                    << QStringList{"Pläne und Dokumente:", "A-12 c", "Übergeben an: Muster, Bau GmbH",
                                                   "Dokument: Grundriss EG.pdf"};
        // The hours list is recognised by its trades alone; no title is expected in this row.
        QTest::newRow("hours") << int(Kind::ListTimeRecording) << QStringList{"Maurer", "Elektriker"};
        // The last phrase is the heading of the company summary. The test does not tick the box
        // for it, so the summary must already be on when the dialog opens.
        QTest::newRow("equipment") << int(Kind::ListEquipment)
                                   << QStringList{"Geräteeinsatz Zusammenfassung", "Turmdrehkran", "Zugang: 07:30 Uhr",
                                                  "Leistungszeit: 6:30 Stunden", "Geräteeinsatz nach Firmen"};
    }
    void everyTableKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        openDiary(QString());
        // The kind's number in the file name keeps the PDFs of the rows apart.
        const QString pdf = pdfPath(QStringLiteral("kind%1").arg(kind));
        // All reports, with and without company, so that the fixture's items are included
        // whichever entry they belong to.
        runDialog(kind, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            d.withoutCompanyBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        const QString t = text(pdf);
        // The failure message shows the missing phrase together with the text that was found.
        for (const QString &e : expected)
            QVERIFY2(t.contains(e), qPrintable(e + " in " + t));
        // One counter per page, and the last one reads "n/n": the single arg() fills both %1, so
        // the total is compared with the number of pages.
        const QStringList lines = pageLines(pdf);
        QCOMPARE(lines.size(), printtest::pdfPageCount(pdf));
        QCOMPARE(lines.last(), QStringLiteral("%1/%1").arg(lines.size()));
    }

    // A table with a hundred rows and one row taller than a page: pages break inside rows, the
    // tall paragraph goes on on the next pages, and the run ends.
    void longRowsAndPages()
    {
        // The ids and positions run from 101 to 200, and the id is part of the text. "Weisung 200"
        // is therefore the last of the hundred rows.
        QString sql;
        for (int i = 1; i <= 100; ++i)
            sql += QStringLiteral("INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) VALUES "
                                  "(%1, 1, 1, 'Weisung %1 mit etwas Text', 1, %1);\n")
                       .arg(100 + i);
        // 1500 words in one description make a row that no single page can hold.
        QString tall;
        for (int i = 0; i < 1500; ++i)
            tall += QStringLiteral("Wort ");
        // The tall row gets the id 99 and the position 0, below those of the hundred rows.
        sql += QStringLiteral("INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) VALUES "
                              "(99, 1, 1, '%1', 1, 0);\n")
                   .arg(tall);
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("long"));
        // No change to the controls: the rows belong to entry 1, the current entry of runDialog.
        runDialog(Kind::ListDirectives, pdf, nullptr);
        QVERIFY(QFile::exists(pdf));
        const QString t = text(pdf);
        // The last row being there shows that the run went on behind the tall row to the end of
        // the table.
        QVERIFY(t.contains(QStringLiteral("Weisung 200 mit etwas Text")));
        // The tall paragraph goes on over the pages, word by word.
        QCOMPARE(t.count(QStringLiteral("Wort")), 1500);
        const QStringList lines = pageLines(pdf);
        // The tall row alone goes over several pages, and at least three pages mean that it was
        // broken more than once.
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.last(), QStringLiteral("%1/%1").arg(lines.size()));
    }

    // Rows of many heights over many pages: the rule under the last row of a page stays inside
    // the body, above the footer, also when the row ends at the body's very bottom.
    void rulesStayInTheBody_data()
    {
        // Each row brings its own kind and the SQL that fills that list, because the two lists
        // break their pages over different tables.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sql");
        QString directives;
        QString staffing;
        // The row heights follow formulas, not random numbers, so each run gives the same pages.
        // Directive i gets i * 7 % 5 extra lines: 2 for i = 1, 4 for i = 2, 1 for i = 3. A comment
        // gets (13i + 7i²) % 97 % 5 lines: 0 for i = 1 and 4 for i = 2, and mid(1) removes the
        // line break in front of the first.
        for (int i = 1; i <= 160; ++i) {
            directives +=
                QStringLiteral("INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) "
                               "VALUES (%1, 1, 1, '%2', 1, %1);\n")
                    .arg(100 + i)
                    .arg(QStringLiteral("Weisung %1").arg(i) + QStringLiteral("\nweiter").repeated(i * 7 % 5));
            // Comments of none to four lines, mixed so that the last row of several pages ends
            // within half a line of the body's bottom.
            staffing += QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                       "person_type, man_hours, pos) VALUES (%1, 1, %2, '%3', 2, 'Maurer', 16, %1);\n"
                                       "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                       "person_type, time_from, time_to, breaks, hours, pos) VALUES (%1, 1, %1, 2, "
                                       "'Maurer', '07:00', '15:00', 0, 8, 1);\n")
                            .arg(100 + i)
                            .arg(1 + i % 2)
                            .arg(QStringLiteral("\nKolonne %1").arg(i).repeated((13 * i + 7 * i * i) % 97 % 5).mid(1));
        }
        QTest::newRow("directives") << int(Kind::ListDirectives) << directives;
        // The staffing rows alternate between companies 1 and 2, since 1 + i % 2 is 2 for odd and
        // 1 for even i.
        QTest::newRow("hours") << int(Kind::ListTimeRecording) << staffing;
    }
    void rulesStayInTheBody()
    {
        QFETCH(int, kind);
        QFETCH(QString, sql);
        // The footer text is a single word without an umlaut, so that it comes back as one word of
        // the PDF and can be compared directly.
        openDiary(QStringLiteral("UPDATE hnx SET footer_left = 'Fusszeilentext', show_footerleft = 1;\n") + sql);
        const QString pdf = pdfPath(QStringLiteral("rules"));
        runDialog(kind, pdf, nullptr);
        QVERIFY(QFile::exists(pdf));
        const int pages = printtest::pdfPageCount(pdf);
        // Five pages give several page ends to look at; with fewer, the mix of row heights would
        // hardly meet the bottom of the body.
        QVERIFY(pages >= 5);
        // Maps each page to the upper edge of its footer word, in points from the top.
        QHash<int, double> footerTop;
        for (const printtest::PdfWord &word : printtest::pdfWords(pdf))
            if (word.text == QLatin1String("Fusszeilentext"))
                footerTop.insert(word.page, word.box.top());
        QStringList faults;
        const int dpi = 100;
        for (int page = 1; page <= pages; ++page) {
            // Checked before the value is used: for a page without the word, the hash would give
            // 0, and every rule on the page would count as too low.
            QVERIFY(footerTop.contains(page));
            // In this format a pixel is one byte, so the scan line can be indexed by x directly.
            const QImage image = printtest::pdfPageImage(pdf, page, dpi).convertToFormat(QImage::Format_Grayscale8);
            for (int y = 0; y < image.height(); ++y) {
                const uchar *line = image.constScanLine(y);
                int dark = 0;
                // Adds up the pixels darker than 160 of 255; a comparison counts as 1 or 0.
                for (int x = 0; x < image.width(); ++x)
                    dark += line[x] < 160;
                // Converts the pixel row into points, the unit of the word boxes: row 1000 at 100
                // dpi lies at 720 points.
                const double top = y * 72.0 / dpi;
                // A line dark over more than half of the page's width is taken for a rule, as a
                // line of text has too many gaps for that. The 0.5 point makes a rule that just
                // touches the footer count as a fault too.
                if (dark > image.width() / 2 && top >= footerTop.value(page) - 0.5)
                    faults << QStringLiteral("rule at %1 pt on page %2, footer at %3 pt")
                                  .arg(top)
                                  .arg(page)
                                  .arg(footerTop.value(page));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // The suggested PDF name keeps the project's name: a folder separator in it becomes "-", a
    // name too long for the file system is shortened to fit, and the suggestion is written
    // without a complaint.
    void suggestedPdfNames_data()
    {
        // start is the text that the suggestion must begin with; how it ends is the same for all
        // rows and is checked in the test.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("start"); // how the suggested name begins
        // Both the slash and the backslash become "-", and the rest of the name stays.
        QTest::newRow("slash") << QStringLiteral("Bau/Abschnitt 1\\Nord") << QStringLiteral("Bau-Abschnitt 1-Nord - ");
        // "Ä" takes two bytes in UTF-8, so 150 letters make 300 bytes. A limit counted in
        // characters would miss this.
        QTest::newRow("300 bytes") << QStringLiteral("Ä").repeated(150) << QStringLiteral("ÄÄÄÄÄÄ");
        // Each "e" with its combining accent takes three bytes and two code units. A cut at an
        // arbitrary unit could leave the accent behind without its letter.
        QTest::newRow("combining marks") << QStringLiteral("e\u0301").repeated(100) << QStringLiteral("e\u0301e");
    }
    void suggestedPdfNames()
    {
        QFETCH(QString, project);
        QFETCH(QString, start);
        openDiary(QStringLiteral("INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) VALUES "
                                 "(101, 1, 1, 'Weisung', 1, 1);"));
        // Opens a fresh dialog for each answer: the first run looks at the suggestion, the second
        // one saves under it.
        const auto run = [&](const QString &answer) {
            CMfMangelListeDialog dialog(nullptr, 1, Kind::ListDirectives, m_document.get());
            dialog.projectName = project;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            m_prompt->answerFile("Speichern als PDF-Dokument", answer);
            QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        };
        run(QString()); // cancelled: only the suggestion is looked at
        QCOMPARE(m_prompt->fileRequests().size(), 1);
        // fileName() returns the part behind the last separator. If a "/" had stayed in the
        // project name, the beginning would be lost and the next check would fail.
        const QString suggested = QFileInfo(m_prompt->fileRequests().last().directory).fileName();
        QVERIFY2(suggested.startsWith(start), qPrintable(suggested));
        QVERIFY2(suggested.endsWith(QStringLiteral(" - Weisungen.pdf")), qPrintable(suggested));
        // The limit is 255 bytes of the encoded name, not 255 characters.
        QVERIFY2(QFile::encodeName(suggested).size() <= 255, qPrintable(suggested));
        // Shortened no more than needed, and never inside a character.
        const QString kept = suggested.left(suggested.size() - QStringLiteral(" - Weisungen.pdf").size());
        // Only for shortened names. With the slashes replaced one for one, the first row keeps its
        // length and skips this block.
        if (kept.size() < project.size()) {
            QVERIFY(project.startsWith(kept));
            // The fixed ending takes 16 bytes, which leaves 239. That holds 119 "Ä" with 238
            // bytes, and two more would make 258 in total. Of the accented "e" 79 fit with 237
            // bytes, and one more would make 256.
            QVERIFY(QFile::encodeName(kept + project.mid(kept.size(), 2) + " - Weisungen.pdf").size() > 255);
            // The first character left out must not be a combining mark, or it would have been cut
            // off the last letter kept.
            QVERIFY(!project.at(kept.size()).isMark());
        }
        // The second run saves under the suggested name itself, so the file system has to accept
        // it as it is.
        const QString pdf = m_dir.filePath(suggested);
        run(pdf);
        QVERIFY2(m_prompt->messages().isEmpty(), qPrintable(m_prompt->messages().value(0).text));
        QVERIFY(QFile::exists(pdf));
        QVERIFY(printtest::pdfText(pdf).contains(QStringLiteral("Weisung")));
    }

    // An unbreakable word wider than the column: the font shrinks with one warning; when even 6
    // points do not fit, the word is broken over lines at that size and the list still prints.
    void fontFitting_data()
    {
        // length is the number of letters in one unbroken word. Both lengths lead to the same
        // message; they differ in whether the word still fits on a line in the end.
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("shrinks") << 70 << "Die Schriftgröße wurde herabgesetzt";
        QTest::newRow("breaks the word") << 400 << "Die Schriftgröße wurde herabgesetzt";
    }
    void fontFitting()
    {
        QFETCH(int, length);
        QFETCH(QString, message);
        // QString(length, 'W') repeats the letter. There is no place in it where the text could
        // wrap.
        openDiary(QStringLiteral("UPDATE entry_task SET description = '%1' WHERE id = 1;").arg(QString(length, 'W')));
        const QString pdf = pdfPath(QStringLiteral("fit%1").arg(length));
        runDialog(Kind::ListDirectives, pdf, nullptr);
        // Exactly one message: making the font smaller in several steps must not be reported at
        // each step.
        QCOMPARE(m_prompt->messages().size(), 1);
        QVERIFY2(m_prompt->saw(message), qPrintable(m_prompt->texts().join("|")));
        QVERIFY(QFile::exists(pdf));
        // Every W of the word, on one line or over several.
        int printed = 0;
        // Only runs of ten or more count, so the "W" of "Weisungen" adds nothing. A word broken
        // over lines gives several runs, whose lengths are added up.
        auto runs = QRegularExpression(QStringLiteral("W{10,}")).globalMatch(printtest::pdfText(pdf));
        while (runs.hasNext())
            printed += runs.next().capturedLength();
        QCOMPARE(printed, length);
    }

    // A word longer than a line (a file name, a link) in a defect or a plan prints whole, broken
    // over lines in its column; the other words of its text stay whole and nothing leaves the
    // column.
    void wordLongerThanLine_data()
    {
        // sql has a placeholder for the description, as the two kinds keep the text in different
        // tables.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("sql");
        QTest::newRow("defect") << int(Kind::ListDefects)
                                << "UPDATE entry_progress SET description = '%1' WHERE id = 2;";
        QTest::newRow("plan") << int(Kind::ListDeliveries)
                              << "UPDATE entry_scheduleddelivery SET comment = '%1' WHERE id = 1;";
    }
    void wordLongerThanLine()
    {
        QFETCH(int, kind);
        QFETCH(QString, sql);
        // No blank, slash or hyphen: nowhere to wrap it.
        const QString link = QStringLiteral("Ausfuehrungsplan_Grundriss_Erdgeschoss_").repeated(4).left(150);
        // The long word stands between ordinary words, so that the test also sees whether those
        // are left unbroken.
        openDiary(sql.arg(QStringLiteral("Riss ausführlich beschrieben unter ") + link + QStringLiteral(" bitte")));
        const QString pdf = pdfPath(QStringLiteral("long-word"));
        runDialog(kind, pdf, [](CMfMangelListeDialog &d) { d.allReportsRadio->setChecked(true); });
        QVERIFY2(QFile::exists(pdf), qPrintable(m_prompt->texts().join("|")));
        // The user must not be sent away to choose another font size.
        QVERIFY(!m_prompt->saw(QStringLiteral("Bitte wählen Sie eine Schriftgröße")));
        // the list is set in the smallest size, and the user is told so
        QVERIFY(m_prompt->sawTexts({QStringLiteral(
            "Die Schriftgröße wurde herabgesetzt, damit alles auf die Seiten passt:\n\u2022 Tabelle")}));
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        // The lines of the word start at its column's left edge, one below the other.
        double left = -1;
        QStringList wordsText;
        // One pass collects the texts, finds the column's left edge and checks the right edge of
        // each word.
        for (const printtest::PdfWord &word : words) {
            wordsText << word.text;
            // The first word that the link begins with, compared by up to 20 characters, fixes the
            // left edge; left stays -1 until then and is set once.
            if (left < 0 && link.startsWith(word.text.left(20)))
                left = word.box.left();
            // A4 is about 595 points wide, so 590 is just inside the paper.
            QVERIFY2(word.box.right() < 590, qPrintable(word.text));
        }
        QVERIFY2(left >= 0, qPrintable(wordsText.join(' ')));
        QList<printtest::PdfWord> pieces;
        // Collects what starts within one point of that edge. Lines of ordinary words in the
        // column are included, which is why the link is looked for inside the joined text and not
        // compared with it.
        for (const printtest::PdfWord &word : words)
            if (qAbs(word.box.left() - left) < 1)
                pieces << word;
        // Page first, then height, because the word may go on over a page break.
        std::sort(pieces.begin(), pieces.end(), [](const printtest::PdfWord &a, const printtest::PdfWord &b) {
            return a.page != b.page ? a.page < b.page : a.box.top() < b.box.top();
        });
        QString column;
        // The pieces are joined without anything between them, so a hyphen added at a break would
        // make the comparison fail.
        for (const printtest::PdfWord &piece : pieces)
            column += piece.text;
        QVERIFY2(column.contains(link), qPrintable(column));
        // The neighbouring words must each appear as one piece, although the word between them is
        // broken.
        for (const char *whole : {"Riss", "ausführlich", "beschrieben", "unter", "bitte"})
            QVERIFY2(wordsText.contains(QString::fromUtf8(whole)), whole);
        const QStringList overlapping = printtest::overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

    // A word wider than a caption's box (a file name as the photo's title, a long word in the
    // defect) is hyphenated over lines in the annex: its pieces give the whole word, nothing
    // stands right of the body, and no caption runs over a photo, beside a landscape, under two
    // portraits or between portraits and the landscape below them. The portraits above a
    // landscape keep their captions to five lines: the defect's text is cut there with "usw...",
    // the photo's title, date and company never.
    void annexCaptionsBreakLongWords_data()
    {
        QTest::addColumn<QString>("shapes"); // L landscape, P portrait, in the defect's order
        QTest::addColumn<QString>("where");  // the photos' title or the defect's description
        QTest::addColumn<int>("whole");      // captions that show the word whole
        // 142 characters and ".jpg" make 146.
        const QString title = QStringLiteral("Nordfassade_Achse_3_Riss_Detail_").repeated(5).left(142) + ".jpg";
        // The repeated word has 20 letters, so ten of them make 200. The test checks both lengths
        // again.
        const QString word = QStringLiteral("Riss %1 bitte").arg(QStringLiteral("Stoßfugenüberprüfung").repeated(10));
        // The letters of shapes also give the number of photos, and whole is how many of their
        // captions may not be cut.
        QTest::newRow("landscape, 146-character title") << "L" << title << 1;
        QTest::newRow("landscape, 200-letter word in the defect") << "L" << word << 1;
        QTest::newRow("portrait pair, 146-character title") << "PP" << title << 2;
        QTest::newRow("portrait pair, 200-letter word in the defect") << "PP" << word << 2;
        // Titles are kept in all three captions, even above the landscape.
        QTest::newRow("portraits above a landscape, 146-character title") << "PPL" << title << 3;
        // The two portraits have their defect text cut, so only the landscape's caption shows the
        // word whole.
        QTest::newRow("portraits above a landscape, 200-letter word in the defect") << "PPL" << word << 1;
    }
    void annexCaptionsBreakLongWords()
    {
        QFETCH(QString, shapes);
        QFETCH(QString, where);
        QFETCH(int, whole);
        // The description begins with "Riss " and the title does not, which tells the two uses of
        // the column apart.
        const bool inTitle = !where.startsWith(QLatin1String("Riss "));
        // The second of the three parts separated by blanks is the long word itself.
        const QString word = inTitle ? where : where.section(QLatin1Char(' '), 1, 1);
        // Ties the lengths to the names of the data rows, so that changing a text without its row
        // name is noticed.
        QCOMPARE(word.size(), inTitle ? 146 : 200);
        QString sql = imageSql(11, jpeg(m_dir.filePath(QStringLiteral("l.jpg")), 400, 300, Qt::red), 400, 300) +
                      imageSql(12, jpeg(m_dir.filePath(QStringLiteral("p.jpg")), 300, 400, Qt::blue), 300, 400);
        // Creates one photo for each letter, with ids from 1 in the order of shapes, all linked to
        // defect 2.
        for (int i = 0; i < shapes.size(); ++i)
            sql += photoSql(1 + i, 1, shapes.at(i) == QLatin1Char('L') ? 11 : 12, QStringLiteral("1"),
                            QStringLiteral("2"));
        // The stored picture count of the defect is kept equal to the photos linked to it.
        sql += QStringLiteral("UPDATE entry_progress SET image_cnt = %1 WHERE id = 2;\n").arg(shapes.size());
        if (inTitle)
            sql += QStringLiteral("UPDATE entry_photo SET caption = '%1';\n").arg(where);
        else
            sql += QStringLiteral("UPDATE entry_progress SET description = '%1' WHERE id = 2;\n").arg(where);
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("annex-long-word"));
        // Without thumbnails in the list, the annex is where the photos appear.
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.imagesInListBox->setChecked(false);
            d.imagesAsAnnexBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        // The word in the defect makes the table's font smaller.
        QCOMPARE(m_prompt->saw(QStringLiteral("Die Schriftgröße wurde herabgesetzt")), !inTitle);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        const int pages = printtest::pdfPageCount(pdf);
        QStringList faults;
        int annexPages = 0;
        int cut = 0;
        int found = 0;
        const int dpi = 100;
        // Works page by page, because columns, headline and picture positions have a meaning only
        // within one page.
        for (int page = 1; page <= pages; ++page) {
            QList<printtest::PdfWord> onPage;
            double bodyRight = -1; // the right-aligned headline ends at the body's right edge
            for (const printtest::PdfWord &w : words) {
                if (w.page != page)
                    continue;
                onPage << w;
                // "Nord" within the top 100 points belongs to the headline; the same word further
                // down is ignored.
                if (w.text == QLatin1String("Nord") && w.box.top() < 100)
                    bodyRight = w.box.right();
            }
            // Pages without a defect's caption, such as those of the table, are skipped.
            if (!printtest::pdfText(pdf, page).contains(QStringLiteral("zu Mangel:")))
                continue;
            ++annexPages;
            // Without the headline there would be no edge to measure against, so the page may not
            // go on without it.
            QVERIFY(bodyRight > 0);
            // Pieces in the order of their captions: the left column, then the right one.
            std::sort(onPage.begin(), onPage.end(), [](const printtest::PdfWord &a, const printtest::PdfWord &b) {
                // 297 points is about half of the A4 width and separates the two columns.
                const bool aRight = a.box.left() > 297, bRight = b.box.left() > 297;
                // If just one of the two words is on the right, the left one comes first.
                if (aRight != bRight)
                    return bRight;
                // Words whose tops differ by no more than one point are on the same line and are
                // then ordered from left to right.
                if (qAbs(a.box.top() - b.box.top()) > 1)
                    return a.box.top() < b.box.top();
                return a.box.left() < b.box.left();
            });
            // Rebuilds the running text: a piece ending in a hyphen loses it and is joined to the
            // next one directly, and other words get a blank behind them. "Stoß-" and "fugen"
            // become "Stoßfugen ".
            QString joined;
            for (const printtest::PdfWord &w : onPage)
                joined += w.text.endsWith(QLatin1Char('-')) ? w.text.chopped(1) : w.text + QLatin1Char(' ');
            found += joined.count(word);
            // A caption that was cut shows "usw...", so counting it gives the number of cut
            // captions.
            cut += joined.count(QStringLiteral("usw..."));
            const QImage image = printtest::pdfPageImage(pdf, page, dpi);
            for (const printtest::PdfWord &w : onPage) {
                // Half a point is allowed for rounding in the measured boxes.
                if (w.box.right() > bodyRight + 0.5)
                    faults << QStringLiteral("\"%1\" ends at %2 pt right of the body (%3 pt) on page %4")
                                  .arg(w.text)
                                  .arg(w.box.right())
                                  .arg(bodyRight)
                                  .arg(page);
                // A word over a photo has the photo's colour inside its box.
                if (printtest::colouredPixels(image, w.box, dpi) > 0)
                    faults << QStringLiteral("\"%1\" over a photo on page %2").arg(w.text).arg(page);
            }
        }
        QVERIFY(annexPages > 0);
        QVERIFY2(found == whole, qPrintable(QStringLiteral("%1 captions with the whole word").arg(found)));
        // Each caption is either whole or cut once: three photos with one whole caption must give
        // two cuts.
        QCOMPARE(cut, shapes.size() - whole);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Flat panoramas beside portraits with titles of 146 to 200 characters: every photo of the
    // annex keeps its date and firm lines, and its whole title, as the caption beside a panorama
    // takes the room up to the next photo, not only the panorama's own height; no caption runs
    // over another or off the paper.
    void annexKeepsDateAndFirmOfEveryPhoto()
    {
        // The widths and heights give ratios of 4.8 and 3.2 to 1 for the panoramas and a portrait
        // of 3 to 4. Each shape has a colour and an image id of its own.
        QString sql = imageSql(11, jpeg(m_dir.filePath(QStringLiteral("wide.jpg")), 2400, 500, Qt::red), 2400, 500) +
                      imageSql(12, jpeg(m_dir.filePath(QStringLiteral("flat.jpg")), 1600, 500, Qt::green), 1600, 500) +
                      imageSql(13, jpeg(m_dir.filePath(QStringLiteral("p.jpg")), 300, 400, Qt::blue), 300, 400);
        // W is the wide panorama, F the flatter one and P the portrait. The sequence of 16 puts
        // the shapes before and after each other in different combinations.
        const QString shapes = QStringLiteral("WFWPFWWPPFWFPPWF");
        // The number in the text makes each title different, so a title that is missing cannot be
        // replaced by that of a neighbour.
        const QString words = QStringLiteral("Panorama der Nordfassade Achse %1 mit Gerüst, Kran und Baustraße im "
                                             "Abschnitt Ost, aufgenommen vom Dach des Nachbarhauses bei Sonne; ");
        QStringList titles;
        for (int i = 0; i < shapes.size(); ++i) {
            const QChar shape = shapes.at(i);
            sql += photoSql(1 + i, 1,
                            shape == QLatin1Char('W')   ? 11
                            : shape == QLatin1Char('F') ? 12
                                                        : 13,
                            QStringLiteral("1"), QStringLiteral("2"));
            // The length grows evenly with the index: 146 for the first photo, 146 + 15 * 54 / 15
            // = 200 for the last.
            const QString title = QString(words.arg(i + 1)).repeated(3).left(146 + i * 54 / (shapes.size() - 1));
            // A title cut at a blank ends in one. It is simplified here because the PDF's text
            // below is simplified as well.
            titles << title.simplified();
            sql += QStringLiteral("UPDATE entry_photo SET caption = '%1' WHERE id = %2;\n").arg(title).arg(1 + i);
        }
        sql += QStringLiteral("UPDATE entry_progress SET image_cnt = %1 WHERE id = 2;\n"
                              "UPDATE company SET telephone = '0761 1234567', email = 'info@bau.example' "
                              "WHERE id = 1;\n")
                   .arg(shapes.size());
        openDiary(sql);
        const QString pdf = pdfPath(QStringLiteral("annex-panoramas"));
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.imagesInListBox->setChecked(false);
            d.imagesAsAnnexBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        int dates = 0, firms = 0;
        // Each caption has one label for the date and one for the firm, so the counts must equal
        // the number of photos.
        for (const printtest::PdfWord &w : printtest::pdfWords(pdf)) {
            dates += w.text == QLatin1String("Datum:");
            firms += w.text == QLatin1String("Firma:");
        }
        QCOMPARE(dates, shapes.size());
        QCOMPARE(firms, shapes.size());
        // The pages are read in reading order, since a title broken over lines has to come out as
        // one connected string.
        QString shown;
        for (int page = 1; page <= printtest::pdfPageCount(pdf); ++page)
            shown += printtest::pdfText(pdf, page, printtest::TextOrder::Reading) + QLatin1Char('\n');
        shown = shown.simplified();
        // Not one caption may be cut on these pages.
        QVERIFY(!shown.contains(QStringLiteral("usw...")));
        for (const QString &title : qAsConst(titles))
            QVERIFY2(shown.contains(QStringLiteral("Fototitel: ") + title), qPrintable(title));
        const QStringList faults = printtest::textLayerFaults(pdf);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Photos the mobile app brought in are stored as the phone wrote them, turned upright only
    // by their EXIF orientation; a thumbnail comes with an orientation of its own, or made from
    // the same stored pixels without one. The thumbnail under the defect's row and the photo of
    // the annex stand upright, with the red block where the turn takes it.
    void phonePhotosStandUpright_data()
    {
        // The orientations are EXIF values: 6 and 8 both stand for a quarter turn, in opposite
        // directions.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("thumbnailOrientation"); // 1: no turn of its own
        QTest::addColumn<bool>("annex");
        QTest::newRow("thumbnail turned right (6)") << 6 << 6 << false;
        QTest::newRow("thumbnail turned left (8)") << 8 << 8 << false;
        // The thumbnail carries no turn, so it has to be turned by the orientation of the photo it
        // was made from. A thumbnail with a value of its own, as in the rows before, must not be
        // turned twice.
        QTest::newRow("thumbnail of the stored pixels, 6") << 6 << 1 << false;
        QTest::newRow("thumbnail of the stored pixels, 8") << 8 << 1 << false;
        QTest::newRow("annex, 6") << 6 << 1 << true;
        QTest::newRow("annex, 8") << 8 << 1 << true;
    }
    void phonePhotosStandUpright()
    {
        QFETCH(int, orientation);
        QFETCH(int, thumbnailOrientation);
        QFETCH(bool, annex);
        // Returns the path, or an empty string if the file could not be opened or written. The
        // file is closed when the lambda ends, so its content is complete before the SQL reads it.
        const auto write = [&](const QString &name, int turn) {
            QFile file(m_dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(turnedpictures::phoneJpeg(turn)) > 0 ? file.fileName()
                                                                                                      : QString();
        };
        const QString picture = write(QStringLiteral("phone.jpg"), orientation);
        const QString thumbnail = write(QStringLiteral("phone-thumbnail.jpg"), thumbnailOrientation);
        QVERIFY(!picture.isEmpty() && !thumbnail.isEmpty());
        // readfile() takes the bytes in when the SQL is run, so both files have to exist before
        // openDiary.
        openDiary(QStringLiteral("INSERT INTO image VALUES (11, readfile('%1'), 'image/jpeg', 40, 30, "
                                 "readfile('%2'), 'image/jpeg', 40, 30);\n")
                      .arg(picture, thumbnail) +
                  photoSql(1, 1, 11, QStringLiteral("1"), QStringLiteral("2")) +
                  QStringLiteral("UPDATE entry_progress SET image_cnt = 1 WHERE id = 2;\n"));
        const QString pdf = pdfPath(QStringLiteral("phone photo"));
        runDialog(Kind::ListDefects, pdf, [annex](CMfMangelListeDialog &d) {
            // Exactly one of the two outputs is on, which is why the PDF must contain one image.
            d.imagesInListBox->setChecked(!annex);
            d.imagesAsAnnexBox->setChecked(annex);
        });
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfImageCount(pdf), 1);
        turnedpictures::Drawn drawn;
        // Goes through the pages until the photo's box is found; the annex picture is not on the
        // first page.
        for (int page = 1; page <= printtest::pdfPageCount(pdf) && drawn.box.isEmpty(); ++page)
            drawn = turnedpictures::drawnPhoto(printtest::pdfPageImage(pdf, page, 100));
        QVERIFY2(drawn.upright(),
                 qPrintable(
                     QStringLiteral("drawn %1 x %2 pixels at 100 dpi").arg(drawn.box.width()).arg(drawn.box.height())));
        // The shape alone would not show a turn in the wrong direction, as both quarter turns give
        // a portrait. The corner with the red block tells them apart.
        QCOMPARE(drawn.redCorner, turnedpictures::uprightRedCorner(orientation));
    }

    // A caption beside a panorama of the annex gets no less than its title, date and firm and a
    // line more. Cut to that, it keeps what the photo shows: the defect's first words stand on
    // that line before "usw...", after the photo's number where the width holds both, in its
    // place where it does not.
    void annexCaptionKeepsTheDefectsName_data()
    {
        // numbered says whether the first line has room for "Bild 1 von 2 zu Mangel:" together
        // with the first word of the defect.
        QTest::addColumn<double>("millimetres"); // the caption's width
        QTest::addColumn<bool>("numbered");      // the number line stays before the defect
        QTest::newRow("beside a panorama, 70 mm") << 70.0 << true;
        QTest::newRow("across the body, 150 mm") << 150.0 << true;
        QTest::newRow("no room for both, 36 mm") << 36.0 << false;
        QTest::newRow("number line over two lines, 25 mm") << 25.0 << false;
    }
    void annexCaptionKeepsTheDefectsName()
    {
        QFETCH(double, millimetres);
        QFETCH(bool, numbered);
        // The description is long enough to be cut at each of the widths.
        openDiary(readableDefectSql() +
                  QStringLiteral("UPDATE entry_progress SET description = 'Setzungsriss im Außenputz zwischen Achse 3 "
                                 "und 4, etwa zwei Meter lang und bis drei Millimeter breit, durchgehend bis zum "
                                 "Mauerwerk' WHERE id = 2;\n"));
        // Calls the printout's own caption functions without a dialog or PDF, so that the width
        // can be set exactly.
        CMfMangelPrintout list(nullptr, 1);
        QList<TextCell> cells;
        QImage picture;
        QVERIFY(list.readPhoto(1, &picture, &cells, 1));
        const QString caption = list.captionWithDatedTail(cells);
        QImage page(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
        // 150 dots per inch are 150 / 0.0254, or about 5906 dots per metre. Text measured on the
        // image then has its real size on paper.
        page.setDotsPerMeterX(5906);
        page.setDotsPerMeterY(5906);
        QPainter painter(&page);
        painter.setFont(QFont(QStringLiteral("Arial"), 8));
        // Millimetres to pixels at 150 dpi: 70 mm are 413 pixels, 36 mm are 212.
        const int width = int(millimetres * 150 / 25.4);
        const int lineHeight = list.lineRect(&painter, CMfPrintout::MeasureText).height();
        // The number of lines that title, date and firm need at this width; they are more in a
        // narrow caption, where they wrap.
        const int tail = list.captionTailLines(&painter, width, caption);
        // The box is one line higher than that tail, so a single line is left for the number and
        // the defect.
        const QStringList drawn =
            list.boxedCaption(&painter, QRect(0, 0, width, (tail + 1) * lineHeight), caption, true, nullptr);
        // Neither a line of the tail may be missing nor an additional one be drawn.
        QCOMPARE(drawn.size(), tail + 1);
        const QString cut = drawn.first();
        QVERIFY2(cut.endsWith(QStringLiteral(" usw...")), qPrintable(cut));
        QVERIFY2(cut.contains(QStringLiteral("Setzungsriss")), qPrintable(cut));
        // Checks both directions: where the two do not fit together, the line must not begin with
        // the number.
        QVERIFY2(cut.startsWith(QStringLiteral("Bild 1 von 2 zu Mangel: Setzungsriss")) == numbered, qPrintable(cut));
        // The title follows directly on the cut line, so nothing of the tail was given up for the
        // defect.
        QVERIFY2(drawn.at(1).startsWith(QStringLiteral("Fototitel: Foto 1")), qPrintable(drawn.join('|')));
        for (const QString &line : drawn)
            QVERIFY2(painter.fontMetrics().horizontalAdvance(line) <= width, qPrintable(line));
    }

    // The annex shows a defect's photos in the order the user gave them, numbered in it, as the
    // thumbnails under the row do.
    void annexPhotosInUsersOrder()
    {
        // Photos 1, 2 and 5 belong to defect 2. With pos = 10 - id they get the positions 9, 8 and
        // 5, which reverses their order by id.
        openDiary(readableDefectSql() + photoSql(5, 1, 12, QStringLiteral("1"), QStringLiteral("2")) +
                  QStringLiteral("UPDATE entry_progress SET image_cnt = 3 WHERE id = 2;\n"
                                 "UPDATE entry_photo SET pos = 10 - id;\n"));
        const QString pdf = pdfPath(QStringLiteral("photo-order"));
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            d.withoutCompanyBox->setChecked(false);
            d.imagesAsAnnexBox->setChecked(true);
            // Photo 4 has no defect and is left out, so that just the three numbered captions
            // remain.
            d.unrelatedImagesBox->setChecked(false);
        });
        QVERIFY(QFile::exists(pdf));
        // Each caption: its number, then the defect, then the photo's title.
        const QRegularExpression caption(QStringLiteral("Bild (\\d) von 3 zu Mangel:.*?Foto (\\d)"),
                                         QRegularExpression::DotMatchesEverythingOption);
        // Each item pairs the printed number with the photo's title: "1=5" is the first picture,
        // showing photo 5.
        QStringList order;
        // Searching page by page keeps a match from beginning in the last caption of one page and
        // ending on the next.
        for (int page = 1; page <= printtest::pdfPageCount(pdf); ++page) {
            auto it = caption.globalMatch(printtest::pdfText(pdf, page));
            while (it.hasNext()) {
                const QRegularExpressionMatch m = it.next();
                order << m.captured(1) + QLatin1Char('=') + m.captured(2);
            }
        }
        QCOMPARE(order, QStringList({"1=5", "2=2", "3=1"}));
    }

    // The annex captions write the photo's date in the language's short form.
    void annexDatesInLanguage_data()
    {
        // The expected text includes the label, so the date is looked for in the caption.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Datum: 02.03.15";
        // The same day, 2 March 2015, has the month first here, while the Spanish row has the day
        // first.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Datum: 3/2/15";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "Datum: 2/3/15";
    }
    void annexDatesInLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        openDiary(readableDefectSql());
        // A default-constructed QLocale is a copy of the present default, so it has to be taken
        // before setDefault.
        const QLocale before;
        QLocale::setDefault(locale);
        const QString pdf = pdfPath(QStringLiteral("annex-dates"));
        runDialog(Kind::ListDefects, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            d.imagesAsAnnexBox->setChecked(true);
        });
        // The default is put back before the first check that can end the test, as later tests
        // expect it unchanged.
        QLocale::setDefault(before);
        const QString t = text(pdf);
        QVERIFY2(t.contains(date), qPrintable(t));
        // The long form with a four-digit year must not appear in any of the languages.
        QVERIFY(!t.contains(QStringLiteral("02.03.2015")));
    }

    // The firm list of the selection dialog shows each firm's name and trade whole, in the
    // program's languages: the list widens to its longest entry, and an entry wider than the
    // room the screen leaves wraps instead of running out of view.
    void firmListShowsWholeNames_data()
    {
        // Three kinds, two languages and two names give 12 rows.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language"); // translation file, empty: German
        QTest::addColumn<QString>("name");
        const QString usual = QStringLiteral("Bauunternehmung Hartmann GmbH & Co. KG");
        const QString long_ = QStringLiteral("Arbeitsgemeinschaft Neubau Rathaus Musterstadt Nord Hochbau Tiefbau "
                                             "Elektrotechnik Haustechnik GmbH & Co. KG");
        // The inner loop uses an empty string for German, which needs no translation file; in the
        // row's name it is shown as "de".
        for (const auto &kind :
             {std::make_pair("hours", int(Kind::ListTimeRecording)),
              std::make_pair("equipment", int(Kind::ListEquipment)), std::make_pair("defects", int(Kind::ListDefects))})
            for (const char *language : {"", "es"}) {
                QTest::addRow("%s, %s", kind.first, *language ? language : "de") << kind.second << language << usual;
                QTest::addRow("%s, %s, long name", kind.first, *language ? language : "de")
                    << kind.second << language << long_;
            }
    }
    void firmListShowsWholeNames()
    {
        QFETCH(int, kind);
        QFETCH(QString, language);
        QFETCH(QString, name);
        // Declared before the scope guard, so it still exists when the guard removes it at the
        // end.
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load(QStringLiteral("hnx_") + language,
                                    qEnvironmentVariable("HNX_BIN_DIR") + QStringLiteral("/../Translations")));
            QCoreApplication::installTranslator(&translator);
        }
        // Removes the translation on each way out, including a QVERIFY that fails. If nothing was
        // installed, the call has no effect.
        const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        // Company 2 gets the long name and a trade, so the list has a long entry among its others.
        openDiary(QStringLiteral("UPDATE company SET company = '%1', type = 'Rohbau und Erdarbeiten' WHERE id = 2;")
                      .arg(name));
        CMfMangelListeDialog dialog(nullptr, 1, kind, m_document.get());
        dialog.show();
        // Waiting for the window matters here, as the list's width and item positions are settled
        // only once it is laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QListWidget *list = dialog.companyList;
        QVERIFY(list->count() >= 2);
        QStringList cut;
        // Checks each entry, and collects the ones that are cut with their measurements.
        for (int i = 0; i < list->count(); ++i) {
            // The rectangle is in the coordinates of the viewport, so it can be compared with the
            // viewport's width.
            const QRect shown = list->visualItemRect(list->item(i));
            const QString text = list->item(i)->text();
            // Every word of the entry within the list's view: wrapped, a line is never wider than it.
            const int needed =
                list->fontMetrics().boundingRect(QRect(0, 0, shown.width(), 10000), Qt::TextWordWrap, text).width();
            // An entry counts as cut if it reaches beyond the view, if one of its words is wider
            // than the item, or if the item is lower than one line of text.
            if (shown.right() > list->viewport()->width() || needed > shown.width() ||
                shown.height() < list->fontMetrics().height())
                cut << QStringLiteral("%1 at %2,%3 %4x%5 in %6")
                           .arg(text)
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(list->viewport()->width());
        }
        // When the temporary directory is set to be kept, a picture of the dialog is stored there
        // for looking at.
        if (!m_dir.autoRemove())
            dialog.grab().save(m_dir.filePath(QStringLiteral("firmlist-%1.png").arg(QTest::currentDataTag())));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // A maximum of 0 means there is nothing to scroll sideways to.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
    }

    // The equipment list: groups, totals, the company summary and odd times.
    void equipment()
    {
        // The second use of the crane has midnight as its arrival, meaning none, and more downtime
        // than operating time. The digger has an unknown company 77, a time that cannot be read,
        // no operating time and a negative downtime.
        openDiary(QStringLiteral(
            "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, "
            "operating_time, downtime, downtime_reasons, comment, pos) VALUES "
            "(2, 2, 'Turmdrehkran', 'Baufeld Süd', 1, '00:00', '15:00', 480, 570, 'Sturm', '', 1), "
            "(3, 3, 'Bagger', '', 77, 'abc', '', NULL, -30, '', 'ohne Firma', 1);"));
        const QString pdf = pdfPath(QStringLiteral("equipment"));
        runDialog(Kind::ListEquipment, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            // Needed for the digger, whose company 77 does not exist.
            d.withoutCompanyBox->setChecked(true);
        });
        const QString t = text(pdf);
        QVERIFY2(t.contains(QStringLiteral("Baufeld Süd")), qPrintable(t));
        // 480 minutes of operation less 570 of downtime are -90, printed as -1:30.
        QVERIFY(t.contains(QStringLiteral("Leistungszeit: -1:30 Stunden")));
        QVERIFY(t.contains(QStringLiteral("Summen:")));
        // The added use has 8:00 hours of operation and 9:30 of downtime. The totals of 16:00 and
        // 11:00 leave 8:00 and 1:30 for the fixture's use, which is the 6:30 that everyTableKind
        // looks for.
        QVERIFY(t.contains(QStringLiteral("Einsatzzeit: 16:00 Stunden")));
        QVERIFY(t.contains(QStringLiteral("Stillstand: 11:00 Stunden")));
        QVERIFY(t.contains(QStringLiteral("Abgang: 15:00 Uhr")));
        // The arrival at midnight must be left out and not be printed as a time.
        QVERIFY(!t.contains(QStringLiteral("Zugang: 00:00")));
        QVERIFY(t.contains(QStringLiteral("Bagger")));
        QVERIFY(t.contains(QStringLiteral("Notiz: ohne Firma")));
        // The crane was used in entries 1 and 2, so its period has two ends. The digger has a
        // single day, which gets "am" instead.
        QVERIFY(t.contains(QStringLiteral("vom 02.03.15 bis 03.03.15")));
        QVERIFY(t.contains(QStringLiteral("am 04.03.15")));
        const QStringList lines = pageLines(pdf);
        QCOMPARE(lines.size(), 2);
        // The company summary is numbered together with the list, so the pages read 1/2 and 2/2.
        QCOMPARE(lines, QStringList({"1/2", "2/2"}));
    }

    // The times line of a use is wider than its column: it wraps inside the column instead of
    // running into the note, reasons or totals beside it, on every page of the list.
    void equipmentColumnsDoNotOverlap()
    {
        // Long equipment names, times, reasons and comments fill the neighbouring columns, so that
        // text leaving its column would meet other text. The statement stays open for more rows.
        QString sql = QStringLiteral(
            "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, "
            "operating_time, downtime, downtime_reasons, comment, pos) VALUES "
            "(2, 2, 'Turmdrehkran Liebherr 280 EC-H 12 Litronic', 'Baufeld Nord', 1, '07:00', '15:30', 510, 0, '', "
            "'Aufgestellt am 06.03.', 2), "
            "(3, 3, 'Turmdrehkran Liebherr 280 EC-H 12 Litronic', 'Baufeld Nord', 1, '06:45', '17:15', 600, 45, "
            "'Sturmwarnung', "
            "'Abgebaut und verladen', 3)");
        // Enough uses for a second page, so the page break follows the wrapped rows as well.
        for (int i = 0; i < 30; ++i)
            sql += QStringLiteral(", (%1, 1, 'Radlader %2 Liebherr L 566 XPower mit Schnellwechsler', 'Zufahrt', "
                                  "1, '07:15', '16:45', 480, 30, '', "
                                  "'Notiz zur Übergabe an die Nachfolgefirma', 1)")
                       .arg(10 + i)
                       .arg(i);
        // The semicolon closes the one INSERT that the loop has extended.
        openDiary(sql + QStringLiteral(";"));
        const QString pdf = pdfPath(QStringLiteral("equipment-columns"));
        runDialog(Kind::ListEquipment, pdf, [](CMfMangelListeDialog &d) { d.allReportsRadio->setChecked(true); });
        QVERIFY(QFile::exists(pdf));
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        QStringList texts;
        for (const printtest::PdfWord &word : words)
            texts << word.text;
        // Makes sure that the texts of both columns are there; an overlap could otherwise be
        // avoided by leaving one of them out.
        for (const char *expected : {"Abgang:", "15:30", "Notiz:", "Aufgestellt", "Stillstandsgründe:", "Sturmwarnung"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
        QVERIFY(printtest::pdfPageCount(pdf) >= 2);
        const QStringList overlapping = printtest::overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

    // Many uses whose equipment name and notes of many lengths wrap: each row is measured as it
    // is drawn, so a row that does not fit at the foot of a page moves whole to the next one,
    // clear of the footer and of the rows beside it.
    void equipmentWrappedRowsStayOnTheirPages_data()
    {
        // "Ende%1" is the last word of the note and later takes the row's number. It marks where
        // the row ends on the page.
        QTest::addColumn<QString>("note");
        QTest::newRow("words") << QStringLiteral("Übergabe an die Nachfolgefirma nach Abnahme Ende%1");
        // The repeated word has no place to wrap, so this row also covers breaking a word inside
        // the note's column.
        QTest::newRow("one word") << QStringLiteral("Standsicherheitsnachweis").repeated(6) + QStringLiteral(" Ende%1");
    }
    void equipmentWrappedRowsStayOnTheirPages()
    {
        QFETCH(QString, note);
        const int rows = 30;
        QString sql = QStringLiteral(
            "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, "
            "operating_time, downtime, downtime_reasons, comment, pos) VALUES ");
        // "Anfang" with the number opens the equipment name and "Ende" with the same number closes
        // the note, which marks both ends of a row. The extra words vary with i % 5 * 2, that is
        // 0, 2, 4, 6 or 8, so that the rows have different heights.
        for (int i = 0; i < rows; ++i)
            sql += QStringLiteral("%1(%2, 1, 'Anfang%3 Radlader Liebherr L 566 XPower mit Schnellwechsler und "
                                  "Leichtgutschaufel', 'Zufahrt', 1, '07:15', '16:45', 480, 30, '', '%4', %5)")
                       .arg(i ? QStringLiteral(", ") : QString())
                       .arg(10 + i)
                       .arg(i)
                       .arg(QStringLiteral("Nachtrag ").repeated(i % 5 * 2) + note.arg(i))
                       .arg(10 + i);
        openDiary(sql + QLatin1Char(';'));
        const QString pdf = pdfPath(QStringLiteral("equipment-wrapped-%1").arg(QTest::currentDataTag()));
        runDialog(Kind::ListEquipment, pdf, [](CMfMangelListeDialog &d) { d.allReportsRadio->setChecked(true); });
        QVERIFY(QFile::exists(pdf));
        const int pages = printtest::pdfPageCount(pdf);
        QVERIFY(pages >= 2);
        const QList<printtest::PdfWord> words = printtest::pdfWords(pdf);
        // A negative value means that no footer was found on the page; the check below reports
        // that as a fault as well.
        const QVector<double> footerTop = printtest::footerTops(words, pages);
        // Remembers by row number on which page a row begins: "Anfang12" is stored under "12".
        QHash<QString, int> startPage;
        QStringList ends;
        QStringList faults;
        for (const printtest::PdfWord &word : words) {
            if (word.text.startsWith(QLatin1String("Anfang")))
                startPage.insert(word.text.mid(6), word.page);
            if (!word.text.startsWith(QLatin1String("Ende")))
                continue;
            ends << word.text;
            // The lowest text of the row must end above the upper edge of the footer.
            if (footerTop.value(word.page) < 0 || word.box.bottom() >= footerTop.value(word.page))
                faults << QStringLiteral("%1 at %2 on page %3").arg(word.text).arg(word.box.bottom()).arg(word.page);
            // "Ende12" is looked up under "12". If its beginning has not been seen, value() gives
            // 0, which is no page number, so that counts as split too.
            if (startPage.value(word.text.mid(4)) != word.page)
                faults << QStringLiteral("%1 split across pages").arg(word.text);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Compares the complete list of end marks, so a row that is lost or printed twice is found
        // as well.
        QStringList expected;
        for (int i = 0; i < rows; ++i)
            expected << QStringLiteral("Ende%1").arg(i);
        // Both lists are sorted as text, with "Ende10" before "Ende2". That is enough, since they
        // only have to agree with each other.
        ends.sort();
        expected.sort();
        QCOMPARE(ends, expected);
        const QStringList overlapping = printtest::overlappingWords(words);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
    }

    // "Geräteeinsatz nach Firmen" with a firm name wider than its column: the name wraps inside
    // it (a word wider than the column is broken), clear of the dates and times beside it.
    void equipmentSummaryLongName_data()
    {
        // The firm in question is company 1, to which the fixture's crane belongs.
        QTest::addColumn<QString>("name");
        QTest::newRow("words") << QStringLiteral("Arbeitsgemeinschaft Neubau Rathaus Musterstadt Nord Hochbau "
                                                 "Tiefbau Elektrotechnik Haustechnik GmbH & Co. KG Los7");
        // Seven times 18 letters, cut to 113, so the word also ends in the middle of a repetition.
        QTest::newRow("one word") << QStringLiteral("Generalunternehmer").repeated(7).left(113);
    }
    void equipmentSummaryLongName()
    {
        QFETCH(QString, name);
        openDiary(QStringLiteral("UPDATE company SET company='%1' WHERE id=1;").arg(name));
        const QString pdf = pdfPath(QStringLiteral("summary-long"));
        runDialog(Kind::ListEquipment, pdf, [](CMfMangelListeDialog &d) {
            d.allReportsRadio->setChecked(true);
            // The summary with the firm names is printed only with this box ticked.
            d.companyListBox->setChecked(true);
        });
        QVERIFY(QFile::exists(pdf));
        // The summary comes after the list, so it is on the last page.
        const int page = printtest::pdfPageCount(pdf);
        QVERIFY(printtest::pdfText(pdf, page).contains(QStringLiteral("Geräteeinsatz nach Firmen")));
        QStringList faults;
        // Reads the column of names and adds anything that leaves it to faults. The comparison
        // below expects the name without blanks, followed directly by the equipment, so the name
        // must be there to its last letter.
        const QString names = printtest::totalsNames(pdf, page, &faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // A word broken over lines ends each of them but the last in a hyphen.
        QVERIFY2(QString(names)
                     .remove(QLatin1Char('-'))
                     .contains(QString(name).remove(QLatin1Char(' ')) + QStringLiteral("Turmdrehkran")),
                 qPrintable(names));
    }

    // With the company summary after it, the list's last page carries its footer once, as it
    // does without: the footer's pixels are the same in both.
    void equipmentFooterOnce()
    {
        openDiary(QString());
        // Index 0 is the PDF without the summary, index 1 the one with it.
        QString pdfs[2];
        for (int summary = 0; summary < 2; ++summary) {
            pdfs[summary] = pdfPath(QStringLiteral("footer%1").arg(summary));
            runDialog(Kind::ListEquipment, pdfs[summary], [summary](CMfMangelListeDialog &d) {
                d.allReportsRadio->setChecked(true);
                d.companyListBox->setChecked(summary == 1);
            });
            QVERIFY(QFile::exists(pdfs[summary]));
        }
        // The list itself fits on one page and the summary adds the second, so page 1 is the
        // list's last page in both files.
        QCOMPARE(printtest::pdfPageCount(pdfs[0]), 1);
        QCOMPARE(printtest::pdfPageCount(pdfs[1]), 2);
        QRectF footer;
        // The town also occurs elsewhere, so only words below 600 points are taken for the footer.
        // Their boxes are united into one rectangle.
        for (const printtest::PdfWord &word : printtest::pdfWords(pdfs[0]))
            if (word.text == QLatin1String("Musterstadt") && word.box.top() > 600)
                footer |= word.box;
        QVERIFY(!footer.isEmpty());
        const int dpi = 150;
        // Converts points into pixels and adds a margin of 4 pixels on each side: the corner moves
        // by 4, the size grows by 8.
        const QRect area(int(footer.left() * dpi / 72) - 4, int(footer.top() * dpi / 72) - 4,
                         int(footer.width() * dpi / 72) + 8, int(footer.height() * dpi / 72) + 8);
        // Cuts the same area out of page 1 of both files, so the images can be compared pixel by
        // pixel.
        const QImage alone = printtest::pdfPageImage(pdfs[0], 1, dpi).copy(area);
        const QImage followed = printtest::pdfPageImage(pdfs[1], 1, dpi).copy(area);
        // The area holds the footer text.
        int ink = 0;
        // Counts dark pixels, so that two empty areas cannot pass as equal footers.
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                ink += qGray(alone.pixel(x, y)) < 128;
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
        // A footer drawn twice at the same place would have the same words, but darker edges on
        // its smoothed letters, so the pixels are compared and not the text.
        QVERIFY(alone == followed);
    }

    // A list with nothing in the chosen reports says so instead of printing a blank page: no file
    // is asked for or written, and the dialog closes.
    void emptyListSaysSo_data()
    {
        // caption is the title of the message box. The equipment list is not among the rows, as it
        // behaves differently and has its own test below.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::newRow("defects") << int(Kind::ListDefects) << "Mängelliste drucken"
                                 << "Die Auswahl enthält keine Mängel!";
        QTest::newRow("obstructions") << int(Kind::ListObstructions) << "Liste der Behinderungen drucken"
                                      << "Die Auswahl enthält keine Behinderungen!";
        QTest::newRow("delays") << int(Kind::ListDelays) << "Liste der Verzüge drucken"
                                << "Die Auswahl enthält keine Verzüge!";
        QTest::newRow("directives") << int(Kind::ListDirectives) << "Liste der Weisungen drucken"
                                    << "Die Auswahl enthält keine Weisungen!";
        QTest::newRow("services") << int(Kind::ListAuxiliaryServices) << "Liste der Zusatzleistungen drucken"
                                  << "Die Auswahl enthält keine Zusatzleistungen!";
        QTest::newRow("materials") << int(Kind::ListMaterials) << "Liste der Baustoffe drucken"
                                   << "Die Auswahl enthält keine Baustoffe!";
        QTest::newRow("measures") << int(Kind::ListMeasures) << "Liste der wichtigen Baumaßnahmen drucken"
                                  << "Die Auswahl enthält keine wichtigen Baumaßnahmen!";
        QTest::newRow("deliveries") << int(Kind::ListDeliveries) << "Liste der Pläne und Dokumente drucken"
                                    << "Die Auswahl enthält keine Pläne und Dokumente!";
    }
    void emptyListSaysSo()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        openDiary(QString());
        // Report 14 holds no item of any list.
        CMfMangelListeDialog dialog(nullptr, 3, kind, m_document.get());
        dialog.projectName = QStringLiteral("Rathaus");
        // The dialog stays in scope after the click, so that its visibility and result can be
        // checked.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The eight messages share this beginning, so one answer serves them all.
        m_prompt->answer("Die Auswahl enthält keine", QMessageBox::Ok);
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        QCOMPARE(m_prompt->messages().size(), 1);
        QCOMPARE(m_prompt->title(0), caption);
        QCOMPARE(m_prompt->text(0), message);
        // The check for an empty list has to come before the question for a file name.
        QVERIFY(m_prompt->fileRequests().isEmpty());
        QVERIFY(!dialog.isVisible());
        // The dialog closes as accepted, as after a successful print.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Nothing in range: the message, and the dialog stays open for the equipment list.
    void equipmentNothingFound()
    {
        openDiary(QString());
        const QString pdf = pdfPath(QStringLiteral("none"));
        // Entry 2 has no use of equipment in the plain fixture, and only the current report is
        // chosen.
        CMfMangelListeDialog dialog(nullptr, 2, Kind::ListEquipment, m_document.get());
        dialog.show();
        // A file name is ready in case the dialog asks for one. The last check shows that no file
        // is written even then.
        m_prompt->answerFile("Speichern als PDF-Dokument", pdf);
        QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        QVERIFY(m_prompt->saw(QStringLiteral("Der ausgewählte Datumsbereich enthält keinen Geräteeinsatz!")));
        QVERIFY(dialog.isVisible());
        QVERIFY(!QFile::exists(pdf));
    }

    // The choices come back from the settings file; stale ids check nothing, an unknown sort
    // criterion changes nothing, no company chosen stores nothing.
    void settingsRoundTrip()
    {
        // Adds two more companies with the same firm name: 4 in another trade, and 5 with the
        // category -2. They show whether a choice is stored by id or by name.
        openDiary(QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                                 "city, telephone, telefax, mobile, email, pos) VALUES (4, 2, 'Fliesen', '', '', "
                                 "'Bau GmbH', '', '', '', '', '', '', '', 3), (5, -2, 'Rohbau', '', '', 'Bau GmbH', "
                                 "'', '', '', '', '', '', '', 4);"));
        {
            // The block ends the first dialog before the next one reads the settings.
            CMfMangelListeDialog dialog(nullptr, 1, Kind::ListDefects, m_document.get());
            dialog.show();
            // The entries are companies 1, 2 and 4 in this order; company 5 is not offered.
            QCOMPARE(dialog.companyList->count(), 3);
            // Only chosen companies are to print, but none is ticked. The click must give a
            // message, leave the dialog open and store no company.
            dialog.onlyCompanyBox->setChecked(true);
            QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
            QVERIFY(m_prompt->saw(QStringLiteral("Sie haben keine Firma gewählt!")));
            QVERIFY(dialog.isVisible());
            CMfSettings settings(nullptr);
            QVERIFY(!settings.contains(QStringLiteral("MangelPrintDialog/Selected Firma")));
            dialog.companyList->item(0)->setCheckState(Qt::Checked);
            dialog.allReportsRadio->setChecked(true);
            dialog.companyNameRadio->setChecked(true);
            dialog.descendingRadio->setChecked(true);
            dialog.imagesInListBox->setChecked(false);
            dialog.imagesAsAnnexBox->setChecked(false);
            // With both outputs of pictures off, the choice for pictures without a defect has no
            // effect and is disabled.
            QVERIFY(!dialog.unrelatedImagesBox->isEnabled());
            dialog.dateFilterBox->setChecked(true);
            // The dates are entered backwards on purpose. They must come back as entered, since it
            // is the reader of the rows that turns them round.
            dialog.fromDate->setDate(QDate(2015, 3, 4));
            dialog.toDate->setDate(QDate(2015, 3, 1));
            // The choices are stored by this second click, which goes through to the PDF.
            m_prompt->answerFile("Speichern als PDF-Dokument", pdfPath(QStringLiteral("settings")));
            QTest::mouseClick(dialog.pdfButton, Qt::LeftButton);
        }
        // A new settings object, so the values are read from what the dialog stored.
        CMfSettings settings(nullptr);
        QCOMPARE(settings.format(), QSettings::NativeFormat);
        QVERIFY(QFile::exists(settings.fileName()));
        // The file is also read as plain text, to see the group's heading as it stands there.
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString ini = QString::fromUtf8(file.readAll());
        QVERIFY2(ini.contains(QStringLiteral("[MangelPrintDialog]")), qPrintable(ini));
        // The firm ticked alone: not the other trade of its name, nor a copy or a person of it.
        QCOMPARE(settings.value(QStringLiteral("MangelPrintDialog/Firms")).toStringList(), QStringList({"1"}));
        // 2 is the criterion for the company, the same number that sortOrders uses.
        QCOMPARE(settings.value(QStringLiteral("MangelPrintDialog/Sort Criteria")).toInt(), 2);
        {
            CMfMangelListeDialog dialog(nullptr, 1, Kind::ListDefects, m_document.get());
            dialog.show();
            QVERIFY(dialog.onlyCompanyBox->isChecked());
            QVERIFY(dialog.companyList->isEnabled());
            QCOMPARE(dialog.companyList->item(0)->checkState(), Qt::Checked);
            // This is company 4, which has the firm name of the ticked one. Restoring by name
            // would tick it too.
            QCOMPARE(dialog.companyList->item(2)->checkState(), Qt::Unchecked); // same company text
            QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Unchecked);
            QVERIFY(dialog.allReportsRadio->isChecked());
            QVERIFY(dialog.companyNameRadio->isChecked());
            QVERIFY(dialog.descendingRadio->isChecked());
            QVERIFY(!dialog.imagesInListOutput);
            QVERIFY(!dialog.imagesAsAnnexOutput);
            QVERIFY(!dialog.unrelatedImagesBox->isEnabled());
            QVERIFY(dialog.dateFilterBox->isChecked());
            QVERIFY(dialog.fromDate->isEnabled());
            // Still 4 March, later than the end date: the dialog does not put the two in order.
            QCOMPARE(dialog.fromDate->date(), QDate(2015, 3, 4));
            // Closes the dialog as cancelled, which leaves the stored choices as they are for the
            // next part.
            dialog.reject();
        }
        // Stale ids and an unknown criterion; the equipment kind keeps "without company" off
        // while only chosen companies print.
        settings.setValue(QStringLiteral("MangelPrintDialog/Firms"), QStringList({"77", "x", "2"}));
        settings.setValue(QStringLiteral("MangelPrintDialog/Sort Criteria"), 5);
        settings.setValue(QStringLiteral("MangelPrintDialog/Anonymous"), true);
        // Writes the changes out, so that the dialogs opened next find them through their own
        // settings objects.
        settings.sync();
        {
            // Another kind of list reads the same group, so choices made in the defect list also
            // apply here.
            CMfMangelListeDialog dialog(nullptr, 1, Kind::ListObstructions, m_document.get());
            dialog.show();
            QCOMPARE(dialog.companyList->item(0)->checkState(), Qt::Unchecked);
            QCOMPARE(dialog.companyList->item(1)->checkState(), Qt::Checked);
            // The unknown criterion 5 leaves the sorting at its default, the recorded date.
            QVERIFY(dialog.dateCriterionRadio->isChecked());
            QVERIFY(dialog.withoutCompanyBox->isChecked());
        }
        {
            CMfMangelListeDialog dialog(nullptr, 1, Kind::ListEquipment, m_document.get());
            dialog.show();
            // The stored value ticks this box in the dialog above. Here the restriction to chosen
            // companies, stored by the first dialog, keeps it off and disabled.
            QVERIFY(!dialog.withoutCompanyBox->isChecked());
            QVERIFY(!dialog.withoutCompanyBox->isEnabled());
        }
    }

    // Cancelling stores nothing; the defaults without stored settings.
    void cancelAndDefaults()
    {
        openDiary(QString());
        CMfMangelListeDialog dialog(nullptr, 1, Kind::ListDefects, m_document.get());
        dialog.show();
        // Nothing is stored yet, so these are the dialog's own defaults.
        QVERIFY(dialog.currentReportRadio->isChecked());
        QVERIFY(dialog.imagesInListOutput && dialog.imagesAsAnnexOutput && dialog.unrelatedImagesOutput);
        QVERIFY(!dialog.fromDate->isEnabled());
        QVERIFY(!dialog.secondDateRadio->isHidden());
        if (!m_dir.autoRemove())
            dialog.grab().save(m_dir.filePath(QStringLiteral("dialog.png")));
        // A change has to be made before cancelling, otherwise there would be nothing that could
        // be stored by mistake.
        dialog.allReportsRadio->setChecked(true);
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        CMfSettings settings(nullptr);
        QVERIFY(!settings.contains(QStringLiteral("MangelPrintDialog/Current Report")));
        CMfMangelListeDialog directives(nullptr, 1, Kind::ListDirectives, m_document.get());
        // Directives have no until-date, so there is no second date to sort by.
        QVERIFY(directives.secondDateRadio->isHidden());
        QCOMPARE(directives.windowTitle(), QStringLiteral("Liste der Weisungen drucken"));
    }

    // Each kind shows the options it uses; the others stay hidden but belong to the dialog, so
    // that closing it frees them too.
    void optionsOfEachKind_data()
    {
        // shown lists the labels of the visible options in the order in which the test goes
        // through them, separated by "|" where they are split from one string.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("shown");
        const QString images = QStringLiteral("Ausgabe der Bilder innerhalb der Liste|Ausgabe der Bilder als "
                                              "Anhang|Bilder ohne Mangelzuordnung");
        // The defect list is the one among these rows that has options for pictures.
        QTest::newRow("defects")
            << int(Kind::ListDefects)
            << (QStringLiteral("Nach Erfassungsdatum|Nach Beseitigungsdatum|Nach Firmenname|") + images).split(u'|');
        // The second date has its own wording for each kind, and the label here differs from that
        // of the defects.
        QTest::newRow("delays")
            << int(Kind::ListDelays)
            << QStringLiteral("Nach Erfassungsdatum|Nach Aufarbeitungsdatum|Nach Firmenname").split(u'|');
        QTest::newRow("directives") << int(Kind::ListDirectives)
                                    << QStringLiteral("Nach Datum|Nach Firmenname").split(u'|');
        QTest::newRow("time recording") << int(Kind::ListTimeRecording)
                                        << QStringList{
                                               QStringLiteral("&Zusätzliche Firmenliste mit Gesamtstundenanzahl")};
        QTest::newRow("equipment") << int(Kind::ListEquipment)
                                   << QStringList{QStringLiteral("&Zusätzliche Firmenliste mit Gesamtleistungszeiten")};
    }

    void optionsOfEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, shown);
        openDiary(QString());
        QStringList seen;
        {
            CMfMangelListeDialog dialog(nullptr, 1, kind, m_document.get());
            dialog.show();
            // isVisible() is true only when the window itself is shown, so the test waits for it.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // The order of this list decides the order of the labels collected, so it has to match
            // the data rows.
            const QList<QAbstractButton *> options = {
                dialog.dateCriterionRadio, dialog.secondDateRadio,  dialog.companyNameRadio,  dialog.companyListBox,
                dialog.imagesInListBox,    dialog.imagesAsAnnexBox, dialog.unrelatedImagesBox};
            for (QAbstractButton *option : options) {
                // Checked for hidden options too: an option without the dialog as its ancestor
                // would not be deleted with it and could appear as a window of its own.
                QVERIFY2(dialog.isAncestorOf(option), qPrintable(option->text()));
                if (option->isVisible())
                    seen << option->text();
            }
        }
        // Comparing complete lists also finds an option that is shown but should not be.
        QCOMPARE(seen, shown);
    }
};

// Supplies the program's entry point. The include after it is needed because the class with
// Q_OBJECT is defined in a .cpp file: its generated code has to be compiled here, where the class
// is known.
HNX_TEST_MAIN(TestListPrint)
#include "tst_listprint.moc"
