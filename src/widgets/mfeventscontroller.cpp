/*
 * Keeps a set of receivers for each event type and posts every receiver its own event through Qt's
 * queue. Subscribing twice changes nothing, because a set holds an address once.
 */
#include "mfeventscontroller.h"
#include "mfevent.h"

#include <QCoreApplication>
#include <QPointer>

MfEventsController *MfEventsController::instance()
{
    // Guarded: the bus dies with the application object, and a later application
    // (several in one test process) gets a fresh one.
    static QPointer<MfEventsController> bus;
    if (!bus) {
        bus = new MfEventsController;
        bus->setParent(QCoreApplication::instance());
    }
    return bus;
}

std::set<QObject *> &MfEventsController::subscribers(int eventType)
{
    // An unknown type gets an empty set here, so posting to it simply reaches nobody.
    return m_subscribers[eventType];
}

bool MfEventsController::subscribe(QObject *receiver, int eventType)
{
    return subscribers(eventType).insert(receiver).second;
}

bool MfEventsController::isSubscribed(QObject *receiver, int eventType)
{
    return subscribers(eventType).count(receiver) > 0;
}

void MfEventsController::unsubscribe(QObject *receiver)
{
    // A receiver may stand under several types, so all sets are searched; erasing an absent
    // address does nothing.
    for (auto it = m_subscribers.begin(); it != m_subscribers.end(); ++it)
        it.value().erase(receiver);
}

void MfEventsController::post(int eventType, const QVariant &value)
{
    // postEvent takes ownership of the event and deletes it after delivery, so receivers cannot
    // share one.
    for (QObject *receiver : subscribers(eventType))
        QCoreApplication::postEvent(receiver, new MfEvent(eventType, value), Qt::NormalEventPriority);
}

void MfEventsController::post(int eventType, const QVariant &first, const QVariant &second)
{
    for (QObject *receiver : subscribers(eventType))
        QCoreApplication::postEvent(receiver, new MfEvent(eventType, first, second), Qt::NormalEventPriority);
}
