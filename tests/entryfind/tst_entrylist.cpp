/*
 * Clicks through the report list as a user would and checks what it tells the rest of the program
 * over two channels, events on the MfEventsController bus and Qt signals of the widget. init()
 * builds a document, opens it in a new list and leaves the table focused without a current row;
 * cleanup() takes both down. A BusSpy made inside a test records the bus traffic from then on as
 * text. Bus events are delivered through the event queue, so drain() has to run between an action
 * and the check of its result.
 */
#include "finddiary.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrylistwidget.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "mfevent.h"
#include "mfeventscontroller.h"
#include "qtpiemenu.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QSqlRecord>

namespace
{
// Records what the bus delivers to it: "1007:2" for type and payload.
class BusSpy : public QObject
{
public:
    // Subscribes to the four types around a change of report. EntryRowChanged is left out, so a
    // test that posts it does not find its own event in the record.
    BusSpy()
    {
        for (int type : {MfEventType::GotoEntryRow, MfEventType::TableCurrentRowChanged, MfEventType::BeforeEntryChange,
                         MfEventType::AfterEntryChange})
            MfEventsController::instance()->subscribe(this, type);
    }
    // Spies live on the stack of a test; leaving the bus here keeps it from holding a pointer to a
    // destroyed one.
    ~BusSpy() override { MfEventsController::instance()->unsubscribe(this); }
    QStringList events;

protected:
    void customEvent(QEvent *event) override
    {
        // customEvent() gets events of type QEvent::User and above. The cast is unchecked and
        // relies on nothing but MfEvent objects being posted to the spy.
        const auto *e = static_cast<MfEvent *>(event);
        QStringList values;
        for (const QVariant &v : e->values())
            values << (v.isNull() ? QStringLiteral("null") : v.toString());
        events << QStringLiteral("%1:%2").arg(int(event->type())).arg(values.join(QLatin1Char(',')));
    }
};

void drain()
{
    // One delivered event may post the next, so several passes give such a chain room to finish.
    // The number is fixed: anything that waits on a timer may still be outstanding.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class TestEntryList : public QObject
{
    Q_OBJECT

private:
    // Set anew by init() for each test function and data row. The table is a child of list and
    // goes with it, so cleanup() deletes the two others alone.
    HNXDocument *doc = nullptr;
    HNXEntryListWidget *list = nullptr;
    HNXTableView *table = nullptr;

    QPoint rowPoint(int row)
    {
        const int column = doc->modelEntryAll()->fieldIndex(QStringLiteral("number"));
        return table->visualRect(table->model()->index(row, column)).center();
    }
    // A user's click: the bus delivers what is queued between press and release.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(table->viewport(), button, Qt::NoModifier, rowPoint(row));
        drain();
        QTest::mouseRelease(table->viewport(), button, Qt::NoModifier, rowPoint(row));
        drain();
    }
    int rowOfNumber(const QString &prefix)
    {
        // Matches the start because drafts carry a marker, as in "003 (Entwurf)". Rows change with
        // the sort order, so callers ask again after sorting. No match gives -1.
        for (int r = 0; r < doc->modelEntryAll()->rowCount(); ++r)
            if (doc->modelEntryAll()->value(r, QStringLiteral("number"), Qt::EditRole).toString().startsWith(prefix))
                return r;
        return -1;
    }
    QString id(int row) { return doc->modelEntryAll()->value(row, QStringLiteral("id"), Qt::EditRole).toString(); }
    QStringList visibleColumns()
    {
        QStringList out;
        // Walks the header from left to right by visual index; logicalIndex() turns the position
        // into the model column, whose field name is taken. The result therefore shows the order
        // as well as the visibility.
        QHeaderView *h = table->horizontalHeader();
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                out << doc->modelEntryAll()->record().fieldName(h->logicalIndex(v));
        return out;
    }

private slots:
    void init()
    {
        doc = new HNXDocument;
        QVERIFY(finddiary::build(*doc));
        list = new HNXEntryListWidget;
        table = list->findChild<HNXTableView *>(QStringLiteral("tableViewEntriesAll"));
        QVERIFY(table);
        list->resize(300, 400);
        list->show();
        list->slotDocumentOpened(doc);
        drain();
        // As after a model reset: no current row. The view keeps the focus, which it would
        // otherwise take with the first click and its first row with it.
        list->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(list));
        table->setFocus();
        drain();
        table->selectionModel()->clearCurrentIndex();
        // Delivers whatever clearing the row has posted before a test creates its BusSpy, so that
        // the record does not start with leftovers.
        drain();
        QVERIFY(!table->currentIndex().isValid());
    }
    void cleanup()
    {
        // The list goes first because its table shows a model of the document. The drain() at the
        // end empties the queue, so nothing is left over for the next test.
        delete list;
        delete doc;
        drain();
    }

