/*
 * Watches the helicopter's position on its loop and starts a loading or an unloading stop when it
 * reaches the place for it. Two flags carry the state between frames, so that each stop starts
 * once although the position test holds for many frames. The rotors are turned from the same
 * update.
 */
#include "production/carriers/WaterPicker.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/path/PathFollower.h"
#include "production/Pace.h"
#include "production/carriers/AutoMoveAndRotate.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "production/storages/StorageNew.h"

namespace tarnvale {

void WaterPicker::CheckSpeedBooster(bool value, bool /*isFromStore*/) {
    SetBoosted(value);
    ShowBoosterTrails(trailEffects, value);
}

void WaterPicker::CheckTapSpeedBooster(bool value) {
    // While `tempBooster` is set, neither a tap nor its release touches the speed or the trails.
    if (!GameManagerNew::Instance->tempBooster)
        Picker::CheckTapSpeedBooster(value);
}

Sequence WaterPicker::WaitForUnLoadingOnRefineryStorage() {
    const Ref<RefineryStorageNew> intake = RefineryManager::Instance->refineryStorage;
    const auto dropBarrel = [this, intake] {
        if (const Object* start = pickerStorage->RemoveBarrel())
            intake->TakeFromHelicopter(*start);
    };
    // Runs as the helicopter leaves, even if it brought nothing, so the door closes and the next
    // pick is armed on every lap.
    return StopFor(pickerStorage->countIndex, dropBarrel, [this, intake] {
        _isGoingToPick = true;
        _isDropping = false;
        intake->CloseDoor();
    });
}

void WaterPicker::OnEnable() {
    Picker::OnEnable();
    Listen(EventManagerScript::SpeedBoosterUpdated, &WaterPicker::CheckSpeedBooster);
}

void WaterPicker::OnStart() {
    Picker::OnStart();
    CheckSpeedBooster(IsSpeedBoosterRunning(), false);
    splineController->marks = {heliPickValue, heliDropValue};
    _isGoingToPick = true;
}

void WaterPicker::Update() {
    if (GameManagerNew::Instance->IsSuperActive)
        return;
    const float position = splineController->Position();
    // With the marks at 0.45 and 1, loading starts from 0.45 on. The upper bound matters right
    // after a drop: the flag is set again while the position may still be 1, and loading would
    // otherwise start over the refinery.
    if (_isGoingToPick && position >= heliPickValue && position < heliDropValue) {
        _isGoingToPick = false;
        Run(WaitForLoading());
    } else if (!_isGoingToPick && !_isDropping && position >= heliDropValue) {
        _isDropping = true;
        Run(WaitForUnLoadingOnRefineryStorage());
    }
    for (const auto& rotor : autoMoveAndRotate)
        rotor->CustomUpdate();
}

} // namespace tarnvale
