/*
 * Starts and ends the boosters that the game manager runs on timers: speed, golden and super.
 * Activation applies the effect, closes the offer panel, counts towards an achievement and
 * schedules the end. The speed bonus shares boostFactor with the longer booster that UpdateBooster
 * sets, and isBoostEnable decides which of them may write it.
 */
#include "core/economy/GameManagerNew.h"
#include "core/economy/SpeedBonus.h"
#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "progression/achievements/AchievementsManager.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale {
namespace {

// Takes the panel's hide method as a pointer to member, and does nothing when there is no panel
// manager.
void CloseOffer(void (BoostersUIManagerNew::*hide)()) {
    if (const auto& panels = GamePlayGuiNew::Instance->boosterUiManager)
        (*panels.*hide)();
}

} // namespace

void GameManagerNew::ActivateSpeedBooster() {
    SetBooster(kSpeedBonusFactor);
    tempBooster = true;
    Run(ResetSpeedBooster());
    CloseOffer(&BoostersUIManagerNew::HideSpeedBoosterPanel);
    EventManagerScript::SpeedBoosterIsUpdated(true, false);
    AchievementsManager::Count(AchievementType::SpeedBooster, AchievementsManager::SpeedBoosterAchievement);
}

Sequence GameManagerNew::ResetSpeedBooster() {
    co_await Seconds(kSpeedBonusSeconds);
    // Goes through SetBooster, so a booster that UpdateBooster set in the meantime keeps its
    // factor.
    SetBooster(1);
    tempBooster = false;
    EventManagerScript::SpeedBoosterIsUpdated(false, false);
}

void GameManagerNew::ActivateGoldenBooster() {
    CloseOffer(&BoostersUIManagerNew::HideGoldenBoosterPanel);
    // UpdateMoneyOnWorkDone multiplies by this factor, so it must go back to 1 when the time is
    // up.
    goldenEarningFactor = static_cast<float>(goldenRewardMultiplier);
    Run(ResetGoldenBooster());
    IsGoldenActive = true;
    goldenMaterialActiveMethod.Raise();
    AchievementsManager::Count(AchievementType::GoldenBooster, AchievementsManager::GoldenBoosterAchievement);
}

Sequence GameManagerNew::ResetGoldenBooster() {
    co_await Seconds(static_cast<float>(Preferences::Instance().golden_boost_time));
    goldenEarningFactor = 1;
    IsGoldenActive = false;
    goldenMaterialDisableMethod.Raise();
}

void GameManagerNew::ActivateSuperBooster() {
    superActivateMethod.Raise();
    CloseOffer(&BoostersUIManagerNew::HideSuperBoosterPanel);
    After(static_cast<float>(Preferences::Instance().super_boost_stay_time), [this] { DeactivateSuper(); });
    IsSuperActive = true;
    SoundManager::Instance->SetHighPitch();
    AchievementsManager::Count(AchievementType::SuperBooster, AchievementsManager::SuperBoosterAchievement);
}

void GameManagerNew::DeactivateSuper() {
    superDisableMethod.Raise();
    IsSuperActive = false;
    SoundManager::Instance->SetNormalPitch();
}

// Ignored while isBoostEnable is set: with a factor of 5 from UpdateBooster, neither the start nor
// the end of a speed bonus changes it.
void GameManagerNew::SetBooster(float bf) {
    if (!isBoostEnable)
        boostFactor = bf;
}

void GameManagerNew::UpdateBooster(int newBooster) {
    boostFactor = static_cast<float>(newBooster);
    isBoostEnable = true;
}

void GameManagerNew::HideBooster() {
    boostFactor = 1;
    isBoostEnable = false;
}

} // namespace tarnvale
