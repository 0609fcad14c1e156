#pragma once

#include "production/storages/StorageNew.h"

#include <cstdint>

namespace tarnvale::inline VirUzurUzovaro {

struct ExportPointWiring {
    /// What barrels first aim at on their way in, and on their way to the train.
    Ref<Object> curveDefaultPosition;
    Ref<Object> vehicleCurveDefaultPosition;
    /// Only for `SetCollider`: the trigger, and the shapes that it can take.
    Ref<Collider> exportCollider = {};
    Ref<Collider> truckCollider = {};
    std::vector<Ref<Collider>> trainCollider = {};
};

/// The depot where the desert's barrels wait for the train. It holds no more than it has slots. Carriers find
/// it by a collider tagged `kExportPointTag`.
class ExportPointDesert : public Wired<ExportPointWiring, StorageNew> {
public:
    using Wired::Wired;

    using StorageNew::AddBarrel;
    using StorageNew::RemoveBarrel;
    /// Takes one barrel off a desert carrier. With no slot left for it, the barrel is lost.
    void AddBarrel(StorageNew& otherStorage);
    Object* RemoveBarrel() override { return TakeTopBarrel(); }
    /// Shapes the trigger for the truck, or for the train at its current length.
    void SetCollider(bool isTrain);

    std::int64_t BarrelsDropped() const { return barrelsDropped; }

private:
    std::int64_t barrelsDropped = 0;
};

} // namespace tarnvale::inline VirUzurUzovaro
