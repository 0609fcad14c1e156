/*
 * Drives one achievement row, whose achieved and claimed flags and bar fill live in the store and
 * so outlast a restart. SetUp() restores the row from them, ShowProgress() moves the bar,
 * UpdateData() makes the reward claimable, and ClaimReward() pays it and hides the row. SetUp()
 * has to come first, as the bar's key and the reward come from it.
 */
#include "progression/achievements/AchievementUiTab.h"

#include "core/economy/GameManagerNew.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "progression/Rewards.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

#include <cmath>

namespace tarnvale {
namespace {

constexpr int kLargestSmallTarget = 10;
// In seconds: the first shine comes within the one, and each switch after it from the one to the other.
constexpr int kShortestShine = 3;
constexpr int kLongestShine = 6;

} // namespace

void AchievementUiTab::SetUp(const MyAchievements& entry, int position) {
    type = entry.achievementType;
    targetValue = entry.target;
    numberOfGems = entry.reward;
    dataId = position;

    const bool isAchieved = IsAchieved();
    missionText->text = entry.MissionText();
    gemsText->text = fmt::format("+{}", numberOfGems);
    // An achieved row shows a full bar whatever fill was stored.
    fillBar->fillAmount = isAchieved ? 1 : FillBarValue().GetWithin(0, 1);
    // Not every kind is reported again at launch, and the count must agree with the bar until it is.
    const int reached = SaturateToInt(std::round(static_cast<double>(fillBar->fillAmount) * targetValue));
    // A stored fill of 0.2 with a target of 15 reads "3/15". Rounding absorbs the small float
    // error that truncation could turn into one less.
    numberOfAchievementsText->text = BarText(reached, targetValue);
    if (boxUnderTen)
        boxUnderTen->SetActive(targetValue <= kLargestSmallTarget);
    if (boxAboveTen)
        boxAboveTen->SetActive(targetValue > kLargestSmallTarget);

    claimButton->onClick.Add(*this, &AchievementUiTab::ClaimReward);
    // A reward reached in an earlier session but not yet collected can still be claimed.
    SetClaimable(isAchieved && !IsClaimed());
    Owner().SetActive(!IsClaimed());
}

void AchievementUiTab::ShowProgress(int value) {
    // The text takes the value as it is while the bar stops at full, so 18 of 15 reads "18/15".
    numberOfAchievementsText->text = BarText(value, targetValue);
    SetFillAmount(BarFraction(value, targetValue));
}

void AchievementUiTab::UpdateData() {
    SetClaimable(true);
    StoredAchieved().Set(true);
}

void AchievementUiTab::ClaimReward() {
    // Both flags come from the store, so a further click after the claim pays nothing.
    if (!IsAchieved() || IsClaimed())
        return;
    SetClaimable(false);
    claimText->text = "Claimed";
    GameManagerNew::Instance->UpdateDiamondsInterval(numberOfGems);
    progressGroup->SetActive(false);
    StoredClaimed().Set(true);
    inView = false;
    Owner().SetActive(false);
    AnalyticEvents::Log_Achievement_getEvent(fmt::format("{}{}", NameOf(type), targetValue));
}

void AchievementUiTab::AfterPrestige() {
    StoredAchieved().Set(false);
    StoredClaimed().Set(false);
    SetClaimable(false);
    // Also writes 0 to the stored fill, or the old progress would return at the next SetUp().
    ShowProgress(0);
}

StoredFlag AchievementUiTab::StoredAchieved() const {
    return StoredFlag("IsAchieved" + Owner().name);
}

StoredFlag AchievementUiTab::StoredClaimed() const {
    return StoredFlag("IsClaimed" + Owner().name);
}

StoredFloat AchievementUiTab::FillBarValue() const {
    // Keyed by position, unlike the two flags, which use the object's name. Reordering the rows
    // would give a stored fill to a different achievement.
    return StoredFloat(fmt::format("FillBarValue{}", dataId));
}

void AchievementUiTab::SetFillAmount(float val) {
    fillBar->fillAmount = val;
    FillBarValue().Set(val);
}

void AchievementUiTab::SetClaimable(bool isClaimable) {
    claimButton->SetInteractable(isClaimable);
    if (!_shinyEffect)
        return;
    // A switch still pending from before would otherwise turn the shine back on after the claim.
    shineSwitch.Cancel();
    _shinyEffect->SetEnabled(false);
    if (isClaimable)
        shineSwitch = After(ShineSeconds(0, kShortestShine), [this] { ShinyEffectDelayStart(); });
}

void AchievementUiTab::ShinyEffectDelayStart() {
    _shinyEffect->SetEnabled(true);
    // The two shine methods keep scheduling each other until SetClaimable() cancels the timer.
    shineSwitch = After(ShineSeconds(kShortestShine, kLongestShine), [this] { ShinyEffectDelayEnd(); });
}

void AchievementUiTab::ShinyEffectDelayEnd() {
    _shinyEffect->SetEnabled(false);
    shineSwitch = After(ShineSeconds(kShortestShine, kLongestShine), [this] { ShinyEffectDelayStart(); });
}

float AchievementUiTab::ShineSeconds(int least, int most) {
    return static_cast<float>(Random::Effects().Int(least, most));
}

} // namespace tarnvale
