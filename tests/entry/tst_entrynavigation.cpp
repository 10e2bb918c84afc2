/*
 * Drives the report editor through a fixture with a SQLite diary and checks which report it shows,
 * what it announces and when edits reach the database. A test typically inserts its rows by SQL,
 * calls open() so the editor loads them, moves or edits, and then compares widgets or queries the
 * tables. Bus events are collected by a BusProbe and widget signals by a QSignalSpy, so a probe
 * has to exist before the action it watches. Tests call flush() before they rely on posted bus
 * events. Each test builds its own Fixture, but g_documentModified is a global that a test must
 * set before judging it.
 */
#include "documenttestutil.h"
#include "entrytestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxdateedit.h"
#include "hnxdocument.h"
#include "hnxentrywidget.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "hnxtimeedit.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

using entrytest::BusProbe;
using entrytest::Fixture;
using entrytest::flush;

namespace
{

// Three unfinished reports, the second with its print boxes ticked, the third by an author.
void addThreeReports()
{
    // Rows count from 0 and ids from 1, so report id 1 is row 0 and id 3 is row 2. Tests mix both:
    // they move by row and query by id. A failed QVERIFY ends this helper and is recorded against
    // the running test.
    QVERIFY(Fixture::addReport(1, QStringLiteral("001 (Entwurf)"), QStringLiteral("2024-03-04")));
    QVERIFY(Fixture::addReport(2, QStringLiteral("002 (Entwurf)"), QStringLiteral("2024-03-05")));
    // Report 2 differs from its neighbours in these boxes, so stepping through the diary makes the
    // editor switch check boxes on and off. movingKeepsTheDiaryClean() depends on that, and
    // fieldRoundTrip() compares with report 3, where they are not set here.
    QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET print_notice = 1, print_telephone_notice = 1, "
                                         "construction_material_sample = 1 WHERE id = 2")));
    QVERIFY(Fixture::addReport(3, QStringLiteral("003a (Entwurf)"), QStringLiteral("2024-03-06"), false,
                               QStringLiteral("MK")));
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once for each row its partner with the
// suffix _data adds.
class TestEntryNavigation : public HNXTestCase
{
    Q_OBJECT

private slots:
    // A diary that is open but has no reports: the editor says so in its label, disables the
    // fields and leaves the section tables without a model.
    void emptyDiaryShowsNoReport()
    {
        Fixture f;
        // Probe and spy are set up before open(), because the announcement checked below is made
        // while the diary opens.
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        QSignalSpy spy(f.editor.get(), &HNXEntryWidget::currentRowChanged);
        f.open();
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text(), QStringLiteral("<b>Kein Bericht ausgewählt.</b>"));
        // The widget signal fires once with -1 for "no report", while the probe has collected no
        // EntryRowChanged event.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), -1);
        QVERIFY(rowChanged.values.isEmpty());
        for (const char *name : {"entrydataInspectionDate", "entrydataProgress", "entrydataPrintNotice",
                                 "pushButtonFinish", "entrydataEnvWeather1"})
            QVERIFY2(!f.child(name)->isEnabled(), name);
        QVERIFY(!f.widget<QTableView>("entrydataWorkforce")->model());
        QVERIFY(!f.editor->hasNextEntry());
        QVERIFY(!f.editor->hasPreviousEntry());
    }

    // With the diary closed the label is empty, which tells this state apart from an open diary
    // without reports, where the label says that none is selected.
    void noDiaryShowsNothing()
    {
        Fixture f;
        f.open();
        // Closing after open() checks that the editor clears itself when its document goes away,
        // not just that it starts out empty.
        f.document->close();
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text(), QString());
        QCOMPARE(f.editor->currentEntryRow(), -1);
        QVERIFY(!f.child("entrydataProgress")->isEnabled());
    }

    // Each row gives the row to start from, the slot to call by name and the row expected
    // afterwards, in a diary whose rows are 0 to 2.
    void moves_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 2 << "actionToFirst" << 0;
        QTest::newRow("last") << 0 << "actionToLast" << 2;
        QTest::newRow("next") << 0 << "actionToNext" << 1;
        QTest::newRow("next at the end stays") << 2 << "actionToNext" << 2;
        // Starting from -1, one step forward gives -1 + 1 = 0, so the next command leads from no
        // report to the first one.
        QTest::newRow("next with none shown") << -1 << "actionToNext" << 0;
        QTest::newRow("previous") << 2 << "actionToPrevious" << 1;
        QTest::newRow("previous at the start stays") << 0 << "actionToPrevious" << 0;
    }

    // Each move must land on the expected row and be announced exactly once, by signal and on the
    // bus.
    void moves()
    {
        QFETCH(int, start);
        QFETCH(QString, move);
        QFETCH(int, expected);
        Fixture f;
        addThreeReports();
        f.open();
        f.editor->actionGoto(start);
        QCOMPARE(f.editor->currentEntryRow(), start);
        // Events still waiting from open() and actionGoto() are delivered here, before the probe
        // exists. Otherwise they could be counted as part of the move under test.
        flush();
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        QSignalSpy spy(f.editor.get(), &HNXEntryWidget::currentRowChanged);
        // The slot is looked up by its name at run time, so a renamed or removed slot fails this
        // check instead of breaking the build.
        QVERIFY(QMetaObject::invokeMethod(f.editor.get(), move.toLatin1().constData()));
        flush();
        QCOMPARE(f.editor->currentEntryRow(), expected);
        // A move that stays put is announced too: from row 2, actionToNext expects row 2 again,
        // one bus event with the value 2 and one signal.
        QCOMPARE(rowChanged.values, QList<QVariant>{expected});
        QCOMPARE(spy.count(), 1);
        // With three reports, row 0 has no previous and row 2 has no next; row 1 has both.
        QCOMPARE(f.editor->hasPreviousEntry(), expected > 0);
        QCOMPARE(f.editor->hasNextEntry(), expected < 2);
    }

    // Without reports the moves have no target. Unlike a move that stays on the last report, they
    // must not announce anything.
    void movesInEmptyDiaryPostNothing()
    {
        Fixture f;
        f.open();
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        f.editor->actionToFirst();
        f.editor->actionToNext();
        f.editor->actionToLast();
        flush();
        QVERIFY(rowChanged.values.isEmpty());
        QCOMPARE(f.editor->currentEntryRow(), -1);
    }

    // The editor follows a GotoEntryRow event but does not answer with EntryRowChanged, whereas
    // its own move commands do post that event.
    void gotoByBusPostsNoRowChange()
    {
        Fixture f;
        addThreeReports();
        f.open();
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, 2);
        flush();
        QCOMPARE(f.editor->currentEntryRow(), 2);
        // Row 2 is the third report, whose id is 3.
        QCOMPARE(f.editor->currentEntryId(), 3);
        QVERIFY(rowChanged.values.isEmpty());
        // Out of range shows no report.
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, 7);
        flush();
        // Row 7 of three is not pulled back to the last row 2; the editor goes to -1. This differs
        // from actionToNext, which stays on the last report.
        QCOMPARE(f.editor->currentEntryRow(), -1);
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text(), QStringLiteral("<b>Kein Bericht ausgewählt.</b>"));
    }

    // Lookups by number or date return whether a report was found. A miss leaves the shown report
    // alone and posts nothing.
    void gotoNumberAndDate()
    {
        Fixture f;
        addThreeReports();
        f.open();
        BusProbe rowChanged(MfEventType::EntryRowChanged);
        // The draft marker is not part of the number text; the letter is.
        QVERIFY(f.editor->actionGotoNumber(QStringLiteral("003a")));
        QCOMPARE(f.editor->currentEntryRow(), 2);
        // The number has to match as a whole: "003" does not find "003a", and the editor stays on
        // row 2.
        QVERIFY(!f.editor->actionGotoNumber(QStringLiteral("003")));
        QCOMPARE(f.editor->currentEntryRow(), 2);
        QVERIFY(f.editor->actionGotoDate(QDate(2024, 3, 5)));
        QCOMPARE(f.editor->currentEntryRow(), 1);
        // No report carries 7 March, and the nearest one, 6 March, is not taken instead.
        QVERIFY(!f.editor->actionGotoDate(QDate(2024, 3, 7)));
        QCOMPARE(f.editor->currentEntryRow(), 1);
        flush();
        // Four lookups give two events, 2 for the number "003a" and 1 for 5 March. The extra
        // parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(rowChanged.values, (QList<QVariant>{2, 1}));
    }

    // The optional second argument names a tab counted from 1, while QTabWidget counts from 0, so
    // 3 selects index 2 and 7 selects index 6.
    void gotoWithTab()
    {
        Fixture f;
        addThreeReports();
        f.open();
        auto *tabs = f.widget<QTabWidget>("tabWidget");
        f.editor->actionGoto(1, 3);
        QCOMPARE(tabs->currentIndex(), 2);
        // The tab number 8 is not acted on: the tab stays at index 2, but the report still changes
        // to row 2.
        f.editor->actionGoto(2, 8);
        QCOMPARE(f.editor->currentEntryRow(), 2);
        QCOMPARE(tabs->currentIndex(), 2);
        f.editor->actionGoto(0, 7);
        QCOMPARE(tabs->currentIndex(), 6);
    }

    void headers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("header");
        QTest::newRow("draft") << 0 << "<b>Projekt: Neues Merkfolio, Baubericht 001 (Entwurf) vom 04.03.24</b>";
        // Row 3 exists because headers() adds a fourth, finished report to the usual three. Its
        // number has no draft marker, so the header shows none.
        QTest::newRow("finished") << 3 << "<b>Projekt: Neues Merkfolio, Baubericht 004 vom 07.03.24</b>";
        // The author goes between the number and the draft marker: "003a (Entwurf)" by MK becomes
        // "003a-MK (Entwurf)". A second line then names the author.
        QTest::newRow("author") << 2
                                << "<b>Projekt: Neues Merkfolio, Baubericht 003a-MK (Entwurf) vom 06.03.24<br>Bericht "
                                   "erstellt von: MK</b>";
    }

    void headers()
    {
        QFETCH(int, row);
        QFETCH(QString, header);
        Fixture f;
        addThreeReports();
        // The last argument makes this report a finished one. It has to be added before open(),
        // like the others, to be among the rows the editor loads.
        QVERIFY(Fixture::addReport(4, QStringLiteral("004"), QStringLiteral("2024-03-07"), true));
        f.open();
        f.editor->actionGoto(row);
        QCOMPARE(f.widget<QLabel>("labelEntryInfo")->text(), header);
    }

    // The label shows rich text, so special characters in a project name must be escaped or they
    // would act as formatting. The stored name already contains an escaped ampersand; its own
    // ampersand is escaped once more, so the user reads the name exactly as stored.
    void projectNameIsText()
    {
        Fixture f;
        addThreeReports();
        QVERIFY(doctest::exec(QStringLiteral("UPDATE hnx SET name = 'A<b>&amp;' WHERE id = 1")));
        // The name was changed by SQL behind the model's back, so the model has to read the row
        // again before the editor builds its header.
        f.document->modelHnx()->select();
        f.open();
        QVERIFY(f.widget<QLabel>("labelEntryInfo")->text().contains(QStringLiteral("A&lt;b&gt;&amp;amp;")));
    }

    // Every way of leaving a report writes what was typed, even while the field still has the focus.
    void editsAreSubmittedBeforeEveryMove_data()
    {
        QTest::addColumn<QString>("move");
        // "bus" is not a slot but a keyword of the test. It and the three goto entries need
        // arguments and have their own branches below; the remaining names are invoked directly as
        // slots without arguments.
        QTest::newRow("report list (bus)") << "bus";
        QTest::newRow("next") << "actionToNext";
        QTest::newRow("last") << "actionToLast";
        QTest::newRow("goto") << "actionGoto";
        QTest::newRow("goto number") << "actionGotoNumber";
        QTest::newRow("goto date") << "actionGotoDate";
        QTest::newRow("main window command") << "actionAskForSubmit";
    }

    // Two fields are edited: the weather field has lost the focus before the move, the progress
    // text still has it. The second case is the harder one, since no focus change has yet told the
    // editor that typing is over.
    void editsAreSubmittedBeforeEveryMove()
    {
        QFETCH(QString, move);
        Fixture f;
        addThreeReports();
        f.open();
        auto *weather = f.widget<QLineEdit>("entrydataEnvWeather1");
        auto *progress = f.widget<QTextEdit>("entrydataProgress");
        weather->setFocus();
        // Focus changes are processed before typing, so that the keys meet a field that is really
        // in its editing state.
        QApplication::processEvents();
        // Selecting everything makes the typed word replace the old weather text. The progress
        // text below is extended instead, with the cursor moved to its end.
        weather->selectAll();
        QTest::keyClicks(weather, QStringLiteral("bedeckt"));
        progress->setFocus();
        QApplication::processEvents();
        progress->moveCursor(QTextCursor::End);
        QTest::keyClicks(progress, QStringLiteral(" und Estrich"));
        // Secures the premise of the test: if the focus had already left the field, the move would
        // no longer have to submit a field in use.
        QVERIFY(progress->hasFocus());

        if (move == QLatin1String("bus"))
            MfEventsController::instance()->post(MfEventType::GotoEntryRow, 1);
        else if (move == QLatin1String("actionGoto"))
            f.editor->actionGoto(1);
        else if (move == QLatin1String("actionGotoNumber"))
            QVERIFY(f.editor->actionGotoNumber(QStringLiteral("002")));
        else if (move == QLatin1String("actionGotoDate"))
            QVERIFY(f.editor->actionGotoDate(QDate(2024, 3, 5)));
        else
            QVERIFY(QMetaObject::invokeMethod(f.editor.get(), move.toLatin1().constData()));
        // The bus request is posted rather than called, so the move it asks for has to be
        // delivered before the database is read.
        flush();

        // query() returns the columns of a row joined by a bar, so both fields are compared in one
        // string.
        QCOMPARE(f.query(QStringLiteral("SELECT env_weather1, progress FROM entry WHERE id = 1")),
                 QStringLiteral("bedeckt|Progress 1 und Estrich"));
        QVERIFY(!f.editor->isEntryModified());
        // Going back to the first report shows that the fields are filled with the saved values,
        // not just that the database holds them.
        f.editor->actionGoto(0);
        QCOMPARE(weather->text(), QStringLiteral("bedeckt"));
        QCOMPARE(progress->toPlainText(), QStringLiteral("Progress 1 und Estrich"));
    }

    void fieldRoundTrip_data()
    {
        // The widget is found by its object name and set through a Qt property. The column is
        // pasted into a SELECT as it stands, so it may be an SQL expression such as
        // time(env_time).
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // Times are compared as SQLite reads them, whatever the fraction of seconds stored.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::newRow("date") << "entrydataInspectionDate" << QByteArray("date") << QVariant(QDate(2025, 1, 31))
                              << "inspection_date"
                              << "2025-01-31";
        QTest::newRow("from") << "entrydataInspectionTimeFrom" << QByteArray("time") << QVariant(QTime(7, 15))
                              << "time(inspection_time_from)"
                              << "07:15:00";
        QTest::newRow("to") << "entrydataInspectionTimeTo" << QByteArray("time") << QVariant(QTime(17, 45))
                            << "time(inspection_time_to)"
                            << "17:45:00";
        QTest::newRow("measured") << "entrydataEnvTime" << QByteArray("time") << QVariant(QTime(12, 0))
                                  << "time(env_time)"
                                  << "12:00:00";
        QTest::newRow("clouds") << "entrydataEnvWeather1" << QByteArray("text") << QVariant("heiter") << "env_weather1"
                                << "heiter";
        QTest::newRow("rain") << "entrydataEnvWeather2" << QByteArray("text") << QVariant("Nieselregen")
                              << "env_weather2"
                              << "Nieselregen";
        QTest::newRow("wind") << "entrydataEnvWeather3" << QByteArray("text") << QVariant("böig") << "env_weather3"
                              << "böig";
        QTest::newRow("temperature") << "entrydataEnvTemperature" << QByteArray("text") << QVariant("-3")
                                     << "env_temperature"
                                     << "-3";
        QTest::newRow("humidity") << "entrydataEnvHumidity" << QByteArray("text") << QVariant("85") << "env_humidity"
                                  << "85";
        // The line break has to survive the trip, so the text is compared as plain text on both
        // sides and not as the HTML a QTextEdit can also deliver.
        QTest::newRow("progress") << "entrydataProgress" << QByteArray("plainText")
                                  << QVariant("Rohbau EG\nSchalung 1.OG") << "progress"
                                  << "Rohbau EG\nSchalung 1.OG";
        QTest::newRow("tests") << "entrydataTests" << QByteArray("plainText") << QVariant("Druckprobe") << "tests"
                               << "Druckprobe";
        QTest::newRow("interventions") << "entrydataIntervention" << QByteArray("plainText")
                                       << QVariant("Durchbruch Wand 3") << "interventions"
                                       << "Durchbruch Wand 3";
        QTest::newRow("incidents") << "entrydataSpecialIncident" << QByteArray("plainText") << QVariant("keine")
                                   << "special_incidents"
                                   << "keine";
        QTest::newRow("notice") << "entrydataNotice" << QByteArray("plainText") << QVariant("Schlüssel abgeholt")
                                << "notice"
                                << "Schlüssel abgeholt";
        // Check boxes are stored as integers, so a ticked box reads back as "1".
        QTest::newRow("sample") << "entrydataConstructionMaterialSample" << QByteArray("checked") << QVariant(true)
                                << "construction_material_sample"
                                << "1";
        QTest::newRow("print phone") << "entrydataPrintTelephoneNotice" << QByteArray("checked") << QVariant(true)
                                     << "print_telephone_notice"
                                     << "1";
        QTest::newRow("print notice") << "entrydataPrintNotice" << QByteArray("checked") << QVariant(true)
                                      << "print_notice"
                                      << "1";
    }

    // Follows one value from the field to the database and back. A new value in the data rows must
    // differ from what report 3 holds, because the test also checks that the field changes on the
    // way.
    void fieldRoundTrip()
    {
        QFETCH(QString, widget);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        Fixture f;
        addThreeReports();
        f.open();
        QWidget *field = f.child(widget.toLatin1().constData());
        field->setFocus();
        QApplication::processEvents();
        // setProperty() returns false for a name the widget class does not declare and would
        // merely attach a dynamic property, so the check catches a misspelt property.
        QVERIFY(field->setProperty(property.constData(), value));
        // Taking the focus away completes the edit the way a user does by going to another field,
        // and the report must then count as modified before any move.
        f.focusElsewhere();
        QVERIFY(f.editor->isEntryModified());
        f.editor->actionToLast();
        // The editor already shows report 3 here, so the stored value must have been written by
        // leaving report 1.
        QCOMPARE(f.query(QStringLiteral("SELECT %1 FROM entry WHERE id = 1").arg(column)), stored);
        // The other report keeps its own value.
        QVERIFY(field->property(property.constData()) != value);
        // Report 1 is loaded again, which covers the way back from the stored value to the field.
        f.editor->actionToFirst();
        QCOMPARE(field->property(property.constData()), value);
    }

    // Each insert creates a row with id 11 in report 1 with the text 'alt' in the column under
    // test. sectionRoundTrip() relies on that id and on the report.
    void sectionRoundTrip_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QString>("column");
        // Four sections share the table entry_progress and differ by type: 1 delays, 2
        // obstructions, 3 acceptances and 4 defects. The placeholder takes that number.
        const QString progress = QStringLiteral(
            "INSERT INTO entry_progress (id, entry_id, type, description, roomname, roombook_number, pos) VALUES "
            "(11, 1, %1, 'alt', '', '', 0)");
        // Directives and auxiliary services share entry_task in the same way, with the types 1 and
        // 2.
        const QString task = QStringLiteral(
            "INSERT INTO entry_task (id, entry_id, type, description, pos) VALUES (11, 1, %1, 'alt', 0)");
        QTest::newRow("attendees") << "entrydataAttendees"
                                   << "entry_attendee"
                                   << "INSERT INTO entry_attendee (id, entry_id, comment, pos) VALUES (11, 1, 'alt', 0)"
                                   << "comment";
        QTest::newRow("workforce") << "entrydataWorkforce"
                                   << "entry_workforce"
                                   << "INSERT INTO entry_workforce (id, entry_id, comment, person_count, person_type, "
                                      "pos) VALUES (11, 1, 'alt', 2, '', 0)"
                                   << "comment";
        QTest::newRow("delays") << "entrydataDelay"
                                << "entry_progress" << progress.arg(1) << "description";
        QTest::newRow("obstructions") << "entrydataObstruction"
                                      << "entry_progress" << progress.arg(2) << "description";
        QTest::newRow("acceptances") << "entrydataAcceptance"
                                     << "entry_progress" << progress.arg(3) << "description";
        QTest::newRow("defects") << "entrydataDfcy"
                                 << "entry_progress" << progress.arg(4) << "description";
        QTest::newRow("directives") << "entrydataDirective"
                                    << "entry_task" << task.arg(1) << "description";
        QTest::newRow("auxiliary") << "entrydataAuxiliaryService"
                                   << "entry_task" << task.arg(2) << "description";
        QTest::newRow("measures") << "entrydataConstructionMeasures"
                                  << "entry_constructionmeasure"
                                  << "INSERT INTO entry_constructionmeasure (id, entry_id, description, timefrom, "
                                     "timeto, pos) VALUES (11, 1, 'alt', '08:00:00', '09:00:00', 0)"
                                  << "description";
        QTest::newRow("materials") << "entrydataConstructionMaterial"
                                   << "entry_constructionmaterial"
                                   << "INSERT INTO entry_constructionmaterial (id, entry_id, material, process, "
                                      "material_temperature, conditions, workflow, note, pos) VALUES (11, 1, 'alt', "
                                      "'', 0, '', '', '', 0)"
                                   << "material";
        QTest::newRow("deliveries") << "entrydataScheduledDelivery"
                                    << "entry_scheduleddelivery"
                                    << "INSERT INTO entry_scheduleddelivery (id, entry_id, deliverynumber, "
                                       "deliveryindex, deliverydate, comment, pos) VALUES (11, 1, '', '', "
                                       "'2024-03-04', 'alt', 0)"
                                    << "comment";
        QTest::newRow("telephone") << "entrydataTelephoneNotice"
                                   << "entry_telephone_notice"
                                   << "INSERT INTO entry_telephone_notice (id, entry_id, description, time, pos) "
                                      "VALUES (11, 1, 'alt', '10:00:00', 0)"
                                   << "description";
        QTest::newRow("concerns") << "entrydataConcern"
                                  << "entry_concern"
                                  << "INSERT INTO entry_concern (id, entry_id, description, pos) VALUES (11, 1, 'alt', "
                                     "0)"
                                  << "description";
        QTest::newRow("equipment") << "entrydataEquipment"
                                   << "entry_equipment"
                                   << "INSERT INTO entry_equipment (id, entry_id, equipment, operating_zone, "
                                      "downtime_reasons, comment, pos) VALUES (11, 1, 'alt', '', '', '', 0)"
                                   << "equipment";
    }

    // A cell edited in a section table reaches the diary when the user moves on, and the view
    // shows only that report's rows.
    void sectionRoundTrip()
    {
        QFETCH(QString, view);
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, column);
        Fixture f;
        addThreeReports();
        QVERIFY(doctest::exec(insert));
        f.open();
        auto *tableView = f.widget<QTableView>(view.toLatin1().constData());
        auto *model = qobject_cast<HNXSqlTableModel *>(tableView->model());
        QVERIFY(model);
        // One row is expected because the three reports bring none of their own into the section
        // and the insert added one to report 1.
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex index = model->index(0, model->fieldIndex(column));
        QVERIFY(!tableView->isColumnHidden(index.column()));
        // The id and the position serve the program and must stay hidden from the user, while the
        // edited column has to be visible.
        QVERIFY(tableView->isColumnHidden(model->fieldIndex(QStringLiteral("id"))));
        QVERIFY(tableView->isColumnHidden(model->fieldIndex(QStringLiteral("pos"))));

        auto *tabs = f.widget<QTabWidget>("tabWidget");
        // The view's parent is the tab page. It has to be the current page, because a hidden table
        // could not give the focus to a cell editor.
        QWidget *page = tableView->parentWidget();
        tabs->setCurrentWidget(page);
        tableView->setFocus();
        tableView->setCurrentIndex(index);
        tableView->edit(index);
        flush();
        // The delegate picks the editor of the column; it has the focus.
        QWidget *cellEditor = QApplication::focusWidget();
        // Without this check the keys would go to the table itself if no editor had opened, and
        // the failure would show up much later.
        QVERIFY(cellEditor && cellEditor != tableView);
        // Ctrl+A selects the old text, so typing replaces 'alt' with "neu" instead of adding to
        // it.
        QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cellEditor, QStringLiteral("neu"));
        // Moving the focus out of the cell editor commits its text to the model. The database is
        // written only by the move that follows.
        f.focusElsewhere();
        flush();
        QVERIFY(f.editor->isEntryModified());

        f.editor->actionToNext();
        QCOMPARE(f.query(QStringLiteral("SELECT %1 FROM %2 WHERE id = 11").arg(column, table)), QStringLiteral("neu"));
        // Report 2 has no rows in this section. The view is asked for its model again, since the
        // one fetched before the move belongs to the report that was shown then.
        QCOMPARE(tableView->model()->rowCount(), 0);
        f.editor->actionToPrevious();
        QCOMPARE(tableView->model()->data(tableView->model()->index(0, index.column())).toString(),
                 QStringLiteral("neu"));
    }

    void addButtonsAppendRows_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("table");
        // Several sections appear with the same table. That does not disturb the count in the
        // test, as each data row runs with a fresh fixture and presses a single add button.
        const char *const rows[][2] = {{"entrydataAttendees", "entry_attendee"},
                                       {"entrydataWorkforce", "entry_workforce"},
                                       {"entrydataDelay", "entry_progress"},
                                       {"entrydataObstruction", "entry_progress"},
                                       {"entrydataAcceptance", "entry_progress"},
                                       {"entrydataDfcy", "entry_progress"},
                                       {"entrydataDirective", "entry_task"},
                                       {"entrydataAuxiliaryService", "entry_task"},
                                       {"entrydataConstructionMeasures", "entry_constructionmeasure"},
                                       {"entrydataConstructionMaterial", "entry_constructionmaterial"},
                                       {"entrydataScheduledDelivery", "entry_scheduleddelivery"},
                                       {"entrydataTelephoneNotice", "entry_telephone_notice"},
                                       {"entrydataConcern", "entry_concern"},
                                       {"entrydataEquipment", "entry_equipment"}};
        for (const auto &row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    // The add button of a section appends a row to the shown report; a finished report has none
    // to press.
    void addButtonsAppendRows()
    {
        QFETCH(QString, view);
        QFETCH(QString, table);
        Fixture f;
        addThreeReports();
        // Finishes report 3 by SQL, with the lock set and the draft marker taken off its number,
        // so that actionToLast later leads to a report that may not be changed.
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET locked = 1, number = '003a' WHERE id = 3")));
        f.open();
        auto *tableView = f.widget<HNXTableView>(view.toLatin1().constData());
        // The page is brought to the front first, because the simulated click needs a visible
        // button.
        f.widget<QTabWidget>("tabWidget")->setCurrentWidget(tableView->parentWidget());
        flush();
        QVERIFY(tableView->addButton()->isEnabled());
        QTest::mouseClick(tableView->addButton(), Qt::LeftButton);
        QCOMPARE(tableView->model()->rowCount(), 1);
        QVERIFY(f.editor->isEntryModified());
        f.editor->actionToNext();
        // The row must carry the id of the report that was shown when the button was pressed,
        // hence the count by entry_id.
        QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM %1 WHERE entry_id = 1").arg(table)), QStringLiteral("1"));

        f.editor->actionToLast();
        flush();
        QVERIFY(!tableView->addButton()->isEnabled());
        // A disabled button passes on no click, so the slot is called directly to check that no
        // concern row is written for the finished report either.
        f.editor->slot_entrydataConcern_addButtonClicked();
        QCOMPARE(f.query(QStringLiteral("SELECT count(*) FROM entry_concern WHERE entry_id = 3")), QStringLiteral("0"));
    }

    void defectRoomColumnsFollowDescription()
    {
        Fixture f;
        addThreeReports();
        f.open();
        auto *view = f.widget<QTableView>("entrydataDfcy");
        auto *model = qobject_cast<HNXSqlTableModel *>(view->model());
        auto *header = view->horizontalHeader();
        // visualIndex() gives the place on the screen, which differs from the model's column
        // number once header sections have been moved. With description at place 3, roomname must
        // be at 4, roombook_number at 5 and company_id at 6 or later.
        const int description = header->visualIndex(model->fieldIndex(QStringLiteral("description")));
        QCOMPARE(header->visualIndex(model->fieldIndex(QStringLiteral("roomname"))), description + 1);
        QCOMPARE(header->visualIndex(model->fieldIndex(QStringLiteral("roombook_number"))), description + 2);
        QVERIFY(header->visualIndex(model->fieldIndex(QStringLiteral("company_id"))) > description + 2);
    }

    void movingKeepsTheDiaryClean_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("clean") << false;
        QTest::newRow("dirty") << true;
    }

    // Filling the fields while moving must not look like an edit. The flag is tried with both
    // values, so that a move may neither set it nor clear it.
    void movingKeepsTheDiaryClean()
    {
        QFETCH(bool, before);
        Fixture f;
        addThreeReports();
        f.open();
        // Set after open(), so that whatever opening does to the flag has no influence on the
        // result.
        g_documentModified = before;
        // The path is row 0, 1, 2, 0 and then 1 over the bus. It passes report 2 twice, so its
        // ticked boxes are set and cleared by the program along the way.
        f.editor->actionToNext();
        f.editor->actionToNext();
        f.editor->actionToFirst();
        MfEventsController::instance()->post(MfEventType::GotoEntryRow, 1);
        flush();
        QCOMPARE(f.editor->currentEntryRow(), 1);
        // Proves that the box really was filled from the report, since an editor that loaded
        // nothing would also leave the flag alone.
        QVERIFY(f.widget<QCheckBox>("entrydataPrintNotice")->isChecked());
        QCOMPARE(g_documentModified, before);

        // Counter-check with a real click: the flag is cleared first, so that this click alone can
        // set it. The point near the corner aims at the box itself, as the middle of a wide check
        // box can lie outside its clickable part.
        g_documentModified = false;
        QTest::mouseClick(f.widget<QCheckBox>("entrydataConstructionMaterialSample"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(g_documentModified);
    }

    // A change waiting in another report must not mark the shown one as modified. The editor shows
    // row 0 here, so the change in row 2 is ignored and the one in row 0 counts.
    void onlyTheShownReportCountsAsModified()
    {
        Fixture f;
        addThreeReports();
        f.open();
        HNXAllEntryTableModel *all = f.document->modelEntryAll();
        QVERIFY(all->setValue(2, QStringLiteral("number"), QStringLiteral("009 (Entwurf)")));
        QVERIFY(!f.editor->isEntryModified());
        QVERIFY(all->setValue(0, QStringLiteral("env_humidity"), QStringLiteral("99")));
        QVERIFY(f.editor->isEntryModified());
        // Reverting drops the pending change, so the workforce row below is tested from an
        // unmodified state.
        f.editor->actionRevert();
        QVERIFY(!f.editor->isEntryModified());
        // The section model belongs to one report; the 1 matches the entry_id of the appended row.
        // A row added straight to the model, without any button, must count as a change too.
        HNXSqlTableModel *workforce = f.document->modelEntryWorkforce(1);
        QVERIFY(workforce->appendRow({{QStringLiteral("entry_id"), 1},
                                      {QStringLiteral("comment"), QStringLiteral("Maurer")},
                                      {QStringLiteral("person_count"), 4},
                                      {QStringLiteral("person_type"), QString()},
                                      {QStringLiteral("pos"), 0}}) >= 0);
        QVERIFY(f.editor->isEntryModified());
        // The label follows the model at once, before anything is submitted: one row with a person
        // count of 4 gives "4 Personen".
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QStringLiteral("4 Personen"));
    }

    // Compares a finished report with a draft next to it, and checks that moving on gives the
    // editing functions back.
    void finishedReportIsReadOnly()
    {
        Fixture f;
        QVERIFY(Fixture::addReport(1, QStringLiteral("001"), QStringLiteral("2024-03-04"), true));
        QVERIFY(Fixture::addReport(2, QStringLiteral("002 (Entwurf)"), QStringLiteral("2024-03-05")));
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_concern (id, entry_id, description, pos) VALUES "
                                             "(11, 1, 'alt', 0)")));
        // The probe must exist before open(), because the state of the first report is announced
        // while it is being loaded. The test looks at the last value, so earlier events do not
        // matter.
        BusProbe editable(MfEventType::EntryEditableChanged);
        f.open();
        flush();
        QCOMPARE(editable.values.last(), QVariant(false));
        for (const char *name :
             {"entrydataInspectionDate", "entrydataInspectionTimeFrom", "entrydataEnvWeather1", "entrydataProgress",
              "entrydataTests", "entrydataNotice", "entrydataPrintNotice", "entrydataPrintTelephoneNotice",
              "entrydataConstructionMaterialSample", "pushButtonFinish", "pbAudio", "pushButtonPhotos1"})
            QVERIFY2(!f.child(name)->isEnabled(), name);
        auto *concerns = f.widget<QTableView>("entrydataConcern");
        // The table stays enabled so that its contents can still be read, and editing is prevented
        // by other means: no selection, no dragging and no cell editor.
        QVERIFY(concerns->isEnabled());
        QCOMPARE(concerns->selectionMode(), QAbstractItemView::NoSelection);
        QVERIFY(!concerns->dragEnabled());
        // The concerns are on this page, and it has to be in front for the mouse events to meet a
        // laid-out cell.
        f.widget<QTabWidget>("tabWidget")->setCurrentIndex(4);
        const QModelIndex cell = concerns->model()->index(0, 2);
        // Double click and F2 are the usual ways to start editing a cell. Neither may create a
        // line edit inside the table.
        QTest::mouseDClick(concerns->viewport(), Qt::LeftButton, {}, concerns->visualRect(cell).center());
        QTest::keyClick(concerns, Qt::Key_F2);
        flush();
        QVERIFY(!concerns->findChild<QLineEdit *>());

        // A submit writes nothing into the finished report.
        const QString before = f.query(QStringLiteral("SELECT * FROM entry WHERE id = 1"));
        f.editor->actionSubmit();
        QCOMPARE(f.query(QStringLiteral("SELECT * FROM entry WHERE id = 1")), before);

        f.editor->actionToNext();
        flush();
        // Moving to the draft announces the change, and the fields, the finish button and the
        // table's selection come back with it.
        QCOMPARE(editable.values.last(), QVariant(true));
        QVERIFY(f.child("entrydataProgress")->isEnabled());
        QVERIFY(f.child("pushButtonFinish")->isEnabled());
        QCOMPARE(f.widget<QTableView>("entrydataConcern")->selectionMode(), QAbstractItemView::SingleSelection);
    }

    // A click on the persons of a workforce row opens its time recording; OK writes the totals.
    void timeRecordingOfAWorkforceRow()
    {
        Fixture f;
        addThreeReports();
        // The row starts with 4 persons and no type, while its time recording below holds 3
        // persons with a type. The different numbers show whether the totals were taken over.
        QVERIFY(doctest::exec(QStringLiteral("INSERT INTO entry_workforce (id, entry_id, comment, person_count, "
                                             "person_type, pos) VALUES (11, 1, 'Maurer', 4, '', 0)")));
        // The 24 hours follow from the times: 07:00 to 15:30 is 8.5 hours, less a break of 30
        // minutes leaves 8, times 3 persons gives 24.
        QVERIFY(
            doctest::exec(QStringLiteral("INSERT INTO entry_time_recording (id, entry_id, workforce_id, "
                                         "person_count, person_type, time_from, time_to, breaks, hours, pos) "
                                         "VALUES (21, 1, 11, 3, 'Facharbeiter', '07:00:00', '15:30:00', 30, 24, 0)")));
        f.open();
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QStringLiteral("4 Personen"));
        auto *workforce = f.widget<HNXTableView>("entrydataWorkforce");
        f.widget<QTabWidget>("tabWidget")->setCurrentWidget(workforce->parentWidget());
        // The dialog is modal and keeps control until it is closed, so the click that opens it
        // does not return before then. The timer is started first and fires inside the dialog's
        // event loop to press OK.
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
        });
        const QModelIndex persons = workforce->model()->index(0, workforce->fieldIndex("person_count"));
        QTest::mouseClick(workforce->viewport(), Qt::LeftButton, {}, workforce->visualRect(persons).center());
        // Read before any move: the new total is already in the model and replaces the 4 persons
        // shown at the start.
        QCOMPARE(f.widget<QLabel>("labelWorkforceCount")->text(), QStringLiteral("3 Personen"));
        f.editor->actionToNext();
        // man_hours comes back as a floating point number, hence "24.0" for the recorded 24.
        QCOMPARE(f.query(QStringLiteral("SELECT person_count, person_type, man_hours FROM entry_workforce")),
                 QStringLiteral("3|Facharbeiter|24.0"));
    }

    // The photos of a defect row open for an unfinished report only.
    void defectPhotos()
    {
        Fixture f;
        addThreeReports();
        QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET locked = 1, number = '002' WHERE id = 2")));
        f.open();
        QString title;
        // As the dialog blocks the caller, its title is noted and the dialog closed from a timer
        // that was started beforehand.
        QTimer::singleShot(0, this, [&title] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            title = dialog->windowTitle();
            dialog->close();
        });
        auto *defects = f.widget<HNXTableView>("entrydataDfcy");
        // The signal is emitted directly in place of a click on a row. The last argument is the id
        // of the report, so the finished report 2 can be tried below without leaving report 1.
        emit defects->mouseClick4DeficienyImageDialog(0, 0, 1);
        QCOMPARE(title, QStringLiteral("Bilder Mängel"));
        // Nothing opens for the finished report.
        bool opened = false;
        {
            // The timer belongs to the guard and is cancelled with it at the end of the block.
            // Without that it would stay pending and could close a dialog that has nothing to do
            // with this check. If a dialog does open, the timer closes it, so the test fails
            // instead of hanging.
            QObject guard;
            QTimer::singleShot(0, &guard, [&opened] {
                if (QWidget *dialog = QApplication::activeModalWidget()) {
                    opened = true;
                    dialog->close();
                }
            });
            emit defects->mouseClick4DeficienyImageDialog(0, 0, 2);
        }
        QVERIFY(!opened);
    }

    void dictationIcon_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("icon");
        QTest::newRow("none") << 0 << "icon-dictation-none.png";
        QTest::newRow("pending") << 1 << "icon-dictation-pending.png";
        QTest::newRow("completed") << 2 << "icon-dictation-completed.png";
        // A status without an icon of its own is shown like a report without a recording.
        QTest::newRow("other status") << 5 << "icon-dictation-none.png";
    }

    void dictationIcon()
    {
        QFETCH(int, status);
        QFETCH(QString, icon);
        Fixture f;
        addThreeReports();
        // Status 0 stands for a report without any recording, so nothing is inserted. Otherwise
        // the recording is created with id 5 and then linked to report 1.
        if (status > 0) {
            QVERIFY(doctest::exec(QStringLiteral("INSERT INTO audio (id, recording, recording_date, recording_time, "
                                                 "recording_status) VALUES (5, x'00', '2024-03-01', '10:00:00', %1)")
                                      .arg(status)));
            QVERIFY(doctest::exec(QStringLiteral("UPDATE entry SET progress_audio_id = 5 WHERE id = 1")));
        }
        f.open();
        const QString path = QStringLiteral(":/HNXMainWindow/Resources/") + icon;
        // A missing resource would give an empty image, which could equal an empty icon on the
        // button and let the comparison pass.
        QVERIFY(QFile::exists(path));
        // QIcon has no comparison, so both icons are drawn at the same size and compared as
        // images.
        const QImage expected = QIcon(path).pixmap(16, 16).toImage();
        QCOMPARE(f.widget<QPushButton>("pbAudio")->icon().pixmap(16, 16).toImage(), expected);
    }

    // Help numbers do not follow the order of the tabs: tab index 3 has help 5 and index 4 has
    // help 4, while the others have their index plus one. Each pair is therefore written out.
    void helpButtonsName_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("help");
        QTest::addColumn<int>("tab");
        QTest::newRow("Bautenstand") << "pushButton_help1" << 1 << 0;
        QTest::newRow("Anwesende") << "pushButton_help2" << 2 << 1;
        QTest::newRow("Störungen") << "pushButton_help3" << 3 << 2;
        QTest::newRow("Bauablauf") << "pushButton_help5" << 5 << 3;
        QTest::newRow("Vermerke") << "pushButton_help4" << 4 << 4;
        QTest::newRow("Baustoffe") << "pushButton_help6" << 6 << 5;
        QTest::newRow("Pläne") << "pushButton_help7" << 7 << 6;
        QTest::newRow("Geräte") << "pushButton_help8" << 8 << 7;
    }

    void helpButtonsName()
    {
        QFETCH(QString, button);
        QFETCH(int, help);
        QFETCH(int, tab);
        Fixture f;
        f.open();
        auto *tabs = f.widget<QTabWidget>("tabWidget");
        // Only a button on the current page is visible, so the check below also proves that it
        // sits on the expected tab.
        tabs->setCurrentIndex(tab);
        QSignalSpy spy(f.editor.get(), &HNXEntryWidget::doOpenHelp);
        auto *pushButton = f.widget<QPushButton>(button.toLatin1().constData());
        QVERIFY(pushButton->isVisible());
        // The signal is emitted without a mouse event. No report exists in this test, so the help
        // request must not depend on one being shown.
        emit pushButton->clicked(false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), help);
    }
};

// The test class is declared in this source file, so the code moc generates for it has to be
// included here, after the class.
HNX_TEST_MAIN(TestEntryNavigation)
#include "tst_entrynavigation.moc"
