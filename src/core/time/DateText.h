#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarnvale {

/// Rounds to whole milliseconds, halves away from zero. It stops at about ±300 years and takes NaN as 0,
/// so that sums of such lengths and of parsed dates can't overflow.
Ticks SecondsToTicks(double seconds);
double TotalSeconds(Ticks length);
double TotalHours(Ticks length);

/// Dates as the store holds them: in the clock's local time, and the same under any locale. Only the years
/// 1 to 9999 are read, and a moment outside them is written as the nearest one inside.
namespace DateText {

inline constexpr Moment kEarliest = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

/// The exact "O" form of the timers: "2024-05-01T10:20:30.1234567+02:00".
std::string RoundTrip(Moment moment);
std::optional<Moment> ParseRoundTrip(std::string_view text);

/// The default form of the first-launch and rating dates: "05/01/2024 10:20:30".
std::string Default(Moment moment);
/// A text that is no date gives `kEarliest`.
Moment ParseDefault(std::string_view text);

} // namespace DateText
} // namespace tarnvale
