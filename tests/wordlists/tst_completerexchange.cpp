/*
 * Tests the exchange of completer word lists between the program's QSettings and an XML file in a
 * folder. A typical test fills the local lists, puts a file into the folder, calls importTexts,
 * exportTexts or exchange, and then compares the settings, the file, the stored time of the last
 * exchange and the recorded messages. Helpers in the unnamed namespace do the filling and reading,
 * partly through the program's own reader and writer and partly by raw keys, so that states the
 * program would not write itself can be set up too. The tests share the global flag
 * g_completerTextsChanged and one temporary directory, both of which setUp resets as far as the
 * exchange folder is concerned.
 */
#include "hnxcompleterexchange.h"
#include "hnxcompleterlists.h"
#include "hnxsettingkeys.h"
#include "hnxsettingsfile.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxxmlsettings.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
#include <limits>

// Elements of a list in a file, by their number.
using Elements = QMap<int, QString>;
// The alias is needed because a comma inside QMap<int, QString> would split the macro's argument
// in two. The declaration lets the type travel through a test data column, and it has to stand at
// global scope before the first use there.
Q_DECLARE_METATYPE(Elements)

// The word lists' exchange file with the mobile app: its XML format checked with xmllint, and the
// merge of the file into the lists of the settings.
class TestCompleterExchange : public HNXTestCase
{
    Q_OBJECT

protected:
    // Starts from an empty exchange folder and a cleared change flag. It touches no settings
    // itself, so a test that depends on a language having no lists must not rely on this method
    // for that.
    void setUp() override;

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row added there. Rename both together, and keep the column names equal to the names given to
    // QFETCH.
    void formatRoundTrip_data();
    void formatRoundTrip();
    void elementsNestByKeyParts();
    void readsTheAppsSpelling();
    void registeredFormatReadsTheFile();
    void deepNestingReadsInLinearTime_data();
    void deepNestingReadsInLinearTime();

    void mergeOfLists_data();
    void mergeOfLists();
    void longListIsMergedAsOne();
    void emptyFileList_data();
    void emptyFileList();
    void fileWinsSingleValuesAndFillsEmptyLanguage();
    void untouchedLanguageStays();

    void malformedFileChangesNothing_data();
    void malformedFileChangesNothing();
    void emptyFileImportsNothing();

    void exchangeDecision_data();
    void exchangeDecision();
    void createAndRemove();

    void claimedSizesAreBounded_data();
    void claimedSizesAreBounded();
    void storedSizesHeal_data();
    void storedSizesHeal();
    void healDropsElementsBeyondTheBound();
    void longListsAreBoundedOnEveryPath_data();
    void longListsAreBoundedOnEveryPath();

private:
    // The folder handed to the exchange functions, a subfolder of m_dir that is emptied in setUp.
    QString m_folder;
    // Lives as long as the test object and is deleted from disk with it. Files placed directly in
    // it, such as round.xml, are outside m_folder and survive from one test to the next until
    // overwritten.
    QTemporaryDir m_dir;
};

namespace
{
// The settings name a language by this kind of group, while the file uses the language's name:
// what is stored here under "completer_42" appears in the file under "German".
const QString German = QStringLiteral("completer_42");

// Asks the program for the file's name, so that the tests look at the same file that the exchange
// reads and writes.
QString path(const QString &folder)
{
    return HNXCompleterExchange::fileName(folder);
}

void setLocalList(const QString &list, const QStringList &entries, const QString &group = German)
{
    // Goes through the program's writer with the group set to the list, e.g.
    // "completer_42/Baustoffe/Einheit". A later QSettings object in this process sees the values
    // at once, since Qt shares the data between objects on the same location; no sync is needed.
    QSettings settings;
    settings.beginGroup(group + QLatin1Char('/') + list);
    writeCompleterEntries(settings, entries);
}

// The local list as stored, blank entries included.
QStringList localList(const QString &list, const QString &group = German)
{
    QSettings settings;
    settings.beginGroup(group + QLatin1Char('/') + list);
    QStringList entries;
    // The array's length comes from "values/size", and index i reads the element numbered i + 1.
    // Elements stored past that size are therefore invisible here, and a missing size reads as an
    // empty list.
    const int size = settings.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        entries << settings.value(QStringLiteral("centry")).toString();
    }
    settings.endArray();
    return entries;
}

// A settings map of the file's form: "<language>/<list>/values/<n>/centry" and the size.
void addFileList(QSettings::SettingsMap &map, const QString &list, const QStringList &entries,
                 const QString &language = QStringLiteral("German"))
{
    // The numbers start at 1, as in QSettings arrays: the list "Baustoffe/Einheit" with the one
    // entry "m" becomes "German/Baustoffe/Einheit/values/1/centry" = "m" and
    // "German/Baustoffe/Einheit/values/size" = "1". An empty list still gets its size, "0".
    const QString prefix = language + QLatin1Char('/') + list + QStringLiteral("/values/");
    for (int i = 0; i < entries.size(); ++i)
        map.insert(prefix + QString::number(i + 1) + QStringLiteral("/centry"), entries.at(i));
    // The size is stored as text because text is what the reader returns from a file.
    map.insert(prefix + QStringLiteral("size"), QString::number(entries.size()));
}

