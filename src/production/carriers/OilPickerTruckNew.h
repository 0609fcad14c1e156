#pragma once

#include "production/carriers/Picker.h"

namespace tarnvale {

struct OilPickerTruckWiring {
    /// A land truck drives past the export point.
    bool isLandTruck;
};

/// A truck that empties every machine storage it passes, and unloads at the export point or the refinery. It
/// shares its object with its sensor.
class OilPickerTruckNew : public Wired<OilPickerTruckWiring, Picker> {
public:
    using Wired::Wired;

    Sequence WaitForLoading() { return StopToLoad(_machinesStorage); }
    Sequence WaitForUnLoadingExportPoint();
    Sequence WaitForUnLoadingOnRefineryStorage();

    void StartTutorial();
    void StartCameraFollow();
    void TruckTutorialDone();
    static bool IsTruckTutorialIsDone();
    void StopMe();

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<MachineBarrelStorageNew> _machinesStorage;
    bool _isPlayingTutorial = false;
};

} // namespace tarnvale
