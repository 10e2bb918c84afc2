/*
 * Fixes the end time once and compares the clock with it; zero or negative time expires at once.
 */
#include "hnxdeadline.h"

#include "hnxclock.h"

HNXDeadline::HNXDeadline(const HNXClock &clock, qint64 remainingNs)
    : m_clock(&clock), m_end(clock.nanoseconds() + qMax<qint64>(0, remainingNs))
{
}

bool HNXDeadline::hasExpired() const
{
    return m_clock && m_clock->nanoseconds() >= m_end;
}
