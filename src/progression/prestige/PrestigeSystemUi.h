#pragma once

#include "engine/ui/Text.h"

namespace tarnvale {

struct PrestigeSystemUiWiring {
    Ref<Text> buttonProcessesCompletedText;
    Ref<Text> currentBonusText;
    Ref<Text> xProcessesCompletedText;
    Ref<Text> xBonusCalculationText;
    Ref<Text> xBonusWillGetText;
    Ref<Text> profitGetText;
    /// The three pages: overview, congratulation and claim.
    Ref<Object> globalPrestigePanel;
    Ref<Object> congratulationPrestigePanel;
    Ref<Object> claimPrestigePanel;
    Ref<Text> claimBonusText;
    /// On the video button, and on the direct-grant button in its place.
    Ref<Text> claimBonusRewardText;
    Ref<Text> directRewardText;
    Ref<Object> resetButton;
    int rewardXValue = 2;
};

/// Shows the figures of the prestige bonus, and leads from their overview to the claim.
class PrestigeSystemUi : public Wired<PrestigeSystemUiWiring> {
public:
    using Wired::Wired;

    bool isPrestigeRewarded = false;

    void UpdateTexts();
    void ShowPrestigeButtonPercentage();
    void UpdateClaimPanelTexts();
    void UpdateCongraTulationText(bool isRv);

    void GlobalPrestigeOpen();
    void GlobalClosePressed();
    void ResetPressed();
    void ClaimClosePressed();
    void GetPrestigeBonus() { ActiveCongratulationPrestigePanel(isPrestigeRewarded); }
    void ActiveCongratulationPrestigePanel(bool isRv);
    void HideCongratulationPrestigePanel();

    void OnEnable() override { UpdateTexts(); }

private:
    static float GetNextPrestigePercentage();
    float RewardedPercentage() const;
};

} // namespace tarnvale
