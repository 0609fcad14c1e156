#pragma once

#include "production/carriers/WagonCarrier.h"

namespace tarnvale {

/// The desert truck. It brings the desert machines' barrels to the export point.
class TruckHandlerDesert : public WagonCarrier {
public:
    using WagonCarrier::WagonCarrier;

    Sequence WaitForUnLoadingOnExportPoint() { return UnloadWagons(); }

    void OnTriggerEnter(Collider& other) override;

private:
    void UnloadBarrel(BoggyStorageNew& wagon) override;
};

} // namespace tarnvale
