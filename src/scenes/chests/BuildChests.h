#pragma once

namespace tarnvale {

struct GameScene;

/// The screen on which chests are opened. It lies over every panel built before it.
void BuildChests(GameScene& game);

} // namespace tarnvale
