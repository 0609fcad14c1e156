/*
 * Turns simple shapes into one flat-shaded triangle mesh. Most solids are first described as a
 * stack of rings, written out or made by a lathe or a sweep; `Skin` joins neighbouring rings with
 * quads, turns them outwards and hands them to `Face`, which cuts them into triangles. Everything
 * reaches `mesh` through `AddVertex` and `AddTriangle`, which apply the frame that `At` has set.
 * Rings of one solid need equal numbers of points, so a tip is a ring whose points fall together,
 * and `Face` drops the faces that lose their area that way.
 */
#include "scenes/kit/MeshBuilder.h"

#include "scenes/kit/Polygons.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarnvale {

namespace {

using Polygons::Circle;
using Polygons::Rectangle;

// Points closer than this count as one point.
constexpr float kTiny = 1e-4f;
constexpr float kThinnestBevelled = 0.7f;
constexpr float kBevelShare = 0.11f;
constexpr float kWidestBevel = 0.25f;

bool Coincide(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < kTiny;
}

// Two points cannot make a loop, so at least three are asked for, the last of them lying on the
// first.
bool IsLoop(const Polyline& path) {
    return path.size() > 2 && Coincide(path.front(), path.back());
}

Polyline WithoutRepeats(Polyline path) {
    // Only neighbours are compared, so the closing point of a loop survives and `IsLoop` still
    // works on the result.
    path.erase(std::unique(path.begin(), path.end(), Coincide), path.end());
    return path;
}

/// Lays a plan of (x, z) points at a height.
Polyline Level(const Outline& plan, float y, Vec2 shift = Vec2{0}) {
    Polyline ring;
    for (const Vec2 point : plan)
        ring.emplace_back(point.x + shift.x, y, point.y + shift.y);
    return ring;
}

// A bevel that is asked for is held to half the thinnest side, so that opposite bevels meet at
// most. An automatic one gives 0 for a side of 0.5, 0.22 for a side of 2, and stops at 0.25 for a
// side of 3, where the share would be 0.33.
float BevelFor(Vec3 size, float bevel) {
    const float thinnest = std::min({size.x, size.y, size.z});
    if (bevel != MeshBuilder::kAutoBevel)
        return std::min(bevel, thinnest / 2);
    return thinnest < kThinnestBevelled ? 0 : std::min(thinnest * kBevelShare, kWidestBevel);
}

/// A level rectangle with its corners cut off, drawn in by `inset`. It always has eight points.
Polyline BoxRing(Vec3 size, float bevel, float inset, float y) {
    // `inner` is where the corner cuts begin and `outer` where the sides lie. A 2 by 2 ring with a
    // bevel of 0.2 has a corner cut from (0.8, 1) to (1, 0.8); with an inset of 0.2 as well, both
    // points land on (0.8, 0.8). They are kept as two so that rings of one box still match point
    // for point.
    const Vec2 inner = Vec2{size.x, size.z} * 0.5f - bevel;
    const Vec2 outer = inner + bevel - inset;
    return Level({{inner.x, outer.y},
                  {outer.x, inner.y},
                  {outer.x, -inner.y},
                  {inner.x, -outer.y},
                  {-inner.x, -outer.y},
                  {-outer.x, -inner.y},
                  {-outer.x, inner.y},
                  {-inner.x, outer.y}},
                 y);
}

std::vector<Polyline> LatheRings(const Outline& profile, int sides) {
    std::vector<Polyline> rings;
    for (const Vec2 point : profile)
        rings.push_back(Level(Circle(point.x, sides), point.y));
    return rings;
}

/// A lathe profile from a latitude up to the pole.
Outline Meridian(float radius, float fromLatitude, int steps) {
    Outline profile;
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included, so there is one point more than there are steps. From 0 with 3
        // steps the latitudes are 0, 30, 60 and 90 degrees, and at the pole the radius shrinks to
        // practically nothing.
        const float latitude = glm::radians(glm::mix(fromLatitude, 90.f, static_cast<float>(i) / steps));
        profile.push_back(radius * Vec2{std::cos(latitude), std::sin(latitude)});
    }
    return profile;
}

