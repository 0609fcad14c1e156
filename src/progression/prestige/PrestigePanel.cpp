/*
 * Carries out the player's choice of reset: it stores a number for the reset or adds gems, then
 * loads the reset scene in the background. Which of the two reset buttons shows is settled once,
 * at creation, from the current prestige multiplier. Hiding the main screen's button also ends its
 * attention animation for good.
 */
#include "progression/prestige/PrestigePanel.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/DataManager.h"
#include "core/state/Stored.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "screen/loading/LoadingScene.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

const StoredFlag kWasAnimated{"IsPrestigeAnimatedFirstTime"};
const StoredInt kPrestigeSet{"PrestigeSet"};

/// From this multiplier on, the reset offers gems in place of lower costs.
constexpr float kGemsFromMultiplier = 0.8f;
constexpr float kGemsResetDelay = 0.2f;

} // namespace

bool PrestigePanel::WasButtonNoticed() {
    return kWasAnimated.Get();
}

void PrestigePanel::OpenPanel() {
    BasePanel::OpenPanel();
    if (isChoiceBased)
        HidePrestigeButton();
}

void PrestigePanel::ClosePanel() {
    BasePanel::ClosePanel();
    if (isChoiceBased)
        ShowPrestigeButton();
}

void PrestigePanel::ShowPrestigeButton() {
    prestigeButton->SetActive(true);
}

void PrestigePanel::HidePrestigeButton() {
    // The reference is null after the first removal, so the animation is stopped and the flag
    // stored just once per panel object.
    if (attentionAnimation) {
        RemoveAttentionAnimation();
        kWasAnimated.Set(true);
    }
    prestigeButton->SetActive(false);
}

void PrestigePanel::ResetGame() {
    kPrestigeSet.Set(1);
    LoadResetScene();
}

void PrestigePanel::ResetGameWithGems() {
    int& gems = GameManagerNew::Instance->totalDiamonds;
    // Added as doubles and then held to the int range, so a balance near the limit stays there and
    // does not wrap to a negative one. The gems are credited at once; only the scene load waits.
    gems = SaturateToInt(static_cast<double>(gems) + gemsAmount);
    After(kGemsResetDelay, LoadResetScene);
}

void PrestigePanel::Get20PercentOff() {
    // A choice-based panel stores the deduction in tens of percent, so 20 becomes 2 and 30 becomes
    // 3.
    kPrestigeSet.Set(isChoiceBased ? Preferences::Instance().prestige_cost_deduction / 10 : 2);
    LoadResetScene();
}

void PrestigePanel::LoadResetScene() {
    if (LoadingScene::Instance)
        LoadingScene::Instance->ActiveMe();
    Scenes::Current().LoadInBackground("ResetScene");
}

void PrestigePanel::OnCreate() {
    const bool offersGems = DataManager::PrestigeMultiplier() >= kGemsFromMultiplier;
    costButton->SetActive(!offersGems);
    gemsButton->SetActive(offersGems);
    costText->text = fmt::format("Cost -{}%", Preferences::Instance().prestige_cost_deduction);
    gemsText->text = fmt::format("get +{}", gemsAmount);
}

void PrestigePanel::RemoveAttentionAnimation() {
    std::exchange(attentionAnimation, nullptr)->SetEnabled(false);
    // The tweens go before the scale is restored, or a running one would overwrite it.
    Tween::KillAll(*prestigeButton);
    prestigeButton->SetLocalScale(1);
}

} // namespace tarnvale
