#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

/// Adds a group that fills `parent` and stays hidden for as long as a tutorial runs.
Object& AddShownAfterTutorial(Object& parent);

} // namespace tarnvale
