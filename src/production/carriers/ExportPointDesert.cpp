/*
 * Takes barrels off a desert carrier into the depot's slots, and copies a wired collider's shape
 * onto the trigger.
 */
#include "production/carriers/ExportPointDesert.h"

#include "core/tuning/NumberList.h"
#include "engine/physics/Collider.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/machines/MachinesHandlerNew.h"

namespace tarnvale::inline VirUzurUzovaro {

void ExportPointDesert::AddBarrel(StorageNew& otherStorage) {
    const Object* start = otherStorage.RemoveBarrel();
    if (!start)
        return;
    // With every slot taken, the barrel has already left the carrier and still flies in, but only
    // `barrelsDropped` grows.
    const int slot = NextSlot();
    BarrelsSystemNew::Instance->PoolBarrelParticleExport(*start, Slot(slot), *curveDefaultPosition, *this,
                                                         slot);
    if (countIndex < SlotCount())
        ++countIndex;
    else
        ++barrelsDropped;
}

void ExportPointDesert::SetCollider(bool isTrain) {
    // Unlock number 3 asks for entry 2, as the list starts at 0.
    const Ref<Collider> shape =
        isTrain ? ClampedEntry(trainCollider, MachinesHandlerNew::Instance->currentMachineUnlock - 1)
                : truckCollider;
    exportCollider->centre = shape->centre;
    exportCollider->size = shape->size;
}

} // namespace tarnvale::inline VirUzurUzovaro
