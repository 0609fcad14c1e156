#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

inline constexpr Color kDefaultTypeColor{0, 1, 0, 1};

/// What a type-writer appends at each stroke: one character of a UTF-8 text, in bold and in `color` if
/// its position is from `first` to `last`. Positions count 16-bit text units.
std::vector<std::string> TypeStrokes(std::string_view text, Color color = {}, int first = -1, int last = -1);

} // namespace tarnvale
