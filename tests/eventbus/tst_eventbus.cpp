/*
 * Tests a publish/subscribe bus that carries numbered events with one or two values between
 * QObjects by way of the Qt event queue. A test subscribes local listeners, posts, lets the queue
 * run and then compares what the listeners recorded. Nothing arrives until the queue runs, so the
 * checks stand after sendPostedEvents or inside a waiting macro. The bus is one instance shared by
 * the tests, which is why a listener takes itself off it when it is destroyed.
 */
#include "hnxtest.h"
#include "mfevent.h"
#include "mfeventscontroller.h"

#include <QApplication>

namespace {
// Records what reaches it; unsubscribes like every real subscriber.
class Listener : public QObject
{
public:
    // Keeps a copy of type and values, because Qt deletes a posted event once it has been
    // delivered and a stored pointer would dangle.
    struct Received {
        int type;
        QVector<QVariant> values;
    };
    QList<Received> received;
    std::function<void(const MfEvent *)> onEvent;

    ~Listener() override { MfEventsController::instance()->unsubscribe(this); }

protected:
    void customEvent(QEvent *event) override
    {
        // QObject passes events from QEvent::User (1000) upwards to customEvent, so 1001 to 1008
        // land here. The cast is unchecked: it relies on nothing but the bus sending user events
        // to a listener.
        auto *e = static_cast<MfEvent *>(event);
        received << Received{int(e->type()), e->values()};
        if (onEvent)
            onEvent(e);
    }
};
} // namespace

class TestEventBus : public QObject
{
    Q_OBJECT
private slots:
    void typeNumbers()
    {
        // Pins the numbers themselves. The checked values jump from 1003 to 1006, so an enumerator
        // that is inserted or moved and shifts the later ones shows up here.
        QCOMPARE(int(MfEventType::GotoEntryRow), 1001);
        QCOMPARE(int(MfEventType::TableCurrentRowChanged), 1002);
        QCOMPARE(int(MfEventType::EntryRowChanged), 1003);
        QCOMPARE(int(MfEventType::EntryEditableChanged), 1006);
        QCOMPARE(int(MfEventType::BeforeEntryChange), 1007);
        QCOMPARE(int(MfEventType::AfterEntryChange), 1008);
    }

    void singletonLivesWithTheApplication()
    {
        MfEventsController *bus = MfEventsController::instance();
        QCOMPARE(bus, MfEventsController::instance());
        // As a child of the application the bus is deleted together with it.
        QCOMPARE(bus->parent(), QCoreApplication::instance());
    }

    void deliveryIsQueuedAndOncePerSubscription()
    {
        Listener a;
        auto *bus = MfEventsController::instance();
        QVERIFY(bus->subscribe(&a, MfEventType::EntryRowChanged));
        // The second subscription to the same type is refused with false, and the single delivery
        // further down shows that it added no second entry.
        QVERIFY(!bus->subscribe(&a, MfEventType::EntryRowChanged));
        QVERIFY(bus->isSubscribed(&a, MfEventType::EntryRowChanged));
        QVERIFY(!bus->isSubscribed(&a, MfEventType::GotoEntryRow));

        bus->post(MfEventType::EntryRowChanged, 7);
        // Not before the publisher has returned to the event loop.
        QCOMPARE(a.received.size(), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(a.received.size(), 1);
        QCOMPARE(a.received.at(0).type, 1003);
        QCOMPARE(a.received.at(0).values, QVector<QVariant>{7});
    }

    void twoValuesKeepTheirOrderAndPostsTheirSequence()
    {
        Listener a;
        auto *bus = MfEventsController::instance();
        bus->subscribe(&a, MfEventType::TableCurrentRowChanged);
        // Two posts of one type stay two events: the later one neither replaces nor overtakes the
        // earlier one.
        bus->post(MfEventType::TableCurrentRowChanged, 5, 2);
        bus->post(MfEventType::TableCurrentRowChanged, 6, 5);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(a.received.size(), 2);
        QCOMPARE(a.received.at(0).values, (QVector<QVariant>{5, 2}));
        QCOMPARE(a.received.at(1).values, (QVector<QVariant>{6, 5}));
    }

    void everySubscriberGetsItsOwnCopyOthersNothing()
    {
        Listener a, b, other;
        auto *bus = MfEventsController::instance();
        bus->subscribe(&a, MfEventType::AfterEntryChange);
        bus->subscribe(&b, MfEventType::AfterEntryChange);
        bus->subscribe(&other, MfEventType::BeforeEntryChange);
        bus->post(MfEventType::AfterEntryChange, 42);
        bus->post(MfEventType::GotoEntryRow, 1); // nobody listens
        QCoreApplication::sendPostedEvents();
        QCOMPARE(a.received.size(), 1);
        QCOMPARE(b.received.size(), 1);
        QCOMPARE(other.received.size(), 0);
    }

    void unsubscribedObjectsReceiveNothing()
    {
        Listener a;
        auto *bus = MfEventsController::instance();
        bus->subscribe(&a, MfEventType::EntryRowChanged);
        bus->subscribe(&a, MfEventType::EntryEditableChanged);
        // Called without a type, this drops both subscriptions made above.
        bus->unsubscribe(&a);
        QVERIFY(!bus->isSubscribed(&a, MfEventType::EntryRowChanged));
        bus->post(MfEventType::EntryRowChanged, 1);
        bus->post(MfEventType::EntryEditableChanged, true);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(a.received.size(), 0);
        // Unsubscribing an object that never subscribed is harmless.
        Listener never;
        bus->unsubscribe(&never);
    }

    void destroyedSubscriberIsNeitherReachedNorKept()
    {
        auto *bus = MfEventsController::instance();
        auto *gone = new Listener;
        bus->subscribe(gone, MfEventType::EntryRowChanged);
        bus->post(MfEventType::EntryRowChanged, 3); // pending when it dies
        // The destructor takes the listener off the bus, and QObject's own destructor discards the
        // events still queued for it.
        delete gone;
        QCoreApplication::sendPostedEvents(); // would crash if delivered
        Listener fresh;
        bus->subscribe(&fresh, MfEventType::EntryRowChanged);
        // If the bus had kept the deleted listener, this post would be addressed to a dangling
        // pointer.
        bus->post(MfEventType::EntryRowChanged, 4);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(fresh.received.size(), 1);
    }

    void handlerMayPostAgainWithoutRecursion()
    {
        Listener a;
        auto *bus = MfEventsController::instance();
        bus->subscribe(&a, MfEventType::GotoEntryRow);
        int depth = 0;
        int maxDepth = 0;
        // Value 1 posts 2, 2 posts 3, and 3 posts nothing, so three events arrive. A post that
        // delivered directly would re-enter this handler and raise maxDepth to 3.
        a.onEvent = [&](const MfEvent *e) {
            ++depth;
            maxDepth = qMax(maxDepth, depth);
            if (e->first().toInt() < 3)
                MfEventsController::instance()->post(MfEventType::GotoEntryRow, e->first().toInt() + 1);
            --depth;
        };
        bus->post(MfEventType::GotoEntryRow, 1);
        // Runs the event loop until the third event is in, since the handler's follow-up posts are
        // queued as well.
        QTRY_COMPARE_WITH_TIMEOUT(a.received.size(), 3, hnxtest::hangGuard());
        QCOMPARE(maxDepth, 1);
    }
};

HNX_TEST_MAIN(TestEventBus)
#include "tst_eventbus.moc"
