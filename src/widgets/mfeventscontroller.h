#pragma once

#include <QMap>
#include <QObject>
#include <QVariant>

#include <set>

// Process-wide publish/subscribe bus that keeps the report list, the report editor, the main
// window and the table views on the same daily report. Delivery is always queued through the
// event loop, so a publisher is never re-entered by its subscribers. Subscribers must call
// unsubscribe() in their destructors; the bus holds plain pointers.
class MfEventsController : public QObject
{
    Q_OBJECT
public:
    static MfEventsController *instance();

    bool subscribe(QObject *receiver, int eventType);
    bool isSubscribed(QObject *receiver, int eventType);
    void unsubscribe(QObject *receiver);

    void post(int eventType, const QVariant &value);
    void post(int eventType, const QVariant &first, const QVariant &second);

private:
    MfEventsController() = default;
    std::set<QObject *> &subscribers(int eventType);

    // Ordered by address, so subscribers of one type are served in a stable order.
    QMap<int, std::set<QObject *>> m_subscribers;
};
