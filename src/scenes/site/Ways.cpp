/*
 * Lays the paving of the lanes, the railway and the truck loop as one flat mesh, then places what
 * stands along each lane. The kind of a lane decides both its paving and what is built at its
 * hidden ends; seaways get no paving. Things that are settled claim their footprint in the
 * scenery's clearings, and the median asks there before it plants, so tunnels and lamps have to
 * come before it.
 */
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "scenes/Palette.h"
#include "scenes/models/nature/Landforms.h"
#include "scenes/models/nature/Plants.h"
#include "scenes/models/props/Buildings.h"
#include "scenes/models/props/Outdoors.h"
#include "scenes/site/Geography.h"
#include "scenes/site/Scenery.h"
#include "screen/effects/OffsetsMovement.h"

namespace tarnvale::Site {

namespace {

using namespace Palette;
using namespace Models;

// Paving is laid in three layers.
constexpr float kBed = kPavingHeight / 3;
// With a kPavingHeight of 0.12 the layers lie at 0.04, 0.08 and 0.12. The gaps keep overlapping
// ribbons from flickering through each other.
constexpr float kSurface = 2 * kBed;
constexpr float kPaint = kPavingHeight;

/// How much of each end of a lane is under cover.
constexpr float kCovered = 14;
// The x at which the paving of an airstrip stops. Aircraft leave the ground at x = 4, so the strip
// runs on for 20 beneath their climb.
constexpr float kRunwayEnd = 24;
constexpr float kLaunchPadRadius = 6;
constexpr float kConveyorWidth = 6;
constexpr float kCaveScale = 1.4f;

void Strip(MeshBuilder& m, const Polyline& line, float layer, float width, Color color, float offset = 0) {
    m.At({0, layer, 0}, [&] { m.Ribbon(line, width, color, offset); });
}

// `apart` is measured between the middles of the two lines, so each lies half of it from the
// centre line.
void EdgeLines(MeshBuilder& m, const Polyline& line, float apart, float width, Color color) {
    for (const float side : {-0.5f, 0.5f})
        Strip(m, line, kPaint, width, color, side * apart);
}

void Dashes(MeshBuilder& m, const Path& path, float length, float width, Color color) {
    const float dash = length / path.Length();
    // Starts one dash in and leaves 1.2 dashes of gap. The condition drops a last dash that would
    // run over the end of the path.
    for (float at = dash; at + dash < 1; at += 2.2f * dash)
        Strip(m, {path.PointAt(at), path.PointAt(at + dash)}, kPaint, width, color);
}

void LayRoad(MeshBuilder& m, const Lane& lane) {
    const Polyline& line = lane.path->Points();
    Strip(m, line, kBed, lane.width + 1.1f, kConcrete);
    Strip(m, line, kSurface, lane.width, kRoad);
    Dashes(m, *lane.path, 2, 0.3, kCard);
}

void LayAirstrip(MeshBuilder& m, const Lane& lane) {
    const Vec3 start = lane.path->PointAt(0);
    // The lane's own points can't be used here, because its path climbs into the air; only its
    // start and a fixed end on the ground are taken.
    const Polyline line{start, {kRunwayEnd, 0, start.z}};
    Strip(m, {start, line.back() + Vec3{0.7, 0, 0}}, kBed, lane.width + 1.4f, kConcrete);
    Strip(m, line, kSurface, lane.width, kRoad);
    EdgeLines(m, line, lane.width - 1, 0.25, kYellow);
    Dashes(m, Path{{start + Vec3{kCovered + 7, 0, 0}, {kRunwayEnd - 9, 0, start.z}}}, 4, 0.5, kCard);
    // Six bars at each end, 0.8, 2.4 and 4 to either side of the middle. They cover x = -95 to -90
    // and 17 to 22 for a start at -112, clear of the dashes, which are kept between -91 and 15.
    for (const float x : {start.x + kCovered + 3, kRunwayEnd - 7}) {
        for (const float apart : {1.6f, 4.8f, 8.f})
            EdgeLines(m, {{x, 0, start.z}, {x + 5, 0, start.z}}, apart, 0.8, kCard);
    }
}

void LayCrawlerway(MeshBuilder& m, const Lane& lane) {
    const Vec3 stop = lane.path->PointAt(lane.fuelStop);
    const Polyline line{lane.path->PointAt(0), stop};
    Strip(m, line, kBed, lane.width, kConcrete);
    // The lines stop 5 short of the centre. At 3 to the side the disc's rim is about 5.2 away, so
    // they end just inside it and leave no gap.
    EdgeLines(m, {line[0], stop - Vec3{kLaunchPadRadius - 1, 0, 0}}, kConveyorWidth, 0.4, kYellow);
    // At 0.095 this covers the end of the conveyor, which lies at 0.065 and runs on to the centre.
    // The darker disc above is 0.7 smaller and leaves a yellow rim.
    m.Disc({stop + kUp * (kSurface + 0.015f)}, kLaunchPadRadius, kYellow, 16);
    m.Disc({stop + kUp * kPaint}, kLaunchPadRadius - 0.7f, kRoad, 16);
}

/// Loose stones on the railway's bed, so that before its rails are laid it is a bed and not a bare road.
void Ballast(MeshBuilder& m, const Path& loop) {
    constexpr float kStep = 0.5f;
    // With the largest stone, 0.24, this reaches 1.79 from the middle and stays on the railway's
    // surface, which is 1.85 wide on either side.
    constexpr float kHalfWidth = 1.55f;
    constexpr std::array kStones{Color::Hex(0x9A9286), Color::Hex(0xD2CBBF), Color::Hex(0x857D71)};
    // A fixed seed gives the same stones on every run.
    Random random(11);
    const int count = static_cast<int>(loop.Length() / kStep);
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count);
        const Vec3 here = loop.PointAt(along);
        // The wrap by `fract` lets the last stones look ahead across the closing point of the
        // loop.
        const Vec3 ahead = glm::normalize(loop.PointAt(glm::fract(along + 0.001f)) - here);
        const Vec3 across = glm::cross(ahead, kUp);
        for (int stone = 0; stone < 2; ++stone) {
            const Vec3 at = here + across * random.Float(-kHalfWidth, kHalfWidth) + kUp * kPaint;
            m.Disc({at, {0, random.Float(0, 360), 0}}, random.Float(0.12f, 0.24f),
                   kStones.at(random.Int(0, static_cast<int>(kStones.size()) - 1)), 4);
        }
    }
}

