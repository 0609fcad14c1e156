#pragma once

#include "engine/ui/Image.h"
#include "progression/achievements/Achievements.h"

namespace tarnvale {

/// Every achievement of the game. A save knows each by its position, so new ones go at the end.
Achievements AllAchievements();
Sprite IconOf(AchievementType type);

} // namespace tarnvale
