#pragma once

#include "engine/physics/Physics.h"

namespace tarnvale {

/// What lies on the site under the pointer, among those layers.
std::optional<Physics::Hit> HitUnderPointer(LayerMask layers);

} // namespace tarnvale
