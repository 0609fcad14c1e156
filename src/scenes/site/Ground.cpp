/*
 * Makes land and sea as two meshes from one irregular grid. MakeGround measures each corner's
 * distance inland and into the desert, Paint slices each triangle into bands along those measures,
 * and the Fill functions add the bands to a mesh. Neighbouring triangles share their corners'
 * measures, so their bands meet along the common edge. The fixed seed gives the same ground on
 * each run, but one more random draw changes everything drawn after it.
 */
#include "scenes/site/Ground.h"

#include "engine/core/Random.h"
#include "scenes/Palette.h"
#include "scenes/kit/MeshBuilder.h"
#include "scenes/site/Geography.h"
#include "scenes/site/SiteLayout.h"

#include <algorithm>

namespace tarnvale::Site {

namespace {

using namespace Palette;

constexpr Vec2 kGridMiddle{10, -40};
constexpr float kFacetSize = 7;
/// Facets grow from this far out, until the sheet ends.
constexpr float kFineReach = 170;
constexpr float kReach = 560;
constexpr float kFacetGrowth = 1.16f;
constexpr float kWetSandWidth = 2.2f;
constexpr float kSurfWidth = 9;

constexpr Color kDryGrass = Color::Hex(0xB5CC62);
constexpr Color kLushGrass = Color::Hex(0x9AD45C);

struct Corner {
    Vec2 at;
    float inland;
    float desert;
};
using Facet = std::vector<Corner>;

/// Cuts off and returns the part of a facet where a measure is above a level.
Facet TakeAbove(Facet& facet, float Corner::*measure, float level) {
    // A corner exactly at the level stays in the rest.
    const auto isAbove = [&](const Corner& corner) { return corner.*measure > level; };
    // Also true of an empty facet, which an earlier cut may have left.
    if (std::ranges::none_of(facet, isAbove))
        return {};
    Facet above;
    Facet rest;
    for (std::size_t i = 0; i < facet.size(); ++i) {
        const Corner& a = facet[i];
        const Corner& b = facet[(i + 1) % facet.size()];
        (isAbove(a) ? above : rest).push_back(a);
        if (isAbove(a) != isAbove(b)) {
            // One of the two is above and the other is not, so the divisor isn't 0. Inland 4 and
            // 9, cut at 6.5, give t = 0.5.
            const float t = (level - a.*measure) / (b.*measure - a.*measure);
            above.push_back(
                {glm::mix(a.at, b.at, t), glm::mix(a.inland, b.inland, t), glm::mix(a.desert, b.desert, t)});
            rest.push_back(above.back());
        }
    }
    facet = std::move(rest);
    return above;
}

// Makes a fan from the first corner, which works because slices of a triangle are convex. Fewer
// than three corners add nothing.
template <class MakeVertex>
void Fill(MeshBuilder& m, const Facet& facet, const MakeVertex& vertex) {
    for (std::size_t i = 2; i < facet.size(); ++i)
        m.Triangle(vertex(facet[0]), vertex(facet[i - 1]), vertex(facet[i]));
}

void FillLand(MeshBuilder& m, const Facet& facet, Color color) {
    Fill(m, facet, [&](const Corner& corner) {
        // Slopes from 0 at the inner edge of the wet sand to sea level at the waterline, so that
        // land and sea meet without a step.
        const float height = kSeaLevel * std::max(0.f, 1 - corner.inland / kWetSandWidth);
        return Mesh::Vertex{Raised(corner.at, height), kUp, color};
    });
}

void FillSea(MeshBuilder& m, const Facet& facet) {
    Fill(m, facet, [](const Corner& corner) {
        const float out = -corner.inland;
        const float depth = glm::smoothstep(10.f, 120.f, out * (0.6f + 0.8f * Patchiness(corner.at, 60)));
        const Color color = kShallows.Mixed(kSea, glm::smoothstep(0.f, 18.f, out)).Mixed(kSeaDeep, depth);
        return Mesh::Vertex{
            Raised(corner.at, kSeaLevel), kUp, color, {std::max(0.f, 1 - out / kSurfWidth), 0}};
    });
}

/// Shares one triangle out among the bands that cross it.
void Paint(MeshBuilder& land, MeshBuilder& sea, Facet facet, Random& random) {
    const Vec2 middle = (facet[0].at + facet[1].at + facet[2].at) / 3.f;
    const float tone = 0.75f * glm::smoothstep(0.2f, 0.8f, Patchiness(middle, 24)) + random.Float(0, 0.25);
    // The shift by 300 reads the noise elsewhere, so that lush patches don't follow the dark ones.
    const float lushness = glm::smoothstep(0.45f, 0.8f, Patchiness(middle + 300.f, 17));
    const Color grass = kGrass.Mixed(kGrassDark, tone).Mixed(kLushGrass, lushness * random.Float(0.45, 0.8));
    const Color sand = kSand.Mixed(kSandDark, 0.7f * tone);

    // Order matters: each cut takes its band out, and the next works on what remains. Beyond the
    // beach that gives sand above 2.5, blends down to 0 and to -3, then grass.
    Facet inland = TakeAbove(facet, &Corner::inland, kBeachWidth);
    FillLand(land, TakeAbove(inland, &Corner::desert, 2.5), sand);
    FillLand(land, TakeAbove(inland, &Corner::desert, 0), sand.Mixed(kDryGrass, 0.4));
    FillLand(land, TakeAbove(inland, &Corner::desert, -3), kDryGrass.Mixed(grass, 0.25));
    FillLand(land, inland, grass);
    FillLand(land, TakeAbove(facet, &Corner::inland, kWetSandWidth), sand.Mixed(Color::Hex(0xFBE9B7), 0.7));
    FillLand(land, TakeAbove(facet, &Corner::inland, 0), kSandDark.Mixed(kSand, 0.45));
    // Both parts are sea, but the value for the surf reaches 0 at this line. Without corners here
    // it would fade across the whole facet instead.
    FillSea(sea, TakeAbove(facet, &Corner::inland, -kSurfWidth));
    FillSea(sea, facet);
}

/// The grid lines on either axis, measured from the middle.
std::vector<float> GridLines() {
    std::vector<float> lines{0};
    for (float step = kFacetSize; lines.back() < kReach;) {
        // The step stays 7 up to 175, the first line past 170, and then grows: 8.12 leads to
        // 183.12.
        step *= lines.back() > kFineReach ? kFacetGrowth : 1;
        lines.push_back(lines.back() + step);
        // The mirrored line goes in front, which keeps the list sorted.
        lines.insert(lines.begin(), -lines.back());
    }
    return lines;
}

Ground MakeGround() {
    const std::vector<float> lines = GridLines();
    const std::size_t side = lines.size();
    Random random(1);
    std::vector<Corner> corners;
    for (const float z : lines) {
        for (const float x : lines) {
            // Shifts a corner by at most 1.68 on either axis, less than half the smallest step, so
            // that cells don't fold over.
            const Vec2 at = kGridMiddle + Vec2{x, z} +
                            kFacetSize * Vec2{random.Float(-0.24, 0.24), random.Float(-0.24, 0.24)};
            corners.push_back({at, InlandBy(at), DesertBy(at)});
        }
    }

    MeshBuilder land;
    MeshBuilder sea;
    for (std::size_t row = 0; row + 1 < side; ++row) {
        for (std::size_t i = row * side; i + 1 < (row + 1) * side; ++i) {
            Facet cell{corners[i], corners[i + side], corners[i + side + 1], corners[i + 1]};
            // Turning the list by one swaps the diagonal that splits the cell.
            std::rotate(cell.begin(), cell.begin() + random.Int(0, 1), cell.end());
            Paint(land, sea, {cell[0], cell[1], cell[2]}, random);
            Paint(land, sea, {cell[0], cell[2], cell[3]}, random);
        }
    }
    return {land.Build(), sea.Build()};
}

} // namespace

const Ground& GroundMeshes() {
    static const Ground ground = MakeGround();
    return ground;
}

} // namespace tarnvale::Site
