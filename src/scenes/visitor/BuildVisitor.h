#pragma once

namespace tarnvale {

struct GameScene;

/// The tycoon who drops in by balloon, his stage and his offer. Comes after the bonuses.
void BuildVisitor(GameScene& game);

} // namespace tarnvale
