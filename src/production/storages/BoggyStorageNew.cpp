/*
 * Moves barrels in and out of a wagon and keeps the carrier's total in DeliverySystemNew in step.
 * A touch on the storage of the machine with the wagon's number starts ActiveMe, which loads
 * barrel by barrel and pauses between batches. Load and Unload handle the wagon itself, while
 * their callers count the barrel on the train or the desert truck, so each caller must match its
 * carrier.
 */
#include "production/storages/BoggyStorageNew.h"

#include "core/economy/GameManagerNew.h"
#include "engine/physics/Collider.h"
#include "production/Pace.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/ExportPointDesert.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "screen/camera/CameraController.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {
namespace {

constexpr float kTapHintDelay = 0.5f;

// If StepsPerFrame gives 3, the pause comes after barrels 3, 6 and 9.
bool IsPauseDue(int barrelsTaken) {
    return barrelsTaken % StepsPerFrame(BarrelsSystemNew::Instance->BarrelsMoveDelay()) == 0;
}

} // namespace

bool BoggyStorageNew::IsActive() const {
    return showObject->IsOn();
}

void BoggyStorageNew::ShowMe() {
    showObject->SetActive(true);
    if (GameManagerNew::Instance->IsGoldenActive)
        SetPlaying(goldenParticle, true);
}

void BoggyStorageNew::HideMe() {
    showObject->SetActive(false);
    SetAllActive(showBarrels, false);
    SetPlaying(goldenParticle, false);
}

void BoggyStorageNew::DisableMe() {
    Owner().SetActive(false);
}

void BoggyStorageNew::AddBarrel(MachineBarrelStorageNew& otherStorage) {
    DeliverySystemNew& delivery = *DeliverySystemNew::Instance;
    // The order matters: a full train takes nothing from the machine, and a barrel is counted only
    // if Load really moved it.
    if (!delivery.IsTrainFull() && Load(otherStorage, *otherStorage.vehicleCurveDefaultPosition))
        delivery.CountOnTrain(1);
    CheckMax();
}

void BoggyStorageNew::AddBarrelToTruckBogies(MachineBarrelStorageNew& otherStorage) {
    DeliverySystemNew& delivery = *DeliverySystemNew::Instance;
    if (!delivery.IsDesertTruckFull() && Load(otherStorage, *otherStorage.vehicleCurveDefaultPosition))
        delivery.CountOnDesertTruck(1);
    CheckMax();
}

Sequence BoggyStorageNew::AddBarrelsFromExportPoint(Ref<ExportPointDesert> otherStorage, int amount) {
    // Ends at the amount asked for or at the first barrel that cannot be loaded. Unlike AddBarrel,
    // it does not ask whether the train is full, so the amount is the limit.
    for (int taken = 0; taken < amount && Load(*otherStorage, *otherStorage->vehicleCurveDefaultPosition);
         ++taken) {
        DeliverySystemNew::Instance->CountOnTrain(1);
        if (IsPauseDue(taken + 1))
            co_await Seconds(BarrelsSystemNew::Instance->BarrelsMoveDelay());
    }
    CheckMax();
}

Object* BoggyStorageNew::RemoveBarrel() {
    Object* start = Unload();
    // An empty wagon gives null and must not lower the truck's total.
    if (start)
        DeliverySystemNew::Instance->CountOnDesertTruck(-1);
    CheckMax();
    return start;
}

Object* BoggyStorageNew::RemoveBarrel(bool isEngine) {
    DeliverySystemNew& delivery = *DeliverySystemNew::Instance;
    Object* start = Unload();
    if (start)
        delivery.CountOnTrain(-1);
    CheckMax();
    // For the engine, the flight starts at the train's unloading point instead of the barrel's
    // slot. Null is kept, so the caller can still tell that the wagon was empty.
    return start && isEngine ? &delivery.TrainUnloadingPoint() : start;
}

void BoggyStorageNew::ActiveTapTrainTutorial() {
    if (boggyId == 0 && GameTutorialLatest::Instance &&
        GameManagerNew::Instance->cameraController->isCameraFollowing)
        GameTutorialLatest::Instance->ShowTapTutorialTrain();
}

void BoggyStorageNew::OnTriggerEnter(Collider& other) {
    if (auto* storage = MachineBarrelStorageNew::Behind(other); storage && storage->boggyId == boggyId)
        Run(ActiveMe(storage));
}

Sequence BoggyStorageNew::ActiveMe(Ref<MachineBarrelStorageNew> storage) {
    // Switched off before the first pause, so that another touch cannot start a second run
    // alongside this one.
    boxCollider->SetEnabled(false);
    ShowMe();
    // The count is read once, so barrels that the machine adds during the run do not prolong it.
    // With 5 waiting there are five attempts, even if the carrier fills up after three.
    for (int taken = 0, waiting = storage->countIndex; taken < waiting; ++taken) {
        if (storageType == StorageTypeNew::DesertTruckBogyStorage)
            AddBarrelToTruckBogies(*storage);
        else
            AddBarrel(*storage);
        if (IsPauseDue(taken + 1))
            co_await Seconds(BarrelsSystemNew::Instance->BarrelsMoveDelay());
    }
    After(kTapHintDelay, [this] { ActiveTapTrainTutorial(); });
}

bool BoggyStorageNew::Load(StorageNew& source, const Object& curveDefaultPosition) {
    if (!LoadFrom(source, curveDefaultPosition))
        return false;
    // At high speed an unloading can empty the wagon, and hide it, in the middle of a loading run.
    if (!IsActive())
        ShowMe();
    return true;
}

// With ten slots, a count of 12 drops to 11 here and Slot(11) is returned, while a count of 9 goes
// through TakeTopBarrel.
Object* BoggyStorageNew::Unload() {
    if (countIndex <= 0)
        return nullptr;
    // The last slot stands for every barrel beyond it.
    Object* start = countIndex < SlotCount() ? TakeTopBarrel() : &Slot(--countIndex);
    if (countIndex == 0)
        HideMe();
    return start;
}

} // namespace tarnvale