    void opensSortedWithAuthorColumn()
    {
        QCOMPARE(list->objectName(), QStringLiteral("HNXEntryListWidgetClass"));
        // 170 until a diary is open; then wide enough for the numbers and their titles.
        QCOMPARE(HNXEntryListWidget().minimumWidth(), 170);
        QVERIFY(list->minimumWidth() >= 170);
        QCOMPARE(table->model(), doc->modelEntryAll());
        // Highest number first.
        QCOMPARE(rowOfNumber(QStringLiteral("004")), 0);
        QCOMPARE(rowOfNumber(QStringLiteral("001")), 3);
        QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Report 004 has an author id: number, author, date.
        QCOMPARE(visibleColumns(),
                 (QStringList{QStringLiteral("number"), QStringLiteral("user_id"), QStringLiteral("inspection_date")}));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
    }

    void openingSetsDraftMarkers()
    {
        // Markers that do not fit the lock state are put right in the list (not yet saved).
        list->slotDocumentClosed(doc);
        // Report 1 is finished and gets a marker it should not have; report 3 is a draft and loses
        // its own. The statements go past the model, so a reload follows before the list is opened
        // again.
        QVERIFY(finddiary::exec(QStringLiteral("UPDATE entry SET number = '001 (Entwurf)' WHERE id = 1")));
        QVERIFY(finddiary::exec(QStringLiteral("UPDATE entry SET number = '003' WHERE id = 3")));
        finddiary::reload(*doc);
        list->slotDocumentOpened(doc);
        HNXAllEntryTableModel *all = doc->modelEntryAll();
        QCOMPARE(all->valueById(1, QStringLiteral("number"), Qt::EditRole).toString(), QStringLiteral("001"));
        QCOMPARE(all->valueById(3, QStringLiteral("number"), Qt::EditRole).toString(), QStringLiteral("003 (Entwurf)"));
        QCOMPARE(all->valueById(2, QStringLiteral("number"), Qt::EditRole).toString(), QStringLiteral("002"));
    }

    void authorIdsLater()
    {
        QVERIFY(finddiary::exec(QStringLiteral("UPDATE entry SET user_id = ''")));
        finddiary::reload(*doc);
        list->slotDocumentClosed(doc);
        QCOMPARE(table->model(), nullptr);
        list->slotDocumentOpened(doc);
        QCOMPARE(visibleColumns(), (QStringList{QStringLiteral("number"), QStringLiteral("inspection_date")}));
        QVERIFY(finddiary::exec(QStringLiteral("UPDATE entry SET user_id = 'AB' WHERE id = 2")));
        finddiary::reload(*doc);
        list->slotShowUserIds(doc);
        // One report with an id is enough to bring the column back. It now stands in front of the
        // number, whereas opening a diary that has ids puts it behind.
        QCOMPARE(visibleColumns(),
                 (QStringList{QStringLiteral("user_id"), QStringLiteral("number"), QStringLiteral("inspection_date")}));
    }

