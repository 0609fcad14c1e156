#include "engine/core/Random.h"
#include "scenes/models/nature/Landforms.h"
#include "scenes/models/nature/Plants.h"
#include "scenes/models/props/Props.h"
#include "scenes/site/Geography.h"
#include "scenes/site/Scenery.h"

namespace tarnvale::Site {

namespace {

using namespace Models;
using enum Terrain;

/// Where the game is played, what a close look can reach, and all that a wide window can show.
constexpr Rect kWorks{{-92, -208}, {104, 146}};
constexpr Rect kNear{{-125, -245}, {150, 170}};
constexpr Rect kFar{{-350, -395}, {380, 205}};
/// Plants here are left free to sway.
constexpr Rect kMiddle{{-45, -45}, {45, 55}};
constexpr int kVariants = 3;
/// How much ground a thing hides behind it for each unit of its height, less what may be hidden.
constexpr float kHiding = 0.55f;

enum class Range { Near, Outskirts, Everywhere };
enum class Stature { Low, Tall, Swaying };

/// One kind of thing, tried at a random point of every cell of a grid.
struct Sowing {
    MeshPtr (*mesh)(int seed);
    Terrain terrain;
    Range range;
    float cell;
    /// The share of the cells that get one: in the open, and in the thick of a wood or a rocky patch.
    Vec2 chance;
    /// The ground that it needs at size 1.
    float radius;
    /// The least and the most.
    Vec2 size;
    Stature stature = Stature::Tall;
    /// The most by which it is turned either way.
    float turn = 180;
};

template <auto Model>
constexpr auto kOf = &SharedMesh<Model, int>;

// Large things come first, while there is room for them.
// clang-format off
constexpr Sowing kSowings[] = {
    {kOf<Hill>,        Land,   Range::Outskirts,  52, {0.7, 0.4},   15,  {0.9, 1.5}},
    {kOf<Grove>,       Land,   Range::Outskirts,  15, {0.12, 1},    6.5, {0.9, 1.15}},
    {kOf<RoundTree>,   Land,   Range::Near,       7,  {0.14, 0.6},   1.9, {0.9, 1.35}, Stature::Swaying},
    {kOf<Pine>,        Land,   Range::Near,       7,  {0.03, 0.6},  1.7, {0.8, 1.25}, Stature::Swaying},
    {kOf<OrchardTree>, Land,   Range::Near,       11, {0.4, 0.3},   1.7, {0.9, 1.2},  Stature::Swaying},
    {kOf<Poplar>,      Land,   Range::Near,       15, {0.3, 0.2},   1.3, {0.8, 1.15}, Stature::Swaying},
    {kOf<GreyRocks>,   Land,   Range::Outskirts,  34, {0.6, 0.3},   1.8, {1.3, 2.4}},
    {kOf<GreyRocks>,   Land,   Range::Near,       17, {0.4, 0.3},   1.8, {0.6, 1.1}},
    {kOf<Bush>,        Land,   Range::Near,       8,  {0.25, 0.5},  1.4, {0.8, 1.3}},
    {kOf<Flowers>,     Land,   Range::Near,       5,  {0.5, 0.3},   1.6, {0.8, 1.1},  Stature::Low},
    {kOf<GrassTufts>,  Land,   Range::Near,       6,  {0.45, 0.35}, 1.2, {0.8, 1.2},  Stature::Low},
    {kOf<Mesa>,        Desert, Range::Outskirts,  40, {0.2, 0.9},   9.5, {0.9, 2.1}},
    {kOf<Dune>,        Desert, Range::Outskirts,  24, {0.9, 0.4},   7,   {1, 1.8},    Stature::Tall, 20},
    {kOf<Dune>,        Desert, Range::Near,       13, {0.7, 0.4},   8.5, {0.55, 0.9}, Stature::Tall, 20},
    {kOf<Saguaro>,     Desert, Range::Near,       11, {0.3, 0.55},  1.6, {0.8, 1.25}, Stature::Tall, 40},
    {kOf<Saguaro>,     Desert, Range::Outskirts,  24, {0.4, 0.7},   1.6, {1.1, 1.6},  Stature::Tall, 40},
    {kOf<RedRocks>,    Desert, Range::Outskirts,  26, {0.3, 0.8},   1.8, {1.2, 2.6}},
    {kOf<RedRocks>,    Desert, Range::Near,       12, {0.25, 0.6},  1.8, {0.6, 1.4}},
    {kOf<BarrelCacti>, Desert, Range::Near,       12, {0.35, 0.35}, 1.5, {0.8, 1.2}},
    {kOf<DryTufts>,    Desert, Range::Near,       9,  {0.45, 0.45}, 1.2, {0.9, 1.4},  Stature::Low},
    {kOf<Islet>,       Sea,    Range::Outskirts,  64, {0.4, 0.8},   17,  {0.7, 1.4}},
    {kOf<SeaRocks>,    Sea,    Range::Everywhere, 28, {0.05, 0.5},  4,   {0.8, 1.8}},
};
// clang-format on

/// Whether a circle lies wholly on that terrain, off the beach.
bool LiesOn(Terrain terrain, Vec2 at, float radius) {
    const float inland = InlandBy(at);
    if (terrain == Sea)
        return inland < -radius;
    return inland > kBeachWidth + radius && DesertBy(at) * (terrain == Desert ? 1 : -1) > radius;
}

bool IsInRange(Range range, Vec2 at, float radius) {
    return range != Range::Outskirts || !Rect{kWorks.min - radius, kWorks.max + radius}.Contains(at);
}

class Sower {
public:
    explicit Sower(Scenery& scenery) : scenery(scenery), works(scenery.clearings) {}

