#pragma once

namespace tarnvale {

struct GameScene;

/// The three timed bonuses: their buttons, their panels and the golden look.
void BuildBonuses(GameScene& game);

} // namespace tarnvale
