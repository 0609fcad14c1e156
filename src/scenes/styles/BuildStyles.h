#pragma once

namespace tarnvale {

struct GameScene;

/// The styles panel, its manager and the chest guide. It needs the shop and the chests.
void BuildStyles(GameScene& game);

} // namespace tarnvale
