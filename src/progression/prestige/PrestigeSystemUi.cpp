/*
 * Fills the texts of the prestige pages and switches between them. The overview leads to the claim
 * page, and the claim to the congratulation; each step turns one page off and the next on. The
 * coming bonus is worked out afresh from the number of open procedures whenever a text needs it,
 * while the current bonus is read from the economy manager. Nothing here grants the bonus.
 */
#include "progression/prestige/PrestigeSystemUi.h"

#include "core/economy/GameManagerNew.h"
#include "core/text/NumberText.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "screen/main/GamePlayGuiNew.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

std::string Percent(float value) {
    return ShortText(value) + "%";
}

float CurrentBonus() {
    return GameManagerNew::Instance->PrestigeBonusMultiplier;
}

} // namespace

// With 4 open procedures at 5 percent each, the coming bonus is 20 percent. Runs whenever the
// object is enabled; moving between the pages does not refresh these texts.
void PrestigeSystemUi::UpdateTexts() {
    const int processes = GameManagerNew::Instance->CurrentOpenProceduresCount;
    const std::string each = Percent(Preferences::Instance().prestige_bonus_percentage);
    const std::string next = Percent(GetNextPrestigePercentage());
    currentBonusText->text = "Current bonus: " + Percent(CurrentBonus());
    xProcessesCompletedText->text = fmt::format("{} processes completed", processes);
    xBonusCalculationText->text = fmt::format("{} x {} = {}", processes, each, next);
    xBonusWillGetText->text = fmt::format("+{} profit", next);
    ShowPrestigeButtonPercentage();
    // Without an open procedure the coming bonus is zero, so there is no reset to offer.
    resetButton->SetActive(processes > 0);
}

void PrestigeSystemUi::ShowPrestigeButtonPercentage() {
    buttonProcessesCompletedText->text = "+" + Percent(CurrentBonus());
}

void PrestigeSystemUi::UpdateClaimPanelTexts() {
    claimBonusText->text = "+" + Percent(GetNextPrestigePercentage());
    claimBonusRewardText->text = "+" + Percent(RewardedPercentage());
    directRewardText->text = claimBonusRewardText->text;
}

void PrestigeSystemUi::UpdateCongraTulationText(bool isRv) {
    profitGetText->text = "Profit +" + Percent(isRv ? RewardedPercentage() : GetNextPrestigePercentage());
}

void PrestigeSystemUi::GlobalPrestigeOpen() {
    // Clears the current pop-up first, then borrows the claim page's way back to reach the
    // overview.
    GamePlayGuiNew::Instance->HidePopUp();
    ClaimClosePressed();
}

void PrestigeSystemUi::GlobalClosePressed() {
    globalPrestigePanel->SetActive(false);
    GamePlayGuiNew::Instance->HidePopUp();
}

void PrestigeSystemUi::ResetPressed() {
    globalPrestigePanel->SetActive(false);
    claimPrestigePanel->SetActive(true);
    // Refreshed at each visit, since the procedure count may have changed since the last one.
    UpdateClaimPanelTexts();
}

void PrestigeSystemUi::ClaimClosePressed() {
    claimPrestigePanel->SetActive(false);
    globalPrestigePanel->SetActive(true);
}

void PrestigeSystemUi::ActiveCongratulationPrestigePanel(bool isRv) {
    claimPrestigePanel->SetActive(false);
    congratulationPrestigePanel->SetActive(true);
    // Remembered so that GetPrestigeBonus can show the congratulation again with the same plain or
    // multiplied figure.
    isPrestigeRewarded = isRv;
    UpdateCongraTulationText(isRv);
}

void PrestigeSystemUi::HideCongratulationPrestigePanel() {
    GamePlayGuiNew::Instance->HidePopUp();
    congratulationPrestigePanel->SetActive(false);
    // Reports the bonus as it stands when the page closes, not the figure that the page showed.
    AnalyticEvents::Log_prestige_getEvent(" " + ShortText(CurrentBonus()));
}

float PrestigeSystemUi::GetNextPrestigePercentage() {
    return Preferences::Instance().prestige_bonus_percentage *
           static_cast<float>(GameManagerNew::Instance->CurrentOpenProceduresCount);
}

// A coming bonus of 20 percent with the default rewardXValue of 2 gives 40.
float PrestigeSystemUi::RewardedPercentage() const {
    return GetNextPrestigePercentage() * static_cast<float>(rewardXValue);
}

} // namespace tarnvale
