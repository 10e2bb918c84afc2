#pragma once

#include <QtGlobal>

// The time budgets and deadlines read: the machine's steady clock, or in tests a clock the test
// drives, so that a bounded-time property is judged by the work done and not by how busy the
// machine happens to be.
class HNXClock
{
public:
    virtual ~HNXClock();
    // Nanoseconds since some fixed start; never goes back. Called from any thread.
    virtual qint64 nanoseconds() const = 0;

    // The machine's steady clock.
    static const HNXClock &steady();
};
