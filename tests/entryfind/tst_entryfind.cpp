/*
 * Drives the calendar dock and the report selection dialog with simulated clicks and key presses,
 * with no diary behind them. The calendar is tested as question and answer: a clicked day goes out
 * by signal, the receiver writes its answer into a reference argument, and the widget keeps the
 * day or returns to the last one. The dialog is tested on its buttons, the result of exec() and
 * the way typing changes the choice. A function ending in _data supplies the rows for the test of
 * the same name.
 */
#include "advancedcalendar.h"
#include "hnxentrydatewidget.h"
#include "hnxentryselectorwidget.h"
#include "hnxtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

namespace
{
// Clicks a day of the calendar's current page the way a user does, on its cell.
void clickDay(AdvancedCalendar *cal, const QDate &date)
{
    // Finds Qt's inner view by its object name, as QCalendarWidget gives no access to it. A failed
    // check in this helper returns from the helper alone; the calling test carries on.
    auto *view = cal->findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    QAbstractItemModel *model = view->model();
    // With the headers on, the model holds the weekday names in row 0 and the week numbers in
    // column 0. Counting them would shift the positions, and week number 1 could be taken for the
    // first of the month.
    const int firstRow = cal->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
    const int firstColumn = cal->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    QList<QModelIndex> cells;
    for (int r = firstRow; r < model->rowCount(); ++r)
        for (int c = firstColumn; c < model->columnCount(); ++c)
            cells << model->index(r, c);
    int first = -1; // the 1st of the shown month: days of the month before are all above 20
    for (int i = 0; i < cells.size() && first < 0; ++i)
        if (cells.at(i).data().toInt() == 1)
            first = i;
    // The cells run row by row, one day each, so the distance in days from the 1st is the distance
    // in the list. For 20 March 2013 on the March page it is 19.
    const int pos = first + int(QDate(cal->yearShown(), cal->monthShown(), 1).daysTo(date));
    QVERIFY(first >= 0 && pos >= 0 && pos < cells.size());
    QCOMPARE(cells.at(pos).data().toInt(), date.day());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cells.at(pos)).center());
}
} // namespace

class TestEntryFind : public QObject
{
    Q_OBJECT

private slots:
    // ---- calendar dock

    void calendarClick_data()
    {
        QTest::addColumn<bool>("answer");   // the receiver found a report that day
        QTest::addColumn<QDate>("shown");   // day of the report shown (set by the list)
        QTest::addColumn<int>("pageMonth"); // page of March or April 2013
        QTest::addColumn<QDate>("clicked");
        QTest::addColumn<QDate>("selected"); // selection afterwards
        QTest::addColumn<QDate>("last");
        const QDate d5(2013, 3, 5), d13(2013, 3, 13), d20(2013, 3, 20), a10(2013, 4, 10);
        // A yes moves both the selection and the last date to the 20th. A no on the page of the
        // shown report puts the selection back from the 13th to the 5th. A no on the April page
        // leaves the 10th selected, while the last date stays 5 March.
        QTest::newRow("day with report") << true << d5 << 3 << d20 << d20 << d20;
        QTest::newRow("no report, page of the shown report") << false << d5 << 3 << d13 << d5 << d5;
        QTest::newRow("no report, other page") << false << d5 << 4 << a10 << a10 << d5;
    }
    void calendarClick()
    {
        QFETCH(bool, answer);
        QFETCH(QDate, shown);
        QFETCH(int, pageMonth);
        QFETCH(QDate, clicked);
        QFETCH(QDate, selected);
        QFETCH(QDate, last);
        HNXEntryDateWidget w;
        w.show();
        QList<QDate> asked;
        connect(
            &w, &HNXEntryDateWidget::dateSelected, this,
            [&](QDate d, bool &valid) {
                // The connection is direct so that the answer is in valid before the emit returns;
                // a queued call would come too late for the widget to read it.
                asked << d;
                valid = answer;
            },
            Qt::DirectConnection);
        w.setAvailableDates({d20()});
        w.slot_dateSelected(shown);
        QVERIFY(asked.isEmpty()); // following the list asks nothing
        w.calendarWidget()->setCurrentPage(2013, pageMonth);
        clickDay(w.calendarWidget(), clicked);
        QCOMPARE(asked, QList<QDate>{clicked});
        QCOMPARE(w.calendarWidget()->selectedDate(), selected);
        QCOMPARE(w.calendarWidget()->monthShown(), pageMonth);
        QCOMPARE(w.lastDate(), last);
    }

    void calendarWithoutDocument()
    {
        // Nobody answers: on the page of today the selection returns to today.
        HNXEntryDateWidget w;
        w.show();
        const QDate today = QDate::currentDate();
        QCOMPARE(w.lastDate(), today);
        // Stays within the month whatever today is: the 15th gives the 18th, the 16th gives the
        // 13th. A day of a neighbouring month would not be on the page meant here.
        const QDate other = today.day() > 15 ? today.addDays(-3) : today.addDays(3);
        w.calendarWidget()->setCurrentPage(today.year(), today.month());
        clickDay(w.calendarWidget(), other);
        QCOMPARE(w.calendarWidget()->selectedDate(), today);
        // On another page the clicked day stays.
        const QDate later = QDate(today.year(), today.month(), 15).addMonths(2);
        // The 15th exists in all months, so adding two months never shifts the day, and the page
        // is sure to differ from today's.
        w.calendarWidget()->setCurrentPage(later.year(), later.month());
        clickDay(w.calendarWidget(), later);
        QCOMPARE(w.calendarWidget()->selectedDate(), later);
        QCOMPARE(w.lastDate(), today);
    }

