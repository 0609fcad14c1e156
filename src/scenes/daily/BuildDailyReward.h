#pragma once

namespace tarnvale {

struct GameScene;

/// The seven-day calendar and its button.
void BuildDailyReward(GameScene& game);

} // namespace tarnvale
