#pragma once

namespace tarnvale {

struct GameScene;

/// The configured tutorial, and the hint that a station can be bought. It comes after every panel.
void BuildTutorial(GameScene& game);

void BuildStationHint(GameScene& game);
void BuildGuidedTutorial(GameScene& game);
void BuildOlderTutorial(GameScene& game);

} // namespace tarnvale
