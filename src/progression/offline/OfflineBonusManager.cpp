/*
 * Turns time away from the game into an offer of money. Leaving stores the moment; coming back, or
 * the start of the scene, adds the elapsed time to a stored total, and the total is priced in
 * average upgrade costs when the offer is shown. An offer that finds a chest or another panel in
 * its way is tried again later, by a timer or when the pop-up stack empties. Closing the offer,
 * paid or not, sets the total back to zero.
 */
#include "progression/offline/OfflineBonusManager.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/DataManager.h"
#include "core/state/Stored.h"
#include "core/time/DateText.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "platform/Platform.h"
#include "progression/Rewards.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale::inline Managers {
namespace {

const StoredText kLeftAt{"OfflineGetRewardString"};
const StoredFloat kUnansweredSeconds{"OfflineUnansweredSeconds"};

// Bounds the total both when it is read back and when an absence is added, so a clock set far
// ahead cannot grow it further.
constexpr float kMostSeconds = 1e9f;
constexpr int kGemsMultiplier = 3;
constexpr int kVideoMultiplier = 5;
constexpr int kCoinBursts = 2;
constexpr float kChestRetry = 1;

Moment Now() {
    return Platform::Current().clock.Now();
}

bool IsTunedOn() {
    return Preferences::Instance().is_offline_earning_active != 0;
}

// Asked when an absence is counted and again when an offer is made. An absence that ends while
// this is false is dropped, because EndAbsence has already moved the stored moment on.
bool CanEarn() {
    return IsTunedOn() && Preferences::Instance().session_count != 1 && !GameTutorialLatest::Instance;
}

/// How many average upgrade prices the time is worth.
double PricesEarned(Ticks away) {
    // A negative limit counts as zero, so that the capped branch cannot yield a negative reward.
    const float limitHours = std::max(Preferences::Instance().offline_max_limit_hours, 0.f);
    const float minutesPerPrice = Preferences::Divider(&Preferences::offline_per_min_factor);
    // With a limit of 2 hours and 10 minutes per price, 1 hour earns 3600 / 60 / 10 = 6 prices,
    // and 5 hours earn the capped 2 * 60 / 10 = 12.
    if (TotalHours(away) <= limitHours)
        return TotalSeconds(away) / 60 / minutesPerPrice;
    return limitHours * 60 / minutesPerPrice;
}

} // namespace

void OfflineBonusManager::ShowOfflineEarning(float delay) {
    After(delay, [this] { CalculateOfflineReward(); });
}

void OfflineBonusManager::CalculateOfflineReward() {
    isWaitingForStack = false;
    if (!CanEarn() || timer == Ticks::zero())
        return;

    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    // The offer is already up, so a further absence only refreshes its figures and does not push
    // the panel again.
    if (offlinePanel->Owner().IsOn()) {
        ShowAmounts();
    } else if (GameManagerNew::Instance->isChestPanelOpen) {
        // An open chest may be off the stack, and then nothing tells of its end.
        ShowOfflineEarning(kChestRetry);
    } else if (!gui.IsScreenFree()) {
        // The stack handler added in OnStart calls this method again.
        isWaitingForStack = true;
    } else {
        ShowAmounts();
        gui.ShowPopUp(*offlinePanel);
    }
}

void OfflineBonusManager::OnOfflineBackButtonClick() {
    Collect(1);
}

void OfflineBonusManager::GetX5RewardWithRv() {
    Collect(kVideoMultiplier);
}

void OfflineBonusManager::GetX3RewardWithGems() {
    if (GameManagerNew::Instance->totalDiamonds < gemsRequiredToGetReward) {
        GamePlayGuiNew::Instance->ShowNotEnoughPanel();
        return;
    }
    // The balance has been checked by now. With too few gems nothing is collected and the time
    // stays unanswered.
    Collect(kGemsMultiplier);
    GameManagerNew::Instance->DetectDiamonds(gemsRequiredToGetReward);
}

void OfflineBonusManager::ClosePanel() {
    SetUnansweredTime(Ticks::zero());
    CloseIfShown(*offlinePanel);
}

void OfflineBonusManager::UpdateMoney(Money money) {
    GameManagerNew::Instance->UpdateMoneyInterval(money);
}

void OfflineBonusManager::OnCreate() {
    timer = SecondsToTicks(kUnansweredSeconds.GetWithin(0, kMostSeconds));
}

void OfflineBonusManager::OnStart() {
    DataManager::SetShowOfflineEarningAfterVideoAdd(1);
    GamePlayGuiNew::Instance->onStackEmptied.Add(*this, [this] {
        if (isWaitingForStack)
            CalculateOfflineReward();
    });
    // Counts the absence but makes no offer; that is left to a later call.
    EndAbsence();
}

// Focus and pause both lead here, so one departure may be reported twice; isAway lets only the
// first store the moment. A return counts the time even when the flag below holds back the offer.
void OfflineBonusManager::LeaveOrReturn(bool isLeaving) {
    if (isLeaving) {
        SaveOfflineTime();
        return;
    }
    EndAbsence();
    if (DataManager::ShowOfflineEarningAfterVideoAdd() == 1)
        CalculateOfflineReward();
}

void OfflineBonusManager::SaveOfflineTime() {
    // A game that is closed from the background has been left since it went there.
    if (!std::exchange(*isAway, true) && IsTunedOn())
        kLeftAt.Set(DateText::RoundTrip(Now()));
}

void OfflineBonusManager::EndAbsence() {
    if (!std::exchange(*isAway, false) || !IsTunedOn())
        return;
    const std::string leftAtText = kLeftAt.Get();
    if (leftAtText.empty())
        return;
    const std::optional<Moment> leftAt = DateText::ParseRoundTrip(leftAtText);
    // The unreadable text stays until the next departure overwrites it.
    if (!leftAt) {
        ReportUnreadable(kLeftAt.Key());
        return;
    }
    // Moved on, so that this absence is not found again after a crash.
    kLeftAt.Set(DateText::RoundTrip(Now()));
    // Short absences are not added up: with a minimum of 30, two of 20 seconds count for nothing,
    // while 90 seconds on top of 600 give 690.
    if (const Ticks away = Now() - *leftAt; CanEarn() && TotalSeconds(away) >= minimumTimeToShowOfflineReward)
        SetUnansweredTime(std::min(timer + away, SecondsToTicks(kMostSeconds)));
}

void OfflineBonusManager::SetUnansweredTime(Ticks time) {
    timer = time;
    kUnansweredSeconds.Set(static_cast<float>(TotalSeconds(time)));
}

// Prices the whole total anew at each showing. Collect pays from the same offlineMoney, so the
// payout matches the figures on the panel.
void OfflineBonusManager::ShowAmounts() {
    offlineMoney = Money::Multiply(GameManagerNew::Instance->GetUpgradesAverage(), PricesEarned(timer));
    offlineRewardText->text = "$ " + offlineMoney.ToString();
    offlineX3RewardText->text = Money::Multiply(offlineMoney, kGemsMultiplier).ToString();
    offlineX5RewardText->text = Money::Multiply(offlineMoney, kVideoMultiplier).ToString();
    directX5RewardText->text = offlineX5RewardText->text;
}

void OfflineBonusManager::Collect(int multiplier) {
    // Closing clears the time but leaves offlineMoney, which is still needed for the payout and is
    // reset only after it.
    ClosePanel();
    UpdateMoney(Money::Multiply(offlineMoney, multiplier));
    offlineMoney.ResetMoney();
    ParticleManager::Instance->ShowCoinsParticle(kCoinBursts);
}

} // namespace tarnvale::inline Managers
