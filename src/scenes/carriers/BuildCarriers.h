#pragma once

namespace tarnvale {

struct GameScene;

/// Everything that takes barrels from the machines to the refinery. The machines must be there.
void BuildCarriers(GameScene& game);

} // namespace tarnvale
