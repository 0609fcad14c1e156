/*
 * Measures the land: signed distances to the coast and the desert border, and a smooth noise. Both
 * lines are softened on first use and then kept. The sign tells the side of the line, so the order
 * in which its points are listed decides which side is land or desert.
 */
#include "scenes/site/Geography.h"

#include "engine/core/Random.h"
#include "scenes/site/SiteLayout.h"

#include <limits>

namespace tarnvale::Site {

namespace {

/// Cuts every corner twice, which is smooth enough for faceted ground.
std::vector<Vec2> Softened(std::vector<Vec2> line) {
    // Each pass puts points at a quarter and three quarters of every stretch, so 10 points become
    // 18, then 34. The line needs at least two, and its ends are put back.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Vec2> cut;
        for (std::size_t i = 1; i < line.size(); ++i) {
            cut.push_back(glm::mix(line[i - 1], line[i], 0.25f));
            cut.push_back(glm::mix(line[i - 1], line[i], 0.75f));
        }
        cut.front() = line.front();
        cut.back() = line.back();
        line = std::move(cut);
    }
    return line;
}

/// Positive on the right of someone who walks along the line.
float SignedDistance(const std::vector<Vec2>& line, Vec2 point) {
    float least = std::numeric_limits<float>::max();
    float side = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 offset = OffsetFromStretch(point, line[i - 1], line[i]);
        if (const float squared = glm::dot(offset, offset); squared < least) {
            const Vec2 along = line[i] - line[i - 1];
            least = squared;
            // Just the sign counts. For a line from (0, 0) to (10, 0), the point (4, 3) has a side
            // of 30 and ends up at distance 3.
            side = along.x * offset.y - along.y * offset.x;
        }
    }
    return std::copysign(std::sqrt(least), side);
}

} // namespace

float InlandBy(Vec2 point) {
    static const std::vector<Vec2> coast = Softened(Coast());
    return SignedDistance(coast, point);
}

float DesertBy(Vec2 point) {
    static const std::vector<Vec2> border = Softened(DesertBorder());
    // The noise shifts the border by up to 4.5 either way. Desert lies on the left of the line,
    // hence the minus.
    return 9 * (Patchiness(point, 13) - 0.5f) - SignedDistance(border, point);
}

float Patchiness(Vec2 point, float size) {
    const Vec2 cell = glm::floor(point / size);
    const Vec2 share = glm::smoothstep(0.f, 1.f, point / size - cell);
    const auto at = [&](int east, int south) {
        const glm::ivec2 corner = glm::ivec2{cell} + glm::ivec2{east, south};
        // Seeded by the grid corner, so the cells that meet there agree on its value and join
        // without a seam.
        return Random(corner.x * 7919 + corner.y * 104729 + static_cast<int>(size)).Float();
    };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), share.x), glm::mix(at(0, 1), at(1, 1), share.x), share.y);
}

Vec2 OffsetFromStretch(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    // The lower bound avoids a division by zero where both ends coincide; the share is then 0.
    const float share = glm::dot(point - from, span) / std::max(glm::dot(span, span), 1e-6f);
    return point - from - span * glm::clamp(share, 0.f, 1.f);
}

} // namespace tarnvale::Site
