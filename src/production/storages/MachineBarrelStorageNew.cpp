/*
 * Stores a machine's barrels and stops the machine while there is no room. Adding, removing and
 * upgrading all lead to SetStorageText, which shows the count and then halts or resumes the
 * machine.
 */
#include "production/storages/MachineBarrelStorageNew.h"

#include "core/events/EventManagerScript.h"
#include "production/Contacts.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/Capacity.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"

namespace tarnvale {
namespace {

constexpr int kBarrelsThatCallHelicopter = 4;

} // namespace

MachineBarrelStorageNew* MachineBarrelStorageNew::Behind(const Collider& touched) {
    return touched.tag == kStorageTag ? touched.Owner().GetInParents<MachineBarrelStorageNew>() : nullptr;
}

void MachineBarrelStorageNew::AddBarrel() {
    if (isStorageFull)
        return;
    // Chosen before the count goes up, so the flight and its slot number belong to this barrel.
    const int slot = NextSlot();
    BarrelsSystemNew::Instance->PoolBarrelParticle(*startPosition, Slot(slot), *curveDefaultPosition, *this,
                                                   slot, BarrelDrop::Machine, machineOperator->machineType,
                                                   true);
    // Counted at the start of the flight, so barrels still in the air already take up room.
    ++countIndex;
    ++barrelsReceived;
    SetStorageText();
    if (helicopter && countIndex >= kBarrelsThatCallHelicopter)
        helicopter->SetActive(true);
}

Object* MachineBarrelStorageNew::RemoveBarrel() {
    Object* start = TakeTopBarrel();
    SetStorageText();
    return start;
}

void MachineBarrelStorageNew::SetStorageText() {
    ShowCount(storageText, countIndex, MachinesHandlerNew::CurrentMachinesCapacity());
    // This must run before isStorageFull is read, so that the machine follows the present count.
    CheckMax();
    if (isStorageFull)
        machineOperator->StopMachineMovement();
    else
        machineOperator->NormalizeMachineMovement();
}

void MachineBarrelStorageNew::OnEnable() {
    StorageNew::OnEnable();
    // An upgrade may raise the capacity, and a stopped machine can then resume without a barrel
    // being taken.
    Listen(EventManagerScript::OnUpgradePressed, &MachineBarrelStorageNew::SetStorageText);
}

} // namespace tarnvale
