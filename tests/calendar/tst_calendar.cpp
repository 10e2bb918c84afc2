/*
 * Checks how the calendar draws single days and what it does with the list of report dates it is
 * given. A day cell is painted into an off-screen image, and background, text colour and amount of
 * ink are read back from the pixels. Weight cannot be read from a pixel, so a day is painted twice
 * with different report lists and the ink compared. The tests build their own calendar, and the
 * selected date must be set before colours are compared, because it also decides which month is
 * shown.
 */
#include "advancedcalendar.h"
#include "hnxtest.h"

#include <QImage>
#include <QPainter>

namespace
{
struct Cell {
    QColor background;
    QColor text;
    int ink = 0; // pixels that differ from the background
};

// Sum of the three channel differences, from 0 for equal colours to 765 for black on white. Blue
// on white gives 255 + 255 + 0 = 510.
int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}
} // namespace

// Paints single cells the way the calendar's view does, so that the colours and weights can
// be read back from the pixels.
class CellPainter : public AdvancedCalendar
{
public:
    // Takes the corner pixel as background and the pixel farthest from it as text colour. Smoothed
    // glyph edges lie between the two, so they add ink but do not win. The digits must stay clear
    // of the corner.
    Cell paint(const QDate &date) const
    {
        QImage image(64, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            QFont f = p.font();
            f.setPixelSize(26);
            p.setFont(f);
            p.setPen(Qt::blue); // the view's pen; the cell must recolour it
            paintCell(&p, image.rect(), date);
        }
        Cell cell;
        const QRgb bg = image.pixel(1, 1);
        cell.background = QColor(bg);
        // Below every possible distance, so that the first pixel is taken even in an empty cell;
        // text then equals background.
        int best = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb px = image.pixel(x, y);
                const int d = distance(px, bg);
                if (d > 0)
                    ++cell.ink;
                if (d > best) {
                    best = d;
                    cell.text = QColor(px);
                }
            }
        return cell;
    }
};

class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void cellColours_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("withReport");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("bold");
        const QColor white(Qt::white);
        const QColor selectedBg = QColor(Qt::lightGray).lighter(115);
        // Shown page: March 2013; 5 March (a Tuesday) is selected.
        QTest::newRow("Saturday with report") << QDate(2013, 3, 16) << true << QColor(Qt::red) << white << true;
        // Red already has full brightness, so lighter(150) lowers the saturation instead and gives
        // a pink near (255, 128, 128).
        QTest::newRow("Saturday without report")
            << QDate(2013, 3, 9) << false << QColor(Qt::red).lighter(150) << white << false;
        QTest::newRow("Wednesday with report") << QDate(2013, 3, 20) << true << QColor(Qt::black) << white << true;
        QTest::newRow("Wednesday without report")
            << QDate(2013, 3, 13) << false << QColor(Qt::gray).lighter(120) << white << false;
        QTest::newRow("next month's Wednesday without report")
            << QDate(2013, 4, 3) << false << QColor(Qt::lightGray) << white << false;
        QTest::newRow("next month's Wednesday with report")
            << QDate(2013, 4, 3) << true << QColor(Qt::gray).lighter(105) << white << true;
        QTest::newRow("previous month's Sunday with report")
            << QDate(2013, 2, 24) << true << QColor(Qt::red).lighter(140) << white << true;
        QTest::newRow("previous month's Sunday without report")
            << QDate(2013, 2, 24) << false << QColor(Qt::lightGray) << white << false;
        // 5 March is a weekday, yet red is expected: the selection overrides the weekday's colour.
        QTest::newRow("selected without report")
            << QDate(2013, 3, 5) << false << QColor(Qt::red) << selectedBg << false;
        QTest::newRow("selected with report") << QDate(2013, 3, 5) << true << QColor(Qt::red) << selectedBg << true;
    }
    void cellColours()
    {
        QFETCH(QDate, date);
        QFETCH(bool, withReport);
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(bool, bold);
        CellPainter cal;
        // Also turns the page to March 2013; otherwise the current month would be shown and the
        // other-month colours would not fit.
        cal.setSelectedDate(QDate(2013, 3, 5));
        QCOMPARE(cal.monthShown(), 3);
        // Another report date elsewhere must not make this day bold.
        QList<QDate> dates{QDate(2013, 3, 1)};
        if (withReport)
            dates << date;
        cal.setAvailableDates(dates);

        const Cell cell = cal.paint(date);
        QCOMPARE(cell.background.rgb(), background.rgb());
        QCOMPARE(cell.text.rgb(), text.rgb());

        // Bold is told by the ink: the same day in the other weight.
        cal.setAvailableDates(withReport ? QList<QDate>() : QList<QDate>{date});
        // Painted with the opposite weight, so bold rows expect less ink here and normal rows
        // more.
        const Cell other = cal.paint(date);
        if (bold)
            QVERIFY2(cell.ink > other.ink, qPrintable(QStringLiteral("%1 vs %2").arg(cell.ink).arg(other.ink)));
        else
            QVERIFY2(cell.ink < other.ink, qPrintable(QStringLiteral("%1 vs %2").arg(cell.ink).arg(other.ink)));
    }

    void emptyListTurnsGridOffAndNothingBold()
    {
        CellPainter cal;
        cal.setSelectedDate(QDate(2013, 3, 5));
        cal.setGridVisible(true);
        // The same day twice must do no harm, and setting a list switches the grid off.
        cal.setAvailableDates({QDate(2013, 3, 20), QDate(2013, 3, 20)});
        QVERIFY(!cal.isGridVisible());
        const int boldInk = cal.paint(QDate(2013, 3, 20)).ink;
        cal.setAvailableDates({});
        QVERIFY(!cal.isGridVisible());
        QVERIFY(cal.availableDates().isEmpty());
        QVERIFY(cal.paint(QDate(2013, 3, 20)).ink < boldInk);
    }

    void invalidDatesAreHarmless()
    {
        CellPainter cal;
        // Month 13 does not exist, so both entries are invalid dates.
        cal.setAvailableDates({QDate(), QDate(2013, 13, 40)});
        cal.setSelectedDate(QDate(2013, 3, 5));
        QCOMPARE(cal.paint(QDate(2013, 3, 13)).text.rgb(), QColor(Qt::gray).lighter(120).rgb());
        // Grabbing renders the whole widget, so the invalid entries also pass through the normal
        // painting of all cells.
        cal.resize(300, 200);
        QVERIFY(!cal.grab().isNull());
    }
};

HNX_TEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
