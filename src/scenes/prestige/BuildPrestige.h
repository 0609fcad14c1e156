#pragma once

namespace tarnvale {

struct GameScene;

/// The prestige panels. Their button only shows if the configuration asks for it.
void BuildPrestige(GameScene& game);

} // namespace tarnvale
