/*
 * Shapes rocks, hills, dunes and islands from a seed, so that the same seed gives the same
 * landform. Most hills are a list of contours: MoundRings turns each contour into a ring of
 * points, and Mound joins neighbouring rings with triangles and returns the foot, from which Surf
 * lays foam. A hill for tunnels takes the same path, but its points are pushed back behind a
 * leaning cut face, and Portal leans by the same amount to fit it. Random numbers and seeds are
 * used up in order, so an added or moved draw changes what comes after it.
 */
#include "scenes/models/nature/Landforms.h"

#include "engine/core/Random.h"
#include "scenes/Palette.h"
#include "scenes/kit/Polygons.h"
#include "scenes/models/nature/Plants.h"

#include <cmath>

namespace tarnvale::Models {

using namespace Palette;

namespace {

constexpr Color kStone = Color::Hex(0xB4B2AE);
/// How far a cut face leans back for each unit of height, which shows it to a camera above.
constexpr float kCutLean = 0.3f;
constexpr Vec3 kCutHillSize{19, 12, 24};
// With a depth of 24 this puts the back of the hill at about -33, while the front would reach 15
// and is cut off.
constexpr float kCutHillCentre = -9;

/// One level of a mound, as shares of its radius and height, and the colour from there up.
struct Contour {
    // This may exceed 1, as in Hill, whose foot has a share of 1.1.
    float radius;
    float height;
    // The last contour has no band above it, so its colour is not read and may be left empty.
    Color color;
};

struct MoundShape {
    Vec3 size;
    // From the foot up. Mound reads the first ring for the foot, so there must be at least one
    // contour, and two before there is a surface.
    std::vector<Contour> contours;
    int sides = 11;
    /// Whether it is set back and cut off at z = 0.
    bool isCut = false;
};

Vec3 CutOff(Vec3 point) {
    // The shift comes first, then the cut. At a height of 6 the face is at z = -1.8: a point at z
    // = 20 moves to 11 and is pulled back to -1.8, while one at -10 moves to -19 and stays there.
    return {point.x, point.y, std::min(point.z + kCutHillCentre, -kCutLean * point.y)};
}

bool IsOnCut(Vec3 point) {
    // CutOff gives cut points exactly this value, which is why an exact comparison finds them.
    // Both must use the same formula, or the cliff loses its stone colour.
    return point.z >= -kCutLean * point.y;
}

std::vector<Polyline> MoundRings(const MoundShape& shape, int seed) {
    Random random(seed);
    std::vector<Polyline> rings;
    for (const Contour& contour : shape.contours) {
        Polyline& ring = rings.emplace_back();
        // Every ring uses the same seed and number of sides, so point i of one ring lies below
        // point i of the next.
        for (const Vec2 point : Blob(contour.radius, shape.sides, seed)) {
            const Vec2 rough = point * random.Float(0.96, 1.04);
            // The unevenness shrinks with the radius. At a radius of 0 there is none, so the
            // points of the peak fall together and leave no hole; a foot at height 0 stays level.
            const float lift = 1 + contour.radius * random.Float(-0.06, 0.06);
            const Vec3 at = Vec3{rough.x, contour.height * lift, rough.y} * shape.size;
            ring.push_back(shape.isCut ? CutOff(at) : at);
        }
    }
    return rings;
}

/// Returns the ground plan of its foot.
Outline Mound(MeshBuilder& m, const MoundShape& shape, int seed) {
    // A generator apart from that in MoundRings, so that the draws for colours do not alter the
    // shape.
    Random random(seed);
    const std::vector<Polyline> rings = MoundRings(shape, seed);
    const auto facet = [&](const Polyline& corners, Color color) {
        // All three corners must lie on the cut. A triangle that only touches its edge belongs to
        // the slope behind and keeps the contour's colour.
        const bool isCliff = shape.isCut && IsOnCut(corners[0]) && IsOnCut(corners[1]) && IsOnCut(corners[2]);
        m.Face(corners, isCliff ? kStone.Darker(random.Float(0, 0.16)) : color.Darker(random.Float(0, 0.04)));
    };
    Outline foot;
    for (int i = 0; i < shape.sides; ++i) {
        const int next = (i + 1) % shape.sides;
        for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
            const Polyline& low = rings[level];
            const Polyline& high = rings[level + 1];
            // Two triangles fill the space between neighbouring points of two rings. Where the
            // upper ring is a single point, the second has no area.
            facet({low[i], low[next], high[i]}, shape.contours[level].color);
            facet({low[next], high[next], high[i]}, shape.contours[level].color);
        }
        foot.emplace_back(rings[0][i].x, rings[0][i].z);
    }
    return foot;
}

void Surf(MeshBuilder& m, const Outline& foot) {
    // A negative inset widens the foot by 0.8, so the foam shows all round it.
    m.Patch({0, 0.05, 0}, Polygons::Inset(foot, -0.8), kFoam);
}

void Rocks(MeshBuilder& m, int seed, Color color) {
    m.Lump({{0, 0.45, 0}, {0, 0, 0}, {1.2, 0.85, 1}}, 1.15, color, seed, 5);
    m.Lump({1.5, 0.15, 0.7}, 0.6, color.Lighter(0.15), seed + 1, 4);
    if (seed % 2)
        m.Lump({-1.1, 0.1, 1.2}, 0.45, color.Darker(0.08), seed + 2, 4);
}

/// Pines on the crown of a mound of that size.
void Crown(MeshBuilder& m, Vec3 centre, Vec3 size, int seed) {
    Random random(seed);
    m.At({centre, {0, seed * 50, 0}}, [&] {
        m.Around(3 + seed % 3, [&] {
            // The farther out a pine stands, the lower it is set, to follow the crown. At 0.42 of
            // the width its height is 0.87 of the mound's.
            const float out = random.Float(0.15, 0.42);
            m.At({{0, size.y * (1.02 - 0.36 * out), size.x * out}, {0, 0, 0}, Vec3{random.Float(0.8, 1.15)}},
                 [&] { Pine(m, random.Int(0, 2)); });
        });
    });
}

/// Boulders and bushes soften the edges of the cut. Returns the ground plan of its foot.
Outline CutHill(MeshBuilder& m, std::vector<Contour> contours, int seed) {
    // The extra 3 keeps the pines behind the brink. The foremost can stand at z = -4.0 and 10.4
    // up, where the cut face is at -3.1.
    Crown(m, {0, 0, kCutHillCentre - 3}, kCutHillSize, seed);
    for (const float side : {-1.f, 1.f}) {
        // Each boulder and bush here moves the seed on, and Mound gets what is left at the end.
        // Adding or removing one also changes the shape of the hill.
        m.Lump({side * 12.6, 1.6, -1.2}, 3, kStone, ++seed);
        m.Lump({side * 15.8, 0.6, -0.8}, 2, kStone.Darker(0.08), ++seed, 5);
        m.At({{side * 10.5, 7.4, -3.6}, {0, side * 60, 0}, Vec3{1.7}}, [&] { Bush(m, ++seed); });
        m.At({{side * 3.4, 10.4, -4.2}, {0, side * 110, 0}, Vec3{1.4}}, [&] { Bush(m, ++seed); });
    }
    return Mound(m, {kCutHillSize, std::move(contours), 14, true}, seed);
}

void Butte(MeshBuilder& m, Vec3 size, int seed) {
    const Color pale = kRock.Mixed(kSand, 0.4);
    const Color deep = kRock.Mixed(kRed, 0.15);
    // The flat foot makes a slope of scree, the nearly upright bands above it make the walls, and
    // the last two contours share a height to close the top.
    Mound(m,
          {size,
           {{1, 0, kSandDark.Mixed(kRock, 0.4)},
            {0.74, 0.22, deep},
            {0.7, 0.5, pale},
            {0.64, 0.62, kRock},
            {0.62, 0.93, pale},
            {0.54, 1, kRock.Mixed(kSand, 0.35)},
            {0, 1, {}}},
           7},
          seed);
}

Outline Arch(float halfWidth, float height) {
    Outline arch{{-halfWidth, 0}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = kPi * step / 6;
        // The curve is half an ellipse, 0.7 as high as its half width, on upright sides. For a
        // half width of 3.2 and a height of 6 it starts 3.76 up and peaks at 6 in step 3. The
        // height must be at least 0.7 of the half width, or the sides would start below the
        // ground.
        arch.emplace_back(-halfWidth * std::cos(angle), height + halfWidth * 0.7f * (std::sin(angle) - 1));
    }
    arch.emplace_back(halfWidth, 0);
    return arch;
}

/// An arch laid against a cut face, standing out from it by `proud`.
Polyline LeaningArch(float halfWidth, float height, float proud) {
    // Negating x reverses the direction of the ring, which turns its face towards +Z.
    Polyline ring;
    for (const Vec2 point : Arch(halfWidth, height))
        ring.emplace_back(-point.x, point.y, proud - kCutLean * point.y);
    return ring;
}

} // namespace

