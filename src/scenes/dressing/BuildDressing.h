#pragma once

#include <vector>

namespace tarnvale {

struct GameScene;
class Object;

/// Brings the site to life: workers, trees that sway, the lighthouse's beam, the refinery's smoke, and the
/// gleam of the golden bonus. The refinery and the stations must have been built.
void BuildDressing(GameScene& game, const std::vector<Object*>& trees);

} // namespace tarnvale
