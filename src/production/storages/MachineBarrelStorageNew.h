#pragma once

#include "production/storages/StorageNew.h"

#include <cstdint>

namespace tarnvale {

class MachineOperatorNew;
class Text;

struct MachineBarrelStorageWiring {
    /// Where the machine's throws start, and what they first aim at.
    Ref<Object> startPosition;
    Ref<Object> curveDefaultPosition;
    /// What barrels first aim at on their way to a carrier.
    Ref<Object> vehicleCurveDefaultPosition;
    Ref<Text> storageText = {};
    /// Off until the fourth barrel. Each style of a water machine has its own, which leaves with it.
    Ref<Object> helicopter = {};
};

/// The barrels beside a machine. Carriers find it by a collider on its object tagged `kStorageTag`.
class MachineBarrelStorageNew : public Wired<MachineBarrelStorageWiring, StorageNew> {
public:
    using Wired::Wired;

    /// The machine sets both as it starts. Only the wagon with the same number loads here.
    Ref<MachineOperatorNew> machineOperator;
    int boggyId = 0;

    /// The storage that a sensor has touched, if it is one.
    static MachineBarrelStorageNew* Behind(const Collider& touched);

    using StorageNew::AddBarrel;
    using StorageNew::RemoveBarrel;
    /// The machine throws one barrel in, which is paid as it lands.
    void AddBarrel();
    Object* RemoveBarrel() override;
    /// Shows the count, and tells the machine whether there is room.
    void SetStorageText();

    /// All that the machine has ever thrown in.
    std::int64_t BarrelsReceived() const { return barrelsReceived; }

    void OnEnable() override;

private:
    std::int64_t barrelsReceived = 0;
};

} // namespace tarnvale
