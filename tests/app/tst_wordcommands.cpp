// The main window's spell-checking switch and check command, the set-up of the completion word
// lists and the list editor command.

#include "completereditor.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxmainwindow.h"
#include "hnxsettingkeys.h"
#include "hnxspellcheckercompletertextedit.h"
#include "hnxspellcheckertextedit.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxwindowtestcase.h"
#include "spellchecker.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace
{
// Settings prefix of the lists for language 42, the language setUp() stores. The helpers below put
// it in front of their keys, so the two numbers have to change together.
const QString Group = QStringLiteral("completer_42/");

// Looks the action up by object name. findChild() gives null for an unknown name and the tests use
// the result directly, so the name has to match the one in the window.
QAction *action(QWidget *w, const char *name)
{
    return w->findChild<QAction *>(QLatin1String(name));
}

// Number of misspelling marks the highlighter left in an editor.
int marks(QTextEdit *edit)
{
    // A syntax highlighter keeps its formats in the layout of each text block, not in the
    // document's own character formats, so the layouts are searched. Each range with a wavy
    // underline counts as one mark.
    int n = 0;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange &r : b.layout()->formats())
            n += r.format.underlineStyle() == QTextCharFormat::WaveUnderline ? 1 : 0;
    return n;
}

// A missing key gives an invalid variant, which reads as 0 or false. Where that could pass for a
// real value, the tests ask isValid() instead.
QVariant stored(const QString &key)
{
    return QSettings().value(Group + key);
}

// Stores one list of the current language the way an older version left it.
void storeList(const QString &table, const QString &field, const QVariantMap &values, const QStringList &entries = {})
{
    // Has to run before makeWindow(), because the window corrects and loads the lists while it is
    // built. With table "Baustoffe" and field "Einheit" the value regIdx ends up under
    // completer_42/Baustoffe/Einheit/regIdx.
    QSettings settings;
    settings.beginGroup(Group + table + QLatin1Char('/') + field);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
    // Without entries no array is written at all, so the list has its values but no "values"
    // group.
    if (!entries.isEmpty()) {
        // QSettings numbers array items from 1 in its keys: "m³" and "kg" become values/1/centry
        // and values/2/centry, with values/size set to 2.
        settings.beginWriteArray(QStringLiteral("values"), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("centry"), entries.at(i));
        }
        settings.endArray();
    }
}

// Reads the list from the settings, not from a completer, so a test can tell what was written from
// what a field merely holds in memory. A missing array has size 0, so a list never stored and an
// emptied one both come back empty.
QStringList storedEntries(const QString &table, const QString &field)
{
    QSettings settings;
    settings.beginGroup(Group + table + QLatin1Char('/') + field);
    QStringList out;
    const int size = settings.beginReadArray(QStringLiteral("values"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        out << settings.value(QStringLiteral("centry")).toString();
    }
    settings.endArray();
    return out;
}

// Entries of the list editor's list whose title ends with the given list name.
QStringList editorEntries(CompleterEditor *editor, const QString &list)
{
    // Works on the open editor through its two views: the row of the list is made current in the
    // field table, then the entries are read from the value view.
    auto *fields = editor->findChild<QTableView *>(QStringLiteral("tvFields"));
    QAbstractItemModel *m = fields->model();
    for (int i = 0; i < m->rowCount(); ++i) {
        if (!m->index(i, 0).data().toString().endsWith(list))
            continue;
        // The row is selected before the value view is asked for its model, since the view shows
        // the entries of the current list. A view without a model counts as an empty list.
        fields->setCurrentIndex(m->index(i, 0));
        QStringList out;
        QAbstractItemModel *values = editor->findChild<QAbstractItemView *>(QStringLiteral("lvValues"))->model();
        for (int r = 0; values && r < values->rowCount(); ++r)
            out << values->index(r, 0).data().toString();
        return out;
    }
    // A marker instead of an empty list, so that a wrong list name cannot pass for a list without
    // entries.
    return {QStringLiteral("<no such list>")};
}
} // namespace