    void Sow(const Sowing& sowing) {
        const Rect& area = sowing.range == Range::Near ? kNear : kFar;
        for (float z = area.min.y; z < area.max.y; z += sowing.cell) {
            for (float x = area.min.x; x < area.max.x; x += sowing.cell)
                Try(sowing, Vec2{x + random.Float(0, sowing.cell), z + random.Float(0, sowing.cell)});
        }
    }

    std::vector<Object*> swaying;

private:
    void Try(const Sowing& sowing, Vec2 at) {
        const float thickness = glm::smoothstep(0.4f, 0.65f, Patchiness(at, 38));
        if (random.Float() > glm::mix(sowing.chance.x, sowing.chance.y, thickness))
            return;
        const float size = random.Float(sowing.size.x, sowing.size.y);
        const float radius = sowing.radius * size;
        if (!IsInRange(sowing.range, at, radius) || !LiesOn(sowing.terrain, at, radius))
            return;
        const MeshPtr mesh = sowing.mesh(random.Int(0, kVariants - 1));
        const Vec2 behind = at - Vec2{0, mesh->bounds.max.y * size * kHiding};
        if (!works.IsFree(behind, radius / 2) || !scenery.clearings.IsFree(at, radius))
            return;

        scenery.clearings.Add(at, radius * 0.8f);
        const Place place{Raised(at, sowing.terrain == Sea ? kSeaLevel : 0),
                          {0, random.Float(-sowing.turn, sowing.turn), 0},
                          Vec3{size}};
        if (sowing.terrain == Sea)
            scenery.Lay(SharedMesh<Shoal>(), {place.at, place.turn, {radius / 11, 1, radius / 12}});
        if (sowing.stature == Stature::Low)
            scenery.Lay(mesh, place);
        else if (sowing.stature == Stature::Swaying && kMiddle.Contains(at))
            swaying.push_back(&scenery.PutMoving(mesh, place));
        else
            scenery.Put(mesh, place);
    }

    Scenery& scenery;
    /// What stood before the sowing, and must not be hidden by it.
    const Clearings works;
    Random random{5};
};

} // namespace

std::vector<Object*> ScatterWilds(Scenery& scenery) {
    Sower sower(scenery);
    for (const Sowing& sowing : kSowings)
        sower.Sow(sowing);
    return sower.swaying;
}

} // namespace tarnvale::Site
