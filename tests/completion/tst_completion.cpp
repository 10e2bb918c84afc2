// Word lists in the settings, the completer, the completing fields and the list editor.
#include "hnxtest.h"

#include "completereditor.h"
#include "completermodel.h"
#include "hnxcelleditorfactory.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxcompleterlists.h"
#include "hnxcompletertextedit.h"
#include "hnxentrytabtitles.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxtestcase.h"
#include "stubshell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>

namespace
{

// A main window as the lower layers see it: counts the calls that reach it.
class FakeShell : public hnxtest::WindowShell
{
public:
    // Expected to be 1 after a list editor has been built and 2 once its changes have been stored
    // with OK.
    int setupCalls = 0;
    void setupCompleters() override { ++setupCalls; }
};

// Full settings key of one value of a list; listKey("X", "simple", "enabled") gives
// "completer_42/X/simple/enabled". The 42 is the language number that setUp() stores, so tests
// that change the language need another group.
QString listKey(const QString &table, const QString &field, const QString &key)
{
    return QStringLiteral("completer_42/%1/%2/%3").arg(table, field, key);
}

// Reads a list straight from the settings, without a completer in between, so that the tests see
// what was really stored. A list that does not exist gives the same empty result as a stored empty
// list; where the difference matters, a test has to look at another key such as regIdx.
QStringList storedEntries(const QString &table, const QString &field)
{
    QSettings s;
    s.beginGroup(QStringLiteral("completer_42/%1/%2").arg(table, field));
    QStringList out;
    // Returns the stored size, so elements left behind by a longer list are not read. Index 0 in
    // the loop is the key "values/1/centry", because QSettings counts array elements from 1.
    const int n = s.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        out << s.value(QStringLiteral("centry")).toString();
    }
    s.endArray();
    return out;
}

// Names the stored lists as "table/field", sorted so that they can be compared with a fixed list.
// A group exists in QSettings only while it holds a key, and plain keys beside the lists, such as
// tableID, are not groups and so are not counted.
QStringList allLists(const QString &group = QStringLiteral("completer_42"))
{
    QSettings s;
    s.beginGroup(group);
    QStringList out;
    // childGroups() returns its own list of names, so entering and leaving groups inside the loop
    // does not disturb the iteration.
    for (const QString &table : s.childGroups()) {
        s.beginGroup(table);
        for (const QString &field : s.childGroups())
            out << table + QLatin1Char('/') + field;
        s.endGroup();
    }
    out.sort();
    return out;
}

// Rows the pop-up offers right now.
QStringList offered(QCompleter *completer)
{
    // The completion model holds just the rows that match the present prefix, in their shown form.
    // Tests must therefore set a prefix or type something before they call this.
    QStringList out;
    QAbstractItemModel *m = completer->completionModel();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->index(i, 0).data().toString();
    return out;
}

} // namespace

// Most tests follow one pattern: store a list, build the completer, field or editor that reads it,
// act on it, and read the settings again. The order matters because lists are loaded on
// construction, and some changes are written only when the object is destroyed; inner blocks in
// the tests end such objects before the settings are checked.
class TestCompletion : public HNXTestCase
{
    Q_OBJECT

protected:
    void setUp() override;
    void tearDown() override;

private slots:

    // word lists in the settings
    void writeValuesLayout_data();
    void writeValuesLayout();
    void defaultsOnlyIfMissing();
    void defaultsResetRemovesEverything();
    void defaultsFollowLanguage();
    void unsetLanguage();
    void newDiaryLists_data();
    void newDiaryLists();

    // completer
    void displayForms_data();
    void displayForms();
    void caseInsensitivePrefix();
    void learning();
    void deleteSuggestion();
    void loadFlagsAndSave();
    void writeTableIdAndRegIdx();

    // one-line field
    void lineEditPopupFollowsTyping();
    void lineEditPopupShowsEverySuggestionWhole();
    void lineEditShortcutOnEmptyField();
    void lineEditEscapeAndChoice();
    void lineEditSingleEqualSuggestionHidesPopup();
    void lineEditDisabledListGetsNoCompleter();
    void lineEditLearnsOnEditingFinished();
    void lineEditButtonFollowsFocus();

    // multi-line field
    void textEditWithoutCompleterIsPlain();
    void textEditChoiceReplacesParagraphBeforeCursor();
    void textEditLearnsOnFocusOut();
    void textEditNewCompleterReplacesOld();
    void textEditButtonLeftOfScrollBar();
    void textEditTextUnderCursor();
    void textEditPopupAndEndOfWord();

    // table cell editors
    void cellEditors();

    // list editor
    void editorEmptySettings();
    void editorTitlesAndOrder();
    void editorHidesBlankEntriesAndStoresShownOnes();
    void editorToggleWritesEnabledAndTime();
    void editorAllOnChangesNothing();
    void editorDeleteAllStoresEmptyList();
    void editorCancelAsksOnlyAfterChanges();
    void editorAddItemAndEditEntry();
    void editorResetIsImmediate();
    void editorEditsSurviveSwitchingLists();
    void editorDragReorderIsStored();
    void editorGeometryVersion();

private:
    // Made only by tests that need a main window and deleted in tearDown(), so that it also goes
    // when a check fails and leaves the test function early.
    FakeShell *m_shell = nullptr;
};

// Fixes the language, which selects the settings group, and resets the global state an earlier
// test may have changed: the flag for changed texts and the tab titles.
void TestCompletion::setUp()
{
    QSettings().setValue(QStringLiteral("language"), 42);
    g_completerTextsChanged = false;
    HNXEntryTabTitles::setTitles({});
}

// Most tests never create a shell; deleting the null pointer is then harmless.
void TestCompletion::tearDown()
{
    // Forgotten before it goes, not after.
    g_mainWindow = nullptr;
    delete m_shell;
    m_shell = nullptr;
}

// ---- word lists -------------------------------------------------------------------------------

void TestCompletion::writeValuesLayout_data()
{
    // "before" is a list stored in advance, empty for none; "group" is the settings group in which
    // the values are expected.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("group");

    // A table with just one list has no field name, and its list is kept under "simple".
    QTest::newRow("empty field is simple") << QStringList() << QString() << QStringList{"a", "b"} << "simple";
    // The size becomes 3 while elements 4 and 5 stay in the settings, so "values/5/centry" still
    // reads "5".
    QTest::newRow("three over five") << QStringList{"1", "2", "3", "4", "5"} << "Einheit" << QStringList{"x", "y", "z"}
                                     << "Einheit";
    QTest::newRow("empty list over two") << QStringList{"1", "2"} << "Einheit" << QStringList() << "Einheit";
    // Values are stored exactly as given: neither the line break nor the blanks around the text
    // are lost. Trimming happens when an entry is learned, not here.
    QTest::newRow("line breaks kept") << QStringList() << "Memo" << QStringList{"zwei\nZeilen", " Blank "} << "Memo";
}

void TestCompletion::writeValuesLayout()
{
    QFETCH(QStringList, before);
    QFETCH(QString, field);
    QFETCH(QStringList, values);
    QFETCH(QString, group);

    // Stored with register index 7, so that the 5 expected below proves that the second call
    // replaces the index as well.
    if (!before.isEmpty())
        writeCompleterValues(7, QStringLiteral("X"), field, before);
    // The preparing call may already have set the flag; it is cleared so that the check below
    // speaks for the call under test.
    g_completerTextsChanged = false;
    writeCompleterValues(5, QStringLiteral("X"), field, values);

    QVERIFY(g_completerTextsChanged);
    QSettings s;
    QCOMPARE(s.value(listKey("X", group, "values/size")).toInt(), values.size());
    QCOMPARE(s.value(listKey("X", group, "regIdx")).toInt(), 5);
    QCOMPARE(storedEntries("X", group), values);
    // Nothing else of the list is written.
    QVERIFY(!s.contains(listKey("X", group, "enabled")));
    // The table's number belongs to the whole table, not to one list, and is written by a
    // completer that saves its list.
    QVERIFY(!s.contains(QStringLiteral("completer_42/X/tableID")));
    // Elements beyond the size remain from the longer list, but readers see only the size.
    if (before.size() > values.size())
        QCOMPARE(s.value(listKey("X", group, QStringLiteral("values/%1/centry").arg(before.size()))).toString(),
                 before.last());
}