// Each test prepares the settings and, where needed, a spell checker, and only then builds the
// window, because the window reads both while it starts. What a command did is checked in up to
// three places: the widgets, the stored settings and the messages a ScriptedPrompt recorded. The
// checker belongs to this class, while g_spellChecker only points to it.
class TestWordCommands : public HNXWindowTestCase
{
    Q_OBJECT

    std::unique_ptr<SpellChecker> checker;

    // Loads the fixture dictionary and sets the state before the checker becomes visible through
    // g_spellChecker, so a window built afterwards finds it complete. When loading fails the
    // global pointer is left as it was and false is returned, which the tests turn into a failure.
    bool useChecker(bool active)
    {
        checker = std::make_unique<SpellChecker>(QString());
        if (!checker->load(hnxtest::fixture(QStringLiteral("spell/latin1"))))
            return false;
        checker->setActive(active);
        g_spellChecker = checker.get();
        return true;
    }

protected:
    // The language decides which settings group the window uses for its lists, so it has to be
    // stored before a test builds one.
    void setUp() override { HNXSettingKeys::language.setValue(42); }
    void tearDown() override
    {
        // The global pointer is cleared before the checker it points to is destroyed. The windows
        // are local to the tests and gone by now.
        g_spellChecker = nullptr;
        checker.reset();
    }

private slots:
    void commandsAreEnabled()
    {
        // No checker is set up here, so the two spell-checking commands have to be enabled without
        // a dictionary as well.
        auto w = makeWindow();
        for (const char *name : {"actionStartSpellChecking", "actionStartSpellCheckerDialog", "actionVorschlagtexte"})
            QVERIFY2(action(w.get(), name)->isEnabled(), name);
    }

    // ---- spell checking on and off ----------------------------------------------------------------

    void spellSwitch_data()
    {
        QTest::addColumn<bool>("startActive");
        QTest::newRow("starts on") << true;
        QTest::newRow("starts off") << false;
    }

    // The text of the command names what the next trigger will do, not the present state. Both
    // directions are run from both starting states, and after each trigger the checker, the text
    // and the stored setting must agree.
    void spellSwitch()
    {
        QFETCH(bool, startActive);
        QVERIFY(useChecker(startActive));
        auto w = makeWindow();
        QAction *toggle = action(w.get(), "actionStartSpellChecking");
        const QString on = QStringLiteral("Rechtschreibprüfung aus"); // the command then switches it off
        const QString off = QStringLiteral("Rechtschreibprüfung ein");
        QCOMPARE(toggle->text(), startActive ? on : off);

        ScriptedPrompt prompt;
        for (int round = 1; round <= 2; ++round) {
            // Round 1 turns the starting state over and round 2 brings it back. Starting on, the
            // first trigger gives false and the text ending in "ein", the second gives true and
            // the text ending in "aus".
            const bool expected = round == 1 ? !startActive : startActive;
            toggle->trigger();
            QCOMPARE(g_spellChecker->isActive(), expected);
            QCOMPARE(toggle->text(), expected ? on : off);
            // A missing setting could read as false and match the switched-off state by chance, so
            // its existence is checked separately.
            QVERIFY(HNXSettingKeys::spellCheckerActive.exists());
            QCOMPARE(HNXSettingKeys::spellCheckerActive.toBool(), expected);
        }
        QVERIFY(prompt.messages().isEmpty());
    }

