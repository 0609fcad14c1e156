#pragma once

namespace tarnvale {

struct GameScene;

/// The shop with all that it sells, and the wait for its free chest.
void BuildShop(GameScene& game);
/// The side button that gives gems once an hour.
void BuildFreeGems(GameScene& game);
/// The double-profit bonus and its countdown.
void BuildDoubleProfit(GameScene& game);

} // namespace tarnvale