/// The section at every point of a path, mitred at the bends. Empty if the path has no length.
std::vector<Polyline> SweptRings(const Polyline& points, const Outline& section) {
    // A repeated point would make a leg without length, which has no heading.
    const Polyline path = WithoutRepeats(points);
    if (path.size() < 2)
        return {};
    const std::size_t last = path.size() - 1;
    const auto heading = [&](std::size_t leg) { return glm::normalize(path[leg + 1] - path[leg]); };
    const auto levelSide = [](Vec3 along) {
        const Vec3 side = glm::cross(kUp, along);
        // A vertical leg has no level side of its own, so X stands in for it.
        return glm::length(side) < kTiny ? Vec3{1, 0, 0} : glm::normalize(side);
    };
    // A road stays level through its bends; a pipe that climbs steeply carries its frame along instead.
    bool isSteep = false;
    // One leg that climbs or drops at more than about 53 degrees (a sine of 0.8) switches the
    // whole path to the carried frame.
    for (std::size_t leg = 0; leg < last; ++leg)
        isSteep |= std::abs(heading(leg).y) > 0.8f;

    std::vector<Polyline> rings;
    Vec3 side = levelSide(heading(0));
    for (std::size_t i = 0; i <= last; ++i) {
        // An open path goes straight through its ends. In a loop the first point takes the last
        // leg as its way in and the last point takes the first leg as its way out, so the two end
        // rings are cut by the same mitre and meet.
        const Vec3 in = heading(i > 0 ? i - 1 : IsLoop(path) ? last - 1 : 0);
        const Vec3 out = heading(i < last ? i : IsLoop(path) ? 0 : last - 1);
        // Where the path turns straight back, `in + out` is zero and cannot be normalised, so the
        // end is cut off square.
        const Vec3 mitre = Coincide(in, -out) ? in : glm::normalize(in + out);
        if (!isSteep || i == 0)
            side = levelSide(in);
        Polyline& ring = rings.emplace_back();
        for (const Vec2 point : section) {
            const Vec3 offset = side * point.x + glm::cross(in, side) * point.y;
            // The offset is square to the incoming leg; it is slid along that leg until it lies in
            // the mitre plane. For a bend from +Z to +X, a point 1 to the side of +X moves back by
            // 1 and its opposite moves ahead by 1, which keeps the width the same on both legs.
            ring.push_back(path[i] + offset - in * glm::dot(offset, mitre) / glm::dot(in, mitre));
        }
        // Mirroring the side in the mitre plane makes it square to the next leg without twisting
        // it. In a bend from +Z to +X, a side of +X becomes -Z; on a straight stretch nothing
        // changes.
        side -= 2 * glm::dot(side, mitre) * mitre;
    }
    return rings;
}

/// From -1 to 1, the same for the same numbers.
float Jitter(int seed, int index) {
    // Unsigned on purpose of the arithmetic: these products overflow, and unsigned numbers wrap
    // round in a defined way.
    auto bits =
        static_cast<std::uint32_t>(seed) * 0x9E3779B1u + static_cast<std::uint32_t>(index) * 0x85EBCA6Bu;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    // The low sixteen bits are spread over the range: 0 gives -1, 0x8000 gives 0, and 0xFFFF falls
    // just short of 1.
    return static_cast<float>((bits ^ (bits >> 13)) & 0xFFFF) / 0x8000 - 1;
}

} // namespace

Mat4 Place::Matrix() const {
    Mat4 matrix = glm::mat4_cast(Euler(turn));
    // Scaling the columns of the rotation makes the scale act first, along the shape's own axes.
    // The move is set last and stays unscaled.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= scale[axis];
    matrix[3] = Vec4{at, 1};
    return matrix;
}

void MeshBuilder::Block(Place base, Vec3 size, Color color, float bevel) {
    const float b = BevelFor(size, bevel);
    // The upright edges are cut all the way down, but only the top is drawn in, so the foot keeps
    // its full size on the ground.
    Skin(base, {BoxRing(size, b, 0, 0), BoxRing(size, b, 0, size.y - b), BoxRing(size, b, b, size.y)},
         {color});
}

void MeshBuilder::Taper(Place base, Vec2 bottom, Vec2 top, float height, Color color, Vec2 lean) {
    Skin(base, {Level(Rectangle(bottom), 0), Level(Rectangle(top), height, lean)}, {color});
}