    void calendarFormAndDates()
    {
        HNXEntryDateWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("HNXEntryDateWidgetClass"));
        QCOMPARE(w.calendarWidget()->objectName(), QStringLiteral("calendarWidget"));
        QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // Switched on first so that the check below shows setAvailableDates() turning it off.
        w.calendarWidget()->setGridVisible(true);
        w.setAvailableDates({QDate(2013, 3, 20), QDate()});
        QCOMPARE(w.calendarWidget()->availableDates().size(), 2);
        QVERIFY(!w.calendarWidget()->isGridVisible());
        w.slot_dateSelected(QDate(2013, 3, 20));
        QCOMPARE(w.calendarWidget()->selectedDate(), QDate(2013, 3, 20));
    }

    // ---- selection dialog

    void selectorButtons_data()
    {
        QTest::addColumn<bool>("okOnly");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("print") << false << "pushButtonPrint" << 1 << false;
        // Print and PDF both end with 1; pdfRequested alone tells them apart.
        QTest::newRow("pdf") << false << "pushButtonPDF" << 1 << true;
        QTest::newRow("cancel") << false << "pushButtonCancel" << 0 << false;
        QTest::newRow("ok") << true << "pushButtonOk" << 1 << false;
        QTest::newRow("album cancel") << true << "pushButtonCancel" << 0 << false;
    }
    void selectorButtons()
    {
        QFETCH(bool, okOnly);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(bool, pdf);
        HNXEntrySelectorWidget dlg(okOnly, nullptr);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Bautagesberichte auswählen"));
        // isHidden() is asked because the dialog is not shown yet; isVisible() would be false for
        // all its buttons here.
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("pushButtonOk"))->isHidden(), !okOnly);
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("pushButtonPrint"))->isHidden(), okOnly);
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("pushButtonPDF"))->isHidden(), okOnly);
        QVERIFY(!(dlg.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dlg.pdfRequested, false);
        // Set up before exec(), which blocks: the timer fires in the dialog's own event loop and
        // clicks the button from there.
        QTimer::singleShot(0, &dlg, [&] { QTest::mouseClick(dlg.findChild<QPushButton *>(button), Qt::LeftButton); });
        QCOMPARE(dlg.exec(), result);
        QCOMPARE(dlg.pdfRequested, pdf);
    }

    void selectorKinds()
    {
        HNXEntrySelectorWidget dlg(false, nullptr);
        QCOMPARE(dlg.selectionKind(), 0); // nothing preselected
        for (int kind = 1; kind <= 5; ++kind) {
            dlg.setSelectionKind(kind);
            QCOMPARE(dlg.selectionKind(), kind);
        }
        dlg.setSelectionKind(0);
        QCOMPARE(dlg.selectionKind(), 0);
        dlg.setSelectionKind(9);
        QCOMPARE(dlg.selectionKind(), 0);
        dlg.findChild<QRadioButton *>(QStringLiteral("radioButtonEntry2"))->click();
        QCOMPARE(dlg.selectionKind(), 2);

        // Numbers set by the program leave the choice; typing selects the range.
        dlg.setSelectionKind(1);
        dlg.setNumberFrom(QStringLiteral("1"));
        dlg.setNumberTo(QStringLiteral("12"));
        QCOMPARE(dlg.selectionKind(), 1);
        dlg.show();
        auto *to = dlg.findChild<QLineEdit *>(QStringLiteral("lineEditEntry5To"));
        to->setFocus();
        // setText() leaves the cursor at the end, so the 3 turns 12 into 123.
        QTest::keyClick(to, Qt::Key_3);
        QCOMPARE(dlg.selectionKind(), 5);
        QCOMPARE(dlg.numberTo(), QStringLiteral("123"));
        dlg.setSelectionKind(4);
        QTest::keyClicks(dlg.findChild<QLineEdit *>(QStringLiteral("lineEditEntry5From")), QStringLiteral("x9"));
        QCOMPARE(dlg.selectionKind(), 5);
        // Nothing is checked: a non-numeric or reversed range comes back as typed.
        QCOMPARE(dlg.numberFrom(), QStringLiteral("1x9"));

        dlg.setInfoText(QStringLiteral("Fotos"));
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Fotos"));
    }

    void selectorCloseRejects()
    {
        HNXEntrySelectorWidget dlg(true, nullptr);
        dlg.setSelectionKind(1);
        // Closing the window counts as cancelling, even with a kind already chosen.
        QTimer::singleShot(0, &dlg, [&] { dlg.close(); });
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(dlg.pdfRequested, false);
    }

private:
    static QDate d20() { return QDate(2013, 3, 20); }
};

HNX_TEST_MAIN(TestEntryFind)
#include "tst_entryfind.moc"
