/*
 * Keeps a row of wagons at the right speed and empties it barrel by barrel while it drives on.
 * Upgrades, boosters and taps all go through `DriveWithBoost`, which remembers the factor and the
 * floor so that an upgrade can apply them again. `UnloadWagons` is the common frame for unloading,
 * and the derived carrier decides where each barrel goes.
 */
#include "production/carriers/WagonCarrier.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/path/PathTrain.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "production/Pace.h"
#include "production/carriers/Capacity.h"
#include "production/storages/BoggyStorageNew.h"

#include <algorithm>

namespace tarnvale {
namespace {

constexpr float kEntranceTrailSeconds = 1;
constexpr float kSecondsBetweenBarrels = 0.001f;
/// Barrels leave one to a frame, but no slower than this: the train has to be empty by the export point.
constexpr float kMostSecondsPerBarrel = 1.f / 60;

} // namespace

void WagonCarrier::SetSpeed() {
    currentSpeed = SpeedAtLevel(startSpeed, speedIncrement);
    DriveWithBoost(boost, leastSpeed);
}

void WagonCarrier::CheckSpeedBooster(bool value, bool /*isFromStore*/) {
    ShowBoosterTrails(trailEffects, value);
    // The floor falls back to 0 here, so a booster that starts or ends also lifts a tap's least
    // speed.
    DriveWithBoost(BoostFactor());
}

void WagonCarrier::CheckTapSpeedBooster(bool value) {
    if (GameManagerNew::Instance->isBoostEnable)
        return;
    DriveWithBoost(BoostFactor(), value ? trainSatisfiedSpeed : 0);
    // The end of a tap must not hide the trails while the speed booster still shows them.
    if (value || !IsSpeedBoosterRunning())
        ShowTrails(trailEffects, value);
}

void WagonCarrier::DisableTrail() {
    ShowTrails(trailEffects, false);
}

void WagonCarrier::DisableMe() {
    trainManager->Owner().SetActive(false);
}

void WagonCarrier::OnEnable() {
    Listen(EventManagerScript::OnSpeedUpgrade, &WagonCarrier::SetSpeed);
    Listen(EventManagerScript::SpeedBoosterUpdated, &WagonCarrier::CheckSpeedBooster);
    Listen(EventManagerScript::OnTapSpeedBoosterPressed, &WagonCarrier::CheckTapSpeedBooster);
}

void WagonCarrier::OnStart() {
    SetSpeed();
    // Ids follow the wiring order, so the front wagon is 0.
    for (int id = 0; const auto& wagon : boggyStorages)
        wagon->boggyId = id++;
    ShowCarrierCount(storageText, 0);
    // The booster may be older than the carrier, as it is after a relaunch.
    if (IsSpeedBoosterRunning())
        CheckSpeedBooster(true, false);
    After(kEntranceTrailSeconds, [this] {
        if (!IsSpeedBoosterRunning())
            DisableTrail();
    });
}

Sequence WagonCarrier::UnloadWagons() {
    // Counted before the loop, which may hide wagons on its way.
    const auto loadedWagons =
        std::ranges::count_if(boggyStorages, [](const auto& wagon) { return wagon->IsActive(); });
    int unloaded = 0;
    for (auto wagon = boggyStorages.rbegin(); wagon != boggyStorages.rend(); ++wagon) {
        BoggyStorageNew& load = **wagon;
        if (load.countIndex == 0)
            load.HideMe();
        BeginUnloading(load);
        // At high speed the next lap's unloading starts before this one ends, and they share the work.
        for (int left = load.countIndex; left > 0 && load.countIndex > 0; --left) {
            UnloadBarrel(load);
            // The counter runs on across wagons: at three steps to a frame, the pauses come after
            // barrels 3, 6 and 9, wherever one wagon ends.
            if (++unloaded % StepsPerFrame(Hastened(kMostSecondsPerBarrel)) == 0)
                co_await Seconds(Hastened(kSecondsBetweenBarrels));
        }
    }
    ShowCarrierCount(storageText, static_cast<int>(loadedWagons));
    FinishUnloading();
}

void WagonCarrier::DriveWithBoost(float factor, float least) {
    boost = factor;
    leastSpeed = least;
    // A speed of 5 at a factor of 2 gives 10, which a floor of 15 lifts to 15; a speed of 8 gives
    // 16 and passes it.
    trainManager->speed = std::max(currentSpeed * boost, leastSpeed);
}

void WagonCarrier::EnableWagonTriggers() {
    for (const auto& wagon : boggyStorages)
        wagon->boxCollider->SetEnabled(true);
}

} // namespace tarnvale
