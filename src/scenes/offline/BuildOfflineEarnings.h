#pragma once

namespace tarnvale {

struct GameScene;

void BuildOfflineEarnings(GameScene& game);
/// Comes after the daily reward, which must have ordered its cards by the time that it is asked.
void BuildSessionOpening(GameScene& game);

} // namespace tarnvale
