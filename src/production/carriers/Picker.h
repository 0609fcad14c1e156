#pragma once

#include "engine/scene/Component.h"
#include "production/Looks.h"

#include <functional>

namespace tarnvale {

class MachineBarrelStorageNew;
class PathFollower;
class StorageNew;

struct PickerWiring {
    /// A looping follower.
    Ref<PathFollower> splineController;
    Ref<StorageNew> pickerStorage;
    Trails trailEffects = {};
    float startSpeed = 15;
    float speedIncrement = 0.1f;
};

/// What the helicopters and the picker trucks share: one load on a loop, and a stop wherever barrels change
/// hands. Each kind takes this wiring second: `object.Add<WaterPicker>({...}, PickerWiring{...})`.
class Picker : public Wired<PickerWiring> {
public:
    using Wired::Wired;

    void SetSpeed();
    virtual void CheckTapSpeedBooster(bool value);

    void OnEnable() override;
    void OnStart() override;

protected:
    void SetBoosted(bool boosted);
    /// Stops to move `count` barrels, if there are any, and goes on. Barrels that arrive during the stop wait
    /// for the next lap.
    Sequence StopFor(int count, std::function<void()> moveBarrel, std::function<void()> onLeaving = {});
    Sequence StopToLoad(Ref<MachineBarrelStorageNew> storage);

private:
    float _speed = 0;
    /// What the booster, bonus or tap that runs multiplies `_speed` by. A speed upgrade keeps it.
    float _boost = 1;
};

} // namespace tarnvale
