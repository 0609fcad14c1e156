/*
 * Limits a desert picker's load by the desert pickers' capacity, whatever its storage type.
 */
#include "production/storages/PickerStorageDesert.h"

#include "production/carriers/DeliverySystemNew.h"

namespace tarnvale {

bool PickerStorageDesert::HasRoom() const {
    return !isStorageFull && countIndex < DeliverySystemNew::Instance->MaxDesertPickersCapacity();
}

} // namespace tarnvale