// Writes with the program's own XML writer. The file is closed when the function ends, so its
// content is on disk before the caller starts an import. A failed QVERIFY leaves only this helper:
// the test is marked as failed, but its remaining lines still run.
void writeFile(const QString &folder, const QSettings::SettingsMap &map)
{
    QFile file(path(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(writeXmlSettings(file, map));
}

// Puts the bytes down exactly as given, past the XML writer, which is how broken, empty or
// differently spelled files get into the folder.
void writeRaw(const QString &folder, const QByteArray &content)
{
    QFile file(path(folder));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A missing file and an empty one both give an empty array. Where the difference matters, check
// QFile::exists as well.
QByteArray fileContent(const QString &folder)
{
    QFile file(path(folder));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setFileTime(const QString &file, const QDateTime &time)
{
    // Setting the time needs an open file. ReadWrite keeps the content, whereas WriteOnly alone
    // would truncate it.
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

// xmllint's verdict and messages on a file.
QString xmllint(const QString &file, const QStringList &extra = {}, int *exitCode = nullptr)
{
    QProcess p;
    // The tool has to be found on the machine's path. The options go before the file name; with
    // "--noout" a well-formed file yields no output at all, which is why callers also check that
    // the returned text is empty.
    p.start(QStringLiteral("xmllint"), QStringList(extra) << file);
    p.waitForFinished(30000);
    if (exitCode)
        *exitCode = p.exitCode();
    // Standard output comes first, so the result of an "--xpath" query can be compared directly
    // after trimming when there are no error messages.
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

QSettings::SettingsMap roundTrip(const QSettings::SettingsMap &map, const QString &file)
{
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    writeXmlSettings(out, map);
    // Closing flushes the buffered text to disk; without it the second QFile could read a file
    // that is still incomplete.
    out.close();
    QSettings::SettingsMap back;
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    // A read error is only logged, and whatever was read up to then is returned. The caller's
    // comparison of the keys is what turns it into a failure.
    if (!readXmlSettings(in, back))
        qWarning() << g_xmlSettingsError;
    return back;
}
} // namespace

void TestCompleterExchange::setUp()
{
    g_completerTextsChanged = false;
    m_folder = m_dir.path() + QStringLiteral("/Apps/Velquist");
    // Removes the folder with everything in it, so that no exchange file of an earlier test is
    // taken for an existing one.
    QDir(m_folder).removeRecursively();
    QVERIFY(QDir().mkpath(m_folder));
}

void TestCompleterExchange::formatRoundTrip_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // A blank cannot stand in an XML element name and is written as "_", so this key tests the
    // simplest replacement.
    QTest::newRow("blanks") << "German/Bilder Leistungsstand/Kommentar/values/1/centry"
                            << "Wand verputzt";
    // Since "_" already stands for a blank, a real underscore has to be written differently, or
    // "person_type" would come back as "person type".
    QTest::newRow("underscore in names") << "German/entry_workforce/person_type/values/2/centry"
                                         << "Polier_in";
    // Both characters side by side, where a mix-up of one with the other would show in the key
    // read back.
    QTest::newRow("underscore and blank") << "German/Raum _ Nr/x_ y/enabled"
                                          << "true";
    QTest::newRow("Spanish names") << "Spanish/Equipos/Equipo, máquina/values/1/centry"
                                   << "Grúa";
    // The sign in "Nº" has to return exactly, since the key is compared as a whole with the one
    // written.
    QTest::newRow("index sign") << "Spanish/Entregas/Nº índice/columnID"
                                << "4";
    QTest::newRow("Greek and Russian") << "Greek/Υλικά/Μονάδα/values/3/centry"
                                       << "Строительство";
    // Brackets and "&" are not allowed in element names and need an escape there, while the value
    // tests the separate escaping of markup in text.
    QTest::newRow("signs names cannot hold") << "German/Mängel (alt)/Raumbuch-Nr.: A&B/values/1/centry"
                                             << "a <b> & \"c\"";
    // An XML name must not begin with a digit, so both "1. OG" and "2te Spalte" need a changed
    // first character in the file and the digit back on reading.
    QTest::newRow("leading digit") << "German/1. OG/2te Spalte/regIdx"
                                   << "2";
    // The writer turns the key part "7" into the element "value_7". A group really called
    // "value_7" must stay distinguishable from that and not come back as "7".
    QTest::newRow("name like an index prefix") << "German/value_7/value_/values/12/centry"
                                               << "x";
    // "Settings" is also the root element's name. Only the outermost one is dropped from the key;
    // the two inside belong to it.
    QTest::newRow("root name inside") << "German/Settings/Settings/enabled"
                                      << "false";
    // A name that already looks like an escape must be returned letter for letter, not as the
    // character it seems to stand for.
    QTest::newRow("escape look-alike") << "German/_x0041_/f/enabled"
                                       << "true";
    // Blanks at both ends and the line break belong to the entry, so neither the writer's
    // indentation nor the reader may trim or alter them.
    QTest::newRow("lines and blanks kept") << "German/Vermerke/simple/values/1/centry"
                                           << "  erste Zeile\nzweite Zeile ";
}

void TestCompleterExchange::formatRoundTrip()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QSettings::SettingsMap map;
    map.insert(key, value);
    // Neighbours that share the outer groups, so that closing and reopening elements is exercised.
    map.insert(QStringLiteral("German/init"), QStringLiteral("1"));
    // The first two parts of the key get a second value: "German/1. OG/2te Spalte/regIdx" leads to
    // "German/1. OG/tableID". The element for "1. OG" thus holds a subgroup and a plain value at
    // once.
    map.insert(key.section(QLatin1Char('/'), 0, 1) + QStringLiteral("/tableID"), QStringLiteral("5"));
    const QString file = m_dir.path() + QStringLiteral("/round.xml");
    const QSettings::SettingsMap back = roundTrip(map, file);
    int exitCode = -1;
    const QString lint = xmllint(file, {QStringLiteral("--noout")}, &exitCode);
    QVERIFY2(exitCode == 0 && lint.isEmpty(), qPrintable(lint));
    // Both key lists are sorted by the map, so this comparison finds lost, extra and misspelled
    // keys alike, including those of the neighbours.
    QCOMPARE(back.keys(), map.keys());
    QCOMPARE(back.value(key).toString(), value);
}

void TestCompleterExchange::elementsNestByKeyParts()
{
    QSettings::SettingsMap map;
    // An int and a bool are put in here, and the queries below expect their text forms "5" and
    // "true" in the file.
    map.insert(QStringLiteral("German/Bilder Leistungsstand/tableID"), 5);
    map.insert(QStringLiteral("German/Bilder Leistungsstand/F/enabled"), true);
    addFileList(map, QStringLiteral("Bilder Leistungsstand/F"), {QStringLiteral("erste"), QStringLiteral("zweite")});
    map.insert(QStringLiteral("German/init"), 1);
    const QString file = m_dir.path() + QStringLiteral("/nest.xml");
    // Only the written file matters in this test; the map read back is not used.
    roundTrip(map, file);
    const QString head = QString::fromUtf8([&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readLine();
    }());
    QCOMPARE(head.trimmed(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const struct {
        const char *xpath;
        const char *text;
    } expected[] = {
        {"/Settings/German/Bilder_Leistungsstand/tableID", "5"},
        {"/Settings/German/Bilder_Leistungsstand/F/enabled", "true"},
        {"/Settings/German/Bilder_Leistungsstand/F/values/value_1/centry", "erste"},
        {"/Settings/German/Bilder_Leistungsstand/F/values/value_2/centry", "zweite"},
        {"/Settings/German/Bilder_Leistungsstand/F/values/size", "2"},
        {"/Settings/German/init", "1"},
        {"count(/Settings/German/Bilder_Leistungsstand)", "1"},
        {"count(/Settings/German/Bilder_Leistungsstand/F/values)", "1"},
    };
    for (const auto &e : expected) {
        const QString xpath = QString::fromLatin1(e.xpath);
        // string() reduces the node found to its text, while a count() query already gives a
        // number. The two counts prove that keys with a common beginning share one element and
        // that it is not opened a second time for a later key.
        const QString query =
            xpath.startsWith(QLatin1String("count")) ? xpath : QStringLiteral("string(%1)").arg(xpath);
        QCOMPARE(xmllint(file, {QStringLiteral("--xpath"), query}).trimmed(), QString::fromUtf8(e.text));
    }
}

void TestCompleterExchange::readsTheAppsSpelling()
{
    // Written by hand the way the app writes: blanks as "_", no escapes.
    writeRaw(m_folder, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n <German>\n"
                       "  <Bilder_Leistungsstand><Kommentar><values>\n"
                       "   <value_1><centry>Wand &amp; Decke</centry></value_1>\n"
                       "   <size>1</size>\n  </values></Kommentar></Bilder_Leistungsstand>\n"
                       " </German>\n <Spanish><Equipos><Equipo_máquina><enabled>true</enabled></Equipo_máquina>"
                       "<No_índice><regIdx>6</regIdx></No_índice></Equipos></Spanish>\n</Settings>\n");
    QFile file(path(m_folder));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QSettings::SettingsMap map;
    QVERIFY(readXmlSettings(file, map));
    QSettings::SettingsMap expected;
    expected.insert(QStringLiteral("German/Bilder Leistungsstand/Kommentar/values/1/centry"),
                    QStringLiteral("Wand & Decke"));
    expected.insert(QStringLiteral("German/Bilder Leistungsstand/Kommentar/values/size"), QStringLiteral("1"));
    // The element "Equipo_máquina" carries no comma, and "No_índice" no "º". Replacing "_" by a
    // blank would give "Equipo máquina" and "No índice", so the reader has to bring back these
    // names by more than that rule.
    expected.insert(QStringLiteral("Spanish/Equipos/Equipo, máquina/enabled"), QStringLiteral("true"));
    expected.insert(QStringLiteral("Spanish/Equipos/Nº índice/regIdx"), QStringLiteral("6"));
    QCOMPARE(map, expected);
}

void TestCompleterExchange::registeredFormatReadsTheFile()
{
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m²"), QStringLiteral("kg")});
    QVERIFY(HNXCompleterExchange::exportTexts(m_folder));
    // Opens the exported file as a QSettings of the registered format, so the array functions and
    // readCompleterEntries work on it just as on the program's settings. The group there is
    // "German", not "completer_42".
    QSettings file(path(m_folder), xmlSettingsFormat());
    QCOMPARE(file.status(), QSettings::NoError);
    QCOMPARE(file.value(QStringLiteral("German/Baustoffe/Einheit/values/2/centry")).toString(), QStringLiteral("kg"));
    file.beginGroup(QStringLiteral("German/Baustoffe/Einheit"));
    QCOMPARE(readCompleterEntries(file), (QStringList{QStringLiteral("m²"), QStringLiteral("kg")}));
}

void TestCompleterExchange::deepNestingReadsInLinearTime_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("part");
    QTest::newRow("named groups") << "Baustoffe_und_Geräte"
                                  << "Baustoffe und Geräte";
    // Here each level is an array element, whose key part is the bare number: "value_17" reads as
    // "17".
    QTest::newRow("array indices") << "value_17"
                                   << "17";
}

// A file nested many levels deep (as a damaged or hostile file may be) is read in time that grows
// with its size, not with its square: at two depths, reading it takes about as long as the XML
// parser's own pass over it (the parser's time itself varies with the machine's memory, so the
// two sizes are each measured against it rather than against each other).
void TestCompleterExchange::deepNestingReadsInLinearTime()
{
    QFETCH(QString, element);
    QFETCH(QString, part);
    // Builds one chain of equal elements with the text "Wort" in the innermost. With "value_17" a
    // level takes 10 bytes to open and 11 to close, so depth 40000 gives about 840 KB.
    auto nested = [&](int depth) {
        const QByteArray open = "<" + element.toUtf8() + ">";
        const QByteArray close = "</" + element.toUtf8() + ">";
        return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Settings>") + open.repeated(depth) + "Wort" +
               close.repeated(depth) + "</Settings>";
    };
    // The work is measured as this thread's processor time, which time spent waiting for a core
    // on a busy machine does not add to.
    auto cpuTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        // The seconds are widened to 64 bits before the multiplication, since the nanoseconds of a
        // few seconds already exceed 32 bits.
        return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    };
    // The second file is four times as long as the first. Linear work grows by four as well,
    // quadratic work by sixteen, which the limit relative to the parser's time would catch at the
    // greater depth.
    for (const int depth : {10000, 40000}) {
        const QByteArray content = nested(depth);
        // The best of three runs each, so that caches and page faults do not decide.
        qint64 parse = std::numeric_limits<qint64>::max();
        qint64 read = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            qint64 start = cpuTime();
            QXmlStreamReader parser(content);
            // The bare pass over the same bytes sets the measure. It keeps nothing, so the
            // difference to the read below is the cost of building the keys and the map.
            while (!parser.atEnd())
                parser.readNext();
            parse = qMin(parse, cpuTime() - start);
            QVERIFY(!parser.hasError());

            QBuffer buffer;
            buffer.setData(content);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            QSettings::SettingsMap map;
            start = cpuTime();
            QVERIFY2(readXmlSettings(buffer, map), qPrintable(g_xmlSettingsError));
            read = qMin(read, cpuTime() - start);
            QCOMPARE(map.size(), 1);
            // A key of n parts has n - 1 separators, and the root element adds no part. The whole
            // chain yields a single key, as only the innermost element has text.
            QCOMPARE(map.firstKey().count(QLatin1Char('/')), depth - 1);
            QVERIFY(map.firstKey().startsWith(part + QLatin1Char('/')));
            QCOMPARE(map.first().toString(), QStringLiteral("Wort"));
        }
        // Joining the key anew at every end of an element takes some hundred times the parse.
        QVERIFY2(read < 4 * parse + 20000000,
                 qPrintable(QStringLiteral("depth %1: %2 ns, parser %3 ns").arg(depth).arg(read).arg(parse)));
    }
}

void TestCompleterExchange::mergeOfLists_data()
{
    QTest::addColumn<QStringList>("local");
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QStringList>("merged");
    const QString wall = QStringLiteral("Wand"), concrete = QStringLiteral("Beton"), plaster = QStringLiteral("Putz");
    // The rule behind the rows: local entries stay in front in their order, then the file's
    // entries that are missing locally follow in the file's order. "Beton" is in both lists and is
    // not added twice.
    QTest::newRow("new entry appended") << QStringList{wall, concrete} << QStringList{concrete, plaster}
                                        << QStringList{wall, concrete, plaster};
    QTest::newRow("nothing new") << QStringList{wall, concrete} << QStringList{concrete} << QStringList{wall, concrete};
    // Entries are compared with regard to case, so "wand" is a new entry beside "Wand".
    QTest::newRow("case counts") << QStringList{wall} << QStringList{QStringLiteral("wand")}
                                 << QStringList{wall, QStringLiteral("wand")};
    QTest::newRow("order of the file kept")
        << QStringList{} << QStringList{plaster, wall} << QStringList{plaster, wall};
    // Blank entries are treated differently by side: the local one keeps its place, the one from
    // the file is not taken over. Of the file's three entries only "Putz" is new.
    QTest::newRow("local order and blanks kept")
        << QStringList{concrete, QString(), wall} << QStringList{wall, QStringLiteral(" "), plaster}
        << QStringList{concrete, QString(), wall, plaster};
}

void TestCompleterExchange::mergeOfLists()
{
    QFETCH(QStringList, local);
    QFETCH(QStringList, file);
    QFETCH(QStringList, merged);
    const QString list = QStringLiteral("Bau-Besetzung/Kommentar");
    setLocalList(list, local);
    // This list is absent from the file and must come through unchanged. It also means that the
    // language has a list here even in the row with an empty local one.
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    QSettings::SettingsMap map;
    addFileList(map, list, file);
    writeFile(m_folder, map);
    ScriptedPrompt prompt;
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    QCOMPARE(localList(list), merged);
    QCOMPARE(localList(QStringLiteral("Baustoffe/Einheit")), QStringList{QStringLiteral("m")});
    QVERIFY(prompt.messages().isEmpty());
}

void TestCompleterExchange::longListIsMergedAsOne()
{
    // Twelve entries: "values/10" to "values/12" sort before "values/2" and must not be copied one by one.
    QStringList file;
    for (int i = 1; i <= 12; ++i)
        file << QStringLiteral("Eintrag %1").arg(i);
    const QString list = QStringLiteral("Mängel/Raumname");
    setLocalList(list, {QStringLiteral("Küche"), QStringLiteral("Eintrag 3")});
    QSettings::SettingsMap map;
    addFileList(map, list, file);
    writeFile(m_folder, map);
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    // Expected are the two local entries followed by the eleven others of the file, "Eintrag 1",
    // "Eintrag 2", "Eintrag 4" and so on to "Eintrag 12": thirteen in all, with "Eintrag 3" kept
    // at its local place.
    QStringList expected{QStringLiteral("Küche"), QStringLiteral("Eintrag 3")};
    for (const QString &entry : file)
        if (!expected.contains(entry))
            expected << entry;
    QCOMPARE(localList(list), expected);
    QSettings settings;
    settings.beginGroup(German + QLatin1Char('/') + list + QStringLiteral("/values"));
    // Each entry is a numbered group below "values", while "size" is a plain key and not counted.
    // A leftover or doubly numbered element would make this differ from the list's length.
    QCOMPARE(settings.childGroups().size(), expected.size());
}

void TestCompleterExchange::emptyFileList_data()
{
    QTest::addColumn<bool>("localListExists");
    QTest::newRow("no local list") << false;
    QTest::newRow("local list") << true;
}

void TestCompleterExchange::emptyFileList()
{
    QFETCH(bool, localListExists);
    const QString list = QStringLiteral("Baustoffe/Vorgang");
    // Gives the language a list in either row, so that the empty list of the file meets a language
    // already in use.
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    if (localListExists)
        setLocalList(list, {QStringLiteral("geliefert")});
    QSettings::SettingsMap map;
    addFileList(map, list, {});
    writeFile(m_folder, map);
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    QSettings settings;
    QCOMPARE(settings.value(German + QLatin1Char('/') + list + QStringLiteral("/values/size")).toInt(),
             localListExists ? 1 : 0);
    // A missing key also reads as 0 above. Only this check shows that a list empty in the file is
    // really created locally with a stored size of 0.
    QVERIFY(settings.contains(German + QLatin1Char('/') + list + QStringLiteral("/values/size")));
    QCOMPARE(localList(list), localListExists ? QStringList{QStringLiteral("geliefert")} : QStringList());
}

void TestCompleterExchange::fileWinsSingleValuesAndFillsEmptyLanguage()
{
    const QString list = QStringLiteral("Weisungen/Beschreibung");
    setLocalList(list, {QStringLiteral("alt")});
    {
        QSettings settings;
        settings.setValue(German + QLatin1Char('/') + list + QStringLiteral("/enabled"), true);
        settings.setValue(German + QLatin1Char('/') + list + QStringLiteral("/regIdx"), 1);
        settings.setValue(QStringLiteral("completer_111/init"), 1); // Spanish: no lists yet
    }
    QSettings::SettingsMap map;
    // The file names this list without any "values" keys. Its single values replace the local
    // ones, but the local entry "alt" has to stay.
    map.insert(QStringLiteral("German/Weisungen/Beschreibung/enabled"), QStringLiteral("false"));
    map.insert(QStringLiteral("German/Weisungen/Beschreibung/regIdx"), QStringLiteral("3"));
    map.insert(QStringLiteral("German/Weisungen/tableID"), QStringLiteral("8"));
    addFileList(map, QStringLiteral("Equipos/Equipo, máquina"), {QStringLiteral("Grúa")}, QStringLiteral("Spanish"));
    map.insert(QStringLiteral("Spanish/Equipos/Equipo, máquina/regIdx"), QStringLiteral("7"));
    writeFile(m_folder, map);
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    QSettings settings;
    QCOMPARE(settings.value(German + QLatin1Char('/') + list + QStringLiteral("/enabled")).toBool(), false);
    QCOMPARE(settings.value(German + QLatin1Char('/') + list + QStringLiteral("/regIdx")).toInt(), 3);
    QCOMPARE(settings.value(German + QStringLiteral("/Weisungen/tableID")).toInt(), 8);
    QCOMPARE(localList(list), QStringList{QStringLiteral("alt")});
    // Spanish holds nothing but "init" so far, which does not count as a list; its list and the
    // single value beside it arrive from the file, and "init" keeps its value.
    QCOMPARE(localList(QStringLiteral("Equipos/Equipo, máquina"), QStringLiteral("completer_111")),
             QStringList{QStringLiteral("Grúa")});
    QCOMPARE(settings.value(QStringLiteral("completer_111/Equipos/Equipo, máquina/regIdx")).toInt(), 7);
    QCOMPARE(settings.value(QStringLiteral("completer_111/init")).toInt(), 1);
}

void TestCompleterExchange::untouchedLanguageStays()
{
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    // Stored locally but not mentioned in the file, so the import has nothing to change here.
    setLocalList(QStringLiteral("Materials/Unit"), {QStringLiteral("yd")}, QStringLiteral("completer_31"));
    // Lists of a language that is not exchanged stay out of the file and are not touched.
    setLocalList(QStringLiteral("Liste/Feld"), {QStringLiteral("nur hier")}, QStringLiteral("completer_53"));
    QSettings::SettingsMap map;
    addFileList(map, QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("t")});
    // The file may contain a language that does not take part. Its entry "fremd" must not reach
    // the local list of the same name.
    addFileList(map, QStringLiteral("Liste/Feld"), {QStringLiteral("fremd")}, QStringLiteral("Dutch"));
    writeFile(m_folder, map);
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    QCOMPARE(localList(QStringLiteral("Baustoffe/Einheit")), (QStringList{QStringLiteral("m"), QStringLiteral("t")}));
    QCOMPARE(localList(QStringLiteral("Materials/Unit"), QStringLiteral("completer_31")),
             QStringList{QStringLiteral("yd")});
    QCOMPARE(localList(QStringLiteral("Liste/Feld"), QStringLiteral("completer_53")),
             QStringList{QStringLiteral("nur hier")});

    QVERIFY(HNXCompleterExchange::exportTexts(m_folder));
    const QString text = QString::fromUtf8(fileContent(m_folder));
    // The export replaces the imported file by the local lists: English now appears although the
    // file did not have it before, and the group that is not exchanged is left out.
    QVERIFY(text.contains(QStringLiteral("<English>")));
    QVERIFY(!text.contains(QStringLiteral("nur hier")));
}

void TestCompleterExchange::malformedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("where");
    // The line named is where the parser notices the fault. Here the text ends in the fourth line
    // with four elements still open.
    QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\n<Settings>\n<German>\n<Baustoffe>") << "at line 4";
    QTest::newRow("crossed elements") << QByteArray("<Settings>\n<German>\n<a>x</German>\n</a>\n</Settings>")
                                      << "at line 3";
    QTest::newRow("not XML") << QByteArray("Completer\n\x01\x02 binary") << "at line 1";
}

