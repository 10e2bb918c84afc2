#pragma once

#include <QtGlobal>

class HNXClock;

// The time on a clock by which some work must end. A default deadline never expires.
class HNXDeadline
{
public:
    HNXDeadline() = default;
    // remainingNs from now on `clock`, which must outlive the deadline; 0 or less: expired.
    HNXDeadline(const HNXClock &clock, qint64 remainingNs);

    bool isForever() const { return m_clock == nullptr; }
    bool hasExpired() const;

private:
    const HNXClock *m_clock = nullptr;
    qint64 m_end = 0;
};
