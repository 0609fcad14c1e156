/*
 * Draws the price sign as flat layers stacked towards +Z: ink, then white 0.3 smaller, then a grey
 * plate 0.7 smaller. SignFace is apart from SignFrame so that its material can tint it alone.
 */
#include "scenes/Palette.h"
#include "scenes/models/stations/StationModels.h"

#include <cmath>

namespace tarnvale::Models {
namespace {

/// A rounded plate that faces +Z, smaller than the sign by `margin` all round.
void Plate(MeshBuilder& m, float margin, float z, Color color) {
    constexpr float kCorner = 2;
    constexpr int kSteps = 4;
    // Centres of the corner arcs, here 5 by 1.2 from the middle. The margin only shortens the
    // arcs' radius, so it must stay below 2.
    const Vec2 inner = kSignSize / 2.f - kCorner;
    Polyline corners;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 centre = inner * Vec2{quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1};
        for (int step = 0; step <= kSteps; ++step) {
            const float angle =
                glm::radians(static_cast<float>(quarter * 90) + 90.f * static_cast<float>(step) / kSteps);
            corners.emplace_back(centre + Vec2{std::cos(angle), std::sin(angle)} * (kCorner - margin) +
                                     Vec2{0, kSignMiddle},
                                 z);
        }
    }
    m.Face(corners, color);
}

void Tip(MeshBuilder& m, float margin, float z, Color color) {
    constexpr float kTop = 2.3f;
    // The sides slope at 45 degrees, so a margin of 0.3 lifts the point by 0.3 times the root of
    // two, about 0.42.
    const float bottom = margin * 1.4f;
    m.Face({{0, bottom, z}, {kTop - bottom, kTop, z}, {bottom - kTop, kTop, z}}, color);
}

} // namespace

void SignFrame(MeshBuilder& m) {
    Plate(m, 0, 0, Palette::kInk);
    Tip(m, 0, 0, Palette::kInk);
    Plate(m, 0.3, 0.06, kWhite);
    Tip(m, 0.3, 0.06, kWhite);
}

void SignFace(MeshBuilder& m) {
    Plate(m, 0.7, 0.12, kWhite.Darker(0.22));
}

} // namespace tarnvale::Models