Outline Blob(float radius, int sides, int seed) {
    Outline plan;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        // Whole numbers of waves make the outline close on itself. Together they change the radius
        // by at most 13 percent, and they do not depend on it, so rounds with one seed and
        // different radii nest.
        const float bulge =
            0.07f * std::sin(2 * angle + seed * 1.9f) + 0.06f * std::sin(3 * angle + seed * 4.3f);
        plan.push_back(Vec2{std::sin(angle), std::cos(angle)} * radius * (1 + bulge));
    }
    return plan;
}

void GreyRocks(MeshBuilder& m, int seed) {
    Rocks(m, seed, kStone);
}

void RedRocks(MeshBuilder& m, int seed) {
    Rocks(m, seed, kRock);
}

void SeaRocks(MeshBuilder& m, int seed) {
    Rocks(m, seed, kStone.Darker(0.12));
    m.Patch({0.2, 0.04, 0.3}, Blob(2.1, 9, seed), kFoam);
}

void Hill(MeshBuilder& m, int seed) {
    // The height is 6, 7 or 8, as the remainder of the seed decides.
    const Vec3 size{15, 6 + seed % 3, 15};
    const Color sunny = kGrass.Mixed(kYellow, 0.12);
    Mound(m,
          {size,
           {{1.1, 0, kGrass}, {0.85, 0.25, kGrass}, {0.58, 0.76, sunny}, {0.3, 0.98, sunny}, {0, 1.02, {}}}},
          seed);
    Crown(m, Vec3{0}, size, seed);
}

