#pragma once

namespace tarnvale {

class Object;

/// Whether a vehicle stands within that distance, straight ahead of `eye`.
bool IsTrafficAhead(const Object& eye, float distance);

} // namespace tarnvale
