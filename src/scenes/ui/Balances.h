#pragma once

#include "engine/scene/Object.h"

#include <string>

namespace tarnvale {

inline namespace Managers {
class GamePlayGuiNew;
} // namespace Managers

namespace Ui {

/// Copies of the main screen's money and gems, just where it has them, so that coins and gems in flight land
/// on them too, over a screen that covers the main one. `parent` lies where the main screen's column does,
/// and `owner` begins their labels.
void AddBalances(Object& parent, const GamePlayGuiNew& gui, const std::string& owner);

} // namespace Ui
} // namespace tarnvale