void MeshBuilder::Wedge(Place base, Vec3 size, Color color) {
    // The top has no depth and leans back by half the depth. With a depth of 4 the foot runs from
    // z = -2 to 2 and the top edge lies at z = -2, straight above the back.
    Taper(base, {size.x, size.z}, {size.x, 0}, size.y, color, {0, -size.z / 2});
}

void MeshBuilder::Roof(Place base, Vec3 size, Color color) {
    Taper(base, {size.x, size.z}, {0, size.z}, size.y, color);
}

void MeshBuilder::Cylinder(Place base, float radius, float height, Color color, int sides, float bevel) {
    Frustum(base, radius, radius, height, color, sides, bevel);
}

void MeshBuilder::Frustum(Place base, float bottomRadius, float topRadius, float height, Color color,
                          int sides, float bevel) {
    // Measured by the top radius, so that `topRadius - b` cannot fall below zero. A cone has a top
    // radius of 0 and so gets no bevel, whatever is asked for.
    const float b = BevelFor({2 * topRadius, height, 2 * topRadius}, bevel);
    Lathe(base, {{bottomRadius, 0}, {topRadius, height - b}, {topRadius - b, height}}, color, sides);
}

void MeshBuilder::Cone(Place base, float radius, float height, Color color, int sides) {
    Frustum(base, radius, 0, height, color, sides);
}

void MeshBuilder::Dome(Place base, float radius, Color color, int sides) {
    // Ten sides give 3 steps of 30 degrees; even a dome with few sides gets 2.
    Lathe(base, Meridian(radius, 0, std::max(2, (sides + 2) / 4)), color, sides);
}

void MeshBuilder::Lathe(Place base, const Outline& profile, Color color, int sides) {
    BandedLathe(base, profile, {color}, sides);
}

void MeshBuilder::BandedLathe(Place base, const Outline& profile, const std::vector<Color>& bands,
                              int sides) {
    Skin(base, LatheRings(profile, sides), bands);
}

void MeshBuilder::Prism(Place base, const Outline& plan, float height, Color color, float bevel) {
    // There is no automatic bevel here: `kAutoBevel` is negative and comes out as none.
    const float b = std::max(bevel, 0.f);
    Skin(base, {Level(plan, 0), Level(plan, height - b), Level(Polygons::Inset(plan, b), height)}, {color});
}

void MeshBuilder::Truss(Place base, float bottomWidth, float topWidth, float height, int storeys,
                        float thickness, Color legs, Color braces) {
    // The two ends of one side of the tower at a given storey, where `side` is -1 or 1. With
    // widths of 2 and 1 and four storeys, storey 2 is halfway up and its corners lie 0.75 from the
    // middle. `storeys` is a divisor and must be at least 1.
    const auto corner = [&](int storey, float side) {
        const float share = static_cast<float>(storey) / static_cast<float>(storeys);
        const float half = glm::mix(bottomWidth, topWidth, share) / 2;
        return Vec3{side * half, height * share, half};
    };
    // The ends of rails and braces are buried in the legs, so they are left open.
    const auto brace = [&](Vec3 from, Vec3 to) {
        Skin({}, SweptRings({from, to}, Circle(thickness * 0.42f, 3)), {braces}, Ends::Joined);
    };
    At(base, [&] {
        // One side is built with a single leg, and the quarter turns supply the other three.
        // Adding the second leg here would put two legs in each corner.
        Around(4, [&] {
            Beam(corner(0, 1), corner(storeys, 1), thickness, legs);
            for (int storey = 0; storey < storeys; ++storey) {
                // The brace changes direction from storey to storey, which makes a zigzag up the
                // side.
                const float side = storey % 2 ? 1 : -1;
                brace(corner(storey, side), corner(storey + 1, -side));
                brace(corner(storey + 1, -1), corner(storey + 1, 1));
            }
        });
    });
}

void MeshBuilder::Box(Place centre, Vec3 size, Color color, float bevel) {
    const float b = BevelFor(size, bevel);
    const float top = size.y / 2;
    // Unlike `Block`, this bevels the bottom as well, which takes a fourth ring.
    Skin(centre,
         {BoxRing(size, b, b, -top), BoxRing(size, b, 0, b - top), BoxRing(size, b, 0, top - b),
          BoxRing(size, b, b, top)},
         {color});
}

