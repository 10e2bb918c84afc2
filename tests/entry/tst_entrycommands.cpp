/*
 * Runs the report editor's commands (new, insert, copy, delete, renumber, revert, finish) against
 * a real diary and checks what is stored, what is shown and whether the diary counts as modified.
 * Most tests follow one path: script the message box answers, build the fixture, add rows by SQL,
 * open the editor, attach probes, run the command, flush, compare. The order matters, because rows
 * have to exist before the editor opens and a dialog answer has to wait before the command that
 * shows the dialog. Refusals by the database are produced with triggers or a dropped table.
 */
#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using entrytest::BusProbe;
using entrytest::Fixture;
using entrytest::flush;
using entrytest::NumberDialogAnswer;

namespace
{

// Reports from "number|locked" texts, with ids 1, 2, ... in that order, and the counter of
// handed-out numbers.
void addReports(const QStringList &reports, int counter)
{
    int id = 0;
    for (const QString &report : reports) {
        // "001|1" splits into the number 001 and the lock mark 1. "001 (Entwurf)" has no second
        // part, for which value(1) returns an empty string, so the report is unlocked.
        const QStringList parts = report.split(QLatin1Char('|'));
        const bool locked = parts.value(1) == QLatin1String("1");
        ++id;
        // The id also gives the day, so id 2 is dated 2024-03-02 and the dates rise with the ids.
        // A failing QVERIFY leaves this helper but not the test that called it; the test goes on
        // and is still reported as failed.
        QVERIFY(
            Fixture::addReport(id, parts.at(0), QStringLiteral("2024-03-%1").arg(id, 2, 10, QLatin1Char('0')), locked));
    }
    QVERIFY(doctest::exec(QStringLiteral("UPDATE hnx SET entrycounter = %1 WHERE id = 1").arg(counter)));
}

// The file path is the same for every number, because the expected message names it. The numbers
// are stored as given, with or without the draft suffix.
void addPredecessorNumbers(const QStringList &numbers)
{
    for (const QString &number : numbers)
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO external_entry_number (number, filepath) VALUES ('%1', "
                                             "'/alt/Vorgaenger.mf2')")
                                  .arg(number)));
}

// Sorted by id and not by number, so a report just added stands last even when its number fills a
// gap: 001, 002, 004, then 003. With no reports the result is empty.
QString numbers(const Fixture &f)
{
    return f.query(QStringLiteral("SELECT group_concat(number, ',') FROM (SELECT number FROM entry ORDER BY id)"));
}

// Reads the counter from the database and not from the model, so a change that was never written
// would show up as a difference.
QString storedCounter(const Fixture &f)
{
    return f.query(QStringLiteral("SELECT entrycounter FROM hnx WHERE id = 1"));
}

// Gives an empty string when no report is shown. The text comes without the draft suffix: a report
// stored as "003 (Entwurf)" is expected here as "003".
QString shownNumber(const Fixture &f)
{
    const int row = f.editor->currentEntryRow();
    return row == -1 ? QString() : f.document->entryNumberText(row);
}

using Answers = QList<int>;

} // namespace