void TestCompletion::defaultsOnlyIfMissing()
{
    // Setting and removing the key leaves the settings without a trace of the list "Leer", so it
    // must not count as an existing list.
    QSettings().setValue(QStringLiteral("completer_42/Leer/simple/enabled"), true);
    QSettings().remove(QStringLiteral("completer_42/Leer/simple/enabled"));
    QSettings().setValue(QStringLiteral("completer_42/Eigene/simple/regIdx"), 1);
    // With true, defaults are written only if the language has no lists yet. One list of the
    // user's own is enough to stop them, and "init" is not set either.
    writeCompleterDefaults(true);
    QCOMPARE(allLists(), QStringList{"Eigene/simple"});
    QVERIFY(!QSettings().contains(QStringLiteral("init")));

    QSettings().clear();
    // clear() has removed the language too; without setting it again the defaults could go to
    // another group than the one checked.
    QSettings().setValue(QStringLiteral("language"), 42);
    writeCompleterDefaults(true);
    QCOMPARE(QSettings().value(QStringLiteral("init")).toInt(), 1);
    QCOMPARE(allLists().size(), 11);
}

void TestCompletion::defaultsResetRemovesEverything()
{
    {
        // Leaves a tableID and a columnID behind, which writeCompleterValues() alone would not do.
        // The block ends the completer before the reset, because a changed completer can still
        // write its list when it is destroyed.
        HNXCompleter learner(2, QStringLiteral("Mängel"), 3, QStringLiteral("Gewerk"), 4, nullptr);
        learner.appendEntry(QStringLiteral("Maler"));
    }
    writeCompleterValues(2, QStringLiteral("Mängel"), QStringLiteral("Raumname"), {"nur eins"});
    // A switched-off list must come back in its default state, so this key has to vanish as well.
    QSettings().setValue(listKey("Mängel", "Raumname", "enabled"), false);
    QVERIFY(QSettings().contains(QStringLiteral("completer_42/Mängel/tableID")));

    // With false the defaults are written whatever exists, and all earlier lists of the language
    // are removed first rather than merged.
    writeCompleterDefaults(false);

    // In the order in which allLists() sorts, which compares character codes.
    const QStringList expected{"Baumaßnahmen/Beschreibung",
                               "Baustoffe/Baustoff",
                               "Baustoffe/Einheit",
                               "Baustoffe/Memo",
                               "Baustoffe/Vorgang",
                               "Mängel/Raumbuch-Nr.",
                               "Mängel/Raumname",
                               "Witterung Bewölkung/simple",
                               "Witterung Niederschlag/simple",
                               "Witterung Wind/simple",
                               "Zeiterfassung/Personen"};
    QCOMPARE(allLists(), expected);
    QSettings s;
    // These keys are not part of the defaults. Finding them would mean that the old groups were
    // overwritten instead of removed.
    QVERIFY(!s.contains(QStringLiteral("completer_42/Mängel/tableID")));
    QVERIFY(!s.contains(listKey("Mängel", "Raumname", "enabled")));
    QVERIFY(!s.contains(listKey("Mängel", "Raumname", "columnID")));
    QCOMPARE(storedEntries("Mängel", "Raumname"),
             (QStringList{"Büro", "Küche", "WC", "Flur", "Treppenhaus", "Zimmer"}));
    QCOMPARE(s.value(listKey("Mängel", "Raumname", "regIdx")).toInt(), 2);
    const QStringList concrete = storedEntries("Baumaßnahmen", "Beschreibung");
    QCOMPARE(concrete.first(), QStringLiteral("Beispiel \"Beton\":"));
    // The trailing comma and blank belong to the entry, so that the user can go on writing behind
    // it; the defaults must not be trimmed.
    QCOMPARE(concrete.at(5), QStringLiteral("Frischbetonuntersuchung..., "));
    QCOMPARE(storedEntries("Zeiterfassung", "Personen").first(), QStringLiteral("Personen"));
    QCOMPARE(s.value(listKey("Zeiterfassung", "Personen", "regIdx")).toInt(), 1);
    QCOMPARE(storedEntries("Baustoffe", "Einheit"), (QStringList{"m", "m²", "m³", "kg", "t"}));
}

void TestCompletion::defaultsFollowLanguage()
{
    QSettings().setValue(QStringLiteral("language"), 31);
    {
        // No list exists yet for language 31, so building the first completer writes that
        // language's defaults, and this one then loads its list from them. The empty field name
        // becomes "simple".
        HNXCompleter first(0, QStringLiteral("Witterung Wind"), 14, QString(), 3, nullptr);
        QCOMPARE(first.entries(), (QStringList{"windstill", "windig", "böig", "stürmisch"}));
        QCOMPARE(first.fieldName(), QStringLiteral("simple"));
    }
    QCOMPARE(allLists(QStringLiteral("completer_31")).size(), 11);
    // The defaults went to the chosen language only; the group of language 42 stays untouched.
    QVERIFY(allLists().isEmpty());
    QCOMPARE(completerLanguageGroup(), QStringLiteral("completer_31"));
}

void TestCompletion::unsetLanguage()
{
    // Without the setting the system's language decides when the program offers it; a system
    // without one (the tests run under C.UTF-8) gets the German lists.
    QSettings().remove(QStringLiteral("language"));
    const int system = QLocale::system().language();
    // The language numbers for which the program has lists. Any other system language falls back
    // to German, and the test works out the expected group in the same way, so it holds on every
    // machine.
    const bool offered = QList<int>{31, 36, 42, 43, 51, 52, 53, 54, 55, 95, 96, 111}.contains(system);
    const QString group = QStringLiteral("completer_%1").arg(offered ? system : int(QLocale::German));
    QCOMPARE(completerLanguageGroup(), group);
    {
        HNXCompleter first(0, QStringLiteral("Notizen"), 14, QString(), 9, nullptr);
        // "Notizen" is not among the 11 default lists, so learning one entry there makes 12.
        first.appendEntry(QStringLiteral("Abnahme"));
    }
    QCOMPARE(allLists(group).size(), 12);
    // never a group of a language the program does not have
    QVERIFY(allLists(QStringLiteral("completer_%1").arg(int(QLocale::C))).isEmpty());
}

void TestCompletion::newDiaryLists_data()
{
    // "existing" names the lists stored beforehand, "added" those the call has to create. Together
    // they are the same three lists in each row.
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("added");

    QTest::newRow("nothing there") << QStringList()
                                   << QStringList{"Baustoffe/Einheit", "Mängel/Raumbuch-Nr.", "Mängel/Raumname"};
    QTest::newRow("unit there, defects missing")
        << QStringList{"Baustoffe/Einheit"} << QStringList{"Mängel/Raumbuch-Nr.", "Mängel/Raumname"};
    QTest::newRow("all there") << QStringList{"Baustoffe/Einheit", "Mängel/Raumbuch-Nr.", "Mängel/Raumname"}
                               << QStringList();
}

void TestCompletion::newDiaryLists()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, added);

    // An empty list with register index 9 is the marker: were it replaced by the defaults, both
    // the missing entries and the 9 would be gone. The name is split at its first slash,
    // "Mängel/Raumname" into "Mängel" and "Raumname".
    for (const QString &list : existing) // existing lists are empty and must stay so
        writeCompleterValues(9, list.section('/', 0, 0), list.section('/', 1), {});
    writeNewDiaryCompleterLists();

    for (const QString &list : existing) {
        QVERIFY(storedEntries(list.section('/', 0, 0), list.section('/', 1)).isEmpty());
        QCOMPARE(QSettings().value(listKey(list.section('/', 0, 0), list.section('/', 1), "regIdx")).toInt(), 9);
    }
    for (const QString &list : added)
        QVERIFY2(!storedEntries(list.section('/', 0, 0), list.section('/', 1)).isEmpty(), qPrintable(list));
    // The sum also shows that nothing beyond these three lists appears; this call does not write
    // the full set of defaults.
    QCOMPARE(allLists().size(), existing.size() + added.size());
    // A list created by the call has its own register index, 2 for the defects and 5 for the
    // units, and not the marker 9.
    if (added.contains("Mängel/Raumname"))
        QCOMPARE(QSettings().value(listKey("Mängel", "Raumname", "regIdx")).toInt(), 2);
    if (added.contains("Baustoffe/Einheit"))
        QCOMPARE(QSettings().value(listKey("Baustoffe", "Einheit", "regIdx")).toInt(), 5);
}