void MeshBuilder::Sphere(Place centre, float radius, Color color, int sides) {
    Lathe(centre, Meridian(radius, -90, sides / 2 + 1), color, sides);
}

void MeshBuilder::Lump(Place centre, float radius, Color color, int seed, int sides) {
    auto rings = LatheRings(Meridian(radius, -90, sides / 2 + 1), sides);
    int draw = 0;
    // The first and last rings are the poles. They are left alone, because moving their points one
    // by one would pull the tips open.
    for (std::size_t i = 1; i + 1 < rings.size(); ++i) {
        const Quat twist = Euler({0, 150.f * static_cast<float>(i) / static_cast<float>(sides), 0});
        // Each point moves in or out by up to 16 percent. The draws are numbered in the order the
        // points are visited, so changing that order or the number of rings reshapes the lumps of
        // every seed.
        for (Vec3& point : rings[i])
            point = twist * point * (1 + 0.16f * Jitter(seed, draw++));
    }
    Skin(centre, std::move(rings), {color});
}

void MeshBuilder::Wheel(Place centre, float radius, float width, Color color, int sides, float bevel) {
    const float b = BevelFor({2 * radius, width, 2 * radius}, bevel);
    const float half = width / 2;
    // Two nested frames: the inner one lays the lathe on its side, and the turn in `centre` then
    // acts on a wheel that already lies along X.
    At(centre, [&] {
        Lathe({{0, 0, 0}, {0, 0, 90}},
              {{radius - b, -half}, {radius, b - half}, {radius, half - b}, {radius - b, half}}, color,
              sides);
    });
}

void MeshBuilder::Torus(Place centre, float radius, float tubeRadius, Color color, float degrees,
                        int segments, int sides) {
    std::vector<Polyline> rings;
    for (int i = 0; i <= segments; ++i) {
        const Quat turn = Euler({0, degrees * static_cast<float>(i) / static_cast<float>(segments), 0});
        Polyline& ring = rings.emplace_back();
        for (const Vec2 point : Circle(tubeRadius, sides))
            ring.push_back(turn * Vec3{0, point.y, radius + point.x});
    }
    // After a full turn the last ring lies on the first, and end caps would be hidden inside the
    // tube. A partial ring needs them.
    Skin(centre, std::move(rings), {color}, degrees < 360 ? Ends::Closed : Ends::Joined);
}

void MeshBuilder::Extrude(Place centre, const Outline& side, float width, Color color, float bevel) {
    const auto upright = [](const Outline& outline, float x) {
        Polyline ring;
        for (const Vec2 point : outline)
            ring.emplace_back(x, point.y, point.x);
        return ring;
    };
    // Only the width limits this bevel. The outline may have parts narrower than twice the bevel,
    // and the caller has to allow for those.
    const float b = BevelFor(Vec3{width}, bevel);
    const float half = width / 2;
    const Outline flank = Polygons::Inset(side, b);
    Skin(centre,
         {upright(flank, -half), upright(side, b - half), upright(side, half - b), upright(flank, half)},
         {color});
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color) {
    Plank(from, to, Vec2{thickness}, color);
}

void MeshBuilder::Plank(Vec3 from, Vec3 to, Vec2 section, Color color) {
    // If both ends coincide, the sweep has no rings and nothing is added.
    Sweep({from, to}, Rectangle(section), color);
}

void MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    Pipe({from, to}, radius, color, sides);
}

void MeshBuilder::Pipe(const Polyline& path, float radius, Color color, int sides) {
    Sweep(path, Circle(radius, sides), color);
}

void MeshBuilder::Sweep(const Polyline& path, const Outline& section, Color color) {
    Skin({}, SweptRings(path, section), {color}, IsLoop(path) ? Ends::Joined : Ends::Closed);
}

void MeshBuilder::Loft(const std::vector<Polyline>& rings, Color color) {
    Skin({}, rings, {color});
}

