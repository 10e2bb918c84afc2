#pragma once

#include "hnxclock.h"

#include <atomic>
#include <thread>

// A clock the test drives, for budgets and deadlines: it stands still unless the test moves it
// (advance), and with a step it also moves by that step at every look at it, so that the time a
// piece of work takes is the number of times it looked at the clock, the same on a busy machine
// as on an idle one. Looks from other threads than the one that made the clock (a watchdog that
// wakes by the machine's time) move it only when allThreads is set.
class DrivenClock : public HNXClock
{
public:
    explicit DrivenClock(qint64 stepNs = 0, bool allThreads = false);
    qint64 nanoseconds() const override;
    void advance(qint64 ns) { m_now += ns; }
    // In milliseconds, for budgets given in them.
    qint64 milliseconds() const { return m_now / 1000000; }

private:
    const std::thread::id m_owner;
    const qint64 m_step;
    const bool m_allThreads;
    mutable std::atomic<qint64> m_now{0};
};
