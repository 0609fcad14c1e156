/*
 * Moves the double-profit bonus through three stored states: none, first grant and extended. A
 * grant advances the state, restarts the countdown and slides its panel in, and the countdown's
 * end comes back through StopEarningBooster, which returns to none. Independently of that, a
 * repeating timer raises a flag that lets Update start the reveal of the offer button.
 */
#include "progression/doubleprofit/PermanentEarningBonus.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/DataManager.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "progression/achievements/AchievementsManager.h"
#include "services/ads/RewardButton.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline Utilities {
namespace {

/// The stored state of the bonus.
enum State { kNoBonus, kFirstGranted, kExtended };

constexpr float kEarningFactor = 2;
constexpr int kExtensionSeconds = 900;
constexpr float kPanelHiddenX = -300;
constexpr float kPanelSlide = 0.25f;
constexpr float kRevealInterval = 5;
constexpr float kOfferScale = 1.2f;
constexpr float kLabelRefreshInterval = 3;

// Ends the slide in progress first, or the old and the new one would both pull at the panel's x.
Tween Slide(Object& panel, float x) {
    Tween::KillAll(panel);
    return Tween::MoveLocal(panel, Axis::X, x, kPanelSlide).With(Ease::OutBounce);
}

} // namespace

void PermanentEarningBonus::RewardedToUser() {
    // Read before the grant, which changes it: a first video finds kNoBonus and is logged as
    // "permanent 5", though the state is kFirstGranted afterwards.
    const int state = DataManager::BoosterPermanentState();
    DailyRewardedToUser();
    if (state == kNoBonus || state == kFirstGranted)
        AnalyticEvents::LogAd_rewarded_shownEvent(state == kNoBonus ? "permanent 5" : "permanent 15");
    AchievementsManager::Count(AchievementType::DoubleProfit, AchievementsManager::DoubleProfitAchievement);
    AnalyticEvents::Log_permanent_revenue_getEvent();
}

// A first grant runs for 300 seconds. A second adds 900 to what is left, so 120 seconds become
// 1020. Once extended, a further grant adds nothing and restarts the countdown with the time it
// had.
void PermanentEarningBonus::DailyRewardedToUser() {
    int seconds = timer->remainingTime;
    if (const int state = DataManager::BoosterPermanentState(); state == kNoBonus) {
        DataManager::SetBoosterPermanentState(kFirstGranted);
        seconds = PermanentEarningTimer::kDefaultSeconds;
    } else if (state == kFirstGranted) {
        DataManager::SetBoosterPermanentState(kExtended);
        // Added as doubles, so that a very large remaining time is capped instead of overflowing
        // an int.
        seconds = SaturateToInt(static_cast<double>(seconds) + kExtensionSeconds);
    }
    ShowEarningBooster();
    timer->StartTimer(seconds);
    permanentEarningButton->SetActive(false);
    UpdateLocalizedText();
    GameManagerNew::Instance->isEarningBoostEnable = true;
    GameManagerNew::Instance->permanentEarningFactor = kEarningFactor;
}

void PermanentEarningBonus::StopEarningBooster() {
    // The factor stays: the player has it with or without a bonus.
    GameManagerNew::Instance->isEarningBoostEnable = false;
    DataManager::SetBoosterPermanentState(kNoBonus);
    UpdateLocalizedText();
    Object& panel = *permanentEarningTimerImage;
    Slide(panel, kPanelHiddenX).OnComplete([&panel] { panel.SetActive(false); });
}

void PermanentEarningBonus::OnStart() {
    GameManagerNew& economy = *GameManagerNew::Instance;
    // The economy's flag decides here, not the stored state. A leftover kExtended would otherwise
    // keep CanOffer false with no countdown to end it.
    if (economy.isEarningBoostEnable)
        ShowEarningBooster();
    else
        DataManager::SetBoosterPermanentState(kNoBonus);
    timer->Owner().SetActive(economy.isEarningBoostEnable);
    economy.permanentEarningFactor = kEarningFactor;
    UpdateLocalizedText();
    Every(kRevealInterval, kRevealInterval, [this] { DelayEnable(); });
    AchievementsManager::Report(AchievementType::DoubleProfit, AchievementsManager::DoubleProfitAchievement);
}

void PermanentEarningBonus::Update() {
    // The flag is used up only when an attempt starts. While the offer can't be made it stays
    // raised, and the next frame checks again.
    if (!_flagLate || permanentEarningButton->IsOn() || !CanOffer())
        return;
    _flagLate = false;
    // The tween doubles as the delay before the reveal: 30 + 5 seconds at first, and 5 once
    // RevealOffer has set _startDelay to 0.
    Tween::Scale(*permanentEarningButton, kOfferScale, _startDelay + kRevealInterval).OnComplete([this] {
        RevealOffer();
    });
}

void PermanentEarningBonus::ShowEarningBooster() {
    Object& panel = *permanentEarningTimerImage;
    panel.SetActive(true).SetLocalPosition({kPanelHiddenX, panel.LocalPosition().y, 0});
    Slide(panel, 0);
}

void PermanentEarningBonus::UpdateLocalizedText() {
    // In the extended state neither label fits, so the text stays as it is.
    if (const int state = DataManager::BoosterPermanentState(); state == kNoBonus)
        For5Min();
    else if (state == kFirstGranted)
        Add15Min();
}

void PermanentEarningBonus::For5Min() {
    permanentBoosterTimer->text = "For 5 min";
}

void PermanentEarningBonus::Add15Min() {
    permanentBoosterTimer->text = "add 15min";
}

bool PermanentEarningBonus::CanOffer() const {
    const int popupMode = Preferences::Instance().is_show_internet_popup;
    const RewardButton* rewardButton = permanentEarningButton->Get<RewardButton>();
    // Mode 1 allows the offer without a loaded video, and mode 0 requires one. Any other value
    // rules the offer out.
    const bool canWatch = popupMode == 1 || (popupMode == 0 && rewardButton && rewardButton->rvLoaded);
    return canWatch && DataManager::BoosterPermanentState() <= kFirstGranted;
}

void PermanentEarningBonus::RevealOffer() {
    // The flag rises every 5 seconds, so more tweens can start while the first, of 35 seconds,
    // still runs. The one that finishes first drops the rest.
    Tween::KillAll(*permanentEarningButton);
    permanentEarningButton->SetActive(true).SetLocalScale(kOfferScale);
    if (Time::Now() - _lT >= kLabelRefreshInterval) {
        UpdateLocalizedText();
        _lT = Time::Now();
    }
    _startDelay = 0;
}

} // namespace tarnvale::inline Utilities