void TestCompleterExchange::malformedFileChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, where);
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    // The file is newer than this time and the lists are marked as changed, so a successful run
    // would import and export. The failed import has to stop the export too, or the file would be
    // overwritten.
    const QDateTime last = QDateTime::currentDateTime().addDays(-1);
    HNXCompleterExchange::setLastSync(last);
    g_completerTextsChanged = true;
    writeRaw(m_folder, content);
    setFileTime(path(m_folder), QDateTime::currentDateTime());
    ScriptedPrompt prompt;
    // Preset to the opposite of what is expected, so the check below fails unless exchange sets
    // the value itself.
    bool imported = true;
    QVERIFY(!HNXCompleterExchange::exchange(m_folder, nullptr, &imported));
    QVERIFY(!imported);
    QCOMPARE(prompt.messages().size(), 1);
    QVERIFY(prompt.saw("Fehler beim Lesen der Austausch-Datei für"));
    const HNXMessageRequest &message = prompt.messages().first();
    QCOMPARE(message.kind, HNXMessageRequest::Critical);
    QCOMPARE(prompt.title(0), QStringLiteral("Fehler bei Synchronisation der Autovervollständigen-Texte"));
    QVERIFY2(prompt.text(0).startsWith(QStringLiteral("Fehler beim Lesen der Austausch-Datei für "
                                                      "Autovervollständigen-Texte\n") +
                                       path(m_folder) + QStringLiteral(":\n")),
             qPrintable(prompt.text(0)));
    QVERIFY2(prompt.text(0).contains(where), qPrintable(prompt.text(0)));
    QVERIFY(prompt.text(0).endsWith(QStringLiteral("\n\nDie Autovervollständigen-Texte konnten nicht synchronisiert "
                                                   "werden.")));
    // The file, the lists, the last exchange and the pending change are all as they were.
    QCOMPARE(fileContent(m_folder), content);
    QCOMPARE(localList(QStringLiteral("Baustoffe/Einheit")), QStringList{QStringLiteral("m")});
    QCOMPARE(HNXCompleterExchange::lastSync(), last);
    QVERIFY(g_completerTextsChanged);
    // Hidden files are listed as well, so a temporary or backup file left in the folder would be
    // noticed.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Completer.xml")});
}

