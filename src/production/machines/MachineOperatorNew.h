#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "production/Looks.h"
#include "production/machines/DrillBarel.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

class Animator;
class MachineBarrelStorageNew;
class SuperMachineOperatorNew;

struct MachineOperatorWiring {
    /// Its clip's events go to a `MoneyIncreamentNew`.
    Ref<Animator> animator;
    /// On an object of its own outside the machine's, off until the machine starts.
    Ref<MachineBarrelStorageNew> barrelStorage;
    /// The machine's number on its terrain, from 0, and the same in every style. It picks the wagon.
    int dataId;
    /// The drill barrel is shown in this object's place, riding on this object's parent.
    Ref<Object> barrelHolderPosition;
    /// If set, the machine bounces up to full size from the scale that the scene left it at.
    Ref<Object> popMachine = {};
    Ref<MeshRenderer> pipeMeshRenderer = {};
    Trails trailEffect = {};
    /// The styles of one plot share theirs.
    Ref<SuperMachineOperatorNew> superCrab = {};
};

/// Runs one machine: keeps its animation at the right speed, and hands each finished barrel to its storage.
/// It shares its object with a `MachineLocker`.
class MachineOperatorNew : public Wired<MachineOperatorWiring> {
public:
    using Wired::Wired;

    /// For what comes and goes with the machine, such as the marks of an empty plot.
    Event<> onStarted;
    /// Taken from the locker at the start.
    MachineType machineType = MachineType::LandMachine;
    bool storageIsFull = false;

    /// A machine that takes another style's place adds no room on the carriers.
    enum class Start { New, InPlace };
    void StartMachineWithBar(Start start = Start::New);
    /// Takes the machine, its storage and its helicopter off the site, to make room for another style.
    void Retire();

    /// Shows the next drill barrel on the holder.
    void OnPool();
    /// Takes it off again.
    void DeliverBarrel();
    /// Throws a finished barrel into the storage or, if that is full, pays it on the spot.
    void AddBarrel();

    /// A machine with a full storage keeps cycling; it only shows and throws no barrels.
    void StopMachineMovement() { storageIsFull = true; }
    void NormalizeMachineMovement() { storageIsFull = false; }

    void SpawnBarrels();
    void SetSpeedOnTapBoost();
    void UpdateMaterial(const MaterialPtr& m, bool on);
    void CheckSpeedBooster(bool on, bool isFromStore);
    void CheckTapSpeedBooster(bool on);
    MaterialPtr GetDefaultColor() const;

    void OnEnable() override;
    void LateUpdate() override { SetSpeedOnTapBoost(); }

private:
    void FinishAppearing();
    void JoinProductionChain(Start start);

    Pool<DrillBarel> listOfMoveAbleBarrels;
    Ref<Object> currentMoveBarrel;
};

} // namespace tarnvale
