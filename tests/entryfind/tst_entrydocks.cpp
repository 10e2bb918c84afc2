#include "advancedcalendar.h"
#include "hnxallentrytablemodel.h"
#include "hnxdocument.h"
#include "hnxentrydatewidget.h"
#include "hnxentrylistwidget.h"
#include "hnxentrywidget.h"
#include "hnxmainwindow.h"
#include "hnxsearchwidget.h"
#include "hnxtableview.h"
#include "hnxtest.h"
#include "hnxtestcase.h"

#include <QAction>
#include <QDockWidget>
#include <QSettings>

#include <memory>

// The finding docks as the main window holds and wires them.
class TestEntryDocks : public HNXTestCase
{
    Q_OBJECT

private slots:
    void docksFollowTheDiary()
    {
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        auto *list = qobject_cast<HNXEntryListWidget *>(w->findChild<QDockWidget *>("dockEntryList")->widget());
        auto *search = qobject_cast<HNXSearchWidget *>(w->findChild<QDockWidget *>("dockSearch")->widget());
        auto *calendar = qobject_cast<HNXEntryDateWidget *>(w->findChild<QDockWidget *>("dockEntryDate")->widget());
        QVERIFY(list && search && calendar);
        HNXDocument *doc = w->currentDocumentObject();

        // The new untitled diary is in the list and searchable.
        auto *table = list->findChild<HNXTableView *>("tableViewEntriesAll");
        QCOMPARE(table->model(), doc->modelEntryAll());
        QCOMPARE(table->model()->rowCount(), doc->modelEntryAll()->rowCount());
        QVERIFY(search->isEnabled());
        QVERIFY(w->findChild<QAction *>("actionSettingsSearch")->isEnabled());

        // A report picked in the list turns the calendar to its day.
        const QDate day(2013, 3, 15);
        QVERIFY(doc->modelEntryAll()->setValue(0, QStringLiteral("inspection_date"), day));
        calendar->calendarWidget()->setSelectedDate(QDate(2014, 1, 1));
        emit list->dateSelected(day);
        QCOMPARE(calendar->calendarWidget()->selectedDate(), day);
        QCOMPARE(calendar->lastDate(), day);

        // A move of the editor (a command, not the list) turns the calendar to the report's month too.
        auto *editor = w->findChild<HNXEntryWidget *>(QStringLiteral("widgetEntry"));
        const int firstId = doc->modelEntryAll()->value(0, QStringLiteral("id"), Qt::EditRole).toInt();
        w->findChild<QAction *>(QStringLiteral("actionEntryNew"))->trigger();
        QApplication::processEvents();
        QVERIFY(editor->currentEntryId() != firstId);
        calendar->calendarWidget()->setCurrentPage(2020, 6);
        editor->actionGoto(doc->modelEntryAll()->rowById(firstId));
        QApplication::processEvents();
        QCOMPARE(editor->currentEntryId(), firstId);
        QCOMPARE(calendar->calendarWidget()->selectedDate(), day);
        QCOMPARE(calendar->calendarWidget()->yearShown(), 2013);
        QCOMPARE(calendar->calendarWidget()->monthShown(), 3);

        // Closing the diary empties the list and disables the search.
        QVERIFY(w->closeDocument(false));
        QCOMPARE(table->model(), nullptr);
        QVERIFY(!search->isEnabled());
    }

    // On a 1280 x 800 screen the report list shows the numbers with their draft marker whole.
    void reportListShowsWholeNumbers()
    {
        auto w = std::make_unique<HNXMainWindow>();
        g_mainWindow = w.get();
        for (int i = 0; i < 3; ++i)
            w->findChild<QAction *>(QStringLiteral("actionEntryNew"))->trigger();
        w->resize(1280, 800);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QApplication::processEvents();
        auto *table = w->findChild<HNXTableView *>(QStringLiteral("tableViewEntriesAll"));
        QStringList numbers;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            numbers << table->model()
                           ->index(r, w->currentDocumentObject()->modelEntryAll()->fieldIndex("number"))
                           .data()
                           .toString();
        QVERIFY2(numbers.join(QLatin1Char(' ')).contains(QStringLiteral("(Entwurf)")),
                 qPrintable(numbers.join(QLatin1Char('|'))));
        const QStringList cut = hnxtest::clippedCells(table);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

HNX_TEST_MAIN(TestEntryDocks)
#include "tst_entrydocks.moc"
