/*
 * Builds each kind of solid, turned, shifted and mirrored, and compares the volume enclosed by its
 * triangles with one worked out by hand. A missing face or a triangle turned inwards changes that
 * sum, so a single number checks the whole surface.
 */
#include "scenes/kit/MeshBuilder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

/// Right only for a closed solid whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec3 across =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The stored normal must lie on the side to which the winding turns the triangle.
        EXPECT_GE(glm::dot(across, corner(0).normal), 0);
        // Adds the signed volume of the tetrahedron between the triangle and the origin. For a
        // closed surface the parts outside the solid cancel out, wherever it stands.
        volume += glm::dot(corner(0).position, across) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenInAMirror) {
    MeshBuilder m;
    // An L of area 3, which gives 6 at height 2. Its reversed order must give the same solid, not
    // one turned inside out.
    const Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const struct {
        const char* name;
        std::function<void()> build;
        float volume;
    } solids[] = {
        {"block",
         [&] {
             m.Block({}, {2, 3, 4}, kWhite, 0);
         },
         24},
        {"bevelled box",
         [&] {
             // The bevel takes about 12 x 1.6 x 0.02 = 0.384 at the edges and 0.053 at the corners
             // from the full 8.
             m.Box({}, {2, 2, 2}, kWhite, 0.2);
         },
         7.56f},
        {"wedge",
         [&] {
             m.Wedge({}, {2, 3, 4}, kWhite);
         },
         12},
        {"cone", [&] { m.Cone({}, 1, 3, kWhite, 4); }, 2},
        {"concave prism", [&] { m.Prism({}, corner, 2, kWhite); }, 6},
        {"reversed extrusion",
         [&] {
             m.Extrude({}, {corner.rbegin(), corner.rend()}, 2, kWhite);
         },
         6},
        {"upright bend",
         [&] {
             // A square of area 4 along a path 15 long gives 60; the loop below is 6 + 8 + 10 = 24
             // long and gives 96.
             m.Sweep({{0, 0, 0}, {0, 5, 0}, {5, 5, 0}, {5, 5, 5}}, square, kWhite);
         },
         60},
        {"loop",
         [&] {
             m.Sweep({{0, 0, 0}, {6, 0, 0}, {6, 0, 8}, {0, 0, 0}}, square, kWhite);
         },
         96},
    };
    for (const auto& [name, build, volume] : solids) {
        SCOPED_TRACE(name);
        // The mirror keeps the original beside its reflection, hence twice the volume. The shift
        // from the origin makes an open surface show up as a wrong sum.
        m.MirrorX([&] { m.At({{3, 1, 2}, {10, 20, 30}}, build); });
        // One builder serves all solids, so the test also relies on Build leaving it empty for the
        // next.
        EXPECT_NEAR(Volume(*m.Build()), 2 * volume, 0.02);
    }
}

} // namespace
} // namespace tarnvale