void TestCompleterExchange::emptyFileImportsNothing()
{
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    writeRaw(m_folder, QByteArray());
    ScriptedPrompt prompt;
    bool imported = false;
    // Never exchanged here: only the import runs, and an empty file has nothing to give.
    QVERIFY(HNXCompleterExchange::exchange(m_folder, nullptr, &imported));
    QVERIFY(imported);
    QVERIFY(prompt.messages().isEmpty());
    QCOMPARE(fileContent(m_folder), QByteArray());
    QCOMPARE(localList(QStringLiteral("Baustoffe/Einheit")), QStringList{QStringLiteral("m")});
    // A successful import records the exchange even when it brought nothing. Otherwise the file
    // would count as never exchanged next time, and the change made below would not be written.
    QVERIFY(HNXCompleterExchange::lastSync().isValid());

    // A changed list is then written out as a whole, well-formed file.
    g_completerTextsChanged = true;
    QVERIFY(HNXCompleterExchange::exchange(m_folder, nullptr));
    QVERIFY(!g_completerTextsChanged);
    int exitCode = -1;
    const QString lint = xmllint(path(m_folder), {QStringLiteral("--noout")}, &exitCode);
    QVERIFY2(exitCode == 0 && lint.isEmpty(), qPrintable(lint));
    // The file was empty before, so the entry can only come from the local list.
    QVERIFY(fileContent(m_folder).contains("<centry>m</centry>"));
}

