#include "production/machines/MachinesHandlerNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/TuningTable.h"
#include "engine/scene/Scenes.h"
#include "production/carriers/Capacity.h"
#include "production/machines/MachineLocker.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/SuperMachineOperatorNew.h"
#include "progression/styles/MachineStyles.h"
#include "progression/styles/MachineUpgrade.h"
#include "screen/camera/CameraController.h"
#include "screen/main/BottomScript.h"
#include "screen/main/GamePlayGuiNew.h"
#include "services/analytics/AnalyticEvents.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarnvale {
namespace {

constexpr float kSecondsBetweenMachines = 0.25f;
constexpr float kSecondsBetweenSuperMachines = 0.01f;
constexpr float kChestGuideAfterLaunch = 15;
constexpr float kChestGuideAfterHire = 2;
/// Three upgrades at their first level, and the tutorial's purchase, which hires every machine due by then.
constexpr int kLevelsAtFirstPurchase = 4;

/// As the tuning's unlock cycle spells them, in the order of `MachineType`.
constexpr std::array<std::string_view, 3> kTerrainNames{"land", "desert", "water"};

/// A cycle that names no terrain would leave the site without a machine for ever.
std::vector<std::string> UsableCycle(const std::string& cycle) {
    std::vector<std::string> names = SplitList(cycle);
    if (std::ranges::find_first_of(names, kTerrainNames) != names.end())
        return names;
    TuningEntry::Of(&Preferences::machines_unlock_names).ReportUnusable();
    return SplitList(Preferences::Defaults().machines_unlock_names);
}

/// Runs `arrived` once the camera has flown to the locker, or at once if there is nowhere to fly.
void ShowThen(const Locker& locker, std::function<void()> arrived) {
    const auto& camera = GameManagerNew::Instance->cameraController;
    if (camera && locker.cameraFocus)
        camera->HopTo(*locker.cameraFocus, std::move(arrived));
    else
        arrived();
}

} // namespace

int& MachinesHandlerNew::StyleCashBoost(MachineType type) {
    return ByTerrain(type, landStyleCashBoost, sandStyleCashBoost, waterStyleCashBoost);
}

int MachinesHandlerNew::GetCurrentMachinesCapacity() {
    return CapacityAtHiringLevel(Preferences::Instance().machinesCapacityOnStart);
}

bool MachinesHandlerNew::IsFirstSandMachineOn() const {
    return IsMachineOn(1);
}

bool MachinesHandlerNew::IsFirstWaterMachineOn() const {
    return IsMachineOn(2);
}

void MachinesHandlerNew::SetMachinesCount() {
    const int due =
        GameManagerNew::Instance->LevelSum() / Preferences::Divider(&Preferences::bar_mod_divider);
    currentMachineUnlock = std::min(due, LockerCount());
}

int MachinesHandlerNew::LastHiredMachine() {
    const int divider = Preferences::Divider(&Preferences::bar_mod_divider);
    const int levels = std::max(GameManagerNew::Instance->LevelSum(), 1);
    // The bar fills at the sums of the form k × divider + 1.
    const int lastFill = levels - (levels - 1) % divider;
    return std::max(lastFill, std::min(levels, kLevelsAtFirstPurchase)) / divider;
}

void MachinesHandlerNew::CapacityUpgrade() {
    if (std::exchange(GamePlayGuiNew::Instance->machineAvailable, false))
        HireMachine();
}

void MachinesHandlerNew::HireMachine() {
    ScheduleChestGuide(kChestGuideAfterHire);
    const int index = std::max(currentMachineUnlock, 0);
    if (index >= LockerCount())
        return;

    // Few upgrades to a machine, or a damaged save, can make several due by the tutorial's first purchase.
    if (TutorialStep::Current() == TutorialStep::kSpeed)
        for (int earlier = 0; earlier < index; ++earlier)
            allLockers[earlier]->StartProcess();
    // The launch's first bar update fills for the machine that the last upgrade before it hired.
    if (index <= lastHired)
        return;
    lastHired = index;

    const Locker& locker = *allLockers[index];
    if (locker.machineType == MachineType::PatrolStation)
        AnalyticEvents::Log_Process_UnlockEvent(std::to_string(stationsUnlockedAnalytics));
    else
        AnalyticEvents::Log_Machine_UnlockEvent(std::to_string(machinesUnLockedAnalytics));

    // By its place in the order, since a style swap may replace the locker while the camera is on its way.
    const auto start = [this, index] {
        allLockers[index]->StartProcess();
        SetBarIcons(index);
    };
    if (index == 0)
        start();
    else
        ShowThen(locker, start);
}

