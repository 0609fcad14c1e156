/*
 * Takes at most one barrel per call from a machine's storage, and then updates the full flag,
 * which the next call's room test reads.
 */
#include "production/storages/PickerStorageNew.h"

#include "production/carriers/DeliverySystemNew.h"
#include "production/storages/MachineBarrelStorageNew.h"

#include <stdexcept>

namespace tarnvale {

void PickerStorageNew::AddBarrel(MachineBarrelStorageNew& otherStorage) {
    if (HasRoom())
        LoadFrom(otherStorage, *otherStorage.vehicleCurveDefaultPosition);
    // Runs even when nothing was loaded, or a flag once set for a land picker would go on refusing
    // barrels.
    CheckMax();
}

bool PickerStorageNew::HasRoom() const {
    if (storageType == StorageTypeNew::PickerStorageWater)
        return true;
    if (storageType != StorageTypeNew::PickerStorageLand)
        throw std::out_of_range("storageType: a picker carries for the land or for the water");
    return !isStorageFull && countIndex < DeliverySystemNew::Instance->MaxLandPickersCapacity();
}

} // namespace tarnvale
