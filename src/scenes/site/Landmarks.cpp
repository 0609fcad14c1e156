/*
 * Sets out the hand-placed sights, region by region, in the one Scenery that BuildLandmarks passes
 * along. Still things go through Settle or Lay; sails, boats and buoys go through PutMoving and
 * get a loop that poses them. Where a counter picks the variant of a mesh, the order of the list
 * decides what stands where. Footpaths and floating things are entered in the clearings here.
 */
#include "engine/scene/Object.h"
#include "scenes/Palette.h"
#include "scenes/kit/Poses.h"
#include "scenes/models/nature/Landforms.h"
#include "scenes/models/nature/Plants.h"
#include "scenes/models/props/Buildings.h"
#include "scenes/models/props/Outdoors.h"
#include "scenes/site/Geography.h"
#include "scenes/site/Scenery.h"

#include <cmath>

namespace tarnvale::Site {

namespace {

using namespace Palette;
using namespace Models;

constexpr float kSailTurnSeconds = 9;
constexpr float kBobSeconds = 3.4f;
constexpr Color kFootpath = Color::Hex(0xE3C995);

void TurningWindmill(Scenery& scenery, const Place& place) {
    scenery.Settle(SharedMesh<Windmill>(), place);
    // The sails are an object of their own, so the hub is taken through the mill's place to follow
    // its turn and scale.
    const Vec3 hub = place.Matrix() * Vec4{kWindmillHub, 1};
    Object& sails = scenery.PutMoving(SharedMesh<WindmillSails>(), {hub, place.turn, place.scale});
    AddLoop(sails, kSailTurnSeconds, [&sails, facing = place.turn.y](float t) {
        // This replaces the whole rotation, so the mill's facing is given again. A full 360
        // degrees lets the loop start over without a jump.
        sails.SetLocalRotation(Euler({-8, facing, 360 * t}));
    });
}

void Float(Scenery& scenery, MeshPtr mesh, Vec2 at, float facing = 0) {
    scenery.clearings.Add(at, 4);
    Object& afloat = scenery.PutMoving(std::move(mesh), {Raised(at, kSeaLevel)});
    AddLoop(afloat, kBobSeconds, [&afloat, at, facing](float t) {
        // The position shifts the phase, so that neighbours don't bob in step: boats at (80.5, -4)
        // and (118, -36) start at 76.5 and 82 radians.
        const float phase = 2 * kPi * t + at.x + at.y;
        afloat.SetLocalPosition(Raised(at, kSeaLevel + 0.12f * std::sin(phase)));
        afloat.SetLocalRotation(Euler({3 * std::cos(phase), facing, 6 * std::sin(phase + 1)}));
    });
}

void Footpath(Scenery& scenery, const Polyline& through, float width) {
    const PathPtr path = Path::Smooth(through);
    MeshBuilder m;
    m.Ribbon(path->Points(), width, kFootpath);
    // Discs round off both ends, and cover the joint where one path branches off another.
    for (const Vec3 end : {through.front(), through.back()})
        m.Disc({end}, width / 2, kFootpath);
    // Lifted slightly so that it doesn't flicker against the ground, which lies at 0.
    scenery.Lay(m.Build(), {0, 0.02, 0});
    scenery.clearings.Add(*path, width);
}

/// Round the first machine: what a new player sees first.
void Meadow(Scenery& scenery) {
    scenery.Settle(SharedMesh<Pond>(kFootpath), Spot(-21.4, 3.6, 200, 0.72));
    scenery.Settle(SharedMesh<OrchardTree>(0), Spot(-0.8, 27, 0, 1.1));
    scenery.Settle(SharedMesh<Field>(Vec2{8, 3.6}, Crop::Tulips), Spot(-9, 28));
    scenery.Settle(SharedMesh<OrchardTree>(2), Spot(-5.6, -4.5, 40, 0.9));
    // Counted up before use, so the variants run 1, 2, 0, 1 and so on.
    int seed = 0;
    for (const Place& place : {Spot(-5.8, 15.4), Spot(-22, -2.4), Spot(-14, -1), Spot(-22, -17.5),
                               Spot(-20, 44), Spot(9, 42), Spot(-5.6, -29)})
        scenery.Lay(SharedMesh<Flowers>(++seed % 3), place);
}

/// Inside the little train's circuit.
void Green(Scenery& scenery) {
    TurningWindmill(scenery, Spot(-41, -18, 15));
    scenery.Settle(SharedMesh<HayBales>(), Spot(-47.5, -20, 30, 0.8));
    scenery.Settle(SharedMesh<Paddock>(Vec2{12, 9}), Spot(-43.5, -6));
}

void Village(Scenery& scenery) {
    Footpath(
        scenery,
        {{-14, 0, 40}, {-30, 0, 40}, {-43, 0, 33}, {-56, 0, 26}, {-68, 0, 17}, {-84, 0, 19}, {-104, 0, 12}},
        2.8);
    // Branches off at the first path's fifth point, so move both together.
    Footpath(scenery, {{-68, 0, 17}, {-66, 0, 6}, {-69, 0, -6}}, 2.8);
    scenery.Settle(SharedMesh<Chapel>(), Spot(-69, -13));
    scenery.Settle(SharedMesh<Well>(), Spot(-62.5, 15));
    int seed = 0;
    for (const Place& place :
         {Spot(-44, 24, -10), Spot(-55, 18, -25), Spot(-60, 5, -20), Spot(-75, 10, 5), Spot(-76, -2, 25),
          Spot(-86, 12, -5), Spot(-97, 7, -15), Spot(-70, 28, 10), Spot(-82, 29, -10)})
        scenery.Settle(SharedMesh<Cottage>(++seed % 6), place);
}

void Farms(Scenery& scenery) {
    struct Bed {
        Vec2 at;
        Vec2 size;
        Crop crop;
    };
    constexpr Bed kBeds[] = {
        {{-48, 45}, {18, 12}, Crop::Wheat},    {{-68, 46}, {18, 12}, Crop::Cabbage},
        {{50, 49}, {18, 12}, Crop::Lavender},  {{24, 86}, {20, 9}, Crop::Wheat},
        {{46, 86}, {20, 9}, Crop::Tulips},     {{-62, 87}, {20, 9}, Crop::Lavender},
        {{-68, 114}, {18, 12}, Crop::Wheat},   {{72, 113}, {18, 12}, Crop::Cabbage},
        {{-20, 158}, {18, 12}, Crop::Cabbage}, {{0, 158}, {18, 12}, Crop::Wheat},
    };
    // Beds of equal size and crop ask for the same mesh, as the three wheat fields of 18 by 12 do.
    for (const Bed& bed : kBeds)
        scenery.Settle(SharedMesh<Field>(bed.size, bed.crop), Spot(bed.at.x, bed.at.y));
    for (const Place& place : {Spot(73, 48), Spot(-46, 113)})
        scenery.Settle(SharedMesh<Paddock>(Vec2{17, 10}), place);
    for (const Place& place : {Spot(51, 112), Spot(-42, 86)})
        scenery.Settle(SharedMesh<Barn>(), place);
    for (const Place& place : {Spot(43, 115, 20), Spot(-35, 54, -15), Spot(61, 88, 10), Spot(-80, 117)})
        scenery.Settle(SharedMesh<HayBales>(), place);
    scenery.Settle(SharedMesh<Cottage>(4), Spot(70, 86, -10));
    // The scale raises the hub to 1.2 times its height, which TurningWindmill allows for.
    TurningWindmill(scenery, Spot(20, 158, -10, 1.2));
}

void OasisGrass(MeshBuilder& m) {
    // The wider, sandier patch lies beneath the smaller, greener one, with 0.03 between them
    // against flicker.
    m.Patch({{0, 0.02, 0}, Vec3{0}, {1.15, 1, 1}}, Blob(12, 14, 5), kGrass.Mixed(kSand, 0.55));
    m.Patch({{0, 0.05, 0}, Vec3{0}, {1.15, 1, 1}}, Blob(10, 14, 5), kGrass.Mixed(kSand, 0.12));
}

void DesertSights(Scenery& scenery) {
    scenery.Lay(SharedMesh<OasisGrass>(), Spot(-16, -74));
    // Raised by 0.05 to lie level with the upper grass patch.
    scenery.Settle(SharedMesh<Pond>(kFootpath), {{-16, 0.05, -72}, {0, 40, 0}, Vec3{1.4}});
    // One counter runs through all three lists: palms take 1 to 4, huts 5 to 7 and mesas 8 to 10.
    // One more palm would change the variant of every hut and mesa.
    int seed = 0;
    for (const Place& place :
         {Spot(-25, -76, 0), Spot(-19, -81, -70), Spot(-8, -78, 200), Spot(-26, -68, 30, 0.8)})
        scenery.Settle(SharedMesh<Palm>(++seed % 3), place);
    for (const Place& place : {Spot(-70, -62, 15), Spot(-79, -69, -10), Spot(-69, -75, 5)})
        scenery.Settle(SharedMesh<AdobeHut>(++seed % 2), place);
    for (const Place& place : {Spot(-50, -100, 0, 0.75), Spot(14, -102, 160, 0.7), Spot(-86, -92, 20, 1.1)})
        scenery.Settle(SharedMesh<Mesa>(++seed % 3), place);
    scenery.Settle(SharedMesh<ControlTower>(), Spot(-60, -139));
    for (const Place& place : {Spot(14, -136), Spot(14, -196)})
        scenery.Settle(SharedMesh<Windsock>(), place);
}

void Shore(Scenery& scenery) {
    // Variants and colours are written out here, so a sight can be added without changing the
    // others.
    scenery.Settle(SharedMesh<Lighthouse>(), kLighthouse);
    scenery.Settle(SharedMesh<Cottage>(1), Spot(87, 11, -10));
    scenery.Settle(SharedMesh<Pier>(), Spot(76, 6));
    scenery.Settle(SharedMesh<Parasol>(kRed), Spot(53, 3.5, -30));
    scenery.Settle(SharedMesh<Parasol>(kYellow), Spot(60, 7));
    scenery.Settle(SharedMesh<Parasol>(kSpeed), Spot(67, 8));
    scenery.Settle(SharedMesh<Palm>(0), Spot(44, 2, -30));
    scenery.Settle(SharedMesh<Palm>(1), Spot(96, 6.5, 100));
}

void SeaSights(Scenery& scenery) {
    Float(scenery, SharedMesh<SailingBoat>(kRed), {80.5, -4}, 160);
    Float(scenery, SharedMesh<SailingBoat>(kYellow), {118, -36}, 70);
    Float(scenery, SharedMesh<SailingBoat>(kCard), {84, -216}, -110);
    Float(scenery, SharedMesh<SailingBoat>(kSpeed), {96, -103}, 100);
    Float(scenery, SharedMesh<SailingBoat>(kRed), {100, -143}, -70);
    for (const Vec2 at : {Vec2{53, -36}, Vec2{78, -38}, Vec2{104, -20}, Vec2{106, -60}, Vec2{54, -66}})
        Float(scenery, SharedMesh<Buoy>(kRed), at);
    // A row of buoys parts each way in from the way out.
    for (const StationPlan& station : Stations()) {
        if (station.terrain != Terrain::Sea)
            continue;
        // Halfway between the lane's two ends: with one at z = -40 and the other at z = -60, the
        // row lies at -50.
        const float between = (station.lane.path->PointAt(0).z + station.lane.path->PointAt(1).z) / 2;
        for (const float x : {72.f, 98.f, 124.f})
            Float(scenery, SharedMesh<Buoy>(kBuy), {x, between});
    }
}

} // namespace

// The groups share the scenery but no counter, so a sight added to one leaves the variants in the
// others as they are.
void BuildLandmarks(Scenery& scenery) {
    Meadow(scenery);
    Green(scenery);
    Village(scenery);
    Farms(scenery);
    DesertSights(scenery);
    Shore(scenery);
    SeaSights(scenery);
}

} // namespace tarnvale::Site