void MachinesHandlerNew::UpdateMachineLockers(int machineNo, MachineType type) {
    const Lockers replacements = TakeStyle(type, machineNo);
    auto next = replacements.begin();
    bool hasFlown = false;
    for (int index = 0; index < LockerCount() && next != replacements.end(); ++index) {
        if (allLockers[index]->machineType != type)
            continue;
        const Ref<Locker> old = std::exchange(allLockers[index], *next++);
        if (!old->Owner().IsActive())
            continue;
        const Ref<MachineOperatorNew> oldMachine = old->Owner().Get<MachineOperatorNew>();
        const auto swap = [this, index, oldMachine] {
            oldMachine->Retire();
            allLockers[index]->Owner().Get<MachineLocker>()->StartInPlace();
        };
        if (std::exchange(hasFlown, true))
            swap();
        else
            ShowThen(*allLockers[index], swap);
    }
}

void MachinesHandlerNew::SetBarIcons(int index) {
    if (bottomScript && !allLockers.empty())
        bottomScript->SetBarIcons(ClampedEntry(allLockers, index)->barIcon,
                                  ClampedEntry(allLockers, index + 1)->barIcon);
}

void MachinesHandlerNew::CheckForChestGuide() {
    if (MachineStyles::Instance)
        MachineStyles::Instance->CheckForChestGuide(currentMachineUnlock);
}

void MachinesHandlerNew::SuperActivate() {
    superActivation.Cancel();
    superActivation = Run(SuperActive());
}

void MachinesHandlerNew::SuperDisable() {
    superActivation.Cancel();
    for (const auto& superMachine : crabSuperMachines)
        superMachine->SuperDesertComplete();
}

void MachinesHandlerNew::OnCreate() {
    if (!Instance)
        Instance = this;
    bottomScript = Scenes::Current().Find<BottomScript>();
}

void MachinesHandlerNew::OnStart() {
    SetLockers();
    Run(StartSavedMachines());
}

Sequence MachinesHandlerNew::StartSavedMachines() {
    // Before this step the tutorial hires the first machine itself.
    if (TutorialStep::Current() >= TutorialStep::kCapacity) {
        SetMachinesCount();
        lastHired = std::min(LastHiredMachine(), LockerCount() - 1);
        for (int index = 0; index <= lastHired; ++index) {
            allLockers[index]->StartProcess();
            co_await Seconds(kSecondsBetweenMachines);
        }
    }
    SetBarIcons(std::max(currentMachineUnlock, 0));
    if (!MachineStyles::IsChestTutorialDone() && !chestGuideCall.IsPending())
        ScheduleChestGuide(kChestGuideAfterLaunch);
}

/// The tuning decides the unlock order, so the machines that run need not be the first of the list.
Sequence MachinesHandlerNew::SuperActive() {
    for (const auto& superMachine : crabSuperMachines)
        if (superMachine->Appear())
            co_await Seconds(kSecondsBetweenSuperMachines);
}

/// A style is handed out once, and there is no way back to an earlier one.
MachinesHandlerNew::Lockers MachinesHandlerNew::TakeStyle(MachineType type, int machineNo) {
    auto& styles = ByTerrain(type, landMachineTypes, desertMachineTypes, waterMachineTypes);
    const int wanted = std::min(std::max(machineNo, 0), static_cast<int>(styles.size()) - 1);
    Lockers lockers;
    for (int style = 0; style <= wanted; ++style)
        lockers = std::exchange(styles[style].machineTypeList, {});
    return lockers;
}

MachinesHandlerNew::Lockers MachinesHandlerNew::SetMachineType(MachineType type) {
    return TakeStyle(type, MachineStyles::Instance ? MachineStyles::Instance->Row(type).MachineNo() : 0);
}

void MachinesHandlerNew::SetLockers() {
    std::array terrains{SetMachineType(MachineType::LandMachine), SetMachineType(MachineType::SandMachine),
                        SetMachineType(MachineType::WaterMachine)};
    const std::string& cycle = Preferences::Instance().machines_unlock_names;
    if (cycle.empty()) {
        for (const Lockers& lockers : terrains)
            allLockers.insert(allLockers.end(), lockers.begin(), lockers.end());
        return;
    }

    const std::vector<std::string> machineUnlockOrderNames = UsableCycle(cycle);
    const std::size_t total = terrains[0].size() + terrains[1].size() + terrains[2].size();
    for (std::size_t step = 0; step < total; ++step) {
        const auto name =
            std::ranges::find(kTerrainNames, machineUnlockOrderNames[step % machineUnlockOrderNames.size()]);
        if (name == kTerrainNames.end())
            continue;
        if (Lockers& waiting = terrains[name - kTerrainNames.begin()]; !waiting.empty()) {
            allLockers.push_back(waiting.front());
            waiting.erase(waiting.begin());
        }
    }
}

void MachinesHandlerNew::ScheduleChestGuide(float seconds) {
    chestGuideCall.Cancel();
    chestGuideCall = After(seconds, [this] { CheckForChestGuide(); });
}

bool MachinesHandlerNew::IsMachineOn(int index) const {
    return index < LockerCount() && allLockers[index]->Owner().IsActive();
}

} // namespace tarnvale