// Each slot ending in _data feeds the rows to the slot of the same name, which runs once per row
// with a diary of its own. A new column has to be added in both, and the values of a row have to
// follow the order of the addColumn calls.
class TestEntryCommands : public HNXTestCase
{
    Q_OBJECT

private slots:
    // The counter holds the last number handed out, so with 2 the new report gets 003. An empty
    // diary starts from 0 and gets 001.
    void newReport_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("expectedNumbers");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refused");
        QTest::newRow("next number") << QStringList{"001 (Entwurf)", "002 (Entwurf)"} << 2
                                     << "001 (Entwurf),002 (Entwurf),003 (Entwurf)"
                                     << "003" << QString() << false;
        QTest::newRow("first of an empty diary") << QStringList{} << 0 << "001 (Entwurf)"
                                                 << "001" << QString() << false;
        // The number 1000 needs four digits, so the existing numbers are padded to the same width.
        // This includes the finished report: 001 becomes 0001 and 999 becomes 0999.
        QTest::newRow("widening at 1000")
            << QStringList{"001|1", "999 (Entwurf)"} << 999 << "0001,0999 (Entwurf),1000 (Entwurf)"
            << "1000" << QString() << false; // widened at once, without a box
        // The next number would be 100000. The command is refused with a message, and the old
        // report stays both stored and shown.
        QTest::newRow("no number above 99999") << QStringList{"99999 (Entwurf)"} << 99999 << "99999 (Entwurf)"
                                               << "99999"
                                               << "Bauberichtnummer größer 99999" << true;
    }

    void newReport()
    {
        QFETCH(QStringList, reports);
        QFETCH(int, counter);
        QFETCH(QString, expectedNumbers);
        QFETCH(QString, expectedShown);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        // Declared before the fixture and so destroyed after it: a message raised while the
        // fixture closes the diary still meets the script.
        ScriptedPrompt prompt;
        Fixture f;
        addReports(reports, counter);
        f.open();
        // Created after open(), which has already flushed its own events, so that the probe holds
        // just what the command sends.
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        f.editor->actionNew();
        flush();
        QCOMPARE(numbers(f), expectedNumbers);
        QCOMPARE(shownNumber(f), expectedShown);
        if (message.isEmpty())
            QVERIFY(prompt.messages().isEmpty());
        else
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        // The fixture cleared this flag, and the rows added by SQL do not set it, so it tells
        // whether the command itself changed the diary.
        QCOMPARE(g_documentModified, !refused);
        // After a refusal the list of rows may be empty, and last() must not be called on an empty
        // list.
        if (!refused) {
            QCOMPARE(rowChanged.values.last().toInt(), f.editor->currentEntryRow());
            QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text().contains(expectedShown + QStringLiteral(" (Entwurf)")),
                     true);
        }
    }

    // The preset number is that of the shown report, or 1 when the diary is empty. For number and
    // letter, -1 keeps what the dialog proposes; letter 0 means none and 2 means b. A message is
    // given as a part of the expected text, and an empty one means that no box may appear.
    void insertReport_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QStringList>("predecessor");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("presetNumber");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("expectedNumbers");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QString>("expectedCounter");
        QTest::addColumn<QString>("message");

        const QStringList three = {"001 (Entwurf)", "002 (Entwurf)", "004 (Entwurf)"};
        const QString threeNumbers = QStringLiteral("001 (Entwurf),002 (Entwurf),004 (Entwurf)");
        // In the rows that insert a report, the counter ends at the larger of the old counter plus
        // one and the new number. Here that is max(4 + 1, 3) = 5, although 003 lies below the old
        // counter.
        QTest::newRow("gap") << three << 4 << QStringList{} << 0 << 1 << 3 << 0 << true << Answers{}
                             << threeNumbers + ",003 (Entwurf)"
                             << "003"
                             << "5" << QString();
        // The chosen number wins this time: max(4 + 1, 10) = 10.
        QTest::newRow("above the counter")
            << three << 4 << QStringList{} << 2 << 4 << 10 << 0 << true << Answers{} << threeNumbers + ",010 (Entwurf)"
            << "010"
            << "10" << QString();
        // The number box stays at the preset 2 and the letter 2 makes it 002b, which is free
        // although 002 is taken. The counter still moves, from 4 to 5.
        QTest::newRow("letter leaves the counter")
            << three << 4 << QStringList{} << 1 << 2 << -1 << 2 << true << Answers{} << threeNumbers + ",002b (Entwurf)"
            << "002b"
            << "5" << QString();
        QTest::newRow("number of another report")
            << three << 4 << QStringList{} << 0 << 1 << 2 << 0 << true << Answers{} << threeNumbers << "001"
            << "4"
            << "Die Nummer 002 ist bereits vergeben!";
        // Both boxes keep their presets, which gives 002 again without a letter. The number of the
        // shown report is refused like that of any other.
        QTest::newRow("number of the shown report")
            << three << 4 << QStringList{} << 1 << 2 << -1 << -1 << true << Answers{} << threeNumbers << "002"
            << "4"
            << "Die Nummer 002 ist bereits vergeben!";
        // The number is free in this diary but listed for the predecessor file, so the user is
        // asked. No inserts nothing and leaves the counter at 4.
        QTest::newRow("predecessor, keep it") << three << 4 << QStringList{"007"} << 0 << 1 << 7 << 0 << true
                                              << Answers{QMessageBox::No} << threeNumbers << "001"
                                              << "4"
                                              << "Vorgänger-Datei /alt/Vorgaenger.mf2";
        // The predecessor lists the number both as a draft and as finished, and a single Yes is
        // scripted for the two entries.
        QTest::newRow("predecessor, use it") << three << 4 << QStringList{"007 (Entwurf)", "007"} << 0 << 1 << 7 << 0
                                             << true << Answers{QMessageBox::Yes} << threeNumbers + ",007 (Entwurf)"
                                             << "007"
                                             << "7"
                                             << "Vorgänger-Datei /alt/Vorgaenger.mf2";
        // The width follows the counter and not the new number: the counter goes from 999 to 1000,
        // so even 500 is stored as 0500 and the older numbers are padded too.
        QTest::newRow("reaching 1000") << QStringList{"001|1", "999 (Entwurf)"} << 999 << QStringList{} << 0 << 1 << 500
                                       << 0 << true << Answers{} << "0001,0999 (Entwurf),0500 (Entwurf)"
                                       << "0500"
                                       << "1000" << QString(); // widened at once, without a box
        QTest::newRow("empty diary") << QStringList{} << 0 << QStringList{} << -1 << 1 << 7 << 0 << true << Answers{}
                                     << "007 (Entwurf)"
                                     << "007"
                                     << "7" << QString();
        // The dialog still opens, with 99999 as its preset, and the free number 5 is entered. The
        // insertion is refused all the same, because the counter cannot go any higher.
        QTest::newRow("above 99999") << QStringList{"99999 (Entwurf)"} << 99999 << QStringList{} << 0 << 99999 << 5 << 0
                                     << true << Answers{} << "99999 (Entwurf)"
                                     << "99999"
                                     << "99999"
                                     << "99999";
        QTest::newRow("cancelled") << three << 4 << QStringList{} << 0 << 1 << 3 << 0 << false << Answers{}
                                   << threeNumbers << "001"
                                   << "4" << QString();
    }

    void insertReport()
    {
        QFETCH(QStringList, reports);
        QFETCH(int, counter);
        QFETCH(QStringList, predecessor);
        QFETCH(int, shownRow);
        QFETCH(int, presetNumber);
        QFETCH(int, number);
        QFETCH(int, letter);
        QFETCH(bool, accept);
        QFETCH(Answers, answers);
        QFETCH(QString, expectedNumbers);
        QFETCH(QString, expectedShown);
        QFETCH(QString, expectedCounter);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        // The answers are button values. They are all filed under the opening words of the
        // message, since the number that follows differs from row to row.
        for (int answer : answers)
            prompt.answer("Die Nummer", answer);
        Fixture f;
        addReports(reports, counter);
        addPredecessorNumbers(predecessor);
        f.document->modelExternalEntryNumber()->select();
        f.open();
        // The shown report decides the number the dialog proposes, so the row has to be chosen
        // before the command. Row -1 stands for no report, as in the empty diary.
        f.editor->actionGoto(shownRow);
        const QString before = numbers(f);
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        // Has to exist before actionInsert(), because the call does not return while the dialog is
        // open. The answer comes from a timer that runs inside the dialog's event loop.
        NumberDialogAnswer dialog(number, letter, accept);
        f.editor->actionInsert();
        flush();
        QVERIFY(dialog.seen);
        QCOMPARE(dialog.objectName, QStringLiteral("HNXEntryInsertDialogClass"));
        QCOMPARE(dialog.shownNumber, presetNumber);
        QCOMPARE(numbers(f), expectedNumbers);
        QCOMPARE(shownNumber(f), expectedShown);
        QCOMPARE(storedCounter(f), expectedCounter);
        if (message.isEmpty())
            QVERIFY2(prompt.messages().isEmpty(), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        else
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        // Whether a report was added is read from the stored numbers, so the modified flag is
        // compared with what really happened and not with another expected value.
        const bool inserted = numbers(f) != before;
        QCOMPARE(g_documentModified, inserted);
        if (inserted)
            QCOMPARE(rowChanged.values.last().toInt(), f.editor->currentEntryRow());
    }

    // Two reports and their copy make three rows. The copy gets 003, the highest number, so it
    // lands in row 2 when sorted upwards and in row 0 when sorted downwards.
    void copyReport_data()
    {
        QTest::addColumn<bool>("descending");
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("numbers ascending: the copy is last") << false << 2;
        QTest::newRow("numbers descending: the copy is first") << true << 0;
    }

    void copyReport()
    {
        QFETCH(bool, descending);
        QFETCH(int, expectedRow);
        Fixture f;
        addReports({"001 (Entwurf)", "002 (Entwurf)"}, 2);
        // A row belonging to report 1, to see that the copy takes along more than the report
        // itself. Because open() raises the id counter to at least 11, the copied row can get an
        // id that is still free.
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES "
                                             "(11, 1, 'Bedenken Statik', 0)")));
        HNXAllEntryTableModel *all = f.document->modelEntryAll();
        // setSort() takes effect with the next select(), which open() performs, so it has to come
        // before it.
        if (descending)
            all->setSort(all->fieldIndex(QStringLiteral("number")), Qt::DescendingOrder);
        f.open();
        // Report 001 is the source in both cases. Sorted downwards it is in row 1, sorted upwards
        // in row 0.
        f.editor->actionGoto(descending ? 1 : 0);
        QCOMPARE(f.editor->currentEntryId(), 1);
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        f.editor->actionCopy();
        flush();
        QCOMPARE(f.editor->currentEntryRow(), expectedRow);
        QCOMPARE(shownNumber(f), QStringLiteral("003"));
        // Compares the whole list, so a second event, or one naming the row the copy had before
        // sorting, fails the test.
        QCOMPARE(rowChanged.values, QList<QVariant>{expectedRow});
        QVERIFY(g_documentModified);
        // The stored number carries the draft suffix, hence the pattern. The id is looked up
        // because the generator chooses it.
        const QString copyId = f.query(QStringLiteral("SELECT id FROM entry WHERE number LIKE '003%'"));
        QCOMPARE(QString::number(f.editor->currentEntryId()), copyId);
        QCOMPARE(f.query(QStringLiteral("SELECT description FROM entry_concern WHERE entry_id = %1").arg(copyId)),
                 QStringLiteral("Bedenken Statik"));
    }

    void failedCopyChangesNothing()
    {
        Fixture f;
        addReports({"001 (Entwurf)", "002 (Entwurf)"}, 2);
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES "
                                             "(11, 1, 'Bedenken Statik', 0)")));
        // Created after the concern was added, as the trigger would refuse that row too. It lets
        // the report itself be copied but stops the copy of its concern, so the command fails
        // halfway.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER no_copy BEFORE INSERT ON entry_concern BEGIN "
                                             "SELECT RAISE(ABORT, 'refused'); END")));
        f.open();
        f.editor->actionCopy();
        // The report row must not remain without its concern: both numbers are as before, report 1
        // is still shown and the diary does not count as modified.
        QCOMPARE(numbers(f), QStringLiteral("001 (Entwurf),002 (Entwurf)"));
        QCOMPARE(f.editor->currentEntryId(), 1);
        QVERIFY(!g_documentModified);
    }

    void copyWithoutReportDoesNothing()
    {
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        f.open();
        // Takes the editor off the report that open() showed, so the copy command has no source.
        f.editor->actionToInvalid();
        f.editor->actionCopy();
        QCOMPARE(numbers(f), QStringLiteral("001 (Entwurf)"));
        QVERIFY(!g_documentModified);
    }

    // expectedRow is the row shown afterwards, with -1 for none. An empty list of answers means
    // that no question is expected.
    void deleteReport_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("expectedNumbers");
        QTest::addColumn<int>("expectedRow");
        QTest::addColumn<QString>("message");
        const QStringList three = {"001 (Entwurf)", "002 (Entwurf)", "003 (Entwurf)"};
        const QString all = QStringLiteral("001 (Entwurf),002 (Entwurf),003 (Entwurf)");
        // Report 003 moves up into the place of the deleted one, so the row number stays 1 while
        // the report behind it changes.
        QTest::newRow("middle") << three << 1 << Answers{QMessageBox::Yes} << false << "001 (Entwurf),003 (Entwurf)"
                                << 1 << "Möchten Sie den Bericht wirklich löschen?";
        // Row 2 no longer exists after the deletion, so the editor falls back to row 1, the new
        // last one.
        QTest::newRow("last shows the new last")
            << three << 2 << Answers{QMessageBox::Yes} << false << "001 (Entwurf),002 (Entwurf)" << 1
            << "Möchten Sie den Bericht wirklich löschen?";
        QTest::newRow("only report") << QStringList{"001 (Entwurf)"} << 0 << Answers{QMessageBox::Yes} << false
                                     << QString() << -1 << "Möchten Sie den Bericht wirklich löschen?";
        QTest::newRow("answer no") << three << 1 << Answers{QMessageBox::No} << false << all << 1
                                   << "Möchten Sie den Bericht wirklich löschen?";
        // The mark "|1" locks the second report. It is refused with a message of its own before
        // any question is asked.
        QTest::newRow("finished report") << QStringList{"001", "002|1", "003 (Entwurf)"} << 1 << Answers{} << false
                                         << "001,002,003 (Entwurf)" << 1
                                         << "Sie können einen abgeschlossenen Bericht nicht löschen!";
        QTest::newRow("no report shown") << three << -1 << Answers{} << false << all << -1 << QString();
        // The user agrees and the deletion is then refused by a trigger. The message checked here
        // is the error that follows the question.
        QTest::newRow("removal fails") << three << 1 << Answers{QMessageBox::Yes} << true << all << 1
                                       << "Beim Löschen des Berichts ist ein Fehler aufgetreten!";
    }

    void deleteReport()
    {
        QFETCH(QStringList, reports);
        QFETCH(int, shownRow);
        QFETCH(Answers, answers);
        QFETCH(bool, failing);
        QFETCH(QString, expectedNumbers);
        QFETCH(int, expectedRow);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer("Möchten Sie den Bericht wirklich löschen?", answer);
        Fixture f;
        addReports(reports, reports.size());
        // The concern belongs to report 2, the one shown in row 1. In the row "middle" its count
        // therefore has to fall from 1 to 0, and in "removal fails" it has to stay at 1.
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES "
                                             "(11, 2, 'Bedenken', 0)")));
        // The trigger refuses the deletion of the report row itself, so anything the command
        // removed before that has to come back.
        if (failing)
            QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER keep_entry BEFORE DELETE ON entry BEGIN "
                                                 "SELECT RAISE(ABORT, 'refused'); END")));
        f.open();
        f.editor->actionGoto(shownRow);
        // Taken before the command, because afterwards the editor shows another report or none.
        const int shownId = f.editor->currentEntryId();
        const QString before = numbers(f);
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        QSignalSpy userIds(f.document.get(), &HNXDocument::showUserIds);
        f.editor->actionDelete();
        flush();

        const bool deleted = numbers(f) != before;
        QCOMPARE(numbers(f), expectedNumbers);
        QCOMPARE(f.editor->currentEntryRow(), expectedRow);
        QCOMPARE(g_documentModified, deleted);
        // A deletion has to announce the user ids exactly once, and a refused, declined or failed
        // one not at all.
        QCOMPARE(userIds.count(), deleted ? 1 : 0);
        if (message.isEmpty())
            QVERIFY(prompt.messages().isEmpty());
        else
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
        if (deleted) {
            QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM entry_concern WHERE entry_id = %1").arg(shownId)),
                     QStringLiteral("0"));
            // The only report gone shows none and tells no one a row.
            QCOMPARE(rowChanged.values, expectedRow == -1 ? QList<QVariant>{} : QList<QVariant>{expectedRow});
        }
        if (failing) {
            // The report stays with its rows, and is still the one shown.
            QCOMPARE(f.editor->currentEntryId(), shownId);
            QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM entry_concern WHERE entry_id = 2")),
                     QStringLiteral("1"));
            QCOMPARE(f.document->modelEntryAll()->rowCount(), 3);
        }
    }

    // The test locks the first report, so row 0 is a finished report and row 1 a draft. In the
    // rows that renumber, the counter ends at the larger of its old value and the new number: 5
    // raises it from 2 to 5.
    void alterNumber_data()
    {
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QStringList>("predecessor");
        QTest::addColumn<int>("shownRow");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("letter");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QString>("expectedNumbers");
        QTest::addColumn<QString>("expectedShown");
        QTest::addColumn<QString>("expectedCounter");
        QTest::addColumn<QString>("message");
        const QStringList two = {"001", "002 (Entwurf)"};
        QTest::newRow("free number") << two << QStringList{} << 1 << 5 << -1 << true << Answers{} << "001,005 (Entwurf)"
                                     << "005"
                                     << "5" << QString();
        // Row 0 is the finished report, so no dialog opens and the 9 is never entered. Number and
        // counter stay as they are.
        QTest::newRow("below the counter")
            << two << QStringList{} << 0 << 9 << -1 << true << Answers{} << "001,002 (Entwurf)"
            << "001"
            << "2" << QString();
        // Accepting the dialog with its presets keeps 002. Unlike in the insert dialog, the
        // report's own number is not reported as taken, and the diary stays unmodified.
        QTest::newRow("own number") << two << QStringList{} << 1 << -1 << -1 << true << Answers{} << "001,002 (Entwurf)"
                                    << "002"
                                    << "2" << QString();
        QTest::newRow("another report's number")
            << two << QStringList{} << 1 << 1 << -1 << true << Answers{} << "001,002 (Entwurf)"
            << "002"
            << "2"
            << "Die Nummer 001 ist bereits vergeben!";
        // Letter 1 turns 002 into 002a. The number part is still 2, so the counter does not move.
        QTest::newRow("with letter") << two << QStringList{} << 1 << -1 << 1 << true << Answers{}
                                     << "001,002a (Entwurf)"
                                     << "002a"
                                     << "2" << QString();
        QTest::newRow("predecessor, keep it")
            << two << QStringList{"004"} << 1 << 4 << -1 << true << Answers{QMessageBox::No} << "001,002 (Entwurf)"
            << "002"
            << "2"
            << "Vorgänger-Datei /alt/Vorgaenger.mf2";
        QTest::newRow("predecessor, use it")
            << two << QStringList{"004"} << 1 << 4 << -1 << true << Answers{QMessageBox::Yes} << "001,004 (Entwurf)"
            << "004"
            << "4"
            << "Vorgänger-Datei /alt/Vorgaenger.mf2";
        QTest::newRow("cancelled") << two << QStringList{} << 1 << 5 << -1 << false << Answers{} << "001,002 (Entwurf)"
                                   << "002"
                                   << "2" << QString();
    }

    void alterNumber()
    {
        QFETCH(QStringList, reports);
        QFETCH(QStringList, predecessor);
        QFETCH(int, shownRow);
        QFETCH(int, number);
        QFETCH(int, letter);
        QFETCH(bool, accept);
        QFETCH(Answers, answers);
        QFETCH(QString, expectedNumbers);
        QFETCH(QString, expectedShown);
        QFETCH(QString, expectedCounter);
        QFETCH(QString, message);
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer("Die Nummer", answer);
        Fixture f;
        addReports(reports, 2);
        // The first report is finished, so only the second can be renumbered.
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET locked = 1 WHERE id = 1")));
        addPredecessorNumbers(predecessor);
        f.document->modelExternalEntryNumber()->select();
        f.open();
        f.editor->actionGoto(shownRow);
        // For the finished report this object waits in vain: seen stays false, and its timer ends
        // with it when the test returns.
        NumberDialogAnswer dialog(number, letter, accept);
        f.editor->actionAlterNumber();
        flush();
        // A finished report is not renumbered, and no dialog asks.
        QCOMPARE(dialog.seen, shownRow == 1);
        if (dialog.seen) {
            QCOMPARE(dialog.objectName, QStringLiteral("HNXEntryNumberDialogClass"));
            QCOMPARE(dialog.shownNumber, 2);
        }
        QCOMPARE(numbers(f), expectedNumbers);
        QCOMPARE(shownNumber(f), expectedShown);
        QCOMPARE(storedCounter(f), expectedCounter);
        // Both data sets start from these two numbers, so any other text means that the command
        // changed something.
        QCOMPARE(g_documentModified, numbers(f) != QStringLiteral("001,002 (Entwurf)"));
        if (message.isEmpty())
            QVERIFY(prompt.messages().isEmpty());
        else
            QVERIFY2(prompt.saw(message), qPrintable(prompt.texts().join(QLatin1Char('\n'))));
    }

    // The weather text is typed but the box never loses the focus, so nothing has yet made it hand
    // over its value. The command itself has to save the text along with the new number.
    void renumberingSubmitsTypedTextFirst()
    {
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        f.open();
        auto *weather = f.widget<QLineEdit>("entrydataEnvWeather1");
        weather->setFocus();
        QApplication::processEvents();
        // The box holds "sonnig" from the fixture. With the text selected, the typed word replaces
        // it and is not added to it.
        weather->selectAll();
        QTest::keyClicks(weather, QStringLiteral("Nebel"));
        NumberDialogAnswer dialog(4, -1, true);
        f.editor->actionAlterNumber();
        // The query separates columns with a bar, so one comparison covers both the new number and
        // the typed text.
        QCOMPARE(f.query(QStringLiteral("SELECT number, env_weather1 FROM entry")),
                 QStringLiteral("004 (Entwurf)|Nebel"));
    }

    // The expected text is what the box shows afterwards: the typed word after No, the stored one
    // after Yes.
    void revertAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no keeps the edit") << int(QMessageBox::No) << "Regen";
        QTest::newRow("yes reverts") << int(QMessageBox::Yes) << "sonnig";
    }

    void revertAsks()
    {
        QFETCH(int, answer);
        QFETCH(QString, expected);
        ScriptedPrompt prompt;
        prompt.answer("Möchten Sie die Änderungen tatsächlich verwerfen?", answer);
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        f.open();
        auto *weather = f.widget<QLineEdit>("entrydataEnvWeather1");
        weather->setFocus();
        QApplication::processEvents();
        weather->selectAll();
        QTest::keyClicks(weather, QStringLiteral("Regen"));
        // Leaving the box ends the edit, so that there is a pending change to discard when the
        // button's slot is called.
        f.focusElsewhere();
        f.editor->on_pushButtonRevert_clicked();
        QVERIFY(prompt.saw(QStringLiteral("Möchten Sie die Änderungen tatsächlich verwerfen?")));
        QCOMPARE(weather->text(), expected);
        // The stored value is the old one after either answer: No keeps the edit in the editor
        // without writing it to the diary.
        QCOMPARE(f.query(QStringLiteral("SELECT env_weather1 FROM entry")), QStringLiteral("sonnig"));
    }

    // Status 0 means that the test adds no dictation. The sentence is the part of the question
    // that depends on the status, and it starts with a line break.
    void finishReport_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("sentence");
        const QString none;
        QTest::newRow("no dictation") << 0 << int(QMessageBox::Yes) << none;
        QTest::newRow("pending dictation") << 1 << int(QMessageBox::Yes)
                                           << "\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim "
                                              "Abschließen des Berichts gelöscht.";
        QTest::newRow("completed dictation") << 2 << int(QMessageBox::Yes)
                                             << "\nDer Bericht enthält ein erledigtes Diktat. Dieses Diktat wird beim "
                                                "Abschließen des Berichts gelöscht.";
        // A status other than 1 or 2 gets a neutral sentence that names no state; 7 stands for any
        // such value.
        QTest::newRow("other status") << 7 << int(QMessageBox::Yes)
                                      << "\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen des "
                                         "Berichts gelöscht.";
        QTest::newRow("answer no") << 1 << int(QMessageBox::No)
                                   << "\nDer Bericht enthält ein anhängiges Diktat. Dieses Diktat wird beim "
                                      "Abschließen des Berichts gelöscht.";
    }

    void finishReport()
    {
        QFETCH(int, status);
        QFETCH(int, answer);
        QFETCH(QString, sentence);
        ScriptedPrompt prompt;
        prompt.answer("Wenn Sie den Bericht abschließen, können Sie keine", answer);
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        // The report refers to the recording by its id 5, so finishing has both a row to delete
        // and a reference to clear.
        if (status > 0) {
            QVERIFY(doctest::exec(QStringLiteral("INSERT INTO audio (id, recording, recording_date, recording_time, "
                                                 "recording_status) VALUES (5, x'00', '2024-03-01', '10:00:00', %1)")
                                      .arg(status)));
            QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 5")));
        }
        // A person of the project attends: finishing freezes the reference.
        const QString person = f.query(QStringLiteral("SELECT min(id) FROM company WHERE category = 1"));
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_attendee (id, entry_id, company_id, comment, pos) "
                                             "VALUES (11, 1, %1, '', 0)")
                                  .arg(person)));
        f.open();
        f.editor->on_pushButtonFinish_clicked();
        flush();

        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QStringLiteral("Bericht abschließen"));
        // Compares the full question. Without a dictation the sentence is empty and " Fortsetzen?"
        // follows the first sentence directly.
        QCOMPARE(prompt.text(0), QStringLiteral("Wenn Sie den Bericht abschließen, können Sie keine Änderungen mehr "
                                               "daran vornehmen.") +
                                    sentence + QStringLiteral(" Fortsetzen?"));
        const bool finished = answer == QMessageBox::Yes;
        // Finishing locks the report, drops the draft suffix and clears the dictation, which gives
        // "1|001|0". After No with a dictation the row still reads "0|001 (Entwurf)|5". The ifnull
        // turns a cleared reference into 0.
        QCOMPARE(f.query(QStringLiteral("SELECT locked, number, ifnull(progress_audio_id, 0) FROM entry")),
                 finished ? QStringLiteral("1|001|0") : QStringLiteral("0|001 (Entwurf)|%1").arg(status > 0 ? 5 : 0));
        QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM audio")),
                 QString::number(status > 0 && !finished ? 1 : 0));
        // Looks the person up through the attendee row and not by the id read earlier, so it
        // checks the company the report refers to now. After finishing that one has category -1.
        QCOMPARE(f.query(QStringLiteral("SELECT category FROM company WHERE id = (SELECT company_id FROM "
                                        "entry_attendee WHERE id = 11)")),
                 finished ? QStringLiteral("-1") : QStringLiteral("1"));
        QCOMPARE(g_documentModified, finished);
        QCOMPARE(f.child("entrydataProgress")->isEnabled(), !finished);
        QCOMPARE(f.child("pushButtonFinish")->isEnabled(), !finished);
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text().contains(QStringLiteral("(Entwurf)")), !finished);
    }

    // A lock the diary refuses leaves the report unfinished with its dictation.
    void failedFinishKeepsTheReport()
    {
        ScriptedPrompt prompt;
        prompt.answer("Wenn Sie den Bericht abschließen, können Sie keine", QMessageBox::Yes);
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO audio (id, recording, recording_date, recording_time, "
                                             "recording_status) VALUES (5, x'00', '2024-03-01', '10:00:00', 1)")));
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 5")));
        // The condition lets other updates of the report pass and stops just the one that sets the
        // lock.
        QVERIFY(doctest::exec(QStringLiteral("CREATE TRIGGER no_lock BEFORE UPDATE ON entry WHEN NEW.locked = 1 "
                                             "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        f.open();
        f.editor->on_pushButtonFinish_clicked();
        QVERIFY(prompt.saw(QStringLiteral("Beim Abschließen des Berichts ist ein Fehler aufgetreten!")));
        // Lock, suffix and reference are checked together: a finish that fails must not leave some
        // of its steps behind, and the recording itself has to remain as well.
        QCOMPARE(f.query(QStringLiteral("SELECT locked, number, progress_audio_id FROM entry")),
                 QStringLiteral("0|001 (Entwurf)|5"));
        QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM audio")), QStringLiteral("1"));
        QVERIFY(f.child("entrydataProgress")->isEnabled());
        QVERIFY(!g_documentModified);
    }

    void finishWithFailingDictationQuery()
    {
        ScriptedPrompt prompt;
        Fixture f;
        addReports({"001 (Entwurf)"}, 1);
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 5")));
        f.open();
        // Dropped after open(), so the editor opens on an intact diary and the first query to fail
        // is the one made while finishing.
        QVERIFY(doctest::exec(QStringLiteral("DROP TABLE audio")));
        // Forgets the messages so far, so that index 0 below is the first one raised by the finish
        // command.
        prompt.clear();
        prompt.answer("no such table: audio Unable to execute statement", QMessageBox::Ok);
        // The failed query does not stop the command: the question still comes as the second
        // message, and No leaves the report as it was.
        prompt.answer("Wenn Sie den Bericht abschließen, können Sie keine", QMessageBox::No);
        f.editor->on_pushButtonFinish_clicked();
        QCOMPARE(prompt.messages().size(), 2);
        QCOMPARE(prompt.title(0), QStringLiteral("SQL Error"));
        // the diary's own error, not the statement's unmatched parameter
        QVERIFY2(prompt.text(0).contains(QStringLiteral("no such table: audio")),
                 qPrintable(prompt.text(0)));
        // Index -1 is the last message. The status could not be read, so the question uses the
        // neutral sentence, as it does for an unknown status.
        QVERIFY(prompt.text(-1).contains(
            QStringLiteral("\nDer Bericht enthält ein Diktat. Dieses Diktat wird beim Abschließen")));
        QCOMPARE(f.query(QStringLiteral("SELECT locked, progress_audio_id FROM entry")), QStringLiteral("0|5"));
        // Closing the diary leaves the report without asking the broken diary once more.
        prompt.clear();
        // Closed here and not left to the fixture, so that the messages raised by closing can be
        // checked; an empty list means there were none.
        f.document->close();
        QVERIFY(prompt.sawTexts(QStringList()));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
HNX_TEST_MAIN(TestEntryCommands)
#include "tst_entrycommands.moc"