    void clickPostsInOrder()
    {
        BusSpy spy;
        QSignalSpy dates(list, &HNXEntryListWidget::dateSelected);
        QSignalSpy locked(list, &HNXEntryListWidget::rowChangedToLockedEntry);
        QSignalSpy unlocked(list, &HNXEntryListWidget::rowChangedToUnlockedEntry);
        const int r3 = rowOfNumber(QStringLiteral("003"));
        const int r2 = rowOfNumber(QStringLiteral("002"));

        // First pick with no current row: through the click path, leaving no
        // report.
        clickRow(r3);
        // With 004 on row 0, the reports 003 and 002 are rows 1 and 2. The pick gives 1002:1,-1
        // (new row, none before), 1007:null (no report left), 1001:1 (the new row) and 1008:3 (id
        // of the report reached).
        QCOMPARE(spy.events, (QStringList{QStringLiteral("1002:%1,-1").arg(r3), QStringLiteral("1007:null"),
                                          QStringLiteral("1001:%1").arg(r3), QStringLiteral("1008:%1").arg(id(r3))}));
        QCOMPARE(dates.count(), 1);
        QCOMPARE(dates.at(0).at(0).toDate(), QDate(2013, 3, 16));
        QCOMPARE(unlocked.count(), 1);

        // Then from report 003 to 002: the views store sizes before the editor
        // moves.
        spy.events.clear();
        clickRow(r2);
        // Now 1002:2,1 comes first, then 1007:3 with the id of the report being left, 1001:2 and
        // 1008:2.
        QCOMPARE(spy.events,
                 (QStringList{QStringLiteral("1002:%1,%2").arg(r2).arg(r3), QStringLiteral("1007:%1").arg(id(r3)),
                              QStringLiteral("1001:%1").arg(r2), QStringLiteral("1008:%1").arg(id(r2))}));
        QCOMPARE(dates.count(), 2);
        QCOMPARE(dates.at(1).at(0).toDate(), QDate(2013, 3, 15));
        QCOMPARE(locked.count(), 1);

        // The current row again: nothing.
        spy.events.clear();
        clickRow(r2);
        QVERIFY(spy.events.isEmpty());

        // A report whose date does not parse moves all the same, without a date.
        spy.events.clear();
        const int r4 = rowOfNumber(QStringLiteral("004"));
        clickRow(r4);
        QCOMPARE(spy.events.size(), 4);
        QCOMPARE(dates.count(), 2);
    }

    void resortKeepsReport()
    {
        BusSpy spy;
        QSignalSpy submitAsked(doc, &HNXDocument::checkForSubmit);
        const int r2 = rowOfNumber(QStringLiteral("002"));
        clickRow(r2);
        spy.events.clear();
        // Ascending by number through the header.
        const int numberColumn = doc->modelEntryAll()->fieldIndex(QStringLiteral("number"));
        // Five pixels into the section, since the edge between two sections is the handle for
        // resizing.
        const int x = table->horizontalHeader()->sectionViewportPosition(numberColumn) + 5;
        QTest::mouseClick(table->horizontalHeader()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
        drain();
        QCOMPARE(submitAsked.count(), 1);
        QCOMPARE(rowOfNumber(QStringLiteral("001")), 0);
        // Report 002 moves from row 2 to row 1 as the order turns round. The current row goes with
        // it, and no 1001 is posted, as the report itself has not changed.
        QCOMPARE(table->currentIndex().row(), rowOfNumber(QStringLiteral("002")));
        QVERIFY2(!spy.events.join(' ').contains(QStringLiteral("1001")), qPrintable(spy.events.join(' ')));
    }

    void editorMoveSelects()
    {
        // The editor announces its row; the list's table follows and the editor
        // gets the same row.
        BusSpy spy;
        const int r1 = rowOfNumber(QStringLiteral("001"));
        clickRow(rowOfNumber(QStringLiteral("003")));
        spy.events.clear();
        MfEventsController::instance()->post(MfEventType::EntryRowChanged, r1);
        drain();
        QCOMPARE(table->currentIndex().row(), r1);
        QVERIFY2(spy.events.contains(QStringLiteral("1001:%1").arg(r1)), qPrintable(spy.events.join(' ')));
        // 1002 is what a pick in the table posts; a move that came from the editor must not look
        // like one.
        QVERIFY(!spy.events.join(' ').contains(QStringLiteral("1002")));
    }

    void rowChangeOfAnyTable_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("locked");
        QTest::newRow("finished") << "002" << true;
        QTest::newRow("draft") << "003" << false;
        QTest::newRow("beyond the last row") << "" << false;
    }
    void rowChangeOfAnyTable()
    {
        QFETCH(QString, number);
        QFETCH(bool, locked);
        QSignalSpy lockedSpy(list, &HNXEntryListWidget::rowChangedToLockedEntry);
        QSignalSpy unlockedSpy(list, &HNXEntryListWidget::rowChangedToUnlockedEntry);
        // An empty prefix would match row 0, so the case beyond the end takes 99, with four
        // reports in the list. It counts as not locked.
        const int row = number.isEmpty() ? 99 : rowOfNumber(number);
        MfEventsController::instance()->post(MfEventType::TableCurrentRowChanged, row, 0);
        drain();
        QCOMPARE(lockedSpy.count(), locked ? 1 : 0);
        QCOMPARE(unlockedSpy.count(), locked ? 0 : 1);
    }

