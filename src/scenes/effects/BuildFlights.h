#pragma once

namespace tarnvale {

struct GameScene;

/// The coins and gems that fly to their counters, and the bursts of a collected reward.
void BuildFlights(GameScene& game);

} // namespace tarnvale
