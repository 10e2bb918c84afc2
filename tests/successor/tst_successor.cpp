/*
 * Exercises creating a follow-up diary by exporting the master data of the open one, and also the
 * table copy, the size notice and the size-limit dialog. Most tests build a diary file from SQL,
 * open it in a real main window, script the answers to the boxes it will raise, trigger the
 * command and then read the resulting files with sqlite3. Scripted answers and timers must be in
 * place before the command runs, because the command blocks while a dialog is up. One temporary
 * folder and one counter are shared by the whole run, so file names carry the counter to stay
 * distinct. A window is opened before and closed after each test by the base class hooks.
 */
#include "dropboxtestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxfilesizeconfigdialog.h"
#include "hnxfilesizedialog.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxsizes.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "hnxworkingcopy.h"
#include "storefixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

#include <memory>

namespace
{
// A predecessor with what a successor must carry and what it must leave behind: three reports
// (base.sql), a frozen company copy of each kind, numbers of an older generation, an address
// list, a header row with NULLs and a second logo, and one photo that is no logo.
const char *const PredecessorSql = R"(
INSERT INTO id_generator VALUES ('entry', 41), ('company', 91), ('image', 2);
INSERT INTO meta VALUES ('NoFileSizeWarning', '0'), ('exportedFrom', '/alt/Vorgaenger.mf2');
INSERT INTO company VALUES (90, -2, 'Rohbau', '', '', 'O''Brien & Co', '', '', '', '', '', '', '', 1),
                           (91, -1, 'Bauleiter', 'Max', 'Muster', '', '', '', '', '', '', '', '', 1);
INSERT INTO external_entry_number VALUES ('001', '/alt/Vorgaenger.mf2');
INSERT INTO addresslist VALUES (1, 'Verteiler');
INSERT INTO addresslist_item VALUES (1, 1, 1, 0, 'Bauherr', 'Müller', 'Stadt', 'm@example.org');
INSERT INTO image VALUES (1, x'FFD8FF01', 'image/jpeg', 4, 3, x'FFD8FF02', 'image/jpeg', 2, 1),
                         (2, x'FFD8002700FF', 'image/jpeg', 40, 30, x'FFD80027', 'image/jpeg', 20, 15);
UPDATE hnx SET logo2_image_id = 2, projectnumber = NULL, projectaddress = 'Am Markt 1', name = 'Rathaus ''Nord''';
)";

