#pragma once

#include "engine/scene/Component.h"
#include "production/Looks.h"

#include <vector>

namespace tarnvale {

class BoggyStorageNew;
class PathTrain;
class Text;

struct WagonCarrierWiring {
    /// On the object that holds all the cars.
    Ref<PathTrain> trainManager;
    /// Front to back.
    std::vector<Ref<BoggyStorageNew>> boggyStorages;
    Trails trailEffects = {};
    Ref<Text> storageText = {};
    float startSpeed = 5;
    float speedIncrement = 0.05f;
    /// The least speed while the player taps.
    float trainSatisfiedSpeed = 15;
};

/// What the land train and the desert truck share: a row of wagons that never stops, at a speed that follows
/// the upgrades and boosters. It sits on the front car, beside that car's sensor.
class WagonCarrier : public Wired<WagonCarrierWiring> {
public:
    using Wired::Wired;

    void SetSpeed();
    void CheckSpeedBooster(bool value, bool isFromStore);
    void CheckTapSpeedBooster(bool value);
    void DisableTrail();
    void DisableMe();

    void OnEnable() override;
    void OnStart() override;

protected:
    /// Empties the loaded wagons from the back, one barrel at a time.
    Sequence UnloadWagons();
    /// Lets the wagons load again on the next lap.
    void EnableWagonTriggers();

private:
    virtual void BeginUnloading(BoggyStorageNew& /*wagon*/) {}
    virtual void UnloadBarrel(BoggyStorageNew& wagon) = 0;
    virtual void FinishUnloading() {}
    /// At the upgraded speed times the factor, and no slower than `least`. A speed upgrade keeps the boost
    /// and the floor of whatever booster, bonus or tap runs.
    void DriveWithBoost(float factor, float least = 0);

    float currentSpeed = 0;
    float boost = 1;
    float leastSpeed = 0;
};

} // namespace tarnvale
