#pragma once

#include "core/state/Stored.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/Achievements.h"

namespace tarnvale {

struct AchievementUiTabWiring {
    Ref<Text> missionText;
    Ref<Text> gemsText;
    Ref<Text> numberOfAchievementsText;
    Ref<Text> claimText;
    Ref<Image> fillBar;
    Ref<Object> progressGroup;
    /// The row binds it itself.
    Ref<Button> claimButton;
    /// Switched on and off now and then while the row can be claimed.
    Ref<Component> _shinyEffect = {};
    /// The one shows for a target up to 10, the other above.
    Ref<Object> boxUnderTen = {};
    Ref<Object> boxAboveTen = {};
};

/// One row of the achievements panel, which goes from open to achieved to claimed. Its object's name is
/// part of its stored keys, so it must be unique and never change.
class AchievementUiTab : public Wired<AchievementUiTabWiring> {
public:
    using Wired::Wired;

    AchievementType type = AchievementType::LandMachine;
    int targetValue = 0;
    /// It is among the first rows, whose completion is announced.
    bool inView = false;

    /// Takes its entry and position, and shows what the store holds. It need not be active.
    void SetUp(const MyAchievements& entry, int position);
    bool IsAchieved() const { return StoredAchieved().Get(); }
    bool IsClaimed() const { return StoredClaimed().Get(); }
    void ShowProgress(int value);
    /// The target has been reached.
    void UpdateData();
    void ClaimReward();
    /// Makes it an open achievement again.
    void AfterPrestige();

private:
    StoredFlag StoredAchieved() const;
    StoredFlag StoredClaimed() const;
    StoredFloat FillBarValue() const;
    void SetFillAmount(float val);
    void SetClaimable(bool isClaimable);
    /// Each switches the shine, and calls for the other a little later.
    void ShinyEffectDelayStart();
    void ShinyEffectDelayEnd();
    static float ShineSeconds(int least, int most);

    int dataId = 0;
    int numberOfGems = 0;
    Timer shineSwitch;
};

} // namespace tarnvale