// Makes a folder or file unwritable for this process, also as root (the immutable flag).
bool makeReadOnly(const QString &path)
{
    // A folder keeps its execute bit so that it can still be entered and its files read; only
    // creating or removing entries in it is barred.
    QFile::setPermissions(path, QFileInfo(path).isDir() ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
    // Permission bits do not bind root, so the result is tested and not assumed. For an ordinary
    // user the function ends here.
    if (!QFileInfo(path).isWritable())
        return true;
    // The exit code is ignored because the check that follows decides. Where chattr is missing or
    // not permitted the function returns false, and callers fail their test with a message of
    // their own.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
    return !QFileInfo(path).isWritable();
}

// Undoes both ways of makeReadOnly without knowing which one was used; chattr failing on a path
// that never had the flag does no harm.
void makeWritable(const QString &path)
{
    // The flag has to go first, since the permissions of an immutable file cannot be changed.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Answers the file-size notice once it is up (the open lets events through before it shows it).
void answerFileSizeNotice(bool ok, bool *shown, QString *text, int attempts = 250)
{
    // Polls by starting itself again: with the default of 250 further attempts at 20 ms it gives
    // up after about five seconds. The lambda copies the two pointers, so the variables behind
    // them must outlive the polling. It has to be called before the blocking open, whose event
    // loop runs the timer.
    QTimer::singleShot(20, [=] {
        auto *notice = qobject_cast<HNXFileSizeDialog *>(QApplication::activeModalWidget());
        // Some other modal widget, or none, counts as not there yet. When the attempts run out
        // nothing is clicked and *shown keeps the caller's value.
        if (!notice) {
            if (attempts > 0)
                answerFileSizeNotice(ok, shown, text, attempts - 1);
            return;
        }
        *shown = true;
        *text = notice->findChild<QLabel *>()->text();
        // The click comes last because it ends the dialog; flag and text have been taken by then.
        notice->findChild<QPushButton *>(ok ? "pushButtonOk" : "pushButtonCancel")->click();
    });
}

// sqlite3 on a file, trimmed.
QString sql(const QString &file, const QString &statement)
{
    // Trimming drops the newline sqlite3 prints after the last row, so results compare with plain
    // literals. It would also hide blanks at either end of a value, so no test can check those
    // this way.
    return hnxtest::sqlite3(file, statement).trimmed();
}
} // namespace

// The successor diary, the table copy behind it and the file-size notices, driven through the
// main window and checked with the sqlite3 program.
class TestSuccessor : public HNXWindowTestCase
{
    Q_OBJECT

private:
    // Lives as long as the test object, so files of earlier tests and data rows are still there
    // when later ones run.
    QTemporaryDir tmp;
    // Number of the latest diary. openPredecessor advances it, and tests then reuse it in target
    // names, as in Bau3.mf2 and Folge3.mf2.
    int diaries = 0;

    // Builds a predecessor diary with sqlite3 and opens it in the window.
    QString openPredecessor(const QString &extraSql = QString())
    {
        // Returns the path of the opened diary, or an empty string when building or opening
        // failed. Callers must check for that before using the path.
        const QString path = tmp.filePath(QStringLiteral("Bau%1.mf2").arg(++diaries));
        // The extra SQL is appended behind the shared statements, so a test can overwrite what
        // they set, for example the logo ids in the header row.
        const QString error = storefixture::build(
            path, {storefixture::currentSchema(), hnxtest::fixture(QStringLiteral("reportprint/base.sql"))},
            QString::fromUtf8(PredecessorSql) + extraSql);
        if (!error.isEmpty()) {
            qWarning() << error;
            return QString();
        }
        // Stands in for the message boxes while the document opens and goes away on return, so its
        // records do not mix with those of the test's own prompt.
        ScriptedPrompt quiet;
        // Zero is the success result of openDocument.
        if (w->openDocument(path, true, true) != 0)
            return QString();
        return path;
    }

    // Runs the export command into a new file of the temporary folder; it must ask nothing.
    QString exportSuccessor(const QString &name)
    {
        const QString target = tmp.filePath(name);
        ScriptedPrompt prompt;
        // Scripted before the command is triggered, since the file request comes up while the
        // command is still running.
        prompt.answerFile("Stammdaten Export", target);
        w->on_actionExportMasterData_triggered();
        // Exactly one file request and no box at all is the plain course of an export. Anything
        // else is logged and returned as an empty string, so this helper suits only tests whose
        // export raises no question.
        if (!prompt.messages().isEmpty() || prompt.fileRequests().size() != 1) {
            qWarning() << prompt.texts();
            return QString();
        }
        return target;
    }

    // A second SQLite file with one table, opened on its own connection.
    struct Target {
        QString path;
        // The file path doubles as the connection name. Qt replaces a connection that is added
        // again under the same name, so two Targets for one file must not exist at the same time.
        QString connection;
        QSqlDatabase db;
        Target(const QString &file, const QString &createTable) : path(file), connection(file)
        {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            db.open();
            // The constructor runs the statement at once, and the temporary query is gone by the
            // end of the statement, leaving nothing active on the connection.
            QSqlQuery(createTable, db);
        }
        ~Target()
        {
            // The order matters: close, then drop this handle by assigning an empty one, then
            // remove the connection. Removing it while a QSqlDatabase still refers to it makes Qt
            // warn that the connection is in use.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection);
        }
    };

protected:
    void setUp() override { openWindow(); }
    // Runs after a failed check too, which is why shared state is restored here and not at the end
    // of the test that changed it.
    void tearDown() override
    {
        closeWindow();
        // The schema resource is a static setting that outlives the document.
        // failedSuccessorLeavesNothing points it at a broken schema, and without this reset every
        // later export would be built from that one.
        HNXDocument::setSchemaResource(QStringLiteral(":/HNXDatabase/Resources/database_create.sql"));
    }

private slots:
    void copyTableKeepsOrWritesText_data()
    {
        // Passed on as the last argument of copyTableData. The successor needs values as they are,
        // the other mode writes them as text.
        QTest::addColumn<bool>("asText");
        QTest::addColumn<QString>("rows");
        // Columns: typeof and value of a column without affinity, the quoted note, the blob as hex.
        QTest::newRow("successor: NULLs and types kept")
            << false
            << QStringLiteral("1|integer|42|'O''Brien \"Nord\"'|FFD8002700FF\n"
                              "2|real|2.5|NULL|\n"
                              "3|null||'last '''|00");
        // 42 prints alike in both modes, and only typeof tells integer from text. Real blobs stay
        // blobs here, shown as plain hex, while the NULL blob of row 2 becomes empty text and
        // therefore shows as two quotes.
        QTest::newRow("master data: every value as text, NULL as empty text")
            << true
            << QStringLiteral("1|text|42|'O''Brien \"Nord\"'|FFD8002700FF\n"
                              "2|text|2.5|''|''\n"
                              "3|text||'last '''|00");
    }

    void copyTableKeepsOrWritesText()
    {
        QFETCH(bool, asText);
        QFETCH(QString, rows);
        QVERIFY(!openPredecessor().isEmpty());
        // The columns amount and data have no declared type on purpose: SQLite then stores
        // whatever type is bound. With INTEGER affinity a copied text '42' would turn back into a
        // number and the two modes would look the same.
        const QString create = QStringLiteral("CREATE TABLE sample (id INTEGER PRIMARY KEY, amount, note TEXT, data)");
        // The sample table is created in the open diary's own database, because that is where
        // copyTableData reads from.
        QSqlQuery source(HNXDocument::database());
        QVERIFY(source.exec(create));
        QVERIFY(source.prepare(QStringLiteral("INSERT INTO sample VALUES (?, ?, ?, ?)")));
        // The rows hold what quoting by hand would spoil: single and double quotes, a text ending
        // in a quote, zero bytes inside a blob and a blob of a single zero byte. Typed null
        // variants stand for NULL in three different columns.
        const QList<QVariantList> values = {
            {1, 42, QStringLiteral("O'Brien \"Nord\""), QByteArray::fromHex("FFD8002700FF")},
            {2, 2.5, QVariant(QVariant::String), QVariant(QVariant::ByteArray)},
            {3, QVariant(QVariant::Int), QStringLiteral("last '"), QByteArray(1, '\0')},
        };
        // The prepared statement is reused, and each round binds all four positions anew, so no
        // value of the row before remains.
        for (const QVariantList &row : values) {
            for (int i = 0; i < row.size(); ++i)
                source.bindValue(i, row.at(i));
            QVERIFY2(source.exec(), qPrintable(source.lastError().text()));
        }
        {
            // The bool goes into the name as 0 or 1, giving copy0.db and copy1.db. The block
            // around it closes the connection before sqlite3 reads the file.
            Target target(tmp.filePath(QStringLiteral("copy%1.db").arg(asText)), create);
            ScriptedPrompt prompt;
            // The empty condition means the whole table is copied.
            QVERIFY(w->copyTableData(target.db, QStringLiteral("sample"), QString(), asText));
            QVERIFY(prompt.messages().isEmpty());
        }
        const QString file = tmp.filePath(QStringLiteral("copy%1.db").arg(asText));
        // quote() keeps NULL and empty text apart, which plain output would show alike. The CASE
        // does the same for the blob column: nothing for NULL, hex for a blob, a quoted literal
        // for any other type.
        QCOMPARE(sql(file, "SELECT id, typeof(amount), amount, quote(note), CASE WHEN data IS NULL THEN '' WHEN "
                           "typeof(data) = 'blob' THEN hex(data) ELSE quote(data) END FROM sample ORDER BY id"),
                 rows);
        QSqlQuery(QStringLiteral("DROP TABLE sample"), HNXDocument::database());
    }

    void copyTableFailures_data()
    {
        QTest::addColumn<QString>("table");
        // Handed over as complete SQL including the word WHERE; an empty one selects every row.
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("targetTable");
        QTest::addColumn<bool>("result");
        // Number of boxes expected. Unusable table names must fail without one, and an SQL error
        // in the target must raise exactly one.
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("rowsAfter");
        // Has the same two columns as the row the predecessor inserts, so a copy into this table
        // can succeed.
        const QString addresslist = QStringLiteral("CREATE TABLE addresslist (id INTEGER PRIMARY KEY, name TEXT)");
        QTest::newRow("empty name: false, silent") << ""
                                                   << "" << addresslist << false << 0 << "0";
        QTest::newRow("table the diary lacks: false, silent") << "nothing"
                                                              << "" << addresslist << false << 0 << "0";
        // The whole string has to be taken as a name that no table has. The last check of the test
        // would show it if the second half were run, since the diary's table would be gone.
        QTest::newRow("name that is SQL: false, silent") << "addresslist; DROP TABLE addresslist"
                                                         << "" << addresslist << false << 0 << "0";
        // Copying nothing counts as success, so callers need not test for matching rows first.
        QTest::newRow("condition selects no row: true") << "addresslist"
                                                        << "WHERE id < 0" << addresslist << true << 0 << "0";
        QTest::newRow("target lacks a column: one SQL Error, nothing inserted")
            << "addresslist"
            << ""
            << "CREATE TABLE addresslist (id INTEGER PRIMARY KEY)" << false << 1 << "0";
        // The diary's only address list has id 1, which the target already uses as primary key.
        // The count of 1 afterwards is the row that was there before.
        QTest::newRow("target row clashes: one SQL Error")
            << "addresslist"
            << ""
            << "CREATE TABLE addresslist (id INTEGER PRIMARY KEY, name TEXT); INSERT INTO addresslist VALUES (1, 'x')"
            << false << 1 << "1";
    }

    void copyTableFailures()
    {
        QFETCH(QString, table);
        QFETCH(QString, condition);
        QFETCH(QString, targetTable);
        QFETCH(bool, result);
        QFETCH(int, messages);
        QFETCH(QString, rowsAfter);
        QVERIFY(!openPredecessor().isEmpty());
        // openPredecessor has just advanced the counter, so each data row gets a target file of
        // its own.
        const QString file = tmp.filePath(QStringLiteral("fail%1.db").arg(diaries));
        {
            Target target(file, QString());
            // The SQLite driver runs one statement per exec, hence the split. It is a plain split
            // at each semicolon, so the statements in the data must have none inside a literal and
            // none at the end, where an empty piece would fail to execute.
            for (const QString &statement : targetTable.split(QLatin1Char(';')))
                QVERIFY(QSqlQuery(target.db).exec(statement));
            ScriptedPrompt prompt;
            QCOMPARE(w->copyTableData(target.db, table, condition), result);
            QCOMPARE(prompt.messages().size(), messages);
            // The title is looked up only when a box is expected; otherwise there is no entry 0.
            if (messages)
                QCOMPARE(prompt.title(0), QStringLiteral("SQL Error"));
        }
        // Read once the block has closed the target's connection, so sqlite3 sees the finished
        // file.
        QCOMPARE(sql(file, "SELECT COUNT(*) FROM addresslist"), rowsAfter);
        // The diary's own table is untouched.
        QCOMPARE(sql(doc()->filepath(), "SELECT COUNT(*) FROM addresslist"), QStringLiteral("1"));
    }

    // Follows one export from end to end: the window first, then the successor table by table,
    // then the predecessor and at last the folder.
    void successorCarriesMasterDataAndUsedNumbers()
    {
        const QString predecessor = openPredecessor();
        QVERIFY(!predecessor.isEmpty());
        const QString target = exportSuccessor(QStringLiteral("Folge.mf2"));
        QVERIFY(!target.isEmpty());

        // The successor is now the open diary, its editor on the one draft report.
        QCOMPARE(doc()->filepath(), target);
        // The predecessor has three reports, so a count of one also shows that the model was
        // loaded anew from the successor.
        QCOMPARE(doc()->modelEntryAll()->rowCount(), 1);
        QCOMPARE(w->currentEntryRow(), 0);
        QCOMPARE(w->windowTitle(), QStringLiteral("Folge.mf2 - Merkfolio"));
        // The predecessor's own exportedFrom names an older file and must be replaced by the
        // predecessor's path, while NoFileSizeWarning is taken over. Sorting goes by byte value,
        // which puts the capital N ahead of the small letters.
        QCOMPARE(sql(target, "SELECT key || '=' || value FROM meta ORDER BY key"),
                 QStringLiteral("NoFileSizeWarning=0\nexportedFrom=%1\nfileversion=0.3\ntimeRecordingRepair=done")
                     .arg(predecessor));
        // Persons and companies keep their ids; the frozen copies stay behind.
        QCOMPARE(sql(target, "SELECT group_concat(id || ':' || category) FROM company ORDER BY id"),
                 QStringLiteral("1:2,2:2,3:1"));
        // Header: NULL stays NULL, numbers stay numbers, quotes arrive unchanged.
        QCOMPARE(sql(target, "SELECT typeof(projectnumber), projectaddress, typeof(logo_align), logo2_image_id, "
                             "typeof(logo_image_id), name FROM hnx"),
                 QStringLiteral("null|Am Markt 1|integer|2|null|Rathaus 'Nord'"));
        // Only the logo's picture, byte for byte.
        QCOMPARE(sql(target, "SELECT id, hex(image), image_width, hex(thumbnail), thumbnail_height FROM image"),
                 QStringLiteral("2|FFD8002700FF|40|FFD80027|15"));
        QCOMPARE(sql(target, "SELECT name FROM addresslist"), QStringLiteral("Verteiler"));
        QCOMPARE(sql(target, "SELECT lastname FROM addresslist_item"), QStringLiteral("Müller"));
        // The numbers as the diary stores them, drafts with their marker.
        QCOMPARE(sql(target, "SELECT number || '|' || filepath FROM external_entry_number ORDER BY rowid"),
                 QStringLiteral("001|/alt/Vorgaenger.mf2\n12|%1\n13 (Entwurf)|%1\n14 (Entwurf)|%1").arg(predecessor));
        // One draft report numbered above the highest number, with the next id.
        QCOMPARE(sql(target, "SELECT id_counter FROM id_generator WHERE id_table = 'entry'"), QStringLiteral("42"));
        // The id follows the generator, 41 + 1 = 42. The number follows the highest one in use, 14
        // + 1 = 15, padded to three digits. The date is compared inside SQL, so 1 means today in
        // local time. The missing audio must be NULL, while tests must be a text.
        QCOMPARE(sql(target, "SELECT id, locked, number, inspection_date = date('now', 'localtime'), "
                             "typeof(progress_audio_id), typeof(tests) FROM entry"),
                 QStringLiteral("42|0|015 (Entwurf)|1|null|text"));
        // Three counts added up: zero only if attendees, photos and recordings were all left
        // behind.
        QCOMPARE(sql(target, "SELECT (SELECT COUNT(*) FROM entry_attendee) + (SELECT COUNT(*) FROM entry_photo) + "
                             "(SELECT COUNT(*) FROM audio)"),
                 QStringLiteral("0"));
        QCOMPARE(sql(target, "PRAGMA integrity_check"), QStringLiteral("ok"));

        // The predecessor names its successor, saved.
        QCOMPARE(sql(predecessor, "SELECT value FROM meta WHERE key = 'exportedTo'"), target);
        // Nothing else was left in the folder once the successor is closed.
        QVERIFY(w->closeDocument(false));
        // Files, folders and hidden entries are all listed, so a leftover journal or working copy
        // whose name starts with Folge would show. Qt Test runs the slots in declaration order,
        // and later tests put files such as Folge12.mf2 into this same folder, so this function
        // has to stay ahead of them.
        QCOMPARE(QDir(tmp.path()).entryList({QStringLiteral("Folge*")}, QDir::Files | QDir::Dirs | QDir::Hidden),
                 QStringList({QStringLiteral("Folge.mf2")}));
    }

    void draftNumberAndCounter_data()
    {
        QTest::addColumn<QString>("extraSql");
        QTest::addColumn<QString>("number");
        // Expected for both the id of the draft and the stored counter, which must agree so that
        // the next report gets a fresh id.
        QTest::addColumn<QString>("counter");
        // One report with number 007 is left, giving 008. The id is still 42, because it comes
        // from the generator and not from the rows that remain.
        QTest::newRow("highest 7") << "DELETE FROM entry WHERE id > 1; UPDATE entry SET number = '007';"
                                   << "008 (Entwurf)"
                                   << "42";
        // Three digits are a minimum width: 999 + 1 becomes 1000 and is not cut. It also shows
        // that numbers are compared by value, since only the report with id 3 is changed.
        QTest::newRow("highest 999 widens") << "UPDATE entry SET number = '999' WHERE id = 3;"
                                            << "1000 (Entwurf)"
                                            << "42";
        // Without reports and without a generator row both counts start at 1, and the successor
        // must still end up with a generator row for 'entry'.
        QTest::newRow("no reports, no counter")
            << "DELETE FROM entry; DELETE FROM id_generator WHERE id_table = 'entry';"
            << "001 (Entwurf)"
            << "1";
    }

    void draftNumberAndCounter()
    {
        QFETCH(QString, extraSql);
        QFETCH(QString, number);
        QFETCH(QString, counter);
        QVERIFY(!openPredecessor(extraSql).isEmpty());
        const QString target = exportSuccessor(QStringLiteral("Folge%1.mf2").arg(diaries));
        QVERIFY(!target.isEmpty());
        // Selects without a condition, so a second report would add a line to the output and fail
        // the comparison.
        QCOMPARE(sql(target, "SELECT number FROM entry"), number);
        // Joins the one report with the generator row, giving 42/42 for the first two cases and
        // 1/1 for the last.
        QCOMPARE(sql(target, "SELECT id || '/' || id_counter FROM entry, id_generator WHERE id_table = 'entry'"),
                 counter + QLatin1Char('/') + counter);
    }

    void logosOnly_data()
    {
        // The ids of the first and second logo in the header row, written as they go into the
        // UPDATE.
        QTest::addColumn<QString>("logos");
        QTest::addColumn<QString>("images");
        QTest::newRow("second logo alone") << "NULL, 2"
                                           << "2";
        // Zero stands for no logo just as NULL does, so no picture may be carried for it.
        QTest::newRow("no logos") << "0, 0"
                                  << "";
        // The result is in id order, not in logo order, hence 1,2 although the first logo is
        // picture 2.
        QTest::newRow("both logos") << "2, 1"
                                    << "1,2";
        QTest::newRow("one picture for both logos, stored once") << "1, 1"
                                                                 << "1";
    }

    void logosOnly()
    {
        QFETCH(QString, logos);
        QFETCH(QString, images);
        // The separator is a comma with a blank and must be written exactly so in the data. The
        // pieces enter the SQL as they stand, which lets NULL through as a keyword.
        const QStringList ids = logos.split(QStringLiteral(", "));
        QVERIFY(
            !openPredecessor(
                 QStringLiteral("UPDATE hnx SET logo_image_id = %1, logo2_image_id = %2;").arg(ids.at(0), ids.at(1)))
                 .isEmpty());
        const QString target = exportSuccessor(QStringLiteral("Logo%1.mf2").arg(diaries));
        QVERIFY(!target.isEmpty());
        // The inner query fixes the order before the ids are joined. With no pictures group_concat
        // yields NULL, which sqlite3 prints as nothing, so the case without logos compares with an
        // empty text.
        QCOMPARE(sql(target, "SELECT group_concat(id) FROM (SELECT id FROM image ORDER BY id)"), images);
    }

    void failedSuccessorLeavesNothing_data()
    {
        // Chooses the preparation in the test. The value missing has no branch there: the target
        // folder is simply never created.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString exportFailure = QStringLiteral("Export-Datenbank konnte nicht erstellt werden!");
        QTest::newRow("read-only folder") << "readonly" << false << "Fehler" << exportFailure;
        QTest::newRow("missing folder") << "missing" << false << "Fehler" << exportFailure;
        // The message has to mention company, the table whose copy is made to fail.
        QTest::newRow("a statement fails half-way") << "sql" << false << "SQL Error"
                                                    << "company";
        QTest::newRow("a statement fails half-way over an older file: it stays") << "sql" << true << "SQL Error"
                                                                                 << "company";
    }

    void failedSuccessorLeavesNothing()
    {
        QFETCH(QString, failure);
        QFETCH(bool, existing);
        QFETCH(QString, title);
        QFETCH(QString, message);
        const QString predecessor = openPredecessor();
        QVERIFY(!predecessor.isEmpty());
        // A folder for each data row, so its listing shows only what this export left behind.
        const QString folder = tmp.filePath(QStringLiteral("ziel%1").arg(diaries));
        QString target = folder + QStringLiteral("/Folge.mf2");
        if (failure == QLatin1String("readonly")) {
            QVERIFY(QDir().mkpath(folder));
            // Checked, because without a folder that is really unwritable the export would succeed
            // and the test would prove nothing.
            QVERIFY2(makeReadOnly(folder), "the folder cannot be made read-only here");
        } else if (failure == QLatin1String("sql")) {
            // A schema whose company table lacks a column: the copy into it fails after other rows went in.
            QVERIFY(QDir().mkpath(folder));
            QFile schema(QStringLiteral(":/HNXDatabase/Resources/database_create.sql"));
            QVERIFY(schema.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(schema.readAll());
            // The text searched for runs on into CREATE TABLE entry, so only the table directly
            // ahead of that one is changed. Its column pos is swapped for spare, and copied rows
            // no longer fit.
            text.replace(QStringLiteral("    pos INTEGER NOT NULL\n);\n\nCREATE TABLE entry ("),
                         QStringLiteral("    spare INTEGER\n);\n\nCREATE TABLE entry ("));
            // The match depends on the exact blanks and line breaks of the schema. If that layout
            // changes, nothing is replaced, and this check says so instead of letting the export
            // succeed later.
            QVERIFY(text.contains(QStringLiteral("spare INTEGER")));
            const QString broken = tmp.filePath(QStringLiteral("broken.sql"));
            QFile out(broken);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
            out.close();
            // Set only after the predecessor has been built and opened, so just the successor is
            // created from the broken schema. tearDown puts the normal one back.
            HNXDocument::setSchemaResource(broken);
        }
        if (existing)
            QVERIFY(storefixture::writeFile(target, "alt"));
        ScriptedPrompt prompt;
        prompt.answerFile("Stammdaten Export", target);
        w->on_actionExportMasterData_triggered();
        // Done ahead of the checks, since a failing check leaves the function at once and an
        // immutable folder could not be deleted with the temporary one. In the missing case there
        // is nothing to restore.
        if (QFileInfo::exists(folder))
            makeWritable(folder);

        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), title);
        QVERIFY2(prompt.text(0).contains(message), qPrintable(prompt.text(0)));
        // readFile gives the text <missing> for a file that is not there, which keeps an absent
        // file apart from an empty one.
        QCOMPARE(storefixture::readFile(target), existing ? QByteArray("alt") : QByteArray("<missing>"));
        // Hidden files are included so that a temporary file of the failed export would be
        // noticed. A folder that does not exist lists as empty, so the missing case needs no
        // branch.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 existing ? QStringList({QStringLiteral("Folge.mf2")}) : QStringList());
        // The predecessor stays open and names no successor, neither in its file nor in its working copy.
        QCOMPARE(doc()->filepath(), predecessor);
        // Asks the open document, while the query after it asks the saved file; neither may have
        // been marked.
        QVERIFY(!doc()->hasExportedTo());
        QCOMPARE(sql(predecessor, "SELECT COUNT(*) FROM meta WHERE key = 'exportedTo'"), QStringLiteral("0"));
    }

    void exportGuards_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::addColumn<QString>("message");
        QTest::newRow("the open file itself") << "self"
                                              << "Sie können nicht in die Originaldatei exportieren!";
        // The test writes the path with an extra /./ in it, so comparing the two paths as plain
        // text would not recognise the open file.
        QTest::newRow("the open file by another spelling") << "selfdots"
                                                           << "Sie können nicht in die Originaldatei exportieren!";
        QTest::newRow("sample project") << "sample"
                                        << "Ein Stammdaten-Export ist für das Musterprojekt nicht möglich.";
        // Only a fragment of the message, which is enough because the test looks for it with
        // contains.
        QTest::newRow("read-only diary") << "readonly"
                                         << "schreibgeschützt";
    }

    void exportGuards()
    {
        QFETCH(QString, case_);
        QFETCH(QString, message);
        QString path;
        if (case_ == QLatin1String("sample")) {
            ScriptedPrompt quiet;
            // The sample is opened by the window itself and not through openPredecessor, so its
            // path is taken from the document.
            w->openSampleProject();
            QVERIFY(doc()->isSampleProject());
            path = doc()->filepath();
        } else {
            path = openPredecessor();
            QVERIFY(!path.isEmpty());
        }
        // Write access is taken away after the diary was opened as a writable one, so the export
        // has to notice the state of the file at the time of the command.
        if (case_ == QLatin1String("readonly"))
            QVERIFY2(makeReadOnly(path), "the diary cannot be made read-only here");
        // Taken as late as possible, right before the command, so that the comparison afterwards
        // covers nothing but the export attempt.
        const QByteArray before = storefixture::readFile(path);
        ScriptedPrompt prompt;
        // The sample and a read-only diary are refused before a file is asked for.
        if (case_ != QLatin1String("sample") && case_ != QLatin1String("readonly"))
            prompt.answerFile("Stammdaten Export",
                              case_ == QLatin1String("selfdots")
                                  ? QFileInfo(path).absolutePath() + QStringLiteral("/./") + QFileInfo(path).fileName()
                                  : path);
        w->on_actionExportMasterData_triggered();
        // Restored before the first check for the same reason as in failedSuccessorLeavesNothing.
        if (case_ == QLatin1String("readonly"))
            makeWritable(path);
        QCOMPARE(prompt.messages().size(), 1);
        QVERIFY2(prompt.text(0).contains(message), qPrintable(prompt.text(0)));
        QCOMPARE(storefixture::readFile(path), before);
        QCOMPARE(doc()->filepath(), path);
        QVERIFY(!doc()->hasExportedTo());
    }

    void untitledDiaryIsSavedFirst_data()
    {
        // Kept as an int, which QTest can hold without declaring the button type as a metatype.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("No: nothing is saved or written") << int(QMessageBox::No) << false;
        QTest::newRow("Yes: saved under a name, then the successor") << int(QMessageBox::Yes) << true;
    }

    void untitledDiaryIsSavedFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        // Relies on the window starting with an untitled diary, so no predecessor is opened here.
        QVERIFY(doc()->isNew());
        // Advances the counter itself, as openPredecessor is not called. The target name takes the
        // new value in the next statement.
        const QString predecessor = tmp.filePath(QStringLiteral("Neu%1.mf2").arg(++diaries));
        const QString target = tmp.filePath(QStringLiteral("NeuFolge%1.mf2").arg(diaries));
        ScriptedPrompt prompt;
        prompt.answer("Die Datei wird vor dem Exportieren der Stammdaten", answer);
        // After a No neither file request may come up, so no answers are scripted for them.
        if (written) {
            prompt.answerFile("Datei speichern", predecessor);
            prompt.answerFile("Stammdaten Export", target);
        }
        w->on_actionExportMasterData_triggered();
        // File requests are counted apart from message boxes, so even the full course with two
        // files has only this one box.
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Die Datei wird vor dem Exportieren der Stammdaten gespeichert!\nExport der Stammdaten "
                                "fortsetzen?"));
        QCOMPARE(QFile::exists(predecessor), written);
        QCOMPARE(QFile::exists(target), written);
        if (!written)
            return;
        // The two files must name each other: exportedTo in the saved diary, exportedFrom in its
        // successor.
        QCOMPARE(sql(predecessor, "SELECT value FROM meta WHERE key = 'exportedTo'"), target);
        QCOMPARE(sql(target, "SELECT value FROM meta WHERE key = 'exportedFrom'"), predecessor);
        QCOMPARE(doc()->filepath(), target);
    }

    void secondExportKeepsFirstSuccessorNamed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("written");
        QTest::newRow("No stops") << int(QMessageBox::No) << false;
        QTest::newRow("Yes writes, the first successor stays named") << int(QMessageBox::Yes) << true;
    }

    void secondExportKeepsFirstSuccessorNamed()
    {
        QFETCH(int, answer);
        QFETCH(bool, written);
        // The extra row makes the diary look as if it had been exported before. The named file
        // does not exist and need not, since only its path is shown.
        const QString predecessor =
            openPredecessor(QStringLiteral("INSERT INTO meta VALUES ('exportedTo', '/x/Erste.mf2');"));
        QVERIFY(!predecessor.isEmpty());
        const QString target = tmp.filePath(QStringLiteral("Zweite%1.mf2").arg(diaries));
        ScriptedPrompt prompt;
        prompt.answer("Die Stammdaten dieser Datei wurden bereits exportiert nach", answer);
        if (written)
            prompt.answerFile("Stammdaten Export", target);
        w->on_actionExportMasterData_triggered();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Hinweis"));
        QCOMPARE(prompt.text(0),
                 QStringLiteral("Die Stammdaten dieser Datei wurden bereits exportiert nach /x/Erste.mf2.\nExport der "
                                "Stammdaten fortsetzen?"));
        QCOMPARE(QFile::exists(target), written);
        // Expected for both answers: a second export must not overwrite the successor already
        // recorded.
        QCOMPARE(sql(predecessor, "SELECT value FROM meta WHERE key = 'exportedTo'"), QStringLiteral("/x/Erste.mf2"));
        // The one match is exportedFrom. A count of 2 would mean the predecessor's exportedTo had
        // been copied along with the other meta rows.
        if (written)
            QCOMPARE(sql(target, "SELECT COUNT(*) FROM meta WHERE key LIKE 'exported%'"), QStringLiteral("1"));
    }

    void dropboxRegistrationMoves_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No: the predecessor stays registered") << int(QMessageBox::No);
        QTest::newRow("Yes: the successor takes its place") << int(QMessageBox::Yes);
    }

    void dropboxRegistrationMoves()
    {
        QFETCH(int, answer);
        dropboxtest::DropboxSetup dropbox;
        const QString predecessor = openPredecessor();
        QVERIFY(!predecessor.isEmpty());
        // Registered as the switch leaves a diary: its copy in the app folder, synchronised at the copy's time.
        const QString copy = dropbox.appFile(QFileInfo(predecessor).fileName());
        QVERIFY(QFile::copy(predecessor, copy));
        w->addToSyncFileList(predecessor, HNXMainWindow::syncFileTime(QFileInfo(copy)));
        const QString target = tmp.filePath(QStringLiteral("Folge%1.mf2").arg(diaries));
        // Both paths are given to a single arg call, which replaces them in one pass; a percent
        // sign within the first path is then not taken for a place marker.
        const QString question =
            QStringLiteral("Für die Datei\n%1\nist die Dropbox Synchronisation eingeschaltet.\n\nDropbox "
                           "Synchronisation jetzt ausschalten und für Datei \n%2\neinschalten?")
                .arg(predecessor, target);
        ScriptedPrompt prompt;
        prompt.answerFile(QStringLiteral("Stammdaten Export"), target);
        prompt.answer(question, answer);
        // Yes runs through switching off for the predecessor and then switching on for the
        // successor, each with a notice before and a message after. With No the question is the
        // only box scripted.
        if (answer == QMessageBox::Yes) {
            prompt.answer(QStringLiteral("Mit dem Ausschalten der Synchronisation über Dropbox"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Die Synchronisation über Dropbox wurde ausgeschaltet."), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Mit dem Einschalten der Synchronisation über Dropbox"), QMessageBox::Ok);
            prompt.answer(QStringLiteral("Das Dokument wird jetzt im Hintergrund von der Dropbox-Software"),
                          QMessageBox::Ok);
        }
        w->on_actionExportMasterData_triggered();
        // Counts only the boxes with this question, as the Yes course raises others as well.
        QCOMPARE(dropboxtest::boxesSaying(prompt, question), 1);
        QCOMPARE(doc()->filepath(), target);
        const bool moved = answer == QMessageBox::Yes;
        // Exactly one of the two files is registered after either answer.
        QCOMPARE(w->isInSyncFileList(predecessor), !moved);
        QCOMPARE(w->isInSyncFileList(target), moved);
        // The action follows the open diary, which is the successor in both cases, so after a No
        // it is disabled although the predecessor is still registered.
        QCOMPARE(w->findChild<QAction *>(QStringLiteral("actionStopDropboxSync"))->isEnabled(), moved);
        // The app folder gets a copy of the successor only when the registration moved.
        QCOMPARE(QFile::exists(dropbox.appFile(QStringLiteral("Folge%1.mf2").arg(diaries))), moved);
    }

    void replacedFileKeepsWhatLayBeside_data()
    {
        QTest::addColumn<QString>("beside");
        QTest::newRow("a journal") << "journal";
        QTest::newRow("a crashed run's working copy") << "working copy";
        QTest::newRow("a working copy another instance holds") << "held working copy";
    }

    // A file the successor replaces keeps what lay beside it: left there, its journal would be
    // played into the successor when that is opened, and a crashed run's working copy may hold
    // unsaved work. The box says where they are kept, as Save As says it; a working copy in use
    // elsewhere refuses the export with that reason, and nothing changes.
    void replacedFileKeepsWhatLayBeside()
    {
        QFETCH(QString, beside);
        const QString predecessor = openPredecessor();
        QVERIFY(!predecessor.isEmpty());
        const QString folder = tmp.filePath(QStringLiteral("beside%1").arg(diaries));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/Alt.mf2");
        QVERIFY(storefixture::writeFile(target, "alt"));
        // Asked from the class that names working copies, so the test does not depend on the
        // naming scheme.
        const QString workingCopy = HNXWorkingCopy::pathFor(target);
        const bool journal = beside == QLatin1String("journal");
        const bool refused = beside == QLatin1String("held working copy");
        QByteArray besideBefore;
        // Filled only in the refused case. Declared out here so that the other instance keeps its
        // lock until the function ends, through the export and all checks.
        std::unique_ptr<storefixture::SecondInstance> holder;
        if (journal) {
            // A valid journal header that would cut whatever it is played into to three pages.
            besideBefore = QByteArray::fromHex("d9d505f920a163d700000000") + QByteArray::fromHex("2a2a2a2a") +
                           QByteArray::fromHex("000000030000020000001000");
            // The fields above make 28 bytes; 484 zero bytes bring the header to a full 512.
            besideBefore.append(512 - besideBefore.size(), '\0');
            // SQLite finds a journal by its name alone, the database name with -journal added,
            // which ties these bytes to the file about to be replaced.
            QVERIFY(storefixture::writeFile(target + QStringLiteral("-journal"), besideBefore));
        } else {
            // build returns an empty text on success. The row 'unsaved' makes this a working copy
            // with content worth keeping.
            QCOMPARE(storefixture::build(workingCopy, {},
                                         QStringLiteral("CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                                                        "INSERT INTO meta VALUES('unsaved', 'ja');")),
                     QString());
            besideBefore = storefixture::readFile(workingCopy);
            if (refused) {
                holder = std::make_unique<storefixture::SecondInstance>(QStringLiteral("hold"), workingCopy);
                // Reading this answer is the signal that the lock is held, so the bytes read next
                // already include the change made by taking it.
                QCOMPARE(holder->firstLine(), QByteArray("held"));
                // Its lock is taken by a write.
                besideBefore = storefixture::readFile(workingCopy);
            }
        }
        // Listed after all preparation, so it includes whatever the other instance has put into
        // the folder.
        const QStringList filesBefore = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        ScriptedPrompt prompt;
        prompt.answerFile("Stammdaten Export", target);
        // Only the box that belongs to the case is scripted; the refusal and the notice of where
        // things are kept exclude each other.
        prompt.answer(refused ? QStringLiteral("kann nicht ersetzt werden") : QStringLiteral("aufbewahrt als"),
                      QMessageBox::Ok);
        w->on_actionExportMasterData_triggered();

        QCOMPARE(prompt.messages().size(), 1);
        if (refused) {
            QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
            // What holds it is named: the working copy beside it.
            QCOMPARE(prompt.text(0), QStringLiteral("Die Datei\n%1\nkann nicht ersetzt werden: Die Datei ist momentan "
                                                    "zur Bearbeitung geöffnet: Ihre Arbeitskopie\n%2\n(eine Datei) "
                                                    "hält ein laufendes Merkfolio gesperrt.")
                                         .arg(target, workingCopy));
            QCOMPARE(storefixture::readFile(target), QByteArray("alt"));
            QCOMPARE(storefixture::readFile(workingCopy), besideBefore);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), filesBefore);
            QCOMPARE(doc()->filepath(), predecessor);
            QVERIFY(!doc()->hasExportedTo());
            return;
        }
        // The star covers the variable end of the name. Sorting by name puts the kept file ahead
        // of its journal, whose name is the same with an ending added.
        const QStringList kept =
            QDir(folder).entryList({journal ? QStringLiteral("Alt.Original-vor-Wiederherstellung-*")
                                            : QStringLiteral("Alt.Arbeitskopie-mit-ungespeicherten-Aenderungen-*")},
                                   QDir::Files, QDir::Name);
        // With a journal two files are kept, the replaced diary and the journal; otherwise just
        // the working copy.
        QCOMPARE(kept.size(), journal ? 2 : 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Stammdaten Export"));
        QVERIFY2(prompt.text(0).contains(QStringLiteral("aufbewahrt als\n") + folder + QLatin1Char('/') + kept.at(0)),
                 qPrintable(prompt.text(0)));
        if (journal) {
            // The journal must take the new name of the file it belongs to, or SQLite would no
            // longer pair the two.
            QCOMPARE(kept.at(1), kept.at(0) + QStringLiteral("-journal"));
            QCOMPARE(storefixture::readFile(folder + QLatin1Char('/') + kept.at(0)), QByteArray("alt"));
            QCOMPARE(storefixture::readFile(folder + QLatin1Char('/') + kept.at(1)), besideBefore);
            QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
        } else {
            QCOMPARE(storefixture::readFile(folder + QLatin1Char('/') + kept.at(0)), besideBefore);
        }
        QCOMPARE(doc()->filepath(), target);
        QVERIFY(doc()->isValid());
        // Would report damage if pages of the successor had been overwritten or cut off by the old
        // journal.
        QCOMPARE(storefixture::query(target, QStringLiteral("PRAGMA quick_check;")), QStringLiteral("ok"));
    }

    void manualSynchronisationPassesOn()
    {
        const QString predecessor = openPredecessor();
        QVERIFY(!predecessor.isEmpty());
        QVERIFY(w->addToManualSynchList(predecessor));
        const QString target = exportSuccessor(QStringLiteral("Hand%1.mf2").arg(diaries));
        QVERIFY(!target.isEmpty());
        // Both stay listed, also for the next start.
        QVERIFY(w->isInManualSynchList(predecessor));
        QVERIFY(w->isInManualSynchList(target));
        // The old window is destroyed before the new one is built, so the two never exist side by
        // side. What the new window lists can then only come from stored settings.
        w.reset();
        w = std::make_unique<HNXMainWindow>();
        // The global is a plain pointer that would otherwise still point at the destroyed window.
        g_mainWindow = w.get();
        QVERIFY(w->isInManualSynchList(predecessor));
        QVERIFY(w->isInManualSynchList(target));
    }

    void fileSizeNoticeLeadsToExport_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("exported");
        // Limit 1 MB of 1,000,000 bytes.
        QTest::newRow("1 999 999 bytes: 1 MB, no notice") << qint64(1999999) << true << false;
        // Sizes are compared in whole megabytes: 2,000,000 bytes count as 2, which is above the
        // limit of 1, while 1,999,999 bytes count as 1, which is not.
        QTest::newRow("2 000 000 bytes: notice, OK exports") << qint64(2000000) << true << true;
        QTest::newRow("2 000 000 bytes: notice, Abbrechen does not") << qint64(2000000) << false << false;
    }

    void fileSizeNoticeLeadsToExport()
    {
        QFETCH(qint64, size);
        QFETCH(bool, ok);
        QFETCH(bool, exported);
        // Set ahead of the first open too, which raises no notice because the freshly built diary
        // is far smaller.
        HNXSettingKeys::fileSizeLimit.setValue(1);
        const QString path = openPredecessor();
        QVERIFY(!path.isEmpty());
        // Closed first, so that the file is resized while no document has it open and is then read
        // anew.
        QVERIFY(w->closeDocument(false));
        QFile file(path);
        QVERIFY(file.resize(size)); // SQLite reads only the pages its header names

        QString text;
        bool shown = false;
        const bool notice = size >= 2 * HnxBytesPerMB;
        // Has to be started before openDocument, which does not return until the notice is
        // answered.
        if (notice) // a notice that should not come would block the open: the test then fails on its time-out
            answerFileSizeNotice(ok, &shown, &text);
        const QString target = tmp.filePath(QStringLiteral("Folge%1.mf2").arg(diaries));
        ScriptedPrompt prompt;
        if (exported)
            prompt.answerFile("Stammdaten Export", target);
        // The open counts as successful in every case, also when OK in the notice has led on to
        // the export and the successor is the open document afterwards.
        QCOMPARE(w->openDocument(path, true, true), 0);
        QCOMPARE(shown, notice);
        if (shown)
            QCOMPARE(text, QStringLiteral("Diese Datei hat eine Größe von 2 MB.\nSie können eine Folgedatei anlegen, "
                                          "indem Sie die Stammdaten exportieren."));
        QCOMPARE(QFile::exists(target), exported);
        QCOMPARE(doc()->filepath(), exported ? target : path);
    }

    void fileSizeLimitDialog_data()
    {
        // An invalid QVariant means the setting is never written, which leaves the built-in
        // default to be shown.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("fresh store shows 100") << QVariant() << 250 << "pushButtonOk" << 100 << 250;
        // The spin box itself cuts 5000 down to its maximum, so 2000 is what gets stored.
        QTest::newRow("above the range") << QVariant(50) << 5000 << "pushButtonOk" << 50 << 2000;
        QTest::newRow("0 is allowed") << QVariant(50) << 0 << "pushButtonOk" << 50 << 0;
        QTest::newRow("Abbrechen keeps") << QVariant(50) << 7 << "pushButtonCancel" << 50 << 50;
        // The button only fills in 100. The dialog stays open and is then rejected by the test, so
        // the stored 50 remains.
        QTest::newRow("Standardeinstellung shows 100, stores nothing")
            << QVariant(50) << 7 << "pushButtonDefault" << 50 << 50;
    }

    void fileSizeLimitDialog()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, typed);
        QFETCH(QString, button);
        QFETCH(int, shown);
        QFETCH(int, storedAfter);
        if (stored.isValid())
            HNXSettingKeys::fileSizeLimit.setValue(stored);
        QAction *command = w->findChild<QAction *>(QStringLiteral("actionFileSizeWarning"));
        QVERIFY(command && command->isEnabled());
        QVERIFY(w->findChild<QAction *>(QStringLiteral("actionExportMasterData"))->isEnabled());
        // No case expects -1, so it gives away a timer that never found the dialog.
        int seen = -1, afterButton = -1;
        QString title;
        // Queued before the trigger because the dialog blocks there; the timer fires in the
        // dialog's own event loop. Capturing by reference works since the locals exist until
        // trigger returns.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<HNXFileSizeConfigDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            seen = dialog->spinBox()->value();
            dialog->spinBox()->setValue(typed);
            dialog->findChild<QPushButton *>(button)->click();
            // Shows what the button did to the field; only the default button is expected to
            // change it, to 100.
            afterButton = dialog->spinBox()->value();
            // The default button leaves the dialog open, and without this reject the trigger would
            // not return.
            if (dialog->isVisible())
                dialog->reject();
        });
        command->trigger();
        QCOMPARE(title, QStringLiteral("Einstellungen Stammdaten Export"));
        QCOMPARE(seen, shown);
        QCOMPARE(HNXSettingKeys::fileSizeLimit.toInt(), storedAfter);
        if (button == QLatin1String("pushButtonDefault"))
            QCOMPARE(afterButton, 100);
    }
};

HNX_TEST_MAIN(TestSuccessor)
#include "tst_successor.moc"
