/*
 * Runs the time recording dialog, the enlarged table and the photo panel against a real diary
 * database and compares cells, totals and stored rows with expected texts. A typical test inserts
 * a report with raw SQL through prepare(), hands the dialog its ids, document and model, runs it
 * modally while a queued step edits and presses buttons, and then queries the database. The
 * document and the time model are shared members, created anew or selected again before use. The
 * flag for a modified document and the pointer to the main window are global, so a test that sets
 * the pointer has to reset it.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnximagemanagerwidget.h"
#include "hnxitemdelegate.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtableviewdialog.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtimerecordingwidget.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

// Working-time recording, the enlarged table dialog and the photo panel it opens, on real
// diaries in temporary folders.

namespace
{
// A small picture in one colour is enough for the tests that need a stored image to refer to.
QPixmap picture(const QColor &colour)
{
    QPixmap pixmap(64, 48);
    pixmap.fill(colour);
    return pixmap;
}

// Several queries and expected texts below contain 5, 50 and 500 as plain numbers, so a change of
// these constants has to be carried into those strings.
const int kEntry = 5;
// prepare() also creates the next number, 51, as a second workforce row of the same report.
const int kWorkforce = 50;

// A null pointer gives an invalid variant, which stands for a value that was not entered. Other
// texts must have the form hh:mm, such as "07:00".
QVariant time(const char *text)
{
    return text ? QVariant(QTime::fromString(text, "hh:mm")) : QVariant();
}

// Runs a dialog modally while a scripted step drives it, so nothing blocks.
int execWith(QDialog &dialog, const std::function<void()> &step)
{
    // The zero timer fires only once the event loop inside exec() runs, so the step finds the
    // dialog open. The step has to close it, or exec() does not return.
    QTimer::singleShot(0, &dialog, step);
    return dialog.exec();
}

// What the cell editors of the time recording do: write the cell, then report the edit.
void editTime(HNXSqlTableModel *model, int row, const QString &field, const QVariant &value)
{
    const QModelIndex index = model->modelIndex(row, field);
    // Emptiness is judged by whether the value is a valid time. It has to be read before the
    // write, since it describes the old state.
    const bool wasEmpty = !model->data(index, Qt::EditRole).toTime().isValid();
    model->setData(index, value, Qt::EditRole);
    // Read back from the model instead of derived from the argument, so the report describes what
    // the cell now holds.
    const bool isEmpty = !model->data(index, Qt::EditRole).toTime().isValid();
    // A cell that was empty and stays empty is no edit, and nothing is reported for it.
    if (!(wasEmpty && isEmpty))
        model->slotTimeRecordingTimeChangedByUser(index, isEmpty);
}

// Zero minutes are written as an empty value, not as 0. The report says "not empty" even then,
// because cleared breaks do not take the hours away as a cleared time does.
void editBreaks(HNXSqlTableModel *model, int row, int minutes)
{
    const QModelIndex index = model->modelIndex(row, "breaks");
    model->setData(index, minutes == 0 ? QVariant() : QVariant(minutes), Qt::EditRole);
    model->slotTimeRecordingTimeChangedByUser(index, false);
}

// The hours editor: a readable number is written, an unreadable one is refused; either way
// a change of the number is reported.
void editHours(HNXSqlTableModel *model, int row, const QString &text)
{
    const QModelIndex index = model->modelIndex(row, "hours");
    bool readable = false;
    // QLocale() stands for the current default locale. "12,5" is read as 12.5 only while that
    // locale uses a decimal comma.
    const double typed = QLocale().toDouble(text, &readable);
    // The old number has to be taken before the write below replaces it.
    const double old = model->data(index, Qt::EditRole).toDouble();
    if (readable)
        model->setData(index, typed, Qt::EditRole);
    // Unreadable text counts as 0 in this comparison. With 16 in the cell, "abc" writes nothing
    // but is still reported as a change.
    if (old != (readable ? typed : 0.0))
        model->slotHoursChangedByUser(index);
}

// Puts one record into a short line for comparison, for example "2 07:00 16:00 60 16". A dash
// marks an empty cell, which keeps an empty value apart from a zero.
QString cells(HNXSqlTableModel *model, int row)
{
    QStringList out;
    for (const char *field : {"person_count", "time_from", "time_to", "breaks", "hours"}) {
        // The edit role gives the value itself, so the line does not depend on how the table
        // displays numbers and times.
        const QVariant v = model->value(row, field, Qt::EditRole);
        if (!v.isValid() || v.isNull())
            out << "-";
        else if (v.userType() == QMetaType::QTime)
            out << v.toTime().toString("hh:mm");
        else
            out << v.toString();
    }
    return out.join(' ');
}
// Opens the enlarged dialog of a view and runs a step in it while it is open.
void withBigView(HNXTableView &source, const std::function<void(HNXTableViewDialog &)> &step)
{
    // The timer is started before the slot is called because the slot runs the enlarged dialog
    // modally and returns only after it is closed.
    QTimer::singleShot(0, &source, [&source, step] {
        // The dialog is found as a child of the source view. If there is none the step is not run,
        // so tests preset their results to values that fail.
        auto *dialog = source.findChild<HNXTableViewDialog *>();
        if (!dialog)
            return;
        step(*dialog);
        // Closes the dialog if the step left it open; otherwise the call below would wait for
        // ever.
        if (dialog->isVisible())
            dialog->reject();
    });
    source.slotButtonBigviewClicked();
}

// Cells are painted on the viewport and are not widgets, so the click goes to the viewport at the
// centre of the cell. visualRect() gives viewport coordinates, and the cell has to be in view.
void clickCell(HNXTableView *view, const QModelIndex &index)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

// Every table of a diary file but meta, row for row in a fixed order, each value quoted as
// SQLite quotes it: read by the sqlite3 program, not by the code under test.
QString tablesOf(const QString &file)
{
    QString out;
    // The meta table is left out because it holds data about the file itself; the test that needs
    // an entry from it asks for that entry alone.
    const QStringList tables = hnxtest::sqlite3(file, "SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                      "name NOT LIKE 'sqlite_%' AND name <> 'meta' ORDER BY name;")
                                   .split('\n', Qt::SkipEmptyParts);
    for (const QString &table : tables) {
        const QStringList columns =
            hnxtest::sqlite3(file, QString("SELECT name FROM pragma_table_info('%1');").arg(table))
                .split('\n', Qt::SkipEmptyParts);
        QStringList quoted;
        QStringList order;
        for (int i = 0; i < columns.size(); ++i) {
            quoted << QString("quote(%1)").arg(columns.at(i));
            order << QString::number(i + 1);
        }
        // The heading carries the row count, so a table without rows still leaves a trace in the
        // text.
        out += QString("== %1 %2\n").arg(table, hnxtest::sqlite3(file, QString("SELECT COUNT(*) FROM %1;").arg(table)));
        out += hnxtest::sqlite3(file, QString("SELECT %1 FROM %2 ORDER BY %3;")
                                          .arg(quoted.join(" || char(31) || "), table, order.join(',')));
    }
    return out;
}

// Texts as users type them: separators of every kind, quotes, line breaks, tabs, emoji, other
// scripts; long ones run to thousands of characters.
QString oddText(int index)
{
    // The number makes the text of each index different, so contents that ended up in another
    // column would be noticed.
    const QString text = QString::fromUtf8("Komma, Semikolon; \"Anführung\" 'Apostroph' \\ | %1\nZeile 2\r\nZeile "
                                           "3\tTab 🏗️👷‍♀️ Ελληνικά Русский 中文 العربية עברית, Lahtinen, Aho")
                             .arg(index);
    // Indexes 0, 3, 6 and so on get the text forty times over, the others once. Short and long
    // texts thus alternate over the columns.
    return index % 3 == 0 ? text.repeated(40) : text;
}
} // namespace

// The tests insert rows with fixed ids, so they depend on the new diary that setUp() creates and
// tearDown() closes. Note the two functions called setUp: the one without arguments prepares the
// diary, the one with a dialog fills in that dialog.
class TestHours : public HNXTestCase
{
    Q_OBJECT
    // Report 5 with workforce row 50 and its records (person count, type, from, to, breaks, hours).
    void prepare(bool locked, const QStringList &records)
    {
        // A failed QVERIFY leaves only this helper and not the test that called it. The test then
        // goes on with what was inserted up to there.
        QVERIFY(doctest::exec(QString("INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
                                      "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, "
                                      "env_temperature, env_humidity, progress, deficiencies, "
                                      "construction_material_sample, print_notice, print_telephone_notice) VALUES "
                                      "(%1, %2, '005', '2014-03-01', '08:00:00', '16:00:00', '08:00:00', '', '', '', "
                                      "'', '', '', '', 0, 0, 0)")
                                  .arg(kEntry)
                                  .arg(locked ? 1 : 0)));
        // Both rows start with no persons, an empty kind and NULL man-hours, so whatever the
        // dialog writes into row 50 can be recognised.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                      "person_type, man_hours, pos) VALUES (%1, %2, NULL, '', 0, '', NULL, 1), "
                                      "(%3, %2, NULL, '', 0, '', NULL, 2)")
                                  .arg(kWorkforce)
                                  .arg(kEntry)
                                  .arg(kWorkforce + 1)));
        // Records get the ids 500, 501 and so on in the order of the list. The same number is used
        // for pos, because the placeholder %1 occurs twice in the statement.
        int id = 500;
        for (const QString &record : records)
            QVERIFY(doctest::exec(QString("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                          "person_count, person_type, time_from, time_to, breaks, hours, pos) "
                                          "VALUES (%1, %2, %3, %4, %1)")
                                      .arg(id++)
                                      .arg(kEntry)
                                      .arg(kWorkforce)
                                      .arg(record)));
        // A record of the other workforce row, which the dialog must not show.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                      "person_type, time_from, time_to, breaks, hours, pos) VALUES (599, %1, %2, 9, "
                                      "'fremd', '06:00:00', '07:00:00', NULL, 9.0, 99)")
                                  .arg(kEntry)
                                  .arg(kWorkforce + 1)));
        // The rows were inserted past the models, so the models have to be selected again before
        // they show them.
        m_doc.modelEntryAll()->select();
        // This is the document's own model for the whole report. The dialog narrows it to one
        // workforce row while it is open.
        m_times = m_doc.modelEntryTimeRecording(kEntry);
        m_times->select();
    }

    void setUp(HNXTimeRecordingWidget &dialog)
    {
        // These values have to be set before exec(). Without a document or a report, exec()
        // returns 0 at once, as showsOnlyItsWorkforceRow() checks.
        dialog.setWorkforceId(kWorkforce);
        dialog.setEntryId(kEntry);
        dialog.setDocument(&m_doc);
        dialog.setTimeRecordingModel(m_times);
    }

    // Finds the button by its object name and returns null for a name the dialog does not have.
    static QPushButton *button(QDialog &dialog, const char *name) { return dialog.findChild<QPushButton *>(name); }

    // Presses OK in the time recording that a caller is about to run.
    static void confirmTimeRecordingSoon()
    {
        // The dialog does not exist yet, so it is searched for among the top-level windows when
        // the timer fires. Call this before the function that opens the dialog, since that
        // function blocks until OK is pressed.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<HNXTimeRecordingWidget *>(w))
                    button(*dialog, "pushButtonOk")->click();
        });
    }
    // The total as the user reads it, for example "8,00". The text is empty, not "0,00", when no
    // record has hours.
    static QString total(QDialog &dialog) { return dialog.findChild<QLineEdit *>("totalHours")->text(); }

protected:
    // The diary is created before a test and closed after it. Tests that open or close files
    // themselves have to leave an open document behind.
    void setUp() override { QVERIFY(m_doc.create()); }
    void tearDown() override { QVERIFY(m_doc.close()); }

private slots:
    void manHours_data()
    {
        QTest::addColumn<QVariant>("persons");
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<QVariant>("to");
        QTest::addColumn<QVariant>("breaks");
        QTest::addColumn<QVariant>("hours");
        // A null integer, as a database gives it for NULL. Other rows pass an invalid variant;
        // both must count as "no value".
        const QVariant none(QVariant::Int);
        // Persons times the working time less the breaks: 2 x (9 h - 1 h) = 16.
        QTest::newRow("two persons with an hour of breaks")
            << QVariant(2) << time("07:00") << time("16:00") << QVariant(60) << QVariant(16.0);
        // An end before the start lies on the next day, so 22:00 to 06:00 gives 8 hours. Breaks
        // without a value count as none.
        QTest::newRow("over midnight, breaks NULL")
            << QVariant(1) << time("22:00") << time("06:00") << none << QVariant(8.0);
        // Breaks are minutes, while the result is in hours: 4.25 - 45/60 = 3.5.
        QTest::newRow("breaks in minutes")
            << QVariant(1) << time("08:00") << time("12:15") << QVariant(45) << QVariant(3.5);
        // 75 minutes are 1.25 hours, and times three persons that is 3.75.
        QTest::newRow("three persons, quarter hours")
            << QVariant(3) << time("07:45") << time("09:00") << QVariant() << QVariant(3.75);
        QTest::newRow("no persons") << QVariant(0) << time("07:00") << time("16:00") << none << QVariant(0.0);
        // Equal times give 0 and not a full day, although an earlier end does count as the next
        // day.
        QTest::newRow("same time is no work") << QVariant(2) << time("07:00") << time("07:00") << none << QVariant(0.0);
        // The calculation itself does not refuse this: 0.5 - 0.75 = -0.25. Refusing such breaks is
        // left to the editing.
        QTest::newRow("breaks longer than the work")
            << QVariant(1) << time("08:00") << time("08:30") << QVariant(45) << QVariant(-0.25);
        // An unknown number of persons gives no result at all, while the number 0 above gives 0
        // hours.
        QTest::newRow("person count NULL") << none << time("07:00") << time("16:00") << none << QVariant();
        QTest::newRow("from NULL") << QVariant(1) << QVariant(QVariant::Time) << time("16:00") << none << QVariant();
        QTest::newRow("to missing") << QVariant(1) << time("07:00") << QVariant() << none << QVariant();
    }

    void manHours()
    {
        QFETCH(QVariant, persons);
        QFETCH(QVariant, from);
        QFETCH(QVariant, to);
        QFETCH(QVariant, breaks);
        QFETCH(QVariant, hours);
        const QVariant result = HNXTimeRecordingWidget::manHours(persons, from, to, breaks);
        // Validity is compared first. An invalid variant converts to 0.0, so the number alone
        // could not tell "no result" from zero hours.
        QCOMPARE(result.isValid(), hours.isValid());
        if (hours.isValid())
            QCOMPARE(result.toDouble(), hours.toDouble());
    }

    // The record's hours follow its times, breaks and persons as the user edits them, and the
    // total follows the records.
    void editsRecomputeHours()
    {
        // The first record has no end yet and therefore no hours; the second runs over midnight
        // and brings the 8 hours of the first total.
        prepare(false, {"2, 'Maurer', '07:00:00', NULL, NULL, NULL", "1, 'Helfer', '22:00:00', '06:00:00', NULL, 8.0"});
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            seen << total(dialog);                          // 8,00
            // 2 persons x 9 hours give 18, and with the 8 of the second record the total is 26.
            editTime(m_times, 0, "time_to", time("16:00")); // 18 h
            seen << cells(m_times, 0) << total(dialog);
            // An hour of breaks takes one hour from each person: 2 x 8 = 16, total 24.
            editBreaks(m_times, 0, 60);
            seen << cells(m_times, 0) << total(dialog);
            // This goes through the model alone, without the report an editor sends, and must
            // still recompute: 3 x 8 = 24.
            m_times->setValue(0, "person_count", 3); // persons alone recompute
            seen << cells(m_times, 0);
            // Without an end the hours become empty, while persons and breaks stay in the record.
            // Only the second record still counts for the total.
            editTime(m_times, 0, "time_to", QVariant()); // cleared: no hours any more
            seen << cells(m_times, 0) << total(dialog);
            // Now neither record has hours, so the total turns empty.
            editTime(m_times, 1, "time_from", QVariant());
            seen << total(dialog);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen, (QStringList{"8,00", "2 07:00 16:00 - 18", "26,00", "2 07:00 16:00 60 16", "24,00",
                                    "3 07:00 16:00 60 24", "3 07:00 - 60 -", "8,00", ""}));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // A total of nothing is kept apart from a total of zero. The persons are still counted, 3
        // + 1 = 4.
        QVERIFY(!dialog.hasTotalHours());
        QCOMPARE(dialog.personCount(), 4);
        QVERIFY(g_documentModified);
        // The limit leaves out record 599, which belongs to the other workforce row.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(quote(hours)) FROM entry_time_recording WHERE id < 599"),
                 QString("NULL,NULL"));
    }

    void typedHoursReplaceTheTimes()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            // The text cannot be read, yet 16 differs from the 0 it counts as, so the edit is
            // reported. The record must survive that report.
            editHours(m_times, 0, "abc"); // refused by the editor: times and breaks stay
            seen << cells(m_times, 0) << total(dialog);
            // Hours typed by hand take the place of the calculation: both times and the breaks are
            // emptied, and 12.5 is stored as typed, not multiplied by the two persons.
            editHours(m_times, 0, "12,5");
            seen << cells(m_times, 0) << total(dialog);
            // The same refusal on a record without times: the typed 12.5 has to stay.
            editHours(m_times, 0, "zwölf");
            seen << cells(m_times, 0);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen, (QStringList{"2 07:00 16:00 60 16", "16,00", "2 - - - 12.5", "12,50", "2 - - - 12.5"}));
        // The sum can still be read from the dialog object after it has closed.
        QCOMPARE(dialog.totalHours(), 12.5);
        QCOMPARE(doctest::query(m_doc, "SELECT quote(time_from), quote(breaks), hours FROM entry_time_recording "
                                       "WHERE id = 500"),
                 QString("NULL|NULL|12.5"));
    }

    // The same through the view's own cell editors: a refused hours text and too long breaks
    // leave the record as it was.
    void cellEditorsOfTheDialog()
    {
        prepare(false, {"1, 'Maurer', '08:00:00', '09:00:00', 15, 0.75"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            HNXTableView *view = dialog.tableView();
            // Opens the editor of one cell, lets the given function fill it in and confirms with
            // Return. This way the delegate's own checks take part, which the helpers at the top
            // do not use.
            auto edit = [&](const char *field, const std::function<void(QWidget *)> &type) {
                const QModelIndex index = m_times->modelIndex(0, field);
                view->setCurrentIndex(index);
                view->edit(index);
                // The editor is looked up by its cell first. The focus widget is the second
                // choice, and the view itself does not count as an editor.
                QWidget *editor = view->indexWidget(index);
                if (!editor)
                    editor = QApplication::focusWidget();
                if (!editor || editor == view)
                    return;
                type(editor);
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents(); // the editor commits on the next turn
            };
            edit("hours", [](QWidget *e) {
                if (auto *line = qobject_cast<QLineEdit *>(e))
                    line->setText("drei");
            });
            seen << cells(m_times, 0);
            // 90 minutes do not fit into an hour of work, so the old 15 minutes must return.
            edit("breaks", [](QWidget *e) {
                if (auto *spin = qobject_cast<QSpinBox *>(e))
                    spin->setValue(90);
            });
            seen << cells(m_times, 0);
            // 30 minutes do fit: 1 - 0.5 = 0.5 hours.
            edit("breaks", [](QWidget *e) {
                if (auto *spin = qobject_cast<QSpinBox *>(e))
                    spin->setValue(30);
            });
            seen << cells(m_times, 0);
            edit("hours", [](QWidget *e) {
                if (auto *line = qobject_cast<QLineEdit *>(e))
                    line->setText("2,5");
            });
            seen << cells(m_times, 0);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen, (QStringList{"1 08:00 09:00 15 0.75", "1 08:00 09:00 15 0.75", "1 08:00 09:00 30 0.5",
                                    "1 - - - 2.5"}));
        // The cells alone would look the same if no editor had opened for the two refused entries.
        // The two messages show that the entries were really made.
        QVERIFY(prompt.sawTexts((QStringList{"Sie haben eine ungültigen Wert eingegeben.",
                                              QString::fromUtf8("Die Pausen sind länger als die Arbeitszeit. Die "
                                                                "Eingabe wurde nicht übernommen.")})));
    }

    void breaksLongerThanTheWorkAreRefused()
    {
        prepare(false, {"1, 'Maurer', '08:00:00', '08:30:00', 15, 0.25"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            // 45 minutes of breaks in half an hour of work: the breaks return to 15, and hours and
            // total stay at 0.25.
            editBreaks(m_times, 0, 45);
            seen << cells(m_times, 0) << total(dialog);
            // The rule also holds when the time changes. Until 08:10 there are only 10 minutes for
            // 15 minutes of breaks, so the old end comes back.
            editTime(m_times, 0, "time_to", time("08:10"));
            seen << cells(m_times, 0);
            // An end that fits is taken after the two refusals: 1.5 - 0.25 = 1.25.
            editTime(m_times, 0, "time_to", time("09:30"));
            seen << cells(m_times, 0);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen,
                 (QStringList{"1 08:00 08:30 15 0.25", "0,25", "1 08:00 08:30 15 0.25", "1 08:00 09:30 15 1.25"}));
        // One warning for each refused edit and none for the accepted one.
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Warning);
        QVERIFY(prompt.saw(QString::fromUtf8("Die Pausen sind länger als die Arbeitszeit.")));
        QCOMPARE(doctest::query(m_doc, "SELECT breaks, hours FROM entry_time_recording WHERE id = 500"),
                 QString("15|1.25"));
    }

    // A diary made here, with texts of every kind in every text column, workforce rows whose
    // persons text the time recording wrote from person types with commas, and one report
    // finished: saved, opened and saved again without an edit, every table is as it was, row for
    // row, and so are the hours of every report.
    void reopenedDiaryStaysAsWritten()
    {
        ScriptedPrompt prompt;
        QTemporaryDir dir;
        // The file name contains a letter outside ASCII, so the path is tested along with the
        // contents.
        const QString path = dir.filePath(QString::fromUtf8("Työmaa.mf2"));
        HNXAllEntryTableModel *reports = m_doc.modelEntryAll();
        // A new diary already has one report. With the second one, there can be a finished and an
        // unfinished report side by side.
        QVERIFY(m_doc.appendEntry() >= 0);
        QVERIFY(reports->submitAllLogged());
        QCOMPARE(reports->rowCount(), 2);
        // One row each for the company, the address list and its entry. The update of the text
        // columns further down needs at least one row in every table it visits.
        QVERIFY(m_doc.appendCompany2() >= 0);
        QVERIFY(m_doc.modelCompany2()->submitAllLogged());
        const int firm = m_doc.modelCompany2()->value(0, "id", Qt::EditRole).toInt();
        const int list = m_doc.appendAddressList();
        QVERIFY(list >= 0);
        QVERIFY(m_doc.modelAddressList()->submitAllLogged());
        // The append functions return a row number. The id that other rows refer to is read after
        // the submit.
        const int listId = m_doc.modelAddressList()->value(list, "id", Qt::EditRole).toInt();
        QVERIFY(m_doc.appendAddressListItem(listId) >= 0);
        QVERIFY(m_doc.modelAddressListItem(listId)->submitAllLogged());
        const int photo = m_doc.createImage(picture(Qt::darkGreen));
        QVERIFY(photo > 0);

        using Append = int (HNXDocument::*)(int);
        using Model = HNXSqlTableModel *(HNXDocument::*)(int);
        // Each pair holds the function that appends a row and the one that returns the model to
        // submit. They are called through member pointers for both reports below.
        const QList<QPair<Append, Model>> sections = {
            {&HNXDocument::appendEntryAttendee, &HNXDocument::modelEntryAttendee},
            {&HNXDocument::appendEntryDelay, &HNXDocument::modelEntryDelay},
            {&HNXDocument::appendEntryObstruction, &HNXDocument::modelEntryObstruction},
            {&HNXDocument::appendEntryAcceptance, &HNXDocument::modelEntryAcceptance},
            {&HNXDocument::appendEntryDfcy, &HNXDocument::modelEntryDfcy},
            {&HNXDocument::appendEntryDirective, &HNXDocument::modelEntryDirective},
            {&HNXDocument::appendEntryAuxiliaryservice, &HNXDocument::modelEntryAuxiliaryservice},
            {&HNXDocument::appendEntryConstructionmeasure, &HNXDocument::modelEntryConstructionmeasure},
            {&HNXDocument::appendEntryConstructionmaterial, &HNXDocument::modelEntryConstructionmaterial},
            {&HNXDocument::appendEntryScheduleddelivery, &HNXDocument::modelEntryScheduleddelivery},
            {&HNXDocument::appendEntryTelephoneNotice, &HNXDocument::modelEntryTelephoneNotice},
            {&HNXDocument::appendEntryConcern, &HNXDocument::modelEntryConcern},
            {&HNXDocument::appendEntryEquipment, &HNXDocument::modelEntryEquipment},
        };
        // Per workforce row its time rows: persons, person type, from, to, breaks, hours.
        struct Crew {
            QList<std::tuple<int, QString, QString, QString, int, double>> rows;
        };
        // The hours follow the same calculation as in the dialog, for example 3 x (9 - 0.5) = 25.5
        // and 8.25 - 0.75 = 7.5. The kinds contain commas themselves, so joining them with commas
        // gives a text that cannot be split again without doubt.
        const QList<Crew> crews = {
            {{{3, QString::fromUtf8("Lahtinen, Aho, Mäki"), "07:00", "16:00", 30, 25.5},
              {2, "Nieminen, Salo", "07:00", "15:00", 0, 16.0}}},
            {{{1, QString::fromUtf8("Virtanen; \"Vili\""), "06:30", "14:45", 45, 7.5},
              {1, oddText(1), "16:00", "22:30", 0, 6.5},
              {1, QString::fromUtf8("Virtanen; \"Vili\""), "16:45", "17:30", 0, 0.75}}},
        };
        for (int row = 0; row < 2; ++row) {
            const int entryId = reports->value(row, "id", Qt::EditRole).toInt();
            for (const auto &section : sections) {
                QVERIFY((m_doc.*section.first)(entryId) >= 0);
                QVERIFY((m_doc.*section.second)(entryId)->submitAllLogged());
            }
            // The five photo lists all refer to the one stored picture, each with its own append
            // function and model.
            for (auto appendPhoto : {&HNXDocument::appendEntryPhoto1, &HNXDocument::appendEntryPhoto2,
                                     &HNXDocument::appendEntryPhoto3, &HNXDocument::appendEntryPhoto4,
                                     &HNXDocument::appendEntryPhoto5})
                QVERIFY((m_doc.*appendPhoto)(entryId, QDate(2024, 5, 2), "Foto", photo) >= 0);
            for (auto photos : {&HNXDocument::modelEntryPhoto1, &HNXDocument::modelEntryPhoto2,
                                &HNXDocument::modelEntryPhoto3, &HNXDocument::modelEntryPhoto4,
                                &HNXDocument::modelEntryPhoto5})
                QVERIFY((m_doc.*photos)(entryId)->submitAllLogged());
            HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(entryId);
            HNXSqlTableModel *times = m_doc.modelEntryTimeRecording(entryId);
            for (const Crew &crew : crews) {
                const int wfRow = m_doc.appendEntryWorkforce(entryId);
                QVERIFY(wfRow >= 0);
                // The workforce row is submitted before its id is read, because the time records
                // below store that id.
                workforce->setValue(wfRow, "company_id", firm);
                QVERIFY(workforce->submitAllLogged());
                const int workforceId = workforce->value(wfRow, "id", Qt::EditRole).toInt();
                for (const auto &r : crew.rows) {
                    const int t = m_doc.appendEntryTimeRecording(entryId, workforceId);
                    QVERIFY(t >= 0);
                    times->setValue(t, "person_count", std::get<0>(r));
                    times->setValue(t, "person_type", std::get<1>(r));
                    times->setValue(t, "time_from", QTime::fromString(std::get<2>(r), "hh:mm"));
                    times->setValue(t, "time_to", QTime::fromString(std::get<3>(r), "hh:mm"));
                    // No breaks are stored as an empty value, as the breaks editor helper does it.
                    times->setValue(t, "breaks", std::get<4>(r) ? QVariant(std::get<4>(r)) : QVariant());
                    times->setValue(t, "hours", std::get<5>(r));
                }
                QVERIFY(times->submitAllLogged());
                // Has to be queued first, since the next call opens the dialog and waits. On OK it
                // writes persons, kinds and hours into the workforce row.
                confirmTimeRecordingSoon();
                QVERIFY(HNXTimeRecordingWidget::recordWorkforceHours(nullptr, &m_doc, entryId, workforceId));
                QVERIFY(workforce->submitAllLogged());
            }
        }
        // Two crews in each of two reports make four rows whose kinds contain at least two commas.
        QCOMPARE(doctest::query(m_doc, "SELECT COUNT(*) FROM entry_workforce WHERE person_type LIKE '%, %, %'"),
                 QString("4"));
        // Finished only after its rows are in place. The plain SQL updates below do not go through
        // the models and so still reach this report.
        QVERIFY(m_doc.lockEntry(0, true));

        // Every text column of every table the user writes into: the numbers, the old free-text
        // defects (an earlier version's field) and what the time recording wrote aside.
        const QSet<QString> skipped = {"entry.number", "entry.deficiencies", "entry.persistent_document_ct",
                                       "entry.user_id", "entry_workforce.person_type",
                                       "entry_time_recording.person_type"};
        // Counts the columns filled and at the same time numbers the texts, so every column gets
        // its own and every third a long one.
        int filled = 0;
        for (const QString &table :
             doctest::query(m_doc, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                   "AND name NOT IN ('meta', 'id_generator', 'external_entry_number', 'image', "
                                   "'audio') ORDER BY name")
                 .split('\n')) {
            // The columns are taken from the schema instead of a list kept here, so a text column
            // added later takes part without a change to this test.
            for (const QString &column :
                 doctest::query(m_doc, QString("SELECT name FROM pragma_table_info('%1') WHERE type LIKE 'TEXT%' OR "
                                               "type LIKE 'VARCHAR%'")
                                           .arg(table))
                     .split('\n', Qt::SkipEmptyParts)) {
                if (skipped.contains(table + '.' + column))
                    continue;
                QSqlQuery update(HNXDocument::database());
                // Table and column names cannot be bound as values, so they are put into the
                // statement. The text is bound, because it contains quotes of both kinds.
                QVERIFY(update.prepare(QString("UPDATE %1 SET %2 = ?").arg(table, column)));
                update.addBindValue(oddText(filled++));
                QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
                // An update that meets no row would test nothing. If this fails for a table, the
                // preparation above has to give that table a row.
                QVERIFY2(update.numRowsAffected() > 0, qPrintable(table + '.' + column));
            }
        }
        // Guards against the schema query finding too little and the loops passing with hardly a
        // column filled.
        QVERIFY(filled > 60);

        QCOMPARE(m_doc.save(path), 0);
        const QString written = tablesOf(path);
        const QString hours = "SELECT entry_id, COUNT(*), TOTAL(hours) FROM entry_time_recording GROUP BY entry_id;";
        const QString hoursWritten = hnxtest::sqlite3(path, hours);
        // One line per report. Each of the two reports has five records with 25.5 + 16 + 7.5 + 6.5
        // + 0.75 = 56.25 hours.
        QCOMPARE(hoursWritten.count('\n'), 2);
        QVERIFY(m_doc.close());
        bool reportFailure = true;
        QVERIFY(m_doc.open(path, &reportFailure));
        QCOMPARE(m_doc.save(QString()), 0);
        QVERIFY(m_doc.close());
        // Opened once more, so that a change made while opening the saved file would show in the
        // comparisons below.
        QVERIFY(m_doc.open(path, &reportFailure));
        QCOMPARE(hnxtest::sqlite3(path, hours), hoursWritten);
        QCOMPARE(tablesOf(path), written);
        QCOMPARE(hnxtest::sqlite3(path, "SELECT value FROM meta WHERE key = 'timeRecordingRepair';"),
                 QString("done\n"));
        // Saving and opening must also pass without a question or warning to the user.
        QVERIFY(prompt.messages().isEmpty());
    }

    // A time cell of the working-time recording reads a time typed key by key as the tables show
    // it ("16.45" in Finnish) or with a colon, in Finnish and German, and the hours follow it.
    void timeCellReadsTheShownForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        for (const char *locale : {"fi", "de_DE"})
            for (const char *keys : {"16.45", "16:45"})
                QTest::addRow("%s %s", locale, keys) << locale << keys;
    }
    void timeCellReadsTheShownForm()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        prepare(false, {"1, 'Maurer', '08:00:00', '09:00:00', NULL, 1.0"});
        // Remembers the default locale. It applies to the whole process, and other tests expect
        // numbers such as "8,00".
        const QLocale before;
        // Set before the dialog is built, so that its widgets and editors start with this locale.
        QLocale::setDefault(QLocale(locale));
        QString shown;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        execWith(dialog, [&] {
            HNXTableView *view = dialog.tableView();
            const QModelIndex index = m_times->modelIndex(0, "time_to");
            view->setCurrentIndex(index);
            view->edit(index);
            QWidget *editor = view->indexWidget(index);
            if (!editor)
                editor = QApplication::focusWidget();
            if (editor && editor != view) {
                // Selects the time already shown, so that the typed keys replace it and are not
                // added to it.
                QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                // Single key presses pass through whatever check the editor makes while typing,
                // which setting the text at once would not do.
                QTest::keyClicks(editor, keys);
                // Read before Return, as the editor is gone after the commit.
                if (auto *line = qobject_cast<QLineEdit *>(editor))
                    shown = line->text();
                QTest::keyClick(editor, Qt::Key_Return);
                QCoreApplication::processEvents();
            }
            button(dialog, "pushButtonOk")->click();
        });
        // Restored before the comparisons, because a failed QCOMPARE leaves the function and would
        // skip the reset.
        QLocale::setDefault(before);
        QCOMPARE(shown, keys);
        // Both spellings must give the same record: 08:00 to 16:45 is 8.75 hours.
        QCOMPARE(cells(m_times, 0), QString("1 08:00 16:45 - 8.75"));
    }

    void okSumsAndWritesBack()
    {
        // Persons add up to 2 + 1 + 3 + 1 = 7, including the record without hours. The hours are
        // 16 + 3 + 2.5 = 21.5. "Maurer" occurs twice and is named once, and the empty kind is left
        // out.
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0", "1, '', NULL, NULL, NULL, NULL",
                        "3, 'Helfer', '07:00:00', '08:00:00', NULL, 3.0", "1, 'Maurer', NULL, NULL, NULL, 2.5"});
        bool confirmed = false;
        confirmTimeRecordingSoon();
        confirmed = HNXTimeRecordingWidget::recordWorkforceHours(nullptr, &m_doc, kEntry, kWorkforce);
        QVERIFY(confirmed);
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        // The dialog only changes the model of the workforce; this submit brings the values into
        // the database.
        QVERIFY(workforce->submitAllLogged());
        QCOMPARE(
            doctest::query(m_doc, "SELECT person_count, person_type, man_hours FROM entry_workforce WHERE id = 50"),
            QString("7|Maurer, Helfer|21.5"));
        // The report editor sees all of the report's records again.
        QCOMPARE(m_times->filter(), QString("entry_id = '5'"));
        // The four records above and record 599 of the other workforce row.
        QCOMPARE(m_times->rowCount(), 5);
    }

    void noHoursStoreNoManHours()
    {
        prepare(false, {"2, 'Maurer', NULL, NULL, NULL, NULL"});
        // A number is stored first so that the test can tell writing NULL from writing nothing.
        QVERIFY(doctest::exec("UPDATE entry_workforce SET man_hours = 4.0 WHERE id = 50"));
        // The update went past the model, which has to read the row again to know about the 4
        // hours.
        m_doc.modelEntryWorkforce(kEntry)->select();
        confirmTimeRecordingSoon();
        QVERIFY(HNXTimeRecordingWidget::recordWorkforceHours(nullptr, &m_doc, kEntry, kWorkforce));
        QVERIFY(m_doc.modelEntryWorkforce(kEntry)->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT person_count, person_type, quote(man_hours) FROM entry_workforce "
                                       "WHERE id = 50"),
                 QString("2|Maurer|NULL"));
    }

    // Records without any person kind: the workforce row gets an empty kind, which the report
    // can store (the column takes no NULL).
    void noPersonKindsStoreAnEmptyText()
    {
        prepare(false, {"2, '', '07:00:00', '16:00:00', 60, 16.0", "1, '', NULL, NULL, NULL, NULL"});
        // The old kind has to be replaced by the empty text; if it stayed, the row would name a
        // kind that no record has.
        QVERIFY(doctest::exec("UPDATE entry_workforce SET person_type = 'Maurer' WHERE id = 50"));
        m_doc.modelEntryWorkforce(kEntry)->select();
        confirmTimeRecordingSoon();
        QVERIFY(HNXTimeRecordingWidget::recordWorkforceHours(nullptr, &m_doc, kEntry, kWorkforce));
        QVERIFY(m_doc.modelEntryWorkforce(kEntry)->submitAllLogged());
        // quote() shows the difference that matters here: an empty text appears as two quotes,
        // NULL as the word NULL.
        QCOMPARE(doctest::query(m_doc, "SELECT person_count, quote(person_type), man_hours FROM entry_workforce "
                                       "WHERE id = 50"),
                 QString("3|''|16.0"));
    }

    // A finished report is only looked at: OK writes no totals into its workforce row, and its
    // records can be neither edited nor moved.
    void finishedReportKeepsItsWorkforceRow()
    {
        prepare(true,
                {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0", "1, 'Helfer', '07:00:00', '08:00:00', NULL, 1.0"});
        const QString before = doctest::query(m_doc, "SELECT person_count, quote(person_type), quote(man_hours) FROM "
                                                     "entry_workforce WHERE id = 50");
        // Starts with the value that fails, so the test does not pass if the dialog never appears.
        bool movable = true;
        // Does the work of confirmTimeRecordingSoon() and in addition looks at the drag and drop
        // settings, which has to happen while the dialog is open.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<HNXTimeRecordingWidget *>(w)) {
                    movable = dialog->tableView()->dragEnabled() || dialog->tableView()->acceptDrops();
                    button(*dialog, "pushButtonOk")->click();
                }
        });
        HNXTimeRecordingWidget::recordWorkforceHours(nullptr, &m_doc, kEntry, kWorkforce);
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        // Even an unsubmitted change would count as a failure, since the next submit would write
        // it into the finished report.
        QVERIFY(!workforce->isDirty());
        QVERIFY(workforce->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT person_count, quote(person_type), quote(man_hours) FROM "
                                       "entry_workforce WHERE id = 50"),
                 before);
        QVERIFY(!g_documentModified);
        QVERIFY(!movable);
    }

    // The "bis" cell of work until midnight shows no time (00:00 is a time not entered to the
    // editor); opening it and pressing Return keeps the time and the hours. Midnight typed into
    // another record counts as midnight.
    void untilMidnightSurvivesItsEditor()
    {
        prepare(false, {"1, 'Maurer', '16:00:00', '00:00:00', NULL, 8.0", "1, 'Helfer', '16:00:00', NULL, NULL, NULL"});
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            HNXTableView *view = dialog.tableView();
            // Opens the editor as a user would, with a click and F2. The result is null if no line
            // edit appeared, and the steps below allow for that.
            const auto openUntil = [&](int row) -> QLineEdit * {
                const QModelIndex index = m_times->modelIndex(row, "time_to");
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
                QTest::keyClick(view, Qt::Key_F2);
                return qobject_cast<QLineEdit *>(view->indexWidget(index));
            };
            QLineEdit *until = openUntil(0);
            // The brackets make an empty text visible: "[]" means the editor opened without a
            // time, which differs from "no editor".
            seen << (until ? "[" + until->text() + "]" : QString("no editor"));
            if (until)
                QTest::keyClick(until, Qt::Key_Return);
            QCoreApplication::processEvents(); // the editor commits on the next turn
            seen << cells(m_times, 0) << total(dialog);
            until = openUntil(1);
            if (until) {
                // A single 0 is enough for midnight. 16:00 to 00:00 gives 8 hours, and the total
                // rises from 8 to 16.
                QTest::keyClicks(until, "0");
                QTest::keyClick(until, Qt::Key_Return);
            }
            QCoreApplication::processEvents();
            seen << cells(m_times, 1) << total(dialog);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen, (QStringList{"[]", "1 16:00 00:00 - 8", "8,00", "1 16:00 00:00 - 8", "16,00"}));
        // The first time still has the form the test inserted, so the editor did not write it
        // again. The second was written by the editor and carries milliseconds.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(time_to || '/' || hours) FROM entry_time_recording "
                                       "WHERE workforce_id = 50"),
                 QString("00:00:00/8.0,00:00:00.000/8.0"));
    }

    void cancelAsksBeforeDiscarding()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        bool stillOpen = false;
        QString whileOpen;
        execWith(dialog, [&] {
            m_times->setValue(0, "person_type", "Polier");
            // The answer has to be queued before the click, because the question is asked during
            // it. Abort means the dialog stays open and the edit is kept.
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
            button(dialog, "pushButtonCancel")->click();
            stillOpen = dialog.isVisible();
            whileOpen = m_times->value(0, "person_type").toString();
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
            QTest::keyClick(&dialog, Qt::Key_Escape); // Escape asks as well
            // Joined with the earlier result, so one way of closing that does not ask is enough to
            // fail the test.
            stillOpen = stillOpen && dialog.isVisible();
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Abort);
            dialog.close();
            stillOpen = stillOpen && dialog.isVisible();
            // Only this answer lets the dialog close and takes the edit back.
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
            button(dialog, "pushButtonCancel")->click();
        });
        QVERIFY(stillOpen);
        QCOMPARE(whileOpen, QString("Polier"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(prompt.messages().size(), 4);
        for (const HNXMessageRequest &r : prompt.messages()) {
            QCOMPARE(r.title, QString::fromUtf8("Änderungen verwerfen"));
            QCOMPARE(r.text, QString::fromUtf8("Sollen die Änderungen verworfen werden?"));
            QCOMPARE(r.buttons, QMessageBox::Ok | QMessageBox::Abort);
        }
        // The model shows the stored kind again, and nothing is left that a later submit could
        // write.
        QCOMPARE(m_times->value(0, "person_type").toString(), QString("Maurer"));
        QVERIFY(!m_times->hasPendingChanges());
    }

    void cancelWithoutEditsClosesAtOnce()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        // The step only presses Cancel. With no change there is nothing to discard, so no question
        // may appear.
        QCOMPARE(execWith(dialog, [&] { button(dialog, "pushButtonCancel")->click(); }), int(QDialog::Rejected));
        QVERIFY(prompt.messages().isEmpty());
    }

    void failedSubmitKeepsTheDialogOpen()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        // The trigger makes the database itself reject the update, so the failure takes the same
        // way as a real one.
        QVERIFY(doctest::exec("CREATE TRIGGER refuse BEFORE UPDATE ON entry_time_recording BEGIN "
                              "SELECT RAISE(ABORT, 'festgehalten'); END"));
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        bool stillOpen = false;
        execWith(dialog, [&] {
            m_times->setValue(0, "person_type", "Polier");
            // The submit fails here. The dialog has to stay open with the edit still pending.
            button(dialog, "pushButtonOk")->click();
            stillOpen = dialog.isVisible();
            // Once the trigger is gone, the same edit goes through with a second OK, without being
            // typed again.
            doctest::exec("DROP TRIGGER refuse");
            button(dialog, "pushButtonOk")->click();
        });
        QVERIFY(stillOpen);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.messages().first().kind, HNXMessageRequest::Critical);
        // The text of the database error must reach the user as part of the message.
        QVERIFY(prompt.saw("festgehalten"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(doctest::query(m_doc, "SELECT person_type FROM entry_time_recording WHERE id = 500"),
                 QString("Polier"));
    }

    void lockedReportOnlyOffersOk()
    {
        prepare(true, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        // The three flags start with the values that fail, in case the step does not run.
        bool cancelShown = true;
        bool addEnabled = true;
        bool cellsEditable = true;
        execWith(dialog, [&] {
            // Has to be asked while the dialog is open: in a closed dialog no button is visible,
            // and the check would mean nothing.
            cancelShown = button(dialog, "pushButtonCancel")->isVisible();
            addEnabled = dialog.tableView()->addButton()->isEnabled();
            cellsEditable = qobject_cast<HNXItemDelegate *>(dialog.tableView()->itemDelegate())->editable;
            button(dialog, "pushButtonOk")->click();
        });
        QVERIFY(!cancelShown);
        QVERIFY(!addEnabled);
        QVERIFY(!cellsEditable);
    }

    void showsOnlyItsWorkforceRow()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QString filter;
        int rows = 0;
        QStringList shown;
        execWith(dialog, [&] {
            // Read during the dialog, because the model gets its wider filter back afterwards when
            // a report uses it again.
            filter = m_times->filter();
            rows = m_times->rowCount();
            // Collects the field names of the visible columns in model order; the ids and the
            // position must stay hidden.
            for (int c = 0; c < m_times->columnCount(); ++c)
                if (!dialog.tableView()->isColumnHidden(c))
                    shown << m_times->record().fieldName(c);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(filter, QString("entry_id = '5' AND workforce_id = '50'"));
        QCOMPARE(rows, 1);
        QCOMPARE(shown, (QStringList{"person_count", "person_type", "time_from", "time_to", "breaks", "hours"}));
        // No document or no report: nothing is shown.
        HNXTimeRecordingWidget empty;
        QCOMPARE(empty.exec(), 0);
        // A document alone is not enough; the report is still not set.
        empty.setDocument(&m_doc);
        QCOMPARE(empty.exec(), 0);
    }

    // Copying a record onto another stays pending and recomputes the total; moving one submits
    // at once, so a later Cancel no longer reverts what was edited or copied before.
    void dragAndDropOfRecords()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0", "1, 'Polier', NULL, NULL, NULL, NULL",
                        "3, 'Helfer', '07:00:00', '08:00:00', NULL, 3.0"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            seen << QString::number(dialog.tableView()->dragEnabled() && dialog.tableView()->acceptDrops());
            // The caller owns the data that mimeData() returns, hence the unique_ptr. The cell in
            // column 4 stands for its whole record.
            std::unique_ptr<QMimeData> mime(m_times->mimeData({m_times->cellIndex(0, 4)}));
            // The copy replaces the values of the second record, so its 16 hours come on top: 16 +
            // 16 + 3 = 35.
            QVERIFY(m_times->dropMimeData(mime.get(), Qt::CopyAction, -1, -1, m_times->cellIndex(1, 4)));
            seen << total(dialog) << cells(m_times, 1);
            // An edit left pending before the move, to show that the move submits it along with
            // the copy.
            m_times->setValue(2, "person_type", "Vorarbeiter");
            mime.reset(m_times->mimeData({m_times->cellIndex(2, 4)}));
            // Moves the third record to the front. From here on the earlier changes are in the
            // database.
            QVERIFY(m_times->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, m_times->cellIndex(0, 4)));
            seen << m_times->value(0, "person_type").toString();
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
            button(dialog, "pushButtonCancel")->click();
        });
        QCOMPARE(seen, (QStringList{"1", "35,00", "2 07:00 16:00 60 16", "Vorarbeiter"}));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // Cancel came after the move, so the renamed record stands first and the copied "Maurer"
        // has replaced "Polier" for good.
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(person_type || ':' || quote(hours)) FROM (SELECT * FROM "
                                       "entry_time_recording WHERE workforce_id = 50 ORDER BY pos)"),
                 QString("Vorarbeiter:3.0,Maurer:16.0,Maurer:16.0"));
    }

    void addAndRemoveRecords()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList seen;
        execWith(dialog, [&] {
            dialog.tableView()->slotButtonAddClicked();
            seen << QString::number(m_times->rowCount());
            // Row 0 is the record with 16 hours. Once it goes, only the new one without hours
            // remains and the total is empty.
            dialog.tableView()->selectRow(0);
            prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
            dialog.tableView()->slotButtonDeleteClicked();
            seen << total(dialog);
            button(dialog, "pushButtonOk")->click();
        });
        QCOMPARE(seen, (QStringList{"2", ""}));
        // The new record belongs to workforce row 50, starts with 0 persons and takes position
        // 501, one past the 500 of the first record.
        QCOMPARE(doctest::query(m_doc, "SELECT workforce_id, person_count, pos FROM entry_time_recording WHERE id "
                                       "<> 599"),
                 QString("50|0|501"));
    }

    // A staffing row without records yet, in a dialog whose sizes were stored before: the first
    // record brings the row-marker column, and while its breaks are edited every column stays in
    // view with its title whole; nothing scrolls sideways, the person count stays visible.
    void newRecordKeepsEveryColumnInView()
    {
        prepare(false, {});
        QSettings settings;
        // Nine widths in model order; the three zeros belong to columns that are not shown. The
        // visible ones add up to 480 of the 500 pixels, which leaves little room for the row
        // marker. The key is spelled "colums" and has to match what the dialog reads.
        settings.setValue("TimeRecordingWidget/colums",
                          QStringList{"0", "0", "0", "50", "150", "70", "70", "70", "70"});
        settings.setValue("TimeRecordingWidget/rows", QStringList{"20"});
        settings.setValue("TimeRecordingWidget/width", 500);
        settings.setValue("TimeRecordingWidget/height", 209);
        ScriptedPrompt prompt;
        HNXTimeRecordingWidget dialog;
        setUp(dialog);
        QStringList faults;
        execWith(dialog, [&] {
            HNXTableView *view = dialog.tableView();
            dialog.tableView()->slotButtonAddClicked();
            const QModelIndex breaks = m_times->modelIndex(0, "breaks");
            view->setCurrentIndex(breaks);
            view->edit(breaks);
            // Gives the view several rounds of events, so that the editor is in place and the
            // columns have been laid out before anything is measured.
            for (int i = 0; i < 5; ++i)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            faults << hnxtest::clippedCells(view, true);
            for (const char *f : {"person_count", "person_type", "time_from", "time_to", "breaks", "hours"}) {
                const int column = view->fieldIndex(f);
                const int left = view->columnViewportPosition(column);
                // A negative left edge means the column has been scrolled out on the left; a right
                // edge beyond the viewport means it is cut off on the right.
                if (left < 0 || left + view->columnWidth(column) > view->viewport()->width())
                    faults << QString("%1 at %2..%3 of %4")
                                  .arg(f)
                                  .arg(left)
                                  .arg(left + view->columnWidth(column))
                                  .arg(view->viewport()->width());
            }
            if (view->horizontalScrollBar()->maximum() > 0)
                faults << "scrolls sideways";
            prompt.answer("Sollen die Änderungen verworfen werden?", QMessageBox::Ok);
            button(dialog, "pushButtonCancel")->click();
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(" | ")));
    }

    // Without stored sizes the default column rules apply and are then stretched to the view;
    // OK stores the sizes, which the next dialog takes.
    void columnSizes()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        QList<int> widths;
        int available = 0;
        int hoursTitle = 0;
        {
            HNXTimeRecordingWidget dialog;
            setUp(dialog);
            execWith(dialog, [&] {
                HNXTableView *view = dialog.tableView();
                // A fixed width makes the distribution of the columns predictable, and it is the
                // value looked for in the settings later.
                dialog.resize(900, dialog.height());
                for (const char *f : {"person_count", "person_type", "time_from", "time_to", "breaks", "hours"})
                    widths << view->columnWidth(view->fieldIndex(f));
                // The room the columns can share: the view without its vertical scroll bar, its
                // row header and two more pixels.
                available = view->width() - view->verticalScrollBar()->width() - view->verticalHeader()->width() - 2;
                hoursTitle = view->horizontalHeader()->sectionSizeHint(view->fieldIndex("hours"));
                button(dialog, "pushButtonOk")->click();
            });
        }
        int sum = 0;
        for (int w : widths)
            sum += w;
        // Whole pixel widths rarely add up exactly, so three pixels of difference are allowed.
        QVERIFY(qAbs(sum - available) <= 3);
        QCOMPARE(widths.at(2), widths.at(3));
        // The man-hours keep the width of the times unless their title needs more.
        QCOMPARE(widths.at(5), qMax(widths.at(3), hoursTitle));
        // The ratio is compared by multiplying crosswise, which avoids a division. Widths of 100
        // and 140 give 7000 - 7000 = 0, and one pixel more or less for the person count changes
        // the result by 70.
        QVERIFY(qAbs(widths.at(0) * 70 - widths.at(2) * 50) <= 70); // 50 : 70 kept
        QSettings settings;
        QVERIFY(settings.contains("TimeRecordingWidget/colums"));
        QVERIFY(settings.contains("TimeRecordingWidget/rows"));
        QCOMPARE(settings.value("TimeRecordingWidget/width").toInt(), 900);
        // Changed by hand between the two dialogs, so the second can get 700 only from the
        // settings and not from anything left over.
        settings.setValue("TimeRecordingWidget/width", 700);
        {
            HNXTimeRecordingWidget dialog;
            setUp(dialog);
            int width = 0;
            execWith(dialog, [&] {
                width = dialog.width();
                button(dialog, "pushButtonOk")->click();
            });
            QCOMPARE(width, 700);
        }
    }

    void photoPanelShowsOneReportsCategory()
    {
        const int red = m_doc.createImage(picture(Qt::red));
        const int blue = m_doc.createImage(picture(Qt::blue));
        QVERIFY(red > 0 && blue > 0);
        // Two defect photos of report 7 out of order, one of another category, one of report 8.
        QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, "
                                      "comment, date) VALUES (1, 7, 2, 2, %1, 'Riss', '', '2014-03-01'), "
                                      "(2, 7, 1, 2, %2, 'Fleck', '', '2014-03-01'), "
                                      "(3, 7, 1, 1, %1, 'Rohbau', '', '2014-03-01'), "
                                      "(4, 8, 1, 2, %1, 'anders', '', '2014-03-01')")
                                  .arg(red)
                                  .arg(blue)));
        // The panel is made for category 2, and without a document and a report it stays disabled.
        HNXImageManagerWidget panel(2, nullptr);
        QVERIFY(!panel.isEnabled());
        QCOMPARE(panel.currentEntryId(), 0);
        panel.setEntry(2, 7); // no document yet: nothing changes
        QCOMPARE(panel.currentEntryId(), 0);

        // Opening a document is not enough to enable the panel; it still waits for a report.
        panel.slotDocumentOpened(&m_doc);
        QVERIFY(!panel.isEnabled());
        panel.setEntry(2, 7);
        QVERIFY(panel.isEnabled());
        QCOMPARE(panel.currentEntryId(), 7);
        // The panel works on the document's own model for this category and report, so changes in
        // one are seen in the other.
        QCOMPARE(panel.photoModel(), m_doc.modelEntryPhoto2(7));
        auto *list = panel.findChild<QListWidget *>("listWidgetPhotos");
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        // "Fleck" has the higher id but the lower pos, so the list is ordered by position.
        QCOMPARE(list->item(0)->text(), QString("Fleck"));
        QCOMPARE(list->item(1)->text(), QString("Riss"));
        QVERIFY(!list->item(0)->icon().isNull());

        // Zero and negative ids both mean "no report": the list is emptied and the panel disabled.
        for (int none : {0, -3}) {
            panel.setEntry(2, none);
            QCOMPARE(panel.currentEntryId(), 0);
            QVERIFY(!panel.isEnabled());
            QCOMPARE(list->count(), 0);
        }
        // A report is shown again first, so that the next call has something to clear. Announcing
        // a document drops the report even if it is the same document.
        panel.setEntry(2, 7);
        panel.slotDocumentOpened(&m_doc);
        QVERIFY(!panel.isEnabled());
        QCOMPARE(list->count(), 0);
    }

    void photoPanelCanBeReplaced()
    {
        // Adds nothing to the panel; its type alone shows through dynamic_cast which creator was
        // used.
        struct Other : HNXImageManagerWidget {
            using HNXImageManagerWidget::HNXImageManagerWidget;
        };
        // create() hands over a panel without a parent here, so the test has to delete it.
        std::unique_ptr<HNXImageManagerWidget> plain(HNXImageManagerWidget::create(2, nullptr));
        QVERIFY(!dynamic_cast<Other *>(plain.get()));
        HNXImageManagerWidget::setCreator([](int category, QWidget *parent) { return new Other(category, parent); });
        std::unique_ptr<HNXImageManagerWidget> other(HNXImageManagerWidget::create(2, nullptr));
        // The creator is static and would be used for panels in later tests. It is reset before
        // the first check that could leave the function.
        HNXImageManagerWidget::setCreator({});
        QVERIFY(dynamic_cast<Other *>(other.get()));
        QCOMPARE(other->category(), 2);
    }

    // A small view of report 5's workforce as the report editor would set it up.
    void sourceView(HNXTableView &view, HNXSqlTableModel *model)
    {
        view.setModel(model);
        for (const char *f : {"id", "entry_id", "pos"})
            view.setFieldHidden(f, true);
        // The comment column takes all the room the other columns leave.
        view.setFieldWidth("comment", HNXTableView::PercentOfRest, 100);
        // The enlarged dialog uses the tool tip of its source view as window title, which the next
        // test checks.
        view.setToolTip("Baustellenbesetzung");
        view.setDragEnabled(true);
        view.setAcceptDrops(true);
        view.setDropIndicatorShown(true);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.resize(400, 200);
        view.show();
    }

private slots:
    void enlargedDialogMirrorsTheSourceView()
    {
        prepare(false, {});
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        HNXTableView source;
        sourceView(source, workforce);
        QStringList seen;
        bool sameModel = false, sameSelection = false, sameHidden = true, sameDrag = false, maximised = false;
        bool enlargeHidden = false;
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            HNXTableView *big = dialog.bigView();
            seen << dialog.objectName() << dialog.windowTitle()
                 << dialog.findChild<QPushButton *>("pushButtonClose")->text();
            maximised = dialog.windowState() & Qt::WindowMaximized;
            // Model and selection model are the same objects in both views, not copies. Edits and
            // selections therefore need no transfer between them.
            sameModel = big->model() == workforce;
            sameSelection = big->selectionModel() == source.selectionModel();
            for (int c = 0; c < workforce->columnCount(); ++c)
                sameHidden = sameHidden && big->isColumnHidden(c) == source.isColumnHidden(c);
            sameDrag = big->dragEnabled() && big->acceptDrops() && big->showDropIndicator() &&
                       big->selectionBehavior() == QAbstractItemView::SelectRows;
            // isHidden() asks whether the button was hidden itself, whatever its window does. Only
            // the big view loses its button, as it is already enlarged.
            enlargeHidden = big->bigviewButton()->isHidden() && !source.bigviewButton()->isHidden();
            big->selectRow(1);
            // Selected in the big view, read in the source view. An empty selection would give -1
            // here.
            seen << QString::number(source.selectionModel()->selectedRows().value(0).row());
            dialog.findChild<QPushButton *>("pushButtonClose")->click();
        });
        QCOMPARE(seen,
                 (QStringList{"HNXTableViewDialogClass", "Baustellenbesetzung", QString::fromUtf8("Schließen"), "1"}));
        QVERIFY(maximised);
        QVERIFY(sameModel);
        QVERIFY(sameSelection);
        QVERIFY(sameHidden);
        QVERIFY(sameDrag);
        QVERIFY(enlargeHidden);
    }

    // A drop in the big view rewrites rows behind both views' backs; afterwards both show the
    // model as it is, also when a row pending removal went away with the drop.
    void bothViewsFollowADrop()
    {
        prepare(false, {});
        // A third row, so that one can be removed and two are left to change places.
        QVERIFY(doctest::exec("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                              "person_type, man_hours, pos) VALUES (52, 5, NULL, 'Dach', 0, '', NULL, 3)"));
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        workforce->select();
        HNXTableView source;
        sourceView(source, workforce);
        // Row 50 is only marked for removal and still counts as a row until something submits the
        // model.
        QVERIFY(workforce->removeRows(0, 1));
        int smallRows = -1, bigRows = -1;
        bool dropped = false;
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            HNXTableView *big = dialog.bigView();
            std::unique_ptr<QMimeData> mime(workforce->mimeData({workforce->cellIndex(2, 3)}));
            // Moves row 52 onto row 51. The move submits, which also carries out the pending
            // removal of row 50.
            dropped = workforce->dropMimeData(mime.get(), Qt::MoveAction, -1, -1, workforce->cellIndex(1, 3));
            // The headers hold each view's own number of rows. The model's row count would be
            // right even if a view had not followed.
            smallRows = source.verticalHeader()->count();
            bigRows = big->verticalHeader()->count();
        });
        QVERIFY(dropped);
        QCOMPARE(workforce->rowCount(), 2);
        QCOMPARE(smallRows, 2);
        QCOMPARE(bigRows, 2);
        QCOMPARE(doctest::query(m_doc, "SELECT group_concat(id) FROM (SELECT id FROM entry_workforce ORDER BY pos)"),
                 QString("52,51"));
    }

    void addAndDeleteRunThroughTheSourceView()
    {
        prepare(false, {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0"});
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        HNXTableView source;
        sourceView(source, workforce);
        // The spies listen to the source view while the buttons are pressed in the big one.
        // Exactly one signal each shows that the actions are passed on and not carried out twice.
        QSignalSpy added(&source, &HNXTableView::signalButtonAddClicked);
        QSignalSpy deleted(&source, &HNXTableView::signalButtonDeleteClicked);
        ScriptedPrompt prompt;
        QString header;
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            HNXTableView *big = dialog.bigView();
            big->addButton()->click();
            big->selectRow(0);
            prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
            big->deleteButton()->click();
            // Qt's table model marks a row waiting for removal with "!" in the vertical header. It
            // has to be read before the model is submitted.
            header = source.model()->headerData(0, Qt::Vertical).toString();
        });
        QCOMPARE(added.count(), 1);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Eintrag entfernen"));
        QCOMPARE(header, QString("!"));
        // The workforce row's time recording went at once, the row itself waits for a submit.
        QCOMPARE(doctest::query(m_doc, "SELECT count(*) FROM entry_time_recording WHERE workforce_id = 50"),
                 QString("0"));
        QVERIFY(workforce->hasPendingChanges());
    }

    void lockedSourceStaysLockedInTheBigView()
    {
        prepare(true, {});
        HNXTableView source;
        sourceView(source, m_doc.modelEntryWorkforce(kEntry));
        // The big view takes this state over when it opens, so it has to be set beforehand.
        source.setEditingEnabled(false);
        bool addEnabled = true, cellsEditable = true;
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            HNXTableView *big = dialog.bigView();
            addEnabled = big->addButton()->isEnabled();
            cellsEditable = qobject_cast<HNXItemDelegate *>(big->itemDelegate())->editable;
        });
        QVERIFY(!addEnabled);
        QVERIFY(!cellsEditable);
        // An editable source gives an editable big view.
        source.setEditingEnabled(true);
        // Opened a second time, because the first big view was built from the locked state.
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            cellsEditable = qobject_cast<HNXItemDelegate *>(dialog.bigView()->itemDelegate())->editable;
        });
        QVERIFY(cellsEditable);
    }

    void workforceCellOpensTheTimeRecording()
    {
        prepare(false,
                {"2, 'Maurer', '07:00:00', '16:00:00', 60, 16.0", "1, 'Polier', '22:00:00', '06:00:00', NULL, 8.0"});
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(kEntry);
        HNXTableView source;
        sourceView(source, workforce);
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            // Queued before the click, as the click opens the time recording on top of the
            // enlarged dialog and waits for it.
            confirmTimeRecordingSoon();
            clickCell(dialog.bigView(), workforce->modelIndex(0, "person_count"));
        });
        // Both records go into the row: 2 + 1 = 3 persons and 16 + 8 = 24 hours, while the
        // enlarged dialog is still the one in front.
        QCOMPARE(workforce->value(0, "person_count").toInt(), 3);
        QCOMPARE(workforce->value(0, "person_type").toString(), QString("Maurer, Polier"));
        QCOMPARE(workforce->value(0, "man_hours", Qt::EditRole).toDouble(), 24.0);
        QVERIFY(workforce->submitAllLogged());
        QCOMPARE(doctest::query(m_doc, "SELECT person_count, man_hours FROM entry_workforce WHERE id = 50"),
                 QString("3|24.0"));
        QCOMPARE(m_times->filter(), QString("entry_id = '5'"));
    }

    void defectsOpenTheirPhotos()
    {
        prepare(false, {});
        QVERIFY(doctest::exec("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                              "roombook_number, pos, image_cnt) VALUES (70, 5, 4, 'Riss', 'Flur', '1.02', 1, 1)"));
        QVERIFY(doctest::exec("INSERT INTO entry_photo (id, entry_id, pos, type, photo_image_id, caption, comment, "
                              "date, relation_id) VALUES (80, 5, 1, 2, 0, 'Riss im Flur', '', '2014-03-01', 70)"));
        // Stands in for the main window and tells which report the editor shows. It lives only in
        // this function, so the global pointer has to be cleared before the end.
        doctest::FakeShell shell;
        shell.entryId = kEntry;
        g_mainWindow = &shell;
        HNXSqlTableModel *defects = m_doc.modelEntryDfcy(kEntry);
        defects->select();
        m_doc.modelEntryPhoto2(kEntry)->select();
        HNXTableView source;
        sourceView(source, defects);
        // All start at -1, which no check accepts, in case the dialog or the panel does not open.
        int panelEntry = -1, panelPhotos = -1, roomAt = -1, bookAt = -1;
        QString panelTitle;
        withBigView(source, [&](HNXTableViewDialog &dialog) {
            HNXTableView *big = dialog.bigView();
            // The visual index is the place on the screen, the field index the place in the model.
            // They differ once a column has been moved.
            roomAt = big->horizontalHeader()->visualIndex(defects->fieldIndex("roomname"));
            bookAt = big->horizontalHeader()->visualIndex(defects->fieldIndex("roombook_number"));
            // The panel is modal too. This inner timer fires while the click below is waiting,
            // reads the panel and closes it.
            QTimer::singleShot(0, &dialog, [&] {
                auto *panel = dialog.findChild<HNXImageManagerWidget *>();
                if (!panel)
                    return;
                panelEntry = panel->currentEntryId();
                panelPhotos = panel->photoCount();
                panelTitle = panel->windowTitle();
                panel->accept();
            });
            clickCell(big, defects->modelIndex(0, "image_cnt"));
        });
        g_mainWindow = nullptr;
        // The room columns are brought forward to the fifth and sixth place, counted from 0 with
        // the hidden columns included.
        QCOMPARE(roomAt, 4);
        QCOMPARE(bookAt, 5);
        QCOMPARE(panelEntry, kEntry);
        QCOMPARE(panelPhotos, 1);
        QCOMPARE(panelTitle, QString::fromUtf8("Bilder Mängel"));
        // Defects of a report the editor does not show keep their column order.
        HNXTableView other;
        sourceView(other, m_doc.modelEntryDfcy(6));
        withBigView(other, [&](HNXTableViewDialog &dialog) {
            roomAt = dialog.bigView()->horizontalHeader()->visualIndex(defects->fieldIndex("roomname"));
        });
        // A column that was not moved has the same visual and model index.
        QCOMPARE(roomAt, defects->fieldIndex("roomname"));
    }

private:
    // One object for all tests; the functions that run before and after a test create and close
    // the diary in it.
    HNXDocument m_doc;
    // Set by prepare() and obtained from m_doc. Tests that do not call prepare() must not use it.
    HNXSqlTableModel *m_times = nullptr;
};

// The moc output is included below because the test class with its Q_OBJECT macro exists only in
// this source file.
HNX_TEST_MAIN(TestHours)
#include "tst_hours.moc"