// ---- completer --------------------------------------------------------------------------------

void TestCompletion::displayForms_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");

    // The pop-up shows an entry on one line: line breaks become " | ", runs of blanks become one,
    // and the text ends after 60 characters.
    QTest::newRow("two lines") << "Estrich\nverlegt"
                               << "Estrich | verlegt";
    QTest::newRow("blanks simplified") << "  Beton   C25/30  "
                                       << "Beton C25/30";
    // One character below the limit nothing is cut. The next row has 80 characters and keeps the
    // first 60.
    QTest::newRow("59 kept") << QString(59, 'a') << QString(59, 'a');
    QTest::newRow("80 cut to 60") << QString(80, 'b') << QString(60, 'b');
}

void TestCompletion::displayForms()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QCOMPARE(HNXCompleter::displayForm(entry), shown);

    // Makes the way there and back: the entry is stored, loaded and shown in short form, and
    // fullValueOf() must return the whole original. For the row with 80 characters, 60 are shown
    // and 80 come back. Text that matches no entry is returned unchanged.
    writeCompleterValues(0, QStringLiteral("T"), QStringLiteral("F"), {entry});
    HNXCompleter completer(0, QStringLiteral("T"), 3, QStringLiteral("F"), 1, nullptr);
    QCOMPARE(completer.shownEntries(), QStringList{shown});
    QCOMPARE(completer.fullValueOf(shown), entry);
    QCOMPARE(completer.fullValueOf(QStringLiteral("unbekannt")), QStringLiteral("unbekannt"));
}

void TestCompletion::caseInsensitivePrefix()
{
    // The two long entries differ only after character 60, so their shown forms are equal.
    const QString a = QString(60, 'x') + QStringLiteral("-eins-mit-achtzig-zeichen-insgesamt-");
    const QString b = QString(60, 'x') + QStringLiteral("-zwei-mit-achtzig-zeichen-insgesamt-");
    writeCompleterValues(0, QStringLiteral("T"), QStringLiteral("F"),
                         {"Regen", "regnerisch", "REGENBOGEN", "Wind", a, b, "   "});
    HNXCompleter completer(0, QStringLiteral("T"), 3, QStringLiteral("F"), 1, nullptr);
    // The blank entry is not read; both long entries are kept with the same shown text.
    QCOMPARE(completer.entries().size(), 6);
    QCOMPARE(completer.shownEntries().at(4), completer.shownEntries().at(5));

    // Matches at the start of the entry whatever the case, so "reg" finds three spellings but not
    // "Wind".
    completer.setCompletionPrefix(QStringLiteral("reg"));
    QCOMPARE(offered(&completer), (QStringList{"Regen", "regnerisch", "REGENBOGEN"}));
    // Entries that look the same are both offered; equal shown texts are not merged.
    completer.setCompletionPrefix(QStringLiteral("xxx"));
    QCOMPARE(offered(&completer).size(), 2);
}

// Follows one list through several calls of appendEntry(): a new text, the same text again, a
// blank one, and the same text in another case.
void TestCompletion::learning()
{
    HNXCompleter completer(4, QStringLiteral("Notizen"), 14, QString(), 9, nullptr);
    const int before = completer.entries().size();
    // Blanks and line breaks at both ends are removed before the entry is compared and stored.
    completer.appendEntry(QStringLiteral("  Estrich verlegt \n"));
    QCOMPARE(completer.entries().size(), before + 1);
    QCOMPARE(completer.entries().last(), QStringLiteral("Estrich verlegt"));
    QVERIFY(completer.isChanged());
    // Written at once: another completer of the same list reads it.
    {
        HNXCompleter other(4, QStringLiteral("Notizen"), 14, QString(), 9, nullptr);
        QCOMPARE(other.entries(), QStringList{"Estrich verlegt"});
    }
    QSettings s;
    // Learning writes the list together with its numbers: the table's number 14, the column's 9
    // and the register index 4 given to the constructor.
    QCOMPARE(s.value(QStringLiteral("completer_42/Notizen/tableID")).toInt(), 14);
    QCOMPARE(s.value(listKey("Notizen", "simple", "columnID")).toInt(), 9);
    QCOMPARE(s.value(listKey("Notizen", "simple", "regIdx")).toInt(), 4);
    QVERIFY(g_completerTextsChanged);

    // Neither call adds anything: the first text is already known, the second is empty after
    // trimming.
    completer.appendEntry(QStringLiteral("Estrich verlegt"));
    completer.appendEntry(QStringLiteral(" \t \n"));
    QCOMPARE(completer.entries().size(), 1);
    // Duplicates are compared with case, so this spelling is a new entry, although the search in
    // the pop-up ignores case and finds both.
    completer.appendEntry(QStringLiteral("estrich verlegt"));
    QCOMPARE(completer.entries(), (QStringList{"Estrich verlegt", "estrich verlegt"}));
    // The pop-up works on the new list.
    completer.setCompletionPrefix(QStringLiteral("ESTRICH"));
    QCOMPARE(offered(&completer).size(), 2);
}

void TestCompletion::deleteSuggestion()
{
    writeCompleterValues(0, QStringLiteral("T"), QStringLiteral("F"), {"Regen", "Regenschauer", "Wind"});
    QLineEdit field;
    // The completer is a child of the field, yet it is deleted by hand below, while the field
    // still exists, to see what its end writes.
    auto *completer = new HNXCompleter(0, QStringLiteral("T"), 3, QStringLiteral("F"), 1, &field);
    // The pop-up is placed at this widget and cannot open without it.
    completer->setWidget(&field);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    completer->setCompletionPrefix(QStringLiteral("reg"));
    completer->complete();
    QAbstractItemView *popup = completer->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    // The row counts within the offered suggestions, not within all entries; row 1 is
    // "Regenschauer" here.
    popup->setCurrentIndex(completer->completionModel()->index(1, 0));
    QTest::keyClick(popup, Qt::Key_Delete);

    QCOMPARE(completer->entries(), (QStringList{"Regen", "Wind"}));
    // The prefix "reg" stays in force after the deletion, and the selection moves to the row that
    // is left, so Delete can be pressed again.
    QCOMPARE(offered(completer), QStringList{"Regen"});
    QCOMPARE(popup->currentIndex().row(), 0);
    QVERIFY(completer->isChanged());
    // Not in the settings yet, but when the completer dies.
    QCOMPARE(storedEntries("T", "F").size(), 3);
    // Deleting a suggestion only marks the list as changed; the destructor writes it. Learning
    // differs, as it writes at once.
    delete completer;
    QCOMPARE(storedEntries("T", "F"), (QStringList{"Regen", "Wind"}));
}

void TestCompletion::loadFlagsAndSave()
{
    QSettings().setValue(listKey("T", "F", "enabled"), false);
    {
        // Reading does not complete the settings: the missing numbers are reported by the two
        // stored... queries and are written only when the list is saved.
        HNXCompleter c(6, QStringLiteral("T"), 3, QStringLiteral("F"), 2, nullptr);
        QVERIFY(!c.isListEnabled());
        QCOMPARE(c.listRegIdx(), 6); // missing regIdx keeps the given one
        QVERIFY(!c.storedHasTableId());
        QVERIFY(!c.storedHasColumnId());
        QVERIFY(c.isReady());
        // True means "only if changed", false means "in any case". The second call therefore
        // writes the missing tableID and columnID.
        c.save(true); // nothing changed: nothing written
        QVERIFY(!QSettings().contains(QStringLiteral("completer_42/T/tableID")));
        c.save(false);
    }
    // Given 1 as its register index, but the 6 stored by the first completer wins. The
    // switched-off state has survived the saving too.
    HNXCompleter again(1, QStringLiteral("T"), 3, QStringLiteral("F"), 2, nullptr);
    QVERIFY(again.storedHasTableId());
    QVERIFY(again.storedHasColumnId());
    QCOMPARE(again.listRegIdx(), 6);
    QVERIFY(!again.isListEnabled());
}

