#pragma once

namespace tarnvale {

struct GameScene;

/// The works with its intakes, stock and sorter, and the belts and stations that it supplies. It needs the
/// tap boost.
void BuildRefinery(GameScene& game);

} // namespace tarnvale
