#pragma once

#include <optional>

namespace tarnvale {

class Object;

/// How far it is to the next vehicle straight ahead of `eye`, if there is one within reach.
std::optional<float> DistanceToTraffic(const Object& eye, float reach);
inline bool IsTrafficAhead(const Object& eye, float reach) {
    return DistanceToTraffic(eye, reach).has_value();
}

} // namespace tarnvale