void TestCompletion::writeTableIdAndRegIdx()
{
    {
        HNXCompleter none(0, QStringLiteral("T"), 7, QStringLiteral("F"), 2, nullptr);
        none.writeTableId(); // no stored tableID: nothing written
        QVERIFY(!QSettings().contains(QStringLiteral("completer_42/T/tableID")));
    }
    // An outdated number for the table. Only where one is stored does writeTableId() replace it,
    // here 3 by 7.
    QSettings().setValue(QStringLiteral("completer_42/T/tableID"), 3);
    {
        HNXCompleter c(0, QStringLiteral("T"), 7, QStringLiteral("F"), 2, nullptr);
        c.writeTableId();
        c.writeRegIdx(4);
    }
    QCOMPARE(QSettings().value(QStringLiteral("completer_42/T/tableID")).toInt(), 7);
    QCOMPARE(QSettings().value(listKey("T", "F", "regIdx")).toInt(), 4);
    // The two calls change single keys; a full save would have added the columnID.
    QVERIFY(!QSettings().contains(listKey("T", "F", "columnID")));
}

// ---- one-line field ---------------------------------------------------------------------------

namespace
{
// Stores the entries first, because createCompleter() loads them, and it needs the parameters set
// before. The empty field name leads to the "simple" list of the table. The field belongs to the
// window, so callers do not delete it; they must wait until the window is exposed before they send
// keys.
HNXCompleterLineEdit *makeLineEdit(QWidget &window, const QStringList &entries)
{
    writeCompleterValues(0, QStringLiteral("Witterung Niederschlag"), QString(), entries);
    auto *field = new HNXCompleterLineEdit(&window);
    field->setCompleterParameters(0, QStringLiteral("Witterung Niederschlag"), 14, QString(), 2);
    field->createCompleter();
    window.resize(300, 60);
    field->setGeometry(10, 10, 200, 24);
    window.show();
    field->setFocus();
    return field;
}
} // namespace

// Sends real key presses, since the pop-up reacts to typing. Opening is waited for with a time
// limit, while closing is expected directly after the key.
void TestCompletion::lineEditPopupFollowsTyping()
{
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Regen", "Regenschauer", "Schnee"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(field->completer());
    QAbstractItemView *popup = field->completer()->popup();

    QTest::keyClicks(field, QStringLiteral("re"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()), (QStringList{"Regen", "Regenschauer"}));
    // All suggestions fit into 200 pixels here, so the pop-up is just as wide as its field.
    QCOMPARE(popup->width(), field->width());

    // A comma ends the word: the pop-up closes, but the character still gets into the text.
    QTest::keyClick(field, Qt::Key_Comma);
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->text(), QStringLiteral("re,"));
    // Backspace goes on like a letter: the pop-up is back for "re".
    QTest::keyClick(field, Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    // The text is now "regens", which "Regen" no longer matches.
    QTest::keyClicks(field, QStringLiteral("gens"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()), QStringList{"Regenschauer"});
    // A key without text (an arrow) closes it.
    QTest::keyClick(field, Qt::Key_Left);
    QVERIFY(!popup->isVisible());
}

// In a cell narrower than its suggestions (the person types of the time recording) the pop-up is
// as wide as its longest suggestion needs.
void TestCompletion::lineEditPopupShowsEverySuggestionWhole()
{
    QWidget window;
    HNXCompleterLineEdit *field =
        makeLineEdit(window, {"Persons", "Site manager", "Foreman/foremen", "Charge hand", "Skilled worker", "Helper"});
    // Narrowed from the 200 pixels set by makeLineEdit() to 60, so that the longer suggestions
    // cannot fit into the field's width.
    field->setGeometry(10, 10, 60, 24);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Ctrl+E opens the pop-up without typing; with an empty field all six entries are offered.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QAbstractItemView *popup = field->completer()->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()).size(), 6);
    // The room the style leaves at each side of an item's text, for both sides together. With a
    // focus frame margin of 2 this is 2 * (2 + 1) = 6 pixels.
    const int margins = 2 * (popup->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, popup) + 1);
    // Measures the viewport, not the pop-up itself, because a frame or a scroll bar takes part of
    // the outer width and would hide the end of a text.
    for (const QString &text : offered(field->completer()))
        QVERIFY2(popup->viewport()->width() >= popup->fontMetrics().horizontalAdvance(text) + margins,
                 qPrintable(QStringLiteral("%1: %2").arg(text).arg(popup->viewport()->width())));
}

void TestCompletion::lineEditShortcutOnEmptyField()
{
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Regen", "Schnee", "Nebel"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // An empty text is an empty prefix, which matches every entry. The shortcut must not leave a
    // character in the field.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(field->completer()->popup()->isVisible(), hnxtest::hangGuard());
    QCOMPARE(field->text(), QString());
    QCOMPARE(offered(field->completer()).size(), 3);

    // Hidden first, so that the next check for a visible pop-up proves that it was opened again.
    field->completer()->popup()->hide();
    // Text set by the program is not typing; it is the shortcut that opens the list, with the
    // present text as prefix.
    field->setText(QStringLiteral("Sch"));
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(field->completer()->popup()->isVisible(), hnxtest::hangGuard());
    QCOMPARE(field->text(), QStringLiteral("Sch"));
    QCOMPARE(offered(field->completer()), QStringList{"Schnee"});

    // The button opens the list for the present text as well.
    field->completer()->popup()->hide();
    field->completerButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(field->completer()->popup()->isVisible(), hnxtest::hangGuard());
}

// Compares the two ways to leave the pop-up: Escape keeps what was typed, Return replaces it with
// the chosen entry.
void TestCompletion::lineEditEscapeAndChoice()
{
    const QString twoLines = QStringLiteral("Regen\nam Nachmittag");
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {twoLines, "Regenschauer"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView *popup = field->completer()->popup();

    QTest::keyClicks(field, QStringLiteral("reg"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    // Keys go to the pop-up itself here, as they do for a user while it is open.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->text(), QStringLiteral("reg"));

    QTest::keyClicks(field, QStringLiteral("e"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    // The first suggestion is already selected when the pop-up opens, so Return alone takes it.
    // The model holds the shown form with " | " for the line break.
    QCOMPARE(popup->currentIndex().data().toString(), QStringLiteral("Regen | am Nachmittag"));
    // Typing has not set the flag in this test, so the change seen below comes from the choice.
    QVERIFY(!g_documentModified);
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->text(), twoLines); // the full entry, not its shown form
    QVERIFY(g_documentModified);
}

void TestCompletion::lineEditSingleEqualSuggestionHidesPopup()
{
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Nebel", "Regen"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView *popup = field->completer()->popup();
    QTest::keyClicks(field, QStringLiteral("Nebe"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    // The text now equals the only suggestion. Offering it would add nothing, and an open pop-up
    // would catch the next Return or Escape.
    QTest::keyClicks(field, QStringLiteral("l"));
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->text(), QStringLiteral("Nebel"));
}

void TestCompletion::lineEditDisabledListGetsNoCompleter()
{
    // Must be stored before the field is built, as createCompleter() reads it. Writing the values
    // afterwards does not touch "enabled".
    QSettings().setValue(QStringLiteral("completer_42/Witterung Niederschlag/simple/enabled"), false);
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Regen"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!field->completer());
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), hnxtest::hangGuard());
    // isHidden() tells that the button itself is hidden. isVisible() would also be false if just
    // the window were not shown yet.
    QVERIFY(field->completerButton()->isHidden());
    QTest::keyClicks(field, QStringLiteral("Re"));
    QCOMPARE(field->text(), QStringLiteral("Re"));

    // Without parameters nothing is built at all.
    HNXCompleterLineEdit bare;
    bare.createCompleter();
    QVERIFY(!bare.completer());
}

void TestCompletion::lineEditLearnsOnEditingFinished()
{
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Regen"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The blanks at both ends must not get into the learned entry.
    field->setText(QStringLiteral("  Graupel  "));
    // QLineEdit can send this signal twice for one input, on Return and again when the focus
    // leaves. The second time the entry is already known and must not be stored again.
    emit field->editingFinished();
    emit field->editingFinished();
    QCOMPARE(storedEntries("Witterung Niederschlag", "simple"), (QStringList{"Regen", "Graupel"}));
}

void TestCompletion::lineEditButtonFollowsFocus()
{
    QWidget window;
    HNXCompleterLineEdit *field = makeLineEdit(window, {"Regen"});
    // Exists only to take the focus away from the field.
    auto *other = new QLineEdit(&window);
    other->setGeometry(10, 40, 100, 20);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), hnxtest::hangGuard());
    QVERIFY(field->completerButton()->isVisible());
    // The button lies inside the field, one pixel from the right, upper and lower edge. For a
    // field of 200 x 24 this is x = 185, y = 1, width 14 and height 22.
    QCOMPARE(field->completerButton()->geometry(), QRect(field->width() - 15, 1, 14, field->height() - 2));
    // Focus changes are waited for, because they need not have reached the widgets when setFocus()
    // returns.
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!field->hasFocus(), hnxtest::hangGuard());
    QVERIFY(field->completerButton()->isHidden());
}

