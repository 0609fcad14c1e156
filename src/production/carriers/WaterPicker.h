#pragma once

#include "production/carriers/Picker.h"

#include <vector>

namespace tarnvale {

class AutoMoveAndRotate;

struct WaterPickerWiring {
    Ref<MachineBarrelStorageNew> machineStorage;
    /// The rotors.
    std::vector<Ref<AutoMoveAndRotate>> autoMoveAndRotate = {};
    /// Where on its loop it hovers over the storage, and over the refinery's intake.
    float heliPickValue = 0.45f;
    float heliDropValue = 1;
};

/// Flies one water machine's barrels to the refinery on a fixed loop.
class WaterPicker : public Wired<WaterPickerWiring, Picker> {
public:
    using Wired::Wired;

    void CheckSpeedBooster(bool value, bool isFromStore);
    void CheckTapSpeedBooster(bool value) override;
    Sequence WaitForLoading() { return StopToLoad(machineStorage); }
    Sequence WaitForUnLoadingOnRefineryStorage();

    void OnEnable() override;
    void OnStart() override;
    void Update() override;

private:
    bool _isGoingToPick = false;
    bool _isDropping = false;
};

} // namespace tarnvale
