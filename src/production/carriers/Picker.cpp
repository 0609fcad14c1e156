/*
 * Sets a picker's speed from its upgrades and boost, and runs the stops at which barrels change
 * hands. Both event handlers end in the follower's speed, as upgraded speed times boost.
 * `StopToLoad` is `StopFor` with a move from a machine's storage.
 */
#include "production/carriers/Picker.h"

#include "core/events/EventManagerScript.h"
#include "engine/path/PathFollower.h"
#include "production/Pace.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/storages/MachineBarrelStorageNew.h"

namespace tarnvale {

void Picker::SetSpeed() {
    _speed = SpeedAtLevel(startSpeed, speedIncrement);
    splineController->speed = _speed * _boost;
}

void Picker::CheckTapSpeedBooster(bool value) {
    SetBoosted(value);
    ShowTrails(trailEffects, value);
}

void Picker::OnEnable() {
    Listen(EventManagerScript::OnSpeedUpgrade, &Picker::SetSpeed);
    Listen(EventManagerScript::OnTapSpeedBoosterPressed, &Picker::CheckTapSpeedBooster);
}

void Picker::OnStart() {
    SetSpeed();
    splineController->Play();
}

void Picker::SetBoosted(bool boosted) {
    // `_speed` stays unboosted, so the end of a boost restores it exactly: 15 at a factor of 2
    // drives at 30, then at 15 again.
    _boost = boosted ? BoostFactor() : 1;
    splineController->speed = _speed * _boost;
}

Sequence Picker::StopFor(int count, std::function<void()> moveBarrel, std::function<void()> onLeaving) {
    if (count > 0) {
        splineController->Pause();
        for (int moved = 0; moved < count; ++moved) {
            moveBarrel();
            // Asked for again after each barrel, so a changed delay takes hold within the stop.
            co_await Seconds(BarrelsSystemNew::Instance->BarrelsMoveDelay());
        }
        co_await Seconds(Hastened(BarrelsSystemNew::Instance->vehiclePickDuration));
    }
    // Reached with a count of 0 too, so `onLeaving` runs even when nothing was moved.
    splineController->Resume();
    if (onLeaving)
        onLeaving();
}

Sequence Picker::StopToLoad(Ref<MachineBarrelStorageNew> storage) {
    return StopFor(storage->countIndex, [this, storage] { pickerStorage->AddBarrel(*storage); });
}

} // namespace tarnvale
