#pragma once

namespace tarnvale {

struct GameScene;

/// The services' share of the game scene: the second ad network, the list of every video button built so
/// far, the connectivity monitor and the cheat panel.
void BuildServices(GameScene& game);

} // namespace tarnvale
