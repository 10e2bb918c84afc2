/*
 * Runs one table of searches against HNXSearchMatcher and checks the texts it makes of values.
 * Each row carries a search text, the two option flags, a value in a QVariant and the expected
 * verdict; matching() is called once per row, builds a matcher from the first three and hands it
 * the value. valueTexts() then pins the exact strings for flags, dates and times, which the table
 * only searches for parts of.
 */
#include "hnxsearchmatcher.h"
#include "hnxtest.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this function with matching() by the _data suffix. The values of a row must
    // follow the columns in order and type, as QFETCH looks each column up by name and stops the
    // test on a different type.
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
        // As an unescaped regular expression the dot would stand for the x and the row would
        // match.
        QTest::newRow("plain, dot is no wildcard") << "a.b" << false << false << QVariant("axb") << false;
        // A lone bracket is an invalid pattern, which would find nothing at all; taken literally
        // it is found.
        QTest::newRow("plain, open bracket") << "[" << false << false << QVariant("Zeile [1") << true;

        // Whole words: the text is taken literally and the case box counts.
        QTest::newRow("word, lower finds capitalised") << "müller" << false << true << QVariant("Müller GmbH") << true;
        QTest::newRow("word, case box on") << "müller" << true << true << QVariant("Müller GmbH") << false;
        QTest::newRow("word, same case") << "Müller" << true << true << QVariant("Herr Müller.") << true;
        QTest::newRow("word, part of a word") << "Beton" << false << true << QVariant("Betonarbeiten") << false;
        // Were only ASCII letters counted as parts of a word, a word would seem to begin after the
        // ü.
        QTest::newRow("word, umlaut is a letter") << "ller" << false << true << QVariant("Müller") << false;
        QTest::newRow("word, before comma") << "Beton" << false << true << QVariant("Beton, Stahl") << true;
        // A pattern with \b at both ends fails here: after the last plus comes a space, and \b
        // needs a word character on one side. The edge has to mean that no word character adjoins
        // the text.
        QTest::newRow("word, C++") << "C++" << false << true << QVariant("Programm in C++ geschrieben") << true;
        QTest::newRow("word, C++ at the end") << "c++" << false << true << QVariant("Sprache: C++") << true;
        QTest::newRow("word, C++ inside a word") << "C++" << false << true << QVariant("ABC++") << false;
        QTest::newRow("word, dot is no wildcard") << "a.b" << false << true << QVariant("a b axb") << false;
        QTest::newRow("word, dot literal") << "a.b" << false << true << QVariant("siehe a.b hier") << true;
        QTest::newRow("word, unbalanced bracket") << "(1" << false << true << QVariant("Zeile (1 offen") << true;
        QTest::newRow("word, star") << "*" << false << true << QVariant("Fußnote * hier") << true;
        // The literal holds two characters, a backslash and a b. Read as a pattern it would be a
        // word boundary and also match the next row's value.
        QTest::newRow("word, backslash b") << "\\b" << false << true << QVariant("a \\b c") << true;
        QTest::newRow("word, backslash b no match") << "\\b" << false << true << QVariant("a b c") << false;

        // Values are searched as the user sees them.
        QTest::newRow("flag set") << "Ja" << true << false << QVariant(true) << true;
        QTest::newRow("flag not set") << "Nein" << true << false << QVariant(false) << true;
        QTest::newRow("flag set is not Nein") << "Nein" << false << false << QVariant(true) << false;
        QTest::newRow("flag, word") << "ja" << false << true << QVariant(true) << true;
        QTest::newRow("date, German short") << "15.03.13" << false << false << QVariant(QDate(2013, 3, 15)) << true;
        QTest::newRow("date, ISO") << "2013-03-15" << false << false << QVariant(QDate(2013, 3, 15)) << false;
        // 30 February gives an invalid QDate, whose text is empty, so not even the dot of the date
        // format is found.
        QTest::newRow("date, invalid") << "." << false << false << QVariant(QDate(2013, 2, 30)) << false;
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
        // Built anew for each row, so no row can depend on the one before.
        const HNXSearchMatcher matcher(search, caseSensitive, wholeWord);
        QCOMPARE(matcher.matchesValue(value), match);
    }

    // These comparisons are exact, where a row of the table would still pass if extra text stood
    // around the searched part.
    void valueTexts()
    {
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(true)), QStringLiteral("Ja"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(false)), QStringLiteral("Nein"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QDate(2013, 3, 15))), QStringLiteral("15.03.13"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QTime(7, 5))), QStringLiteral("07:05"));
        QCOMPARE(HNXSearchMatcher::valueText(QVariant()), QString());
        // QString compares null and empty as equal, so either result passes here and in the line
        // above.
        QCOMPARE(HNXSearchMatcher::valueText(QVariant(QDate())), QString());
    }
};

HNX_TEST_MAIN(TestSearch)
#include "tst_search.moc"
