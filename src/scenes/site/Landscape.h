#pragma once

#include <vector>

namespace tarnvale {

class Object;

/// Builds the ground, the sea, the roads and all the scenery, leaving clear what the site's plan reserves.
/// Returns the trees near the middle: each is an object of its own, with its origin at its foot, that may
/// sway.
std::vector<Object*> BuildLandscape(Object& parent);

} // namespace tarnvale
