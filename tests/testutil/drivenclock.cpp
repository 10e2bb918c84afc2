/*
 * Keeps time in one atomic counter; a look that moves it returns the time after the step.
 */
#include "drivenclock.h"

DrivenClock::DrivenClock(qint64 stepNs, bool allThreads)
    : m_owner(std::this_thread::get_id()), m_step(stepNs), m_allThreads(allThreads)
{
}

qint64 DrivenClock::nanoseconds() const
{
    if (m_step != 0 && (m_allThreads || std::this_thread::get_id() == m_owner))
        return m_now += m_step;
    return m_now;
}
