#pragma once

namespace tarnvale {

struct GameScene;

/// The level bar and its button on the main screen, and the level-up panel.
void BuildLevel(GameScene& game);

} // namespace tarnvale
