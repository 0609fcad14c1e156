/*
 * Plane geometry behind the mesh builder: measures, cuts up, shrinks and generates outlines.
 * `Triangulate` and `Inset` both take the direction in which an outline runs from `AreaVector`, so
 * they accept either one.
 */
#include "scenes/kit/Polygons.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace tarnvale::Polygons {

// Adds up a fan of triangles from the first corner. The length is the area and the direction is
// the side from which the corners run anticlockwise. Parts of the fan outside a hollow outline
// count negative and cancel out; fewer than three corners give zero.
Vec3 AreaVector(const Polyline& polygon) {
    Vec3 sum{0};
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    return sum * 0.5f;
}

// Cuts off one ear at a time, so n corners give n - 2 triangles that run the same way as the
// polygon.
std::vector<std::array<std::size_t, 3>> Triangulate(const Polyline& polygon) {
    const Vec3 normal = AreaVector(polygon);
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return glm::dot(glm::cross(polygon[b] - polygon[a], polygon[c] - polygon[a]), normal);
    };
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);

    std::vector<std::array<std::size_t, 3>> triangles;
    for (std::size_t i = 0, misses = 0; left.size() >= 3;) {
        i %= left.size();
        const std::size_t a = left[(i + left.size() - 1) % left.size()];
        const std::size_t b = left[i];
        const std::size_t c = left[(i + 1) % left.size()];
        // An ear is a corner that does not bend inwards and has no other corner inside its
        // triangle. A point on the new cut from c to a also rules it out, but one on the two
        // existing edges does not.
        const bool isEar = turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::size_t p) {
                               return p != a && p != b && p != c && turn(a, b, p) > 0 && turn(b, c, p) > 0 &&
                                      turn(c, a, p) >= 0;
                           });
        // An outline that crosses itself runs out of ears; it is cut up anyhow.
        if (isEar || ++misses > left.size()) {
            triangles.push_back({a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            // `i` stays put, since the next corner has moved into its place.
            misses = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

Outline Inset(const Outline& outline, float distance) {
    const std::size_t count = outline.size();
    Polyline flat;
    for (const Vec2 point : outline)
        flat.emplace_back(point, 0);
    // The left of an edge is the inside only if the outline runs anticlockwise; otherwise the
    // distance changes sign.
    const float inwards = AreaVector(flat).z > 0 ? distance : -distance;
    const auto leftOf = [&](std::size_t edge) {
        const Vec2 along = outline[(edge + 1) % count] - outline[edge];
        return Vec2{-along.y, along.x} / std::max(glm::length(along), 1e-6f);
    };

    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = leftOf((i + count - 1) % count);
        const Vec2 after = leftOf(i);
        // Moves both edges at a corner by the full distance: a right angle shifts by (d, d), a
        // point on a straight edge by d. The floor of 0.3 keeps sharp corners from shooting far
        // out. One point in gives one point out, as `Skin` needs.
        inset.push_back(outline[i] +
                        (before + after) * inwards / std::max(1 + glm::dot(before, after), 0.3f));
    }
    return inset;
}

Outline Circle(float radius, int sides) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side, not a corner, towards the second axis, so four sides
        // make an upright square. The corners lie on the radius and the flats lie inside it.
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        circle.push_back(radius * Vec2{std::sin(angle), std::cos(angle)});
    }
    return circle;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {{half.x, half.y}, {half.x, -half.y}, {-half.x, -half.y}, {-half.x, half.y}};
}

} // namespace tarnvale::Polygons