    void pieMenu_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("locked");
        QTest::newRow("finished") << "002" << true;
        QTest::newRow("draft") << "003" << false;
    }
    void pieMenu()
    {
        QFETCH(QString, number);
        QFETCH(bool, locked);
        auto *menu = list->findChild<QtPieMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->count(), 6);
        QCOMPARE(menu->innerRadius(), 10);
        QCOMPARE(menu->outerRadius(), 75);
        QVERIFY(!menu->isVisible());

        // Every command has a receiver here, as in the program once all its parts exist.
        QList<QSignalSpy *> spies{new QSignalSpy(list, &HNXEntryListWidget::doEntryAllAlterNumber),
                                  new QSignalSpy(list, &HNXEntryListWidget::doEntryAllPrint),
                                  new QSignalSpy(list, &HNXEntryListWidget::doEntryAllPdf),
                                  new QSignalSpy(list, &HNXEntryListWidget::doEntryAllCopy),
                                  new QSignalSpy(list, &HNXEntryListWidget::doEntryAllDelete),
                                  new QSignalSpy(list, &HNXEntryListWidget::doEntryAllMail)};
        // Without a current row no menu opens.
        QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, rowPoint(0));
        QVERIFY(!menu->isVisible());

        const int row = rowOfNumber(number);
        clickRow(row);
        // A right click on another row opens the menu for the current one.
        QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, rowPoint(row == 0 ? 1 : 0));
        QVERIFY(menu->isVisible());
        QCOMPARE(table->currentIndex().row(), row);
        // Items 0 and 4 alter the number and delete the report; both are barred for a finished
        // one.
        for (int item = 0; item < 6; ++item)
            QCOMPARE(menu->isItemEnabled(item), !(locked && (item == 0 || item == 4)));

        // Nothing chosen: nothing emitted.
        QTest::keyClick(menu, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        // The disabled delete item does nothing on a finished report; then each
        // enabled item.
        for (int item : {4, 1, 2, 3, 5, 0}) {
            QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, rowPoint(row));
            QVERIFY(menu->isVisible());
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->itemPosition(item));
            // A click on a disabled item may leave the menu open. It is closed here so that the
            // next right click starts from the same state.
            if (menu->isVisible())
                QTest::keyClick(menu, Qt::Key_Escape);
        }
        for (int item = 0; item < 6; ++item) {
            const bool enabled = !(locked && (item == 0 || item == 4));
            // The spies stand in the order of the items, so one index serves both. A finished
            // report gives 1 for items 1, 2, 3 and 5 and 0 for items 0 and 4; a draft gives 1 for
            // all six. The signal carries the current row.
            QCOMPARE(spies.at(item)->count(), enabled ? 1 : 0);
            if (enabled)
                QCOMPARE(spies.at(item)->at(0).at(0).toInt(), row);
        }
        qDeleteAll(spies);
    }
};

HNX_TEST_MAIN(TestEntryList)
#include "tst_entrylist.moc"
