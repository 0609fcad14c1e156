/*
 * Replaces an entry's own numbers with tuned ones and puts its goal into words. A tuned reward of
 * 0 or less leaves the entry's own. An empty text on either side of the number adds no space.
 */
#include "progression/achievements/Achievements.h"

#include "core/economy/GameManagerNew.h"

namespace tarnvale {

void MyAchievements::SetReward(int id) {
    if (const int tuned = GameManagerNew::Instance->GetAchievementReward(id); tuned > 0)
        reward = tuned;
}

void MyAchievements::SetTarget(int id) {
    target = GameManagerNew::Instance->GetAchievementTarget(id, target);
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
