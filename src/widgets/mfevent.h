#pragma once

#include <QEvent>
#include <QVariant>
#include <QVector>

// Event types of the report bus; QEvent::User is 1000.
namespace MfEventType {
enum Type {
    GotoEntryRow = QEvent::User + 1,           // [row in the all-reports model]
    TableCurrentRowChanged = QEvent::User + 2, // [current row, previous row]
    EntryRowChanged = QEvent::User + 3,        // [row of the report now shown]
    EntryEditableChanged = QEvent::User + 6,   // [bool: report may be edited]
    BeforeEntryChange = QEvent::User + 7,      // [id of the report being left]
    AfterEntryChange = QEvent::User + 8        // [id of the report now shown]
};
}

// One bus message: its type is the bus type, its payload one or two values in the order the
// publisher gave them. Each subscriber gets its own copy.
class MfEvent : public QEvent
{
public:
    MfEvent(int type, const QVariant &value);
    MfEvent(int type, const QVariant &first, const QVariant &second);

    const QVector<QVariant> &values() const { return m_values; }
    // Value at a position; invalid when the payload has fewer values.
    QVariant value(int position) const { return m_values.value(position); }
    QVariant first() const { return value(0); }
    QVariant second() const { return value(1); }

private:
    QVector<QVariant> m_values;
};
