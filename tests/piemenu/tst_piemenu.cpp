/*
 * Drives a QtPieMenu with synthetic mouse and key events and checks which item it finds,
 * highlights and chooses. Most tests fill the menu with the same six items, pop it up and aim at
 * points taken from itemPosition or worked out from an angle and a radius. A choice shows up in
 * two places, the slot names recorded by Receiver and the activated signal, while closing without
 * a choice shows up in canceled.
 */
#include "hnxtest.h"
#include "qtpiemenu.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>

namespace
{
QIcon colourIcon(const QColor &colour)
{
    QPixmap pm(32, 32);
    pm.fill(colour);
    return QIcon(pm);
}
} // namespace

// The items name their slots as strings through SLOT(), which are looked up at run time, so these
// must stay declared slots of a Q_OBJECT class; a misspelt name would still compile.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Keeps order and repeats, and is not emptied between two popups of the same test.
    QStringList calls;
public slots:
    void first() { calls << QStringLiteral("first"); }
    void second() { calls << QStringLiteral("second"); }
    void other() { calls << QStringLiteral("other"); }
};

class TestPieMenu : public QObject
{
    Q_OBJECT

private:
    // The report list's menu: six items, inner radius 10, outer radius 75.
    void fill(QtPieMenu &menu, Receiver &r)
    {
        menu.setInnerRadius(10);
        menu.setOuterRadius(75);
        menu.insertItem(colourIcon(Qt::red), &r, SLOT(first()));
        menu.insertItem(colourIcon(Qt::green), &r, SLOT(second()));
        // Items 2 to 5 share one slot, so the recorded name alone cannot tell them apart.
        for (int i = 2; i < 6; ++i)
            menu.insertItem(colourIcon(Qt::blue), &r, SLOT(other()));
    }
    // Turns an angle, clockwise from the top, and a radius into a point of the menu. The centre
    // lies at outer radius plus 1, here (76, 76), and y grows downwards, hence the minus before
    // the cosine. 60 degrees at radius 40 gives (76 + 35, 76 - 20), that is (111, 56).
    QPoint at(const QtPieMenu &menu, double clockwiseDegrees, double radius)
    {
        const QPoint c(menu.outerRadius() + 1, menu.outerRadius() + 1);
        const double a = clockwiseDegrees * M_PI / 180.0;
        return c + QPoint(qRound(radius * std::sin(a)), qRound(-radius * std::cos(a)));
    }

private slots:
    void geometry_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("index");
        // Item 0 at the top, then clockwise in sectors of 60 degrees.
        QTest::newRow("top") << 0.0 << 40.0 << 0;
        // Sector 0 is centred on the top and reaches from 330 over 0 to 30 degrees, so both 335
        // and 25 belong to it.
        QTest::newRow("just left of top") << 335.0 << 40.0 << 0;
        QTest::newRow("just right of top") << 25.0 << 40.0 << 0;
        QTest::newRow("upper right") << 60.0 << 40.0 << 1;
        QTest::newRow("lower right") << 120.0 << 60.0 << 2;
        QTest::newRow("bottom") << 180.0 << 20.0 << 3;
        QTest::newRow("lower left") << 240.0 << 70.0 << 4;
        QTest::newRow("upper left") << 300.0 << 40.0 << 5;
        QTest::newRow("centre") << 90.0 << 5.0 << -1;
        // The point is (86, 76), exactly 10 from the centre: the inner edge itself belongs to no
        // item.
        QTest::newRow("on the inner edge") << 90.0 << 10.0 << -1;
        QTest::newRow("outside the ring") << 45.0 << 76.0 << -1;
    }
    void geometry()
    {
        QFETCH(double, angle);
        QFETCH(double, radius);
        QFETCH(int, index);
        Receiver r;
        QtPieMenu menu(QString(), nullptr);
        fill(menu, r);
        QCOMPARE(menu.count(), 6);
        // Twice the outer radius plus 1: 2 * 76 = 152.
        QCOMPARE(menu.size(), QSize(152, 152));
        QCOMPARE(menu.indexAt(at(menu, angle, radius)), index);
        // The position an item reports must lie in its own sector; the click tests below aim by
        // it.
        if (index >= 0)
            QCOMPARE(menu.indexAt(menu.itemPosition(index)), index);
    }

    void clickChoosesEnabledItems()
    {
        Receiver r;
        QtPieMenu menu(QString(), nullptr);
        fill(menu, r);
        QSignalSpy activated(&menu, &QtPieMenu::activated);
        QSignalSpy canceled(&menu, &QtPieMenu::canceled);

        // The flag comes first and the index second. Both convert into each other silently, so
        // swapped arguments would compile.
        menu.setItemEnabled(false, 0);
        QVERIFY(!menu.isItemEnabled(0));
        QVERIFY(menu.isItemEnabled(1));
        menu.popup(QPoint(300, 300));
        QVERIFY(menu.isVisible());

        // A disabled item neither highlights nor chooses; the menu stays open.
        QTest::mouseMove(&menu, menu.itemPosition(0));
        QCOMPARE(menu.highlightedItem(), -1);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemPosition(0));
        QVERIFY(menu.isVisible());
        QVERIFY(r.calls.isEmpty());

        QTest::mouseMove(&menu, menu.itemPosition(1));
        QCOMPARE(menu.highlightedItem(), 1);
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemPosition(1));
        QVERIFY(!menu.isVisible());
        QCOMPARE(r.calls, QStringList{QStringLiteral("second")});
        // Exactly one signal for both clicks: the one on the disabled item sent none.
        QCOMPARE(activated.count(), 1);
        QCOMPARE(activated.at(0).at(0).toInt(), 1);
        QCOMPARE(canceled.count(), 0);

        // Enabled again, the first item works.
        menu.setItemEnabled(true, 0);
        menu.popup(QPoint(300, 300));
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemPosition(0));
        // "second" is left from the first popup. The extra parentheses keep the macro from
        // splitting the list at its comma.
        QCOMPARE(r.calls, (QStringList{QStringLiteral("second"), QStringLiteral("first")}));
        // Out-of-range indexes are ignored.
        menu.setItemEnabled(false, 6);
        menu.setItemEnabled(false, -1);
        // Six items have the indexes 0 to 5, so 6 is just past the end and counts as not enabled.
        QVERIFY(!menu.isItemEnabled(6));
    }

    void closingChoosesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("escape") << 0;
        QTest::newRow("click on the centre") << 1;
        QTest::newRow("click in a corner outside the ring") << 2;
    }
    void closingChoosesNothing()
    {
        QFETCH(int, how);
        Receiver r;
        QtPieMenu menu(QString(), nullptr);
        fill(menu, r);
        QSignalSpy activated(&menu, &QtPieMenu::activated);
        QSignalSpy canceled(&menu, &QtPieMenu::canceled);
        menu.popup(QPoint(400, 300));
        QVERIFY(menu.isVisible());
        // (76, 76) is the centre, inside the inner radius. (3, 3) is about 103 from it, beyond the
        // outer radius of 75 but still within the square widget, so the menu itself gets the
        // click.
        if (how == 0)
            QTest::keyClick(&menu, Qt::Key_Escape);
        else if (how == 1)
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(76, 76));
        else
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(!menu.isVisible());
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(activated.count(), 0);
        QVERIFY(r.calls.isEmpty());
    }

    void pressDragRelease()
    {
        // The right press that opens the menu is released after dragging onto an item.
        Receiver r;
        QtPieMenu menu(QString(), nullptr);
        fill(menu, r);
        menu.popup(QPoint(400, 300));
        // A release in the centre, with no press sent to the menu before it, leaves the menu open;
        // otherwise a plain right click would close it at once.
        QTest::mouseRelease(&menu, Qt::RightButton, Qt::NoModifier, QPoint(76, 76));
        QVERIFY(menu.isVisible());
        QTest::mouseRelease(&menu, Qt::RightButton, Qt::NoModifier, menu.itemPosition(4));
        QVERIFY(!menu.isVisible());
        QCOMPARE(r.calls, QStringList{QStringLiteral("other")});
    }

    void popsUpCentredOnThePointAndStaysOnScreen()
    {
        Receiver r;
        QtPieMenu menu(QString(), nullptr);
        fill(menu, r);
        menu.popup(QPoint(400, 300));
        // The ring is centred on the point: the first item straight above, the last to the left.
        QCOMPARE(menu.geometry().topLeft() + QPoint(76, 76), QPoint(400, 300));
        // 40 pixels straight above the centre, in sector 0. The next point, 40 left and 20 up,
        // lies at about 297 degrees and radius 45, in the sector of item 5.
        QCOMPARE(menu.indexAt(menu.mapFromGlobal(QPoint(400, 260))), 0);
        QCOMPARE(menu.indexAt(menu.mapFromGlobal(QPoint(360, 280))), 5);
        menu.hide();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Centred here, the menu would begin 71 pixels left of and above the free area, so it has
        // to be moved inwards. At the bottom right corner it would reach 75 pixels beyond.
        menu.popup(screen.topLeft() + QPoint(5, 5));
        QVERIFY(screen.contains(menu.geometry()));
        menu.hide();
        menu.popup(screen.bottomRight());
        QVERIFY(screen.contains(menu.geometry()));
    }

    void insertAtIndexAndIcons()
    {
        Receiver r;
        QtPieMenu menu(QStringLiteral("t"), nullptr);
        QCOMPARE(menu.title(), QStringLiteral("t"));
        QCOMPARE(menu.indexAt(QPoint(76, 40)), -1); // no items
        menu.insertItem(colourIcon(Qt::red), &r, SLOT(first()));
        // Inserting at 0 returns the new item's index and moves the earlier item to 1, which is
        // why the click on position 0 below calls second.
        QCOMPARE(menu.insertItem(colourIcon(Qt::green), &r, SLOT(second()), 0), 0);
        QCOMPARE(menu.count(), 2);
        QVERIFY(menu.itemIcon(5).isNull());
        menu.popup(QPoint(300, 300));
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemPosition(0));
        QCOMPARE(r.calls, QStringList{QStringLiteral("second")});
    }

    void receiverGoneIsHarmless()
    {
        QtPieMenu menu(QString(), nullptr);
        QSignalSpy activated(&menu, &QtPieMenu::activated);
        {
            // The receiver dies at the end of this block, before the menu opens. Qt drops a
            // destroyed object's connections, so the item stays but has nobody to call.
            Receiver r;
            menu.insertItem(colourIcon(Qt::red), &r, SLOT(first()));
        }
        menu.popup(QPoint(300, 300));
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemPosition(0));
        // The choice is still announced, receiver or not.
        QCOMPARE(activated.count(), 1);
    }
};

HNX_TEST_MAIN(TestPieMenu)
#include "tst_piemenu.moc"
