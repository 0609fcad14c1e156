#pragma once

#include "production/storages/StorageNew.h"

namespace tarnvale {

inline namespace VirUzurUzovaro {
class ExportPointDesert;
}

struct BoggyStorageWiring {
    /// The load, off while the wagon is empty.
    Ref<Object> showObject;
    /// The wagon's sensor. It rests from a loading run until the carrier unloads.
    Ref<Collider> boxCollider;
};

/// A wagon of the land train or of the desert truck. It empties one machine's storage as it passes.
class BoggyStorageNew : public Wired<BoggyStorageWiring, StorageNew> {
public:
    using Wired::Wired;

    /// The machine that it serves. The carrier numbers its wagons from the front.
    int boggyId = 0;

    /// Loaded, or at least through a loading run since it was last unloaded.
    bool IsActive() const;
    void ShowMe();
    void HideMe();
    void DisableMe();

    void AddBarrel(MachineBarrelStorageNew& otherStorage) override;
    void AddBarrelToTruckBogies(MachineBarrelStorageNew& otherStorage);
    Sequence AddBarrelsFromExportPoint(Ref<ExportPointDesert> otherStorage, int amount);
    /// Off the desert truck.
    Object* RemoveBarrel() override;
    /// Off the train.
    Object* RemoveBarrel(bool isEngine) override;
    void ActiveTapTrainTutorial();

    void OnTriggerEnter(Collider& other) override;

private:
    Sequence ActiveMe(Ref<MachineBarrelStorageNew> storage);
    bool Load(StorageNew& source, const Object& curveDefaultPosition);
    Object* Unload();
};

} // namespace tarnvale
