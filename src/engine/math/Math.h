#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is right-handed with +Y up. A model faces its own +Z. Angles are in degrees.
namespace tarnvale {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An upright rectangle, with y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Rolls about Z, then pitches about X (positive tips the nose down), then turns about Y.
Quat Euler(Vec3 degrees);
/// The rotation that points +Z along `forward`. A zero direction gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// Steps straight towards the target without passing it.
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);
/// Truncates toward zero, stopping at the ends of the range. NaN gives 0.
int SaturateToInt(double value);

} // namespace tarnvale
