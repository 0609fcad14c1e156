#pragma once

#include <chrono>
#include <cstdint>

namespace tarnvale {

/// A length of time in steps of 100 ns.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Moment = std::chrono::time_point<std::chrono::system_clock, Ticks>;

/// The wall clock. It runs on while the game is away, and the player may move it either way.
class Clock {
public:
    virtual ~Clock() = default;

    virtual Moment Now() const = 0;
    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::minutes UtcOffset(Moment moment) const = 0;
};

} // namespace tarnvale
