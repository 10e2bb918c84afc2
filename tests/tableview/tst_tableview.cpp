/*
 * Tests a table view against a real document database, driving it with synthetic mouse clicks and
 * with events posted on the application's event bus. Before a test, setUp() creates and fills a
 * document; the test then usually inserts rows by SQL, takes a model from the document, shows a
 * view on it and acts. Results are read back from the view, from signal spies, from global flags
 * and, where storage matters, from the database itself. Rows go in before the model is loaded, and
 * the view is painted before clicks or size events, since both depend on a finished layout.
 */
#include "documenttestutil.h"
#include "hnxallentrytablemodel.h"
#include "hnxitemdelegate.h"
#include "hnxshell.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"
#include "hnxtableviewdialog.h"
#include "hnxtest.h"
#include "hnxtestcase.h"
#include "mfevent.h"
#include "mfeventscontroller.h"
#include "tablefixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

using namespace tablefixture;

namespace {
// Records the values of each row-changed event on the bus. It subscribes for its own lifetime
// only, so where a test creates it decides which events count. The destructor must unsubscribe
// because the controller outlives this stack object.
class RowListener : public QObject
{
public:
    QList<QVector<QVariant>> received;
    RowListener() { MfEventsController::instance()->subscribe(this, MfEventType::TableCurrentRowChanged); }
    ~RowListener() override { MfEventsController::instance()->unsubscribe(this); }

protected:
    // QObject::event() hands events of user-defined types to customEvent(). The cast relies on the
    // bus being the source of these events, because the type is not checked.
    void customEvent(QEvent *event) override { received << static_cast<MfEvent *>(event)->values(); }
};

// Posts on the bus and delivers at once, so a test can check the effect on the next line. A test
// that needs the event to stay pending has to call the controller directly, as
// destroyedViewsLeaveTheBus() does.
void post(int type, const QVariant &value)
{
    MfEventsController::instance()->post(type, value);
    QCoreApplication::sendPostedEvents();
}

// visualRect() answers in viewport coordinates, so the click goes to the viewport and not to the
// view. The cell needs a laid-out, visible rectangle, which is why tests call showView() first.
void click(HNXTableView &view, const QModelIndex &index, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(view.viewport(), button, Qt::NoModifier, view.visualRect(index).center());
}

// The fixed size gives the width calculation a known start and leaves room for the cells that are
// clicked. The explicit repaint() matters: a view ignores the request to store its sizes until it
// has painted once.
void showView(HNXTableView &view)
{
    view.resize(600, 250);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.repaint();
}

// Builds one row for entry 1 and company 3; only id and pos vary. Tests run it before they first
// ask the document for the workforce model, so the rows are there when it loads.
QString workforceSql(int id, int pos)
{
    return QString("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, person_type, "
                   "man_hours, pos) VALUES (%1, 1, 3, 'Mauern', 4, '4 Maurer', 32, %2)")
        .arg(id)
        .arg(pos);
}
} // namespace