void TestCompleterExchange::exchangeDecision_data()
{
    // fileState: 0 no file, 1 file never exchanged here, 2 file unchanged since the last exchange,
    // 3 file changed since.
    QTest::addColumn<int>("fileState");
    QTest::addColumn<bool>("listsChanged");
    QTest::addColumn<bool>("imports");
    QTest::addColumn<bool>("exports");
    // Without a file there is nothing to read, and the local lists are written out even if they
    // are not marked as changed.
    QTest::newRow("no file") << 0 << false << false << true;
    QTest::newRow("never exchanged") << 1 << false << true << false;
    // The first contact with an existing file only imports. The flag for changed lists stays set,
    // so that the next exchange, which then finds a known file, can write them: that is the row
    // "lists changed".
    QTest::newRow("never exchanged, lists changed") << 1 << true << true << false;
    QTest::newRow("nothing changed") << 2 << false << false << false;
    QTest::newRow("lists changed") << 2 << true << false << true;
    // After importing a changed file the merged result is written back, whether or not the lists
    // had changed here.
    QTest::newRow("file changed") << 3 << false << true << true;
    QTest::newRow("both changed") << 3 << true << true << true;
}

void TestCompleterExchange::exchangeDecision()
{
    QFETCH(int, fileState);
    QFETCH(bool, listsChanged);
    QFETCH(bool, imports);
    QFETCH(bool, exports);
    const QString list = QStringLiteral("Baustoffe/Einheit");
    setLocalList(list, {QStringLiteral("m")});
    QDateTime fileTime = QDateTime::currentDateTime().addSecs(-600);
    // Cuts off the milliseconds, so that the time set on the file and the time read back from it
    // can be compared for equality.
    fileTime.setTime(QTime(fileTime.time().hour(), fileTime.time().minute(), fileTime.time().second()));
    if (fileState > 0) {
        QSettings::SettingsMap map;
        addFileList(map, list, {QStringLiteral("m"), QStringLiteral("Stück")});
        writeFile(m_folder, map);
        setFileTime(path(m_folder), fileTime);
    }
    // State 1 sets no last exchange at all. State 2 takes the file's own time, so the file looks
    // unchanged; state 3 takes a time 60 seconds before it, so the file looks changed since.
    if (fileState == 2)
        HNXCompleterExchange::setLastSync(HNXCompleterExchange::fileTime(path(m_folder)));
    if (fileState == 3)
        HNXCompleterExchange::setLastSync(fileTime.addSecs(-60));
    const QByteArray before = fileContent(m_folder);
    g_completerTextsChanged = listsChanged;

    ScriptedPrompt prompt;
    bool imported = false;
    QVERIFY(HNXCompleterExchange::exchange(m_folder, nullptr, &imported));
    QCOMPARE(imported, imports);
    // "Stück" exists only in the file, so finding it in the local list proves that an import took
    // place.
    QCOMPARE(localList(list).contains(QStringLiteral("Stück")), imports);
    // The file was dated ten minutes back, while a fresh write carries the current time. Any other
    // time than the one set therefore means that the file was written.
    const bool written = HNXCompleterExchange::fileTime(path(m_folder)) != fileTime;
    QCOMPARE(written, exports);
    if (!exports && fileState > 0)
        QCOMPARE(fileContent(m_folder), before);
    if (exports) {
        QVERIFY(!g_completerTextsChanged);
        // The last exchange is stored as the time of the file just written. The next run then sees
        // the file as unchanged and does not import its own output.
        QCOMPARE(HNXCompleterExchange::lastSync(), HNXCompleterExchange::fileTime(path(m_folder)));
        QVERIFY(fileContent(m_folder).contains("<centry>m</centry>"));
    } else {
        QCOMPARE(g_completerTextsChanged, listsChanged);
    }
    QVERIFY(prompt.messages().isEmpty());
}

