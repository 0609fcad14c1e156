/*
 * Gives the coordinator the scene's reward buttons at start, then has it set them to match the
 * videos at hand.
 */
#include "services/ads/RvListManager.h"

#include "core/tuning/Preferences.h"
#include "services/ads/AdsManager.h"

namespace tarnvale {

void RvListManager::OnStart() {
    if (permanentBonus && Preferences::Instance().bonus_permanent_double == 1)
        myRewardedList.push_back(permanentBonus);
    if (!AdsManager::instance)
        return;
    // This copies the list, so the permanent bonus has to be added first, and buttons added later
    // do not reach the coordinator.
    AdsManager::instance->allRewardButtons = myRewardedList;
    AdsManager::instance->CheckButtonsStatus();
}

} // namespace tarnvale
