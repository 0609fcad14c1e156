#pragma once

namespace tarnvale {

struct GameScene;

// The builders of the game scene's features. Each lives in its feature's folder.

void BuildSound(GameScene& game);
void BuildCamera(GameScene& game);
void BuildPayouts(GameScene& game);

} // namespace tarnvale