// ---- multi-line field -------------------------------------------------------------------------

namespace
{
// Works like makeLineEdit(), but the completer is built by the caller and handed over. It loads
// the entries in its constructor, so they are stored first, and as a child of the field it is
// destroyed with it.
HNXCompleterTextEdit *makeTextEdit(QWidget &window, const QStringList &entries)
{
    writeCompleterValues(4, QStringLiteral("Notizen"), QString(), entries);
    auto *field = new HNXCompleterTextEdit(&window);
    field->setCompleter(new HNXCompleter(4, QStringLiteral("Notizen"), 14, QString(), 9, field));
    window.resize(400, 200);
    field->setGeometry(10, 10, 300, 150);
    window.show();
    field->setFocus();
    return field;
}
} // namespace

// Sends the same keys to the completing field and to an ordinary QTextEdit and compares the
// results, so the expected behaviour is Qt's own and not written down here. The keys include those
// the completion treats specially, such as comma, Return, Tab and Ctrl+E.
void TestCompletion::textEditWithoutCompleterIsPlain()
{
    QWidget window;
    auto *field = new HNXCompleterTextEdit(&window);
    auto *plain = new QTextEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QTextEdit *edit : {static_cast<QTextEdit *>(field), plain}) {
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("Beton, C25"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Tab);
        QTest::keyClick(edit, Qt::Key_E, Qt::ControlModifier);
    }
    QCOMPARE(field->toPlainText(), plain->toPlainText());
    QCOMPARE(field->textCursor().position(), plain->textCursor().position());
    // Without a list the button never shows, however the cursor moves.
    QVERIFY(field->completerButton()->isHidden());
}

void TestCompletion::textEditChoiceReplacesParagraphBeforeCursor()
{
    QWidget window;
    HNXCompleterTextEdit *field = makeTextEdit(window, {"Estrich verlegt\nim EG", "Fenster"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Two paragraphs with the cursor at the end of the second: only "zweite" may be replaced.
    field->setPlainText(QStringLiteral("Erste Zeile\nzweite"));
    QTextCursor c = field->textCursor();
    c.movePosition(QTextCursor::End);
    field->setTextCursor(c);

    // Takes the shown form, looks up the full entry and puts that in, so " | " becomes a real line
    // break. The first paragraph stays as it is.
    field->insertCompletion(QStringLiteral("Estrich verlegt | im EG"));
    QCOMPARE(field->toPlainText(), QStringLiteral("Erste Zeile\nEstrich verlegt\nim EG"));
    // A paragraph break counts as one cursor position, so the end of the text is its length: 11 +
    // 1 + 15 + 1 + 5 = 33.
    QCOMPARE(field->textCursor().position(), field->toPlainText().size());
    QVERIFY(g_documentModified);

    // Typing opens the pop-up for the whole text; Return in the pop-up inserts the choice.
    field->clear();
    QAbstractItemView *popup = field->completer()->popup();
    QTest::keyClicks(field, QStringLiteral("fe"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()), QStringList{"Fenster"});
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(field->toPlainText(), QStringLiteral("Fenster"));
}

void TestCompletion::textEditLearnsOnFocusOut()
{
    QWidget window;
    HNXCompleterTextEdit *field = makeTextEdit(window, {"Fenster"});
    auto *other = new QLineEdit(&window);
    other->setGeometry(10, 170, 100, 20);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), hnxtest::hangGuard());
    QVERIFY(field->completerButton()->isVisible());
    // Set while the field has the focus; the text is learned when the focus leaves. Only the outer
    // blanks go, and the line break inside belongs to the entry.
    field->setPlainText(QStringLiteral("  Putz ausgebessert\nim Flur  "));
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!field->hasFocus(), hnxtest::hangGuard());
    QVERIFY(field->completerButton()->isHidden());
    QCOMPARE(storedEntries("Notizen", "simple"), (QStringList{"Fenster", "Putz ausgebessert\nim Flur"}));
}

// Hands a second completer to a field that already has one and checks which of the two lists
// learns the text.
void TestCompletion::textEditNewCompleterReplacesOld()
{
    writeCompleterValues(3, QStringLiteral("Eingriffe"), QString(), {"Durchbruch"});
    QWidget window;
    HNXCompleterTextEdit *field = makeTextEdit(window, {"Fenster"});
    auto *old = field->completer();
    // The field drops its connection to the old completer but does not delete it; as a child of
    // the field it lives on until it is deleted below or the field goes.
    field->setCompleter(new HNXCompleter(3, QStringLiteral("Eingriffe"), 14, QString(), 7, field));
    auto *other = new QLineEdit(&window);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(field->hasFocus(), hnxtest::hangGuard());
    field->setPlainText(QStringLiteral("Wanddurchbruch im OG"));
    other->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(!field->hasFocus(), hnxtest::hangGuard());
    // Only the attached list learns; the old completer still exists but no longer listens.
    QCOMPARE(storedEntries("Eingriffe", "simple"), (QStringList{"Durchbruch", "Wanddurchbruch im OG"}));
    QCOMPARE(storedEntries("Notizen", "simple"), QStringList{"Fenster"});
    // Deleted after the lists have been checked, since a completer with changes writes its list
    // when it is destroyed.
    delete old;
}

void TestCompletion::textEditButtonLeftOfScrollBar()
{
    QWidget window;
    HNXCompleterTextEdit *field = makeTextEdit(window, {"Fenster"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(field->completerButton()->isVisible(), hnxtest::hangGuard());
    QStringList lines;
    // Sixty lines need far more than the field's 150 pixels of height, so the vertical scroll bar
    // has to appear.
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    field->setPlainText(lines.join('\n'));
    // One pixel wider than before; resizing to the same size would send no resize event, and the
    // button would stay where it was.
    field->resize(301, 150); // the resize places the button
    QTRY_VERIFY_WITH_TIMEOUT(field->verticalScrollBar()->isVisible(), hnxtest::hangGuard());
    const QRect button = field->completerButton()->geometry();
    // The scroll bar sits in a container of its own inside the text field, so its position is
    // translated into the field's coordinates before it is compared with the button's.
    const QRect bar(field->verticalScrollBar()->mapTo(field, QPoint(0, 0)), field->verticalScrollBar()->size());
    // QRect::right() is the last column inside the rectangle, so "less than" means that the two
    // share no column.
    QVERIFY2(button.right() < bar.left(), qPrintable(QStringLiteral("%1 %2").arg(button.right()).arg(bar.left())));
    QCOMPARE(button.size(), QSize(16, 14));
}

// At the start of a word nothing is under the cursor. Inside a word the whole word is returned,
// not only the part before the cursor: position 9 lies after "Est" and still gives "Estrich".
void TestCompletion::textEditTextUnderCursor()
{
    HNXCompleterTextEdit field;
    field.setPlainText(QStringLiteral("Beton Estrich"));
    QTextCursor c = field.textCursor();
    c.setPosition(6); // start of "Estrich"
    field.setTextCursor(c);
    QCOMPARE(field.textUnderCursor(), QString());
    c.setPosition(9);
    field.setTextCursor(c);
    QCOMPARE(field.textUnderCursor(), QStringLiteral("Estrich"));
}

void TestCompletion::textEditPopupAndEndOfWord()
{
    QWidget window;
    HNXCompleterTextEdit *field = makeTextEdit(window, {"Fenster", "Fensterbank"});
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAbstractItemView *popup = field->completer()->popup();
    QTest::keyClicks(field, QStringLiteral("Fen"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()).size(), 2);
    // A full stop ends the word like the comma in the one-line field. Removing it brings the
    // pop-up back with the prefix "Fen".
    QTest::keyClick(field, Qt::Key_Period);
    QVERIFY(!popup->isVisible());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), hnxtest::hangGuard());
    QCOMPARE(offered(field->completer()).size(), 2);
    // Escape reaches the field first and then closes the pop-up.
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(field->toPlainText(), QStringLiteral("Fen"));
}

