/*
 * Runs the rotation of timed bonus buttons. OnStart fills the list from the tuning and, on the
 * first start of a launch, schedules the flag that opens the rotation. Update then waits for that
 * flag, an ad where required and the interval before it shows a button and closes the flag again;
 * ResetDelay reopens it once the button runs out.
 */
#include "progression/bonus/InGameBooster.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/time/Time.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "services/ads/AdsManager.h"

namespace tarnvale::inline Managers {
namespace {

bool IsVideoLoaded() {
    if (!AdsManager::instance || AdsManager::instance->allRewardButtons.empty())
        return false;
    const Ref<RewardButton>& first = AdsManager::instance->allRewardButtons.front();
    return first && first->rvLoaded;
}

} // namespace

void InGameBooster::SetLastShownTime() {
    lastShownTime = Time::Now();
}

void InGameBooster::ResetDelay() {
    _flagDelay = true;
    _lastEnabled = false;
}

void InGameBooster::ShowBonus() {
    if (inLoopBonuses.empty())
        return;
    const auto next = [this]() -> ButtonScript& {
        // Returns the old index and stores the next one: with three buttons, 2 is used and 0 kept.
        return *inLoopBonuses[std::exchange(_bonusShowIndex, (_bonusShowIndex + 1) % inLoopBonuses.size())];
    };
    ButtonScript& due = next();
    // The speed bonus would add nothing to a shop booster, so it loses its turn.
    (due.isSpeedBooster && GameManagerNew::Instance->isBoostEnable ? next() : due).ShowButton();
}

void InGameBooster::OnStart() {
    const Preferences& tuning = Preferences::Instance();
    if (_sessionCheck)
        After(static_cast<float>(tuning.bonus_timed_first_delay), InitTimedBonuses);
    // Both flags outlast a reload, so a button that was up before it would otherwise leave the
    // rotation closed.
    if (_lastEnabled)
        _flagDelay = true;
    AssignBoostersToList();
    extraInterval = tuning.bonus_timed_frequency_factor_vip;
}

void InGameBooster::Update() {
    const Preferences& tuning = Preferences::Instance();
    if (GameTutorialLatest::Instance || !_flagDelay || inLoopBonuses.empty())
        return;
    if (tuning.is_show_internet_popup == 0 && !IsVideoLoaded())
        return;
    // As lastShownTime starts at 30, a frequency of 60 and an extra of 20 allow the first bonus at
    // 110.
    if (Time::Now() - lastShownTime < tuning.bonus_timed_frequency + extraInterval)
        return;
    ShowBonus();
    _flagDelay = false;
    _lastEnabled = true;
    SetLastShownTime();
}

void InGameBooster::InitTimedBonuses() {
    // Not sooner: a reload of the scene during the first delay would leave the launch with no bonus at all.
    _sessionCheck = false;
    _flagDelay = true;
}

void InGameBooster::AssignBoostersToList() {
    const Preferences& tuning = Preferences::Instance();
    if (tuning.bonus_super == 1)
        inLoopBonuses.push_back(superBoosterNew);
    if (tuning.bonus_speed == 1)
        inLoopBonuses.push_back(speedBoosterNew);
    if (tuning.bonus_golden == 1)
        inLoopBonuses.push_back(goldenBoosterNew);
}

} // namespace tarnvale::inline Managers
