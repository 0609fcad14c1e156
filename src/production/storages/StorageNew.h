#pragma once

#include "engine/scene/Component.h"
#include "production/Looks.h"

#include <vector>

namespace tarnvale {

class MachineBarrelStorageNew;

/// The role of a storage, which says when it is full. The train's wagons are `PickerStorageLand`; the desert
/// truck's wagons and a desert picker's load are `DesertTruckBogyStorage`.
enum class StorageTypeNew {
    MachineSortage,
    DesertTruckBogyStorage,
    PickerStorageLand,
    PickerStorageWater,
    ExportPointDesert
};

struct StorageWiring {
    StorageTypeNew storageType;
    /// The slots, in filling order, each at scale 1. Barrels beyond them share the last.
    std::vector<Ref<Object>> showBarrels;
    /// What turns golden.
    Renderers meshRenderers = {};
    Ref<ParticleSystem> goldenParticle = {};
};

/// A count of barrels and a row of slots that shows them. A kind of storage with wiring of its own takes this
/// one second: `object.Add<BoggyStorageNew>({...}, StorageWiring{...})`.
class StorageNew : public Wired<StorageWiring> {
public:
    using Wired::Wired;

    /// Barrels held, those still flying in included.
    int countIndex = 0;
    bool isStorageFull = false;

    /// A carrier's storage takes one barrel from a machine's, if there is one and there is room.
    virtual void AddBarrel(MachineBarrelStorageNew& /*otherStorage*/) {}
    /// Gives up one barrel, and returns where its next flight starts: nothing, if the storage is empty.
    virtual Object* RemoveBarrel();
    /// The same for a carrier whose barrels can leave from its engine.
    virtual Object* RemoveBarrel(bool /*isEngine*/) { return RemoveBarrel(); }

    /// Brings `isStorageFull` up to date.
    void CheckMax();
    /// Whether a barrel that lands in this slot still shows.
    bool IsShowBarrel(int index) const { return countIndex >= index; }
    int SlotCount() const { return static_cast<int>(showBarrels.size()); }
    /// The nearest slot that exists.
    Object& Slot(int index) const;

    void SetGolden(const MaterialPtr& m, bool flag);
    void NormalColor();
    void GoldenColor();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

protected:
    /// Where the next barrel goes.
    int NextSlot() const;
    /// Hides the top barrel and stops counting it.
    Object* TakeTopBarrel();
    /// Flies one barrel over from another storage, unpaid. False if that one is empty.
    bool LoadFrom(StorageNew& source, const Object& curveDefaultPosition);
};

} // namespace tarnvale
