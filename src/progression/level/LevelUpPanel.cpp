/*
 * Works out a level-up bonus when the panel opens and pays it in one of three ways: once on
 * closing, three times for gems, or by a tuned factor for a video. Each way also raises the level,
 * runs the free-gems and rating checks, and ends in PayAndClose.
 */
#include "progression/level/LevelUpPanel.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/Rewards.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr int kGemsMultiplier = 3;
constexpr int kPlainBursts = 1;
constexpr int kGemsBursts = 2;
constexpr int kVideoBursts = 3;
constexpr float kCrossButtonDelay = 1.5f;
constexpr float kCrossButtonPop = 0.5f;

int VideoMultiplier() {
    // A negative tuning value counts as 0, so the payout can't turn into a deduction.
    return std::max(Preferences::Instance().levelup_x_multiplier, 0);
}

} // namespace

void LevelUpPanel::OpenPanel() {
    // Kept for as long as the panel is open, so that the payout matches the amounts on the labels.
    levelUpBonusMoney = PercentOfUpgradesAverage(Preferences::Instance().level_up_bonus_multiplier);
    levelUpRewardText->text = "$ " + levelUpBonusMoney.ToString();
    levelUpRewardX3Text->text = RewardTimes(kGemsMultiplier).ToString();
    levelUpRewardX5Text->text = RewardTimes(VideoMultiplier()).ToString();
    directRewardText->text = levelUpRewardX5Text->text;
    xValueText->text = fmt::format("Get x{} with", VideoMultiplier());
    BasePanel::OpenPanel();
    hudScript->freeButton->SetActive(false);
}

void LevelUpPanel::ClosePanel() {
    hudScript->LevelUp();
    // The level is already raised here, so the rating check sees the new one: closing at level 4
    // checks 5, while the gems and video ways check 4.
    RunLevelChecks();
    PayAndClose(1, kPlainBursts);
}

void LevelUpPanel::GiveRewardWithRewardedVideo() {
    RunLevelChecks();
    hudScript->LevelUp();
    PayAndClose(VideoMultiplier(), kVideoBursts);
    AnalyticEvents::Log_levelUpRewarded_getEvent();
}

void LevelUpPanel::GiveRewardWithGems() {
    // Tested before anything changes, so a player short of gems still has the level due and the
    // bonus unpaid.
    if (GameManagerNew::Instance->totalDiamonds < gemRequiredToGetReward) {
        GamePlayGuiNew::Instance->ShowNotEnoughPanel();
        return;
    }
    RunLevelChecks();
    hudScript->LevelUp();
    GameManagerNew::Instance->DetectDiamonds(gemRequiredToGetReward);
    PayAndClose(kGemsMultiplier, kGemsBursts);
}

void LevelUpPanel::OnEnable() {
    crossButtonDelay = After(kCrossButtonDelay, [this] { ShowCrossButton(); });
}

Money LevelUpPanel::RewardTimes(int multiplier) const {
    return Money::Multiply(levelUpBonusMoney, multiplier);
}

void LevelUpPanel::RunLevelChecks() {
    GamePlayGuiNew::Instance->ActiveFreeGemsTab();
    hudScript->RateUsLevelUpCondition();
}

void LevelUpPanel::PayAndClose(int multiplier, int coinBursts) {
    GameManagerNew::Instance->UpdateMoneyInterval(RewardTimes(multiplier));
    // Calls the base directly, because this class's own ClosePanel would raise the level and pay
    // again.
    BasePanel::ClosePanel();
    ParticleManager::Instance->ShowCoinsParticle(coinBursts);
}

void LevelUpPanel::ShowCrossButton() {
    Tween::Scale(btnCloseLevelUp->SetActive(true), 1, kCrossButtonPop).With(Ease::OutBounce);
}

void LevelUpPanel::HideCrossButton() {
    // Both the waiting delay and a running pop must stop first, or they could show or enlarge the
    // button after it is hidden. The scale of 0 is where the next pop starts.
    crossButtonDelay.Cancel();
    Tween::KillAll(*btnCloseLevelUp);
    btnCloseLevelUp->SetActive(false).SetLocalScale(0);
}

} // namespace tarnvale
