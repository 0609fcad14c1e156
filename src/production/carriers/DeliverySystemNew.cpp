/*
 * Keeps the loads and capacities of the train and the desert truck, and rewrites their texts when
 * a load changes, an upgrade is pressed or the train appears. Capacities are worked out on request
 * from the hiring level, a start value and what machines have added. The train's load is kept by
 * its handler and the truck's here; both change by signed amounts, so unloading passes a negative
 * one.
 */
#include "production/carriers/DeliverySystemNew.h"

#include "core/events/EventManagerScript.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "production/carriers/Capacity.h"
#include "production/carriers/TrackAnimationController.h"
#include "production/carriers/TrainHandlerNew.h"

namespace tarnvale {
namespace {

void AddOneMachine(int& capacity) {
    // The multiplier is added, not multiplied, and the sum stops at the limit of int instead of
    // overflowing.
    capacity = SaturateToInt(static_cast<double>(capacity) + Preferences::Instance().capacityMultiplier);
}

} // namespace

int DeliverySystemNew::MaxLandPickersCapacity() const {
    return CapacityAtHiringLevel(Preferences::Instance().pickersCapacityOnStart, landCapacityAdded);
}

int DeliverySystemNew::MaxDesertPickersCapacity() const {
    return CapacityAtHiringLevel(Preferences::Instance().desert_pickers_capacity_start, desertCapacityAdded);
}

int DeliverySystemNew::BarrelsOnTrain() const {
    // A missing handler counts as an empty train, so the text can be written before there is one.
    return trainHandler ? trainHandler->currentBarrelsCount : 0;
}

void DeliverySystemNew::AddCapacityFor(MachineType machine) {
    // A sand machine raises both capacities and a land machine only the land one: with a
    // multiplier of 2, that is 2 each or 2 for land. Other machines add nothing.
    if (machine == MachineType::SandMachine)
        AddOneMachine(desertCapacityAdded);
    if (machine == MachineType::SandMachine || machine == MachineType::LandMachine)
        AddOneMachine(landCapacityAdded);
}

void DeliverySystemNew::CountOnTrain(int change) {
    // The load is stored in the handler, so unlike BarrelsOnTrain this needs one to be set.
    trainHandler->currentBarrelsCount += change;
    UpdateCapacityTextTrain();
}

void DeliverySystemNew::CountOnDesertTruck(int change) {
    currentDesertCapacity += change;
    UpdateTruckDesertCapacityText();
}

Object& DeliverySystemNew::TrainUnloadingPoint() const {
    return *trainHandler->barrelSpawnPosition;
}

void DeliverySystemNew::UpdateCapacityTextTrain() {
    ShowCount(landStorageText, BarrelsOnTrain(), MaxLandPickersCapacity());
}

void DeliverySystemNew::UpdateTruckDesertCapacityText() {
    ShowCount(desertStorageText, currentDesertCapacity, MaxDesertPickersCapacity());
}

void DeliverySystemNew::SetCapacityText() {
    UpdateCapacityTextTrain();
    UpdateTruckDesertCapacityText();
}

void DeliverySystemNew::TrainActive() {
    // The tutorial must be past the train step, not merely at it. A train that is already on is
    // left alone, so repeated calls do no harm.
    if (!trainPicker || TutorialStep::Current() <= TutorialStep::kTrain || trainPicker->train->IsOn())
        return;
    trainPicker->Owner().SetActive(true);
    SetCapacityText();
}

void DeliverySystemNew::OnCreate() {
    if (!Instance)
        Instance = this;
}

void DeliverySystemNew::OnEnable() {
    Listen(EventManagerScript::OnUpgradePressed, &DeliverySystemNew::SetCapacityText);
}

} // namespace tarnvale
