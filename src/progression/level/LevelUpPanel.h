#pragma once

#include "core/money/Money.h"
#include "progression/level/HudScript.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

struct LevelUpPanelWiring {
    Ref<HudScript> hudScript;
    Ref<Text> levelUpRewardText;
    Ref<Text> levelUpRewardX3Text;
    /// On the video button, and on the direct-grant button in its place.
    Ref<Text> levelUpRewardX5Text;
    Ref<Text> directRewardText;
    Ref<Text> xValueText;
    /// The free claim, which appears a little after the panel.
    Ref<Object> btnCloseLevelUp;
};

/// Offers a level's reward: plain, multiplied for a video, or tripled for gems. Each claims the level.
class LevelUpPanel : public Wired<LevelUpPanelWiring, BasePanel> {
public:
    using Wired::Wired;

    static constexpr int gemRequiredToGetReward = 10;

    void OpenPanel() override;
    /// The plain claim.
    void ClosePanel() override;
    void GiveRewardWithRewardedVideo() override;
    void GiveRewardWithGems();
    /// The level bar's rating prompts, for a control on this panel.
    static void ShowRateUsPanel1() { HudScript::ShowRateUsPanel1(); }
    static void ShowRateUsPanel2() { HudScript::ShowRateUsPanel2(); }

    void OnCreate() override { HideCrossButton(); }
    void OnEnable() override;
    void OnDisable() override { HideCrossButton(); }

private:
    Money RewardTimes(int multiplier) const;
    void RunLevelChecks();
    void PayAndClose(int multiplier, int coinBursts);
    void ShowCrossButton();
    void HideCrossButton();

    Money levelUpBonusMoney;
    Timer crossButtonDelay;
};

} // namespace tarnvale
