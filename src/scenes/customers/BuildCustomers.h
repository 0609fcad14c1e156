#pragma once

namespace tarnvale {

struct GameScene;

/// Gives every station, which must have been built, its vehicles.
void BuildCustomers(GameScene& game);

} // namespace tarnvale
