#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "production/machines/Locker.h"

#include <vector>

namespace tarnvale {

class SuperMachineOperatorNew;
inline namespace NewGameScript {
class BottomScript;
}

/// The machines of one terrain in one style, in the order in which they unlock.
struct MachineMetaTypes {
    std::vector<Ref<Locker>> machineTypeList = {};
};

struct MachinesHandlerWiring {
    /// One entry for each style.
    std::vector<MachineMetaTypes> landMachineTypes = {};
    std::vector<MachineMetaTypes> desertMachineTypes = {};
    std::vector<MachineMetaTypes> waterMachineTypes = {};
    /// One for each plot.
    std::vector<Ref<SuperMachineOperatorNew>> crabSuperMachines = {};
    MaterialPtr landDrillBarrelDefaultColor = {};
    MaterialPtr desertDrillBarrelDefaultColor = {};
    MaterialPtr waterDrillBarrelDefaultColor = {};
    MaterialPtr oilGolden = {};
};

/// Decides which machines stand on the site, in which order they unlock and how many of them run. It stores
/// nothing: every launch rebuilds it from the upgrade levels and the styles.
class MachinesHandlerNew : public Wired<MachinesHandlerWiring> {
public:
    using Wired::Wired;

    static inline Ref<MachinesHandlerNew> Instance;

    /// The unlock order.
    std::vector<Ref<Locker>> allLockers;
    /// The index of the newest machine that is due; the number of lockers once all are behind it.
    int currentMachineUnlock = 0;
    /// Machines started in this scene, those at launch included. One that a style swap puts in the place of
    /// another is not counted.
    int machinesUnLockedAnalytics = 0;
    int stationsUnlockedAnalytics = 0;
    /// What each terrain's style multiplies a barrel's payout by.
    int landStyleCashBoost = 1;
    int sandStyleCashBoost = 1;
    int waterStyleCashBoost = 1;

    /// One of the three above. Any other kind throws.
    int& StyleCashBoost(MachineType type);
    /// The barrels that one machine's storage holds.
    static int CurrentMachinesCapacity() { return GetCurrentMachinesCapacity(); }
    static int GetCurrentMachinesCapacity();
    bool IsFirstSandMachineOn() const;
    bool IsFirstWaterMachineOn() const;

    /// Works out `currentMachineUnlock` from the upgrade levels.
    void SetMachinesCount();
    /// The index of the newest machine that the unlock bar has hired by the upgrade levels. The bar fills one
    /// upgrade after a machine has become due, so this may lag one behind `currentMachineUnlock`.
    static int LastHiredMachine();
    void HireUpgradeReward() { CapacityUpgrade(); }
    /// Hires the next machine if the unlock bar has filled.
    void CapacityUpgrade();
    void HireMachine();
    /// Rebuilds one terrain's machines in style `machineNo`.
    void UpdateMachineLockers(int machineNo, MachineType type);
    /// Shows machine `index` and the next one on the unlock bar.
    void SetBarIcons(int index);
    void CheckForChestGuide();

    /// For the start and the end of the super booster.
    void SuperActivate();
    void SuperDisable();

    void OnCreate() override;
    void OnStart() override;

private:
    using Lockers = std::vector<Ref<Locker>>;

    Sequence StartSavedMachines();
    Sequence SuperActive();
    Lockers TakeStyle(MachineType type, int machineNo);
    Lockers SetMachineType(MachineType type);
    void SetLockers();
    void ScheduleChestGuide(float seconds);
    bool IsMachineOn(int index) const;
    int LockerCount() const { return static_cast<int>(allLockers.size()); }

    Ref<BottomScript> bottomScript;
    /// The newest machine in the order that this scene has hired, or started at launch; -1 before the first.
    int lastHired = -1;
    Timer chestGuideCall;
    Timer superActivation;
};

} // namespace tarnvale
