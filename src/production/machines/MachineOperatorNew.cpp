/*
 * Brings a machine onto the site and passes its barrels along. The start links the storage,
 * switches both objects on and joins the carriers and achievements, while the drill barrels are
 * made only once the machine has finished appearing. From then on one barrel at a time moves from
 * the pool to the holder and back, and finished barrels go to the storage or are paid at once.
 * Booster events change the trails and the barrels' material.
 */
#include "production/machines/MachineOperatorNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "production/Pace.h"
#include "production/barrels/BarrelsSystemNew.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "production/storages/MachineBarrelStorageNew.h"
#include "progression/achievements/AchievementType.h"
#include "progression/bonus/GoldenBoosterNew.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale {
namespace {

constexpr float kPopInSeconds = 0.5f;
constexpr int kDrillBarrels = 5;
/// Where a barrel that the storage has no room for is paid.
constexpr int kOverflowPayoutSlot = 1;

AchievementType AchievementOf(MachineType type) {
    using enum AchievementType;
    // `ByTerrain` takes its choices by reference, so the enumerators need named objects here. The
    // result is copied out before these go.
    const AchievementType land = LandMachine, desert = DesertMachine, water = WaterMachine;
    return ByTerrain(type, land, desert, water);
}

} // namespace

void MachineOperatorNew::StartMachineWithBar(Start start) {
    // Read first, because the barrels, their colour, the carriers' capacity and the achievement
    // are all chosen by this type.
    machineType = Ref<Locker>(Owner().Get<Locker>())->machineType;
    if (superCrab)
        superCrab->SetCurrentMachine(*this);
    barrelStorage->machineOperator = this;
    barrelStorage->boggyId = dataId;
    Owner().SetActive(true);
    barrelStorage->Owner().SetActive(true);

    if (popMachine)
        Tween::Scale(Owner(), 1.f, kPopInSeconds).With(Ease::OutBounce).OnComplete([this] {
            // With a bounce, the barrels arrive only when it ends. Until then the pool is empty
            // and `OnPool` returns without showing one.
            FinishAppearing();
        });
    else
        FinishAppearing();
    SoundManager::Instance->PlaMachineOpenSound();

    JoinProductionChain(start);
    // A booster may already be running when the machine starts, so its state is read here and not
    // left to the next event.
    CheckSpeedBooster(IsSpeedBoosterRunning(), false);
    if (superCrab && GameManagerNew::Instance->IsSuperActive)
        superCrab->Appear();
    onStarted.Raise();
}

void MachineOperatorNew::Retire() {
    // Stops a bounce that is still under way, so it does not go on scaling a retired machine.
    Tween::KillAll(Owner());
    Owner().SetActive(false);
    barrelStorage->Owner().SetActive(false);
    if (barrelStorage->helicopter)
        barrelStorage->helicopter->SetActive(false);
}

void MachineOperatorNew::OnPool() {
    if (listOfMoveAbleBarrels.IsEmpty())
        return;
    DrillBarel& barrel = listOfMoveAbleBarrels.Take();
    currentMoveBarrel = barrel.Owner();
    // The parent is set before the position and rotation, since the holder's local values only fit
    // under the holder's own parent.
    currentMoveBarrel->SetParent(*barrelHolderPosition->Parent());
    currentMoveBarrel->SetLocalPosition(barrelHolderPosition->LocalPosition())
        .SetLocalRotation(barrelHolderPosition->LocalRotation());
    barrel.OnPool();
}

void MachineOperatorNew::DeliverBarrel() {
    // Does nothing if no barrel was shown yet or the last one is already off, so a repeated call
    // is harmless.
    if (currentMoveBarrel && currentMoveBarrel->IsOn())
        currentMoveBarrel->SetActive(false).SetParent(Owner());
}

void MachineOperatorNew::AddBarrel() {
    if (storageIsFull)
        BarrelObjectNew::PayAt(barrelStorage->Slot(kOverflowPayoutSlot), machineType);
    else
        barrelStorage->AddBarrel();
}

void MachineOperatorNew::SpawnBarrels() {
    const BarrelsSystemNew& barrels = *BarrelsSystemNew::Instance;
    const auto& drillBarrel = ByTerrain(machineType, barrels.landMachineBarrel, barrels.desertMachineBarrel,
                                        barrels.waterMachineBarrel);
    listOfMoveAbleBarrels.Grow(Owner(), drillBarrel, "drill barrel", kDrillBarrels);
    const auto& golden = GoldenBoosterNew::Instance;
    // Dresses the new barrels for the booster's present state. When it is off, `UpdateMaterial`
    // ignores the material passed and uses the terrain's default.
    UpdateMaterial(golden ? golden->goldenMaterial : GetDefaultColor(),
                   GameManagerNew::Instance->IsGoldenActive);
}

void MachineOperatorNew::SetSpeedOnTapBoost() {
    // Runs in every `LateUpdate`, so a change of pace reaches the animation without an event.
    animator->speed = MachineSpeed();
}

void MachineOperatorNew::UpdateMaterial(const MaterialPtr& m, bool on) {
    for (const auto& barrel : listOfMoveAbleBarrels)
        barrel->UpdateMaterial(on ? m : GetDefaultColor());
}

void MachineOperatorNew::CheckSpeedBooster(bool on, bool /*isFromStore*/) {
    ShowBoosterTrails(trailEffect, on);
}

void MachineOperatorNew::CheckTapSpeedBooster(bool on) {
    if (!GameManagerNew::Instance->tempBooster)
        ShowTrails(trailEffect, on);
}

MaterialPtr MachineOperatorNew::GetDefaultColor() const {
    const MachinesHandlerNew& machines = *MachinesHandlerNew::Instance;
    return ByTerrain(machineType, machines.landDrillBarrelDefaultColor,
                     machines.desertDrillBarrelDefaultColor, machines.waterDrillBarrelDefaultColor);
}

void MachineOperatorNew::OnEnable() {
    Listen(EventManagerScript::OnTapSpeedBoosterPressed, &MachineOperatorNew::CheckTapSpeedBooster);
    Listen(EventManagerScript::SpeedBoosterUpdated, &MachineOperatorNew::CheckSpeedBooster);
    Listen(EventManagerScript::OnGoldenBoosterActive, &MachineOperatorNew::UpdateMaterial);
}

void MachineOperatorNew::FinishAppearing() {
    SpawnBarrels();
    if (pipeMeshRenderer)
        pipeMeshRenderer->material = BarrelsSystemNew::Instance->pipeTransparentMaterial;
    // The super machine may have been standing on the plot before this machine came.
    if (superCrab && superCrab->IsCovering())
        superCrab->ShrinkSimpleMachine();
}

void MachineOperatorNew::JoinProductionChain(Start start) {
    const auto& delivery = DeliverySystemNew::Instance;
    if (delivery && start == Start::New)
        delivery->AddCapacityFor(machineType);
    // `dataId` counts from 0 but the achievement from 1: the third machine of a terrain has
    // `dataId` 2 and reports 3.
    GameManagerNew::SetAchievementEvent(AchievementOf(machineType), dataId + 1);
    EventManagerScript::UpgradePressed();
    // Only the first land machine sets off the train, and it does so for an in-place start too.
    if (delivery && dataId == 0 && machineType == MachineType::LandMachine)
        delivery->TrainActive();
    ParticleManager::Instance->SpawnMachineTextParticles();
    BarrelsSystemNew::Instance->SpawnSuperBarrels();
}

} // namespace tarnvale
