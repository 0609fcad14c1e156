#pragma once

#include "progression/achievements/AchievementCompleteTab.h"
#include "progression/achievements/AchievementUiTab.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

struct AchievementsManagerWiring {
    Achievements achievements;
    /// One for each entry, in the same order.
    std::vector<Ref<AchievementUiTab>> achievementUiTabs;
    Ref<Object> mainAchievementButton;
    /// The image of that button that pulses from `restingColor` to red.
    Ref<Image> mat;
    /// The toast, whose object starts off.
    Ref<AchievementCompleteTab> achievementCompleteTab;
    Ref<BasePanel> AchievementPanel;
    Color restingColor = kWhite;
};

/// Follows the player's progress towards each achievement. Its object is always on.
class AchievementsManager : public Wired<AchievementsManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<AchievementsManager> instance;

    static inline const StoredInt SuperBoosterAchievement{"SuperBoosterAchievement"};
    static inline const StoredInt GoldenBoosterAchievement{"GoldenBoosterAchievement"};
    static inline const StoredInt SpeedBoosterAchievement{"SpeedBoosterAchievement"};
    static inline const StoredInt VipBonusAchievement{"VipBonusAchievement"};
    static inline const StoredInt DoubleProfitAchievement{"DoubleProfitAchievement"};
    static inline const StoredInt ShopGemsAchievement{"ShopGemsAchievement"};
    /// The latest spend, not a total.
    static inline const StoredInt GemsDetectAchievement{"GemsDetectAchievement"};

    /// Reports one of those counters as the progress of a kind.
    static void Report(AchievementType type, const StoredInt& counter);
    /// Adds to the counter first.
    static void Count(AchievementType type, const StoredInt& counter, int amount = 1);

    /// Sets the rows up. Until then, and with achievements tuned away, progress is ignored.
    void Initialize();
    void ActiveAchievementPanel();
    void HideAchievementPanel();
    void DelayInAchievementButton();

    void OnCreate() override;
    void OnEnable() override;

private:
    void IsAchievementCompleted(AchievementType type, int target);
    /// Shows the value on the open rows of that kind.
    void SetUiTexts(AchievementType type, int unlockValue);
    void MarkRowsInView();
    void Announce(const AchievementUiTab& row);
    void StopPulse();

    bool isInitialized = false;
};

} // namespace tarnvale