void Mesa(MeshBuilder& m, int seed) {
    const float height = 7 + 1.5f * (seed % 3);
    m.At({-1.5, 0, -1}, [&] { Butte(m, {10, height, 7.5}, seed); });
    m.At({4, 0, 3}, [&] { Butte(m, {6, height * 0.55, 5}, seed + 1); });
    m.At({7.5, 0, -3}, [&] { Butte(m, {3, height * 1.15, 2.8}, seed + 2); });
    m.At({{-5, 0, 7}, {0, 0, 0}, Vec3{1.3}}, [&] { RedRocks(m, seed); });
}

void Dune(MeshBuilder& m, int seed) {
    constexpr int kRibs = 6;
    const auto rib = [&](int i) {
        // Runs from -1 at one tip to 1 at the other. The float factor prevents an integer
        // division.
        const float along = 2.f * i / kRibs - 1;
        // At the tips this is 0, and the three points of the rib meet there. In the middle it is
        // 1, with the crest 2.2 high, the back edge 5 behind it and the front edge 3.4 before it.
        const float full = 1 - along * along;
        const Vec3 foot{10 * along, 0, 3 * along * along + std::sin(along * 3 + seed)};
        return Polyline{foot - kForward * full * 5.f, foot + kUp * full * 2.2f,
                        foot + kForward * full * 3.4f};
    };
    for (int i = 0; i < kRibs; ++i) {
        const Polyline left = rib(i);
        const Polyline right = rib(i + 1);
        for (const int side : {0, 1}) {
            const Color color = side ? kSand.Lighter(0.12) : kSandDark.Mixed(kProfit, 0.14);
            m.Face({left[side], left[side + 1], right[side + 1]}, color);
            m.Face({left[side], right[side + 1], right[side]}, color);
        }
    }
}

void Islet(MeshBuilder& m, int seed) {
    Surf(m, Mound(m,
                  {{12, 2.4, 10},
                   {{1, 0, kSandDark},
                    {0.88, 0.25, kSand},
                    {0.6, 0.55, kGrassDark},
                    {0.4, 0.95, kGrass},
                    {0, 1, {}}},
                   13},
                  seed));
    m.At({{0, 1.8, 0}, {0, seed * 40, 0}}, [&] {
        // Each palm takes a new seed, and the rocks below get the last of them.
        m.Around(3, [&] { m.At({2.6, 0, 0}, [&] { Palm(m, ++seed); }); });
    });
    m.At({8, 0.5, 3}, [&] { GreyRocks(m, seed); });
}

void Shoal(MeshBuilder& m) {
    const Outline rim = Blob(14, 12, 0);
    const auto vertex = [&](std::size_t i, float share, float alpha) {
        // A share of 0 gives the centre for any i, and 1 gives the rim. The remainder lets the
        // last triangle return to the first point.
        const Vec2 point = rim[i % rim.size()] * share;
        // The height of 0.02 keeps the shallows under the foam, which SeaRocks lays at 0.04 and
        // Surf at 0.05.
        return Mesh::Vertex{{point.x, 0.02, point.y}, kUp, kShallows.WithAlpha(alpha)};
    };
    for (std::size_t i = 0; i < rim.size(); ++i)
        m.Triangle(vertex(i, 0, 1), vertex(i, 1, 0), vertex(i + 1, 1, 0));
}

void TunnelHill(MeshBuilder& m, int seed) {
    CutHill(
        m,
        {{1, 0, kGrassDark}, {0.85, 0.45, kGrass}, {0.62, 0.8, kGrass}, {0.32, 0.98, kGrass}, {0, 1.02, {}}},
        seed);
}

void CaveIsland(MeshBuilder& m, int seed) {
    const std::vector<Contour> contours{{1, 0, kStone.Darker(0.15)},
                                        {0.88, 0.3, kStone},
                                        {0.78, 0.72, kGrassDark},
                                        {0.4, 0.96, kGrass},
                                        {0, 1.02, {}}};
    Surf(m, CutHill(m, contours, seed));
}

void Portal(MeshBuilder& m) {
    // The frame starts 3 behind the cut face, so no gap shows where it enters the hill, and ends
    // 1.2 before it.
    m.Loft({LeaningArch(4.3, 7.2, -3), LeaningArch(4.3, 7.2, 1.2)}, kConcrete);
    // The opening is a dark face and not a hole. It lies 0.06 before the end of the frame, which
    // would otherwise cover it.
    m.Face(LeaningArch(3.2, 6, 1.26), kOil);
    m.Block({0, 6.3, -1.3}, {1.2, 1.3, 1.8}, kYellow, 0);
}

} // namespace tarnvale::Models