void Paving(MeshBuilder& m) {
    for (const StationPlan& station : Stations()) {
        if (station.lane.kind == LaneKind::Road)
            LayRoad(m, station.lane);
        else if (station.lane.kind == LaneKind::Airstrip)
            LayAirstrip(m, station.lane);
        else if (station.lane.kind == LaneKind::Crawlerway)
            LayCrawlerway(m, station.lane);
    }

    Strip(m, TrainLoop()->Points(), kBed, 4.6, kSoil.Mixed(kSand, 0.35));
    Strip(m, TrainLoop()->Points(), kSurface, 3.7, Color::Hex(0xB8B0A4));
    Ballast(m, *TrainLoop());

    DirtTrack(m, *TruckLoop());
}

/// Where a lane comes into the open, facing out, given its hidden end.
Place MouthAt(Vec3 end, float scale = 1) {
    // Every lane runs east and west, and ends on the side away from the middle of the site.
    const float inwards = end.x < 0 ? 1 : -1;
    // A lane that ends at x = 108 comes into the open at x = 94, facing west. The cover grows with
    // the scale: a cave at 1.4 hides 19.6 of its lane.
    return {end + Vec3{inwards * kCovered * scale, 0, 0}, {0, inwards * 90, 0}, Vec3{scale}};
}

/// A lane that turns back has both its ends in one hill.
void Tunnels(Scenery& scenery, const Lane& lane, const MeshPtr& hill, float scale) {
    const Vec3 start = lane.path->PointAt(0);
    const Vec3 end = lane.path->PointAt(1);
    for (const Vec3 hidden : {start, end})
        scenery.Put(SharedMesh<Portal>(), MouthAt(hidden, scale));
    // Ends on the same side of x = 0 share a hill midway between them: for the first station one
    // at z = 30, with portals at 24.5 and 35.5. A lane that crosses the site gets a hill at each
    // end.
    const bool turnsBack = start.x * end.x > 0;
    for (const Vec3 hidden : turnsBack ? Polyline{(start + end) / 2.f} : Polyline{start, end})
        scenery.Settle(hill, MouthAt(hidden, scale));
}