void TestCompleterExchange::createAndRemove()
{
    setLocalList(QStringLiteral("Baustoffe/Einheit"), {QStringLiteral("m")});
    // The folder has to exist already: creating the file in a missing one is reported as a
    // failure.
    QVERIFY(!HNXCompleterExchange::createFile(m_dir.path() + QStringLiteral("/fehlt")));
    QVERIFY(HNXCompleterExchange::createFile(m_folder));
    QVERIFY(QFile::exists(path(m_folder)));
    QVERIFY(HNXCompleterExchange::lastSync().isValid());
    // An existing file is left alone.
    writeRaw(m_folder, "<Settings/>");
    QVERIFY(!HNXCompleterExchange::createFile(m_folder));
    QCOMPARE(fileContent(m_folder), QByteArray("<Settings/>"));

    QVERIFY(HNXCompleterExchange::removeFile(m_folder));
    QVERIFY(!QFile::exists(path(m_folder)));
    // Removing the file also forgets the last exchange, so a file that appears later is treated as
    // never exchanged and is imported first.
    QVERIFY(!HNXSettingKeys::lastSyncCompleter.exists());
    // Nothing is left to remove the second time, which counts as a failure, as do an export and an
    // import without a folder.
    QVERIFY(!HNXCompleterExchange::removeFile(m_folder));
    QVERIFY(!HNXCompleterExchange::exportTexts(QString()));
    QVERIFY(!HNXCompleterExchange::importTexts(QString(), nullptr));
}

