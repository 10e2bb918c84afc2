/*
 * Checks the table of settings the program keeps: that its keys are distinct and can be looked up,
 * that a setting with nothing stored gives its default, and that stored values come back in the
 * right type. Some tests go through find() with the key as text, others use the setting objects
 * directly. Writing through a plain QSettings and reading through those objects shows that both
 * reach the same store.
 */
#include "hnxsettingkeys.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QSettings>

using namespace HNXSettingKeys;

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data only
// supplies the rows for its namesake. The order matters: the defaults test needs its keys to be
// absent, while later tests store values, and only the removal test takes its own value out again.
class TestSettingKeys : public HNXTestCase
{
    Q_OBJECT
private slots:
    void keysAreUniqueAndFound()
    {
        QSet<QString> seen;
        for (const HNXSetting *s : all()) {
            QVERIFY2(!seen.contains(s->key()), qPrintable(s->key()));
            seen.insert(s->key());
            // Compares pointers, so find() has to return the very object that all() lists, not an
            // equal copy.
            QCOMPARE(find(s->key()), s);
        }
        // An unknown key gives a null pointer, so callers have to check before using the result.
        QCOMPARE(find("no/such/key"), static_cast<const HNXSetting *>(nullptr));
        // The key holds an umlaut and must be decoded as UTF-8; read as Latin-1 it would be a
        // different key.
        QCOMPARE(printoutTitleFont.key(), QString::fromUtf8("Printout/Überschriften"));
    }

    void defaultsOfAnEmptyStore_data()
    {
        QTest::addColumn<QString>("key");
        // A QVariant column lets one test compare numbers, switches, texts and lists.
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("backups kept by saving") << "file/NumberOfBackups" << QVariant(5);
        QTest::newRow("file size") << "file/FileSize" << QVariant(100);
        QTest::newRow("photo size") << "foto/imagesize" << QVariant(1000);
        QTest::newRow("sketch") << "sketch/height" << QVariant(600);
        QTest::newRow("list dock") << "MainWindow/showDockWidgetEntryList" << QVariant(true);
        QTest::newRow("calendar dock") << "MainWindow/showDockWidgetEntryDate" << QVariant(true);
        QTest::newRow("spell checking") << "spellCheckerActive" << QVariant(true);
        QTest::newRow("welcome page") << "tips/showWelcomePageOnStart" << QVariant(false);
        QTest::newRow("last tip") << "tips/lastShownTip" << QVariant(-1);
        QTest::newRow("left margin") << "Printout/Left Margin" << QVariant(20);
        QTest::newRow("right margin") << "Printout/Right Margin" << QVariant(15);
        QTest::newRow("top margin") << "Printout/Top Margin" << QVariant(10);
        QTest::newRow("bottom margin") << "Printout/Bottom Margin" << QVariant(15);
        QTest::newRow("recent files") << "recentFileList" << QVariant(QStringList());
        QTest::newRow("company export") << "exportoptions_companylist"
                                        << QVariant(QStringLiteral("0,44,type,company,lastname,telephone"));
        QTest::newRow("report folder") << "Reports/stdReportDir"
                                       << QVariant(QCoreApplication::applicationDirPath() + "/reports");
        QTest::newRow("person format") << "CompanyOutputFormats/format2Field2" << QVariant(QStringLiteral("lastname"));
        QTest::newRow("last company field bracketed")
            << "CompanyOutputFormats/format1Field3InBrackets" << QVariant(true);
        QTest::newRow("middle company field plain")
            << "CompanyOutputFormats/format1Field2InBrackets" << QVariant(false);
        // the system's language when the program offers it, else German
        const int system = QLocale::system().language();
        // A system language numbered 41, for example, is not in this list, so German is expected.
        const bool offered = QList<int>{31, 36, 42, 43, 51, 52, 53, 54, 55, 95, 96, 111}.contains(system);
        QTest::newRow("system language") << "language" << QVariant(offered ? system : int(QLocale::German));
        // A setting without a default gives an invalid QVariant.
        QTest::newRow("no default") << "MangelPrintDialog/Firms" << QVariant();
    }

    void defaultsOfAnEmptyStore()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        const HNXSetting *s = find(key);
        // QVERIFY leaves the function on failure, so a misspelt key fails its row instead of
        // dereferencing null.
        QVERIFY(s);
        // Makes sure the value compared next is the default and not something stored earlier.
        QVERIFY(!s->exists());
        QCOMPARE(s->value(), expected);
    }

    // The settings exchange file writes every value as text; readers must see the typed value.
    void textValuesReadInTheirType()
    {
        // QSettings objects on the same store share their data within a process, so no sync is
        // needed before reading.
        QSettings settings;
        // The texts differ from the defaults, here 4 against 5 and below false against true, so a
        // reader that ignored the store would fail.
        settings.setValue("file/NumberOfBackups", QStringLiteral("4"));
        settings.setValue("spellCheckerActive", QStringLiteral("false"));
        settings.setValue("MangelPrintDialog/fromDate", QStringLiteral("2024-03-01"));
        settings.setValue("foto/imagesize", QStringLiteral("groß"));
        QCOMPARE(numberOfBackups.value(), QVariant(4));
        QCOMPARE(spellCheckerActive.value(), QVariant(false));
        QCOMPARE(mangelFromDate.value(), QVariant(QDate(2024, 3, 1)));
        // a text that is no number falls back to the default instead of reading as 0
        QCOMPARE(fotoImageSize.value(), QVariant(1000));
    }

    void listsSurviveTheStore_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::newRow("empty") << QStringList();
        // The comma and the space belong to the path: one entry must come back, not two.
        QTest::newRow("one") << QStringList{"/home/a/Projekt, Bauabschnitt 1.mf2"};
        QTest::newRow("several") << QStringList{"/a.mf2", "/b.mf2", "/c d.mf2"};
    }

    void listsSurviveTheStore()
    {
        QFETCH(QStringList, list);
        QVERIFY(recentFileList.setValue(list));
        QSettings().sync();
        QCOMPARE(recentFileList.toStringList(), list);
        // Holds for the empty row too: a stored empty list equals the default but still counts as
        // existing.
        QVERIFY(recentFileList.exists());
    }

    void removeMakesTheDefaultComeBack()
    {
        // 250 differs from the default of 100, so each reading shows which of the two was used.
        fileSizeLimit.setValue(250);
        QCOMPARE(fileSizeLimit.toInt(), 250);
        fileSizeLimit.remove();
        QVERIFY(!fileSizeLimit.exists());
        QCOMPARE(fileSizeLimit.toInt(), 100);
    }

    void languageGroupsAndExchangedKeys()
    {
        QCOMPARE(completerGroup(42), QStringLiteral("completer_42"));
        QCOMPARE(printTextsGroup(111), QStringLiteral("printTexts_111"));
        // Pins the number of languages, so adding or dropping one means changing this line.
        QCOMPARE(exchangedLanguageCodes().size(), 11);
        QVERIFY(language.exchanged());
        QVERIFY(!recentFileList.exchanged());
        QVERIFY(!photoAlbumLIP.exchanged()); // the upload password never travels
        QVERIFY(!mangelSortCriteria.exchanged());
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it.
HNX_TEST_MAIN(TestSettingKeys)
#include "tst_settingkeys.moc"
