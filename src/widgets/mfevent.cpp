/*
 * Builds bus events that carry one or two values, kept in argument order.
 */
#include "mfevent.h"

MfEvent::MfEvent(int type, const QVariant &value)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_values{value}
{
}

MfEvent::MfEvent(int type, const QVariant &first, const QVariant &second)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_values{first, second}
{
}
