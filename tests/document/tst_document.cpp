/*
 * Tests the life of a diary document: its table layout, first contents, working copy, ids,
 * transactions, saving and the values kept in meta. Nearly all tests share the member m_doc, which
 * a test opens with create and tearDown closes if it is still valid. Changes go through the
 * document's models or through doctest::exec on its connection, and results are read with
 * doctest::query from a copy of the file. After a change made with exec, a model has to be read
 * again with select before it shows the new rows. Message boxes are caught by a ScriptedPrompt
 * that must exist before the call that raises them.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "transactionguard.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

// The diary layout column by column: "name TYPE [NN] [PK] [DEFAULT x]", in declared order.
const QList<QPair<QString, QStringList>> &expectedSchema()
{
    // The order matters twice: tables are compared in the order of their creation, and the place
    // of a column in its list is its cid. As the words of a column are separated by blanks, a
    // blank inside a type is written as an underscore, so VARCHAR_(64) stands for "VARCHAR (64)".
    static const QList<QPair<QString, QStringList>> tables = {
        {"id_generator", {"id_table TEXT PK", "id_counter INTEGER NN"}},
        {"meta", {"key TEXT PK", "value TEXT NN"}},
        {"image",
         {"id INTEGER NN PK", "image BLOB NN", "image_ct TEXT NN", "image_width INT NN", "image_height INT NN",
          "thumbnail BLOB NN", "thumbnail_ct TEXT NN", "thumbnail_width INT NN", "thumbnail_height INT NN"}},
        {"hnx",
         {"id INTEGER NN PK",
          "name VARCHAR_(64) NN",
          "logo_image_id INTEGER",
          "logo_align INTEGER NN",
          "logo2_image_id INTEGER NN DEFAULT 0",
          "logo2_align INTEGER NN DEFAULT 0",
          "headline_left TEXT NN",
          "headline_center TEXT NN",
          "headline_right TEXT NN",
          "footer_left TEXT NN",
          "footer_center TEXT NN",
          "footer_right TEXT NN",
          "createdate DATETIME NN",
          "entrycounter INTEGER NN",
          "email_subject TEXT NN",
          "email_body TEXT NN",
          "display_empty_categories INTEGER NN",
          "projectnumber TEXT",
          "projectaddress TEXT",
          "projectdescription TEXT",
          "show_projectname INTEGER NN DEFAULT 0",
          "show_projectnumber INTEGER NN DEFAULT 0",
          "show_headleft INTEGER NN DEFAULT 0",
          "show_headcenter INTEGER NN DEFAULT 0",
          "show_headright INTEGER NN DEFAULT 0",
          "show_footerleft INTEGER NN DEFAULT 0",
          "show_footercenter INTEGER NN DEFAULT 0",
          "show_footerright INTEGER NN DEFAULT 0",
          "show_projectaddress INTEGER NN DEFAULT 0",
          "show_projectdescription INTEGER NN DEFAULT 0",
          "show_address1 INTEGER DEFAULT 0",
          "show_address2 INTEGER DEFAULT 0",
          "show_address3 INTEGER DEFAULT 0",
          "address1 INTEGER DEFAULT -1",
          "address2 INTEGER DEFAULT -1",
          "address3 INTEGER DEFAULT -1"}},
        {"company",
         {"id INTEGER NN PK", "category INTEGER NN", "type VARCHAR_(64) NN", "firstname VARCHAR_(64) NN",
          "lastname VARCHAR_(64) NN", "company VARCHAR_(128) NN", "street VARCHAR_(128) NN", "plz VARCHAR_(16) NN",
          "city VARCHAR_(64) NN", "telephone VARCHAR_(64) NN", "telefax VARCHAR_(64) NN", "mobile VARCHAR_(64) NN",
          "email VARCHAR_(128) NN", "pos INTEGER NN"}},
        {"entry",
         {"id INTEGER NN PK",
          "locked INTEGER NN",
          "persistent_document BLOB",
          "persistent_document_ct TEXT",
          "number TEXT NN",
          "inspection_date DATE NN",
          "inspection_time_from TIME NN",
          "inspection_time_to TIME NN",
          "env_time TIME NN",
          "env_weather1 TEXT NN",
          "env_weather2 TEXT NN",
          "env_weather3 TEXT NN",
          "env_temperature TEXT NN",
          "env_humidity TEXT NN",
          "progress TEXT NN",
          "deficiencies TEXT NN",
          "tests TEXT",
          "interventions TEXT",
          "special_incidents TEXT",
          "construction_material_sample INTEGER NN",
          "notice TEXT",
          "print_notice INTEGER NN",
          "print_telephone_notice INTEGER NN",
          "progress_audio_id INTEGER",
          "user_id TEXT",
          "creation_date DATETIME",
          "exported_by_app INTEGER",
          "import_version DATETIME"}},
        {"entry_attendee",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "company_id INTEGER", "comment TEXT NN", "pos INTEGER NN"}},
        {"entry_workforce",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "company_id INTEGER", "comment TEXT NN", "person_count INTEGER NN",
          "person_type TEXT NN", "man_hours REAL", "pos INTEGER NN"}},
        {"entry_time_recording",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "workforce_id INTEGER NN", "person_count INTEGER NN",
          "person_type TEXT NN", "time_from TIME", "time_to TIME", "breaks INTEGER", "hours REAL", "pos INTEGER NN"}},
        {"entry_progress",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "type INTEGER NN", "description TEXT NN", "company_id INTEGER",
          "date DATE", "roomname TEXT NN", "roombook_number TEXT NN", "pos INTEGER NN", "image_cnt INTEGER"}},
        {"entry_photo",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "pos INTEGER NN", "type INTEGER NN", "photo_image_id INTEGER",
          "caption TEXT NN", "comment TEXT NN", "company_id INTEGER", "date DATE NN", "relation_id INTEGER"}},
        {"entry_task",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "type INTEGER NN", "description TEXT NN", "company_id INTEGER",
          "pos INTEGER NN"}},
        {"entry_constructionmeasure",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "description TEXT NN", "timefrom TIME NN", "timeto TIME NN",
          "company_id INTEGER", "location TEXT", "kks TEXT", "pos INTEGER NN"}},
        {"entry_constructionmaterial",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "material TEXT NN", "quantity REAL", "unit TEXT",
          "process TEXT NN", "company_id INTEGER", "material_temperature INTEGER NN", "conditions TEXT NN",
          "workflow TEXT NN", "note TEXT NN", "document TEXT", "pos INTEGER NN"}},
        {"entry_scheduleddelivery",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "deliverynumber TEXT NN", "deliveryindex TEXT NN",
          "deliverydate DATE NN", "company_id INTEGER", "comment TEXT NN", "document TEXT", "pos INTEGER NN"}},
        {"addresslist", {"id INTEGER NN PK", "name TEXT NN"}},
        {"addresslist_item",
         {"id INTEGER NN PK", "addresslist_id INTEGER NN", "active INTEGER NN", "bcc INTEGER NN",
          "type VARCHAR_(64) NN", "lastname VARCHAR_(64) NN", "company VARCHAR_(128) NN", "email VARCHAR_(128) NN"}},
        {"external_entry_number", {"number TEXT NN", "filepath TEXT NN"}},
        {"entry_telephone_notice",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "description TEXT NN", "company_id INTEGER", "time TIME NN",
          "pos INTEGER NN"}},
        {"entry_concern",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "description TEXT NN", "company_id INTEGER", "pos INTEGER NN"}},
        {"entry_equipment",
         {"id INTEGER NN PK", "entry_id INTEGER NN", "equipment TEXT NN", "operating_zone TEXT NN",
          "company_id INTEGER", "entry_time TIME", "exit_time TIME", "operating_time INTEGER", "downtime INTEGER",
          "downtime_reasons TEXT NN", "comment TEXT NN", "pos INTEGER NN"}},
        {"audio",
         {"id INTEGER NN PK", "recording BLOB NN", "recording_date DATE NN", "recording_time TIME NN",
          "recording_status INTEGER NN"}},
    };
    return tables;
}

// "name TYPE NN PK DEFAULT x" -> the row PRAGMA table_info prints: cid|name|type|notnull|dflt|pk
QString tableInfoRow(int cid, const QString &column)
{
    // Example: column 7 of company, "plz VARCHAR_(16) NN", becomes "7|plz|VARCHAR (16)|1||0". A
    // column must have at least a name and a type, since words 0 and 1 are read without a check.
    const QStringList words = column.split(QLatin1Char(' '));
    const QString type = QString(words.at(1)).replace(QLatin1Char('_'), QLatin1Char(' '));
    const bool notNull = words.contains("NN");
    const bool pk = words.contains("PK");
    // The default is the word after DEFAULT: "address1 INTEGER DEFAULT -1" at place 33 of hnx
    // gives "33|address1|INTEGER|0|-1|0". Without the word the field stays empty, as sqlite3
    // prints NULL. A default that contains a blank could not be written in this notation.
    const int d = words.indexOf("DEFAULT");
    const QString dflt = d >= 0 ? words.at(d + 1) : QString();
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(cid)
        .arg(words.at(0), type)
        .arg(notNull ? 1 : 0)
        .arg(dflt)
        .arg(pk ? 1 : 0);
}

// Folders and hidden entries are listed too, so leftovers of that kind are noticed when two
// listings are compared.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace

// One document object goes through all tests, so each of them relies on tearDown having closed the
// diary of the one before.
class TestDocument : public HNXTestCase
{
    Q_OBJECT
protected:
    // Starts from true so that newDiaryContents can see create set the global flag to false; with
    // false from the start that check would prove nothing.
    void setUp() override { g_documentModified = true; }
    void tearDown() override
    {
        // Some tests close the document themselves or never get it open, and a second close would
        // return false and fail here.
        if (m_doc.isValid())
            QVERIFY(m_doc.close());
        // The schema path is static and outlives the document object. Without this line a path set
        // by failingSchema would still be in force for the next test if that one stopped early.
        HNXDocument::setSchemaResource(QStringLiteral(":/HNXDatabase/Resources/database_create.sql"));
    }

private slots:
    void schemaHasExactlyTheDiaryTables()
    {
        QVERIFY(m_doc.create());
        QStringList expectedTables;
        for (const auto &t : expectedSchema())
            expectedTables << t.first;
        // SQLite's own tables are left out, such as sqlite_sequence, which it creates for
        // AUTOINCREMENT columns. Sorting by rowid gives the order of creation, as in
        // expectedSchema.
        QStringList actual = doctest::query(m_doc, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                                   "LIKE 'sqlite_%' ORDER BY rowid")
                                 .split('\n');
        QCOMPARE(actual, expectedTables);
        // The name filter is needed here as well: a TEXT primary key, as in meta, gets an
        // automatic index whose name starts with sqlite_.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM sqlite_master WHERE type IN ('index','view','trigger') "
                                       "AND name NOT LIKE 'sqlite_%'"),
                 QString("0"));
    }

    // One row per table, named after it, so a failure says at once which table differs.
    void schemaColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        for (const auto &t : expectedSchema())
            QTest::newRow(qPrintable(t.first)) << t.first << t.second;
    }

    void schemaColumns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QVERIFY(m_doc.create());
        QStringList expected;
        for (int i = 0; i < columns.size(); ++i)
            expected << tableInfoRow(i, columns.at(i));
        // table_info prints one line per column, so comparing the lists finds missing, added and
        // reordered columns as well as changed types or defaults.
        QCOMPARE(doctest::query(m_doc, QStringLiteral("PRAGMA table_info(%1)").arg(table)).split('\n'), expected);
    }

    void schemaConstraints()
    {
        QVERIFY(m_doc.create());
        // NOT NULL holds for the postal code, man-hours may be empty.
        QVERIFY(!doctest::exec("INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                               "city, telephone, telefax, mobile, email, pos) VALUES (50, 1, '', '', '', '', '', "
                               "NULL, '', '', '', '', '', 1)"));
        QVERIFY(doctest::exec("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                              "person_type, man_hours, pos) VALUES (50, 1, NULL, '', 1, '', NULL, 1)"));
        // Picture and dictation ids are never handed out again after a delete, so a stale
        // reference can never show someone else's picture or recording.
        const QList<QPair<QString, QString>> autoIds = {
            {"image", "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
                      "thumbnail_width, thumbnail_height) VALUES (x'00', 'image/jpeg', 1, 1, x'00', 'image/jpeg', 1, 1)"},
            {"audio", "INSERT INTO audio (recording, recording_date, recording_time, recording_status) "
                      "VALUES (x'00', '2024-01-02', '10:00:00.000', 0)"}};
        // The first insert gets id 1 and is deleted, the second must get 2. Without AUTOINCREMENT
        // SQLite takes the largest existing id plus one, which in the emptied table would be 1
        // again.
        for (const auto &t : autoIds) {
            QVERIFY(doctest::exec(t.second));
            QVERIFY(doctest::exec(QStringLiteral("DELETE FROM %1").arg(t.first)));
            QVERIFY(doctest::exec(t.second));
            QCOMPARE(doctest::query(m_doc, QStringLiteral("SELECT id FROM %1").arg(t.first)), QString("2"));
        }
    }

    void newDiaryContents()
    {
        // The spy has to exist before create, or it would miss the signal.
        QSignalSpy opened(&m_doc, &HNXDocument::documentOpened);
        QVERIFY(m_doc.create());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<HNXDocument *>(), &m_doc);
        QVERIFY(m_doc.isValid());
        QVERIFY(m_doc.isNew());
        QVERIFY(!m_doc.isSaved());
        QVERIFY(m_doc.filepath().isEmpty());
        QCOMPARE(m_doc.fileVersion(), QString("0.3"));
        // setUp had set the flag to true, so it is create that cleared it: a new diary without
        // user input counts as unmodified.
        QVERIFY(!g_documentModified);
        QCOMPARE(m_doc.property("state_valid").toBool(), true);
        QCOMPARE(m_doc.property("filepath_working_copy").toString(), m_doc.filepathWorkingCopy());

        // Made here, the diary holds no time rows of an earlier version: the repair for them is done.
        QCOMPARE(doctest::query(m_doc, "SELECT key, value FROM meta ORDER BY rowid"),
                 QString("fileversion|0.3\ntimeRecordingRepair|done"));
        // quote prints a missing logo as the word NULL; without it NULL and an empty text would
        // look the same in the output.
        QCOMPARE(doctest::query(m_doc, "SELECT id, name, quote(logo_image_id), logo_align, logo2_image_id, "
                                       "logo2_align, headline_left, headline_center, headline_right, footer_left, "
                                       "footer_center, entrycounter, email_subject, email_body, "
                                       "display_empty_categories FROM hnx"),
                 QString("1|Neues Merkfolio|NULL|2|0|0|Neues Merkfolio|||Velquist|Merkfolio|1|||0"));
        // Thirteen flags are checked with one sum. A NULL in one of them would make the whole sum
        // NULL and the first column empty, so the 0 also says that each flag has a value.
        QCOMPARE(doctest::query(m_doc, "SELECT show_projectname + show_projectnumber + show_headleft + show_headcenter "
                                       "+ show_headright + show_footerleft + show_footercenter + show_footerright + "
                                       "show_projectaddress + show_projectdescription + show_address1 + "
                                       "show_address2 + show_address3, address1, address2, address3 FROM hnx"),
                 QString("0|-1|-1|-1"));
        // Only checks that the footer is filled, without fixing its text.
        QVERIFY(!doctest::query(m_doc, "SELECT footer_right FROM hnx").isEmpty());
        QCOMPARE(doctest::query(m_doc, "SELECT date(createdate) FROM hnx"), QDate::currentDate().toString(Qt::ISODate));
        // The project row was primed with a generated id before it got its own id 1; meta has none.
        // The three default persons and the first report have theirs.
        QCOMPARE(doctest::query(m_doc, "SELECT id_table, id_counter FROM id_generator ORDER BY id_table"),
                 QString("company|3\nentry|1\nhnx|1"));
    }

    void connectionIsExclusiveAndNamed()
    {
        QVERIFY(m_doc.create());
        QCOMPARE(HNXDocument::database().connectionName(), QString("MFODOC"));
        QVERIFY(QSqlDatabase::contains("MFODOC"));
        // Asked on the document's own connection, because locking_mode is a setting of the
        // connection and not of the file.
        QSqlQuery q(HNXDocument::database());
        QVERIFY(q.exec("PRAGMA locking_mode"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QString("exclusive"));
        // Another program cannot read the diary while it is open.
        int code = 0;
        // This lock is the reason why doctest::query works on a copy instead of opening the
        // working copy itself.
        hnxtest::sqlite3(m_doc.filepathWorkingCopy(), "SELECT count(*) FROM meta", &code);
        QVERIFY(code != 0);
    }

    void createTwiceIsRefused()
    {
        QVERIFY(m_doc.create());
        const QString workingCopy = m_doc.filepathWorkingCopy();
        // Created after the first create, so the spy counts only what the refused second call
        // emits.
        QSignalSpy opened(&m_doc, &HNXDocument::documentOpened);
        QVERIFY(!m_doc.create());
        QCOMPARE(opened.count(), 0);
        QCOMPARE(m_doc.filepathWorkingCopy(), workingCopy);
        QVERIFY(m_doc.isValid());
        // A second run of the initial inserts would show up as another project row.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM hnx"), QString("1"));
    }

    void workingCopyIsPrivate()
    {
        QVERIFY(m_doc.create());
        const QFileInfo info(m_doc.filepathWorkingCopy());
        QVERIFY(info.exists());
        QVERIFY(info.fileName().startsWith("mfo_temp."));
        // Not directly in the shared temp folder, but in a folder only the user can enter.
        QVERIFY(info.absolutePath() != QDir(QDir::tempPath()).absolutePath());
        // The permissions are those of the folder, not of the file in it. A mode of 0700 passes,
        // while 0750 fails because the group may read.
        const QFile::Permissions p = QFileInfo(info.absolutePath()).permissions();
        QVERIFY(!(p & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup)));
    }

    void closeRemovesEverything()
    {
        QVERIFY(m_doc.create());
        // The path is taken before close, as the document is no longer valid afterwards.
        const QString folder = QFileInfo(m_doc.filepathWorkingCopy()).absolutePath();
        // Shows that there was something to remove; otherwise the empty listing after close would
        // say nothing.
        QVERIFY(!filesIn(folder).isEmpty());
        QSignalSpy closed(&m_doc, &HNXDocument::documentClosed);
        // The models must still exist while the signal is delivered, so close may destroy them
        // only after emitting it. The checks after close show that they are gone by then.
        connect(&m_doc, &HNXDocument::documentClosed, this, [this]() {
            // Views still find the models while they hear the signal.
            QVERIFY(m_doc.modelHnx());
        });
        QVERIFY(m_doc.close());
        // Both the test object and m_doc live on, so without this the lambda would run again at
        // each later close.
        disconnect(&m_doc, &HNXDocument::documentClosed, this, nullptr);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_doc.isValid());
        QVERIFY(!m_doc.modelHnx());
        QVERIFY(!m_doc.modelMeta());
        QVERIFY(!m_doc.modelEntryAll());
        QVERIFY(!QSqlDatabase::contains("MFODOC"));
        QCOMPARE(filesIn(folder), QStringList());
        // A document that is not open cannot be closed: the second call returns false and does no
        // harm.
        QVERIFY(!m_doc.close());
        // The object is reused for the next diary.
        QVERIFY(m_doc.create());
        QVERIFY(m_doc.isValid());
    }

    void workingCopyThatCannotBeDeleted()
    {
        QVERIFY(m_doc.create());
        const QString workingCopy = m_doc.filepathWorkingCopy();
        // Something that is no file now stands where the working copy was.
        QVERIFY(QFile::rename(workingCopy, workingCopy + ".moved"));
        QVERIFY(QDir().mkpath(workingCopy + "/inside"));
        ScriptedPrompt prompt;
        // close reports the failure with false, yet the document is closed all the same: it is no
        // longer valid below, and tearDown will not try again.
        QVERIFY(!m_doc.close());
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().at(0).kind, HNXMessageRequest::Warning);
        QCOMPARE(prompt.title(0), QString("Dateifehler"));
        QCOMPARE(prompt.text(0),
                 QString("Löschen der Datei\n%1\n fehlgeschlagen.").arg(QDir::toNativeSeparators(workingCopy)));
        QVERIFY(!m_doc.isValid());
        // The test put these entries there, so it clears them away itself; the real database file
        // now carries the name ending in .moved.
        QVERIFY(QDir(workingCopy).removeRecursively());
        QVERIFY(QFile::remove(workingCopy + ".moved"));
    }

    void failingSchema_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<bool>("readable");
        // The first statement is good and the second has a syntax error, so the failure comes when
        // part of the schema already exists.
        QTest::newRow("bad statement") << "CREATE TABLE a (x INTEGER);\nCREATE TABLE b (;\nCREATE TABLE c (y TEXT);"
                                       << true;
        // Each statement is correct by itself; the second fails only when it runs, because table a
        // is already there.
        QTest::newRow("duplicate table") << "CREATE TABLE a (x INTEGER);CREATE TABLE a (x INTEGER)" << true;
        QTest::newRow("unreadable") << "" << false;
    }

    void failingSchema()
    {
        QFETCH(QString, schema);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.path() + "/schema.sql";
        // For the unreadable case no file is written, and the path leads to nothing.
        if (readable) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(schema.toUtf8());
        }
        HNXDocument::setSchemaResource(path);
        ScriptedPrompt prompt;
        QSignalSpy opened(&m_doc, &HNXDocument::documentOpened);
        // uniqueTempFileName only makes up a name and creates no file; it is used here to find the
        // temp folder. The listing has to be taken before create so that the two can be compared.
        const QStringList before = filesIn(QFileInfo(HNXDocument::uniqueTempFileName(QString())).absolutePath());
        QVERIFY(!m_doc.create());
        // Exactly one message: a failed statement must not lead to a second box from a later step.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().at(0).kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.title(0), QString("interner Fehler"));
        QCOMPARE(prompt.text(0), QString("Datenbank-Initialisierung fehlgeschlagen."));
        QCOMPARE(opened.count(), 0);
        QVERIFY(!m_doc.isValid());
        QVERIFY(!m_doc.modelMeta());
        // create must also end the transaction it may have begun, or the next create would start
        // inside a leftover one.
        QCOMPARE(m_doc.transactionDepth(), 0);
        // Nothing of the failed diary is left behind, and the next create works.
        QCOMPARE(filesIn(QFileInfo(HNXDocument::uniqueTempFileName(QString())).absolutePath()), before);
        QVERIFY(!QSqlDatabase::contains("MFODOC"));
        HNXDocument::setSchemaResource(":/HNXDatabase/Resources/database_create.sql");
        QVERIFY(m_doc.create());
        // The tables a and c belong to the broken schema. Finding none of them shows that the new
        // diary started from an empty file.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM sqlite_master WHERE name IN ('a','b','c')"), QString("0"));
    }

    void idsComeFromTheGenerator()
    {
        QVERIFY(m_doc.create());
        HNXSqlTableModel *lists = m_doc.modelAddressList();
        // appendRow returns the row in the model, counted from 0, and not the id: row 0 gets id 1.
        QCOMPARE(lists->appendRow({{"name", "A"}}), 0);
        QCOMPARE(lists->appendRow({{"name", "B"}}), 1);
        QCOMPARE(lists->appendRow({{"name", "C"}}), 2);
        QCOMPARE(lists->value(0, "id").toInt(), 1);
        QCOMPARE(lists->value(2, "id").toInt(), 3);
        // Takes the unsaved row C away again, but its id 3 is used up. D therefore lands in the
        // same row 2 with id 4, and the table ends up with the ids 1, 2 and 4.
        lists->revertRow(2);
        QCOMPARE(lists->appendRow({{"name", "D"}}), 2);
        QCOMPARE(lists->value(2, "id").toInt(), 4);
        QVERIFY(lists->submitAllLogged());
        // The inner SELECT sorts first, so that group_concat joins the rows in the order of their
        // ids.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(id || name) FROM (SELECT * FROM addresslist ORDER BY id)"),
                 QString("1A,2B,4D"));
        QCOMPARE(doctest::query(m_doc, "SELECT id_counter FROM id_generator WHERE id_table = 'addresslist'"),
                 QString("4"));
        // Each table counts for itself.
        HNXSqlTableModel *items = m_doc.modelAddressListItem(1);
        QCOMPARE(items->appendRow({{"addresslist_id", 1}}), 0);
        QCOMPARE(items->value(0, "id").toInt(), 1);
    }

    void primedIdIsKept()
    {
        QVERIFY(m_doc.create());
        HNXSqlTableModel *lists = m_doc.modelAddressList();
        QSqlRecord record = lists->record();
        record.setValue("id", 7);
        // The signal is emitted by hand to reach the document's handler without inserting a row.
        // The handler gets the record by reference and can fill in the id.
        emit lists->primeInsert(0, record);
        QCOMPARE(record.value("id").toInt(), 7);
        // An id that is already set must not touch the generator, so not even a counter row
        // appears.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM id_generator WHERE id_table = 'addresslist'"),
                 QString("0"));
        // An id of 0 counts as not set and is replaced by the first generated one, 1.
        record.setValue("id", 0);
        emit lists->primeInsert(0, record);
        QCOMPARE(record.value("id").toInt(), 1);
        // QSqlTableModel writes only fields that are marked as generated; without the mark the new
        // id would be missing from the INSERT.
        QVERIFY(record.isGenerated("id"));
    }

    // Two begins need two ends. The first end returns true but only lowers the depth from 2 to 1,
    // and the second one commits.
    void nestedTransactionsCommitOnce()
    {
        QVERIFY(m_doc.create());
        m_doc.beginTransaction();
        m_doc.beginTransaction();
        QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('a', '1')"));
        QVERIFY(m_doc.endTransaction());
        QCOMPARE(m_doc.transactionDepth(), 1);
        // Still inside the outer transaction: a further BEGIN is refused by SQLite.
        QSqlQuery probe(HNXDocument::database());
        QVERIFY(!probe.exec("BEGIN"));
        QVERIFY(m_doc.endTransaction());
        QCOMPARE(m_doc.transactionDepth(), 0);
        // Read from a copy of the file, so the row must really have been written by the last end.
        QCOMPARE(doctest::query(m_doc, "SELECT value FROM meta WHERE key = 'a'"), QString("1"));
        QVERIFY(!m_doc.endTransaction()); // unbalanced end does nothing
        QCOMPARE(m_doc.transactionDepth(), 0);
    }

    // When SQLite has undone the outer transaction by itself (as after a full disk), no savepoint
    // opens outside of it: the guard is not active and nothing it would do stays in the file.
    void lostTransactionOpensNoSavepoint()
    {
        QVERIFY(m_doc.create());
        TransactionGuard outer(&m_doc);
        QVERIFY(outer.isActive());
        QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('before', '1')"));
        // Runs past the document, so its own count still says 1 while SQLite has no transaction
        // open. That is the state a rollback by SQLite itself leaves behind.
        QSqlQuery(QStringLiteral("ROLLBACK"), HNXDocument::database());
        QVERIFY(!HNXDocument::transactionOpenInSqlite());
        {
            // A SAVEPOINT outside a transaction would start one of its own in SQLite, and
            // releasing it would commit. The guard must therefore find out that the outer
            // transaction is gone and stay inactive.
            TransactionGuard inner(&m_doc);
            QVERIFY(!inner.isActive());
            QVERIFY(!inner.commit());
            QVERIFY(!m_doc.transactionError().isEmpty());
        }
        // The inactive guard has not changed the count: 1 is the outer guard, which is still
        // alive.
        QCOMPARE(m_doc.transactionDepth(), 1);
        QVERIFY(!HNXDocument::transactionOpenInSqlite());
        // The outer work is lost, so commit must say so with false, and it still brings the depth
        // back to 0.
        QVERIFY(!outer.commit());
        QCOMPARE(m_doc.transactionDepth(), 0);
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM meta WHERE key = 'before'"), QString("0"));
    }

    // A save while a transaction is open would keep half an operation: it is refused, and the
    // file stays as it was until the transaction has ended.
    void saveWaitsForAnOpenTransaction()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Bau.mf2");
        QVERIFY(m_doc.create());
        // save returns 0 on success. This first save gives the diary its path, so the later calls
        // can pass a null path and write to the same file.
        QCOMPARE(m_doc.save(path), 0);
        TransactionGuard guard(&m_doc);
        QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('half', '1')"));
        {
            ScriptedPrompt prompt;
            // A return value of 1 means refused. The message is caught by the prompt, which must
            // live around this call.
            QCOMPARE(m_doc.save(QString()), 1);
            QVERIFY(prompt.sawTexts({"Das Merkfolio kann nicht gespeichert werden, solange eine Änderung noch nicht "
                                     "abgeschlossen ist."}));
        }
        QVERIFY(m_doc.isValid());
        // sqlite3 can open the saved file directly, because the lock lies on the working copy.
        QCOMPARE(hnxtest::sqlite3(path, "SELECT count(*) FROM meta WHERE key = 'half'").trimmed(), QString("0"));
        QVERIFY(guard.commit());
        // The same call as before now succeeds; the only difference is that the guard has ended
        // its transaction.
        QCOMPARE(m_doc.save(QString()), 0);
        QCOMPARE(hnxtest::sqlite3(path, "SELECT count(*) FROM meta WHERE key = 'half'").trimmed(), QString("1"));
    }

    void failedStepsRollBackToWhereTheyStarted()
    {
        QVERIFY(m_doc.create());
        {
            TransactionGuard outer(&m_doc);
            QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('outer', '1')"));
            {
                // The inner guard works inside the transaction of the outer one, so undoing it
                // must leave the row 'outer' alone and bring the depth back from 2 to 1.
                TransactionGuard inner(&m_doc);
                QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('inner', '1')"));
                // inner leaves its scope without commit: only its own work is undone
            }
            QCOMPARE(m_doc.transactionDepth(), 1);
            QVERIFY(outer.commit());
        }
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(key) FROM meta WHERE key IN ('outer','inner')"),
                 QString("outer"));
        {
            // The opposite case: the inner guard commits, the outer one does not. At the end of
            // the block inner is destroyed first and outer last, and the rollback of outer takes
            // everything with it.
            TransactionGuard outer(&m_doc);
            QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('lost', '1')"));
            TransactionGuard inner(&m_doc);
            QVERIFY(inner.commit());
        }
        // A commit of an inner step is final only when the outermost guard commits too.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM meta WHERE key = 'lost'"), QString("0"));
        QCOMPARE(m_doc.transactionDepth(), 0);
    }

    void metaAccessors()
    {
        QVERIFY(m_doc.create());
        // A new diary has no meta rows for these values, so the readers must answer with an
        // invalid date, 0 and false.
        QVERIFY(!m_doc.masterDataImportVersion().isValid());
        QCOMPARE(m_doc.noFileSizeWarning(), 0);
        QVERIFY(!m_doc.hasExportedTo());

        QVERIFY(m_doc.setMasterDataImportVersion(QDateTime(QDate(2014, 3, 5), QTime(7, 8, 9))));
        // Stored as ISO text with seconds and without milliseconds, which sorts and compares
        // correctly as text.
        QCOMPARE(doctest::query(m_doc, "SELECT value FROM meta WHERE key = 'masterDataImportVersion'"),
                 QString("2014-03-05T07:08:09"));
        QCOMPARE(m_doc.masterDataImportVersion(), QDateTime(QDate(2014, 3, 5), QTime(7, 8, 9)));
        // The second call must change the existing row; the count of 1 below would be 2 if it had
        // added another.
        QVERIFY(m_doc.setMasterDataImportVersion(QDateTime(QDate(2015, 1, 2), QTime(3, 4, 5))));
        QCOMPARE(doctest::query(m_doc, "SELECT count(*), max(value) FROM meta WHERE key = 'masterDataImportVersion'"),
                 QString("1|2015-01-02T03:04:05"));
        // An invalid date is accepted with true but not written, so the earlier import date stays.
        QVERIFY(m_doc.setMasterDataImportVersion(QDateTime()));
        QCOMPARE(m_doc.masterDataImportVersion(), QDateTime(QDate(2015, 1, 2), QTime(3, 4, 5)));

        QVERIFY(m_doc.setNoFileSizeWarning());
        QCOMPARE(m_doc.noFileSizeWarning(), 1);
        QCOMPARE(doctest::query(m_doc, "SELECT value FROM meta WHERE key = 'NoFileSizeWarning'"), QString("1"));

        // Writes to the table only. The member follows when readFileVersion is called, so until
        // then the two may differ.
        QVERIFY(m_doc.setFileVersion("0.2"));
        QCOMPARE(m_doc.fileVersion(), QString("0.3")); // the member is left alone
        m_doc.readFileVersion();
        QCOMPARE(m_doc.fileVersion(), QString("0.2"));
        // Without a fileversion row nothing is added.
        QVERIFY(doctest::exec("DELETE FROM meta WHERE key = 'fileversion'"));
        // The row was deleted past the model. Without reading it again the model would still offer
        // the old row to setFileVersion.
        m_doc.modelMeta()->select();
        // Returns true although there is no row to update and none is added.
        QVERIFY(m_doc.setFileVersion("0.3"));
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM meta WHERE key = 'fileversion'"), QString("0"));

        QVERIFY(doctest::exec("INSERT INTO meta (key, value) VALUES ('exportedTo', '/x/y.mf2')"));
        // Needed again, since the row was inserted by plain SQL and the model does not know it
        // yet.
        m_doc.modelMeta()->select();
        QVERIFY(m_doc.hasExportedTo());
    }

    void hasUserIds()
    {
        QVERIFY(m_doc.create());
        QVERIFY(!m_doc.hasUserIds());
        // A new diary already holds the report with id 1, so the second one takes id 2. All NOT
        // NULL columns must be named here, since the table has no defaults for them.
        QVERIFY(doctest::exec("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                              "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                              "env_temperature, env_humidity, progress, deficiencies, construction_material_sample, "
                              "print_notice, print_telephone_notice, user_id) VALUES (2, 0, '002', '2020-01-01', "
                              "'08:00', '16:00', '08:00', '', '', '', '', '', '', '', 0, 0, 0, '')"));
        // hasUserIds is asked only after reading the model again, so that the answer includes the
        // row inserted by SQL.
        m_doc.modelEntryAll()->select();
        QVERIFY(!m_doc.hasUserIds());
        // Without a WHERE clause both reports get the user id.
        QVERIFY(doctest::exec("UPDATE entry SET user_id = 'MK'"));
        m_doc.modelEntryAll()->select();
        QVERIFY(m_doc.hasUserIds());
    }

    void tempFileNames()
    {
        const QString jpg = HNXDocument::uniqueTempFileName("jpg");
        QVERIFY(jpg.endsWith(".jpg"));
        QVERIFY(QFileInfo(jpg).fileName().startsWith("mfo_temp."));
        // The function gives a free name and creates nothing; whoever wants the file has to open
        // it.
        QVERIFY(!QFileInfo::exists(jpg));
        const QString plain = HNXDocument::uniqueTempFileName(QString());
        // A null suffix adds no dot, so the name ends with a digit of its unique part.
        QVERIFY(plain.at(plain.size() - 1).isDigit());
        QVERIFY(HNXDocument::uniqueTempFileName(QString("")).endsWith('.'));
        // Two calls with the same suffix must differ even though no file of the first name exists
        // yet.
        QVERIFY(HNXDocument::uniqueTempFileName("x") != HNXDocument::uniqueTempFileName("x"));

        // Files handed out by getFreeTempFile go with the document object.
        QString handedOut;
        {
            HNXDocument other;
            handedOut = other.getFreeTempFile("txt");
            QCOMPARE(other.lastScriptTempFile(), handedOut);
            // Declared after the document, the file object is destroyed before it. The file is
            // therefore closed when the destructor of the document deletes it.
            QFile f(handedOut);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QVERIFY(!QFileInfo::exists(handedOut));
    }

    void removeFileOnSaveOnlyRemembers()
    {
        QTemporaryDir dir;
        const QString path = dir.path() + "/anhang.pdf";
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        {
            HNXDocument other;
            // The path is only put on a list, and the destructor of the document must not act on
            // it, unlike with the files from getFreeTempFile.
            other.removeFileOnSave(path);
            QCOMPARE(other.filesToRemoveOnSaveList(), QStringList{path});
        }
        // Never saved, so the attachment stays.
        QVERIFY(QFileInfo::exists(path));
    }

private:
    // Lives as long as the test object; create and close open and end diaries on it again and
    // again, so leftovers from one diary would show up in the next.
    HNXDocument m_doc;
};

HNX_TEST_MAIN(TestDocument)
#include "tst_document.moc"
