#pragma once

namespace tarnvale {

struct GameScene;

/// The guide's word that a station can be bought. Both tutorials and the stations' tours show it.
void AddStationHint(GameScene& game);

void AddGuidedTutorial(GameScene& game);
void AddOlderTutorial(GameScene& game);

} // namespace tarnvale
