/*
 * Drives all the track followers at one speed and force, and shows a wagon when the front car
 * meets a machine's storage. Upgrades and taps both end in `DriveAtSpeed`, and the tap's state is
 * kept in fields so that an upgrade in the middle of a tap can apply it again.
 */
#include "production/carriers/TrainPicker.h"

#include "core/events/EventManagerScript.h"
#include "engine/path/RailFollower.h"
#include "engine/scene/Object.h"
#include "production/Pace.h"
#include "production/carriers/Capacity.h"
#include "production/storages/MachineBarrelStorageNew.h"

namespace tarnvale {
namespace {

constexpr float kTapForceFactor = 2;

} // namespace

void TrainPicker::SetSpeed() {
    currentSpeed = SpeedAtLevel(startSpeed, speedIncrement);
    DriveAtSpeed(currentSpeed * tapBoost, isTapped ? kTapForceFactor * maxForce : currentSpeed);
}

void TrainPicker::CheckTapSpeedBooster(bool value) {
    isTapped = value;
    tapBoost = value ? BoostFactor() : 1;
    // `currentSpeed` is left unboosted for the release to return to. With a `maxForce` of 5, a tap
    // drives with 10.
    if (value)
        DriveAtSpeed(currentSpeed * tapBoost, kTapForceFactor * maxForce);
    else
        DriveAtSpeed(currentSpeed, maxForce);
    ShowTrails(trailEffects, value);
}

void TrainPicker::OnEnable() {
    Listen(EventManagerScript::OnSpeedUpgrade, &TrainPicker::SetSpeed);
    Listen(EventManagerScript::OnTapSpeedBoosterPressed, &TrainPicker::CheckTapSpeedBooster);
}

void TrainPicker::OnStart() {
    SetSpeed();
    ShowCarrierCount(storageText, 0);
}

void TrainPicker::OnTriggerEnter(Collider& other) {
    const auto* storage = MachineBarrelStorageNew::Behind(other);
    // With four wagons, ids 0 to 3 show one and id 4 does nothing. Meeting the same machine on a
    // later lap changes nothing.
    if (storage && storage->boggyId < std::ssize(bogiesShow))
        bogiesShow[storage->boggyId]->SetActive(true);
}

void TrainPicker::DriveAtSpeed(float speed, float force) {
    for (const auto& track : tracks)
        track->Drive(speed, force);
}

} // namespace tarnvale
