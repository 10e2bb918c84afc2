/*
 * Checks the table models a diary document hands out: their table, filter, sort order, headers and
 * relation kinds, and how they convert, store, display and mark cells. The cases work on one
 * document member, which setUp creates and tearDown closes. Test rows mostly go in as raw SQL
 * through doctest::exec, past the models, so a model that has already been loaded needs a select()
 * before it shows them. Results are read through the model, where pending edits count, or through
 * doctest::query, where just the stored state counts.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxcompanyformat.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QColor>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace
{

using Accessor = std::function<HNXSqlTableModel *(HNXDocument &, int)>;

// Builds an insert whose report number is the id padded to three digits: id 7 with a null date
// gives number '007' and an unquoted NULL as date. The date is put between quotes without being
// parsed, which lets reportDates store a text that is no date.
QString insertEntrySql(int id, const QString &date)
{
    // Chained arg() calls fill the lowest marker still left, so their order must follow %1, %2,
    // %3. The date comes last and brings its own quotes, since a quoted NULL would be stored as
    // text.
    return QStringLiteral("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                          "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                          "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
                          "print_telephone_notice) VALUES (%1, 0, '%2', %3, '08:00:00', '16:00:00', '08:00:00', "
                          "'', '', '', '', '', '', '', 0, 0, 0)")
        .arg(id)
        .arg(id, 3, 10, QLatin1Char('0'))
        .arg(date.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(date));
}

// Builds a row for the table that both company lists read; the category decides which list shows
// it. The texts are set between single quotes as they are, so they must not contain an apostrophe.
QString insertCompanySql(int id, int category, const QString &type, const QString &lastname, const QString &company,
                         int pos)
{
    // The three texts go into %3 to %5 in a single arg() call. That way a percent sign with a
    // digit in one of them is not mistaken for the marker of another, as it could be with separate
    // calls.
    return QStringLiteral("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, "
                          "telephone, telefax, mobile, email, pos) VALUES (%1, %2, '%3', '', '%4', '%5', '', '', '', "
                          "'', '', '', '', %6)")
        .arg(id)
        .arg(category)
        .arg(type, lastname, company)
        .arg(pos);
}

// Puts the company format back when the scope ends. A failing QCOMPARE returns from the test
// function at once, so a reset written as the last statements would be skipped and the changed
// format would leak into later cases; a destructor runs on that path too.
struct FormatReset {
    ~FormatReset()
    {
        setCompanyFormatField1(0);
        setCompanyFormatField2(3);
        setCompanyFormatField3(4);
        setCompanyFormatField2InBrackets(false);
        setCompanyFormatField3InBrackets(false);
    }
};

} // namespace

// Lets a QVariant carry an Accessor, which addColumn and QFETCH need for passing the model getter
// from a data table to its test. The macro has to stand at global scope, outside the namespace
// above.
Q_DECLARE_METATYPE(Accessor)

class TestModels : public HNXTestCase
{
    Q_OBJECT
private:
    // A new diary brings its default persons and first report; these cases build their own rows.
    void startWithout(const char *table)
    {
        // The delete bypasses the models, so the three that may already show these tables are
        // selected again; other models keep what they had loaded. A failing QVERIFY leaves just
        // this helper: the failure is recorded, but the calling case runs on.
        QVERIFY(doctest::exec(QString("DELETE FROM %1").arg(table)));
        m_doc.modelCompany1()->select();
        m_doc.modelCompany2()->select();
        m_doc.modelEntryAll()->select();
    }

protected:
    void setUp() override { QVERIFY(m_doc.create()); }
    void tearDown() override { QVERIFY(m_doc.close()); }

private slots:
    void documentWideModels()
    {
        // One expected model. When sortByPos is false, the order is simply not checked. The kind
        // is no unique key: 13 stands for both meta and external_entry_number, which also share
        // the object name "Meta".
        struct Expect {
            HNXSqlTableModel *model;
            const char *table;
            int kind;
            const char *filter;
            bool sortByPos;
            QSqlTableModel::EditStrategy strategy;
            QString name;
        };
        // The two company models read the same table and are told apart by filter, kind and name;
        // their filters accept the category with either sign. External entry numbers are the one
        // model here that writes on row change instead of on an explicit submit.
        const QList<Expect> expected = {
            {m_doc.modelMeta(), "meta", 13, "", false, QSqlTableModel::OnManualSubmit, "Meta"},
            {m_doc.modelHnx(), "hnx", 14, "", false, QSqlTableModel::OnManualSubmit, "HNX"},
            {m_doc.modelAddressList(), "addresslist", 15, "", false, QSqlTableModel::OnManualSubmit, "Addressliste"},
            {m_doc.modelCompany1(), "company", 16, "category = '1' OR category = '-1'", true,
             QSqlTableModel::OnManualSubmit, "Firma1"},
            {m_doc.modelCompany2(), "company", 17, "category = '2' OR category = '-2'", true,
             QSqlTableModel::OnManualSubmit, "Firma2"},
            {m_doc.modelEntryAll(), "entry", 22, "", false, QSqlTableModel::OnManualSubmit, ""},
            {m_doc.modelExternalEntryNumber(), "external_entry_number", 13, "", false, QSqlTableModel::OnRowChange,
             "Meta"},
        };
        for (const Expect &e : expected) {
            // A failed check returns from the function, so a null model ends the case here instead
            // of being dereferenced below.
            QVERIFY(e.model);
            QCOMPARE(e.model->tableName(), QString(e.table));
            QCOMPARE(e.model->tableKind(), e.kind);
            QCOMPARE(e.model->filter(), QString(e.filter));
            QCOMPARE(e.model->editStrategy(), e.strategy);
            QCOMPARE(e.model->objectName(), e.name);
            QCOMPARE(e.model->parent(), &m_doc);
            // The sort order is read from the end of the SQL the model last ran, so this also
            // requires that the model has been selected by now.
            if (e.sortByPos)
                QVERIFY(e.model->query().lastQuery().endsWith("ORDER BY \"company\".\"pos\" ASC"));
        }
        // Running initModels a second time must keep the existing object, or pointers taken before
        // the call would no longer be the document's model. The header checks below come after
        // that second run, so the headers have to survive it as well.
        HNXSqlTableModel *hnx = m_doc.modelHnx();
        m_doc.initModels();
        QCOMPARE(m_doc.modelHnx(), hnx);
        QCOMPARE(
            m_doc.modelCompany1()->headerData(m_doc.modelCompany1()->fieldIndex("type"), Qt::Horizontal).toString(),
            QString("Typ"));
        QCOMPARE(
            m_doc.modelCompany2()->headerData(m_doc.modelCompany2()->fieldIndex("type"), Qt::Horizontal).toString(),
            QString("Gewerk"));
        QCOMPARE(
            m_doc.modelEntryAll()->headerData(m_doc.modelEntryAll()->fieldIndex("number"), Qt::Horizontal).toString(),
            QString("Baubericht"));
        // A column without a header shows its field name.
        QCOMPARE(hnx->headerData(hnx->fieldIndex("entrycounter"), Qt::Horizontal).toString(), QString("entrycounter"));
    }

    // One row per model that belongs to a single report. The suffix continues the filter text that
    // the test starts with an open quote: "entry_id = '42" plus "' AND type = '1'" gives "entry_id
    // = '42' AND type = '1'". A suffix of one quote means that the table is filtered by report
    // alone.
    void perReportModels_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("name");
        // The Accessor parameter turns a pointer to a member function into a callable that takes
        // the document and the report id. Names pass through fromUtf8 because several contain
        // umlauts.
        auto row = [](const char *tag, Accessor a, const char *table, int kind, const char *suffix, int section,
                      const char *name) {
            QTest::newRow(tag) << a << QString(table) << kind << QString(suffix) << section << QString::fromUtf8(name);
        };
        row("attendee", &HNXDocument::modelEntryAttendee, "entry_attendee", 19, "'", 7, "Person");
        row("workforce", &HNXDocument::modelEntryWorkforce, "entry_workforce", 0, "'", 8, "Bau-Besetzung");
        row("time", &HNXDocument::modelEntryTimeRecording, "entry_time_recording", 23, "'", 0, "Zeiterfassung");
        row("delay", &HNXDocument::modelEntryDelay, "entry_progress", 1, "' AND type = '1'", 3, "Verzüge");
        row("obstruction", &HNXDocument::modelEntryObstruction, "entry_progress", 2, "' AND type = '2'", 1,
            "Behinderungen");
        // Kind and type number cross over here: defects have kind 3 but type 4, acceptances kind 4
        // but type 3. Deriving one from the other would swap the two lists.
        row("defects", &HNXDocument::modelEntryDfcy, "entry_progress", 3, "' AND type = '4'", 2, "Mängel");
        row("acceptance", &HNXDocument::modelEntryAcceptance, "entry_progress", 4, "' AND type = '3'", 4, "Abnahmen");
        // The five photo models share one table and differ by type 1 to 5, while their kinds jump
        // from 7 to 25. Their section is 0, a value that several models share; the sections 1 to
        // 10 occur once each in this table.
        row("photo1", &HNXDocument::modelEntryPhoto1, "entry_photo", 5, "' AND type = '1'", 0, "Bilder Leistungsstand");
        row("photo2", &HNXDocument::modelEntryPhoto2, "entry_photo", 6, "' AND type = '2'", 0, "Bilder Mängel");
        row("photo3", &HNXDocument::modelEntryPhoto3, "entry_photo", 7, "' AND type = '3'", 0, "Bilder Behinderungen");
        row("photo4", &HNXDocument::modelEntryPhoto4, "entry_photo", 25, "' AND type = '4'", 0, "Bilder Baumaßnahmen");
        row("photo5", &HNXDocument::modelEntryPhoto5, "entry_photo", 26, "' AND type = '5'", 0, "Bilder Baustoffe");
        row("directive", &HNXDocument::modelEntryDirective, "entry_task", 8, "' AND type = '1'", 6, "Weisungen");
        row("auxiliary", &HNXDocument::modelEntryAuxiliaryservice, "entry_task", 9, "' AND type = '2'", 5,
            "Zusatzleistungen");
        row("telephone", &HNXDocument::modelEntryTelephoneNotice, "entry_telephone_notice", 20, "'", 9,
            "Telefon-Notizen");
        row("concern", &HNXDocument::modelEntryConcern, "entry_concern", 21, "'", 10, "Bedenkenanmeldungen");
        row("measure", &HNXDocument::modelEntryConstructionmeasure, "entry_constructionmeasure", 10, "'", 0,
            "Baumaßnahmen");
        row("material", &HNXDocument::modelEntryConstructionmaterial, "entry_constructionmaterial", 11, "'", 0,
            "Baustoffe");
        row("delivery", &HNXDocument::modelEntryScheduleddelivery, "entry_scheduleddelivery", 12, "'", 0, "Übergaben");
        row("equipment", &HNXDocument::modelEntryEquipment, "entry_equipment", 24, "'", 0, "Geräte und Maschinen");
    }

    void perReportModels()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, table);
        QFETCH(int, kind);
        QFETCH(QString, suffix);
        QFETCH(int, section);
        QFETCH(QString, name);
        // No rows are inserted for report 42, so this also shows that a model is built for a
        // report id without any data.
        HNXSqlTableModel *model = accessor(m_doc, 42);
        QVERIFY(model);
        QCOMPARE(model->tableName(), table);
        QCOMPARE(model->tableKind(), kind);
        QCOMPARE(model->filter(), "entry_id = '42" + suffix);
        QCOMPARE(model->section, section);
        QCOMPARE(model->objectName(), name);
        QCOMPARE(model->editStrategy(), QSqlTableModel::OnManualSubmit);
        QVERIFY(model->query().lastQuery().endsWith(QString("ORDER BY \"%1\".\"pos\" ASC").arg(table)));
        QCOMPARE(model->fieldType(model->fieldIndex("id")), int(QVariant::Int));
        QCOMPARE(model->fieldType(model->fieldIndex("entry_id")), int(QVariant::Int));
        // Asked again, the same model; another report gets its own.
        QCOMPARE(accessor(m_doc, 42), model);
        QVERIFY(accessor(m_doc, 43) != model);
        // The model of report 42 is used again below, so building the models of report 43 must
        // neither delete it nor change its filter.
        QCOMPARE(accessor(m_doc, 43)->filter(), "entry_id = '43" + suffix);
        // A new row is primed with a generated id.
        QCOMPARE(model->appendRow({}), 0);
        // The id is readable before anything is submitted. With no rows in the table, numbering
        // starts at 1.
        QCOMPARE(model->value(0, "id", Qt::EditRole).toInt(), 1);
        // The row was appended without an entry_id and is not meant to be stored; dropping it
        // leaves nothing pending when tearDown closes the document.
        model->revertAll();
    }

    // Counts the models through their parent, the document. The first request for a report creates
    // its whole set, so asking for a different model of the same report adds none. Twenty is also
    // the number of rows in perReportModels_data, so a new per-report model changes both places.
    void firstRequestBuildsAllTwentyModels()
    {
        const int before = m_doc.findChildren<HNXSqlTableModel *>().size();
        m_doc.modelEntryConcern(5);
        QCOMPARE(m_doc.findChildren<HNXSqlTableModel *>().size(), before + 20);
        m_doc.modelEntryPhoto3(5);
        QCOMPARE(m_doc.findChildren<HNXSqlTableModel *>().size(), before + 20);
    }

    void filtersSelectTheirRows()
    {
        int id = 100;
        // Writes eight rows with ids 100 to 107. Report 2 with type 4, for instance, becomes id
        // 107, description 'e2t4' and pos 6; %2 and %3 occur twice in the statement, and arg()
        // replaces both occurrences.
        for (int entry : {1, 2})
            for (int type : {1, 2, 3, 4})
                QVERIFY(doctest::exec(QString("INSERT INTO entry_progress (id, entry_id, type, description, "
                                              "roomname, roombook_number, pos) VALUES (%1, %2, %3, 'e%2t%3', '', "
                                              "'', %4)")
                                          .arg(id++)
                                          .arg(entry)
                                          .arg(type)
                                          .arg(10 - type)));
        // This row has the highest id and is inserted last, but has the lowest pos. It can come
        // first in the model only if the rows are sorted by pos, not by id or insertion.
        QVERIFY(doctest::exec("INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, "
                              "pos) VALUES (200, 2, 4, 'second defect', '', '', 0)"));
        // The models are first requested after the inserts, so they load these rows while being
        // built and need no select().
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(2);
        QCOMPARE(defects->rowCount(), 2);
        QCOMPARE(defects->value(0, "description").toString(), QString("second defect")); // sorted by pos
        QCOMPARE(defects->value(1, "description").toString(), QString("e2t4"));
        QCOMPARE(m_doc.modelEntryDelay(1)->value(0, "description").toString(), QString("e1t1"));
        QCOMPARE(m_doc.modelEntryObstruction(1)->value(0, "description").toString(), QString("e1t2"));
        QCOMPARE(m_doc.modelEntryAcceptance(1)->value(0, "description").toString(), QString("e1t3"));
        QCOMPARE(m_doc.modelEntryAcceptance(1)->rowCount(), 1);
        // A report without rows has empty, still filtered models.
        QCOMPARE(m_doc.modelEntryDfcy(99)->rowCount(), 0);
    }

    // Rows with category 1 and -1 belong to the first list, 2 and -2 to the second. The pos values
    // run against the ids, so list 1 must show id 2 (pos 1) before id 1 (pos 3), and list 2 "Strom
    // AG" (pos 1) before the company with pos 2.
    void companyListsShareOneTable()
    {
        startWithout("company");
        QVERIFY(doctest::exec(insertCompanySql(1, 1, "Bauherr", "Meier", "", 3)));
        QVERIFY(doctest::exec(insertCompanySql(2, -1, "Bauleitung", "Schmidt", "", 1)));
        QVERIFY(doctest::exec(insertCompanySql(3, 2, "Rohbau", "", "Müller GmbH", 2)));
        QVERIFY(doctest::exec(insertCompanySql(4, -2, "Elektro", "", "Strom AG", 1)));
        m_doc.modelCompany1()->select();
        m_doc.modelCompany2()->select();
        QCOMPARE(m_doc.modelCompany1()->rowCount(), 2);
        QCOMPARE(m_doc.modelCompany1()->value(0, "id").toInt(), 2);
        QCOMPARE(m_doc.modelCompany1()->value(1, "id").toInt(), 1);
        QCOMPARE(m_doc.modelCompany2()->rowCount(), 2);
        QCOMPARE(m_doc.modelCompany2()->value(0, "company").toString(), QString("Strom AG"));
    }

    void headers()
    {
        // Headers belong to the model, not to the table: delays and obstructions both read
        // entry_progress, yet title the date column differently. A field without a title falls
        // back to its name, as roomname does for delays but not for defects.
        auto header = [](HNXSqlTableModel *m, const char *field) {
            return m->headerData(m->fieldIndex(field), Qt::Horizontal).toString();
        };
        QCOMPARE(header(m_doc.modelEntryWorkforce(1), "person_count"), QString::fromUtf8("\u03a3"));
        QCOMPARE(header(m_doc.modelEntryWorkforce(1), "comment"), QString("Tagewerk"));
        QCOMPARE(header(m_doc.modelEntryDfcy(1), "roomname"), QString("Raumname"));
        QCOMPARE(header(m_doc.modelEntryDelay(1), "roomname"), QString("roomname"));
        QCOMPARE(header(m_doc.modelEntryDelay(1), "date"), QString("Aufarbeitung"));
        QCOMPARE(header(m_doc.modelEntryObstruction(1), "date"), QString("Beseitigung"));
        // Acceptances read the same table as delays, but their date column is expected to report
        // no type at all.
        QCOMPARE(m_doc.modelEntryAcceptance(1)->fieldType(m_doc.modelEntryAcceptance(1)->fieldIndex("date")),
                 int(QVariant::Invalid));
        QCOMPARE(header(m_doc.modelEntryPhoto2(1), "relation_id"), QString::fromUtf8("Mängelbeschreibung"));
        QCOMPARE(header(m_doc.modelEntryConstructionmaterial(1), "material_temperature"), QString::fromUtf8("°C"));
        QCOMPARE(header(m_doc.modelEntryScheduleddelivery(1), "company_id"), QString("Eingegangen bei"));
        QCOMPARE(header(m_doc.modelAddressListItem(1), "active"), QString("AN"));
        // Address list items hang on an address list instead of a report, so their filter uses
        // addresslist_id; that is why this model is checked here and not in perReportModels.
        QCOMPARE(m_doc.modelAddressListItem(1)->filter(), QString("addresslist_id = '1'"));
        QCOMPARE(m_doc.modelAddressListItem(1)->tableKind(), 18);
    }

    // The relation number belongs to the pair of model and column: company_id alone gives 1, 2, 3,
    // 5, 10 or 11, depending on the model. The effect of several numbers is tested further down:
    // 1, 2 and 5 in companyDisplay, 4 in boolCells, 8 in cellConversions and 9 in
    // defectDescriptionOfTheShownReport.
    void relationKinds()
    {
        auto relation = [](HNXSqlTableModel *m, const char *field) { return m->fieldRelation(m->fieldIndex(field)); };
        QCOMPARE(relation(m_doc.modelEntryAttendee(1), "company_id"), 1);
        QCOMPARE(relation(m_doc.modelEntryWorkforce(1), "company_id"), 2);
        QCOMPARE(relation(m_doc.modelEntryDirective(1), "company_id"), 3);
        QCOMPARE(relation(m_doc.modelAddressListItem(1), "bcc"), 4);
        QCOMPARE(relation(m_doc.modelEntryTelephoneNotice(1), "company_id"), 5);
        QCOMPARE(relation(m_doc.modelEntryScheduleddelivery(1), "company_id"), 5);
        QCOMPARE(relation(m_doc.modelEntryConstructionmeasure(1), "location"), 6);
        QCOMPARE(relation(m_doc.modelEntryConstructionmeasure(1), "kks"), 7);
        QCOMPARE(relation(m_doc.modelEntryTimeRecording(1), "breaks"), 8);
        QCOMPARE(relation(m_doc.modelEntryPhoto2(1), "relation_id"), 9);
        QCOMPARE(relation(m_doc.modelEntryPhoto2(1), "company_id"), 10);
        QCOMPARE(relation(m_doc.modelEntryPhoto1(1), "company_id"), 2);
        QCOMPARE(relation(m_doc.modelEntryDfcy(1), "company_id"), 11);
        QCOMPARE(relation(m_doc.modelEntryDelay(1), "company_id"), 2);
    }

    // Each case writes one value through the model, submits, and reads the stored value back
    // with the sqlite3 program, then the model's own display and edit values.
    void cellConversions_data()
    {
        QTest::addColumn<Accessor>("accessor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<int>("role");
        // SQLite's quote() keeps the storage type visible: numbers come bare, text in single
        // quotes and a null as the word NULL. So a number stored as text, or an empty text in
        // place of a null, does not pass.
        QTest::addColumn<QString>("stored");   // quote() of the column
        QTest::addColumn<QVariant>("display"); // display role after re-reading
        Accessor material = &HNXDocument::modelEntryConstructionmaterial;
        Accessor delay = &HNXDocument::modelEntryDelay;
        Accessor time = &HNXDocument::modelEntryTimeRecording;
        Accessor measure = &HNXDocument::modelEntryConstructionmeasure;
        Accessor equipment = &HNXDocument::modelEntryEquipment;
        const int edit = Qt::EditRole;
        QTest::newRow("double") << material << "quantity" << QVariant(2.5) << edit << "2.5" << QVariant(2.5);
        QTest::newRow("double from text")
            << material << "quantity" << QVariant("1.25") << edit << "1.25" << QVariant(1.25);
        // Nulls read back differently by column type. A double gives an invalid QVariant, while
        // int and date columns give a valid but null QVariant of their type, as the rows below
        // expect.
        QTest::newRow("double null reads invalid")
            << material << "quantity" << QVariant() << edit << "NULL" << QVariant();
        QTest::newRow("int from text") << material << "material_temperature" << QVariant("12") << edit << "12"
                                       << QVariant(12);
        // Input that is not a number must become NULL and not 0, because 0 would look like a real
        // operating time.
        QTest::newRow("empty text into int stores null")
            << equipment << "operating_time" << QVariant(QString("")) << edit << "NULL" << QVariant(QVariant::Int);
        QTest::newRow("letters into int store null")
            << equipment << "operating_time" << QVariant("abc") << edit << "NULL" << QVariant(QVariant::Int);
        QTest::newRow("date-time into date keeps the date")
            << delay << "date" << QVariant(QDateTime(QDate(2013, 1, 5), QTime(8, 30))) << edit << "'2013-01-05'"
            << QVariant(QDate(2013, 1, 5));
        QTest::newRow("null date") << delay << "date" << QVariant(QVariant::Date) << edit << "NULL"
                                   << QVariant(QVariant::Date);
        // Times are stored with milliseconds, so 07:45 becomes '07:45:00.000'; the date part of
        // the input is dropped.
        QTest::newRow("date-time into time keeps the time")
            << measure << "timefrom" << QVariant(QDateTime(QDate(2013, 1, 5), QTime(7, 45))) << edit << "'07:45:00.000'"
            << QVariant(QTime(7, 45));
        QTest::newRow("time") << time << "time_to" << QVariant(QTime(16, 30)) << edit << "'16:30:00.000'"
                              << QVariant(QTime(16, 30));
        QTest::newRow("text stays text") << material << "unit" << QVariant(QString::fromUtf8("m²")) << edit
                                         << QString::fromUtf8("'m²'") << QVariant(QString::fromUtf8("m²"));
        QTest::newRow("breaks 45 show minutes")
            << time << "breaks" << QVariant(45) << edit << "45" << QVariant(QString("45 min"));
        // A stored 0 stays 0 in the table and is merely hidden on display, unlike the null cases
        // above, where nothing is stored.
        QTest::newRow("breaks 0 show nothing") << time << "breaks" << QVariant(0) << edit << "0" << QVariant();
        QTest::newRow("location shows itself")
            << measure << "location" << QVariant("Halle 3") << edit << "'Halle 3'" << QVariant("Halle 3");
    }

    void cellConversions()
    {
        QFETCH(Accessor, accessor);
        QFETCH(QString, field);
        QFETCH(QVariant, input);
        QFETCH(int, role);
        QFETCH(QString, stored);
        QFETCH(QVariant, display);
        HNXSqlTableModel *model = accessor(m_doc, 1);
        QHash<QString, QVariant> row;
        // Fill every NOT NULL column so the row can be stored.
        for (const char *name :
             {"pos", "person_count", "person_type", "workforce_id", "material", "process", "material_temperature",
              "conditions", "workflow", "note", "description", "roomname", "roombook_number", "timefrom", "timeto",
              "equipment", "operating_zone", "downtime_reasons", "comment"}) {
            // The list mixes columns of several tables, and a name the current model lacks is
            // skipped. Names starting with "time" get 08:00 and the others 1; the field under test
            // is overwritten by setValue afterwards.
            const QString f = QString::fromLatin1(name);
            if (model->fieldIndex(f) >= 0)
                row.insert(f, f.startsWith("time") ? QVariant(QTime(8, 0)) : QVariant(1));
        }
        // Both values must match the model's filter, since a successful submit reads the table
        // again and a row outside the filter would vanish from the model. Type 1 suits the delay
        // model, the one model in the data table that filters by type.
        row.insert("entry_id", 1);
        if (model->fieldIndex("type") >= 0)
            row.insert("type", 1);
        const int r = model->appendRow(row);
        QVERIFY(r >= 0);
        QVERIFY(model->setValue(r, field, input, role));
        QVERIFY2(model->submitAllLogged(), qPrintable(model->lastError().text()));
        // The query has no WHERE clause, so it relies on the submitted row being the sole one in
        // its table.
        const QString sql = QString("SELECT quote(%1) FROM %2").arg(field, model->tableName());
        QCOMPARE(doctest::query(m_doc, sql), stored);
        // The submit has read the rows again, so the row is found by its generated id 1 and not by
        // the old row number.
        const int after = model->rowById(1);
        QVERIFY(after >= 0);
        const QVariant shown = model->value(after, field, Qt::DisplayRole);
        // Validity, null state and type are compared before the value, because comparing two
        // QVariants may convert between types: the text "12" could otherwise pass for the number
        // 12.
        QCOMPARE(shown.isValid(), display.isValid());
        QCOMPARE(shown.isNull(), display.isNull());
        if (display.isValid()) {
            QCOMPARE(shown.userType(), display.userType());
            QCOMPARE(shown, display);
        }
    }

    // The same NULL reads as an invalid value in man_hours, but as a null int in company_id. The
    // alignment is expected to follow the column, so an empty man_hours cell is still
    // right-aligned.
    void nullReadsByDeclaredType()
    {
        QVERIFY(doctest::exec("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                              "person_type, man_hours, pos) VALUES (1, 1, NULL, '', 1, '', NULL, 1)"));
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        QVERIFY(!model->value(0, "man_hours", Qt::EditRole).isValid());
        QVERIFY(!model->value(0, "man_hours", Qt::DisplayRole).isValid());
        const QVariant company = model->value(0, "company_id", Qt::EditRole);
        QCOMPARE(company.userType(), int(QMetaType::Int));
        QVERIFY(company.isNull());
        QCOMPARE(model->data(model->modelIndex(0, "man_hours"), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    }

    void boolCells()
    {
        HNXSqlTableModel *items = m_doc.modelAddressListItem(1);
        const int r = items->appendRow({{"addresslist_id", 1},
                                        {"active", true},
                                        {"bcc", false},
                                        {"type", ""},
                                        {"lastname", "Meier"},
                                        {"company", ""},
                                        {"email", "m@example.org"}});
        QVERIFY(r >= 0);
        // The index points into the appended, not yet submitted row and is used until the submit,
        // so the edits in between must not move that row.
        const QModelIndex bcc = items->modelIndex(r, "bcc");
        QCOMPARE(items->data(bcc, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(items->data(bcc, Qt::DisplayRole).toString(), QString()); // relation 4: the check box only
        QVERIFY(!(items->flags(bcc) & Qt::ItemIsUserCheckable));
        // The check state can be read from the start; setCheckable just adds the flag that lets a
        // user change it.
        items->setCheckable(true);
        QVERIFY(items->flags(bcc) & Qt::ItemIsUserCheckable);
        QVERIFY(items->setData(bcc, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(items->data(bcc, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Only a full check counts as true: the partial state turns active from true to 0, while
        // bcc went from false to 1. Hence the stored pair "0|1".
        QVERIFY(items->setData(items->modelIndex(r, "active"), Qt::PartiallyChecked, Qt::CheckStateRole));
        QVERIFY(items->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT active, bcc FROM addresslist_item"), QString("0|1"));
    }

    // Follows company ids to the text shown for them. Company 1 is in the first list and 2 in the
    // second, while id 77 and NULL match nothing and must show as empty. No format is set at the
    // start, so the first checks depend on the format that FormatReset restores.
    void companyDisplay()
    {
        FormatReset reset;
        startWithout("company");
        QVERIFY(doctest::exec(insertCompanySql(1, 1, "Bauleitung", "Schmidt", QString::fromUtf8("Müller GmbH"), 1)));
        QVERIFY(doctest::exec(insertCompanySql(2, 2, "Rohbau", "", QString::fromUtf8("Müller GmbH"), 1)));
        m_doc.modelCompany1()->select();
        m_doc.modelCompany2()->select();
        QVERIFY(doctest::exec("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES "
                              "(1, 1, 1, '', 1), (2, 1, 2, '', 2), (3, 1, NULL, '', 3)"));
        QVERIFY(doctest::exec("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                              "person_type, pos) VALUES (1, 1, 2, '', 1, '', 1)"));
        QVERIFY(doctest::exec("INSERT INTO entry_telephone_notice (id, entry_id, description, company_id, time, pos) "
                              "VALUES (1, 1, '', 1, '08:00', 1), (2, 1, '', 2, '08:00', 2), (3, 1, '', 77, "
                              "'08:00', 3)"));
        HNXSqlTableModel *attendees = m_doc.modelEntryAttendee(1);
        QCOMPARE(attendees->value(0, "company_id").toString(), QString::fromUtf8("Schmidt  Müller GmbH  Bauleitung"));
        // Id 2 is a company of list 2, not a person: shown empty, not as a number.
        QCOMPARE(attendees->value(1, "company_id").toString(), QString());
        QCOMPARE(attendees->value(2, "company_id").toString(), QString());
        QCOMPARE(attendees->value(0, "company_id", Qt::EditRole).toInt(), 1);
        // With the same format settings, a workforce cell shows just the company name, while a
        // telephone notice adds the trade. The notice also looks in both lists, so ids 1 and 2 are
        // both found there.
        QCOMPARE(m_doc.modelEntryWorkforce(1)->value(0, "company_id").toString(), QString::fromUtf8("Müller GmbH"));
        HNXSqlTableModel *phone = m_doc.modelEntryTelephoneNotice(1);
        QCOMPARE(phone->value(0, "company_id").toString(), QString::fromUtf8("Schmidt  Müller GmbH  Bauleitung"));
        // The missing last name leaves no gap: empty parts are dropped together with their
        // separator of two spaces.
        QCOMPARE(phone->value(1, "company_id").toString(), QString::fromUtf8("Müller GmbH  Rohbau"));
        QCOMPARE(phone->value(2, "company_id").toString(), QString());
        // The defaults a user gets from the settings put the trade in brackets.
        setCompanyFormatField2(4);
        setCompanyFormatField3(1);
        setCompanyFormatField3InBrackets(true);
        // Nothing is selected again after the format change, so the text has to be put together on
        // reading and not kept from the first display.
        QCOMPARE(m_doc.modelEntryWorkforce(1)->value(0, "company_id").toString(),
                 QString::fromUtf8("Müller GmbH  (Rohbau)"));
        // With both bracket settings on, the two parts share a single pair of brackets and are
        // separated by a comma, instead of getting a pair each.
        setCompanyFormatField2InBrackets(true);
        QCOMPARE(m_doc.modelEntryWorkforce(1)->value(0, "company_id").toString(),
                 QString::fromUtf8("(Müller GmbH,  Rohbau)"));
    }

    void defectDescriptionOfTheShownReport()
    {
        doctest::FakeShell shell;
        QVERIFY(doctest::exec("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                              "roombook_number, pos) VALUES (5, 3, 4, 'Riss in der Wand', '', '', 1)"));
        // The photo has type 2, which the second photo model filters for, and its relation_id 5 is
        // the id of the defect inserted above.
        QVERIFY(doctest::exec("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, date, relation_id) "
                              "VALUES (1, 3, 1, 2, '', '', '2020-01-01', 5)"));
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto2(3);
        QCOMPARE(photos->value(0, "relation_id").toString(), QString()); // no main window
        // The description is looked up on each read through the main window's current report. The
        // photo model is not reloaded, yet the text appears once report 3 is shown and disappears
        // with report 4, which does not own defect 5.
        g_mainWindow = &shell;
        shell.entryId = 3;
        QCOMPARE(photos->value(0, "relation_id").toString(), QString("Riss in der Wand"));
        shell.entryId = 4;
        QCOMPARE(photos->value(0, "relation_id").toString(), QString());
    }

    void pendingRowsAreMarked()
    {
        QVERIFY(doctest::exec("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES (1, 1, 'alt', 1)"));
        HNXSqlTableModel *concerns = m_doc.modelEntryConcern(1);
        // The spy stores the arguments of headerDataChanged as QVariants, so Qt::Orientation has
        // to be registered before the spy is created.
        qRegisterMetaType<Qt::Orientation>();
        QSignalSpy header(concerns, &QAbstractItemModel::headerDataChanged);
        const int r = concerns->appendRow({{"entry_id", 1}, {"description", "neu"}, {"pos", 2}});
        QCOMPARE(r, 1);
        QVERIFY(header.count() >= 1);
        QCOMPARE(concerns->headerData(r, Qt::Vertical).toString(), QString("*"));
        QCOMPARE(concerns->data(concerns->cellIndex(r, 0), Qt::BackgroundRole).value<QColor>(), QColor(120, 255, 120));
        // Under manual submit, removing a stored row just marks it. It keeps row number 0 until
        // the submit, so the appended row can still be addressed as r.
        QVERIFY(concerns->removeRows(0, 1));
        QCOMPARE(concerns->headerData(0, Qt::Vertical).toString(), QString("!"));
        QCOMPARE(concerns->data(concerns->cellIndex(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 120, 120));
        // Either outcome is accepted for the appended row: no background at all, or a background
        // while its header still shows the star for a new row.
        QVERIFY(!concerns->data(concerns->cellIndex(r, 0), Qt::BackgroundRole).isValid() ||
                concerns->headerData(r, Qt::Vertical).toString() == "*");
        QCOMPARE(m_doc.modelsWithPendingChanges(), QList<HNXSqlTableModel *>{concerns});
        QVERIFY(concerns->submitAllLogged());
        // One submit carries out both the insert and the delete, so of 'alt' and 'neu' just the
        // new text is left.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(description) FROM entry_concern"), QString("neu"));
        QVERIFY(m_doc.modelsWithPendingChanges().isEmpty());
    }

    void unknownFieldNames()
    {
        HNXSqlTableModel *concerns = m_doc.modelEntryConcern(1);
        QVERIFY(!concerns->modelIndex(0, "nosuchfield").isValid());
        QVERIFY(!concerns->value(0, "nosuchfield").isValid());
        // With a real row 0 in place, the failing setValue below can be blamed on the field name
        // and not on a missing row.
        QCOMPARE(concerns->appendRow({{"entry_id", 1}, {"description", "x"}, {"pos", 1}}), 0);
        QVERIFY(!concerns->setValue(0, "nosuchfield", 5));
        QVERIFY(!concerns->indexById(12345, "description").isValid());
        QVERIFY(!concerns->valueById(12345, "description").isValid());
        QVERIFY(!concerns->setValueById(12345, "description", "y"));
        // The valid row has to go first, since the checks after the failed append expect an empty
        // model with nothing pending.
        concerns->revertAll();
        // A failed append leaves no half-filled row waiting for the next submit.
        QCOMPARE(concerns->appendRow({{"entry_id", 1}, {"nosuchfield", 1}}), -1);
        QCOMPARE(concerns->rowCount(), 0);
        QVERIFY(!concerns->hasPendingChanges());
    }

    void failedSubmitIsReportedAndKept()
    {
        startWithout("company");
        HNXSqlTableModel *companies = m_doc.modelCompany1();
        // plz and the other NOT NULL columns are missing.
        const int r = companies->appendRow({{"category", 1}, {"type", "Bauherr"}, {"pos", 1}});
        QVERIFY(r >= 0);
        // A rejected insert must not cost the user the input: the row stays in the model as
        // pending, the document still lists the model as changed, and the table stays empty. The
        // row is not reverted here, so tearDown must manage to close a document with a pending
        // row.
        QVERIFY(!companies->submitAllLogged());
        QVERIFY(companies->hasPendingChanges());
        QCOMPARE(companies->rowCount(), 1);
        QVERIFY(m_doc.modelsWithPendingChanges().contains(companies));
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM company"), QString("0"));
    }

    void rowHelpers()
    {
        HNXSqlTableModel *lists = m_doc.modelAddressList();
        QCOMPARE(lists->maxId(), 0);
        QCOMPARE(lists->maxPos(), 0); // no pos column
        HNXSqlTableModel *attendees = m_doc.modelEntryAttendee(1);
        QCOMPARE(attendees->maxPos(), 0);
        // Sorted by pos the ids stand as 6, 4, 9, so id 9 is in row 2 and id 4 in row 1. The
        // insertion order differs on purpose from the pos order, so that row numbers and ids
        // cannot be confused.
        QVERIFY(doctest::exec("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES "
                              "(4, 1, 7, '', 3), (9, 1, 8, '', 5), (6, 1, 7, '', -1)"));
        attendees->select();
        QCOMPARE(attendees->maxPos(), 5);
        QCOMPARE(attendees->maxId(), 9);
        QCOMPARE(attendees->rowById(9), 2);
        QCOMPARE(attendees->rowById(10), -1);
        QCOMPARE(attendees->rowByFirstColumn(4), 1);
        QCOMPARE(attendees->valueById(9, "company_id", Qt::EditRole).toInt(), 8);

        // Starts with an entry for 8 to show that collecting adds to the map. Company 7 occurs in
        // two rows but gives one key.
        QMap<int, int> ids{{8, -1}};
        attendees->collectCompanyIds(ids);
        QCOMPARE(ids.keys(), (QList<int>{7, 8}));
        // A target of -1 means that there is no replacement, so 8 stays while both rows with 7
        // become 70. The table is queried without a submit in between, so the remapping has to
        // write its changes itself.
        attendees->remapCompanyIds({{7, 70}, {8, -1}});
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(company_id) FROM (SELECT company_id FROM entry_attendee "
                                       "ORDER BY id)"),
                 QString("70,70,8"));

        QVERIFY(doctest::exec("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, company_id, date, "
                              "relation_id) VALUES (1, 1, 1, 2, '', '', 1, '2020-01-01', 5), (2, 1, 2, 2, '', '', 1, "
                              "'2020-01-01', 5), (3, 1, 3, 2, '', '', 1, '2020-01-01', 6)"));
        HNXSqlTableModel *photos = m_doc.modelEntryPhoto2(1);
        // The request for the attendee model above already built all models of report 1, this one
        // included, so it was loaded before the photos were inserted and has to be read again.
        photos->select();
        // Gives company 33 to the rows with relation 5, except for row 0, named by the last
        // argument. So row 0 keeps 1, row 1 becomes 33, and row 2 is untouched because its
        // relation is 6.
        photos->setCompanyIdByRelation(5, 33, 0);
        QCOMPARE(photos->value(0, "company_id", Qt::EditRole).toInt(), 1);
        QCOMPARE(photos->value(1, "company_id", Qt::EditRole).toInt(), 33);
        QCOMPARE(photos->value(2, "company_id", Qt::EditRole).toInt(), 1);
        photos->clearRelationId(5);
        // A cleared relation is written as -1 and not as null.
        QCOMPARE(photos->value(0, "relation_id", Qt::EditRole).toInt(), -1);
        QCOMPARE(photos->value(2, "relation_id", Qt::EditRole).toInt(), 6);
    }

    void dragFlags()
    {
        HNXSqlTableModel *attendees = m_doc.modelEntryAttendee(1);
        QVERIFY(doctest::exec("INSERT INTO entry_attendee (id, entry_id, comment, pos) VALUES (1, 1, '', 1)"));
        attendees->select();
        // An attendee cell accepts drops, whereas a cell of the hnx model can be dragged but not
        // dropped on. The hnx row comes with the new diary; this case inserts just the attendee.
        QVERIFY(attendees->flags(attendees->cellIndex(0, 1)) & Qt::ItemIsDropEnabled);
        QVERIFY(!(m_doc.modelHnx()->flags(m_doc.modelHnx()->cellIndex(0, 1)) & Qt::ItemIsDropEnabled));
        QVERIFY(m_doc.modelHnx()->flags(m_doc.modelHnx()->cellIndex(0, 1)) & Qt::ItemIsDragEnabled);
    }

    void externalNumbersWriteOnRowChange()
    {
        HNXSqlTableModel *numbers = m_doc.modelExternalEntryNumber();
        QVERIFY(doctest::exec("INSERT INTO external_entry_number (number, filepath) VALUES ('001', '/a.mf2'), "
                              "('002', '/a.mf2')"));
        numbers->select();
        QVERIFY(numbers->setValue(0, "number", "005"));
        // Setting the value alone leaves the table unchanged, even with the row-change strategy:
        // the edit stays in the model until submit() is called.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(number) FROM external_entry_number"), QString("001,002"));
        QVERIFY(numbers->submit()); // what a view does when another row becomes current
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(number) FROM external_entry_number"), QString("005,002"));
    }

    void reportDates()
    {
        // The first report of a new diary would bring a date of its own, so the list has to start
        // out empty.
        startWithout("entry");
        HNXAllEntryTableModel *entries = m_doc.modelEntryAll();
        QSignalSpy dates(entries, &HNXAllEntryTableModel::reportDatesChanged);
        // A direct call must emit at once, and also when there are no dates, so that a receiver
        // can clear what it showed before.
        entries->updateDates();
        QCOMPARE(dates.count(), 1);
        QVERIFY(dates.takeFirst().at(0).value<QList<QDate>>().isEmpty());

        QVERIFY(doctest::exec(insertEntrySql(1, "2020-05-04")));
        QVERIFY(doctest::exec(insertEntrySql(2, "2020-05-02")));
        QVERIFY(doctest::exec(insertEntrySql(3, "2020-05-04")));
        QVERIFY(doctest::exec(insertEntrySql(4, "kein Datum")));
        QVERIFY(doctest::exec(insertEntrySql(5, "2020-05-09")));
        entries->select();
        QVERIFY(entries->setValue(4, "inspection_date", QVariant())); // pending: no date
        // The reload and the edit together lead to one delayed signal, which arrives while this
        // macro runs the event loop. It is cleared next, so that takeFirst sees the result of the
        // direct call.
        QTRY_COMPARE_WITH_TIMEOUT(dates.count(), 1, hnxtest::hangGuard());
        dates.clear();
        entries->updateDates();
        // The dates come in row order, not sorted, and without repeats: row 2 repeats row 0, row 3
        // holds no date, and row 4 counts as empty through its pending edit although the table
        // still has 2020-05-09.
        QCOMPARE(dates.takeFirst().at(0).value<QList<QDate>>(), (QList<QDate>{QDate(2020, 5, 4), QDate(2020, 5, 2)}));

        // Two date edits in one pass give one update; a number edit gives none.
        QVERIFY(entries->setValue(0, "inspection_date", QDate(2021, 1, 1)));
        QVERIFY(entries->setValue(1, "inspection_date", QDate(2021, 1, 2)));
        // Nothing may be sent from within setValue itself; the update waits for the event loop,
        // which is what lets two edits share one signal.
        QCOMPARE(dates.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(dates.count(), 1, hnxtest::hangGuard());
        // 2020-05-04 now comes from row 2, which was hidden as a repeat until row 0 got a new
        // date.
        QCOMPARE(dates.takeFirst().at(0).value<QList<QDate>>(),
                 (QList<QDate>{QDate(2021, 1, 1), QDate(2021, 1, 2), QDate(2020, 5, 4)}));
        QVERIFY(entries->setValue(0, "number", "009"));
        // Lets the event loop run for a moment, so that a wrongly scheduled update would have the
        // chance to arrive before the count is checked.
        QTest::qWait(20);
        QCOMPARE(dates.count(), 0);
    }

private:
    // Parent of the models, so model pointers taken in a case are owned by the document and must
    // not be deleted there.
    HNXDocument m_doc;
};

// The test class is declared in a source file and not in a header, so the moc output has to be
// included below it.
HNX_TEST_MAIN(TestModels)
#include "tst_models.moc"
