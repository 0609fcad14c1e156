#pragma once

namespace tarnvale {

/// Unlike the other two timed bonuses, the speed bonus cannot be tuned.
inline constexpr float kSpeedBonusFactor = 2;
inline constexpr float kSpeedBonusSeconds = 30;

} // namespace tarnvale