// The list read back through the program's reader, and its stored size.
QStringList readList(const QString &list, const QString &group = German)
{
    QSettings settings;
    settings.beginGroup(group + QLatin1Char('/') + list);
    return readCompleterEntries(settings);
}

QString storedSize(const QString &list, const QString &group = German)
{
    // Returned as text, so that a size too large for an int would be seen as it is stored and not
    // as a converted number.
    return QSettings().value(group + QLatin1Char('/') + list + QStringLiteral("/values/size")).toString();
}

void TestCompleterExchange::claimedSizesAreBounded_data()
{
    QTest::addColumn<QStringList>("local"); // empty: the language has no lists here yet
    QTest::addColumn<QString>("size");      // as the file claims it
    QTest::addColumn<Elements>("elements");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("expectedSize");
    const Elements two{{1, QStringLiteral("Sand")}, {2, QStringLiteral("Kies")}};
    // The claim is replaced by the number of elements found: 200000000 becomes 2.
    QTest::newRow("huge, language taken whole")
        << QStringList() << "200000000" << two << QStringList{"Sand", "Kies"} << "2";
    QTest::newRow("huge, merged") << QStringList{"Zement"} << "200000000" << two
                                  << QStringList{"Zement", "Sand", "Kies"} << "3";
    // Larger than 2147483647, the greatest 32-bit int, so the text cannot be converted to one; the
    // two elements must still be read.
    QTest::newRow("beyond an int") << QStringList() << "99999999999" << two << QStringList{"Sand", "Kies"} << "2";
    // A negative size makes the list empty although elements are present.
    QTest::newRow("negative") << QStringList() << "-5" << two << QStringList() << "0";
    // The second element lies at number 150000000. It is dropped rather than reached by counting
    // up to it, and the stored size covers only "Sand".
    QTest::newRow("element far out") << QStringList() << "200000000"
                                     << Elements{{1, QStringLiteral("Sand")}, {150000000, QStringLiteral("Kies")}}
                                     << QStringList{"Sand"} << "1";
    QTest::newRow("more claimed than present") << QStringList() << "4" << two << QStringList{"Sand", "Kies"} << "2";
    // A size that is smaller than the number of elements is respected: the list ends after the
    // first one.
    QTest::newRow("elements past the size stay out") << QStringList() << "1" << two << QStringList{"Sand"} << "1";
}

// A list size in the app's file is a claim: the import reads only the elements present and
// stores a size that no reader can turn into a long loop.
void TestCompleterExchange::claimedSizesAreBounded()
{
    QFETCH(QStringList, local);
    QFETCH(QString, size);
    QFETCH(Elements, elements);
    QFETCH(QStringList, expected);
    QFETCH(QString, expectedSize);
    const QString list = QStringLiteral("Baustoffe/Baustoff");
    if (!local.isEmpty())
        setLocalList(list, local);
    QSettings::SettingsMap map;
    // The keys are built by hand because addFileList would write the true size and number the
    // entries without gaps.
    const QString prefix = QStringLiteral("German/") + list + QStringLiteral("/values/");
    for (auto it = elements.constBegin(); it != elements.constEnd(); ++it)
        map.insert(prefix + QString::number(it.key()) + QStringLiteral("/centry"), it.value());
    map.insert(prefix + QStringLiteral("size"), size);
    writeFile(m_folder, map);

    ScriptedPrompt prompt;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    QCOMPARE(readList(list), expected);
    QCOMPARE(storedSize(list), expectedSize);
    // The time is checked after reading the list back, so a loop over the claimed size would show
    // up in the import as well as in the reader.
    QVERIFY2(timer.elapsed() < hnxtest::hangGuard(), qPrintable(QString::number(timer.elapsed())));
    QVERIFY(prompt.messages().isEmpty());
}

