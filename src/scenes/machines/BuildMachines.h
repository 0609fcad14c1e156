#pragma once

namespace tarnvale {

struct GameScene;

/// The pools of barrels that fly between machines, carriers and the refinery.
void BuildFlyingBarrels(GameScene& game);
/// Every plot with its machine in each style, their storages and its super machine.
void BuildMachines(GameScene& game);
/// The ground that the player taps to speed the site up.
void BuildTapBoost(GameScene& game);

} // namespace tarnvale
