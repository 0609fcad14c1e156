/*
 * Turns the boost, the tap and the upgrade levels into speeds, waits and step counts. Nothing is
 * cached, so each call reflects the state of that moment; all but StepsPerFrame need the game
 * manager to exist.
 */
#include "production/Pace.h"

#include "core/economy/GameManagerNew.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace tarnvale {
namespace {

/// Tapping during the speed bonus is worth this much more than tapping alone.
constexpr float kTapDuringBonusFactor = 1.5f;

} // namespace

float BoostFactor() {
    const float factor = GameManagerNew::Instance->boostFactor;
    // A factor of 0 or less counts as no boost, so Hastened can divide by the result.
    return factor > 0 ? factor : 1;
}

float Hastened(float seconds) {
    return seconds / BoostFactor();
}

int StepsPerFrame(float secondsEach) {
    // A frame of 0.04 seconds holds 2 steps of 0.02; one of 0.01 still gives 1.
    return std::max(SaturateToInt(Time::Delta() / secondsEach), 1);
}

float SpeedAtLevel(float startSpeed, float speedIncrement) {
    return startSpeed + speedIncrement * static_cast<float>(GameManagerNew::Instance->speedIndex);
}

bool IsSpeedBoosterRunning() {
    const GameManagerNew& game = *GameManagerNew::Instance;
    return game.isBoostEnable || game.tempBooster;
}

float MachineSpeed() {
    const GameManagerNew& game = *GameManagerNew::Instance;
    // This case must come first, because both conditions also hold separately below. With a
    // satisfied speed of 2 it gives 3.
    if (game.IsTap && game.tempBooster)
        return kTapDuringBonusFactor * game.satisfiedSpeed;
    const float workingSpeed = game.EmployeeSpeed() * BoostFactor();
    // The booster lifts slow work to the satisfied speed but does not slow work that is already
    // faster.
    if (IsSpeedBoosterRunning())
        return std::max(game.satisfiedSpeed, workingSpeed);
    return game.IsTap ? game.satisfiedSpeed : workingSpeed;
}

} // namespace tarnvale
