#pragma once

namespace tarnvale {

struct GameScene;

/// The screen on which chests are opened.
void BuildChests(GameScene& game);

} // namespace tarnvale
