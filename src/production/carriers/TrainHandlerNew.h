#pragma once

#include "production/carriers/WagonCarrier.h"

namespace tarnvale {

struct TrainHandlerWiring {
    /// Where every barrel leaves for the refinery.
    Ref<Object> barrelSpawnPosition;
    /// The most that one wagon takes at the export point.
    int boggyMaxShowBarrels = 20;
};

/// The land train. It brings the land machines' barrels, and those of the export point, to the refinery.
/// Only an empty wagon takes barrels at the export point, so its loop leads there straight from the
/// refinery.
class TrainHandlerNew : public Wired<TrainHandlerWiring, WagonCarrier> {
public:
    using Wired::Wired;

    /// On all its wagons together.
    int currentBarrelsCount = 0;

    void WaitForLoadingFromExportPoint();
    Sequence WaitForUnLoadingOnRefineryStorage() { return UnloadWagons(); }

    void OnTriggerEnter(Collider& other) override;

private:
    void BeginUnloading(BoggyStorageNew& wagon) override;
    void UnloadBarrel(BoggyStorageNew& wagon) override;
    void FinishUnloading() override;
};

} // namespace tarnvale
