#pragma once

#include "progression/styles/MachineUpgrade.h"

namespace tarnvale {

/// One terrain's row of the styles panel, with its middle at `height` from the card's.
MachineUpgrade& AddStyleRow(Object& card, MachineType type, float height);

} // namespace tarnvale
