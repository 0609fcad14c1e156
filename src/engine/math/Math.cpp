/*
 * Builds rotations, steps and whole numbers, with an answer for inputs that would break the plain
 * formula, such as a zero length or NaN.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnvale {

Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    // Quaternion products act from right to left, so the roll about Z comes first.
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    constexpr float kTinySquared = 1e-12f;
    if (glm::dot(forward, forward) < kTinySquared)
        return kNoRotation;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // With the default `up`, looking straight up or down makes the cross product vanish. X is at
    // right angles to both and stands in as the side.
    const Vec3 x = glm::dot(side, side) < kTinySquared ? Vec3(1, 0, 0) : glm::normalize(side);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
    const float distance = glm::distance(from, target);
    // The zero test matters when `maxStep` is negative, as the division below would otherwise be
    // by zero.
    if (distance <= maxStep || distance == 0)
        return target;
    return from + (target - from) * (maxStep / distance);
}

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamped before the cast, because converting a double that is out of range for int is
    // undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace tarnvale