// ---- table cell editors -----------------------------------------------------------------------

void TestCompletion::cellEditors()
{
    QWidget parent;
    // Register index, table name, table number, field name and column number, in this order. The
    // numbers 11 and 4 are looked for in the settings below.
    const HNXCellEditorFactory::CompleterList units{5, QStringLiteral("Baustoffe"), 11, QStringLiteral("Einheit"), 4};
    writeCompleterValues(5, QStringLiteral("Baustoffe"), QStringLiteral("Einheit"), {"m", "kg"});

    QLineEdit *line = HNXCellEditorFactory::createLineEdit(&parent, units);
    // The factory returns the base class, and the cast is null if it made a plain QLineEdit
    // instead.
    auto *completing = qobject_cast<HNXCompleterLineEdit *>(line);
    QVERIFY(completing);
    QVERIFY(completing->completer());
    QCOMPARE(completing->completer()->entries(), (QStringList{"m", "kg"}));
    // Stands for the moment the cell's new value is taken over: the text is trimmed, added and
    // written at once, together with the numbers of table and column.
    HNXCellEditorFactory::learn(line, QStringLiteral(" Sack "));
    QCOMPARE(storedEntries("Baustoffe", "Einheit"), (QStringList{"m", "kg", "Sack"}));
    QCOMPARE(QSettings().value(QStringLiteral("completer_42/Baustoffe/tableID")).toInt(), 11);
    QCOMPARE(QSettings().value(listKey("Baustoffe", "Einheit", "columnID")).toInt(), 4);

    m_shell = new FakeShell;
    // Must be set before the text editor is made, because the editor connects to a signal of this
    // window.
    g_mainWindow = m_shell;
    QStringListModel cells({"a", "b"});
    const HNXCellEditorFactory::CompleterList defects{2, QStringLiteral("Mängel"), 3, QStringLiteral("Beschreibung"),
                                                      6};
    QTextEdit *text = HNXCellEditorFactory::createTextEdit(&parent, cells.index(1), defects);
    auto *spelling = qobject_cast<HNXSpellCheckerCompleterTextEdit *>(text);
    QVERIFY(spelling);
    // The editor remembers which cell it edits; row 1 is used so that a mixed-up index would not
    // pass as the first row.
    QCOMPARE(spelling->index, cells.index(1));
    QVERIFY(spelling->completer());
    // disconnect() returns true only if the connection existed, so this proves that the factory
    // made it. It also leaves the editor unconnected for the rest of the test.
    QVERIFY(QObject::disconnect(&m_shell->window, SIGNAL(rehighlightAllSpellCheckerWidgets()), spelling,
                                SLOT(slot_rehighlight())));
    HNXCellEditorFactory::learn(text, QStringLiteral("Riss im Putz"));
    QCOMPARE(storedEntries("Mängel", "Beschreibung"), QStringList{"Riss im Putz"});

    // The default line editor of a cell: a plain line edit that owns its completer.
    auto *plain = new QLineEdit(&parent);
    // Some cells use the view's own line edit, which gets a completer attached afterwards. The
    // completer must be a child of that field, since otherwise nothing would delete it when the
    // cell editor closes.
    HNXCellEditorFactory::attachCompleter(plain, {0, QStringLiteral("company"), 16, QStringLiteral("city"), 9});
    auto *attached = qobject_cast<HNXCompleter *>(plain->completer());
    QVERIFY(attached);
    QCOMPARE(attached->parent(), plain);
    HNXCellEditorFactory::learn(plain, QStringLiteral("Lübeck"));
    QCOMPARE(storedEntries("company", "city"), QStringList{"Lübeck"});
    HNXCellEditorFactory::learn(&parent, QStringLiteral("nichts")); // not an editor: nothing happens
}

// ---- list editor ------------------------------------------------------------------------------

namespace
{
// The editor's widgets are found by their object names. If a name changes in the form, findChild()
// returns null and the tests crash here rather than report a failed check.
QTableView *fieldsView(CompleterEditor &editor)
{
    return editor.findChild<QTableView *>("tvFields");
}
QListView *valuesView(CompleterEditor &editor)
{
    return editor.findChild<QListView *>("lvValues");
}
QToolButton *button(CompleterEditor &editor, const char *name)
{
    return editor.findChild<QToolButton *>(name);
}

// Titles of all lists in the order of the rows; column 1 holds the check boxes.
QStringList titles(CompleterEditor &editor)
{
    QStringList out;
    QAbstractItemModel *m = fieldsView(editor)->model();
    for (int i = 0; i < m->rowCount(); ++i)
        out << m->index(i, 0).data().toString();
    return out;
}

// Selects the list with the given title and returns its entries as shown.
QStringList showList(CompleterEditor &editor, const QString &title)
{
    QTableView *view = fieldsView(editor);
    QAbstractItemModel *m = view->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        if (m->index(i, 0).data().toString() == title) {
            // The selection decides which entries the second view shows, so that view's model must
            // be fetched after this line and not before.
            view->setCurrentIndex(m->index(i, 0));
            QStringList out;
            QAbstractItemModel *values = valuesView(editor)->model();
            for (int r = 0; values && r < values->rowCount(); ++r)
                out << values->index(r, 0).data().toString();
            return out;
        }
    }
    // Differs from an empty list, so that a wrong title makes a comparison fail instead of looking
    // like a list without entries.
    return {QStringLiteral("<no such list>")};
}

QPushButton *pushButton(CompleterEditor &editor, const char *name)
{
    return editor.findChild<QPushButton *>(name);
}
} // namespace

