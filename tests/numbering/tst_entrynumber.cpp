/*
 * Table-driven checks of the static functions of HNXEntryNumber. Each function ending in _data
 * fills rows, and Qt Test then runs the function of the same name once for every row, fetching the
 * columns by name. The marker rows are used twice, once for the C++ function and once for the SQL
 * expression, so the two must give the same text for the same input. Only the SQL run has shared
 * state: the database connection named "numbers", which initTestCase has to open first.
 */
#include "hnxentrynumber.h"
#include "hnxtest.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Report number texts: reading the parts, building new numbers, the draft marker, widening,
// the display with the author, and the clash test against a predecessor diary.
class TestEntryNumber : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test function, and a failure here stops the whole run.
    // The connection has its own name, so draftMarkerInSql must ask for "numbers" and not for the
    // default connection.
    void initTestCase()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("numbers"));
        // SQLite keeps this database in memory only; it disappears with the connection and leaves
        // no file behind.
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
    }

    void reading_data()
    {
        QTest::addColumn<QString>("number");
        // The count of leading digits, zeros included, or -1 where the text does not start with a
        // digit. The other readers then give an empty text, 0 and no letter.
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("letter");

        QTest::newRow("draft") << "012 (Entwurf)" << 3 << "012" << 12 << "";
        QTest::newRow("draft with letter") << "012a (Entwurf)" << 3 << "012a" << 12 << "a";
        QTest::newRow("locked") << "012" << 3 << "012" << 12 << "";
        QTest::newRow("locked with letter") << "012a" << 3 << "012a" << 12 << "a";
        QTest::newRow("four digits") << "1000 (Entwurf)" << 4 << "1000" << 1000 << "";
        QTest::newRow("five digits letter") << "10000z" << 5 << "10000z" << 10000 << "z";
        QTest::newRow("no digits") << "Sonderbericht" << -1 << "" << 0 << "";
        QTest::newRow("empty") << "" << -1 << "" << 0 << "";
        // Reading starts at the very first character and skips no blanks, so a leading blank means
        // no number, while a trailing one does no harm.
        QTest::newRow("blank first") << " 012" << -1 << "" << 0 << "";
        QTest::newRow("trailing blank") << "012 " << 3 << "012" << 12 << "";
        // The letter is the character straight after the digits: "7b(Entwurf)" gives one digit,
        // value 7 and letter b, although no blank parts it from the marker.
        QTest::newRow("marker glued to letter") << "7b(Entwurf)" << 1 << "7b" << 7 << "b";
        // QChar::isDigit would accept these Arabic-Indic digits; the expected -1 holds the reader
        // to 0 to 9.
        QTest::newRow("other digits are no digits") << QString::fromUtf8("١٢٣") << -1 << "" << 0 << "";
        // All 15 digits are counted and kept in the text, but the value stops at the largest int
        // instead of overflowing.
        QTest::newRow("giant saturates") << "123456789012345" << 15 << "123456789012345"
                                         << std::numeric_limits<int>::max() << "";
    }

    void reading()
    {
        QFETCH(QString, number);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(QString, letter);
        QCOMPARE(HNXEntryNumber::digitCount(number), digits);
        QCOMPARE(HNXEntryNumber::numberText(number), text);
        QCOMPARE(HNXEntryNumber::numberValue(number), value);
        // A missing letter comes back as a null QChar. Turned straight into a QString it would be
        // a string of one null character, unequal to the empty text in the table, hence the
        // detour.
        const QChar l = HNXEntryNumber::letter(number);
        QCOMPARE(l.isNull() ? QString() : QString(l), letter);
    }

    void building_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");

        QTest::newRow("first") << 1 << 3 << "001 (Entwurf)";
        QTest::newRow("twelve") << 12 << 3 << "012 (Entwurf)";
        QTest::newRow("999") << 999 << 3 << "999 (Entwurf)";
        QTest::newRow("1000 wide") << 1000 << 4 << "1000 (Entwurf)";
        // The width is a minimum: 1000 at width 3 keeps its four digits, whereas 12 at width 4 is
        // padded to 0012.
        QTest::newRow("1000 unwidened grows") << 1000 << 3 << "1000 (Entwurf)";
        QTest::newRow("four-digit diary") << 12 << 4 << "0012 (Entwurf)";
        QTest::newRow("10000") << 10000 << 5 << "10000 (Entwurf)";
        QTest::newRow("limit") << 99999 << 5 << "99999 (Entwurf)";
    }

    void building()
    {
        QFETCH(int, value);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(HNXEntryNumber::newDraftNumber(value, width), expected);
        // Reads the built text back, so padding and marker must not change the value: "0012
        // (Entwurf)" is 12 again.
        QCOMPARE(HNXEntryNumber::numberValue(expected), value);
    }

    void draftMarker_data()
    {
        QTest::addColumn<QString>("number");
        // True takes the marker away, false puts it on.
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("expected");

        QTest::newRow("unlock adds") << "012" << false << "012 (Entwurf)";
        QTest::newRow("unlock keeps existing") << "012 (Entwurf)" << false << "012 (Entwurf)";
        QTest::newRow("unlock letter") << "012a" << false << "012a (Entwurf)";
        QTest::newRow("lock removes") << "012 (Entwurf)" << true << "012";
        QTest::newRow("lock letter") << "012a (Entwurf)" << true << "012a";
        QTest::newRow("lock plain stays") << "012" << true << "012";
        QTest::newRow("lock letter plain stays") << "012a" << true << "012a";
        // A hand-typed text must not be cut to nothing by locking.
        QTest::newRow("lock no digits") << "Sonder (Entwurf)" << true << "Sonder";
        QTest::newRow("lock no digits plain") << "Sonder" << true << "Sonder";
        QTest::newRow("unlock no digits") << "Sonder" << false << "Sonder (Entwurf)";
        QTest::newRow("unlock no digits marked") << "Sonder (Entwurf)" << false << "Sonder (Entwurf)";
        QTest::newRow("lock empty") << "" << true << "";
        // The marker brings its own leading blank, so an empty text becomes a blank and the
        // marker; locking takes both away again, as the next row shows.
        QTest::newRow("unlock empty") << "" << false << " (Entwurf)";
        QTest::newRow("lock marker alone") << " (Entwurf)" << true << "";
        QTest::newRow("lock tab before marker") << "012\t(Entwurf)" << true << "012";
        QTest::newRow("lock no-break space") << QString::fromUtf8("012\u00a0(Entwurf)") << true << "012";
        // Locking a text that starts with digits keeps the digits and one letter and drops the
        // rest: "012x y" becomes "012x".
        QTest::newRow("lock letter and more") << "012x y" << true << "012x";
        QTest::newRow("lock marker glued to letter") << "7b(Entwurf)" << true << "7b";
        // Two letters after the digits: unlocking adds no marker here, although it does for
        // "Sonder", which has no digits at all.
        QTest::newRow("unlock longer text stays") << "012xy" << false << "012xy";
        QTest::newRow("unlock quote") << "O'Neil" << false << "O'Neil (Entwurf)";
        // The letter may lie outside a to z; an umlaut is kept like any other.
        QTest::newRow("lock umlaut letter")
            << QString::fromUtf8("012\u00e4 (Entwurf)") << true << QString::fromUtf8("012\u00e4");
    }

    void draftMarker()
    {
        QFETCH(QString, number);
        QFETCH(bool, locked);
        QFETCH(QString, expected);
        const QString once = HNXEntryNumber::withDraftMarker(number, locked);
        QCOMPARE(once, expected);
        QCOMPARE(HNXEntryNumber::withDraftMarker(once, locked), expected); // idempotent
    }

    // One statement puts the markers of all reports right: it follows the same rule, row by row.
    void draftMarkerInSql_data() { draftMarker_data(); }
    void draftMarkerInSql()
    {
        QFETCH(QString, number);
        QFETCH(bool, locked);
        QFETCH(QString, expected);
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("numbers"));
        QSqlQuery query(db);
        // The inner SELECT plays the part of a table row with the columns n and l. The generated
        // expression can name a column as often as it likes while each value is bound once, and
        // the row with the apostrophe cannot break the statement.
        QVERIFY(query.prepare(QStringLiteral("SELECT %1 FROM (SELECT :n AS n, :l AS l)")
                                  .arg(HNXEntryNumber::withDraftMarkerSql(QStringLiteral("n"), QStringLiteral("l")))));
        query.bindValue(QStringLiteral(":n"), number);
        // SQLite has no boolean type of its own, so the flag goes in as 1 or 0.
        query.bindValue(QStringLiteral(":l"), locked ? 1 : 0);
        QVERIFY2(query.exec() && query.next(), qPrintable(query.lastError().text()));
        QCOMPARE(query.value(0).toString(), expected);
    }

    void widening_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("expected");

        QTest::newRow("draft to 4") << "999 (Entwurf)" << 4 << "0999 (Entwurf)";
        QTest::newRow("locked to 4") << "001" << 4 << "0001";
        // Only digits count towards the width: "012a" has three, so one zero is put in front and
        // the letter stays.
        QTest::newRow("letter to 4") << "012a" << 4 << "0012a";
        QTest::newRow("to 5") << "9999 (Entwurf)" << 5 << "09999 (Entwurf)";
        QTest::newRow("three to 5") << "012" << 5 << "00012";
        QTest::newRow("already wide") << "0012" << 4 << "0012";
        // Widening never shortens: five digits stay five when four are asked for.
        QTest::newRow("wider stays") << "00012" << 4 << "00012";
        QTest::newRow("no digits") << "Sonder" << 4 << "Sonder";
    }

    void widening()
    {
        QFETCH(QString, number);
        QFETCH(int, digits);
        QFETCH(QString, expected);
        QCOMPARE(HNXEntryNumber::widened(number, digits), expected);
    }

    void userId_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("expected");

        QTest::newRow("draft") << "012 (Entwurf)"
                               << "MK"
                               << "012-MK (Entwurf)";
        QTest::newRow("locked") << "012"
                                << "MK"
                                << "012-MK";
        QTest::newRow("no user keeps marker") << "012 (Entwurf)"
                                              << ""
                                              << "012 (Entwurf)";
        // A text that opens with a parenthesis has no number before it to split off, so the user
        // goes to the end instead of in front of the parenthesis.
        QTest::newRow("parenthesis first") << "(x)"
                                           << "MK"
                                           << "(x)-MK";
    }

    void userId()
    {
        QFETCH(QString, number);
        QFETCH(QString, user);
        QFETCH(QString, expected);
        QCOMPARE(HNXEntryNumber::withUserId(number, user), expected);
    }

    void externalClash_data()
    {
        QTest::addColumn<int>("candidate");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("externals");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");

        QTest::newRow("none") << 12 << 3 << QStringList() << -1 << "012";
        QTest::newRow("same width") << 12 << 3 << QStringList{"011", "012"} << 1 << "012";
        // The candidate is padded to the wider predecessor: 12 at width 3 becomes "0012" and meets
        // the entry at index 0.
        QTest::newRow("wider predecessor") << 12 << 3 << QStringList{"0012"} << 0 << "0012";
        QTest::newRow("narrower predecessor") << 12 << 3 << QStringList{"12"} << 0 << "012";
        // "0001" does not clash but raises the width to 4, and it stays raised: the following "12"
        // is compared as "0012" and clashes at index 1.
        QTest::newRow("raised width pads later rows") << 12 << 3 << QStringList{"0001", "12"} << 1 << "0012";
        // "012a" is a different number from "012", so an entry with a letter leaves the plain
        // number free.
        QTest::newRow("letter never clashes") << 12 << 3 << QStringList{"012a"} << -1 << "012";
        QTest::newRow("no digits never clash") << 12 << 3 << QStringList{"", "abc"} << -1 << "012";
        QTest::newRow("first of two") << 5 << 3 << QStringList{"005", "005"} << 0 << "005";
    }

    void externalClash()
    {
        QFETCH(int, candidate);
        QFETCH(int, width);
        QFETCH(QStringList, externals);
        QFETCH(int, index);
        QFETCH(QString, shown);
        // Filled with the candidate as it was last compared, padding included, and also when the
        // result is -1: with no predecessors at all, 12 at width 3 still gives "012".
        QString compared;
        QCOMPARE(HNXEntryNumber::findExternalClash(candidate, width, externals, &compared), index);
        QCOMPARE(compared, shown);
    }
};

HNX_TEST_MAIN(TestEntryNumber)
#include "tst_entrynumber.moc"