void MeshBuilder::Ribbon(const Polyline& path, float width, Color color, float offset) {
    // A section of two points turns each ring into a rung across the strip. This bypasses `Skin`,
    // so the order of the two points decides that the triangles face up.
    const auto rungs = SweptRings(path, {{offset - width / 2, 0}, {offset + width / 2, 0}});
    float travelled = 0;
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        // The distance is measured along the middle of the strip, in the units of the path. Legs
        // of 3 and 4 give v values of 0, 3 and 7, so a texture keeps its scale whatever the
        // spacing of the points.
        if (i > 0)
            travelled += glm::distance(rungs[i][0] + rungs[i][1], rungs[i - 1][0] + rungs[i - 1][1]) / 2;
        const std::size_t first = mesh.vertices.size();
        AddVertex({rungs[i][0], kUp, color, {0, travelled}});
        AddVertex({rungs[i][1], kUp, color, {1, travelled}});
        if (i > 0) {
            // Each rung adds exactly two vertices, so `first - 2` and `first - 1` are the rung
            // before.
            AddTriangle(first - 2, first, first + 1);
            AddTriangle(first - 2, first + 1, first - 1);
        }
    }
}

void MeshBuilder::Disc(Place centre, float radius, Color color, int sides) {
    Patch(centre, Circle(radius, sides), color);
}

void MeshBuilder::Patch(Place origin, const Outline& plan, Color color) {
    Polyline corners = Level(plan, 0);
    // A negative y means that the plan runs clockwise as seen from above and would face down.
    if (Polygons::AreaVector(corners).y < 0)
        std::ranges::reverse(corners);
    At(origin, [&] { Face(corners, color); });
}

void MeshBuilder::Panel(Place centre, Vec2 size, Color color) {
    // The pitch of 90 degrees tips a patch that faces up until it faces +Z. The outer frame then
    // places and turns it as a finished panel.
    At(centre, [&] { Patch({{0, 0, 0}, {90, 0, 0}}, Rectangle(size), color); });
}

void MeshBuilder::Face(const Polyline& corners, Color color) {
    Polyline polygon = WithoutRepeats(corners);
    // The pass before compares neighbours only, so a last corner lying on the first is taken off
    // here.
    if (polygon.size() > 1 && Coincide(polygon.front(), polygon.back()))
        polygon.pop_back();
    const Vec3 area = Polygons::AreaVector(polygon);
    // Less than a millionth of a square unit counts as no face. This removes the collapsed quads
    // at tips and at bevels of zero, and keeps a zero normal from being normalised.
    if (glm::length(area) < kTiny * kTiny * 100)
        return;
    const std::size_t first = mesh.vertices.size();
    // The corners are not shared with other faces, and all of them carry the normal of this one,
    // which gives the flat shading. `AddVertex` brings the area vector to unit length.
    for (const Vec3 corner : polygon)
        AddVertex({corner, area, color});
    for (const auto [a, b, c] : Polygons::Triangulate(polygon))
        AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::Triangle(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c) {
    const std::size_t first = mesh.vertices.size();
    for (const Mesh::Vertex& vertex : {a, b, c})
        AddVertex(vertex);
    AddTriangle(first, first + 1, first + 2);
}

void MeshBuilder::At(Place place, const std::function<void()>& build) {
    const auto outer = std::tuple{frame, normalFrame, isMirrored};
    // The new place goes on the right, so it acts first and the frames around it act on the
    // result.
    frame *= place.Matrix();
    // The inverse transpose keeps normals square to their faces under an uneven scale. It needs an
    // inverse, so no axis may have a scale of 0.
    normalFrame = glm::transpose(glm::inverse(glm::mat3{frame}));
    // An odd number of negative scales mirrors the shape; two mirrors, nested, cancel out.
    isMirrored = glm::determinant(normalFrame) < 0;
    build();
    std::tie(frame, normalFrame, isMirrored) = outer;
}

void MeshBuilder::MirrorX(const std::function<void()>& build) {
    // The callback really runs twice, so anything else it does, such as counting or drawing random
    // numbers, happens twice too.
    build();
    At({Vec3{0}, Vec3{0}, Vec3{-1, 1, 1}}, build);
}

void MeshBuilder::MirrorZ(const std::function<void()>& build) {
    build();
    At({Vec3{0}, Vec3{0}, Vec3{1, 1, -1}}, build);
}

void MeshBuilder::Around(int count, const std::function<void()>& build) {
    for (int i = 0; i < count; ++i)
        At({Vec3{0}, Vec3{0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0}}, build);
}

MeshPtr MeshBuilder::Build() {
    // Leaves an empty mesh behind, bounds included, so the same builder can go on to another
    // model.
    return std::make_shared<const Mesh>(std::exchange(mesh, {}));
}

// All rings must have as many points as the first, and `bands` must hold at least one colour.
void MeshBuilder::Skin(const Place& place, std::vector<Polyline> rings, const std::vector<Color>& bands,
                       Ends ends) {
    if (rings.size() < 2)
        return;
    const auto forEachFace = [&](Ends withEnds, const auto& visit) {
        const std::size_t count = rings[0].size();
        for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
            const Polyline& low = rings[band];
            const Polyline& high = rings[band + 1];
            for (std::size_t i = 0; i < count; ++i)
                visit({low[i], low[(i + 1) % count], high[(i + 1) % count], high[i]}, band);
        }
        if (withEnds == Ends::Closed) {
            // The first ring is walked backwards because its cap faces the opposite way from the
            // last one. The caps take the colours of the first and the last band.
            visit({rings.front().rbegin(), rings.front().rend()}, 0);
            visit(rings.back(), rings.size() - 2);
        }
    };

    // Rings that run the wrong way round enclose a negative volume.
    float volume = 0;
    // Each face adds its area times its distance from one corner of the shape, which sums to three
    // times the volume: a unit cube gives 3 or -3, and only the sign counts. The caps are included
    // even when they will not be drawn, since an open tube has no volume. On a full torus the two
    // cancel out.
    forEachFace(Ends::Closed, [&](const Polyline& face, std::size_t) {
        volume += glm::dot(face[0] - rings[0][0], Polygons::AreaVector(face));
    });
    // Turning every ring round flips the sides and the caps together. This is done before the
    // frame is applied; mirrored frames are dealt with in `AddTriangle`.
    if (volume < 0)
        std::ranges::for_each(rings, std::ranges::reverse);

    At(place, [&] {
        forEachFace(ends,
                    [&](const Polyline& face, std::size_t band) { Face(face, bands[band % bands.size()]); });
    });
}