// Opening the editor without stored lists shows none and does not create the defaults. With no
// list selected there is nothing to add to or delete from, so the three buttons are off.
void TestCompletion::editorEmptySettings()
{
    CompleterEditor editor;
    QCOMPARE(fieldsView(editor)->model()->rowCount(), 0);
    QVERIFY(!button(editor, "tb_addItem")->isEnabled());
    QVERIFY(!button(editor, "tb_deleteItem")->isEnabled());
    QVERIFY(!button(editor, "tb_deleteAllItems")->isEnabled());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Autovervollständigen bearbeiten"));
    QVERIFY(!(editor.windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(fieldsView(editor)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Feld"));
    QCOMPARE(fieldsView(editor)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Aktiv"));
}

void TestCompletion::editorTitlesAndOrder()
{
    m_shell = new FakeShell;
    g_mainWindow = m_shell;
    // The position in this list is the register index of the completer lists: 0 is "Allgemein", 5
    // is "Baustoffe".
    HNXEntryTabTitles::setTitles({"Allgemein", "Personal", "Mängel", "Maßnahmen", "Prüfungen", "Baustoffe"});
    writeCompleterDefaults(false);
    // Register index 9 lies beyond the six titles, so this list gets an empty first part and comes
    // last.
    writeCompleterValues(9, QStringLiteral("Weit hinten"), QString(), {"x"});
    CompleterEditor editor;
    // Building the editor calls the main window once, before the lists are read from the settings.
    QCOMPARE(m_shell->setupCalls, 1);
    const QStringList shown = titles(editor);
    QCOMPARE(shown.size(), 12);
    // Tab order first, reading order within a tab; a tab without title leaves its part empty.
    QCOMPARE(shown.at(0), QStringLiteral("Allgemein - Witterung Bewölkung"));
    // Three lists have register index 0 and take rows 0 to 2, so row 3 is the first of index 1.
    // The field name appears in the title except for "simple", which is left out.
    QCOMPARE(shown.at(3), QStringLiteral("Personal - Zeiterfassung - Personen"));
    QCOMPARE(shown.at(4), QStringLiteral("Mängel - Mängel - Raumbuch-Nr."));
    QCOMPARE(shown.at(5), QStringLiteral("Mängel - Mängel - Raumname"));
    QCOMPARE(shown.at(6), QStringLiteral("Maßnahmen - Baumaßnahmen - Beschreibung"));
    QCOMPARE(shown.at(7), QStringLiteral("Baustoffe - Baustoffe - Baustoff"));
    QCOMPARE(shown.last(), QStringLiteral(" - Weit hinten"));
    QCOMPARE(fieldsView(editor)->model()->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

// Opens the editor twice: once without a change, where the settings must stay as they are, and
// once with a deletion, where the shown entries replace the stored ones.
void TestCompletion::editorHidesBlankEntriesAndStoresShownOnes()
{
    // Two of the four entries are blank and are not shown. " Flur " keeps its blanks, as the
    // editor hides blank entries but does not trim the others.
    writeCompleterValues(2, QStringLiteral("Mängel"), QStringLiteral("Raumname"), {"Büro", "   ", "", " Flur "});
    {
        CompleterEditor editor;
        QCOMPARE(showList(editor, " - Mängel - Raumname"), (QStringList{"Büro", " Flur "}));
        QVERIFY(button(editor, "tb_addItem")->isEnabled());
        // Deleting needs a selected entry, adding just a selected list.
        QVERIFY(!button(editor, "tb_deleteItem")->isEnabled());
        pushButton(editor, "pushButtonOk")->click(); // nothing changed: the store stays
        QCOMPARE(editor.result(), int(QDialog::Accepted));
    }
    // The hidden blank entries are still there and no update time was written: OK writes a list
    // only if it was changed.
    QCOMPARE(storedEntries("Mängel", "Raumname").size(), 4);
    QVERIFY(!QSettings().contains(listKey("Mängel", "Raumname", "updateTime")));
    {
        CompleterEditor editor;
        showList(editor, " - Mängel - Raumname");
        QListView *values = valuesView(editor);
        values->setCurrentIndex(values->model()->index(0, 0));
        QVERIFY(button(editor, "tb_deleteItem")->isEnabled());
        button(editor, "tb_deleteItem")->click();
        pushButton(editor, "pushButtonOk")->click();
    }
    // "Büro" was deleted by hand, and the two blank entries disappeared because only shown entries
    // are written back.
    QCOMPARE(storedEntries("Mängel", "Raumname"), QStringList{" Flur "});
    QCOMPARE(QSettings().value(listKey("Mängel", "Raumname", "values/size")).toInt(), 1);
    // The editor removes the old elements before it writes, whereas writeCompleterValues() leaves
    // those beyond the new size in place.
    QVERIFY(!QSettings().contains(listKey("Mängel", "Raumname", "values/2/centry")));
    QVERIFY(g_completerTextsChanged);
}

void TestCompletion::editorToggleWritesEnabledAndTime()
{
    writeCompleterValues(0, QStringLiteral("Witterung Wind"), QString(), {"windig"});
    g_completerTextsChanged = false;
    m_shell = new FakeShell;
    g_mainWindow = m_shell;
    // The stored text has whole seconds. A list written at 10:00:05.700 reads back as 10:00:05,
    // which would lie before a start taken at 10:00:05.600; the two seconds make up for this.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    {
        CompleterEditor editor;
        QAbstractItemModel *m = fieldsView(editor)->model();
        // Off and on again ends in the first state, yet it counts as a change, so "enabled" and
        // the time are written.
        QVERIFY(m->setData(m->index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(m->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(m->setData(m->index(0, 1), Qt::Checked, Qt::CheckStateRole));
        // Titles are put together from other data and cannot be edited.
        QVERIFY(!m->setData(m->index(0, 0), QStringLiteral("x")));
        pushButton(editor, "pushButtonOk")->click();
        QCOMPARE(m_shell->setupCalls, 2); // before reading and after writing
    }
    QSettings s;
    QCOMPARE(s.value(listKey("Witterung Wind", "simple", "enabled")).toBool(), true);
    const QDateTime written =
        QDateTime::fromString(s.value(listKey("Witterung Wind", "simple", "updateTime")).toString(), Qt::TextDate);
    QVERIFY(written.isValid());
    QVERIFY(written >= before);
    QVERIFY(g_completerTextsChanged);
    QCOMPARE(storedEntries("Witterung Wind", "simple"), QStringList{"windig"});
}

void TestCompletion::editorAllOnChangesNothing()
{
    writeCompleterValues(0, QStringLiteral("A"), QString(), {"a"});
    writeCompleterValues(0, QStringLiteral("B"), QString(), {"b"});
    // Answers the message boxes of the test and records them, so that no real dialog waits for a
    // user.
    ScriptedPrompt prompt;
    {
        CompleterEditor editor;
        // Shown so that the check after Cancel can tell that the dialog has closed.
        editor.show();
        // A list without a stored "enabled" counts as switched on, so this changes nothing and
        // Cancel must not ask.
        button(editor, "tb_allCompletersOn")->click();
        pushButton(editor, "pushButtonCancel")->click();
        QVERIFY(prompt.messages().isEmpty());
        QVERIFY(!editor.isVisible());
    }
    {
        CompleterEditor editor;
        button(editor, "tb_allCompletersOff")->click();
        QAbstractItemModel *m = fieldsView(editor)->model();
        QCOMPARE(m->index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m->index(1, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        pushButton(editor, "pushButtonOk")->click();
    }
    // The default given is true, so a missing key would fail the check; false must really have
    // been stored.
    QCOMPARE(QSettings().value(listKey("A", "simple", "enabled"), true).toBool(), false);
    QCOMPARE(QSettings().value(listKey("B", "simple", "enabled"), true).toBool(), false);
}

void TestCompletion::editorDeleteAllStoresEmptyList()
{
    writeCompleterValues(5, QStringLiteral("Baustoffe"), QStringLiteral("Einheit"), {"m", "kg", "t"});
    {
        CompleterEditor editor;
        showList(editor, " - Baustoffe - Einheit");
        QListView *values = valuesView(editor);
        // Any entry may be selected; the button removes all of them, not the current one.
        values->setCurrentIndex(values->model()->index(1, 0));
        button(editor, "tb_deleteAllItems")->click();
        QCOMPARE(values->model()->rowCount(), 0);
        pushButton(editor, "pushButtonOk")->click();
    }
    QCOMPARE(QSettings().value(listKey("Baustoffe", "Einheit", "values/size")).toInt(), 0);
    // The elements themselves are gone as well, not just hidden behind a size of 0.
    QVERIFY(!QSettings().contains(listKey("Baustoffe", "Einheit", "values/1/centry")));
}

// Tries the ways out of a changed dialog: the Cancel button, Escape and closing the window. Each
// must ask, and Abort must keep the dialog open with its changes.
void TestCompletion::editorCancelAsksOnlyAfterChanges()
{
    writeCompleterValues(5, QStringLiteral("Baustoffe"), QStringLiteral("Einheit"), {"m", "kg"});
    ScriptedPrompt prompt;
    CompleterEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    showList(editor, " - Baustoffe - Einheit");
    valuesView(editor)->setCurrentIndex(valuesView(editor)->model()->index(0, 0));
    button(editor, "tb_deleteItem")->click();

    // The answer is laid ready before the click, because the question is asked and answered while
    // click() is still running.
    prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
    pushButton(editor, "pushButtonCancel")->click();
    QCOMPARE(prompt.messages().size(), 1);
    QCOMPARE(prompt.title(0), QStringLiteral("Änderungen verwerfen"));
    QCOMPARE(prompt.text(0), QStringLiteral("Sollen die Änderungen verworfen werden?"));
    // The question belongs to the dialog, so that it appears in front of it.
    QCOMPARE(prompt.messages().at(0).parent, &editor);
    QVERIFY(editor.isVisible());

    prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
    QTest::keyClick(&editor, Qt::Key_Escape); // Escape asks as well
    QCOMPARE(prompt.messages().size(), 2);
    QVERIFY(editor.isVisible());

    prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
    editor.close();
    QCOMPARE(prompt.messages().size(), 3);
    QVERIFY(editor.isVisible());

    // Only this answer lets the dialog close; the deleted entry is then still in the settings.
    prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
    pushButton(editor, "pushButtonCancel")->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(storedEntries("Baustoffe", "Einheit"), (QStringList{"m", "kg"}));
}

void TestCompletion::editorAddItemAndEditEntry()
{
    writeCompleterValues(5, QStringLiteral("Baustoffe"), QStringLiteral("Memo"), {"erste", "dritte"});
    {
        CompleterEditor editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        showList(editor, " - Baustoffe - Memo");
        QListView *values = valuesView(editor);
        // A new entry is put in behind the current one, so it becomes row 1, between "erste" and
        // "dritte".
        values->setCurrentIndex(values->model()->index(0, 0));
        button(editor, "tb_addItem")->click();
        QCOMPARE(values->currentIndex().row(), 1);
        QCOMPARE(values->currentIndex().data().toString(), QStringLiteral("<Neuer Eintrag>"));

        // The editor is a multi-line field with the whole entry selected; Return breaks the line.
        QTextEdit *entryEditor = nullptr;
        // The cell editor is created as a child of the list view and may not exist directly after
        // the click, so it is looked for repeatedly until the time limit.
        QTRY_VERIFY_WITH_TIMEOUT((entryEditor = values->findChild<QTextEdit *>()) != nullptr, hnxtest::hangGuard());
        QCOMPARE(entryEditor->textCursor().selectedText(), QStringLiteral("<Neuer Eintrag>"));
        QTRY_VERIFY_WITH_TIMEOUT(entryEditor->hasFocus(), hnxtest::hangGuard());
        // The placeholder is selected as a whole, so the first key replaces it. Return then adds a
        // line to the entry instead of ending the editing.
        QTest::keyClicks(entryEditor, QStringLiteral("zweite"));
        QTest::keyClick(entryEditor, Qt::Key_Return);
        QTest::keyClicks(entryEditor, QStringLiteral("Zeile"));
        QVERIFY(entryEditor->isVisible());
        QVERIFY(entryEditor->height() >= 24);
        // click() does not move the focus. Moving it first makes the open cell editor hand over
        // its text before OK writes the lists.
        pushButton(editor, "pushButtonOk")->setFocus();
        pushButton(editor, "pushButtonOk")->click();
    }
    QCOMPARE(storedEntries("Baustoffe", "Memo"), (QStringList{"erste", "zweite\nZeile", "dritte"}));
}

void TestCompletion::editorResetIsImmediate()
{
    writeCompleterValues(2, QStringLiteral("Mängel"), QStringLiteral("Raumname"), {"eigener Raum"});
    // A list that is not among the defaults; the reset must remove it and not only restore the
    // others.
    writeCompleterValues(2, QStringLiteral("Eigene"), QStringLiteral("Liste"), {"x"});
    ScriptedPrompt prompt;
    CompleterEditor editor;
    editor.show();
    showList(editor, " - Mängel - Raumname");
    QVERIFY(button(editor, "tb_addItem")->isEnabled());

    // The beginning of the message is enough to match it; the full text is compared afterwards.
    prompt.answer("Alle Completer werden auf den Auslieferungszustand", QMessageBox::Cancel);
    button(editor, "tb_resetDefaults")->click();
    // An index of -1 stands for the latest message.
    QCOMPARE(prompt.title(-1), QStringLiteral("Alle Completer zurücksetzen"));
    QCOMPARE(prompt.text(-1),
             QStringLiteral("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.\nAlle eingegebenen "
                            "Textvorschläge werden dabei gelöscht!"));
    QVERIFY(prompt.messages().last().parent == nullptr);
    // Cancel leaves both lists as they were.
    QCOMPARE(titles(editor).size(), 2);

    prompt.answer("Alle Completer werden auf den Auslieferungszustand", QMessageBox::Ok);
    button(editor, "tb_resetDefaults")->click();
    // The 11 defaults are loaded into the open dialog, and "Eigene" is gone.
    QCOMPARE(titles(editor).size(), 11);
    // The reset has dropped the selection together with the old rows, so there is no list to add
    // to.
    QVERIFY(!button(editor, "tb_addItem")->isEnabled());
    // Written at once; Cancel afterwards does not bring the old lists back.
    pushButton(editor, "pushButtonCancel")->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(allLists().size(), 11);
    QCOMPARE(storedEntries("Mängel", "Raumname").first(), QStringLiteral("Büro"));
}

// Changes are kept for each list until OK, so looking at another list in between neither loses nor
// stores them.
void TestCompletion::editorEditsSurviveSwitchingLists()
{
    writeCompleterValues(0, QStringLiteral("A"), QString(), {"a1", "a2"});
    writeCompleterValues(0, QStringLiteral("B"), QString(), {"b1"});
    {
        CompleterEditor editor;
        showList(editor, " - A");
        valuesView(editor)->setCurrentIndex(valuesView(editor)->model()->index(0, 0));
        button(editor, "tb_deleteItem")->click();
        // Selecting B swaps the entries shown; the return to A must show the edited list and not
        // read the stored one again.
        QCOMPARE(showList(editor, " - B"), QStringList{"b1"});
        QCOMPARE(showList(editor, " - A"), QStringList{"a2"});
        pushButton(editor, "pushButtonOk")->click();
    }
    QCOMPARE(storedEntries("A", "simple"), QStringList{"a2"});
    QCOMPARE(storedEntries("B", "simple"), QStringList{"b1"});
    // B was shown but not changed, so it is not written and gets no update time.
    QVERIFY(!QSettings().contains(listKey("B", "simple", "updateTime")));
}

// Reordering entries by dragging them is a change like any other: OK stores the new order, and
// Cancel asks before it drops it.
void TestCompletion::editorDragReorderIsStored()
{
    writeCompleterValues(5, QStringLiteral("Baustoffe"), QStringLiteral("Einheit"), {"m", "kg", "t"});
    {
        CompleterEditor editor;
        editor.show();
        // The test waits for an active window, and showing alone need not make it active.
        QApplication::setActiveWindow(&editor);
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        QCOMPARE(showList(editor, " - Baustoffe - Einheit"), (QStringList{"m", "kg", "t"}));
        QListView *values = valuesView(editor);
        // The list view moves a dragged entry with the model's moveRow (the test platform has
        // no drag and drop of its own to carry a real drag).
        QVERIFY(values->dragDropMode() == QAbstractItemView::InternalMove);
        // Moves row 2 in front of row 0, which turns m, kg, t into t, m, kg. The call returns
        // false for a model that does not support moving.
        QVERIFY(values->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
        QStringList order;
        for (int r = 0; r < values->model()->rowCount(); ++r)
            order << values->model()->index(r, 0).data().toString();
        QCOMPARE(order, (QStringList{"t", "m", "kg"}));
        ScriptedPrompt prompt;
        // Abort keeps the dialog open, so the same change can be stored with OK afterwards.
        prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
        pushButton(editor, "pushButtonCancel")->click();
        QVERIFY(prompt.saw(QStringLiteral("Sollen die Änderungen verworfen werden?")));
        QVERIFY(editor.isVisible());
        pushButton(editor, "pushButtonOk")->click();
    }
    QCOMPARE(storedEntries("Baustoffe", "Einheit"), (QStringList{"t", "m", "kg"}));
}

void TestCompletion::editorGeometryVersion()
{
    // An older layout version: its stored geometry must not be used, and the dialog opens with its
    // standard size instead.
    QSettings().setValue(QStringLiteral("Geometries/CompleterEditor/Version"), 2);
    {
        CompleterEditor editor;
        QCOMPARE(editor.size(), QSize(758, 397));
        // The size is written when the editor is destroyed, so the block has to end before the
        // settings are read.
        editor.resize(900, 500);
    }
    QSettings s;
    QCOMPARE(s.value(QStringLiteral("Geometries/CompleterEditor/Version")).toInt(), 3);
    QVERIFY(!s.value(QStringLiteral("Geometries/CompleterEditor/Geometry")).toByteArray().isEmpty());
    QVERIFY(s.contains(QStringLiteral("Geometries/CompleterEditor/HeaderFieldsV")));
    // The version now stored is the current one, so this second dialog takes over the 900 x 500 of
    // the first.
    CompleterEditor again;
    QCOMPARE(again.size(), QSize(900, 500));
}

HNX_TEST_MAIN(TestCompletion)
#include "tst_completion.moc"
