#pragma once

namespace tarnvale {

struct GameScene;

/// The goals panel, its manager and the toast.
void BuildAchievements(GameScene& game);

} // namespace tarnvale
