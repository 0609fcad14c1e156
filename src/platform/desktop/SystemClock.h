#pragma once

#include "platform/Clock.h"

namespace tarnvale {

/// The machine's own clock and time zone.
class SystemClock : public Clock {
public:
    Moment Now() const override;
    std::chrono::minutes UtcOffset(Moment moment) const override;
};

} // namespace tarnvale
