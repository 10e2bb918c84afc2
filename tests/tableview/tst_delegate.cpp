/*
 * Works the cell editors of the report tables as a user would and checks what reaches the model
 * and the stored diary. setUp() creates a document with known rows; a case then takes a model of
 * report 1, shows it with makeView(), opens an editor, types, and leaves it through commit() or
 * through real keys and clicks. An edit stays in the model until submitAllLogged(), so that call
 * comes before stored() looks for it. The cases share one view member, and makeView() replaces it,
 * which ends the view and the editors of the call before. Rows changed by SQL after a model has
 * read them need a select() on that model.
 */
#include "cmfcompanycombobox.h"
#include "hnxcompanychoices.h"
#include "hnxcompleter.h"
#include "hnxcompleterlineedit.h"
#include "hnxcompletertextedit.h"
#include "documenttestutil.h"
#include "hnxcompanydialog.h"
#include "hnxcompanyformat.h"
#include "hnxdateedit.h"
#include "hnxitemdelegate.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtimeedit.h"
#include "hnxpaths.h"
#include "spellchecker.h"
#include "spelldialoganswerer.h"
#include "tablefixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextEdit>

using namespace tablefixture;

namespace {

// One row in each table the cases below edit, all of report 1.
const char *const kRows[] = {
    "INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, man_hours, pos) "
    "VALUES (10, 1, 3, 'Mauern', 4, '4 Maurer', 32, 1)",
    "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, person_type, time_from, time_to, "
    "breaks, hours, pos) VALUES (40, 1, 10, 1, 'Maurer', '07:00:00', NULL, 30, 2.5, 1)",
    "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, roombook_number, pos, "
    "image_cnt) VALUES (20, 1, 2, 'Riss', 3, NULL, '', '', 1, 0)",
    "INSERT INTO entry_constructionmaterial (id, entry_id, material, quantity, unit, process, company_id, "
    "material_temperature, conditions, workflow, note, document, pos) "
    "VALUES (50, 1, 'Beton', 2.0, 'm3', '', 3, 0, '', '', '', '', 1)",
    "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, exit_time, "
    "operating_time, downtime, downtime_reasons, comment, pos) "
    "VALUES (60, 1, 'Bagger', '', 3, '22:30:00', NULL, NULL, NULL, '', '', 1)",
    "INSERT INTO entry_concern (id, entry_id, description, company_id, pos) VALUES (70, 1, 'Statik', 3, 1)",
    "INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) VALUES (80, 1, 1, '', 1)",
    "INSERT INTO entry_task (id, entry_id, type, description, company_id, pos) VALUES (81, 1, 1, 'Weisung', 3, 1)",
    "INSERT INTO entry_telephone_notice (id, entry_id, description, company_id, time, pos) "
    "VALUES (82, 1, 'Anruf', 2, '09:00:00', 1)",
};

// Maps the table names of the data rows to models of report 1; "company" has no report and gives
// the company list. An unknown name gives null, which the callers use unchecked, so a new table in
// a data row needs a branch here too.
HNXSqlTableModel *sectionModel(HNXDocument &doc, const QString &table)
{
    if (table == "entry_workforce")
        return doc.modelEntryWorkforce(1);
    if (table == "entry_time_recording")
        return doc.modelEntryTimeRecording(1);
    // The row that kRows puts into entry_progress has type 2, and this is the model that shows it.
    if (table == "entry_progress")
        return doc.modelEntryObstruction(1);
    if (table == "entry_constructionmaterial")
        return doc.modelEntryConstructionmaterial(1);
    if (table == "entry_equipment")
        return doc.modelEntryEquipment(1);
    if (table == "entry_concern")
        return doc.modelEntryConcern(1);
    if (table == "entry_attendee")
        return doc.modelEntryAttendee(1);
    if (table == "entry_task")
        return doc.modelEntryDirective(1);
    if (table == "entry_telephone_notice")
        return doc.modelEntryTelephoneNotice(1);
    if (table == "company")
        return doc.modelCompany2();
    return nullptr;
}

// Replaces the whole content of an editor. Everything is selected first, so the first accepted key
// overwrites the old text; if every key is refused, the old text is still there.
void typeInto(QWidget *editor, const QString &keys)
{
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // Typing nothing would leave the selected text standing, so an empty string needs Delete to
    // clear the editor.
    if (keys.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, keys);
}

// Answers the person/company dialog once it runs modally.
void answerCompanyDialog(const QString &company, const QString &name, const QString &type, bool accept,
                         bool person = false)
{
    // The modal dialog blocks whoever opens it, so the answer has to be queued before that. The
    // timer then fires inside the dialog's own event loop. The arguments are captured by value
    // because this function has long returned by then.
    QTimer::singleShot(0, [=] {
        auto *dialog = qobject_cast<HNXCompanyDialog *>(QApplication::activeModalWidget());
        // The timer fires once. If events are processed before the dialog is up, the answer is
        // used up here and a dialog opened later waits without one, so call this directly before
        // the step that opens it.
        if (!dialog)
            return;
        // Only the switch to a person is made here. In the telephone note the dialog makes a
        // company of its entry when this button is left alone.
        if (person)
            dialog->findChild<QRadioButton *>("rdBt_addPerson")->setChecked(true);
        dialog->findChild<QLineEdit *>("le_company")->setText(company);
        dialog->findChild<QLineEdit *>("le_name")->setText(name);
        dialog->findChild<QLineEdit *>("le_type")->setText(type);
        dialog->findChild<QPushButton *>(accept ? "pBt_ok" : "pBt_cancel")->click();
    });
}

QStringList itemTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Picks an entry in the open list with the keyboard, as a user may.
void choose(QComboBox *box, int item)
{
    QAbstractItemView *list = box->view();
    // Company editors open their list by themselves, so it is often visible already.
    if (!list->isVisible())
        box->showPopup();
    list->setCurrentIndex(list->model()->index(item, 0));
    // Return in the list counts as a choice by the user, and the box emits activated(). Setting
    // the index of the box by code would change the text without that signal.
    QTest::keyClick(list, Qt::Key_Return);
}


// A key as the window system delivers it: to the open pop-up (a completion list) when there is
// one, else to the widget with the focus.
void keyAsUser(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Noted before the key is sent, because the key may close the pop-up or the editor and take
    // the focus away with it.
    QWidget *window = QApplication::focusWidget() ? QApplication::focusWidget()->window() : QApplication::activeWindow();
    QWidget *target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    // The target is null when there is neither a pop-up nor a focus widget, so the caller must
    // have put the focus somewhere first.
    QTest::keyClick(target, key, modifiers);
    // A desktop gives the window its activation back when a pop-up closes; the offscreen
    // platform does not.
    QApplication::processEvents();
    // Nothing is activated while another window is active or a pop-up is still open, since that
    // would take the input away from it.
    if (window && !QApplication::activeWindow() && !QApplication::activePopupWidget()) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }
}

// Text typed as a user does, a line break by Return.
void typeAsUser(const QString &text)
{
    // The focus widget is looked up for each character, because a key before it may have moved the
    // focus.
    for (const QChar c : text) {
        // Return goes the other way, through keyAsUser(), so that an open completion list gets it
        // first as it would on a desktop.
        if (c == QLatin1Char('\n'))
            keyAsUser(Qt::Key_Return);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}
} // namespace

