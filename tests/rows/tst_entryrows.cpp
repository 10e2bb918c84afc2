/*
 * Tests how a diary document creates, numbers, copies, locks and removes daily reports, and how it
 * adds section, company and address-list rows. One table pairs each section appender with its
 * model, its SQL table and the values a new row must hold; both the generic section tests and the
 * helper that fills a report walk through it. Each test starts with a freshly created diary, works
 * through the document and its models, submits, then compares the stored rows as text. Rows
 * written by direct SQL bypass the models, so a select() has to follow before the document can act
 * on them. Triggers that abort a statement provoke the failures whose rollback is checked.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxentrynumber.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "sqlwork.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPixmap>
#include <QSettings>
#include <QSqlQuery>

#include <functional>

namespace
{

using Append = std::function<int(HNXDocument &, int entryId)>;

// One section appender with the table it writes and what a new row must hold there.
struct SectionCase {
    // Names the data row and the failure message, and also steers fillReport(), which compares it
    // with "attendee" and "time recording". Renaming either of these changes what that helper
    // does.
    const char *name;
    // Returns the index of the new row in the section's model, or -1 when the append is refused.
    Append append;
    // Gives the model in which the appended row waits; the caller has to submit it before it can
    // be seen in the file.
    std::function<HNXSqlTableModel *(HNXDocument &, int)> modelOf;
    // Not unique among the cases: four share entry_progress and two share entry_task, told apart
    // by the type column.
    const char *table;
    // Nullable and text columns go through quote(), since plain output would show NULL and an
    // empty text alike; quote() prints NULL for the one and '' for the other.
    const char *columns; // checked with sqlite3, first row of the section
    // Columns are joined by '|'. For an attendee, "NULL|''" means no company and an empty but
    // present comment.
    const char *expected;
};

// The position in this list is the index that the data functions hand to their tests.
const QList<SectionCase> &sectionCases()
{
    // Built once and kept for the whole run, so the returned reference and the references tests
    // take to single cases stay valid. The time recording case passes workforce id 77 although no
    // such row exists: the append asks for a positive id, not for an existing row.
    static const QList<SectionCase> cases{
        {"attendee", [](HNXDocument &d, int e) { return d.appendEntryAttendee(e); },
         [](HNXDocument &d, int e) { return d.modelEntryAttendee(e); }, "entry_attendee",
         "quote(company_id), quote(comment)", "NULL|''"},
        {"workforce", [](HNXDocument &d, int e) { return d.appendEntryWorkforce(e); },
         [](HNXDocument &d, int e) { return d.modelEntryWorkforce(e); }, "entry_workforce",
         "quote(company_id), quote(comment), person_count, quote(person_type), quote(man_hours)", "NULL|''|0|''|NULL"},
        {"delay", [](HNXDocument &d, int e) { return d.appendEntryDelay(e); },
         [](HNXDocument &d, int e) { return d.modelEntryDelay(e); }, "entry_progress",
         "type, quote(roomname), quote(roombook_number), quote(description), quote(company_id), quote(date), image_cnt",
         "1|''|''|''|NULL|NULL|0"},
        {"obstruction", [](HNXDocument &d, int e) { return d.appendEntryObstruction(e); },
         [](HNXDocument &d, int e) { return d.modelEntryObstruction(e); }, "entry_progress", "type, image_cnt", "2|0"},
        {"acceptance", [](HNXDocument &d, int e) { return d.appendEntryAcceptance(e); },
         [](HNXDocument &d, int e) { return d.modelEntryAcceptance(e); }, "entry_progress", "type, image_cnt", "3|0"},
        {"defect", [](HNXDocument &d, int e) { return d.appendEntryDfcy(e); },
         [](HNXDocument &d, int e) { return d.modelEntryDfcy(e); }, "entry_progress", "type, image_cnt", "4|0"},
        {"directive", [](HNXDocument &d, int e) { return d.appendEntryDirective(e); },
         [](HNXDocument &d, int e) { return d.modelEntryDirective(e); }, "entry_task",
         "type, quote(description), quote(company_id)", "1|''|NULL"},
        {"additional service", [](HNXDocument &d, int e) { return d.appendEntryAuxiliaryservice(e); },
         [](HNXDocument &d, int e) { return d.modelEntryAuxiliaryservice(e); }, "entry_task",
         "type, quote(description), quote(company_id)", "2|''|NULL"},
        {"measure", [](HNXDocument &d, int e) { return d.appendEntryConstructionmeasure(e); },
         [](HNXDocument &d, int e) { return d.modelEntryConstructionmeasure(e); }, "entry_constructionmeasure",
         "quote(description), timefrom IS NOT NULL, timeto IS NOT NULL, quote(location), quote(kks), "
         "quote(company_id)",
         "''|1|1|NULL|NULL|NULL"},
        {"material", [](HNXDocument &d, int e) { return d.appendEntryConstructionmaterial(e); },
         [](HNXDocument &d, int e) { return d.modelEntryConstructionmaterial(e); }, "entry_constructionmaterial",
         "quote(material), quote(quantity), quote(unit), quote(process), quote(company_id), material_temperature, "
         "quote(conditions), quote(workflow), quote(note), quote(document)",
         "''|NULL|''|''|NULL|0|''|''|''|''"},
        {"delivery", [](HNXDocument &d, int e) { return d.appendEntryScheduleddelivery(e); },
         [](HNXDocument &d, int e) { return d.modelEntryScheduleddelivery(e); }, "entry_scheduleddelivery",
         "quote(deliverynumber), quote(deliveryindex), deliverydate = date('now', 'localtime'), quote(company_id), "
         "quote(comment), quote(document)",
         "''|''|1|NULL|''|''"},
        {"telephone", [](HNXDocument &d, int e) { return d.appendEntryTelephoneNotice(e); },
         [](HNXDocument &d, int e) { return d.modelEntryTelephoneNotice(e); }, "entry_telephone_notice",
         "quote(description), quote(company_id), time IS NOT NULL", "''|NULL|1"},
        {"concern", [](HNXDocument &d, int e) { return d.appendEntryConcern(e); },
         [](HNXDocument &d, int e) { return d.modelEntryConcern(e); }, "entry_concern",
         "quote(description), quote(company_id)", "''|NULL"},
        {"equipment", [](HNXDocument &d, int e) { return d.appendEntryEquipment(e); },
         [](HNXDocument &d, int e) { return d.modelEntryEquipment(e); }, "entry_equipment",
         "quote(equipment), quote(operating_zone), quote(company_id), quote(entry_time), quote(exit_time), "
         "quote(operating_time), quote(downtime), quote(downtime_reasons), quote(comment)",
         "''|''|NULL|NULL|NULL|NULL|NULL|''|''"},
        {"time recording", [](HNXDocument &d, int e) { return d.appendEntryTimeRecording(e, 77); },
         [](HNXDocument &d, int e) { return d.modelEntryTimeRecording(e); }, "entry_time_recording",
         "workforce_id, person_count, quote(person_type), quote(time_from), quote(time_to), quote(breaks), "
         "quote(hours)",
         "77|0|''|NULL|NULL|NULL|NULL"},
    };
    // The list is const because all tests share it; a change made by one would reach the following
    // ones.
    return cases;
}

// Returns the result as one text, columns separated by '|' and rows by a newline, which is the
// form of the expected strings below.
QString q(const HNXDocument &doc, const QString &sql)
{
    return doctest::query(doc, sql);
}

} // namespace

// Daily reports and their section rows, report numbers on a real diary, company and
// address-list rows; every result read back from the file with the sqlite3 program.
class TestEntryRows : public QObject
{
    Q_OBJECT

    HNXDocument *doc = nullptr;

    // Asks the document at every call instead of keeping the pointer, so a test that releases and
    // rebuilds the models carries on with the current one.
    HNXSqlTableModel *entries() { return doc->modelEntryAll(); }

    // Sets the number of a report through the model and writes it.
    void setNumber(int id, const QString &number)
    {
        // A failing QVERIFY returns from this helper only. The calling test runs on, though it is
        // already marked as failed.
        QVERIFY(entries()->setValueById(id, "number", number));
        QVERIFY(entries()->submitAllLogged());
    }

    // Returns the id of the new report, not its row, and -1 when either the append or the submit
    // fails.
    int appendSubmittedEntry()
    {
        const int row = doc->appendEntry();
        // Without this check the value of row -1 would be read and its id taken for a real one.
        if (row < 0)
            return -1;
        // Read while the row is still pending: the id is given at the append, so the row index is
        // not needed after the submit.
        const int id = entries()->value(row, "id", Qt::EditRole).toInt();
        return entries()->submitAllLogged() ? id : -1;
    }

    // List 1 holds persons, list 2 companies. Returns the id of the stored row, or -1 when the
    // submit fails.
    int addCompany(int list, const QString &name, const QString &type)
    {
        // The two appenders differ: the one for persons takes the type as an argument, the one for
        // companies does not, so for list 2 the type is set as a separate value below.
        HNXSqlTableModel *model = list == 1 ? doc->modelCompany1() : doc->modelCompany2();
        const int row = list == 1 ? doc->appendCompany1(type) : doc->appendCompany2();
        // The same name goes into both columns, so it is found whichever of the two a test or a
        // format looks at.
        model->setValue(row, "company", name);
        model->setValue(row, "lastname", name);
        if (list == 2)
            model->setValue(row, "type", type);
        // Taken before the submit, as in appendSubmittedEntry(), while the row index is known to
        // fit.
        const int id = model->value(row, "id", Qt::EditRole).toInt();
        return model->submitAllLogged() ? id : -1;
    }

    // A report with a row in every section, two companies and a person, a workforce row with two
    // working times and one working time of no workforce row, and a defect with photos.
    void fillReport(int entryId, int person, int company1, int company2)
    {
        // Submits section by section, so a refusal is reported under the name of the section that
        // caused it.
        for (const SectionCase &c : sectionCases()) {
            // Compared as QByteArray because == on two const char pointers would compare
            // addresses. Time recordings are left out here since they need the id of a workforce
            // row, which is known only further down.
            if (QByteArray(c.name) == "time recording")
                continue;
            HNXSqlTableModel *model = c.modelOf(*doc, entryId);
            const int row = c.append(*doc, entryId);
            QVERIFY2(row >= 0, c.name);
            // Attendees refer to the person list, the other sections to the company list. The
            // workforce row also gets company1 here and is moved to company2 below.
            model->setValue(row, "company_id", QByteArray(c.name) == "attendee" ? person : company1);
            QVERIFY2(model->submitAllLogged(), c.name);
        }
        // Changes the row the loop has already stored. Its comment "Mauern" is what
        // copyEntryCopiesReport() later finds the copied row by.
        HNXSqlTableModel *workforce = doc->modelEntryWorkforce(entryId);
        workforce->setValue(0, "comment", "Mauern");
        workforce->setValue(0, "company_id", company2);
        QVERIFY(workforce->submitAllLogged());
        // The link between a working time and its workforce row is this id, so copying a report
        // has to translate it to the id of the new row.
        const int workforceId = workforce->value(0, "id", Qt::EditRole).toInt();
        HNXSqlTableModel *times = doc->modelEntryTimeRecording(entryId);
        // Two different values, so that a lost, doubled or swapped working time shows in the copy.
        for (int hours : {3, 5}) {
            const int t = doc->appendEntryTimeRecording(entryId, workforceId);
            times->setValue(t, "hours", hours);
        }
        doc->appendEntryTimeRecording(entryId, 9999); // belongs to no workforce row
        QVERIFY(times->submitAllLogged());
        HNXSqlTableModel *defects = doc->modelEntryDfcy(entryId);
        // Set by hand, independent of any stored photo; a copy, which takes no photos, has to
        // reset it to 0.
        defects->setValue(0, "image_cnt", 2);
        defects->setValue(0, "description", "Riss");
        QVERIFY(defects->submitAllLogged());
    }

    // Category 2 adds a photo of the defects, any other value one of category 1. Returns the row,
    // or -1 when the append or the submit fails.
    int addPhoto(int category, int entryId, int imageId)
    {
        const bool defect = category == 2;
        const int row = defect ? doc->appendEntryPhoto2(entryId, QDate(2021, 3, 4), "Foto", imageId)
                               : doc->appendEntryPhoto1(entryId, QDate(2021, 3, 4), "Foto", imageId);
        // Must be the model of the same category the row was appended to, otherwise the submit
        // would write nothing of it.
        HNXSqlTableModel *model = defect ? doc->modelEntryPhoto2(entryId) : doc->modelEntryPhoto1(entryId);
        return row >= 0 && model->submitAllLogged() ? row : -1;
    }

    // Stores a small red picture and returns its id. A positive id means success, as photoRows()
    // checks.
    int newImage()
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        return doc->createImage(pixmap);
    }

private slots:
    // Qt Test runs this before each test function and each of its data rows, so no test sees rows
    // left by another. The new diary already holds report 1 and three persons.
    void init()
    {
        doc = new HNXDocument;
        QVERIFY(doc->create());
    }

    // Runs after a failed test too, so the diary is closed and its connection free before the next
    // init() creates another.
    void cleanup()
    {
        doc->close();
        delete doc;
        doc = nullptr;
    }

    void createMakesCompleteDiary()
    {
        // Other tests count on these rows: person ids 1 to 3 are taken, so the first company added
        // gets id 4, and the next person goes to position 4.
        QCOMPARE(q(*doc, "SELECT id, category, type, pos, quote(lastname) FROM company ORDER BY id"),
                 QString("1|1|Bauherr|1|''\n2|1|Bauleitung|2|''\n3|1|Architekt|3|''"));
        // The last column compares the date inside SQLite and yields 1 for today, which keeps the
        // expected text free of a changing date.
        QCOMPARE(q(*doc, "SELECT id, number, locked, print_notice, print_telephone_notice, progress_audio_id, "
                         "exported_by_app, quote(user_id), quote(creation_date), quote(persistent_document), "
                         "inspection_date = date('now', 'localtime') FROM entry"),
                 QString("1|001 (Entwurf)|0|1|1|0|0|''|NULL|NULL|1"));
        QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx"), QString("1"));
        // Each counter holds the last id given, not the next one: after three persons it stands at
        // 3 and the next row gets 4.
        QCOMPARE(q(*doc, "SELECT id_table, id_counter FROM id_generator ORDER BY id_table"),
                 QString("company|3\nentry|1\nhnx|1"));
        // Counts reports with NULL in one of these text columns; a result of 0 means the new
        // report holds empty texts there.
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry WHERE progress IS NULL OR notice IS NULL OR env_weather1 IS NULL"),
                 QString("0"));
        QCOMPARE(doc->masterDataChanged.reportsLocked, false);
        // Creating a diary writes many rows, yet it must not count as an unsaved change.
        QCOMPARE(g_documentModified, false);
    }

    void createMakesSureOfWordLists()
    {
        // The user's own room names survive; the missing lists are written.
        doc->close();
        QSettings settings;
        // At the top level an empty key removes all settings of the application, so word lists
        // left from an earlier run cannot pass for newly written ones.
        settings.remove("");
        // The language number selects the settings group, here completer_42.
        settings.setValue("language", 42);
        // The value 7 serves as a mark: if create() wrote this list again, the comparison at the
        // end would find another number.
        settings.setValue(QString::fromUtf8("completer_42/Mängel/Raumname/regIdx"), 7);
        settings.setValue(QString::fromUtf8("completer_42/Mängel/Raumname/values/size"), 1);
        settings.setValue(QString::fromUtf8("completer_42/Mängel/Raumname/values/1/centry"), "Keller");
        settings.sync();
        // The missing lists are written by create(), so the settings have to be prepared before
        // this call.
        QVERIFY(doc->create());
        QSettings after;
        after.beginGroup("completer_42");
        QCOMPARE(after.childGroups(), QStringList({"Baustoffe", QString::fromUtf8("Mängel")}));
        QCOMPARE(after.value("Baustoffe/Einheit/regIdx").toInt(), 5);
        QCOMPARE(after.value("Baustoffe/Einheit/values/size").toInt(), 5);
        // QSettings counts array elements from 1, so values/2 is the second of the five units.
        QCOMPARE(after.value("Baustoffe/Einheit/values/2/centry").toString(), QString::fromUtf8("m²"));
        QCOMPARE(after.value(QString::fromUtf8("Mängel/Raumbuch-Nr./values/size")).toInt(), 4);
        QCOMPARE(after.value(QString::fromUtf8("Mängel/Raumbuch-Nr./regIdx")).toInt(), 2);
        // Still one entry and index 7: a list that exists is left as it is, even when it is
        // shorter than the default one.
        QCOMPARE(after.value(QString::fromUtf8("Mängel/Raumname/values/size")).toInt(), 1);
        QCOMPARE(after.value(QString::fromUtf8("Mängel/Raumname/regIdx")).toInt(), 7);
        after.endGroup();
        // Comes after endGroup(), so it clears all settings and not just the group completer_42.
        // Other tests then start without the language 42.
        after.remove("");
    }

    void sectionRows_data()
    {
        // A data column needs a registered meta type, so the rows carry an index into
        // sectionCases() instead of the case itself.
        QTest::addColumn<int>("index");
        for (int i = 0; i < sectionCases().size(); ++i)
            QTest::newRow(sectionCases().at(i).name) << i;
    }

    void sectionRows()
    {
        // Appends two rows before anything is written, which shows that row index, position and id
        // come out right while an earlier row is still pending.
        QFETCH(int, index);
        const SectionCase &c = sectionCases().at(index);
        // Report 1 is the one that create() has made.
        HNXSqlTableModel *model = c.modelOf(*doc, 1);
        const int first = c.append(*doc, 1);
        const int second = c.append(*doc, 1);
        QCOMPARE(first, 0);
        QCOMPARE(second, 1);
        // Pending until the caller submits.
        QCOMPARE(q(*doc, QString("SELECT count(*) FROM %1").arg(c.table)), QString("0"));
        QVERIFY(model->submitAllLogged());
        // Positions count from 1 within the report, also for the second row, which was added while
        // the first was not yet in the file.
        QCOMPARE(q(*doc, QString("SELECT entry_id, pos FROM %1 ORDER BY pos").arg(c.table)), QString("1|1\n1|2"));
        // The position picks the first row, the one the expected values describe.
        QCOMPARE(q(*doc, QString("SELECT %1 FROM %2 ORDER BY pos LIMIT 1").arg(c.columns, c.table)),
                 QString(c.expected));
        // Ids start at 1 for each table because id_generator keeps a counter per table name.
        QCOMPARE(q(*doc, QString("SELECT id FROM %1 ORDER BY pos").arg(c.table)), QString("1\n2"));
        QCOMPARE(q(*doc, QString("SELECT id_counter FROM id_generator WHERE id_table = '%1'").arg(c.table)),
                 QString("2"));
    }

    void sectionRowsRefuseBadReportIds_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("entryId");
        for (int i = 0; i < sectionCases().size(); ++i) {
            // addRow() formats like printf, which gives names such as "attendee 0" and "attendee
            // -3".
            QTest::addRow("%s 0", sectionCases().at(i).name) << i << 0;
            QTest::addRow("%s -3", sectionCases().at(i).name) << i << -3;
        }
    }

    void sectionRowsRefuseBadReportIds()
    {
        QFETCH(int, index);
        QFETCH(int, entryId);
        // Zero and negative ids are refused with -1. For time recordings the workforce id 77 is
        // acceptable, so the report id is the only reason for the refusal.
        QCOMPARE(sectionCases().at(index).append(*doc, entryId), -1);
    }

    void timeRecordingNeedsWorkforce()
    {
        // The report id is valid here and only the workforce id is not. Positive ids without a
        // workforce row, such as 77 or 9999 in other tests, are accepted.
        QCOMPARE(doc->appendEntryTimeRecording(1, 0), -1);
        QCOMPARE(doc->appendEntryTimeRecording(1, -1), -1);
    }

    void photoRows()
    {
        // A real image is needed for one row, so that the NULL of the other two can be told from
        // it.
        const int image = newImage();
        QVERIFY(image > 0);
        // Only the first photo gets the image; the others pass image id 0, which is stored as
        // NULL. The return value is the row, so it runs 0, 1, 2 while positions run 1, 2, 3.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(doc->appendEntryPhoto2(1, QDate(2021, 3, 4), QString("Bild %1").arg(i), i == 0 ? image : 0), i);
        QVERIFY(doc->modelEntryPhoto2(1)->submitAllLogged());
        QCOMPARE(q(*doc, "SELECT type, pos, quote(photo_image_id), caption, quote(comment), quote(company_id), date, "
                         "relation_id FROM entry_photo ORDER BY pos"),
                 QString("2|1|%1|Bild 0|''|NULL|2021-03-04|-1\n2|2|NULL|Bild 1|''|NULL|2021-03-04|-1\n"
                         "2|3|NULL|Bild 2|''|NULL|2021-03-04|-1")
                     .arg(image));
        // Image, date and caption are valid, so it is report id 0 that makes the append return -1.
        QCOMPARE(doc->appendEntryPhoto5(0, QDate(2021, 3, 4), "x", image), -1);
    }

    void appendEntryNumbersAndCounter()
    {
        // Report 1 exists already, so the first append yields id 2 and number 002.
        QCOMPARE(appendSubmittedEntry(), 2);
        QCOMPARE(appendSubmittedEntry(), 3);
        QCOMPARE(q(*doc, "SELECT id, number FROM entry ORDER BY id"),
                 QString("1|001 (Entwurf)\n2|002 (Entwurf)\n3|003 (Entwurf)"));
        // One diary with two appended reports: the counter rises from 1 to 3.
        QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx"), QString("3"));
    }

    void appendEntryNumbering_data()
    {
        QTest::addColumn<QString>("first");   // number of report 1 before the append
        QTest::addColumn<QString>("widened"); // ... and after it
        QTest::addColumn<QString>("next");    // number of the new report, empty when refused

        // The new number is the highest plus one, keeps the width of three and carries the draft
        // marker.
        QTest::newRow("three digits") << "041"
                                      << "041"
                                      << "042 (Entwurf)";
        // The letter does not raise the value: 041b counts as 41, so 042 follows and has no
        // letter.
        QTest::newRow("letter counts its digits") << "041b (Entwurf)"
                                                  << "041b (Entwurf)"
                                                  << "042 (Entwurf)";
        // 999 still fits three digits, so report 1 keeps its number.
        QTest::newRow("998") << "998"
                             << "998"
                             << "999 (Entwurf)";
        // 1000 needs a fourth digit, so the existing 999 becomes 0999. With equal width, sorting
        // by text gives the same order as sorting by value.
        QTest::newRow("999 widens") << "999"
                                    << "0999"
                                    << "1000 (Entwurf)";
        // Widening adds the zero in front and leaves the draft marker behind the number alone.
        QTest::newRow("999 draft widens") << "999 (Entwurf)"
                                          << "0999 (Entwurf)"
                                          << "1000 (Entwurf)";
        // The width in use is kept although 13 would fit into fewer digits.
        QTest::newRow("four digits") << "0012"
                                     << "0012"
                                     << "0013 (Entwurf)";
        QTest::newRow("9999 widens") << "9999"
                                     << "09999"
                                     << "10000 (Entwurf)";
        // 99999 is the highest number that can still be given.
        QTest::newRow("99998") << "99998"
                               << "99998"
                               << "99999 (Entwurf)";
        // The next number would be 100000, so the append is refused and report 1 stays unchanged.
        QTest::newRow("limit") << "99999"
                               << "99999"
                               << "";
        QTest::newRow("above limit") << "100000"
                                     << "100000"
                                     << "";
        // Twelve digits exceed a 32-bit integer. The number must still count as above the limit
        // and not wrap round to a small value.
        QTest::newRow("far above limit") << "123456789012"
                                         << "123456789012"
                                         << "";
        // A text without digits counts as 0, so the next value is 1, written with at least three
        // digits.
        QTest::newRow("no digits count as 0") << "Sonder"
                                              << "Sonder"
                                              << "001 (Entwurf)";
    }

    void appendEntryNumbering()
    {
        QFETCH(QString, first);
        QFETCH(QString, widened);
        QFETCH(QString, next);
        // Report 1 is the only report, so its number is the highest one when the next is appended.
        setNumber(1, first);
        // Has to exist before the append so that it catches a message box, which would otherwise
        // wait for a user.
        ScriptedPrompt prompt;
        // Read from the file and not assumed to be 1, since the check below is about the
        // difference.
        const int counterBefore = q(*doc, "SELECT entrycounter FROM hnx").toInt();
        const int row = doc->appendEntry();
        if (next.isEmpty()) {
            // A refusal shows a message, returns -1 and leaves counter and row count as they were.
            QCOMPARE(row, -1);
            QVERIFY(prompt.saw("größer 99999"));
            // Compared exactly, including the space at the end of the title.
            QCOMPARE(prompt.title(0), QString("Bauberichtnummer ungültig "));
            QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx").toInt(), counterBefore);
            QCOMPARE(entries()->rowCount(), 1);
        } else {
            QVERIFY(row >= 0);
            QVERIFY(prompt.messages().isEmpty()); // nothing asks or warns
            QVERIFY(entries()->submitAllLogged());
            // Report 1 has the lower id, so the possibly widened number comes first and the new
            // one second.
            QCOMPARE(q(*doc, "SELECT number FROM entry ORDER BY id"), widened + "\n" + next);
            QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx").toInt(), counterBefore + 1);
        }
    }

    void wideningRewritesEveryNumber()
    {
        // Leads to 999 as the highest value in two reports, so that the third append has to widen
        // both.
        setNumber(1, "998");
        QCOMPARE(appendSubmittedEntry(), 2);
        setNumber(2, "999a");
        QVERIFY(entries()->submitAllLogged());
        QCOMPARE(appendSubmittedEntry(), 3);
        // A plain number and one with a letter are widened alike; the letter stays directly behind
        // the digits.
        QCOMPARE(q(*doc, "SELECT number FROM entry ORDER BY id"), QString("0998\n0999a\n1000 (Entwurf)"));
        doc->widenEntryNumbers(4); // already four digits: nothing happens
        // Three digits are fewer than the numbers already have, and six are more than the limit
        // 99999 uses. Neither call may leave edits pending in the model.
        doc->widenEntryNumbers(3);
        doc->widenEntryNumbers(6);
        QVERIFY(!entries()->isDirty());
    }

    void wideningAFullDiary()
    {
        // Reports 002..999, the even ones locked; more rows than a model fetches at once.
        QVERIFY(doctest::exec(
            "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, inspection_time_to, "
            "env_time, env_weather1, env_weather2, env_weather3, env_temperature, env_humidity, progress, "
            "deficiencies, construction_material_sample, print_notice, print_telephone_notice) "
            "SELECT i, i % 2 = 0, printf('%03d', i) || CASE WHEN i % 2 = 0 THEN '' ELSE ' (Entwurf)' END, "
            "'2020-01-01', '08:00', '09:00', '08:00', '', '', '', '', '', '', '', 0, 1, 1 FROM n"));
        // The rows above were inserted without the id generator. With its counter still at 1 the
        // next report would get id 2, which is taken.
        QVERIFY(doctest::exec("UPDATE id_generator SET id_counter = 999 WHERE id_table = 'entry'"));
        // The model does not notice rows inserted by SQL; without this it would still show one
        // report and take 1 for the highest number.
        entries()->select();
        // The rewrite is one statement: over before a box could be read, so none is shown.
        ScriptedPrompt boxes;
        // The highest number is 999, so the new report becomes 1000 and all 999 older ones gain a
        // digit.
        QCOMPARE(appendSubmittedEntry(), 1000);
        QVERIFY(boxes.messages().isEmpty());
        // No wait cursor may be left set once the append returns.
        QVERIFY(!QApplication::overrideCursor());
        // Both patterns begin with 0, so they match the 999 widened numbers and not the new 1000.
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry WHERE number GLOB '0[0-9][0-9][0-9]' OR "
                         "number GLOB '0[0-9][0-9][0-9] (Entwurf)'"),
                 QString("999"));
        QCOMPARE(q(*doc, "SELECT number FROM entry WHERE id IN (1, 500, 999, 1000) ORDER BY id"),
                 QString("0001 (Entwurf)\n0500\n0999 (Entwurf)\n1000 (Entwurf)"));
    }

    // Widening counts as work done in SQLite: at 200 and at 2000 reports it runs the same
    // statements, every number is read and written once, and the steps per report stay the same.
    void wideningTouchesEachRowOnce()
    {
        // Collects what one widening costs: the statements run and the steps they took.
        struct Work {
            qint64 statements = 0;
            qint64 steps = 0;
        };
        // Replaces all reports by the wanted number of four-digit ones, widens them to five digits
        // and returns the work that took.
        const auto widen = [this](int reports) {
            Work work;
            // QVERIFY and QCOMPARE leave a function with a plain return, which does not compile
            // where a Work has to be returned. This inner lambda returns nothing, so the macros
            // can be used in it.
            [&] {
                // Removes report 1 as well, so ids and numbers can run from 1 to the wanted count
                // without a clash.
                QVERIFY(doctest::exec("DELETE FROM entry"));
                QVERIFY(doctest::exec(
                    QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                            "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                            "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                            "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                            "print_telephone_notice) SELECT i, i % 2 = 0, printf('%04d', i) || CASE WHEN i % 2 = 0 "
                            "THEN 'a' ELSE ' (Entwurf)' END, '2020-01-01', '08:00', '09:00', '08:00', '', '', '', "
                            "'', '', '', '', 0, 1, 1 FROM n")
                        .arg(reports)));
                entries()->select();
                entries()->fetchAll(); // its reading ends before the count starts
                // Counting starts here, after the inserts and the reading of the model, so it
                // covers the widening alone.
                SqlWork counted(HNXDocument::database());
                QVERIFY(doc->widenEntryNumbers(5));
                // Taken directly after the widening, before the checks below touch the model
                // again.
                work.statements = counted.statements();
                work.steps = counted.steps();
                QCOMPARE(q(*doc, "SELECT count(*) FROM entry WHERE number GLOB '0[0-9][0-9][0-9][0-9]a' OR number "
                                 "GLOB '0[0-9][0-9][0-9][0-9] (Entwurf)'")
                             .toInt(),
                         reports);
                // The last row has an even number and therefore the letter: with 200 reports it
                // reads 00200a. The model has to show this although the change was made in SQL,
                // with no edit pending.
                QCOMPARE(entries()->value(reports - 1, "number", Qt::EditRole).toString(),
                         QString("0%1a").arg(reports, 4, 10, QChar('0')));
                QVERIFY(!entries()->isDirty());
            }();
            return work;
        };
        const Work small = widen(200);
        const Work large = widen(2000);
        // An equal count at ten times the rows excludes a statement per report.
        QCOMPARE(large.statements, small.statements);
        // Ten times the reports may take ten times the steps, plus a tenth of that as margin. Work
        // growing with the square would take about a hundred times as many.
        QVERIFY2(large.steps <= 11 * small.steps,
                 qPrintable(QString("%1 steps at 200, %2 at 2000").arg(small.steps).arg(large.steps)));
    }

    // The widening in one statement follows the rule of the number texts.
    void wideningInSqlFollowsTheRule_data()
    {
        // Mixes widths below, at and above the target with letters, markers, texts without digits,
        // a leading space and an empty text, the places where SQL and C++ could disagree.
        QTest::addColumn<QString>("number");
        for (const char *number : {"1", "12", "123", "1234", "12345", "123456", "012a (Entwurf)", "9 (Entwurf)",
                                   "0999a", "Sonder", "", "a12", " 12", "1x2", "0000"})
            QTest::newRow(number) << QString(number);
    }
    void wideningInSqlFollowsTheRule()
    {
        QFETCH(QString, number);
        // Widths 4 and 5 are the two that widening from a three-digit diary can reach.
        for (int digits : {4, 5}) {
            QSqlQuery query(HNXDocument::database());
            // The expression works on a column name, here n, which the inner SELECT supplies from
            // the bound value. The rule is thus checked without a row in the entry table.
            QVERIFY(
                query.prepare(QString("SELECT %1 FROM (SELECT :n AS n)").arg(HNXEntryNumber::widenedSql("n", digits))));
            query.bindValue(":n", number);
            QVERIFY(query.exec() && query.next());
            // The same rule exists twice, as an SQL expression and as a C++ function. A change to
            // one needs the same change in the other.
            QCOMPARE(query.value(0).toString(), HNXEntryNumber::widened(number, digits));
        }
    }

    void predecessorNumbers_data()
    {
        QTest::addColumn<QStringList>("external");
        // The message box button as an int; 0 means that no question is expected and none is
        // answered.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked"); // the number shown, empty when nothing is asked
        QTest::addColumn<bool>("created");

        // With report 001 as the highest, the append tries 002, which the predecessor file already
        // holds. No refuses the append, Yes goes on with the same number.
        QTest::newRow("same number, No") << QStringList{"002"} << int(QMessageBox::No) << "002" << false;
        QTest::newRow("same number, Yes") << QStringList{"002"} << int(QMessageBox::Yes) << "002" << true;
        // Numbers are compared by value and not as text: 0002 collides with 002, and the question
        // shows the number as the predecessor has it.
        QTest::newRow("wider predecessor") << QStringList{"0002"} << int(QMessageBox::No) << "0002" << false;
        // The letter makes it a different number, so nothing is asked.
        QTest::newRow("with letter") << QStringList{"002a"} << 0 << "" << true;
        // Texts without digits cannot collide with the new number.
        QTest::newRow("no digits") << QStringList{"abc", ""} << 0 << "" << true;
        QTest::newRow("other number") << QStringList{"003"} << 0 << "" << true;
    }

    void predecessorNumbers()
    {
        QFETCH(QStringList, external);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(bool, created);
        // Written directly into the table, with the path that the question is expected to quote.
        for (const QString &number : external)
            QVERIFY(doctest::exec(QString("INSERT INTO external_entry_number (number, filepath) VALUES ('%1', "
                                          "'/alt/Vorgänger.mf2')")
                                      .arg(number)));
        // Loads the inserted rows into the model, which otherwise would not show them to the
        // append.
        doc->modelExternalEntryNumber()->select();
        ScriptedPrompt prompt;
        // The answer is prepared before the append, because the question appears while
        // appendEntry() is still running.
        if (answer)
            prompt.answer("Die Nummer", answer);
        // Returns -1 when the user declines, the same value as for a refused number.
        const int row = doc->appendEntry();
        QCOMPARE(row >= 0, created);
        if (asked.isEmpty()) {
            QVERIFY(prompt.messages().isEmpty());
        } else {
            // One question for the colliding number, not one for each step of the append.
            QCOMPARE(prompt.messages().size(), 1);
            QCOMPARE(prompt.title(0), QString("Warnung"));
            QCOMPARE(prompt.text(0),
                     QString("Die Nummer %1 ist bereits in der Vorgänger-Datei /alt/Vorgänger.mf2 vergeben!\n"
                             "Nummer trotzdem vergeben?")
                         .arg(asked));
        }
        if (created) {
            QVERIFY(entries()->submitAllLogged());
            QCOMPARE(q(*doc, "SELECT number FROM entry WHERE id = 2"), QString("002 (Entwurf)"));
        }
        // The counter moves only when the report is created; after No it stays at 1.
        QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx"), QString(created ? "2" : "1"));
    }

    void numberReading()
    {
        // Three numbers share the value 12, so the letter decides among them, while 011c has the
        // later letter but the lower value.
        const QStringList numbers{"012 (Entwurf)", "012a", "012b (Entwurf)", "011c"};
        setNumber(1, numbers.first());
        // Each append gives the next free number, 013, which is then replaced by the text from the
        // list.
        for (int i = 1; i < numbers.size(); ++i)
            setNumber(appendSubmittedEntry(), numbers.at(i));
        int value = 0;
        QChar letter;
        // Returns the row and hands value and letter out through the pointers. 012b wins: 12 beats
        // 11, and b comes after a and after no letter.
        const int row = doc->findHighestEntryNumber(&value, &letter);
        QCOMPARE(entries()->value(row, "number", Qt::EditRole).toString(), QString("012b (Entwurf)"));
        QCOMPARE(value, 12);
        QCOMPARE(letter, QChar('b'));
        QCOMPARE(doc->highestEntryNumberValue(), 12);
        const int r1 = entries()->rowById(1);
        // The text accessor leaves out the draft marker, so the digit count is 3 and the value 12.
        QCOMPARE(doc->entryNumberText(r1), QString("012"));
        QCOMPARE(doc->entryNumberDigitCount(r1), 3);
        QCOMPARE(doc->entryNumberValue(r1), 12);
        // A number without a letter gives a null QChar.
        QVERIFY(doc->entryNumberLetter(r1).isNull());
        // Rows outside the model are answered with an empty text, -1 digits or the value 0.
        QCOMPARE(doc->entryNumberText(99), QString());
        QCOMPARE(doc->entryNumberDigitCount(99), -1);
        QCOMPARE(doc->entryNumberValue(-1), 0);
        // Set in the model only and taken back by revertAll() below. The user id goes between the
        // number and the draft marker.
        entries()->setValueById(1, "user_id", "MK");
        QCOMPARE(doc->entryNumberWithUserId(r1), QString("012-MK (Entwurf)"));
        entries()->revertAll();
    }

    void highestOfTies()
    {
        // Both reports carry the same number; the first row has to be returned, so the result does
        // not depend on later duplicates.
        setNumber(1, "012");
        setNumber(appendSubmittedEntry(), "012");
        int value = 0;
        // The letter pointer may be null when the caller does not need it.
        QCOMPARE(doc->findHighestEntryNumber(&value, nullptr), entries()->rowById(1));
        QCOMPARE(value, 12);
    }

    void draftMarkerFollowsLock()
    {
        const int row = entries()->rowById(1);
        // The report is unlocked and has its marker already, so this call must not add a second
        // one.
        doc->updateDraftMarker(row);
        QCOMPARE(doc->entryNumberText(row), QString("001"));
        QCOMPARE(entries()->value(row, "number", Qt::EditRole).toString(), QString("001 (Entwurf)"));
        // The lock flag is only pending here; the marker follows the value in the model, not the
        // one in the file.
        entries()->setValue(row, "locked", 1);
        doc->updateDraftMarker(row);
        QCOMPARE(entries()->value(row, "number", Qt::EditRole).toString(), QString("001"));
        // Not written: the caller submits.
        QCOMPARE(q(*doc, "SELECT number FROM entry"), QString("001 (Entwurf)"));
        entries()->revertAll();
    }

    void staleMarkersCorrectedWhenModelsAreBuilt()
    {
        // Prepares both kinds of stale marker: report 1 is a draft without it, report 2 is locked
        // and still has it.
        QVERIFY(doctest::exec("UPDATE entry SET number = '001' WHERE id = 1"));
        setNumber(appendSubmittedEntry(), "002 (Entwurf)");
        QVERIFY(doctest::exec("UPDATE entry SET locked = 1 WHERE id = 2"));
        // The correction belongs to the building of the models, so they have to be released and
        // built again to trigger it.
        doc->releaseModels();
        doc->initModels();
        QCOMPARE(entries()->value(entries()->rowById(1), "number", Qt::EditRole).toString(), QString("001 (Entwurf)"));
        QCOMPARE(entries()->value(entries()->rowById(2), "number", Qt::EditRole).toString(), QString("002"));
        // Put right where they are stored, in one statement, so the model holds no edits for them.
        QCOMPARE(q(*doc, "SELECT number FROM entry ORDER BY id"), QString("001 (Entwurf)\n002"));
        QVERIFY(!entries()->isDirty());
        // With nothing pending this submit changes nothing, which the repeated query confirms.
        QVERIFY(entries()->submitAllLogged());
        QCOMPARE(q(*doc, "SELECT number FROM entry ORDER BY id"), QString("001 (Entwurf)\n002"));
    }

    void copyEntryCopiesReport()
    {
        // The first of the persons that create() has put into the diary.
        const int person = 1;
        const int companyA = addCompany(2, "Bau AG", "Rohbau");
        const int companyB = addCompany(2, QString::fromUtf8("Müller GmbH"), "Elektro");
        fillReport(1, person, companyA, companyB);
        const int imageId = newImage();
        QVERIFY(addPhoto(2, 1, imageId) >= 0);
        // Gives the source values that a copy must not take over: an audio recording, a user id, a
        // lock and a number of its own.
        QVERIFY(doctest::exec("UPDATE entry SET inspection_date = '2020-01-02', progress = 'Rohbau fertig', "
                              "progress_audio_id = 5, user_id = 'MK', locked = 1, number = '001' WHERE id = 1"));
        // The update went past the model, so the model has to read it before the copy starts from
        // its row.
        entries()->select();

        // Takes a row but returns an id; the two differ, since row 0 holds report 1.
        const int newId = doc->copyEntry(entries()->rowById(1));
        QCOMPARE(newId, 2);
        // Date and progress text are taken over, while number, lock, audio recording and user id
        // start anew as for a fresh draft.
        QCOMPARE(q(*doc, "SELECT id, number, locked, inspection_date, progress, progress_audio_id, quote(user_id) "
                         "FROM entry WHERE id = 2"),
                 QString("2|002 (Entwurf)|0|2020-01-02|Rohbau fertig|0|''"));
        // Every section except photos, with the source's positions, companies and texts.
        for (const char *table : {"entry_attendee", "entry_progress", "entry_task", "entry_constructionmeasure",
                                  "entry_constructionmaterial", "entry_scheduleddelivery", "entry_telephone_notice",
                                  "entry_concern", "entry_equipment", "entry_workforce"}) {
            // Lists position and company of the rows as one text per report, so that a single
            // comparison covers a table. The concern row, at position 1 with company id 4, gives
            // 1:4 for both reports. The inner ORDER BY settles the order of rows at equal
            // positions.
            const QString columns = QString("SELECT group_concat(pos || ':' || ifnull(company_id, '-'), ',') FROM "
                                            "(SELECT * FROM %1 WHERE entry_id = %2 ORDER BY pos, id)");
            QCOMPARE(q(*doc, columns.arg(table).arg(2)), q(*doc, columns.arg(table).arg(1)));
        }
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_photo WHERE entry_id = 2"), QString("0"));
        // The copy has no photos, so its count has to be 0 although the description is copied; the
        // source keeps its 2.
        QCOMPARE(q(*doc, "SELECT description, image_cnt FROM entry_progress WHERE entry_id = 2 AND type = 4"),
                 QString("Riss|0"));
        QCOMPARE(q(*doc, "SELECT image_cnt FROM entry_progress WHERE entry_id = 1 AND type = 4"), QString("2"));
        // Working times hang on the new workforce row; the one of no workforce row stays behind.
        QCOMPARE(q(*doc, "SELECT t.hours FROM entry_time_recording t JOIN entry_workforce w ON t.workforce_id = w.id "
                         "WHERE t.entry_id = 2 AND w.entry_id = 2 AND w.comment = 'Mauern' ORDER BY t.pos"),
                 QString("3.0\n5.0"));
        // Report 1 has three working times, the third with workforce id 9999; only the two with a
        // workforce row are copied.
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_time_recording WHERE entry_id = 2"), QString("2"));
        // The new report's models show the copy at once.
        QCOMPARE(doc->modelEntryWorkforce(2)->rowCount(), 1);
        QCOMPARE(doc->modelEntryTimeRecording(2)->rowCount(), 2);
    }

    void copyEntryRefusedAtLimit()
    {
        setNumber(1, "99999");
        // Catches the message about the limit, which the copy shows just as an append does.
        ScriptedPrompt prompt;
        QCOMPARE(doc->copyEntry(entries()->rowById(1)), -1);
        QVERIFY(prompt.saw("größer 99999"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry"), QString("1"));
    }

    void copyEntryBadRows()
    {
        // The diary holds one report at row 0, so both -1 and 1 are outside. Neither the rows nor
        // the counter may change.
        QCOMPARE(doc->copyEntry(-1), -1);
        QCOMPARE(doc->copyEntry(1), -1);
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry"), QString("1"));
        QCOMPARE(q(*doc, "SELECT entrycounter FROM hnx"), QString("1"));
    }

    void copyEntryFailureLeavesDiaryAsBefore()
    {
        // C++ does not fix which addCompany() call runs first, so the two ids may come out either
        // way. The checks below use counts and counters only.
        fillReport(1, 1, addCompany(2, "Bau AG", "Rohbau"), addCompany(2, "Dach KG", "Dach"));
        // Includes the id counters, so ids used up by the failed copy have to be given back as
        // well.
        const QString before = q(*doc, "SELECT (SELECT group_concat(id_table || '=' || id_counter) FROM id_generator), "
                                       "(SELECT count(*) FROM entry), (SELECT entrycounter FROM hnx), "
                                       "(SELECT count(*) FROM entry_attendee), (SELECT count(*) FROM entry_task)");
        // The equipment comes late in the copy: everything before it must be undone.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE INSERT ON entry_equipment "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QCOMPARE(doc->copyEntry(entries()->rowById(1)), -1);
        QCOMPARE(q(*doc, "SELECT (SELECT group_concat(id_table || '=' || id_counter) FROM id_generator), "
                         "(SELECT count(*) FROM entry), (SELECT entrycounter FROM hnx), "
                         "(SELECT count(*) FROM entry_attendee), (SELECT count(*) FROM entry_task)"),
                 before);
        // The models have to be put back too, not only the file: no extra report, no pending edit
        // and the old counter.
        QCOMPARE(entries()->rowCount(), 1);
        QVERIFY(!entries()->isDirty());
        QCOMPARE(doc->modelHnx()->value(0, "entrycounter", Qt::EditRole).toInt(), 1);

        // Once the obstacle is gone the same copy succeeds, into models that hold no stale rows.
        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        // Id 2 shows that the counter of the generator was rolled back; otherwise the second
        // attempt would get 3.
        const int newId = doc->copyEntry(entries()->rowById(1));
        QCOMPARE(newId, 2);
        QCOMPARE(doc->modelEntryAttendee(2)->rowCount(), 1);
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_equipment WHERE entry_id = 2"), QString("1"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_attendee WHERE entry_id = 2"), QString("1"));
    }

    void copyEntryReturnsIdNotHighestId()
    {
        // A report with a higher id than the one the generator gives next (as an import may leave).
        QVERIFY(doctest::exec("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                              "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                              "env_temperature, env_humidity, progress, deficiencies, construction_material_sample, "
                              "print_notice, print_telephone_notice) VALUES (50, 0, '002', '2020-01-01', '08:00', "
                              "'09:00', '08:00', '', '', '', '', '', '', '', 0, 1, 1)"));
        entries()->select();
        QVERIFY(doc->appendEntryAttendee(1) >= 0);
        QVERIFY(doc->modelEntryAttendee(1)->submitAllLogged());
        const int newId = doc->copyEntry(entries()->rowById(1));
        // Taking the highest id for the new report would give 50 here and hang the copied sections
        // on the wrong report.
        QCOMPARE(newId, 2);
        QCOMPARE(q(*doc, "SELECT entry_id FROM entry_attendee ORDER BY id"), QString("1\n2"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_attendee WHERE entry_id = 50"), QString("0"));
    }

    void removeEntryRemovesEverything()
    {
        fillReport(1, 1, addCompany(2, "Bau AG", "Rohbau"), addCompany(2, "Dach KG", "Dach"));
        const int other = appendSubmittedEntry();
        // One image is used by both reports and one by report 1 only, because removal has to treat
        // them differently.
        const int shared = newImage();
        const int own = newImage();
        QVERIFY(addPhoto(1, 1, shared) >= 0);
        QVERIFY(addPhoto(2, 1, own) >= 0);
        QVERIFY(addPhoto(1, other, shared) >= 0);
        QVERIFY(doctest::exec("INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                              "VALUES (x'4944', '2021-01-01', '10:00', 0)"));
        // Ties the recording to the report; the select() below makes the model aware of it before
        // the removal.
        QVERIFY(doctest::exec("UPDATE entry SET progress_audio_id = 1 WHERE id = 1"));
        entries()->select();

        QVERIFY(doc->removeEntry(entries()->rowById(1)));
        QString leftovers;
        // Adds one digit per table, so the expected text has twelve zeros and the place of another
        // digit tells which table kept rows.
        for (const char *table :
             {"entry_attendee", "entry_workforce", "entry_time_recording", "entry_progress", "entry_task",
              "entry_constructionmeasure", "entry_constructionmaterial", "entry_scheduleddelivery",
              "entry_telephone_notice", "entry_concern", "entry_equipment", "entry_photo"})
            leftovers += q(*doc, QString("SELECT count(*) FROM %1 WHERE entry_id = 1").arg(table));
        QCOMPARE(leftovers, QString("000000000000"));
        QCOMPARE(q(*doc, "SELECT id FROM entry"), QString::number(other));
        // The image used by report 1 alone is deleted with it. The shared one stays, since a photo
        // of the other report still refers to it.
        QCOMPARE(q(*doc, "SELECT id FROM image ORDER BY id"), QString::number(shared));
        // The recording belonged to the removed report and goes with it.
        QCOMPARE(q(*doc, "SELECT count(*) FROM audio"), QString("0"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry_photo WHERE entry_id = " + QString::number(other)), QString("1"));
        // The models of the removed report stay, empty.
        QCOMPARE(doc->modelEntryAttendee(1)->rowCount(), 0);
    }

    void removeEntryFailureLeavesDiaryAsBefore()
    {
        fillReport(1, 1, addCompany(2, "Bau AG", "Rohbau"), addCompany(2, "Dach KG", "Dach"));
        const int image = newImage();
        QVERIFY(addPhoto(1, 1, image) >= 0);
        // Joins the counts without a separator. Before the removal this reads 14111: one attendee,
        // four progress rows, one photo, one image and one report.
        const QString count = "SELECT (SELECT count(*) FROM entry_attendee) || (SELECT count(*) FROM entry_progress) "
                              "|| (SELECT count(*) FROM entry_photo) || (SELECT count(*) FROM image) || "
                              "(SELECT count(*) FROM entry)";
        const QString before = q(*doc, count);
        // Refuses the deletion of the report row itself, so whatever was deleted before it has to
        // come back.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE DELETE ON entry BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY(!doc->removeEntry(entries()->rowById(1)));
        QCOMPARE(q(*doc, count), before);
        // The section models must show their rows again, or still, after the failure.
        QCOMPARE(doc->modelEntryAttendee(1)->rowCount(), 1);
        QCOMPARE(doc->modelEntryPhoto1(1)->rowCount(), 1);
        QCOMPARE(entries()->rowCount(), 1);
        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        QVERIFY(doc->removeEntry(entries()->rowById(1)));
        QCOMPARE(q(*doc, count), QString("00000"));
    }

    void removeEntryBadRows()
    {
        // Row 3 does not exist, as the diary has a single report at row 0.
        QVERIFY(!doc->removeEntry(-1));
        QVERIFY(!doc->removeEntry(3));
        QCOMPARE(q(*doc, "SELECT count(*) FROM entry"), QString("1"));
    }

    void lockEntryFreezesCompanies()
    {
        const int companyA = addCompany(2, "Bau AG", "Rohbau");
        const int companyB = addCompany(2, "Dach KG", "Dach");
        fillReport(1, 1, companyA, companyB);
        // A second report refers to person 1 too, to show that locking report 1 moves only its own
        // references.
        const int other = appendSubmittedEntry();
        QVERIFY(doc->appendEntryAttendee(other) >= 0);
        doc->modelEntryAttendee(other)->setValue(0, "company_id", 1);
        QVERIFY(doc->modelEntryAttendee(other)->submitAllLogged());

        // Locking sets the flag, removes the draft marker and points the report's rows at copies
        // of their companies.
        QVERIFY(doc->lockEntry(entries()->rowById(1), true));
        QCOMPARE(q(*doc, "SELECT locked, number FROM entry WHERE id = 1"), QString("1|001"));
        // One frozen copy per referenced row, at the end of its list, with all its texts.
        QCOMPARE(q(*doc, "SELECT id, category, company, type, pos FROM company WHERE category < 0 ORDER BY id"),
                 QString("6|-2|Bau AG|Rohbau|3\n7|-2|Dach KG|Dach|4\n8|-1||Bauherr|4"));
        // Each copy's row is recorded beside it, in a table of its own.
        QCOMPARE(q(*doc, "SELECT copy_id, source_id FROM company_copy_origin ORDER BY copy_id"),
                 QString("6|%1\n7|%2\n8|1").arg(companyA).arg(companyB));
        // DISTINCT returns one line only if all rows of the section were moved to the same copy.
        QCOMPARE(q(*doc, "SELECT DISTINCT company_id FROM entry_attendee WHERE entry_id = 1"), QString("8"));
        QCOMPARE(q(*doc, "SELECT DISTINCT company_id FROM entry_workforce WHERE entry_id = 1"), QString("7"));
        QCOMPARE(q(*doc, "SELECT DISTINCT company_id FROM entry_concern WHERE entry_id = 1"), QString("6"));
        // Other reports keep the live rows.
        QCOMPARE(q(*doc, QString("SELECT company_id FROM entry_attendee WHERE entry_id = %1").arg(other)),
                 QString("1"));
        // The flag reports that locking has added rows to the master data.
        QVERIFY(doc->masterDataChanged.reportsLocked);

        // Unlocking keeps the copies and the marker comes back; locking again copies nothing new.
        QVERIFY(doc->lockEntry(entries()->rowById(1), false));
        QCOMPARE(q(*doc, "SELECT locked, number FROM entry WHERE id = 1"), QString("0|001 (Entwurf)"));
        QCOMPARE(q(*doc, "SELECT DISTINCT company_id FROM entry_attendee WHERE entry_id = 1"), QString("8"));
        QVERIFY(doc->lockEntry(entries()->rowById(1), true));
        // The rows of the report now refer to copies, and a copy is not copied again, so the count
        // stays at 3.
        QCOMPARE(q(*doc, "SELECT count(*) FROM company WHERE category < 0"), QString("3"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM company_copy_origin"), QString("3"));
    }

    void lockEntryWithoutCompaniesKeepsFlag()
    {
        // A new concern has NULL as its company, so the report refers to no company at all.
        QVERIFY(doc->appendEntryConcern(1) >= 0);
        QVERIFY(doc->modelEntryConcern(1)->submitAllLogged());
        QVERIFY(doc->lockEntry(entries()->rowById(1), true));
        // Nothing was copied, so the flag stays unset although the report is locked.
        QVERIFY(!doc->masterDataChanged.reportsLocked);
        QCOMPARE(q(*doc, "SELECT count(*) FROM company"), QString("3"));
    }

    void lockEntryFailureLeavesDiaryAsBefore()
    {
        const int company = addCompany(2, "Bau AG", "Rohbau");
        fillReport(1, 1, company, company);
        // Covers the three things a lock changes: flag and number, the company list and the
        // references.
        const QString state = "SELECT (SELECT locked || number FROM entry), (SELECT count(*) FROM company), "
                              "(SELECT group_concat(company_id) FROM entry_attendee)";
        const QString before = q(*doc, state);
        // Fails when the equipment row is to be pointed at its copy, which means the copies
        // already exist by then.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE UPDATE OF company_id ON entry_equipment "
                              "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QVERIFY(!doc->lockEntry(entries()->rowById(1), true));
        QCOMPARE(q(*doc, state), before);
        // The records of the copies went with them.
        QCOMPARE(q(*doc, "SELECT count(*) FROM sqlite_master WHERE name = 'company_copy_origin'"), QString("0"));
        QVERIFY(!doc->masterDataChanged.reportsLocked);
        // Lock flag and company list in the models have to match the file again: unlocked, and no
        // copy left in the list.
        QCOMPARE(entries()->value(0, "locked", Qt::EditRole).toInt(), 0);
        QCOMPARE(doc->modelCompany2()->rowCount(), 1);
        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        QVERIFY(doc->lockEntry(entries()->rowById(1), true));
        // Workforce and the other sections share one company here, so two copies are made, one of
        // it and one of the person.
        QCOMPARE(q(*doc, "SELECT count(*) FROM company WHERE category < 0"), QString("2"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM company_copy_origin"), QString("2"));
    }

    // The diary has no row 5, and the lock is refused.
    void lockEntryBadRows() { QVERIFY(!doc->lockEntry(5, true)); }

    void failedCommandKeepsUnrelatedEdits_data()
    {
        QTest::addColumn<QString>("command");
        // Holds the event part of a CREATE TRIGGER statement, inserted between its name and its
        // body.
        QTest::addColumn<QString>("trigger"); // makes the command fail half-way
        QTest::newRow("copy") << "copy"
                              << "BEFORE INSERT ON entry_equipment";
        QTest::newRow("lock") << "lock"
                              << "BEFORE UPDATE OF company_id ON entry_equipment";
        // The append itself writes the counter, so refusing that update makes it fail before the
        // caller submits.
        QTest::newRow("append") << "append"
                                << "BEFORE UPDATE OF entrycounter ON hnx";
    }

    // A report command that fails is rolled back, and with it exactly what it changed: the edits
    // the user had pending elsewhere (project row, person and company lists) are still there,
    // still unsaved, and are written by the next submit.
    void failedCommandKeepsUnrelatedEdits()
    {
        QFETCH(QString, command);
        QFETCH(QString, trigger);
        const int company = addCompany(2, "Bau AG", "Rohbau");
        fillReport(1, 1, company, company);
        HNXSqlTableModel *hnx = doc->modelHnx();
        HNXSqlTableModel *persons = doc->modelCompany1();
        HNXSqlTableModel *companies = doc->modelCompany2();
        // Edits the very row whose entrycounter the copy and the append write, so undoing the
        // command has to spare the other columns of that row.
        QVERIFY(hnx->setValue(0, "name", "Rathaus Süd"));
        QVERIFY(persons->setValue(persons->rowById(1), "lastname", "Meier"));
        // Left pending on purpose: an unsaved new row has to survive as well as an unsaved change.
        const int newCompany = doc->appendCompany2();
        QVERIFY(companies->setValue(newCompany, "company", "Neu GmbH"));
        // Reads the file only, so the pending edits do not show in it; it has to be the same
        // before and after the failed command.
        const QString stored = "SELECT (SELECT name || entrycounter FROM hnx), (SELECT lastname FROM company WHERE id "
                               "= 1), (SELECT count(*) FROM company), (SELECT count(*) FROM entry)";
        const QString before = q(*doc, stored);

        QVERIFY(doctest::exec(
            QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(trigger)));
        const int row = entries()->rowById(1);
        if (command == QLatin1String("copy"))
            QCOMPARE(doc->copyEntry(row), -1);
        else if (command == QLatin1String("lock"))
            QVERIFY(!doc->lockEntry(row, true));
        else
            QCOMPARE(doc->appendEntry(), -1);
        QCOMPARE(q(*doc, stored), before);

        QVERIFY(hnx->isDirty() && persons->isDirty() && companies->isDirty());
        QCOMPARE(hnx->value(0, "name", Qt::EditRole).toString(), QString("Rathaus Süd"));
        // The counter is back at 1 while the name beside it keeps its unsaved value.
        QCOMPARE(hnx->value(0, "entrycounter", Qt::EditRole).toInt(), 1);
        QCOMPARE(persons->value(persons->rowById(1), "lastname", Qt::EditRole).toString(), QString("Meier"));
        // One stored and one pending company; a copy left from the failed lock would make it
        // three.
        QCOMPARE(companies->rowCount(), 2);
        QCOMPARE(companies->value(1, "company", Qt::EditRole).toString(), QString("Neu GmbH"));

        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        QVERIFY(hnx->submitAllLogged() && persons->submitAllLogged() && companies->submitAllLogged());
        // The name is followed directly by the counter 1. Five company rows are three persons, Bau
        // AG and Neu GmbH, and no second report exists.
        QCOMPARE(q(*doc, stored), QString("Rathaus Süd1|Meier|5|1"));
    }

    void companyRows()
    {
        QCOMPARE(doc->appendCompany2(), 0);
        QVERIFY(doc->modelCompany2()->submitAllLogged());
        // Positions count per list: the first company gets position 1 although three persons
        // exist.
        QCOMPARE(q(*doc, "SELECT category, quote(type), pos FROM company WHERE id = 4"), QString("2|''|1"));
        // Rows count from 0, so the fourth person is at row 3 and has position 4.
        QCOMPARE(doc->appendCompany1("Statiker"), 3);
        QVERIFY(doc->modelCompany1()->submitAllLogged());
        QCOMPARE(q(*doc, "SELECT category, type, pos FROM company WHERE id = 5"), QString("1|Statiker|4"));
        // A frozen copy takes the end of its list, and the next row comes after it.
        QVERIFY(doc->copyCompany(0, 1) > 0);
        QCOMPARE(doc->appendCompany1(QString()), 5);
        QVERIFY(doc->modelCompany1()->submitAllLogged());
        QCOMPARE(q(*doc, "SELECT id, category, type, pos FROM company WHERE category IN (1, -1) ORDER BY pos"),
                 QString("1|1|Bauherr|1\n2|1|Bauleitung|2\n3|1|Architekt|3\n5|1|Statiker|4\n6|-1|Bauherr|5\n"
                         "7|1||6"));
    }

    void copyCompanyCopiesEveryText()
    {
        HNXSqlTableModel *list = doc->modelCompany2();
        const int row = doc->appendCompany2();
        const QStringList fields{"type", "firstname", "lastname", "company", "street", "plz",
                                 "city", "telephone", "telefax",  "mobile",  "email"};
        // Each field holds its own name with an umlaut, for example cityä, so a value copied into
        // the wrong column or in the wrong encoding shows.
        for (const QString &field : fields)
            list->setValue(row, field, field + QString::fromUtf8("ä"));
        QVERIFY(list->submitAllLogged());
        const int copyId = doc->copyCompany(list->rowById(4), 2);
        QCOMPARE(copyId, 5);
        // Joins all fields into one SQL text. A single NULL would turn the whole text into NULL,
        // so every field has been filled first.
        const QString columns = fields.join(" || '|' || ");
        QCOMPARE(q(*doc, QString("SELECT %1 FROM company WHERE id = 5").arg(columns)),
                 q(*doc, QString("SELECT %1 FROM company WHERE id = 4").arg(columns)));
        QCOMPARE(q(*doc, "SELECT category, pos FROM company WHERE id = 5"), QString("-2|2"));
        // The model of the list also shows its copies, here as the last row.
        QCOMPARE(list->value(list->rowCount() - 1, "id", Qt::EditRole).toInt(), 5);
    }

    void copyCompanyBadInput_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("list");
        // Only 1 and 2 are lists; -1 is the category of a copied person and not a list to copy
        // from.
        QTest::newRow("list 3") << 0 << 3;
        QTest::newRow("list 0") << 0 << 0;
        QTest::newRow("list -1") << 0 << -1;
        QTest::newRow("row beyond") << 7 << 1;
        QTest::newRow("negative row") << -1 << 1;
        // Row 0 is refused too when the list has no rows, as in a new diary.
        QTest::newRow("empty list 2") << 0 << 2;
    }

    void copyCompanyBadInput()
    {
        QFETCH(int, row);
        QFETCH(int, list);
        QCOMPARE(doc->copyCompany(row, list), -1);
        QCOMPARE(q(*doc, "SELECT count(*) FROM company"), QString("3"));
        // A refused copy must not leave a half-finished row pending in the model.
        QVERIFY(!doc->modelCompany1()->isDirty());
    }

    void copyCompanyFailedSubmitIsNoSuccess()
    {
        // copyCompany() submits by itself, so a refused insert has to come back as -1.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE INSERT ON company BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QCOMPARE(doc->copyCompany(0, 1), -1);
        // The row that could not be written is dropped; otherwise the next submit would try to
        // write it again.
        QVERIFY(!doc->modelCompany1()->isDirty());
        QCOMPARE(doc->modelCompany1()->rowCount(), 3);
        QVERIFY(doctest::exec("DROP TRIGGER refuse"));
        QCOMPARE(q(*doc, "SELECT count(*) FROM company"), QString("3"));
    }

    void copyReferencedCompanies()
    {
        const int company = addCompany(2, "Bau AG", "Rohbau");
        const int frozen = doc->copyCompany(doc->modelCompany1()->rowById(2), 1);
        // The keys are the referenced ids and the values receive the ids of the copies. The four
        // stand for a person, a company, an existing copy and an id that no row has.
        QMap<int, int> ids{{1, -1}, {company, -1}, {frozen, -1}, {4711, -1}};
        // An unknown id is no failure; its value stays at -1.
        QVERIFY(doc->copyReferencedCompanies(ids));
        // One copy was made by hand before the call and two by it, for the person and the company.
        QCOMPARE(q(*doc, "SELECT count(*) FROM company WHERE category < 0"), QString("3"));
        QVERIFY(ids.value(1) > 0);
        QVERIFY(ids.value(company) > 0);
        QCOMPARE(ids.value(frozen), -1);
        QCOMPARE(ids.value(4711), -1);
        QCOMPARE(q(*doc, QString("SELECT category FROM company WHERE id = %1").arg(ids.value(company))), QString("-2"));
    }

    void addressListRows()
    {
        QCOMPARE(doc->appendAddressList(), 0);
        QVERIFY(doc->modelAddressList()->submitAllLogged());
        QCOMPARE(q(*doc, "SELECT id, name FROM addresslist"), QString("1|Neue Adressliste"));
        QCOMPARE(doc->appendAddressListItem(1), 0);
        QCOMPARE(doc->appendAddressListItem(1), 1);
        QVERIFY(doc->modelAddressListItem(1)->submitAllLogged());
        // New items start with active 0 and bcc 1 and belong to the list whose id was given.
        QCOMPARE(q(*doc, "SELECT id, addresslist_id, active, bcc, quote(type), quote(lastname), quote(company), "
                         "quote(email) FROM addresslist_item ORDER BY id"),
                 QString("1|1|0|1|''|''|''|''\n2|1|0|1|''|''|''|''"));
        // Like the section rows, items need a positive id of the list they belong to.
        QCOMPARE(doc->appendAddressListItem(0), -1);
        QCOMPARE(doc->appendAddressListItem(-2), -1);
    }

    void companyCellsInConfiguredFormat()
    {
        QSettings settings;
        // Loads the output formats that the formatting functions use, so it has to run before the
        // first expected text.
        readCompanyOutputFormats(settings);
        const int company = addCompany(2, QString::fromUtf8("Müller GmbH"), "Rohbau");
        HNXSqlTableModel *list = doc->modelCompany2();
        // The name stands in both company and lastname but appears once; the separator passed in
        // comes between it and the type in brackets.
        QCOMPARE(formatCompanyRow(list, list->rowById(company), "  "), QString::fromUtf8("Müller GmbH  (Rohbau)"));
        // A negative row or a null model gives an empty text, so callers need no check of their
        // own.
        QCOMPARE(formatCompanyRow(list, -1, "  "), QString());
        QCOMPARE(formatCompanyRow(nullptr, 0, "  "), QString());
        // A workforce cell shows the company in that format.
        QVERIFY(doc->appendEntryWorkforce(1) >= 0);
        HNXSqlTableModel *workforce = doc->modelEntryWorkforce(1);
        workforce->setValue(0, "company_id", company);
        // The cell stores the company id. Asked with DisplayRole the model gives the formatted
        // text instead, already for the unsaved value.
        QCOMPARE(workforce->value(0, "company_id", Qt::DisplayRole).toString(),
                 QString::fromUtf8("Müller GmbH  (Rohbau)"));
        HNXSqlTableModel *persons = doc->modelCompany1();
        // Row 1 is the second person of a new diary, which explains the type Bauleitung in the
        // expected text.
        persons->setValue(1, "lastname", "Schmidt");
        persons->setValue(1, "company", QString::fromUtf8("Müller GmbH"));
        QCOMPARE(formatPersonRow(persons, 1, " "), QString::fromUtf8("Schmidt Müller GmbH (Bauleitung)"));
        // The edits were for formatting only and are dropped without being written.
        persons->revertAll();
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below it.
HNX_TEST_MAIN(TestEntryRows)
#include "tst_entryrows.moc"
