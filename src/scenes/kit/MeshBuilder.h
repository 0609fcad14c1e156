#pragma once

#include "engine/graphics/Mesh.h"

#include <functional>
#include <tuple>
#include <vector>

namespace tarnvale {

/// Where a shape goes: `{x, y, z}`, `{{x, y, z}, {pitch, yaw, roll}}`, or those two and a scale.
struct Place {
    Place() = default;
    template <class X, class Y, class Z>
    requires std::is_arithmetic_v<X> Place(X x, Y y, Z z) : at(x, y, z) {}
    Place(Vec3 at, Vec3 turn = Vec3{0}, Vec3 scale = Vec3{1}) : at(at), turn(turn), scale(scale) {}

    Mat4 Matrix() const;

    Vec3 at{0};
    /// In degrees, as `Euler` takes them.
    Vec3 turn{0};
    Vec3 scale{1};
};

/// A flat figure or a line in space, point by point.
using Outline = std::vector<Vec2>;
using Polyline = std::vector<Vec3>;

/// Builds a flat-shaded model out of simple solids. Each takes its place, then its size, then its colour.
/// Outlines may run either way round.
///
///     m.Block({0, 0, 0}, {4, 0.5, 8}, kConcrete);
///     m.MirrorX([&] { m.Beam({1.5, 0.5, 0}, {0.3, 5, 0}, 0.3, kRed); });
///     m.Wheel({0, 5, 0}, 0.4, 1.2, kSteel);
class MeshBuilder {
public:
    /// A bevel in proportion to the shape, and none on a shape too thin to show one.
    static constexpr float kAutoBevel = -1;

    // Solids that stand on their place.

    void Block(Place base, Vec3 size, Color color, float bevel = kAutoBevel);
    /// A block that narrows from one width and depth to another, with its top moved by `lean` in x and z.
    void Taper(Place base, Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean = Vec2{0});
    /// A ramp: full height at the back, nothing at the front (+Z).
    void Wedge(Place base, Vec3 size, Color color);
    /// A gabled roof whose ridge runs along Z.
    void Roof(Place base, Vec3 size, Color color);
    void Cylinder(Place base, float radius, float height, Color color, int sides = 10, float bevel = 0);
    void Frustum(Place base, float bottomRadius, float topRadius, float height, Color color, int sides = 10,
                 float bevel = 0);
    void Cone(Place base, float radius, float height, Color color, int sides = 10);
    void Dome(Place base, float radius, Color color, int sides = 10);
    /// Turns a profile of (radius, height) points about Y and closes the ends.
    void Lathe(Place base, const Outline& profile, Color color, int sides = 10);
    /// The same with a colour for each stretch of the profile; the colours repeat if there are too few.
    void BandedLathe(Place base, const Outline& profile, const std::vector<Color>& bands, int sides = 10);
    /// Raises a ground plan of (x, z) points.
    void Prism(Place base, const Outline& plan, float height, Color color, float bevel = 0);
    /// A square lattice tower: four legs, with a rail and a brace on each side of every storey.
    void Truss(Place base, float bottomWidth, float topWidth, float height, int storeys, float thickness,
               Color legs, Color braces);

    // Solids centred on their place.

    void Box(Place centre, Vec3 size, Color color, float bevel = kAutoBevel);
    void Sphere(Place centre, float radius, Color color, int sides = 8);
    /// A sphere knocked out of shape, for rocks, bushes and clouds. The same seed gives the same lump.
    void Lump(Place centre, float radius, Color color, int seed, int sides = 6);
    /// A cylinder whose axle lies along X.
    void Wheel(Place centre, float radius, float width, Color color, int sides = 10, float bevel = 0);
    /// A ring lying flat, or the part of one that starts at +Z and turns towards +X.
    void Torus(Place centre, float radius, float tubeRadius, Color color, float degrees = 360,
               int segments = 12, int sides = 5);
    /// Gives a side view of (z, y) points a width along X.
    void Extrude(Place centre, const Outline& side, float width, Color color, float bevel = 0);

    // Solids between points.

    void Beam(Vec3 from, Vec3 to, float thickness, Color color);
    /// With a section of (width, height).
    void Plank(Vec3 from, Vec3 to, Vec2 section, Color color);
    void Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
    void Pipe(const Polyline& path, float radius, Color color, int sides = 6);
    /// Draws a section of (across, up) points along a path. A path that ends where it starts is a loop.
    void Sweep(const Polyline& path, const Outline& section, Color color);
    /// Skins rings that have the same number of points, and closes the ends: hulls and fuselages.
    void Loft(const std::vector<Polyline>& rings, Color color);

    // Surfaces, seen from one side only.

    /// A strip facing up along a path, moved sideways by `offset`, with a belt's uv.
    void Ribbon(const Polyline& path, float width, Color color, float offset = 0);
    /// Faces up.
    void Disc(Place centre, float radius, Color color, int sides = 12);
    /// A ground plan of (x, z) points, facing up.
    void Patch(Place origin, const Outline& plan, Color color);
    /// A rectangle of (width, height) facing +Z: windows, stripes and signs for two triangles.
    void Panel(Place centre, Vec2 size, Color color);
    /// A flat polygon, anticlockwise as seen from its front. It need not be convex.
    void Face(const Polyline& corners, Color color);
    /// A triangle with a colour, normal and uv for each corner: terrain and water.
    void Triangle(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c);

    // Putting things together.

    /// Builds in a frame of its own. Frames nest.
    void At(Place place, const std::function<void()>& build);
    /// Builds twice: as given, and mirrored.
    void MirrorX(const std::function<void()>& build);
    void MirrorZ(const std::function<void()>& build);
    /// Builds `count` times, evenly turned about Y.
    void Around(int count, const std::function<void()>& build);

    /// Hands over what has been built and starts afresh.
    MeshPtr Build();

private:
    enum class Ends { Closed, Joined };

    void Skin(const Place& place, std::vector<Polyline> rings, const std::vector<Color>& bands,
              Ends ends = Ends::Closed);
    void AddVertex(Mesh::Vertex vertex);
    void AddTriangle(std::size_t a, std::size_t b, std::size_t c);

    Mesh mesh;
    Mat4 frame{1};
    glm::mat3 normalFrame{1};
    bool isMirrored = false;
};

/// The mesh that `Model(builder, args...)` builds, made once for each set of arguments:
/// `SharedMesh<OilBarrel>(kRed)`.
template <auto Model, class... Args>
MeshPtr SharedMesh(Args... args) {
    static std::vector<std::pair<std::tuple<Args...>, MeshPtr>> built;
    for (const auto& [key, mesh] : built) {
        if (key == std::tuple{args...})
            return mesh;
    }
    MeshBuilder builder;
    Model(builder, args...);
    return built.emplace_back(std::tuple{args...}, builder.Build()).second;
}

/// Rounds the corners of a path with arcs of `steps` pieces. A loop stays a loop.
Polyline Rounded(const Polyline& points, float radius, int steps = 4);

} // namespace tarnvale
