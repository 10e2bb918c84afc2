/*
 * Supplies one steady clock shared by the whole process and reads it in nanoseconds.
 */
#include "hnxclock.h"

#include <chrono>

namespace
{
class SteadyClock : public HNXClock
{
public:
    qint64 nanoseconds() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};
} // namespace

HNXClock::~HNXClock() = default;

const HNXClock &HNXClock::steady()
{
    // Built on first use; C++ makes this initialization thread-safe.
    static const SteadyClock clock;
    return clock;
}
