#pragma once

/// How the upgrades and boosters set the pace of the production chain.
namespace tarnvale {

/// What every mover multiplies its speed by. Always above 0.
float BoostFactor();
/// A wait or a duration, shortened by the boost.
float Hastened(float seconds);
/// How many steps of that length fit into this frame, one at least. A wait lasts a frame however short it is,
/// so a run of quick steps waits only after that many, and keeps up with carriers that never stop.
int StepsPerFrame(float secondsEach);
/// A mover's speed at the current speed level, before any boost.
float SpeedAtLevel(float startSpeed, float speedIncrement);
/// Whether a shop booster or the speed bonus runs.
bool IsSpeedBoosterRunning();
/// The animation speed of machines and super machines, which is their rate of production.
float MachineSpeed();

} // namespace tarnvale
