#pragma once

#include "platform/Clock.h"

namespace tarnvale {

/// A wall clock that moves only when told to. It starts at noon UTC on 1 January 2030.
class ManualClock : public Clock {
public:
    std::chrono::minutes utcOffset{0};

    void Set(Moment moment) { now = moment; }
    /// Takes any duration, a fractional or negative one too.
    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> length) {
        now += std::chrono::round<Ticks>(length);
    }

    Moment Now() const override { return now; }
    std::chrono::minutes UtcOffset(Moment) const override { return utcOffset; }

private:
    Moment now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);
};

} // namespace tarnvale
