#include "progression/achievements/Achievements.h"

#include "core/economy/GameManagerNew.h"

namespace tarnvale {

void MyAchievements::ApplyTuning(int id) {
    const GameManagerNew& economy = *GameManagerNew::Instance;
    if (const int tuned = economy.GetAchievementReward(id); tuned > 0)
        reward = tuned;
    target = economy.GetAchievementTarget(id, target);
}

std::string MyAchievements::MissionText() const {
    std::string text = std::to_string(target);
    if (!textBeforeTargetNumber.empty())
        text = textBeforeTargetNumber + " " + text;
    if (!textAfterTargetNumber.empty())
        text += " " + textAfterTargetNumber;
    return text;
}

} // namespace tarnvale
