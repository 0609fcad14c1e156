/*
 * Turns an unlock into a machine start. Both ways in share one flag, so whichever comes first wins
 * and later calls do nothing, but only the ordinary start raises the machine count.
 */
#include "production/machines/MachineLocker.h"

#include "core/economy/GameManagerNew.h"
#include "production/machines/MachineOperatorNew.h"
#include "production/machines/MachinesHandlerNew.h"
#include "progression/achievements/AchievementType.h"

#include <utility>

namespace tarnvale {

void MachineLocker::StartProcess() {
    if (std::exchange(_isOn, true))
        return;
    machineOperator->StartMachineWithBar();
    ++MachinesHandlerNew::Instance->machinesUnLockedAnalytics;
    // Comes after the increment, so that the reported total includes this machine.
    SetEvent();
}

void MachineLocker::StartInPlace() {
    if (!std::exchange(_isOn, true))
        machineOperator->StartMachineWithBar(MachineOperatorNew::Start::InPlace);
}

void MachineLocker::SetEvent() {
    GameManagerNew::SetAchievementEvent(AchievementType::TotalMachines,
                                        MachinesHandlerNew::Instance->machinesUnLockedAnalytics);
}

} // namespace tarnvale