// Slots come in pairs where a case has data: the slot ending in _data fills a table, and the slot
// of the same name runs once for each row and reads it with QFETCH. The types named in QFETCH must
// be those given to addColumn().
class TestDelegate : public HNXTestCase
{
    Q_OBJECT
protected:
    // fill() has to run before the rows of kRows go in: it empties the company and entry tables,
    // and kRows refers to report 1 and to the companies 1, 2 and 3 that it creates.
    void setUp() override
    {
        QVERIFY(m_doc.create());
        QVERIFY(fill(m_doc));
        // The order inside kRows counts as well: the time recording names workforce row 10, which
        // stands before it.
        for (const char *sql : kRows)
            QVERIFY(doctest::exec(QString::fromUtf8(sql)));
        // The settings' default formats: "Müller GmbH (Rohbau)", "Meier (Bauherr)".
        setCompanyFormatField1(0);
        // The formats are global settings, so they are set for every case. The fields are found by
        // column name. With company and type chosen, address 4 reads "Strom AG (Elektro)", without
        // the surname Huber.
        setCompanyFormatField2(companyFieldIndex("company"));
        setCompanyFormatField3(companyFieldIndex("type"));
        setCompanyFormatField3InBrackets(true);
        setPersonFormatField4InBrackets(true);
        // Cleared last, after all the writing above, so that a true value seen later comes from
        // the case itself.
        g_documentModified = false;
    }
    void tearDown() override
    {
        // A failed check leaves its case at once, before the case can reset this pointer itself.
        // It would then point to a checker that lived on the stack of that case.
        g_spellChecker = nullptr;
        // The view goes before the document is closed, because it still shows models that come
        // from the document.
        m_view.reset();
        m_doc.close();
    }

private slots:
    void editorKindsByName_data()
    {
        // The kinds are looked up by field name, so the order of the columns in a table does not
        // matter here. With a read-only report every row expects 16, except the material document
        // with 32. The material temperature and the company id have no kind while the report can
        // be edited, but do have one when it is read-only.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("readOnlyKind"); // -1: none
        QTest::newRow("attendee person") << "entry_attendee" << "company_id" << 1 << 16;
        QTest::newRow("attendee comment") << "entry_attendee" << "comment" << 24 << 16;
        QTest::newRow("workforce company") << "entry_workforce" << "company_id" << 2 << 16;
        QTest::newRow("workforce count") << "entry_workforce" << "person_count" << 38 << 16;
        QTest::newRow("directive company") << "entry_task" << "company_id" << 3 << 16;
        QTest::newRow("directive text") << "entry_task" << "description" << 23 << 16;
        QTest::newRow("telephone person or company") << "entry_telephone_notice" << "company_id" << 17 << 16;
        QTest::newRow("telephone time") << "entry_telephone_notice" << "time" << 14 << 16;
        QTest::newRow("obstruction room") << "entry_progress" << "roomname" << 18 << 16;
        QTest::newRow("obstruction date may stay empty") << "entry_progress" << "date" << 35 << 16;
        QTest::newRow("obstruction pictures") << "entry_progress" << "image_cnt" << 51 << 16;
        QTest::newRow("material quantity") << "entry_constructionmaterial" << "quantity" << 39 << 16;
        QTest::newRow("material document") << "entry_constructionmaterial" << "document" << 31 << 32;
        QTest::newRow("material temperature") << "entry_constructionmaterial" << "material_temperature" << -1 << 16;
        QTest::newRow("breaks") << "entry_time_recording" << "breaks" << 42 << 16;
        QTest::newRow("hours") << "entry_time_recording" << "hours" << 43 << 16;
        QTest::newRow("from time") << "entry_time_recording" << "time_from" << 44 << 16;
        QTest::newRow("equipment entry") << "entry_equipment" << "entry_time" << 47 << 16;
        QTest::newRow("equipment exit") << "entry_equipment" << "exit_time" << 48 << 16;
        QTest::newRow("operating time") << "entry_equipment" << "operating_time" << 49 << 16;
        QTest::newRow("downtime") << "entry_equipment" << "downtime" << 50 << 16;
        QTest::newRow("company list") << "company" << "email" << 56 << 16;
        QTest::newRow("company id") << "company" << "id" << -1 << 16;
    }
    void editorKindsByName()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(int, kind);
        QFETCH(int, readOnlyKind);
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        const int column = model->fieldIndex(field);
        // A column without an entry comes back as -1, which lets the data rows write "no editor"
        // as a number.
        QCOMPARE(model->editorKinds(false).value(column, -1), kind);
        QCOMPARE(model->editorKinds(true).value(column, -1), readOnlyKind);
    }

    // What a user types into a cell editor (German locale) and what the diary then holds.
    void typedInputIsStored_data()
    {
        // The column "stored" holds values as SQL's quote() writes them: text in single quotes,
        // numbers bare, and the word NULL. That keeps an empty text, '', apart from no value at
        // all.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("warning"); // the text of the one box, if any
        // A date that cannot be read is replaced by the current day, so the expected value has to
        // be worked out when the test runs.
        const QString today = "'" + QDate::currentDate().toString(Qt::ISODate) + "'";
        QTest::newRow("1,5") << "entry_constructionmaterial" << "quantity" << "1,5" << "1.5" << "";
        // None of the three letters is accepted, so the selected old text remains and the 2.0 from
        // kRows is kept without a warning.
        QTest::newRow("letters are refused") << "entry_constructionmaterial" << "quantity" << "abc" << "2.0" << "";
        // This text does get into the editor but is no number in German, where the comma separates
        // the decimals. The commit warns and leaves the old value.
        QTest::newRow("point is no decimal sign") << "entry_constructionmaterial" << "quantity" << "1.5" << "2.0" << "Sie haben eine ungültigen Wert eingegeben.";
        QTest::newRow("empty quantity") << "entry_constructionmaterial" << "quantity" << "" << "NULL" << "";
        // Keys that can no longer lead to a time are dropped one by one. After "2:7" a 5 would
        // make 75 minutes, so 02:07 is stored; after "2" a 4 would make hour 24, so 02:00 is
        // stored.
        QTest::newRow("2:75 stops at 2:7") << "entry_time_recording" << "time_from" << "2:75" << "'02:07:00.000'" << "";
        QTest::newRow("24 stops at 2") << "entry_time_recording" << "time_from" << "24" << "'02:00:00.000'" << "";
        // The colon is refused at the start, the 3 is taken, and the 0 is refused because there is
        // no hour 30. What remains is 03:00.
        QTest::newRow(":30 loses its colon") << "entry_time_recording" << "time_from" << ":30" << "'03:00:00.000'" << "";
        QTest::newRow("cleared time") << "entry_time_recording" << "time_from" << "" << "NULL" << "";
        QTest::newRow("hours 0,5") << "entry_time_recording" << "hours" << "0,5" << "0.5" << "";
        QTest::newRow("32.1.2013") << "entry_progress" << "date" << "32.1.2013" << today << "Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!";
        QTest::newRow("1/2/13") << "entry_progress" << "date" << "1/2/13" << today << "Das eingegebene Datum ist nicht korrekt. Bitte verwenden Sie das Format TT.MM.JJJJ!";
        // Day and month may have one digit and the year two; 13 is read as 2013. The row before
        // has the same numbers with slashes and is turned down.
        QTest::newRow("1.2.13") << "entry_progress" << "date" << "1.2.13" << "'2013-02-01'" << "";
        QTest::newRow("empty date stays empty") << "entry_progress" << "date" << "" << "NULL" << "";
        // Durations are kept in minutes: 2:30 is 2 * 60 + 30 = 150, and 1:05 below is 65. A bare
        // "2" without minutes is not read as a duration.
        QTest::newRow("operating time 2:30") << "entry_equipment" << "operating_time" << "2:30" << "150" << "";
        QTest::newRow("operating time 2") << "entry_equipment" << "operating_time" << "2" << "NULL" << "Sie haben eine ungültigen Wert eingegeben.";
        QTest::newRow("downtime 1:05") << "entry_equipment" << "downtime" << "1:05" << "65" << "";
        // The cell does get an editor, but typing 9 into it leaves the 4 that kRows put there.
        QTest::newRow("read-only count") << "entry_workforce" << "person_count" << "9" << "4" << "";
        QTest::newRow("spaces collapse") << "entry_concern" << "description" << "Riss   im  Putz" << "'Riss im Putz'"
                                         << "";
        // An emptied text is stored as an empty string, while an emptied number, time or date
        // above becomes NULL.
        QTest::newRow("emptied text is empty") << "entry_concern" << "description" << "" << "''" << "";
    }
    void typedInputIsStored()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        QFETCH(QString, warning);
        // Set up before the editor opens, so that a message box raised at any step of the edit is
        // counted.
        ScriptedPrompt prompt;
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        HNXTableView &view = makeView(model);
        QWidget *editor = openEditor(view, view.model()->index(0, model->fieldIndex(field)));
        QVERIFY(editor);
        // The multi-line editors are always cleared with Delete first, so empty keys need no
        // branch of their own here.
        if (auto *text = qobject_cast<QTextEdit *>(editor)) {
            text->selectAll();
            QTest::keyClick(text, Qt::Key_Delete);
            QTest::keyClicks(text, keys);
        } else {
            typeInto(editor, keys);
        }
        commit(view, editor);
        QVERIFY(model->submitAllLogged());
        // The local variable hides the function of the same name, which is why the function is
        // called with its namespace.
        QCOMPARE(tablefixture::stored(m_doc, QString("SELECT quote(%1) FROM %2").arg(field, table)), stored);
        // Exactly one box is expected where a text is given. The same warning shown twice would
        // fail here.
        QCOMPARE(prompt.messages().size(), warning.isEmpty() ? 0 : 1);
        if (!warning.isEmpty())
            QCOMPARE(prompt.text(0), warning);
    }

    // Moving through the cells opens their editors; an empty date must stay empty unless the
    // user picks or types one.
    void emptyDateCellSurvivesItsEditor()
    {
        // With the row from kRows there are now three empty dates, one for each way of leaving the
        // editor: untouched, picked in the calendar, and typed over.
        QVERIFY(doctest::exec("INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, "
                              "roomname, roombook_number, pos, image_cnt) VALUES (21, 1, 2, 'Loch', 3, NULL, '', '', "
                              "2, 0), (22, 1, 2, 'Spalt', 3, NULL, '', '', 3, 0)"));
        HNXSqlTableModel *model = m_doc.modelEntryObstruction(1);
        HNXTableView &view = makeView(model);
        const auto cell = [&](int row) { return view.model()->index(row, model->fieldIndex("date")); };
        auto *editor = qobject_cast<HNXDateEdit *>(openEditor(view, cell(0)));
        QVERIFY(editor);
        // The editor proposes today for an empty date. The commit therefore cannot go by the text
        // alone: this first row must stay NULL although a date was on show.
        QCOMPARE(editor->text(), QDate::currentDate().toString("dd.MM.yyyy"));
        commit(view, editor);

        editor = qobject_cast<HNXDateEdit *>(openEditor(view, cell(1)));
        // Picks the very day that is shown already. The text does not change, yet the pick has to
        // count as an entry and be stored.
        emit editor->calendar()->clicked(QDate::currentDate());
        commit(view, editor);

        editor = qobject_cast<HNXDateEdit *>(openEditor(view, cell(2)));
        typeInto(editor, "3.3.13");
        commit(view, editor);
        QVERIFY(model->submitAllLogged());
        // The ids 20, 21 and 22 follow the order of the three edits, and stored() gives one line
        // for each row.
        QCOMPARE(stored(m_doc, "SELECT quote(date) FROM entry_progress ORDER BY id"),
                 "NULL\n'" + QDate::currentDate().toString(Qt::ISODate) + "'\n'2013-03-03'");
    }

    void committedTextsAreLearnt()
    {
        HNXSqlTableModel *model = m_doc.modelEntryEquipment(1);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex("equipment"));
        auto *line = qobject_cast<HNXCompleterLineEdit *>(openEditor(view, cell));
        QVERIFY(line && line->completer());
        // Checked before anything is typed, so that finding the word later proves that the commit
        // added it.
        QVERIFY(!line->completer()->entries().contains("Radlader"));
        typeInto(line, "Radlader");
        commit(view, line);
        // The first editor was closed by the commit, so the word has to be found in the list of a
        // newly opened one.
        line = qobject_cast<HNXCompleterLineEdit *>(openEditor(view, cell));
        QVERIFY(line->completer()->entries().contains("Radlader"));
    }

    // Word lists are kept per tab of the report form: a view learns the index of its tab page.
    void textEditorsKnowTheirTabPage()
    {
        QTabWidget tabs;
        // Two other pages come first, which makes the expected index 2 and not a 0 that an index
        // never set could also have.
        for (int i = 0; i < 2; ++i)
            tabs.addTab(new QWidget, QString::number(i));
        auto *page = new QWidget;
        // This view needs a parent page inside the tabs, so it is not made with makeView(). It is
        // deleted together with the tabs at the end of the case.
        auto *view = new HNXTableView(page);
        tabs.addTab(page, "2");
        view->setModel(m_doc.modelCompany2());
        tabs.setCurrentIndex(2);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        auto *edit = qobject_cast<QLineEdit *>(
            openEditor(*view, view->model()->index(0, m_doc.modelCompany2()->fieldIndex("email"))));
        QVERIFY(edit);
        auto *completer = qobject_cast<HNXCompleter *>(edit->completer());
        QVERIFY(completer);
        // Besides the tab page, the completer must know the table and field of its cell, since all
        // three tell one word list from another.
        QCOMPARE(completer->listRegIdx(), 2);
        QCOMPARE(completer->tableName(), QString("company"));
        QCOMPARE(completer->fieldName(), QString("email"));
        commit(*view, edit);
    }

    void numbersShowTwoDecimals()
    {
        HNXSqlTableModel *model = m_doc.modelEntryConstructionmaterial(1);
        HNXTableView &view = makeView(model);
        const QModelIndex quantity = view.model()->index(0, model->fieldIndex("quantity"));
        // The number goes straight into the model, so what is compared below is purely how it is
        // shown.
        QVERIFY(model->setData(quantity, 1.5));
        // The cell and its editor have to agree: 1.5 reads "1,50" in both, with the decimal comma
        // of the default locale.
        QCOMPARE(static_cast<HNXItemDelegate *>(view.itemDelegate())->displayText(quantity.data(), QLocale()), QString("1,50"));
        auto *editor = qobject_cast<QLineEdit *>(openEditor(view, quantity));
        QCOMPARE(editor->text(), QString("1,50"));
        // The alignment also carries vertical flags; the mask leaves only the one in question.
        QCOMPARE(editor->alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    void equipmentTimesCountAcrossMidnight()
    {
        HNXSqlTableModel *model = m_doc.modelEntryEquipment(1);
        HNXTableView &view = makeView(model);
        const auto cell = [&](const char *f) { return view.model()->index(0, model->fieldIndex(f)); };
        QWidget *editor = openEditor(view, cell("exit_time"));
        typeInto(editor, "1:15");
        commit(view, editor);
        // The fixture's entry time is 22:30, so the exit at 1:15 is on the next day: 90 minutes up
        // to midnight and 75 after it make 165. Plain subtraction would give a negative number.
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 165);

        // Changing the entry time recounts from the stored exit time.
        editor = openEditor(view, cell("entry_time"));
        typeInto(editor, "23:00");
        commit(view, editor);
        // From 23:00 there are 60 minutes to midnight, and with the 75 after it that makes 135.
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 135);

        // Clearing one time clears the other and the operating time.
        editor = openEditor(view, cell("exit_time"));
        typeInto(editor, "");
        commit(view, editor);
        QVERIFY(model->submitAllLogged());
        // ifnull() spells out a missing value, which would otherwise read the same as an empty
        // text in the result.
        QCOMPARE(stored(m_doc, "SELECT ifnull(entry_time, 'NULL'), ifnull(exit_time, 'NULL'), "
                               "ifnull(operating_time, 'NULL') FROM entry_equipment"),
                 QString("NULL|NULL|NULL"));

        // A typed operating time no longer follows from the times: they are cleared.
        QVERIFY(model->setValue(0, "entry_time", QTime(6, 0)));
        // Setting the times through the model does not recount. The operating time is still empty
        // afterwards, as the next editor shows, although 6:00 to 8:00 would make 120 minutes. The
        // recount belongs to the commit of an editor.
        QVERIFY(model->setValue(0, "exit_time", QTime(8, 0)));
        editor = openEditor(view, cell("operating_time"));
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QString());
        typeInto(editor, "2:30");
        commit(view, editor);
        QVERIFY(!model->value(0, "entry_time", Qt::EditRole).toTime().isValid());
        QVERIFY(!model->value(0, "exit_time", Qt::EditRole).toTime().isValid());
        // Kept as 150 minutes and turned back into "2:30" by the next editor.
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 150);
        editor = openEditor(view, cell("operating_time"));
        QCOMPARE(qobject_cast<QLineEdit *>(editor)->text(), QString("2:30"));
    }

    void timeRecordingEditsAreSignalled()
    {
        HNXSqlTableModel *model = m_doc.modelEntryTimeRecording(1);
        HNXTableView &view = makeView(model);
        // The spies listen from before the first edit, so the counts below are running totals:
        // times goes 1, 1, 2 and hours goes 0, 1, 2.
        QSignalSpy times(model, &HNXSqlTableModel::timeRecordingTimeChangedByUser);
        QSignalSpy hours(model, &HNXSqlTableModel::hoursChangedByUser);
        const auto cell = [&](const char *f) { return view.model()->index(0, model->fieldIndex(f)); };
        ScriptedPrompt prompt;

        // Breaks set to 0 are stored as nothing and still signalled.
        auto *spin = qobject_cast<QSpinBox *>(openEditor(view, cell("breaks")));
        // The fixture's break of 30 minutes; the unit is a suffix of the spin box and not part of
        // the value.
        QCOMPARE(spin->value(), 30);
        QCOMPARE(spin->suffix(), QString(" min"));
        spin->setValue(0);
        commit(view, spin);
        QVERIFY(model->value(0, "breaks", Qt::EditRole).isNull());
        QCOMPARE(times.count(), 1);
        // The second argument of the signal says whether a time was cleared. It is false for a
        // changed break and true for the cleared from-time further down.
        QCOMPARE(times.at(0).at(1).toBool(), false);

        // Clearing an empty to-time says nothing; clearing the from-time says "cleared".
        QWidget *editor = openEditor(view, cell("time_to"));
        typeInto(editor, "");
        commit(view, editor);
        QCOMPARE(times.count(), 1);
        editor = openEditor(view, cell("time_from"));
        typeInto(editor, "");
        commit(view, editor);
        QCOMPARE(times.count(), 2);
        QCOMPARE(times.at(1).at(1).toBool(), true);

        // Hours: a changed number is signalled, the same number in another form is not.
        editor = openEditor(view, cell("hours"));
        // The stored number is 2.5, and "2,50" is the same number, so the comparison must be made
        // on the values and not on the texts.
        typeInto(editor, "2,50");
        commit(view, editor);
        QCOMPARE(hours.count(), 0);
        editor = openEditor(view, cell("hours"));
        typeInto(editor, "0,5");
        commit(view, editor);
        QCOMPARE(hours.count(), 1);
        QCOMPARE(model->value(0, "hours", Qt::EditRole).toDouble(), 0.5);
        // Unreadable: the warning, the old value stays, and the change still counts (as 0).
        editor = openEditor(view, cell("hours"));
        // setText() passes by any check made on single keys, so the unreadable text is certain to
        // reach the commit.
        qobject_cast<QLineEdit *>(editor)->setText("1.5");
        commit(view, editor);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Warnung"));
        QCOMPARE(prompt.text(0), QString("Sie haben eine ungültigen Wert eingegeben."));
        QCOMPARE(model->value(0, "hours", Qt::EditRole).toDouble(), 0.5);
        QCOMPARE(hours.count(), 2);
    }

    void textEditorShowsSeveralLines_data()
    {
        // The expected heights fit four times the row height with 100 as the ceiling: 20 gives 80,
        // 25 gives exactly 100, and 30 stays at 100 where four rows would be 120.
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("editorHeight");
        QTest::newRow("20") << 20 << 80;
        QTest::newRow("30") << 30 << 100;
        QTest::newRow("25") << 25 << 100;
    }
    void textEditorShowsSeveralLines()
    {
        QFETCH(int, rowHeight);
        QFETCH(int, editorHeight);
        // Makes four rows together with the one from kRows. A single arg() fills both places
        // marked %1, so the id serves as the position too.
        for (int id = 71; id <= 73; ++id)
            QVERIFY(doctest::exec(QString("INSERT INTO entry_concern (id, entry_id, description, pos) "
                                          "VALUES (%1, 1, 'x', %1)").arg(id)));
        HNXSqlTableModel *model = m_doc.modelEntryConcern(1);
        HNXTableView &view = makeView(model);
        const int column = model->fieldIndex("description");
        // Row heights include the grid line; the cell itself is one pixel lower.
        for (int row = 0; row < 4; ++row)
            view.setRowHeight(row, rowHeight + 1);
        const QModelIndex cell = view.model()->index(0, column);
        // Confirms the starting point first: the height that the editor's own is measured against
        // is that of the cell without the grid line.
        QCOMPARE(view.visualRect(cell).height(), rowHeight);
        QWidget *editor = openEditor(view, cell);
        QVERIFY(qobject_cast<QTextEdit *>(editor));
        QCOMPARE(editor->height(), editorHeight);
        // The editor only grows downwards over the rows below; its width and top left corner
        // remain those of the cell.
        QCOMPARE(editor->width(), view.visualRect(cell).width());
        QCOMPARE(editor->pos(), view.visualRect(cell).topLeft());
        // Return makes a new line instead of committing.
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        // The editor must still be open after this key, which in a one-line editor would finish
        // the edit.
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(view.indexWidget(cell));
        commit(view, editor);

        // Near the viewport's bottom the editor is moved up to end there.
        view.resize(view.width(), view.height() - view.viewport()->height() + 4 * (rowHeight + 1) + 2);
        // The viewport now holds just the four rows and 2 pixels more. For a row height of 20 that
        // is 4 * 21 + 2 = 86, and the last row begins at 63, so an editor of 80 cannot fit below
        // that point.
        const QModelIndex last = view.model()->index(3, column);
        editor = openEditor(view, last);
        QVERIFY(view.visualRect(last).top() + editorHeight > view.viewport()->height());
        // The editor may take up the viewport less 2 pixels at most. In the example that is
        // min(80, 84) = 80, so the editor has to start at 86 - 80 = 6 to end at the bottom edge.
        QCOMPARE(editor->height(), qMin(editorHeight, view.viewport()->height() - 2));
        QCOMPARE(editor->y() + editor->height(), view.viewport()->height());
    }

    void companyListsByKind_data()
    {
        // Address 4 appears in two forms: "Strom AG (Elektro)" where a company is asked for, and
        // "Huber Strom AG (Elektro)" where it is listed in the manner of persons. The frozen
        // copies 90 and 91 are expected in no list.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("persons") << "entry_attendee" << QStringList{"Neu...", "Meier (Bauherr)", "Schmidt (Bauleitung)"};
        QTest::newRow("companies") << "entry_workforce"
                                   << QStringList{"Neu...", "Müller GmbH (Rohbau)", "Strom AG (Elektro)"};
        QTest::newRow("companies as persons")
            << "entry_task" << QStringList{"Neu...", "Müller GmbH (Rohbau)", "Huber Strom AG (Elektro)"};
        QTest::newRow("persons then companies")
            << "entry_telephone_notice"
            << QStringList{"Neu...", "Meier (Bauherr)", "Schmidt (Bauleitung)", "Müller GmbH (Rohbau)",
                           "Huber Strom AG (Elektro)"};
    }
    void companyListsByKind()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, items);
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        HNXTableView &view = makeView(model);
        auto *box = qobject_cast<CMfCompanyComboBox *>(
            openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
        QVERIFY(box);
        QCOMPARE(itemTexts(box), items);
        // The first entry stands for no address and carries -1, which no stored company uses as
        // its id.
        QCOMPARE(box->itemData(0).toInt(), -1);
        // The cell's id is shown.
        QCOMPARE(box->currentData().toInt(), model->value(0, "company_id", Qt::EditRole).toInt());
        QVERIFY(box->view()->isVisible()); // the list opens with the editor
    }

    // A firm's name with "&" shows in the pick list as it is, whole: no letter after the "&" taken
    // for a shortcut, nothing of a long name cut out of its middle.
    void companyWithAmpersandShowsWhole()
    {
        const QString firm = QStringLiteral("Größl Sanitär & Heizung GmbH Installationsbetrieb für Gas und Wasser");
        QVERIFY(doctest::exec("UPDATE company SET company = '" + firm + "' WHERE id = 4"));
        // The name was changed by SQL, so the company model has to read again before a pick list
        // is made from it.
        QVERIFY(m_doc.modelCompany2()->select());
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        // Much narrower than the name, so the list must become wider than its column to show the
        // entry whole.
        view.setColumnWidth(model->fieldIndex("company_id"), 120);
        auto *box =
            qobject_cast<QComboBox *>(openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
        QVERIFY(box);
        QAbstractItemView *list = box->view();
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), hnxtest::hangGuard());
        const int row = box->findData(4);
        // findData() gives -1 for an id that is not listed, and 0 is the "Neu..." entry; both
        // would be wrong here.
        QVERIFY(row > 0);
        QVERIFY(box->itemText(row).startsWith(firm));
        const QModelIndex entry = box->model()->index(row, 0);
        // Drawn as a list entry, which shows its text as it is (a menu entry marks the letter after
        // an "&" as its shortcut).
        const auto *drawn = qobject_cast<const QStyledItemDelegate *>(list->itemDelegate(entry));
        QVERIFY2(drawn, list->itemDelegate(entry)->metaObject()->className());
        const QString shown = drawn->displayText(entry.data(), list->locale());
        QCOMPARE(shown, box->itemText(row));
        // A list entry keeps the focus frame margin and one pixel more free on either side of its
        // text. The width of the text alone would therefore still cut it off.
        const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        QVERIFY2(list->viewport()->width() >= list->fontMetrics().horizontalAdvance(shown) + margins,
                 qPrintable(QStringLiteral("%1 < %2")
                                .arg(list->viewport()->width())
                                .arg(list->fontMetrics().horizontalAdvance(shown) + margins)));
    }

    // A time or date column of a fixed width shows every time and date whole where the language
    // writes it longer than the German digits ("10:30 μ.μ." in Greek, "28/12/2026" in English).
    void timeAndDateCellsShowThemWhole_data()
    {
        // The marker is a piece of text that is found only in the longer foreign form. It shows
        // that the chosen language is really in use.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("defects"); // else the equipment
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<QString>("wide"); // a column before them that leaves no room to stretch into
        QTest::newRow("Greek times") << QLocale(QLocale::Greek, QLocale::Greece) << false
                                     << QStringList{"entry_time", "exit_time"} << QStringLiteral("μ.") << QString();
        QTest::newRow("English removal date")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << true << QStringList{"date"}
            << QStringLiteral("/2026") << QStringLiteral("description");
    }
    void timeAndDateCellsShowThemWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, defects);
        QFETCH(QStringList, fields);
        QFETCH(QString, marker);
        QFETCH(QString, wide);
        // Changes the default locale for this case and puts German back in the destructor, which
        // also runs when a failed check returns early. It has to be in place before makeView(),
        // because a new widget takes its locale from the default.
        struct Language {
            explicit Language(const QLocale &locale) { QLocale::setDefault(locale); }
            ~Language() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        } language(locale);
        HNXSqlTableModel *model = defects ? m_doc.modelEntryDfcy(1) : m_doc.modelEntryEquipment(1);
        HNXTableView &view = makeView(model);
        // Only the columns under test are shown, each with a requested width of 50 pixels.
        // adjustColumnWidths() has to go beyond that where the text needs more.
        view.hideAllColumns();
        for (const QString &field : fields) {
            view.setFieldHidden(field, false);
            view.setFieldWidth(field, HNXTableView::FixedWidth, 50);
        }
        if (!wide.isEmpty()) {
            view.setFieldHidden(wide, false);
            // With the view 700 pixels wide this column takes 800, so the date column cannot
            // become wide enough merely by sharing out spare room.
            view.setFieldWidth(wide, HNXTableView::FixedWidth, view.width() + 100);
        }
        view.adjustColumnWidths();
        const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(view.itemDelegate());
        QVERIFY(delegate);
        for (const QString &field : fields) {
            const int column = model->fieldIndex(field);
            const QVariant value =
                model->fieldType(column) == QVariant::Time ? QVariant(QTime(22, 30)) : QVariant(QDate(2026, 12, 28));
            const QString shown = delegate->displayText(value, view.locale());
            // Checked before the width. With a short German text the comparison below would pass
            // and prove nothing.
            QVERIFY2(shown.contains(marker, Qt::CaseInsensitive), qPrintable(shown));
            QVERIFY2(view.columnWidth(column) >= view.fontMetrics().horizontalAdvance(shown) + margins,
                     qPrintable(QStringLiteral("%1: %2").arg(shown).arg(view.columnWidth(column))));
        }
    }

    void idsInNeitherListAreKept_data()
    {
        // None of the three has an entry in the company list: 999 does not exist, 91 is a frozen
        // copy, which the list leaves out, and NULL is no id. The values are put into the SQL as
        // they stand, so NULL works as the keyword.
        QTest::addColumn<QString>("value");
        QTest::newRow("unknown id") << "999";
        QTest::newRow("frozen copy") << "91";
        QTest::newRow("null") << "NULL";
    }
    void idsInNeitherListAreKept()
    {
        QFETCH(QString, value);
        QVERIFY(doctest::exec("UPDATE entry_workforce SET company_id = " + value));
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        auto *box = qobject_cast<QComboBox *>(openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
        // -1 means that nothing is selected. The commit has to take this as "no choice made" and
        // leave the cell alone, or merely passing through would lose the reference.
        QCOMPARE(box->currentIndex(), -1);
        commit(view, box);
        QVERIFY(model->submitAllLogged());
        QCOMPARE(stored(m_doc, "SELECT ifnull(company_id, 'NULL') FROM entry_workforce"), value);
    }

    void choosingACompany()
    {
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        auto *box = qobject_cast<QComboBox *>(openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
        // Entry 2 comes after "Neu..." and Müller GmbH and stands for address 4, the id checked at
        // the end.
        choose(box, 2);
        QCOMPARE(box->currentText(), QString("Strom AG (Elektro)"));
        QVERIFY(g_documentModified); // before the cell is written
        commit(view, box);
        QCOMPARE(model->value(0, "company_id", Qt::EditRole).toInt(), 4);
    }

    void newCompanyIsStoredAtOnce()
    {
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex("company_id"));
        auto *box = qobject_cast<QComboBox *>(openEditor(view, cell));
        // Queued first, because choosing "Neu..." on the next line does not return until the
        // dialog has been closed.
        answerCompanyDialog("Dach KG", "", "Dachdecker", true);
        choose(box, 0);
        QCOMPARE(box->currentText(), QString("Dach KG (Dachdecker)"));
        // The new company is added at the end of the list and selected there.
        QCOMPARE(box->currentIndex(), box->count() - 1);
        // The query finds the row only if all its parts are right. Position 4 follows the
        // positions 1 to 3 held by Müller, Huber and the frozen copy. No submit comes before it,
        // since the new company must be stored by the dialog step itself.
        const QString id = stored(m_doc, "SELECT id FROM company WHERE company = 'Dach KG' AND category = 2 AND "
                                         "type = 'Dachdecker' AND pos = 4");
        QVERIFY(!id.isEmpty());
        QCOMPARE(box->currentData().toString(), id);
        QVERIFY(m_doc.masterDataChanged.addressesImported);
        QVERIFY(g_documentModified);

        // Leaving the editor without committing keeps the new company but not the choice.
        emit view.itemDelegate()->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
        QCOMPARE(model->value(0, "company_id", Qt::EditRole).toInt(), 3);
        QCOMPARE(stored(m_doc, "SELECT count(*) FROM company WHERE company = 'Dach KG'"), QString("1"));

        // The next editor lists it, and committing writes its id.
        box = qobject_cast<QComboBox *>(openEditor(view, cell));
        // Entry 3 follows "Neu...", Müller GmbH and Strom AG. The text is now built from the
        // stored row and has to match what the first box showed.
        QCOMPARE(box->itemText(3), QString("Dach KG (Dachdecker)"));
        choose(box, 3);
        commit(view, box);
        QCOMPARE(model->value(0, "company_id", Qt::EditRole).toString(), id);
    }

    void cancelledNewLeavesEverything()
    {
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        auto *box = qobject_cast<QComboBox *>(openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
        answerCompanyDialog("", "", "", true); // OK with nothing typed counts as cancel
        choose(box, 0);
        // The box stays on "Neu...", whose data is -1. The commit below must not write that
        // number: the cell keeps company 3.
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), QString("Neu..."));
        QVERIFY(!box->isEditable());
        commit(view, box);
        QVERIFY(model->submitAllLogged());
        QCOMPARE(stored(m_doc, "SELECT company_id FROM entry_workforce"), QString("3"));
        // The six rows that fill() created, frozen copies included; an empty dialog must not add a
        // seventh.
        QCOMPARE(stored(m_doc, "SELECT count(*) FROM company"), QString("6"));
        QVERIFY(!m_doc.masterDataChanged.addressesImported);
    }

    void newPersonOrCompanyFromTelephoneNote()
    {
        HNXSqlTableModel *model = m_doc.modelEntryTelephoneNotice(1);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex("company_id"));
        auto *box = qobject_cast<QComboBox *>(openEditor(view, cell));
        // The telephone note takes persons and companies alike, so the dialog has to be told that
        // this is a person.
        answerCompanyDialog("", "Lang", "Statiker", true, /*person*/ true);
        choose(box, 0);
        QCOMPARE(box->currentIndex(), 1); // persons come first
        // Built from the typed values, where an empty company still takes its place.
        QCOMPARE(box->currentText(), QString("Lang  (Statiker)"));
        // Category 1 marks the row as a person; the company added next gets category 2.
        QCOMPARE(stored(m_doc, "SELECT category, type, lastname FROM company WHERE lastname = 'Lang'"),
                 QString("1|Statiker|Lang"));
        commit(view, box);

        box = qobject_cast<QComboBox *>(openEditor(view, cell));
        answerCompanyDialog("Glas AG", "", "Fenster", true);
        choose(box, 0);
        // The new company goes to the end of the list, whereas the new person was put directly
        // behind "Neu...".
        QCOMPARE(box->currentIndex(), box->count() - 1);
        QCOMPARE(stored(m_doc, "SELECT category, type FROM company WHERE company = 'Glas AG'"),
                 QString("2|Fenster"));
        commit(view, box);
        // The id is made by the program, so the expected one is read from the database by name.
        QCOMPARE(model->value(0, "company_id", Qt::EditRole).toString(),
                 stored(m_doc, "SELECT id FROM company WHERE company = 'Glas AG'"));
    }

    // A diary may hold a great many companies: every company cell shows the one list of its
    // kind, made once for all cells and made anew only after the companies changed.
    void companyCellsShareOneList()
    {
        // The recursive query counts i from 1 to 3000 and makes one company for each, with the ids
        // 1001 to 4000, clear of the fixture's ids.
        QVERIFY(doctest::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                              "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) SELECT 1000 + i, 2, 'Ausbau', '', '', "
                              "'Firma ' || i, '', '', '', '', '', '', '', 10 + i FROM n"));
        m_doc.modelCompany2()->select();
        // The counter runs on across cases, so only the difference from here means anything. It is
        // read after select(), before the first cell asks for a list.
        const int before = HNXCompanyChoices::builds();
        // A QPointer turns null when its list is deleted. A list that ended with its view can
        // therefore not pass for the same one because a new list happened to get its address.
        QList<QPointer<QAbstractItemModel>> lists;
        const auto openCompanyCell = [&](HNXSqlTableModel *model) {
            // Each call replaces the view before it, so the shared list has to outlive the views
            // and boxes that show it.
            HNXTableView &view = makeView(model);
            auto *box = qobject_cast<QComboBox *>(
                openEditor(view, view.model()->index(0, model->fieldIndex("company_id"))));
            lists << (box ? box->model() : nullptr);
            return box;
        };
        // The workforce comes up again at the end, to see that returning to a table makes no new
        // list either.
        for (HNXSqlTableModel *model : {m_doc.modelEntryWorkforce(1), m_doc.modelEntryObstruction(1),
                                        m_doc.modelEntryConstructionmaterial(1), m_doc.modelEntryWorkforce(1)}) {
            QComboBox *box = openCompanyCell(model);
            QVERIFY(box);
            QCOMPARE(box->count(), 3003); // "Neu...", Müller, Huber and the 3000
            // The rows of all three tables name company 3 in kRows, so every cell has to find its
            // own entry in the shared list.
            QCOMPARE(box->currentData().toInt(), 3);
        }
        QCOMPARE(HNXCompanyChoices::builds() - before, 1);
        QVERIFY(lists.first());
        // All the pointers must equal the first one.
        QCOMPARE(lists.count(lists.first()), lists.size());

        // A company added elsewhere: the next cell lists it, from a list made once more.
        const int row = m_doc.appendCompany2();
        QVERIFY(m_doc.modelCompany2()->setValue(row, "company", "Dach KG", Qt::EditRole));
        QVERIFY(m_doc.modelCompany2()->submitAllLogged());
        QComboBox *box = openCompanyCell(m_doc.modelEntryWorkforce(1));
        // No type was given for this company, so the text ends without a part in brackets.
        QCOMPARE(box->itemText(box->count() - 1), QString("Dach KG"));
        box = openCompanyCell(m_doc.modelEntryConstructionmaterial(1));
        QCOMPARE(box->count(), 3004);
        // Two cells were opened after the change, yet only one more list was made.
        QCOMPARE(HNXCompanyChoices::builds() - before, 2);
    }

    // The pick list is measured for its width once: a second company cell lays out no more
    // entries than its list shows, and the list stays as wide as its widest entry, also when a
    // wider firm comes in.
    void companyPopupMeasuredOnce()
    {
        // Company 1234 has by far the longest name and stands deep in the list, outside the part
        // first shown. Its width is found only by measuring all the entries, not just the visible
        // ones.
        QVERIFY(doctest::exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                              "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, "
                              "city, telephone, telefax, mobile, email, pos) SELECT 1000 + i, 2, 'Ausbau', '', '', "
                              "'Firma ' || i || CASE i WHEN 1234 THEN ' Hoch- und Tiefbau Gesellschaft mbH & Co. KG' "
                              "ELSE '' END, '', '', '', '', '', '', '', 10 + i FROM n"));
        m_doc.modelCompany2()->select();
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex("company_id"));
        // Another counter that runs on across cases; the checks below use the difference from this
        // value.
        const qint64 measuredBefore = HNXCompanyChoices::measuredEntries();
        // Opened as the user opens it, and as the list shows itself then.
        const auto open = [&] {
            auto *box = qobject_cast<CMfCompanyComboBox *>(openEditor(view, cell));
            if (box && !box->view()->isVisible())
                box->showPopup();
            return box;
        };
        // Leaves the cell without writing: the list is hidden first, then the editor is closed
        // with no commit before it. Pending events are worked off so that the next open() starts
        // from a closed cell.
        const auto close = [&](CMfCompanyComboBox *box) {
            box->hidePopup();
            emit view.itemDelegate()->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            QApplication::processEvents();
        };
        CMfCompanyComboBox *box = open();
        QVERIFY(box);
        // The 2000 new companies, Müller, Huber and "Neu...".
        QCOMPARE(box->count(), 2003);
        close(box);
        // One full pass over the list for the first cell. The later openings have to manage with
        // this result.
        QCOMPARE(HNXCompanyChoices::measuredEntries() - measuredBefore, 2003);

        // The second cell: counted while its list lays itself out for an opening.
        struct CountingDelegate : QStyledItemDelegate {
            using QStyledItemDelegate::QStyledItemDelegate;
            // sizeHint() is const, so the counter has to be mutable.
            mutable int sized = 0;
            QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
            {
                ++sized;
                return QStyledItemDelegate::sizeHint(option, index);
            }
        };
        // The second and third cells: neither the list nor the box goes through the entries'
        // texts to size the list (the box would measure each one's width).
        int widest = 0;
        for (int opening = 2; opening <= 3; ++opening) {
            box = open();
            QVERIFY(box);
            // The list may have opened along with the editor. It is closed again so that the
            // counting delegate is in place before the opening that is measured.
            box->hidePopup();
            // The box is its parent, so the delegate is deleted together with the editor.
            auto *counting = new CountingDelegate(box);
            box->setItemDelegate(counting);
            // Read after the box has been made and filled, so that only the opening of the list is
            // counted.
            const qint64 textsBefore = HNXCompanyChoices::textsRead();
            box->showPopup();
            QVERIFY(box->view()->isVisible());
            // At most one measurement for each line the list can show, however many entries it
            // has.
            QVERIFY2(counting->sized <= box->maxVisibleItems(),
                     qPrintable(QString("%1 entries measured").arg(counting->sized)));
            const qint64 texts = HNXCompanyChoices::textsRead() - textsBefore;
            QVERIFY2(texts <= box->maxVisibleItems(), qPrintable(QString("%1 texts read").arg(texts)));
            QCOMPARE(HNXCompanyChoices::measuredEntries() - measuredBefore, 2003);
            widest = box->view()->sizeHintForColumn(0);
            // Makes sure that the long name really asks for more than the box is wide; otherwise
            // the width checks after it would say little.
            QVERIFY(widest > box->width());
            QCOMPARE(box->view()->minimumWidth(), widest);
            QVERIFY(box->view()->window()->width() >= widest);
            close(box);
        }

        // A wider firm: the list is measured again and follows it.
        const int row = m_doc.appendCompany2();
        QVERIFY(m_doc.modelCompany2()->setValue(
            row, "company", "Arbeitsgemeinschaft Sanierung Rathaus und Marktplatz Nord GmbH & Co. KG", Qt::EditRole));
        QVERIFY(m_doc.modelCompany2()->submitAllLogged());
        box = open();
        QVERIFY(box);
        // One full pass over the old list and one over the new list with its added entry. The
        // change costs a single new measurement, not one for each cell.
        QCOMPARE(HNXCompanyChoices::measuredEntries() - measuredBefore, 2003 + 2004);
        QVERIFY(box->view()->minimumWidth() > widest);
        // The minimum width must be that of the new widest entry, so the list neither keeps the
        // old width nor cuts the new name.
        QCOMPARE(box->view()->minimumWidth(), box->view()->sizeHintForColumn(0));
        close(box);
    }

    void lockedReportOpensNoEditor()
    {
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView &view = makeView(model);
        view.setEditingEnabled(false);
        // A text, a company and a position cell: three different fields, all of which must stay
        // closed.
        for (const char *field : {"comment", "company_id", "pos"})
            QVERIFY(!openEditor(view, view.model()->index(0, model->fieldIndex(field))));
        // The counter-check: the comment cell opens as soon as editing is allowed again, so it was
        // the switch that kept it closed.
        view.setEditingEnabled(true);
        QVERIFY(openEditor(view, view.model()->index(0, model->fieldIndex("comment"))));
    }

    // The attachment cell of a finished report shows its file name and takes no typing.
    void lockedReportKeepsItsAttachment()
    {
        QVERIFY(doctest::exec("UPDATE entry_constructionmaterial SET document = 'Plan_00001.pdf'"));
        HNXSqlTableModel *model = m_doc.modelEntryConstructionmaterial(1);
        model->select();
        HNXTableView &view = makeView(model);
        // Unlike the cells in the case before, the document cell still opens with editing off, but
        // its editor is read-only.
        view.setEditingEnabled(false);
        const QModelIndex document = view.model()->index(0, model->fieldIndex("document"));
        auto *editor = qobject_cast<QLineEdit *>(openAsUser(view, document));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QString("Plan_00001.pdf"));
        QVERIFY(editor->isReadOnly());
        // With everything selected, the typed name would replace the old one at once if the editor
        // took keys.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, "Rechnung.pdf");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(!view.indexWidget(document));
        // The model must hold no pending change, not even one that would write the same name
        // again.
        QVERIFY(!model->isDirty());
        QCOMPARE(model->data(document).toString(), QString("Plan_00001.pdf"));
    }

    // Moving through the cells opens their editors; an editor left without typing changes no
    // value, neither its own cell's nor the cells that follow from it.
    void leavingAnEditorChangesNothing_data()
    {
        // In several rows the editor shows something other than the stored value: midnight and a
        // duration of 0 appear empty, NULL breaks appear as 0, and 1.234 appears as 1,23. Writing
        // back what is shown would change the diary, so an untouched editor must write nothing.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("values"); // the test row of the table gets these
        QTest::addColumn<QString>("field");  // the cell whose editor is opened and left
        QTest::addColumn<QString>("kept");   // columns that must keep their values
        QTest::addColumn<bool>("byReturn");  // left with Return, else by clicking another cell
        QTest::addColumn<QString>("shown");  // what the editor shows
        const QString times = "entry_time, exit_time, operating_time";
        // From midnight to 8:00 there are 8 * 60 = 480 minutes, so the three values belong
        // together.
        const QString midnightToEight = "entry_time = '00:00:00', exit_time = '08:00:00', operating_time = 480";
        QTest::newRow("entry at midnight, clicked away")
            << "entry_equipment" << midnightToEight << "entry_time" << times << false << "";
        QTest::newRow("entry at midnight, Return")
            << "entry_equipment" << midnightToEight << "entry_time" << times << true << "";
        QTest::newRow("exit at midnight") << "entry_equipment"
                                          << "entry_time = '16:00:00', exit_time = '00:00:00', operating_time = 480"
                                          << "exit_time" << times << true << "";
        // Here the editor does show the stored time. What matters is the entry at midnight beside
        // it: leaving the exit time must not treat it as missing and clear or recount the row.
        QTest::newRow("exit 08:00") << "entry_equipment" << midnightToEight << "exit_time" << times << false << "08:00";
        QTest::newRow("no operating time") << "entry_equipment"
                                           << "entry_time = '07:00:00', exit_time = '07:00:00', operating_time = 0"
                                           << "operating_time" << times << true << "";
        QTest::newRow("no downtime") << "entry_equipment"
                                     << "downtime = 0"
                                     << "downtime"
                                     << "downtime" << false << "";
        QTest::newRow("telephone time not entered") << "entry_telephone_notice"
                                                    << "time = '00:00:00'"
                                                    << "time"
                                                    << "time" << false << "";
        QTest::newRow("work until midnight")
            << "entry_time_recording"
            << "time_from = '16:00:00', time_to = '00:00:00', breaks = NULL, hours = 8.0"
            << "time_to"
            << "time_from, time_to, breaks, hours" << true << "";
        QTest::newRow("work from midnight")
            << "entry_time_recording"
            << "time_from = '00:00:00', time_to = '06:00:00', breaks = NULL, hours = 6.0"
            << "time_from"
            << "time_from, time_to, breaks, hours" << false << "";
        // 7:00 to 23:40 is 16 hours and 40 minutes, or 16.666... hours. Taking over the rounded
        // "16,67" would change the value and signal an edit of the hours.
        QTest::newRow("hours of more decimals")
            << "entry_time_recording"
            << "person_count = 1, time_from = '07:00:00', time_to = '23:40:00', breaks = NULL, hours = 16.6666666667"
            << "hours"
            << "time_from, time_to, breaks, hours" << true << "16,67";
        QTest::newRow("no breaks") << "entry_time_recording"
                                   << "breaks = NULL"
                                   << "breaks"
                                   << "time_from, time_to, breaks, hours" << false << "0";
        QTest::newRow("quantity of more decimals") << "entry_constructionmaterial"
                                                   << "quantity = 1.234"
                                                   << "quantity"
                                                   << "quantity" << true << "1,23";
    }
    void leavingAnEditorChangesNothing()
    {
        QFETCH(QString, table);
        QFETCH(QString, values);
        QFETCH(QString, field);
        QFETCH(QString, kept);
        QFETCH(bool, byReturn);
        QFETCH(QString, shown);
        ScriptedPrompt prompt;
        // The table has only the row from kRows, so the update needs no condition.
        QVERIFY(doctest::exec(QString("UPDATE %1 SET %2").arg(table, values)));
        // Turns the list of columns into one quote() for each: "a, b" becomes "quote(a),
        // quote(b)". The result is compared as text with the same query after the edit.
        const QString before =
            stored(m_doc, QString("SELECT quote(%1) FROM %2").arg(kept.split(", ").join("), quote("), table));
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        model->select();
        QSignalSpy times(model, &HNXSqlTableModel::timeRecordingTimeChangedByUser);
        QSignalSpy hours(model, &HNXSqlTableModel::hoursChangedByUser);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex(field));
        QWidget *editor = openAsUser(view, cell);
        QVERIFY(editor);
        // Only the breaks have a spin box. cleanText() leaves out its suffix, so "0" is compared
        // and not "0 min".
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            QCOMPARE(line->text(), shown);
        else
            QCOMPARE(qobject_cast<QSpinBox *>(editor)->cleanText(), shown);
        if (byReturn) {
            QTest::keyClick(editor, Qt::Key_Return);
            QApplication::processEvents();
        } else {
            const QModelIndex other = view.model()->index(0, model->fieldIndex("pos"));
            view.scrollTo(other);
            // A real click takes the focus away from the editor, which is how most cells are left
            // with the mouse.
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(other).center());
            QApplication::processEvents();
            // The click may have opened the editor of the position cell. Escape closes it without
            // writing, so that it cannot add a change of its own.
            if (QWidget *posEditor = view.indexWidget(other))
                QTest::keyClick(posEditor, Qt::Key_Escape);
            QApplication::processEvents();
        }
        QVERIFY(!view.indexWidget(cell));
        // Has to be asked before the submit, after which a written change would no longer be
        // pending.
        QVERIFY(!model->isDirty());
        QVERIFY(model->submitAllLogged());
        QCOMPARE(stored(m_doc, QString("SELECT quote(%1) FROM %2").arg(kept.split(", ").join("), quote("), table)),
                 before);
        // No signal may have gone out either, since listeners would take it for an edit by the
        // user.
        QCOMPARE(times.count(), 0);
        QCOMPARE(hours.count(), 0);
        QVERIFY(prompt.messages().isEmpty());
    }

    // 00:00 is a time not entered as far as the editors show it, and midnight as far as the
    // times count: typed times around it are counted as before.
    void midnightCountsAsMidnight()
    {
        QVERIFY(doctest::exec("UPDATE entry_equipment SET entry_time = '00:00:00', exit_time = '08:00:00', "
                              "operating_time = 480"));
        HNXSqlTableModel *model = m_doc.modelEntryEquipment(1);
        model->select();
        HNXTableView &view = makeView(model);
        const auto cell = [&](const char *f) { return view.model()->index(0, model->fieldIndex(f)); };
        auto *entry = qobject_cast<HNXTimeEdit *>(openAsUser(view, cell("entry_time")));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QString()); // shown as not entered
        // Escape gives the editor up, so looking at the empty text leaves the midnight entry in
        // place for the next step.
        QTest::keyClick(entry, Qt::Key_Escape);
        QWidget *exit = openAsUser(view, cell("exit_time"));
        QTest::keyClick(exit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(exit, "9:30");
        QTest::keyClick(exit, Qt::Key_Return);
        QApplication::processEvents();
        // 0:00 to 9:30 is 9 * 60 + 30 = 570 minutes. Had midnight been taken as missing, there
        // would be nothing to count from.
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 570); // from midnight
        // Typing midnight itself is a time like any other.
        QWidget *entryAgain = openAsUser(view, cell("entry_time"));
        // Nothing is selected first, because the editor shows midnight as an empty text. "22"
        // alone is read as 22:00.
        QTest::keyClicks(entryAgain, "22");
        QTest::keyClick(entryAgain, Qt::Key_Return);
        QApplication::processEvents();
        // From 22:00 there are 120 minutes to midnight, and 570 more until 9:30.
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 690);
        entryAgain = openAsUser(view, cell("entry_time"));
        QTest::keyClick(entryAgain, Qt::Key_A, Qt::ControlModifier);
        // The editor shows 22:00 this time, so its text was selected above for the 0 to replace
        // it.
        QTest::keyClicks(entryAgain, "0");

        QTest::keyClick(entryAgain, Qt::Key_Return);
        QApplication::processEvents();
        // A typed midnight is stored as the time 0:00. A cleared editor would leave no time and
        // take the operating time with it.
        QCOMPARE(model->value(0, "entry_time", Qt::EditRole).toTime(), QTime(0, 0));
        QCOMPARE(model->value(0, "operating_time", Qt::EditRole).toInt(), 570);
    }

    void companyListEditsMarkMasterData()
    {
        HNXSqlTableModel *model = m_doc.modelCompany2();
        HNXTableView &view = makeView(model);
        const QModelIndex email = view.model()->index(0, model->fieldIndex("email"));
        QWidget *editor = openEditor(view, email);
        commit(view, editor); // unchanged
        // Committing the same text again must not mark the master data as edited.
        QVERIFY(!m_doc.masterDataChanged.companiesEdited);
        editor = openEditor(view, email);
        typeInto(editor, "bau@example.org");
        commit(view, editor);
        // The mark is set by the commit itself; nothing has been submitted at this point.
        QVERIFY(m_doc.masterDataChanged.companiesEdited);
        QCOMPARE(model->data(email).toString(), QString("bau@example.org"));
    }

    // Tab and Shift+Tab in a text cell move to the next and the previous cell, as in every other
    // cell; the text is stored as typed, never with the tab character.
    void tabLeavesATextCell_data()
    {
        // The fields have different editor kinds and stand in four tables, so that the key is
        // tried in more than one sort of text cell.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("typed");
        QTest::newRow("defect description, Tab") << "entry_progress" << "description" << false
                                                 << "Leitungsgraben nicht verdichtet";
        QTest::newRow("defect description, Shift+Tab") << "entry_progress" << "description" << true
                                                       << "Leitungsgraben nicht verdichtet";
        QTest::newRow("concern, Tab") << "entry_concern" << "description" << false << "Statik fehlt";
        QTest::newRow("directive, Shift+Tab") << "entry_task" << "description" << true << "Baustrom abbauen";
        QTest::newRow("attendee comment, Tab") << "entry_attendee" << "comment" << false << "Ankunft 9 Uhr";
    }
    void tabLeavesATextCell()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(bool, back);
        QFETCH(QString, typed);
        ScriptedPrompt prompt;
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        HNXTableView &view = makeView(model);
        const int column = model->fieldIndex(field);
        // A cell between two others, so that both ways lead somewhere.
        const int visual = view.horizontalHeader()->visualIndex(column);
        const QModelIndex cell = view.model()->index(0, column);
        QWidget *editor = openEditor(view, cell);
        QVERIFY(editor);
        // The focus may be on the editor or on a widget inside it, so the keys go to whichever has
        // it, as they would from a keyboard.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == editor || editor->isAncestorOf(focus)));
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        QTest::keyClicks(focus, typed);
        if (back)
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();

        QVERIFY(view.indexWidget(cell) != editor); // the cell's editor was closed
        const int now = view.horizontalHeader()->visualIndex(view.currentIndex().column());
        QVERIFY2(back ? now < visual : now > visual, qPrintable(QString("from %1 to %2").arg(visual).arg(now)));
        QVERIFY(model->submitAllLogged());
        // The exact comparison would also show a tab character that had slipped into the text.
        QCOMPARE(tablefixture::stored(m_doc, QString("SELECT %1 FROM %2").arg(field, table)), typed);
        QVERIFY(prompt.messages().isEmpty());
    }

    // A multi-line text cell stores exactly what was typed, runs of blanks made one: no blank of
    // its own in an empty cell, after the text or after a line break, and a cell only passed
    // through keeps its empty value.
    void textCellStoresWhatWasTyped_data()
    {
        QTest::addColumn<QString>("before"); // SQL value of the cell
        QTest::addColumn<QString>("typed");  // "\n" is Return
        // Compared as hex digits, since a blank or a line break at the end of a text would be easy
        // to lose or overlook in plain output.
        QTest::addColumn<QString>("stored"); // the cell's bytes
        // SQL's hex() writes capital letters and toHex() small ones, hence toUpper().
        const auto hex = [](const char *text) { return QString::fromLatin1(QByteArray(text).toHex().toUpper()); };
        QTest::newRow("typed into an empty cell") << "''" << "Riss in Wand Achse B" << hex("Riss in Wand Achse B");
        QTest::newRow("passed through an empty cell") << "''" << "" << "";
        QTest::newRow("Return, then more") << "''" << "Riss\nAchse B" << hex("Riss\nAchse B");
        QTest::newRow("ending in Return") << "''" << "Riss\n" << hex("Riss\n");
        QTest::newRow("blanks typed collapse") << "''" << "Treppe  Haus   C" << hex("Treppe Haus C");
        // The blank at the start of the typed text is a single one between two words and has to
        // survive.
        QTest::newRow("appended to a text") << "'Keller'" << " Ost" << hex("Keller Ost");
    }
    void textCellStoresWhatWasTyped()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QVERIFY(doctest::exec("UPDATE entry_progress SET roomname = " + before + " WHERE id = 20"));
        HNXSqlTableModel *model = m_doc.modelEntryObstruction(1);
        model->select();
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex("roomname"));
        auto *editor = qobject_cast<QTextEdit *>(openAsUser(view, cell));
        QVERIFY(editor);
        // The editor must start with exactly the stored text. An extra blank added on opening
        // would be written back on leaving.
        QCOMPARE(editor->toPlainText(), model->data(cell, Qt::EditRole).toString());
        // Puts the cursor behind the old text, so that typing appends: "Keller" and " Ost" give
        // "Keller Ost".
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        typeAsUser(typed);
        // Goes to the completion list if typing has opened one, as it would for a user.
        keyAsUser(Qt::Key_Tab);
        QVERIFY(view.indexWidget(cell) != editor);
        QVERIFY(view.currentIndex() != cell);
        QVERIFY(model->submitAllLogged());
        QCOMPARE(tablefixture::stored(m_doc, "SELECT hex(roomname) FROM entry_progress WHERE id = 20"),
                 stored);
    }

    // Tab with the completion list open closes it and moves on to the next cell, as Tab does
    // without the list: the cell keeps what was typed, and what is typed next goes there.
    void tabWithTheListOpenMovesOn_data()
    {
        // The typed text is the beginning of the known one. The list therefore has something to
        // offer, and Tab must not put the whole offer into the cell.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("known"); // learnt from an earlier row; the list offers it
        QTest::addColumn<QString>("typed");
        QTest::newRow("room name") << "entry_progress" << "roomname" << "Pasillo PBR-101" << "Pasi";
        QTest::newRow("equipment") << "entry_equipment" << "equipment" << "Kettenbagger 20 t" << "Kette";
    }
    void tabWithTheListOpenMovesOn()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, known);
        QFETCH(QString, typed);
        // a second row below the fixture's
        QVERIFY(doctest::exec(
            table == "entry_progress"
                ? "INSERT INTO entry_progress (id, entry_id, type, description, company_id, date, roomname, "
                  "roombook_number, pos, image_cnt) VALUES (21, 1, 2, 'Spalt', 3, NULL, '', '', 2, 0)"
                : "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, company_id, entry_time, "
                  "exit_time, operating_time, downtime, downtime_reasons, comment, pos) "
                  "VALUES (61, 1, '', '', 3, NULL, NULL, NULL, NULL, '', '', 2)"));
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        model->select();
        // The case needs both rows: the first teaches the word, the second is offered it.
        QCOMPARE(model->rowCount(), 2);
        HNXTableView &view = makeView(model);
        const int column = model->fieldIndex(field);
        const QModelIndex first = view.model()->index(0, column);
        const QModelIndex second = view.model()->index(1, column);

        QWidget *editor = openAsUser(view, first);
        QVERIFY(editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), known);
        // Typing may have opened a list here as well. Escape is sent only then, because without a
        // list it would go to the editor and throw the text away.
        if (QApplication::activePopupWidget())
            keyAsUser(Qt::Key_Escape);
        // Leaves the first cell by Tab, which commits the text and so makes it known to the
        // completer.
        keyAsUser(Qt::Key_Tab);
        keyAsUser(Qt::Key_Escape); // leaves the next cell's editor

        editor = openAsUser(view, second);
        QVERIFY(editor);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        // The list goes with the editor once the cell is left.
        QPointer<QAbstractItemView> list;
        // The two kinds of text editor are different classes, so the completer is fetched from
        // whichever one this cell has.
        if (auto *text = qobject_cast<HNXCompleterTextEdit *>(editor))
            list = text->completer()->popup();
        else if (auto *line = qobject_cast<HNXCompleterLineEdit *>(editor))
            list = line->completer()->popup();
        QVERIFY(list);
        // The list may appear a little after the last key, so this waits for it up to a time
        // limit.
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), hnxtest::hangGuard());
        // keyAsUser() sends its key to the active pop-up, so this makes sure that the Tab below
        // really meets the completion list.
        QCOMPARE(QApplication::activePopupWidget(), static_cast<QWidget *>(list.data()));
        keyAsUser(Qt::Key_Tab);
        QVERIFY(!list || !list->isVisible());
        // It is enough that the old editor is gone from the cell.
        QVERIFY(view.indexWidget(second) != editor); // the cell was left
        QCOMPARE(view.currentIndex().row(), 1);
        QVERIFY(view.currentIndex().column() != column);
        // Whichever column comes next is taken as it is; it differs between the two tables.
        const QModelIndex next = view.currentIndex();
        typeAsUser("Achse 4");
        keyAsUser(Qt::Key_Tab);
        QCOMPARE(model->data(second, Qt::EditRole).toString(), typed);
        // The next cell may hold text already, so only its last 7 characters are compared, the
        // length of "Achse 4".
        QCOMPARE(model->data(next, Qt::EditRole).toString().right(7), QString("Achse 4"));
        QVERIFY(model->submitAllLogged());
        // Both rows in order of position: the learnt text is unchanged, and the second row holds
        // just what was typed.
        QCOMPARE(tablefixture::stored(m_doc, QString("SELECT %1 FROM %2 ORDER BY pos").arg(field, table)),
                 known + "\n" + typed);
    }

    // The spell check of a text cell keeps the cell's editor open while its dialog has the focus
    // (the dialog belongs to the editor); the correction replaces the misspelt word and is stored
    // when the user moves on.
    void spellCorrectionInATextCell_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("corrected");
        QTest::newRow("defect description") << "entry_progress" << "description" << "Graben entnomen, offen"
                                            << "Graben entnommen, offen";
        QTest::newRow("directive text") << "entry_task" << "description" << "Probe entnomen." << "Probe entnommen.";
    }
    void spellCorrectionInATextCell()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, corrected);
        // An ordinary local object that the global pointer refers to from here on, so the pointer
        // must be cleared before this case ends.
        SpellChecker checker{QString()};
        // The dictionary is read from a folder beside the program; if it cannot be loaded, the
        // case ends here.
        QVERIFY(checker.load(HNXPaths::besideProgram(QStringLiteral("Dictionaries")) + QStringLiteral("/hnx_DE")));
        g_spellChecker = &checker;
        HNXSqlTableModel *model = sectionModel(m_doc, table);
        HNXTableView &view = makeView(model);
        const QModelIndex cell = view.model()->index(0, model->fieldIndex(field));
        QWidget *editor = openEditor(view, cell);
        QVERIFY(editor);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && (focus == editor || editor->isAncestorOf(focus)));
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focus, Qt::Key_Delete);
        QTest::keyClicks(focus, typed);

        ScriptedPrompt prompt;
        prompt.answer("Die Rechtschreibprüfung ist beendet.", QMessageBox::Ok); // the closing summary
        {
            // Chooses "entnommen" as the correction and replaces this one occurrence. The block
            // ends the answerer's life as soon as the spell check is through.
            DialogAnswerer answerer({{"btnReplaceOnce", QStringLiteral("entnommen"), {}}});
            // The answer waits until the dialog has the focus, because that is the moment when the
            // editor has lost it and might close.
            answerer.waitUntilActive = true;
            // Called by its name through the meta-object, so the class of the widget need not be
            // known. The call returns once the dialog is finished.
            QVERIFY(QMetaObject::invokeMethod(focus, "slot_checkSpelling"));
            // The text has one misspelt word, so the dialog may stop only once.
            QCOMPARE(answerer.stops.size(), 1);
        }
        QVERIFY(prompt.sawTexts(QStringList{QStringLiteral("Die Rechtschreibprüfung ist beendet.")}));
        // It has to be the very same editor, not one opened anew for the cell.
        QCOMPARE(view.indexWidget(cell), editor);
        QCOMPARE(qobject_cast<QTextEdit *>(focus)->toPlainText(), corrected);
        // Up to here the correction exists only in the editor; leaving the cell writes it to the
        // model.
        QTest::keyClick(focus, Qt::Key_Tab);
        QApplication::processEvents();
        QVERIFY(model->submitAllLogged());
        QCOMPARE(tablefixture::stored(m_doc, QString("SELECT %1 FROM %2").arg(field, table)), corrected);
        g_spellChecker = nullptr;
    }

    void collapseSpaces_data()
    {
        // Only runs of blanks are shortened, each to one blank. Blanks at the edges are not
        // trimmed away, and tabs and line breaks are left as they are, however many follow each
        // other.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("collapsed");
        QTest::newRow("runs") << "a   b  c" << "a b c";
        QTest::newRow("edges") << "  a  " << " a ";
        QTest::newRow("tabs and line breaks stay") << "a\t\tb\n\nc" << "a\t\tb\n\nc";
        QTest::newRow("empty stays empty") << "" << "";
    }
    void collapseSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, collapsed);
        QCOMPARE(HNXItemDelegate::collapseSpaces(text), collapsed);
    }

