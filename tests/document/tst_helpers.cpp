/*
 * Tests free helper functions: reading and writing settings, showing SQL errors, switching the
 * cursor, sizing windows, converting lists, shortening file names and building quoted SQL names
 * and filters. Slots with many cases get their rows from the function of the same name ending in
 * _data, and a ScriptedPrompt collects the message boxes so that they can be counted and compared.
 * The database slots run real SQLite statements on a connection with its own name. They keep its
 * objects in an inner block, so that those are gone before the connection is removed.
 */
#include "hnxhelpers.h"
#include "hnxsqlnames.h"
#include "hnxtest.h"
#include "overridecursorguard.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>

// The class has no members, so the slots share only process-wide state such as the override cursor
// and the names of database connections. A slot that changes either has to put it back, or a later
// slot or data row would start from the wrong state.
class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    void settings()
    {
        QSettings settings;
        // The value starts out valid, so the checks below show that reading a missing key returns
        // false and also clears what was in the variable.
        QVariant value(42);
        QVERIFY(!readSetting(settings, "helpers/missing", value));
        QVERIFY(!value.isValid());
        // An empty text counts as a stored value: reading it back returns true, unlike the missing
        // key above.
        QVERIFY(writeSetting(settings, "helpers/empty", QString()));
        QVERIFY(readSetting(settings, "helpers/empty", value));
        QVERIFY(value.toString().isEmpty());
        QVERIFY(writeSetting(settings, "helpers/size", 1000));
        QVERIFY(readSetting(settings, "helpers/size", value));
        QCOMPARE(value.toInt(), 1000);
    }

    void sqlErrorReport_data()
    {
        QTest::addColumn<QString>("driverText");
        QTest::addColumn<QString>("databaseText");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("functionName");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected"); // empty: no box at all
        QTest::newRow("all parts") << "Treiber"
                                   << "no such table: x"
                                   << "CMfPrintoutDeliveries"
                                   << "read_data" << 7
                                   << "Treiber\nno such table: x\nClass name: CMfPrintoutDeliveries\n"
                                      "Function name: read_data\nLine: 7";
        // Driver and database text are joined by a line break only when they differ. A line of -1
        // leaves out the "Line:" part, while 0 is printed, as a later row shows.
        QTest::newRow("equal texts once") << "gleich"
                                          << "gleich"
                                          << ""
                                          << "" << -1 << "gleich";
        QTest::newRow("no class") << ""
                                  << "locked"
                                  << ""
                                  << "read_data" << 42 << "locked\nFunction name: read_data\nLine: 42";
        QTest::newRow("line 0 is shown") << "t"
                                         << ""
                                         << ""
                                         << "" << 0 << "t\nLine: 0";
        // With no texts, no names and line -1 the report would be empty, and sqlErrorReport() then
        // expects no box.
        QTest::newRow("nothing to say") << ""
                                        << ""
                                        << ""
                                        << "" << -1 << "";
    }

    void sqlErrorReport()
    {
        QFETCH(QString, driverText);
        QFETCH(QString, databaseText);
        QFETCH(QString, className);
        QFETCH(QString, functionName);
        QFETCH(int, line);
        QFETCH(QString, expected);
        // It has to exist before showSqlError() is called, because the checks below read the box
        // from its messages().
        ScriptedPrompt prompt;
        showSqlError(QSqlError(driverText, databaseText, QSqlError::StatementError), className, functionName, line);
        // Return here, since messages().at(0) further down needs at least one entry.
        if (expected.isEmpty()) {
            QCOMPARE(prompt.messages().size(), 0);
            return;
        }
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().at(0);
        QCOMPARE(box.kind, HNXMessageRequest::Critical);
        QCOMPARE(box.parent, static_cast<QWidget *>(nullptr));
        QCOMPARE(prompt.title(0), QString());
        QCOMPARE(prompt.text(0), expected);
    }

    void noErrorShowsNothing()
    {
        ScriptedPrompt prompt;
        // A default QSqlError has the type NoError. The second call has texts as well but the same
        // type, so it is the type that decides whether a box appears, not the texts.
        showSqlError(QSqlError(), "C", "f", 1);
        showSqlError(QSqlError("x", "y", QSqlError::NoError), "C", "f", 1);
        QCOMPARE(prompt.messages().size(), 0);
    }

    void waitCursorIsNotCounted()
    {
        // Qt keeps override cursors on a stack. Two calls followed by a single restoreCursor()
        // must leave no override cursor, which fails if the helper pushes a new one each time.
        setWaitCursor();
        setWaitCursor();
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        restoreCursor();
        QVERIFY(!QGuiApplication::overrideCursor());

        setCursorShape(QCursor(Qt::BusyCursor));
        setCursorShape(QCursor(Qt::BusyCursor));
        restoreCursor();
        QVERIFY(!QGuiApplication::overrideCursor());

        // suspendUpdates() changes two things, the widget's update flag and the override cursor,
        // and resumeUpdates() has to undo both.
        QWidget w;
        suspendUpdates(&w);
        QVERIFY(!w.updatesEnabled());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        resumeUpdates(&w);
        QVERIFY(w.updatesEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());

        {
            // The guard takes its cursor back when the block ends, so the check that it is gone
            // must stand after the closing brace.
            OverrideCursorGuard guard(Qt::WaitCursor);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void dialogSizing()
    {
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget w;
        resizeToDesktop(&w, 80, 60, true);
        // The percentage is cut to whole pixels, not rounded: 80 percent of a width of 1366 is
        // 1092.8 and gives 1092.
        QCOMPARE(w.size(), QSize(int(80 * desk.width() * 0.01), int(60 * desk.height() * 0.01)));
        QCOMPARE(w.pos(), QPoint((desk.width() - w.width()) / 2, (desk.height() - w.height()) / 2));
        // A height unrelated to the desktop shows that resizeWidthToDesktop() replaces the width
        // and keeps the 55. Centering is then checked through centerOnDesktop() alone.
        w.resize(101, 55);
        resizeWidthToDesktop(&w, 50, false);
        QCOMPARE(w.size(), QSize(int(50 * desk.width() * 0.01), 55));
        centerOnDesktop(&w);
        QCOMPARE(w.pos(), QPoint((desk.width() - w.width()) / 2, (desk.height() - 55) / 2));
    }

    void lists()
    {
        // A text that is no number becomes 0 and keeps its place, so both lists have the same
        // length. The way back therefore gives "0" and not "x".
        QCOMPARE(stringListToIntList({"3", "x", "-2"}), (QList<int>{3, 0, -2}));
        QCOMPARE(intListToStringList({3, 0, -2}), (QStringList{"3", "0", "-2"}));
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Both the folder and the counter after the last underscore go, the suffix stays.
        QTest::newRow("counter") << "Bau/Plan_Nord_0007.pdf"
                                 << "Plan_Nord.pdf";
        QTest::newRow("no counter") << "Plan_Nord.pdf"
                                    << "Plan_Nord.pdf";
        // An underscore at the very start is no separator, since nothing would be left of the name
        // before the suffix.
        QTest::newRow("underscore first") << "_12.pdf"
                                          << "_12.pdf";
        // The underscore is dropped even when no digits follow it.
        QTest::newRow("bare underscore") << "Plan_.pdf"
                                         << "Plan.pdf";
        // The dot is added even without a suffix, but an empty path stays empty, as the last row
        // shows.
        QTest::newRow("no suffix") << "Plan"
                                   << "Plan.";
        QTest::newRow("umlauts") << QString::fromUtf8("Küche_3.jpg") << QString::fromUtf8("Küche.jpg");
        QTest::newRow("empty") << ""
                               << "";
    }

    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(fileNameWithoutCounter(path), expected);
    }

    void parentheses()
    {
        // The first argument ends up in the parentheses, behind the second. The flag chooses a
        // line break instead of a blank between them, and when one of the two is empty the other
        // stands alone without parentheses.
        QCOMPARE(joinParenthesized("Nord", "Plan", false), QString("Plan (Nord)"));
        QCOMPARE(joinParenthesized("Nord", "Plan", true), QString("Plan\n(Nord)"));
        QCOMPARE(joinParenthesized("Nord", "", false), QString("Nord"));
        QCOMPARE(joinParenthesized("", "Plan", true), QString("Plan"));
    }

    // Any name, quoted, names exactly its table and column in a real diary-like file, and a result
    // column keeps the plain name (records are read by it).
    void quotedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "entry_progress";
        QTest::newRow("keyword") << "order";
        QTest::newRow("blank") << "Bau Stelle";
        QTest::newRow("quote") << "sag \"ja\"";
        // The quote inside the name has to be doubled in the SQL text. Otherwise the name would
        // end there and the rest would be read as SQL.
        QTest::newRow("statement") << "x\"; DROP TABLE keep; --";
    }
    void quotedNames()
    {
        QFETCH(QString, name);
        // Declared outside the block, so the file still exists when it is read again after the
        // connection is closed.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("names"));
            db.setDatabaseName(dir.filePath(QStringLiteral("names.mf2")));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE keep (id INTEGER)")));
            const QString quoted = hnxQuotedName(name);
            // A single arg() call replaces both places marked %1, so table and column get the same
            // name.
            QVERIFY2(query.exec(QStringLiteral("CREATE TABLE %1 (%1 TEXT)").arg(quoted)),
                     qPrintable(query.lastError().text()));
            query.prepare(QStringLiteral("INSERT INTO %1 (%1) VALUES (?)").arg(quoted));
            query.addBindValue(QStringLiteral("Wert"));
            QVERIFY(query.exec());
            QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM %1").arg(quoted)));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("Wert"));
            // The column named together with its table, as in a join.
            QVERIFY2(query.exec(QStringLiteral("SELECT %1 FROM %2").arg(hnxQualifiedName(name, name), quoted)),
                     qPrintable(query.lastError().text()));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("Wert"));
            QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM %1").arg(quoted)));
            QVERIFY(query.next());
            // Qt's SQLite driver drops double quotes from the names of result columns.
            QCOMPARE(query.record().fieldName(0), QString(name).remove(QLatin1Char('"')));
            QCOMPARE(db.tables().contains(QStringLiteral("keep")), true);
            // Ends the running SELECT, so that no open statement is left on the connection when it
            // is closed.
            query.finish();
            db.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery of a connection to be alive when it is removed,
        // which is why both were declared in the block above.
        QSqlDatabase::removeDatabase(QStringLiteral("names"));
        // Lists what the file really contains, in order of creation: first keep, then the tested
        // name with its quotes unchanged. An additional or missing table would show up here.
        QCOMPARE(hnxtest::sqlite3(dir.filePath(QStringLiteral("names.mf2")),
                                  QStringLiteral("SELECT name FROM sqlite_master ORDER BY rowid;")),
                 QStringLiteral("keep\n") + name + QLatin1Char('\n'));
    }

    // On a connection to a file we did not write, a quoted name the file's table lacks is an error,
    // not a text of that name; a quoted name that is there reads as before.
    void quotedNameOfMissingColumnFails()
    {
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(dir.filePath(QStringLiteral("foreign.mfx")));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (present TEXT)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO t VALUES ('Wert')")));
            const QString sql = QStringLiteral("SELECT %1, %2 FROM t")
                                    .arg(hnxQuotedName(QStringLiteral("present")), hnxQuotedName(QStringLiteral("lost")));
            // What SQLite does unless told otherwise.
            QVERIFY(query.exec(sql) && query.next());
            // SQLite finds no column "lost" and takes the double-quoted word as a text, so the
            // query succeeds and returns the name itself as data.
            QCOMPARE(query.value(1).toString(), QStringLiteral("lost"));
            query.finish();
            QVERIFY(hnxRefuseQuotedTexts(db));
            // exec() with a text prepares the statement anew, so the same SQL that worked above
            // now meets the changed setting of the connection.
            QVERIFY(!query.exec(sql));
            QVERIFY2(query.lastError().text().contains(QStringLiteral("no such column")),
                     qPrintable(query.lastError().text()));
            QVERIFY(query.exec(QStringLiteral("SELECT %1 FROM t").arg(hnxQuotedName(QStringLiteral("present")))));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("Wert"));
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    }

    // Model filters pick the rows they name, whether the numbers were stored as numbers or as text.
    void modelFilters_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("ids");
        // The filter puts numbers in quotes as text. SQLite converts the text before comparing it
        // with an INTEGER column, so '5' finds the stored 5.
        QTest::newRow("report") << HNXSqlFilter().equals("entry_id", 5).text() << "entry_id = '5'"
                                << QList<int>{1, 2, 3};
        QTest::newRow("report and type") << HNXSqlFilter().equals("entry_id", 5).equals("type", 2).text()
                                         << "entry_id = '5' AND type = '2'" << QList<int>{2, 3};
        QTest::newRow("category and its hidden rows") << HNXSqlFilter().equals("type", 1).orEquals("type", -1).text()
                                                      << "type = '1' OR type = '-1'" << QList<int>{1, 4, 5};
    }
    void modelFilters()
    {
        QFETCH(QString, filter);
        QFETCH(QString, text);
        QFETCH(QList<int>, ids);
        QCOMPARE(filter, text);
        // Filled inside the block but compared after it, so a wrong result does not leave the
        // connection behind for the next data row.
        QList<int> found;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filters"));
            // A database in memory ends with its connection, so the table can be created afresh
            // for each data row.
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE rows (id INTEGER, entry_id INTEGER, type INTEGER)")));
            // Rows 2, 3 and 5 pass a number as text. The filter type = '1' OR type = '-1' must
            // find rows 1, 4 and 5, the last of them written as '1'.
            QVERIFY(query.exec(QStringLiteral("INSERT INTO rows VALUES (1, 5, 1), (2, 5, '2'), (3, '5', 2), "
                                              "(4, 6, -1), (5, 7, '1'), (6, 8, 3)")));
            QVERIFY(query.exec(QStringLiteral("SELECT id FROM rows WHERE ") + filter + QStringLiteral(" ORDER BY id")));
            while (query.next())
                found << query.value(0).toInt();
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("filters"));
        QCOMPARE(found, ids);
    }
};

HNX_TEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
