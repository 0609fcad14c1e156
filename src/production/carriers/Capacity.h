#pragma once

#include "engine/core/Ref.h"

namespace tarnvale {

class Text;

/// How many barrels something holds: each hiring level adds one to what it starts with.
int CapacityAtHiringLevel(int onStart, int added = 0);
/// Writes "2/5", if there is a text.
void ShowCount(const Ref<Text>& text, int count, int capacity);
/// The same for the text that a carrier may bear itself, which goes by the land carriers' first capacity.
void ShowCarrierCount(const Ref<Text>& text, int count);

} // namespace tarnvale
