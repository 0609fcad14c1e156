#pragma once

namespace tarnvale {

struct GameScene;

/// The counters, the side buttons, the upgrade cards and the unlock bar, fitted to the safe area.
void BuildMainScreen(GameScene& game);

} // namespace tarnvale
