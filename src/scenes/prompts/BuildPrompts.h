#pragma once

namespace tarnvale {

struct GameScene;

void BuildSettings(GameScene& game);
/// The panel that says that gems are short, and the two that ask for a rating.
void BuildPrompts(GameScene& game);

} // namespace tarnvale
