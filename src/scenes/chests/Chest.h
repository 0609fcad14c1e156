#pragma once

#include "progression/chests/ChestOpen.h"

namespace tarnvale {

/// A chest under its title, which opens when the returned object is switched on and deals to `cardPlace`.
Object& AddChest(Object& parent, ChestType type, Object& cardPlace);

} // namespace tarnvale
