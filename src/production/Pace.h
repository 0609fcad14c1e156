#pragma once

/// How the upgrades and boosters set the pace of the production chain.
namespace tarnvale {

/// What every mover multiplies its speed by. Always above 0.
float BoostFactor();
/// A wait or a duration, shortened by the boost.
float Hastened(float seconds);
/// A mover's speed at the current speed level, before any boost.
float SpeedAtLevel(float startSpeed, float speedIncrement);
/// Whether a shop booster or the speed bonus runs.
bool IsSpeedBoosterRunning();
/// The animation speed of machines and super machines, which is their rate of production.
float MachineSpeed();

} // namespace tarnvale
