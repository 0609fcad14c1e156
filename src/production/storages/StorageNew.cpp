/*
 * Keeps a count of barrels in step with a row of visible slots, and paints the storage golden or
 * normal. Loading takes a barrel from the source first, then flies it to the next slot here and
 * counts it. LoadFrom() leaves this storage's full flag alone, so its caller must run CheckMax()
 * afterwards, whereas RemoveBarrel() does that itself.
 */
#include "production/storages/StorageNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/tuning/NumberList.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/refinery/RefineryManager.h"

#include <algorithm>
#include <stdexcept>

namespace tarnvale {

Object* StorageNew::RemoveBarrel() {
    Object* start = TakeTopBarrel();
    CheckMax();
    return start;
}

void StorageNew::CheckMax() {
    // Only a machine's storage is judged by its own count. Desert and land carriers ask the
    // delivery system, and a water picker keeps its flag as it is.
    switch (storageType) {
    case StorageTypeNew::MachineSortage:
        isStorageFull = countIndex >= MachinesHandlerNew::CurrentMachinesCapacity();
        return;
    case StorageTypeNew::DesertTruckBogyStorage:
        isStorageFull = DeliverySystemNew::Instance->IsDesertTruckFull();
        return;
    case StorageTypeNew::PickerStorageLand:
        isStorageFull = DeliverySystemNew::Instance->IsTrainFull();
        return;
    case StorageTypeNew::PickerStorageWater:
        return;
    default:
        throw std::out_of_range("storageType: this kind of storage has no capacity test");
    }
}

Object& StorageNew::Slot(int index) const {
    return *ClampedEntry(showBarrels, index);
}

void StorageNew::SetGolden(const MaterialPtr& /*m*/, bool flag) {
    if (flag)
        GoldenColor();
    else
        NormalColor();
}

void StorageNew::NormalColor() {
    if (RefineryManager::Instance)
        Paint(meshRenderers, RefineryManager::Instance->defaultMaterial);
    SetPlaying(goldenParticle, false);
}

void StorageNew::GoldenColor() {
    if (RefineryManager::Instance)
        Paint(meshRenderers, RefineryManager::Instance->goldenMaterial);
    SetPlaying(goldenParticle, true);
}

void StorageNew::OnEnable() {
    Listen(EventManagerScript::OnGoldenBoosterActive, &StorageNew::SetGolden);
}

void StorageNew::OnCreate() {
    for (int slot = countIndex; slot < SlotCount(); ++slot)
        Slot(slot).SetActive(false);
}

void StorageNew::OnStart() {
    // The bonus may have begun before this storage was listening, so the current state is read
    // once.
    if (GameManagerNew::Instance->IsGoldenActive)
        GoldenColor();
}

int StorageNew::NextSlot() const {
    // With 12 slots and 15 barrels this gives 11, the last slot, so extra barrels still have a
    // place to land.
    return std::min(countIndex, SlotCount() - 1);
}

Object* StorageNew::TakeTopBarrel() {
    if (countIndex <= 0)
        return nullptr;
    return &Slot(--countIndex).SetActive(false);
}

bool StorageNew::LoadFrom(StorageNew& source, const Object& curveDefaultPosition) {
    // An empty source ends the load here, before anything is launched or counted.
    const Object* start = source.RemoveBarrel();
    if (!start)
        return false;
    const int slot = NextSlot();
    BarrelsSystemNew::Instance->PoolBarrelParticle(*start, Slot(slot), curveDefaultPosition, *this, slot,
                                                   BarrelDrop::Machine, MachineType::LandMachine, false);
    // Counted at launch, so a barrel sent before this one lands already aims at the next slot.
    ++countIndex;
    return true;
}

} // namespace tarnvale