void MeshBuilder::AddVertex(Mesh::Vertex vertex) {
    vertex.position = frame * Vec4{vertex.position, 1};
    vertex.normal = glm::normalize(normalFrame * vertex.normal);
    // The bounds take the point after the frame has moved it, so they fit the finished model.
    mesh.bounds.Include(vertex.position);
    mesh.vertices.push_back(vertex);
}

void MeshBuilder::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    // A mirrored frame reverses the way a triangle runs, so two corners are swapped to keep its
    // front outside.
    for (const std::size_t index : {a, isMirrored ? c : b, isMirrored ? b : c})
        mesh.indices.push_back(static_cast<std::uint32_t>(index));
}

Polyline Rounded(const Polyline& points, float radius, int steps) {
    Polyline path = WithoutRepeats(points);
    if (path.size() < 3)
        return path;
    const bool isLoop = IsLoop(path);
    const std::size_t last = path.size() - 1;
    Polyline rounded;
    if (!isLoop)
        rounded.push_back(path.front());
    // Both ends of an open path stay where they are. In a loop the starting point is a corner like
    // the others, and the repeated last point is left out.
    for (std::size_t i = isLoop ? 0 : 1; i < last; ++i) {
        const auto towards = [&](Vec3 neighbour) {
            // A corner uses up at most half of each leg, so neighbouring arcs cannot overlap. On a
            // leg of length 1 with a radius of 2, both arcs stop at the middle.
            return MoveTowards(path[i], neighbour, std::min(radius, glm::distance(path[i], neighbour) / 2));
        };
        // In a loop the point before the first is `last - 1`, because `last` is the first point
        // again.
        const Vec3 from = towards(path[i > 0 ? i - 1 : last - 1]);
        const Vec3 to = towards(path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic curve that leaves and arrives along the two legs. Halfway it is a
            // quarter `from`, half the corner and a quarter `to`. `steps` must be at least 1.
            rounded.push_back(glm::mix(glm::mix(from, path[i], t), glm::mix(path[i], to, t), t));
        }
    }
    // Repeating the first point of the first arc closes the loop, so that `IsLoop` recognises the
    // result.
    rounded.push_back(isLoop ? rounded.front() : path.back());
    return WithoutRepeats(rounded);
}

} // namespace tarnvale
