/*
 * Carries a rewarded video from click to reward. The coordinator tells each button whether a video
 * is there, which sets how the button looks and what a click does: ask for the video or show the
 * internet warning. When the video has been earned, Rewarded grants what the button's type stands
 * for, reports it and vibrates. The tuned pop-up mode decides whether a button without a video
 * stays live.
 */
#include "services/ads/RewardButton.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "progression/achievements/AchievementType.h"
#include "progression/achievements/AchievementsManager.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/doubleprofit/PermanentEarningBonus.h"
#include "progression/offline/OfflineBonusManager.h"
#include "progression/styles/MachineStyles.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline Sdks_Integration {
namespace {

constexpr float kRewardVibration = 5;

/// With the internet pop-up on, a button stays live without a video and asks the player to connect.
constexpr int kPopUpOff = 0;
constexpr int kPopUpOn = 1;

// Read on every call, so a changed setting counts from the next click or status check.
int PopUpMode() {
    return Preferences::Instance().is_show_internet_popup;
}

void GrantFreeGems() {
    const int gems = Preferences::Instance().gem_Reward;
    EventManagerScript::OnDiamondsUpdated(gems);
    AchievementsManager::Count(AchievementType::GemsFromShop, AchievementsManager::ShopGemsAchievement, gems);
}

// The vip, super, golden and speed cases also log events of their own, on top of the general one
// Rewarded sends: super_bonus gives its bonus event, the timed-bonus event and the rewarded-video
// event. Without a default, a compiler can warn when a new type has no case.
void Grant(RewardType type) {
    const Ref<GamePlayGuiNew>& gui = GamePlayGuiNew::Instance;
    switch (type) {
        using enum RewardType;
    case level_up_x5:
        return gui->levelUpPanel->GiveRewardWithRewardedVideo();
    case double_profit:
        return PermanentEarningBonus::Instance->RewardedToUser();
    case free_gems:
        return GrantFreeGems();
    case vip_bonus:
        gui->boosterUiManager->vipPanel->GiveRewardWithRewardedVideo();
        return AnalyticEvents::Log_vip_rewardEvent();
    case super_bonus:
        GameManagerNew::Instance->ActivateSuperBooster();
        return AnalyticEvents::Log_superBonus_getEvent();
    case golden_bonus:
        GameManagerNew::Instance->ActivateGoldenBooster();
        return AnalyticEvents::Log_goldenBonus_getEvent();
    case speed_bonus:
        GameManagerNew::Instance->ActivateSpeedBooster();
        return AnalyticEvents::Log_speedBonus_getEvent();
    case offline_bonus:
        return gui->offlineBonusManager->GetX5RewardWithRv();
    case profit_upgrade:
        return gui->UpdateEmployeeEarningWithAd();
    case speed_upgrade:
        return gui->UpdateEmployeeSpeedWithAd();
    case hiring_upgrade:
        return gui->UpdateEmployeeCountWithAd();
    case prestige_reward:
        return;
    // One call opens either chest, with true for the golden one.
    case silver_chest:
    case golden_chest:
        return MachineStyles::Instance->chestOpenPanel->OpenChest(type == golden_chest);
    }
}

} // namespace

// In mode 1 a click without a video brings the warning, and with one it goes to the coordinator.
// In mode 0 it goes there whatever rvLoaded says; for a value other than these two a click does
// nothing.
void RewardButton::WatchRewardedVideo() {
    if (PopUpMode() == kPopUpOn && !rvLoaded)
        GamePlayGuiNew::Instance->ShowInternetWarning();
    else if (PopUpMode() == kPopUpOn || PopUpMode() == kPopUpOff)
        AdsManager::instance->ShowRewardedVideo(*this);
}

void RewardButton::EnableMe() {
    myButton->SetInteractable(true);
    rvLoaded = true;
}

void RewardButton::DisableMe() {
    if (enableDisable)
        myButton->Owner().SetActive(false);
    else if (PopUpMode() == kPopUpOff)
        myButton->SetInteractable(false);
    // Cleared in every case: a button that pop-up mode keeps live then answers its next click with
    // the warning.
    rvLoaded = false;
}

void RewardButton::Rewarded() {
    Grant(myRewardType);
    // The double-profit bonus reports itself.
    if (myRewardType != RewardType::double_profit)
        AnalyticEvents::LogAd_rewarded_shownEvent(NameOf(myRewardType));
    if (SoundManager::Instance)
        SoundManager::Instance->PlayVibration(kRewardVibration, ImpactFeedback::Medium);
}

void RewardButton::OnStart() {
    if (PopUpMode() == kPopUpOn)
        myButton->SetInteractable(true);
}

} // namespace tarnvale::inline Sdks_Integration