void TestCompleterExchange::storedSizesHeal_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("expectedSize");
    QTest::newRow("huge") << German << "200000000" << QStringList{"Sand", "Kies"} << "2";
    QTest::newRow("other language") << QStringLiteral("completer_31") << "2000000000" << QStringList{"Sand", "Kies"}
                                    << "2";
    // One more than a list may hold is already treated as a false claim, which marks the exact
    // edge of the limit.
    QTest::newRow("above the limit of a list")
        << German << QString::number(MaxCompleterEntries + 1) << QStringList{"Sand", "Kies"} << "2";
    // A size within the limit and not above the elements present is left alone, even though a
    // second element exists.
    QTest::newRow("fitting size stays") << German << "1" << QStringList{"Sand"} << "1";
}

// Settings that already hold such a size (from an earlier import) are brought back to the
// elements present, as the start-up does before any list is read.
void TestCompleterExchange::storedSizesHeal()
{
    QFETCH(QString, group);
    QFETCH(QString, size);
    QFETCH(QStringList, expected);
    QFETCH(QString, expectedSize);
    const QString list = QStringLiteral("Baustoffe/Baustoff");
    {
        QSettings settings;
        settings.beginGroup(group + QLatin1Char('/') + list);
        // Written by raw keys, since the size has to contradict the elements.
        settings.setValue(QStringLiteral("values/1/centry"), QStringLiteral("Sand"));
        settings.setValue(QStringLiteral("values/2/centry"), QStringLiteral("Kies"));
        settings.setValue(QStringLiteral("values/size"), size);
    }
    healCompleterListSizes();
    QCOMPARE(storedSize(list, group), expectedSize);
    QCOMPARE(readList(list, group), expected);
}

// Elements beyond the bound that an earlier import left in the settings are dropped by the
// start-up's healing, so that they stop slowing every start; the list keeps what it showed.
void TestCompleterExchange::healDropsElementsBeyondTheBound()
{
    const QString list = QStringLiteral("Baustoffe/Baustoff");
    {
        QSettings settings;
        settings.beginGroup(German + QLatin1Char('/') + list);
        // Two elements at the start of the list, one just past the bound and one far beyond it,
        // with a size that would cover them all.
        for (int number : {1, 2, MaxCompleterEntries + 1, 5 * MaxCompleterEntries})
            settings.setValue(QStringLiteral("values/%1/centry").arg(number), QStringLiteral("Wort %1").arg(number));
        settings.setValue(QStringLiteral("values/size"), 5 * MaxCompleterEntries);
    }
    healCompleterListSizes();
    QCOMPARE(readList(list), (QStringList{"Wort 1", "Wort 2"}));
    QCOMPARE(storedSize(list), QStringLiteral("2"));
    QSettings settings;
    settings.beginGroup(German + QLatin1Char('/') + list + QStringLiteral("/values"));
    // The size alone would hide the far elements from readers. Looking at the groups shows that
    // they are gone from the settings.
    QCOMPARE(settings.childGroups(), (QStringList{"1", "2"}));
}

void TestCompleterExchange::longListsAreBoundedOnEveryPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("local");
    QTest::newRow("app file, language without lists") << "app" << QStringList();
    QTest::newRow("app file, merged into a list") << "app" << QStringList{"Zement"};
    QTest::newRow("settings file") << "settings" << QStringList();
}

// A list far longer than a list can hold, from the app's file or from a settings file: the
// settings take MaxCompleterEntries entries of it and nothing beyond, within seconds.
void TestCompleterExchange::longListsAreBoundedOnEveryPath()
{
    QFETCH(QString, path);
    QFETCH(QStringList, local);
    const QString list = QStringLiteral("Baustoffe/Baustoff");
    QStringList entries;
    // The list exceeds the bound by 30000 entries, and all of them differ, so the merge cannot
    // shorten it by dropping duplicates.
    for (int i = 1; i <= MaxCompleterEntries + 30000; ++i)
        entries << QStringLiteral("Wort %1").arg(i);

    ScriptedPrompt prompt;
    QElapsedTimer timer;
    if (path == QLatin1String("app")) {
        if (!local.isEmpty())
            setLocalList(list, local);
        QSettings::SettingsMap map;
        addFileList(map, list, entries);
        writeFile(m_folder, map);
        // Started only now, so that building the map and writing the file do not count towards the
        // limit. The other branch does the same with its preparation.
        timer.start();
        QVERIFY(HNXCompleterExchange::importTexts(m_folder, nullptr));
    } else {
        // The settings file as the program writes it from settings that hold the whole list.
        {
            QSettings settings;
            settings.beginGroup(German + QLatin1Char('/') + list);
            // Sets the elements and the size one by one, so the settings hold more entries than
            // the bound before they are saved.
            for (int i = 0; i < entries.size(); ++i)
                settings.setValue(QStringLiteral("values/%1/centry").arg(i + 1), entries.at(i));
            settings.setValue(QStringLiteral("values/size"), entries.size());
        }
        const QString file = m_dir.filePath(QStringLiteral("lists.sxf"));
        QVERIFY(HNXSettingsFile::save(file));
        // Removes the lists from the settings again, so that what is checked below can only have
        // come from loading the file.
        QSettings().remove(German);
        timer.start();
        QCOMPARE(int(HNXSettingsFile::load(file, true).status), int(HNXSettingsFile::LoadResult::Ok));
    }
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));

    // Local entries take their places first: with "Zement" present, only the first
    // MaxCompleterEntries - 1 entries of the file still fit.
    const QStringList expected = (local + entries).mid(0, MaxCompleterEntries);
    QCOMPARE(readList(list), expected);
    QCOMPARE(storedSize(list), QString::number(MaxCompleterEntries));
    QSettings settings;
    settings.beginGroup(German);
    const QStringList keys = settings.allKeys();
    // Reading the list would not reveal elements stored past its size, so the raw keys of the
    // language are searched for them.
    QVERIFY2(std::none_of(keys.begin(), keys.end(), completerKeyBeyondBound), "an element beyond the bound was kept");
    QVERIFY(prompt.messages().isEmpty());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the moc output is
// included at the very end, where the class is already known.
HNX_TEST_MAIN(TestCompleterExchange)
#include "tst_completerexchange.moc"