    void spellSwitchWithoutDictionary()
    {
        // useChecker() is not called, so there is no checker to switch. The command has to report
        // that with one error message, show the text for a switched-off checker and store nothing.
        auto w = makeWindow();
        QAction *toggle = action(w.get(), "actionStartSpellChecking");
        QCOMPARE(toggle->text(), QStringLiteral("Rechtschreibprüfung ein"));
        // The text is already the expected one at this point. Setting the opposite proves that the
        // command itself puts it right.
        toggle->setText(QStringLiteral("Rechtschreibprüfung aus")); // whatever it showed before
        ScriptedPrompt prompt;
        toggle->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().at(0).kind, HNXMessageRequest::Critical);
        QCOMPARE(prompt.title(0), QStringLiteral("Fehler"));
        QCOMPARE(prompt.text(0), QStringLiteral("Das Modul Rechtschreibprüfung ist nicht geladen!"));
        QCOMPARE(toggle->text(), QStringLiteral("Rechtschreibprüfung ein"));
        QVERIFY(!HNXSettingKeys::spellCheckerActive.exists());
    }

    void switchRehighlightsTheReportEditor()
    {
        // The checker starts switched off, so the text is entered without marks. It is not touched
        // again, so the marks that come and go can only stem from the switch.
        QVERIFY(useChecker(false));
        auto w = makeWindow();
        auto *field = w->findChild<HNXSpellCheckerCompleterTextEdit *>(QStringLiteral("entrydataProgress"));
        QVERIFY(field);
        field->setPlainText(QStringLiteral("Grösse Haus Strase"));
        QCOMPARE(marks(field), 0);
        action(w.get(), "actionStartSpellChecking")->trigger();
        // "Grösse" and "Strase" are marked, "Haus" is not.
        QCOMPARE(marks(field), 2);
        action(w.get(), "actionStartSpellChecking")->trigger();
        QCOMPARE(marks(field), 0);
    }

    // ---- spell-check dialog for the focused field ---------------------------------------------------

    void spellDialogForFocusedField_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("report field") << "report field";
        QTest::newRow("spell-checking edit") << "spell edit";
        QTest::newRow("line edit") << "line edit";
        QTest::newRow("nothing") << "nothing";
    }

    // The command checks the edit that has the focus and shows a message when the focused widget
    // cannot be checked. Each row gives the focus to another kind of widget and expects exactly
    // one message, whose parent or kind tells which way was taken.
    void spellDialogForFocusedField()
    {
        QFETCH(QString, focused);
        QVERIFY(useChecker(true));
        auto w = makeWindow();
        // Every spell-checking edit holds correct text: a check that ran shows only its summary.
        for (QTextEdit *edit : w->findChildren<HNXSpellCheckerCompleterTextEdit *>())
            edit->setPlainText(QStringLiteral("Haus Garten"));
        // These two edits have no parent, so each is a window of its own outside the main window.
        // The command has to find the focused widget across the whole application.
        HNXSpellCheckerTextEdit spellEdit;
        spellEdit.setPlainText(QStringLiteral("Baustelle Estrich"));
        QLineEdit lineEdit;

        QWidget *target = nullptr;
        if (focused == QLatin1String("report field"))
            target = w->findChild<HNXSpellCheckerCompleterTextEdit *>(QStringLiteral("entrydataProgress"));
        else if (focused == QLatin1String("spell edit"))
            target = &spellEdit;
        else if (focused == QLatin1String("line edit"))
            target = &lineEdit;
        // For the two free edits window() is the edit itself, for the report field it is the main
        // window. The "nothing" row has no target and uses the main window too.
        QWidget *window = target ? target->window() : w.get();
        window->show();
        QApplication::setActiveWindow(window);
        // A widget becomes the application's focus widget only in the active window, so activation
        // is awaited before the focus is set.
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (target) {
            target->setFocus();
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), target, hnxtest::hangGuard());
        } else {
            // Focus on the window itself stands for no input field being focused.
            w->setFocus();
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget *>(w.get()),
                                      hnxtest::hangGuard());
        }

        // Created after the focus is settled and before the command runs, so the one message
        // counted below belongs to the command.
        ScriptedPrompt prompt;
        action(w.get(), "actionStartSpellCheckerDialog")->trigger();
        QCOMPARE(prompt.messages().size(), 1);
        const HNXMessageRequest &box = prompt.messages().at(0);
        QCOMPARE(prompt.title(0), QStringLiteral("Rechtschreibprüfung"));
        // The cast gives null both for the line edit and for the missing target, so these two rows
        // share the branch in which no check is possible.
        if (qobject_cast<QTextEdit *>(target)) {
            QCOMPARE(box.parent, target); // the focused edit ran its check, no other one
            QCOMPARE(prompt.text(0), QStringLiteral("Die Rechtschreibprüfung konnte keinen Fehler finden."));
        } else {
            QCOMPARE(box.kind, HNXMessageRequest::Information);
            QCOMPARE(prompt.text(0), QStringLiteral("keine Rechtschreibprüfung für das aktive Eingabefeld möglich!"));
        }
        // The edit was connected for this one check only.
        emit w->signal_startSpellCheckerDialog();
        // An edit still connected would have run its check again and added a second message.
        QCOMPARE(prompt.messages().size(), 1);
    }

    // ---- completion lists ---------------------------------------------------------------------------

    void columnListsAreSetUp_data()
    {
        // Each row names a table by its kind number and a column by its database name, then the
        // names under which the list is stored and its expected tab index. The settings keys are
        // built from the displayed table and column names, not from the database names.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("regIdx");
        QTest::newRow("workforce") << 0 << "comment" << "Bau-Besetzung" << "Tagewerk" << 1;
        QTest::newRow("time recording") << 23 << "person_type" << "Zeiterfassung" << "Personen" << 1;
        QTest::newRow("directives") << 8 << "description" << "Weisungen" << "Beschreibung" << 3;
        QTest::newRow("measure photos") << 25 << "comment" << "Bilder Baumaßnahmen" << "Kommentar" << 3;
        QTest::newRow("materials") << 11 << "unit" << "Baustoffe" << "Einheit" << 5;
        QTest::newRow("equipment") << 24 << "downtime_reasons" << "Geräte und Maschinen" << "Stillstandsgründe"
                                   << 7;
        // The empty field name skips the comparison of the header; the key is then built from
        // whatever header the model gives.
        QTest::newRow("defects") << 3 << "roombook_number" << "Mängel" << QString() << 2;
    }

    void columnListsAreSetUp()
    {
        QFETCH(int, kind);
        QFETCH(QString, column);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, regIdx);
        auto w = makeWindow();
        HNXSqlTableModel *model = nullptr;
        // Models are told apart by their kind number. The object name is compared afterwards,
        // because it is the first part of the settings key.
        for (HNXSqlTableModel *m : w->findChildren<HNXSqlTableModel *>())
            if (m->tableKind() == kind)
                model = m;
        QVERIFY(model);
        QCOMPARE(model->objectName(), table);
        // fieldIndex() gives -1 for an unknown column. The index found is also the value expected
        // under columnID.
        const int index = model->fieldIndex(column);
        QVERIFY(index >= 0);
        const QString header = model->headerData(index, Qt::Horizontal).toString();
        if (!field.isEmpty())
            QCOMPARE(header, field);
        // For the materials row this gives "Baustoffe/Einheit/", and the tab index 5 is then
        // expected under completer_42/Baustoffe/Einheit/regIdx.
        const QString list = table + QLatin1Char('/') + header + QLatin1Char('/');
        QCOMPARE(stored(table + QStringLiteral("/tableID")).toInt(), kind);
        QCOMPARE(stored(list + QStringLiteral("columnID")).toInt(), index);
        QCOMPARE(stored(list + QStringLiteral("regIdx")).toInt(), regIdx);
        QCOMPARE(stored(list + QStringLiteral("enabled")).toBool(), true);
    }

    // Lists stored by older versions keep their entries; a wrong table number is put right, a
    // tab index only where it is forced.
    void existingColumnListsAreCorrected()
    {
        // Two lists are left in different states. "Baustoffe" has the wrong table number 99, no
        // column number and tab index 6, although a new list gets 5. "Weisungen" has the right
        // table number 8, tab index 6 and is switched off.
        QSettings().setValue(Group + QStringLiteral("Baustoffe/tableID"), 99);
        storeList(QStringLiteral("Baustoffe"), QStringLiteral("Einheit"), {{"regIdx", 6}}, {"m³", "kg"});
        storeList(QStringLiteral("Weisungen"), QStringLiteral("Beschreibung"),
                  {{"regIdx", 6}, {"columnID", 3}, {"enabled", false}}, {"Bauzaun stellen"});
        QSettings().setValue(Group + QStringLiteral("Weisungen/tableID"), 8);
        auto w = makeWindow();
        QCOMPARE(stored(QStringLiteral("Baustoffe/tableID")).toInt(), 11);
        // The 6 survives here, while the same 6 becomes 3 for "Weisungen" below: only that list
        // has its tab index forced.
        QCOMPARE(stored(QStringLiteral("Baustoffe/Einheit/regIdx")).toInt(), 6);
        QVERIFY(stored(QStringLiteral("Baustoffe/Einheit/columnID")).isValid());
        QCOMPARE(storedEntries(QStringLiteral("Baustoffe"), QStringLiteral("Einheit")), QStringList({"m³", "kg"}));
        QCOMPARE(stored(QStringLiteral("Weisungen/Beschreibung/regIdx")).toInt(), 3);
        // Correcting the tab index must not switch the list back on.
        QCOMPARE(stored(QStringLiteral("Weisungen/Beschreibung/enabled")).toBool(), false);
        QCOMPARE(storedEntries(QStringLiteral("Weisungen"), QStringLiteral("Beschreibung")),
                 QStringList({"Bauzaun stellen"}));
    }

    // The correction depends on both the list and the stored index. A 3 becomes 4 for "Prüfungen"
    // and "Notizen" but stays for "Leistungsstand", and a 4 becomes 3 for "Eingriffe". The "kept"
    // rows make sure that right values are not moved.
    void formListTabIsCorrected_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("storedIdx");
        QTest::addColumn<int>("expected");
        QTest::newRow("tests 3 to 4") << "Prüfungen" << 6 << 3 << 4;
        QTest::newRow("notes 3 to 4") << "Notizen" << 9 << 3 << 4;
        QTest::newRow("interventions 4 to 3") << "Eingriffe" << 7 << 4 << 3;
        QTest::newRow("interventions 3 kept") << "Eingriffe" << 7 << 3 << 3;
        QTest::newRow("tests 4 kept") << "Prüfungen" << 6 << 4 << 4;
        QTest::newRow("progress 3 kept") << "Leistungsstand" << 5 << 3 << 3;
    }

    void formListTabIsCorrected()
    {
        QFETCH(QString, list);
        QFETCH(int, column);
        QFETCH(int, storedIdx);
        QFETCH(int, expected);
        // These lists belong to single form fields, so "simple" takes the place of a column name.
        // The table number is left out on purpose; the window has to add it.
        storeList(list, QStringLiteral("simple"), {{"regIdx", storedIdx}, {"columnID", column}}, {"geprüft"});
        auto w = makeWindow();
        QCOMPARE(stored(list + QStringLiteral("/simple/regIdx")).toInt(), expected);
        QCOMPARE(stored(list + QStringLiteral("/tableID")).toInt(), 14); // written for the list missing it
        QCOMPARE(storedEntries(list, QStringLiteral("simple")), QStringList{"geprüft"});
        // The settings alone would not show that the running window uses the corrected index, so
        // the completer of this list is checked as well.
        HNXCompleter *completer = nullptr;
        for (HNXCompleter *c : w->findChildren<HNXCompleter *>())
            if (c->tableName() == list)
                completer = c;
        QVERIFY(completer);
        QCOMPARE(completer->listRegIdx(), expected);
        QCOMPARE(completer->entries(), QStringList{"geprüft"});
    }

    // ---- list editor --------------------------------------------------------------------------------

    void listEditor_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    // Switches all lists off in the editor and then accepts or cancels. Accepting has to reach
    // both the settings and the fields; cancelling has to leave both as they were, after one
    // question about discarding the changes.
    void listEditor()
    {
        QFETCH(bool, accept);
        auto w = makeWindow();
        auto *wind = w->findChild<HNXCompleterLineEdit *>(QStringLiteral("entrydataEnvWeather3"));
        auto *progress = w->findChild<HNXSpellCheckerCompleterTextEdit *>(QStringLiteral("entrydataProgress"));
        QVERIFY(wind && wind->completer() && progress && progress->completer());
        // Kept to compare the pointer after a cancel. After accepting, the line edit has dropped
        // this completer, so it must not be used any more.
        HNXCompleter *windBefore = wind->completer();
        QVERIFY(windBefore->entries().contains(QStringLiteral("böig")));

        // Forgetting a suggestion in the pop-up is not written at once.
        QAbstractItemView *popup = windBefore->popup();
        // The prefix narrows the suggestions to "böig", which makes row 0 the entry to delete. The
        // key goes straight to the pop-up, which need not be visible for that.
        windBefore->setCompletionPrefix(QStringLiteral("bö"));
        popup->setCurrentIndex(windBefore->completionModel()->index(0, 0));
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(popup, &del);
        QVERIFY(!windBefore->entries().contains(QStringLiteral("böig")));
        QVERIFY(storedEntries(QStringLiteral("Witterung Wind"), QStringLiteral("simple")).contains("böig"));

        ScriptedPrompt prompt;
        if (!accept)
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok); // discard the changes on cancel
        QStringList shownWind;
        bool ran = false;
        // Queued before the command, because trigger() blocks until the editor closes. A failing
        // QVERIFY in here leaves only the lambda, so the flag "ran" tells the test whether the
        // editor was really found.
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<CompleterEditor *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            ran = true;
            shownWind = editorEntries(editor, QStringLiteral("Witterung Wind"));
            editor->findChild<QToolButton *>(QStringLiteral("tb_allCompletersOff"))->click();
            editor->findChild<QPushButton *>(accept ? "pushButtonOk" : "pushButtonCancel")->click();
        });
        action(w.get(), "actionVorschlagtexte")->trigger();
        QVERIFY(ran);
        // "böig" is missing although the settings still held it just before the command, so the
        // editor has to take account of words forgotten in the pop-up.
        QCOMPARE(shownWind, QStringList({"windstill", "windig", "stürmisch"}));
        QVERIFY(w->findChildren<CompleterEditor *>().isEmpty());
        QCOMPARE(prompt.messages().size(), accept ? 0 : 1);

        // Accepting stores the lists as switched off, cancelling leaves them on.
        QCOMPARE(stored(QStringLiteral("Witterung Wind/simple/enabled")).toBool(), !accept);
        if (accept) {
            // The line edits built their completers anew: a switched-off list gives none.
            QVERIFY(!wind->completer());
            // Unlike the line edit, the text edit keeps a completer object, whose list is merely
            // disabled.
            QVERIFY(!progress->completer()->isListEnabled());
        } else {
            QCOMPARE(wind->completer(), windBefore);
            QVERIFY(progress->completer()->isListEnabled());
        }
    }

    // "Zurücksetzen" is written at once and stays, also when the editor is then cancelled: the
    // fields offer the built-in lists, and passing through a field that still shows a text learnt
    // before, or closing the program, brings none of the old words back.
    void resetStaysAfterCancel()
    {
        // Teaches two fields a word each, resets all lists in the editor, cancels it and then
        // tries the ways by which the old words could return: leaving a field that still shows
        // them, and closing the window.
        auto w = makeWindow();
        w->show();
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto *clouds = w->findChild<HNXCompleterLineEdit *>(QStringLiteral("entrydataEnvWeather1"));
        auto *progress = w->findChild<HNXSpellCheckerCompleterTextEdit *>(QStringLiteral("entrydataProgress"));
        auto *temperature = w->findChild<QLineEdit *>(QStringLiteral("entrydataEnvTemperature"));
        QVERIFY(clouds && clouds->completer() && progress && progress->completer() && temperature);
        // The progress text lies on the first tab of the report form.
        for (QTabWidget *tabs = nullptr; !tabs;) {
            // Climbs from the field to the nearest enclosing tab widget. QVERIFY ends the test
            // when there is none, so the outer loop runs only once.
            for (QWidget *p = progress->parentWidget(); p && !tabs; p = p->parentWidget())
                tabs = qobject_cast<QTabWidget *>(p);
            QVERIFY(tabs);
            tabs->setCurrentIndex(0);
        }
        // A hidden widget cannot receive the focus, which passThrough needs.
        QVERIFY(progress->isVisible());
        // The report list takes the focus once when the first report is shown.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // Focuses a field, types and moves on to the temperature field, since a text is learnt
        // when its field is left. With empty keys it only passes through. Events are processed
        // after each change of focus so that its effects are complete on return.
        const auto passThrough = [&](QWidget *field, const QString &keys) {
            field->setFocus();
            QApplication::processEvents();
            QVERIFY(field->hasFocus());
            QTest::keyClicks(field, keys);
            temperature->setFocus();
            QApplication::processEvents();
        };
        passThrough(clouds, QStringLiteral("Dunst"));
        passThrough(progress, QStringLiteral("Mauern im EG"));
        const QString clouded = QStringLiteral("Witterung Bewölkung");
        const QString progressList = QStringLiteral("Leistungsstand");
        // Learnt words are in the settings as soon as the field is left. This makes sure there is
        // something for the reset to remove.
        QVERIFY(storedEntries(clouded, QStringLiteral("simple")).contains("Dunst"));
        QVERIFY(storedEntries(progressList, QStringLiteral("simple")).contains("Mauern im EG"));

        ScriptedPrompt prompt;
        // The answer is prepared before the editor opens, because the reset button asks while the
        // queued lambda is running.
        prompt.answer("Alle Completer werden auf den Auslieferungszustand", QMessageBox::Ok); // reset all lists
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto *editor = qobject_cast<CompleterEditor *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            ran = true;
            editor->findChild<QToolButton *>(QStringLiteral("tb_resetDefaults"))->click();
            // Cancelling comes right after the reset, so nothing but the reset itself can have
            // written the lists checked below.
            editor->findChild<QPushButton *>(QStringLiteral("pushButtonCancel"))->click();
        });
        action(w.get(), "actionVorschlagtexte")->trigger();
        QVERIFY(ran);
        QVERIFY(prompt.saw(QStringLiteral("Alle Completer werden auf den Auslieferungszustand zurückgesetzt.")));
        const QStringList builtIn{"wolkenlos", "heiter", "wolkig", "stark bewölkt", "bedeckt"};
        // The clouds list goes back to its five built-in words, the progress list to none, so
        // "Dunst" and "Mauern im EG" are gone.
        QCOMPARE(storedEntries(clouded, QStringLiteral("simple")), builtIn);
        QCOMPARE(storedEntries(progressList, QStringLiteral("simple")), QStringList());

        // The pop-up offers the reset list.
        clouds->completer()->setCompletionPrefix(QString());
        // An empty prefix matches every entry, so the completion model lists all the field would
        // offer. The settings alone would not show that the completer was refreshed.
        QStringList offered;
        for (int r = 0; r < clouds->completer()->completionModel()->rowCount(); ++r)
            offered << clouds->completer()->completionModel()->index(r, 0).data().toString();
        QCOMPARE(offered, builtIn);

        // The fields still show the texts; passing through them without typing learns nothing.
        QApplication::setActiveWindow(w.get());
        // The modal editor had taken over the active window, and without an active window the
        // fields would not get the focus.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        passThrough(clouds, QString());
        passThrough(progress, QString());
        QCOMPARE(storedEntries(clouded, QStringLiteral("simple")), builtIn);
        QCOMPARE(storedEntries(progressList, QStringLiteral("simple")), QStringList());
        // The window is closed while the field with the old text has the focus, so closing also
        // counts as leaving that field.
        progress->setFocus();
        QApplication::processEvents();
        w->close();
        // The window is destroyed before the last look at the settings, so that anything written
        // on closing or destruction is covered too.
        w.reset();
        g_mainWindow = nullptr;
        QCOMPARE(storedEntries(clouded, QStringLiteral("simple")), builtIn);
        QCOMPARE(storedEntries(progressList, QStringLiteral("simple")), QStringList());
    }
};

HNX_TEST_MAIN(TestWordCommands)
#include "tst_wordcommands.moc"