private:
    // A user's way into a cell: a click on it, and F2 when the click opened nothing (or on the
    // cell that is current already).
    static QWidget *openAsUser(HNXTableView &view, const QModelIndex &index)
    {
        // A click needs a point inside the viewport, so a cell out of sight has to be scrolled
        // into view first.
        view.scrollTo(index);
        if (view.currentIndex() != index)
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(index).center());
        if (!view.indexWidget(index))
            QTest::keyClick(&view, Qt::Key_F2);
        // Gives the editor, and a list that opens with it, the chance to appear before the caller
        // goes on.
        QApplication::processEvents();
        return view.indexWidget(index);
    }

    // Shows a model in a new view and makes it the active window. The view from an earlier call is
    // deleted, so references to it and its editors must no longer be used.
    HNXTableView &makeView(HNXSqlTableModel *model)
    {
        m_view.reset(new HNXTableView);
        m_view->setModel(model);
        // A fixed size, so that widths and visible rows do not depend on the platform's default.
        m_view->resize(700, 300);
        m_view->show();
        // Keyboard focus needs an active window, and the offscreen platform does not activate one
        // by itself.
        QApplication::setActiveWindow(m_view.get());
        // QVERIFY contains a plain return, which a function returning a reference cannot have, so
        // it sits in a lambda. A failure is recorded there, but this function still goes on and
        // returns the view.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(m_view.get())); }();
        return *m_view;
    }

    // Declared before the view so that it is destroyed after it; the view shows models that come
    // from this document.
    HNXDocument m_doc;
    std::unique_ptr<HNXTableView> m_view;
};

// The test class with its Q_OBJECT stands in a source file and not in a header, so the output of
// moc has to be included after it.
HNX_TEST_MAIN(TestDelegate)
#include "tst_delegate.moc"
