#pragma once

#include "progression/achievements/AchievementType.h"

#include <string>
#include <vector>

namespace tarnvale {

/// One goal and its reward in gems.
struct MyAchievements {
    AchievementType achievementType;
    int reward;
    int target;
    /// Either may be empty.
    std::string textBeforeTargetNumber;
    std::string textAfterTargetNumber;

    /// Each takes the tuned value for that position, if it is above 0.
    void SetReward(int id);
    void SetTarget(int id);
    /// "Open 3 stations"
    std::string MissionText() const;
};

struct Achievements {
    std::vector<MyAchievements> myAchievements;
};

} // namespace tarnvale
