#pragma once

#include "engine/math/Math.h"

/// The lie of the land, asked of points (x, z) on the ground.
namespace tarnvale::Site {

/// Grass and desert begin this far from the waterline.
inline constexpr float kBeachWidth = 6.5f;

/// How far a point is from the waterline; negative at sea.
float InlandBy(Vec2 point);
/// How far a point is into the desert; negative on the grass.
float DesertBy(Vec2 point);
/// Rolls smoothly between 0 and 1 in patches of about that size.
float Patchiness(Vec2 point, float size);
/// From the nearest point of the stretch between `from` and `to`, to `point`.
Vec2 OffsetFromStretch(Vec2 point, Vec2 from, Vec2 to);

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}
inline Vec3 Raised(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

} // namespace tarnvale::Site