/// Hedges and flower beds on the strip between the way in and the way out.
void Median(Scenery& scenery, const Lane& lane) {
    const Vec3 start = lane.path->PointAt(0);
    const Vec3 end = lane.path->PointAt(1);
    // A road that runs straight through has no strip between two ways.
    if (start.z == end.z)
        return;
    const float stopX = lane.path->PointAt(lane.fuelStop).x;
    // Takes the sign of the portal's side, so the row starts one step inward of the pump and runs
    // out towards the tunnel.
    const float step = std::copysign(4.6f, start.x);
    for (int i = -1; i < 14; ++i) {
        const Place place = Spot(stopX + step * i, (start.z + end.z) / 2, i * 70, 0.85);
        // Odd steps get a bush and even ones flowers. The 1 added for bushes keeps the variant at
        // 0 rather than -1 on the first step.
        if (scenery.clearings.IsFree(Flat(place.at), 1.2f))
            scenery.Settle(i % 2 ? SharedMesh<Bush>((i + 1) % 3) : SharedMesh<Flowers>(i % 3), place);
    }
}

void StreetLamps(Scenery& scenery, const Lane& lane) {
    // Three lamps, 14, 37 and 60 before the pump, on the station's side of the road. The shortest
    // approach is 84, so the farthest lamp still stands 24 from the hidden end, outside the 14
    // under cover.
    for (float before = 14; before < 65; before += 23) {
        const Vec3 at = lane.path->PointAt(lane.fuelStop - before / lane.path->Length());
        scenery.Settle(SharedMesh<StreetLamp>(), Spot(at.x, at.z - lane.width / 2 - 1));
    }
}

/// What carries the rockets from their hall to the launch pad.
void Conveyor(Scenery& scenery, const Lane& lane) {
    const Vec3 start = lane.path->PointAt(0);
    const Vec3 way = lane.path->PointAt(lane.fuelStop) - start;
    MeshBuilder m;
    // Built at a sixth of its size and scaled back up by the place, so a ribbon of width 1 comes
    // out 6 wide and still reaches the launch pad.
    m.Ribbon({Vec3{0}, way / kConveyorWidth}, 1, kSteelDark);
    Object& band =
        scenery.PutMoving(m.Build(), {start + kUp * (kBed + 0.025f), Vec3{0}, Vec3{kConveyorWidth}});
    MeshRenderer& look = *band.Get<MeshRenderer>();
    look.material = MakeMaterial({.shading = Material::Shading::Striped});
    // PutMoving turns shadows on, which a flat band on the ground does not need.
    look.castsShadow = false;
    band.Add<OffsetsMovement>({.scrollSpeed = 0.4f});
}

} // namespace

void DirtTrack(MeshBuilder& m, const Path& loop) {
    const Color dirt = kSandDark.Mixed(kRock, 0.5);
    Strip(m, loop.Points(), kBed, 5.2, kSandDark);
    Strip(m, loop.Points(), kSurface, 4.2, dirt);
    // Two darker ruts, each 1 from the middle of the track.
    EdgeLines(m, loop.Points(), 2, 0.55, dirt.Darker(0.1));
}

void BuildWays(Scenery& scenery) {
    // The mesh is built in the site's own coordinates and so is laid without a place.
    scenery.Lay(SharedMesh<Paving>());
    int seed = 0;
    for (const StationPlan& station : Stations()) {
        const Lane& lane = station.lane;
        seed = (seed + 1) % 3;
        switch (lane.kind) {
        case LaneKind::Road:
            Tunnels(scenery, lane, SharedMesh<TunnelHill>(seed), 1);
            StreetLamps(scenery, lane);
            Median(scenery, lane);
            break;
        case LaneKind::Seaway:
            Tunnels(scenery, lane, SharedMesh<CaveIsland>(seed), kCaveScale);
            // A seaway's way out is 14 south of its way in, so 7 puts the shoal midway between
            // them, in line with the island.
            scenery.Lay(SharedMesh<Shoal>(), {lane.path->PointAt(0) + Vec3{0, 0, 7}, Vec3{0}, {3.4, 1, 3.6}});
            break;
        case LaneKind::Airstrip:
            scenery.Settle(SharedMesh<Hangar>(), MouthAt(lane.path->PointAt(0)));
            break;
        case LaneKind::Crawlerway:
            Conveyor(scenery, lane);
            scenery.Settle(SharedMesh<RocketHall>(), MouthAt(lane.path->PointAt(0)));
            // The conveyor claims no ground, so the launch pad is reserved here as a circle of
            // radius 8, 2 more than its own.
            scenery.clearings.Add(Flat(lane.path->PointAt(lane.fuelStop)), kLaunchPadRadius + 2);
            break;
        }
    }
}

} // namespace tarnvale::Site
