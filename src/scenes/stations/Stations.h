#pragma once

namespace tarnvale {

class Belts;
struct GameScene;
inline namespace Managers {
class RefineryManager;
}

/// Builds the stations of `Site::Stations()`, in that order, and hands their unlockers to the refinery. Each
/// unlocker's object is named after its plan. The stations have no customers yet.
void AddStations(GameScene& game, Belts& belts, RefineryManager& refinery);

} // namespace tarnvale