class TestTableView : public HNXTestCase
{
    Q_OBJECT
protected:
    // Tests use fixed ids and compare whole result sets, so each needs a fresh document. The
    // modified flag is cleared last, after creating and filling, so that a later true can only
    // come from the test's own actions.
    void setUp() override
    {
        g_dpiScaleFactor = 1.0f;
        QVERIFY(m_doc.create());
        QVERIFY(fill(m_doc));
        g_documentModified = false;
    }
    void tearDown() override
    {
        // The scale factor is global, and a failed check leaves a test early, so it is restored
        // here and not at the end of the test that changes it.
        g_dpiScaleFactor = 1.0f;
        m_doc.close();
    }

private slots:
    void rowHeightFollowsScreenScale_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("height");
        // The expected heights fit 17 for factors strictly between 0.9 and 1.1, and otherwise 18
        // times the factor, rounded up. 1.25 gives 22.5, so 23; 1.05 would give 18.9 but stays at
        // 17; 1.1 is already scaled, 19.8 becoming 20. At 0.9 the scaled 16.2 also rounds up to
        // 17.
        QTest::newRow("1.0") << 1.0f << 17;
        QTest::newRow("1.25") << 1.25f << 23;
        QTest::newRow("0.9 is not strictly inside") << 0.9f << 17;
        QTest::newRow("1.05") << 1.05f << 17;
        QTest::newRow("1.1 is not strictly inside") << 1.1f << 20;
        QTest::newRow("2.0") << 2.0f << 36;
    }
    void rowHeightFollowsScreenScale()
    {
        QFETCH(float, factor);
        QFETCH(int, height);
        g_dpiScaleFactor = factor;
        // The factor has to be set before the view is constructed, as the heights are checked
        // straight after construction.
        HNXTableView view;
        QCOMPARE(view.verticalHeader()->minimumSectionSize(), height);
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), height);
    }

    void buttonsSitAboveTheScrollBar()
    {
        HNXTableView view;
        view.setModel(m_doc.modelEntryWorkforce(1));
        showView(view);
        QCOMPARE(view.addButton()->toolTip(), QString("Eintrag hinzufügen"));
        QCOMPARE(view.deleteButton()->toolTip(), QString("Eintrag entfernen"));
        QCOMPARE(view.bigviewButton()->toolTip(), QString("Tabelle vergrößern"));
        // Maps each button into the view's coordinates, so positions can be compared whatever
        // widget is the button's parent. A smaller y is higher up.
        const auto top = [&](QToolButton *b) { return b->mapTo(&view, QPoint(0, 0)).y(); };
        QVERIFY(top(view.bigviewButton()) < top(view.addButton()));
        QVERIFY(top(view.addButton()) < top(view.deleteButton()));
        QVERIFY(top(view.deleteButton()) < view.verticalScrollBar()->mapTo(&view, QPoint(0, 0)).y());

        // Adding is split between view and owner: the click marks the document as modified and
        // emits the signal once, while the model still has no rows.
        QSignalSpy added(&view, &HNXTableView::signalButtonAddClicked);
        QTest::mouseClick(view.addButton(), Qt::LeftButton);
        QCOMPARE(added.count(), 1);
        QVERIFY(g_documentModified);
        QCOMPARE(m_doc.modelEntryWorkforce(1)->rowCount(), 0); // the owner appends the row
    }

    // Covers the three width rules together: fixed pixels are taken first, columns without a rule
    // get the minimum, and a percentage shares what remains. Hidden columns are left out of the
    // sum.
    void columnWidthRules()
    {
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView view;
        view.setModel(model);
        showView(view);
        view.hideAllColumns();
        for (const char *field : {"comment", "person_type", "man_hours", "pos"})
            view.setFieldHidden(field, false);
        // An unknown field name has to be ignored, leaving the other columns as they are.
        view.setFieldHidden("no_such_field", false);
        view.setFieldWidth("comment", HNXTableView::FixedWidth, 50);
        view.setFieldWidth("person_type", HNXTableView::PercentOfRest, 100);
        // With MinimumWidth the number plays no part: pos is counted below as one of two columns
        // of minimum width, not as 999.
        view.setFieldWidth("pos", HNXTableView::MinimumWidth, 999);
        view.setFieldWidth("entry_id", HNXTableView::FixedWidth, 70); // hidden: takes no width
        view.adjustColumnWidths();

        const int minimum = view.horizontalHeader()->minimumSectionSize();
        // Repeats the view's own sum for the usable width, so a change to the margins there must
        // be made here too. With 550 available and a minimum of 40, for example, person_type would
        // get 550 - 50 - 2 * 40 = 420.
        const int available = view.width() - view.verticalScrollBar()->width() -
                              view.verticalHeader()->sizeHint().width() - 5;
        QCOMPARE(view.columnWidth(model->fieldIndex("comment")), 50);
        QCOMPARE(view.columnWidth(model->fieldIndex("person_type")), available - 50 - 2 * minimum);
        QCOMPARE(view.columnWidth(model->fieldIndex("man_hours")), minimum);
        QVERIFY(view.verticalHeader()->isVisible());

        // A new model discards the rules.
        view.setModel(model);
        view.hideAllColumns();
        for (const char *field : {"comment", "person_type", "man_hours"})
            view.setFieldHidden(field, false);
        view.adjustColumnWidths();
        QCOMPARE(view.columnWidth(model->fieldIndex("comment")), minimum);
    }

    // The lock arrives as an event, not as a call on the view. It has to reach the buttons and the
    // delegate alike, since a cell could otherwise still be edited while the buttons are disabled.
    void editingFollowsTheReportLock()
    {
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        HNXTableView view;
        view.setModel(m_doc.modelEntryWorkforce(1));
        showView(view);
        const QModelIndex comment = view.model()->index(0, m_doc.modelEntryWorkforce(1)->fieldIndex("comment"));
        post(MfEventType::EntryEditableChanged, false);
        QVERIFY(!view.addButton()->isEnabled());
        QVERIFY(!view.deleteButton()->isEnabled());
        QVERIFY(!view.bigviewButton()->isEnabled());
        QVERIFY(!static_cast<HNXItemDelegate *>(view.itemDelegate())->editable);
        QVERIFY(!openEditor(view, comment));

        post(MfEventType::EntryEditableChanged, true);
        QVERIFY(view.addButton()->isEnabled());
        QVERIFY(openEditor(view, comment));
    }

    // A row change that comes from the bus must move the selection without being reported back to
    // the bus; otherwise the sender would hear its own change again. A user's click must be
    // reported.
    void reportRowIsSelectedWithoutEcho()
    {
        for (int id = 2; id <= 3; ++id)
            QVERIFY(doctest::exec(insertEntrySql(id)));
        // Reloads the model so that the two entries just inserted become rows; the test needs a
        // row 2 to select.
        m_doc.modelEntryAll()->select();
        HNXTableView view;
        view.setSelectionBehavior(QAbstractItemView::SelectRows); // as the report list has it
        view.setModel(m_doc.modelEntryAll());
        showView(view);
        // Drains what setting up and showing the view has posted, so the listener starts from a
        // quiet bus.
        QCoreApplication::sendPostedEvents();
        RowListener listener;
        post(MfEventType::EntryRowChanged, 2);
        QCOMPARE(view.currentIndex().row(), 2);
        QVERIFY(view.selectionModel()->isRowSelected(2, QModelIndex()));
        // Gives an echo the chance to arrive before the count is checked; without this, an event
        // still in the queue would go unnoticed.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(listener.received.size(), 0);

        click(view, view.model()->index(0, m_doc.modelEntryAll()->fieldIndex("number")));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(listener.received.size(), 1);
        // 0 is the clicked row, and 2 matches the row that was current before the click.
        QCOMPARE(listener.received.at(0), (QVector<QVariant>{0, 2}));

        // A table without report numbers keeps its selection.
        HNXTableView other;
        other.setModel(m_doc.modelCompany2());
        other.setCurrentIndex(other.model()->index(1, 0));
        post(MfEventType::EntryRowChanged, 0);
        QCOMPARE(other.currentIndex().row(), 1);
    }

    void sizesAreRememberedPerReport()
    {
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        QVERIFY(doctest::exec(workforceSql(11, 2)));
        HNXTableView unpainted;
        unpainted.setModel(m_doc.modelEntryWorkforce(1));
        // If the first event stored 77, the second would bring it back. The width staying at 78
        // shows that nothing was stored for the unpainted view.
        unpainted.setColumnWidth(3, 77);
        post(MfEventType::BeforeEntryChange, 1); // ignored before the first paint
        unpainted.setColumnWidth(3, 78);
        post(MfEventType::AfterEntryChange, 1);
        QCOMPARE(unpainted.columnWidth(3), 78);

        HNXTableView view;
        view.setModel(m_doc.modelEntryWorkforce(1));
        showView(view);
        view.setColumnWidth(3, 123);
        view.setRowHeight(1, 40);
        post(MfEventType::BeforeEntryChange, 1);
        view.setColumnWidth(3, 60);
        view.setRowHeight(1, 20);
        // An unknown report leaves the current sizes alone, so the 60 set after storing stays
        // until report 1 itself returns.
        post(MfEventType::AfterEntryChange, 7); // never stored
        QCOMPARE(view.columnWidth(3), 60);
        post(MfEventType::AfterEntryChange, 1);
        QCOMPARE(view.columnWidth(3), 123);
        QCOMPARE(view.rowHeight(1), 40);

        // Sizes measured before the new report was painted are not stored.
        view.setSizesValid(false);
        // With the sizes marked invalid, 99 must not replace what was stored for report 1. The
        // earlier 123 therefore comes back.
        view.setColumnWidth(3, 99);
        post(MfEventType::BeforeEntryChange, 1);
        post(MfEventType::AfterEntryChange, 1);
        QCOMPARE(view.columnWidth(3), 123);
    }

    // A long list and many reports: the view keeps the rows of another height and the sizes of the
    // reports left last, no more; those it does keep come back as they were.
    void rememberedSizesStayBounded()
    {
        QStandardItemModel rows(400, 3);
        HNXTableView view;
        view.setModel(&rows);
        showView(view);
        const int normal = view.rowHeight(0);
        // Three times the limit, so two thirds of the reports have to be dropped. The report
        // number also serves as a row number below, so this must stay under the model's 400 rows.
        const int reports = 3 * HNXTableView::RememberedReports;
        for (int report = 1; report <= reports; ++report) {
            view.setColumnWidth(1, 50 + report);
            view.setRowHeight(report, normal + 10);
            post(MfEventType::BeforeEntryChange, report);
            // Back to normal height after storing, so each report has exactly one row of its own
            // that differs.
            view.setRowHeight(report, normal);
        }
        QCOMPARE(view.rememberedReports(), HNXTableView::RememberedReports);
        // Each kept report costs four sizes: three column widths and one row height. Storing all
        // 400 rows would break this sum.
        QCOMPARE(view.rememberedSizes(), HNXTableView::RememberedReports * (3 + 1));

        // The last report left comes back with its sizes, rows of the default height included.
        view.setRowHeight(399, normal + 30);
        post(MfEventType::AfterEntryChange, reports);
        QCOMPARE(view.columnWidth(1), 50 + reports);
        QCOMPARE(view.rowHeight(reports), normal + 10);
        QCOMPARE(view.rowHeight(399), normal);
        // One left long ago is gone: nothing is changed for it.
        view.setColumnWidth(1, 44);
        post(MfEventType::AfterEntryChange, 1);
        QCOMPARE(view.columnWidth(1), 44);
        QCOMPARE(view.rowHeight(1), normal);
        // Leaving a report again makes it the last one left.
        post(MfEventType::BeforeEntryChange, reports - HNXTableView::RememberedReports + 1);
        // The oldest report still kept was left again just above, with width 44. Report 1000 then
        // pushes one out. Had the repeated leave not renewed its place, that report would be the
        // one lost, and the width would stay at 45 below.
        post(MfEventType::BeforeEntryChange, 1000);
        view.setColumnWidth(1, 45);
        post(MfEventType::AfterEntryChange, reports - HNXTableView::RememberedReports + 1);
        QCOMPARE(view.columnWidth(1), 44);
        QCOMPARE(view.rememberedReports(), HNXTableView::RememberedReports);
    }

    // Walks through the three outcomes of the delete button: no selection emits the signal without
    // asking, No changes nothing, and Yes removes dependent rows, marks the document and emits the
    // signal.
    void deleteAsksAndRemovesTimeRecordingRows()
    {
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        QVERIFY(doctest::exec(workforceSql(11, 2)));
        // Two recordings belong to workforce row 10 and one to row 11, so deleting row 10 must
        // leave just 42.
        for (const auto &row : {std::pair<int, int>{40, 10}, {41, 10}, {42, 11}})
            QVERIFY(doctest::exec(QString("INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
                                          "person_type, pos) VALUES (%1, 1, %2, 1, 'Maurer', 1)")
                                      .arg(row.first)
                                      .arg(row.second)));
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        HNXTableView view;
        view.setModel(model);
        showView(view);
        QSignalSpy deleted(&view, &HNXTableView::signalButtonDeleteClicked);
        ScriptedPrompt prompt;

        // Nothing selected: only the signal.
        view.clearSelection();
        QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(prompt.messages().size(), 0);

        view.setCurrentIndex(view.model()->index(0, 3));
        // The answer has to be scripted before the click, because the question is asked and
        // answered while the click is being handled.
        prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::No);
        QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.title(0), QString("Eintrag entfernen"));
        QCOMPARE(prompt.text(0), QString("Soll der gewählte Eintrag tatsächlich entfernt werden?"));
        QCOMPARE(prompt.messages().at(0).defaultButton, QMessageBox::NoButton);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!g_documentModified);
        QCOMPARE(stored(m_doc, "SELECT count(*) FROM entry_time_recording"), QString("3"));

        prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
        QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
        QCOMPARE(deleted.count(), 2);
        QVERIFY(g_documentModified);
        // The dependent rows are gone at once, the row itself waits for the owner's submit.
        QCOMPARE(stored(m_doc, "SELECT id FROM entry_time_recording ORDER BY id"), QString("42"));
        QCOMPARE(stored(m_doc, "SELECT id FROM entry_workforce ORDER BY id"), QString("10\n11"));
        // The exclamation mark in the vertical header is how the Qt SQL table model shows a row
        // marked for deletion but not yet submitted.
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QString("!"));
        QVERIFY(model->submitAllLogged());
        QCOMPARE(stored(m_doc, "SELECT id FROM entry_workforce ORDER BY id"), QString("11"));
    }

    // Photos are detached, not deleted: relation_id goes from 20 to -1 at once, while the defect
    // row itself goes with the submit.
    void deletingADefectKeepsItsPhotos()
    {
        QVERIFY(doctest::exec("INSERT INTO entry_progress (id, entry_id, type, description, company_id, roomname, "
                              "roombook_number, pos, image_cnt) VALUES (20, 1, 4, 'Riss', 3, '', '', 1, 2)"));
        for (int id : {30, 31})
            QVERIFY(doctest::exec(QString("INSERT INTO entry_photo (id, entry_id, pos, type, caption, comment, date, "
                                          "relation_id) VALUES (%1, 1, 1, 2, '', '', '2013-02-01', 20)")
                                      .arg(id)));
        HNXSqlTableModel *model = m_doc.modelEntryDfcy(1);
        HNXTableView view;
        view.setModel(model);
        showView(view);
        view.setCurrentIndex(view.model()->index(0, 3));
        ScriptedPrompt prompt;
        prompt.answer("Soll der gewählte Eintrag tatsächlich entfernt werden?", QMessageBox::Yes);
        QTest::mouseClick(view.deleteButton(), Qt::LeftButton);
        QCOMPARE(stored(m_doc, "SELECT id, relation_id FROM entry_photo ORDER BY id"), QString("30|-1\n31|-1"));
        QVERIFY(model->submitAllLogged());
        QCOMPARE(stored(m_doc, "SELECT count(*) FROM entry_progress"), QString("0"));
    }

    void cellClicks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("progressType"); // 0: workforce table
        QTest::addColumn<int>("timeRecordingSignals");
        QTest::addColumn<int>("defectSignals");
        QTest::addColumn<bool>("selects");
        QTest::newRow("workforce count") << "person_count" << 0 << 1 << 0 << true;
        QTest::newRow("workforce persons") << "person_type" << 0 << 1 << 0 << true;
        QTest::newRow("workforce hours") << "man_hours" << 0 << 1 << 0 << true;
        QTest::newRow("workforce comment") << "comment" << 0 << 0 << 0 << true;
        QTest::newRow("defect pictures") << "image_cnt" << 4 << 0 << 1 << true;
        QTest::newRow("delay pictures do nothing") << "image_cnt" << 1 << 0 << 0 << false;
        QTest::newRow("defect description") << "description" << 4 << 0 << 0 << true;
    }
    // Makes row 0 current and clicks row 1, so the current row afterwards tells whether the click
    // selected anything. Progress type 4 uses the defect model, other non-zero types the delay
    // model.
    void cellClicks()
    {
        QFETCH(QString, field);
        QFETCH(int, progressType);
        QFETCH(int, timeRecordingSignals);
        QFETCH(int, defectSignals);
        QFETCH(bool, selects);
        HNXSqlTableModel *model = nullptr;
        if (progressType == 0) {
            QVERIFY(doctest::exec(workforceSql(10, 1)));
            QVERIFY(doctest::exec(workforceSql(11, 2)));
            model = m_doc.modelEntryWorkforce(1);
        } else {
            for (int id : {20, 21})
                QVERIFY(doctest::exec(QString("INSERT INTO entry_progress (id, entry_id, type, description, roomname, "
                                              "roombook_number, pos, image_cnt) VALUES (%1, 1, %2, 'x', '', '', %1, 0)")
                                          .arg(id)
                                          .arg(progressType)));
            model = progressType == 4 ? m_doc.modelEntryDfcy(1) : m_doc.modelEntryDelay(1);
        }
        HNXTableView view;
        view.setModel(model);
        showView(view);
        view.setCurrentIndex(view.model()->index(0, 0));
        QSignalSpy time(&view, &HNXTableView::mouseClick4TimeRecording);
        QSignalSpy defect(&view, &HNXTableView::mouseClick4DeficienyImageDialog);
        click(view, view.model()->index(1, model->fieldIndex(field)));
        QCOMPARE(time.count(), timeRecordingSignals);
        QCOMPARE(defect.count(), defectSignals);
        // At most one of the two signals is expected per data row. If neither is, this refers to
        // the empty defect spy and the argument check is skipped. The clicked row 1 has id 11 in
        // the workforce table and 11 + 10 = 21 in the progress tables.
        const QSignalSpy &fired = timeRecordingSignals ? time : defect;
        if (fired.count())
            QCOMPARE(fired.at(0), (QList<QVariant>{1, 11 + (progressType ? 10 : 0), 1}));
        QCOMPARE(view.currentIndex().row(), selects ? 1 : 0);
    }

    // The signal carries the current index, not the cell under the mouse: row 1 is clicked, but
    // row 0 is reported and stays current. Without a current index there is nothing to report, so
    // no signal comes.
    void rightClickKeepsTheSelection()
    {
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        QVERIFY(doctest::exec(workforceSql(11, 2)));
        HNXTableView view;
        view.setModel(m_doc.modelEntryWorkforce(1));
        showView(view);
        QSignalSpy right(&view, &HNXTableView::right_mouse_btn_signal);
        click(view, view.model()->index(1, 3), Qt::RightButton); // no current index yet
        QCOMPARE(right.count(), 0);
        view.setCurrentIndex(view.model()->index(0, 3));
        click(view, view.model()->index(1, 3), Qt::RightButton);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.at(0).at(0).toModelIndex(), view.model()->index(0, 3));
        QCOMPARE(view.currentIndex().row(), 0);
    }

    void sortingSubmitsFirstAndRecordsCompanyListOrder()
    {
        // These globals are not reset by setUp(), so the test sets its own starting point.
        g_companyListSortField2 = "pos";
        g_companyListSortOrder2 = Qt::AscendingOrder;
        HNXSqlTableModel *companies = m_doc.modelCompany2();
        HNXTableView view;
        view.setModel(companies);
        view.setSortingEnabled(true);
        showView(view);
        view.setCurrentIndex(view.model()->index(companies->rowById(4), 0));
        QVERIFY(companies->setValueById(3, "telephone", "0711 1234"));
        // Created after sorting was enabled, because that call already sorts once and would be
        // counted.
        QSignalSpy before(&view, &HNXTableView::beforeSorting);

        const int column = companies->fieldIndex("company");
        view.horizontalHeader()->setSortIndicator(column, Qt::DescendingOrder);
        QCOMPARE(before.count(), 1);
        QCOMPARE(g_companyListSortField2, QString("company"));
        QCOMPARE(g_companyListSortOrder2, int(Qt::DescendingOrder));
        // Read from the database, not from the model, to prove that the pending edit was written
        // before the rows were reordered.
        QCOMPARE(stored(m_doc, "SELECT telephone FROM company WHERE id = 3"), QString("0711 1234"));
        // The current row follows its company.
        QCOMPARE(companies->value(view.currentIndex().row(), "id").toInt(), 4);
        QCOMPARE(companies->value(0, "company").toString(), QString("Strom AG"));

        // Another table records nothing.
        HNXTableView other;
        other.setModel(m_doc.modelEntryWorkforce(1));
        other.setSortingEnabled(true);
        other.horizontalHeader()->setSortIndicator(3, Qt::AscendingOrder);
        QCOMPARE(g_companyListSortField2, QString("company"));
        // This one belongs to no step of the test and relies on its starting value; neither sort
        // may touch it.
        QCOMPARE(g_companyListSortField1, QString("pos"));
    }

    // A diary migrated from another layout may hold the columns in another order.
    void columnsAreFoundByNameInAnotherOrder()
    {
        QVERIFY(doctest::exec("DROP TABLE entry_workforce"));
        QVERIFY(doctest::exec("CREATE TABLE entry_workforce (id INTEGER NOT NULL PRIMARY KEY, man_hours REAL, "
                              "person_type TEXT NOT NULL, person_count INTEGER NOT NULL, comment TEXT NOT NULL, "
                              "company_id INTEGER, entry_id INTEGER NOT NULL, pos INTEGER NOT NULL)"));
        QVERIFY(doctest::exec(workforceSql(10, 1)));
        HNXSqlTableModel *model = m_doc.modelEntryWorkforce(1);
        // Confirms that the model really sees the new layout, in which person_count is the fourth
        // column. Lookups by a fixed column number would fail in the checks that follow.
        QCOMPARE(model->fieldIndex("person_count"), 3);
        HNXTableView view;
        view.setModel(model);
        showView(view);
        QSignalSpy time(&view, &HNXTableView::mouseClick4TimeRecording);
        click(view, view.model()->index(0, model->fieldIndex("person_count")));
        QCOMPARE(time.count(), 1);
        QCOMPARE(time.at(0), (QList<QVariant>{0, 10, 1}));
        // The count stays at 1, so a click on a column without a time-recording role emits nothing
        // in this layout either.
        click(view, view.model()->index(0, model->fieldIndex("pos")));
        QCOMPARE(time.count(), 1);
        auto *delegate = static_cast<HNXItemDelegate *>(view.itemDelegate());
        QCOMPARE(delegate->editorKind(model->fieldIndex("person_count")), 38);
        QCOMPARE(delegate->editorKind(model->fieldIndex("comment")), 25);
        QCOMPARE(delegate->editorKind(model->fieldIndex("company_id")), 2);
    }

    // A view keeps one delegate per model it shows: changing models, opening the enlarged view
    // again and again and closing the view leave none behind.
    void delegatesAreNotLeftBehind()
    {
        HNXSqlTableModel *workforce = m_doc.modelEntryWorkforce(1);
        HNXSqlTableModel *attendees = m_doc.modelEntryAttendee(1);
        // Delegates are children of the model, so counting the model's children finds any that a
        // view has left behind.
        const auto delegates = [](QObject *model) { return model->findChildren<HNXItemDelegate *>().size(); };
        auto *view = new HNXTableView;
        showView(*view);
        for (int i = 0; i < 3; ++i) {
            view->setModel(workforce);
            view->setModel(attendees);
        }
        QCOMPARE(delegates(workforce), 0);
        QCOMPARE(delegates(attendees), 1);
        QCOMPARE(view->itemDelegate()->parent(), attendees);
        view->setModel(workforce);
        view->setModel(workforce); // the same model keeps its delegate
        QCOMPARE(delegates(workforce), 1);
        QCOMPARE(delegates(attendees), 0);
        for (int i = 0; i < 3; ++i) {
            // The slot blocks while the dialog is open, so the closing has to be queued
            // beforehand. The timer fires inside the dialog's event loop and rejects it, which
            // lets the slot return.
            QTimer::singleShot(0, view, [view] {
                if (auto *dialog = view->findChild<HNXTableViewDialog *>())
                    dialog->reject();
            });
            view->slotButtonBigviewClicked();
        }
        QCOMPARE(delegates(workforce), 1);
        view->setModel(nullptr);
        QCOMPARE(delegates(workforce), 0);
        QVERIFY(view->itemDelegate()); // cells of a plain model are still painted
        view->setModel(workforce);
        // The model, not the view, is the delegate's parent, so Qt's object tree does not remove
        // it along with the view; the view has to do so itself.
        delete view;
        QCOMPARE(delegates(workforce), 0);
    }

    void destroyedViewsLeaveTheBus()
    {
        auto *view = new HNXTableView;
        QVERIFY(MfEventsController::instance()->isSubscribed(view, MfEventType::EntryRowChanged));
        QVERIFY(MfEventsController::instance()->isSubscribed(view, MfEventType::AfterEntryChange));
        // Posted without the helper so that the event is still waiting when the view is deleted.
        // Delivery afterwards must not reach the destroyed view.
        MfEventsController::instance()->post(MfEventType::EntryRowChanged, 0);
        delete view;
        QCoreApplication::sendPostedEvents();
        QVERIFY(!MfEventsController::instance()->isSubscribed(view, MfEventType::EntryRowChanged));
    }

private:
    // Supplies the models that the views show. Views are gone when a test returns, before
    // tearDown() closes the document.
    HNXDocument m_doc;
};

// The .moc include after this is required because a class with Q_OBJECT is defined in a source
// file.
HNX_TEST_MAIN(TestTableView)
#include "tst_tableview.moc"
