#pragma once

#include "engine/path/Path.h"

#include <string_view>
#include <vector>

/// The plan of the site: everything that is built takes its place from here.
/// X is east, -Z is north (up the screen) and the ground is at y = 0. Sizes are (width, depth). A facing is
/// a turn about Y in degrees: 0 looks south, at the camera, and 90 looks east.
namespace tarnvale::Site {

enum class Terrain { Land, Desert, Sea };

inline constexpr float kSeaLevel = -0.8f;
/// The top of a platform or a jetty. Pads at sea are at this height.
inline constexpr float kDeckHeight = 2;
/// Nothing that the landscape lays on the ground (roads, gravel, markings) is higher.
inline constexpr float kPavingHeight = 0.12f;
inline constexpr float kBeltWidth = 2;

/// A rectangle that is kept clear for something. Its size is measured before it is turned.
struct Pad {
    Vec3 centre{0};
    Vec2 size{0};
    float facing = 0;

    Quat Rotation() const { return Euler({0, facing, 0}); }
    /// A point given as (right, up, forward) of the pad's centre.
    Vec3 ToWorld(Vec3 local) const { return centre + Rotation() * local; }
};

struct MachinePlot {
    Terrain terrain;
    Pad machine;
    /// Its front edge is towards the carrier, whose loop passes `kStorageToLoop` from its centre.
    Pad storage;
};
inline constexpr float kStorageToLoop = 4.7f;

struct HelicopterLoop {
    /// Level and closed. It starts and ends near the refinery's drop point.
    PathPtr path;
    /// Where it passes over the platform's storage.
    float pickAt;
};

struct RefineryPlan {
    Pad pad;
    /// On the ground, just inside the west edge, beside the train loop.
    Vec3 trainIntake;
    /// On the ground. Helicopters hover 14 and more above it and leave eastwards, so towers stand north.
    Vec3 helicopterDrop;
    /// South of the pad. Every belt starts inside it, 1 above the ground.
    Pad sorter;
};

enum class LaneKind { Road, Airstrip, Crawlerway, Seaway };

/// The way of one station's customers. Its first 12 units and its end are out of sight.
struct Lane {
    LaneKind kind;
    PathPtr path;
    /// The position right in front of the pump.
    float fuelStop;
    float width;
};

struct StationPlan {
    /// The name of its unlocker.
    std::string_view name;
    Terrain terrain;
    /// It faces its lane.
    Pad pad;
    /// The top of the belt, from the sorter to just inside the back of the pad.
    PathPtr belt;
    /// Up to this position the belt is that of a station which is always bought earlier.
    float beltSharedUntil;
    Lane lane;
};

/// Where a worker walks. The ground between any two of its stops is kept clear.
struct Round {
    std::vector<Vec3> stops;
    /// What the worker looks at from a stop.
    Vec3 sight;
};

struct CameraPlan {
    /// The shape of window (width ÷ height) that the fields of view are meant for.
    float frameAspect = 0.5f;
    /// Where the view starts in that window.
    Vec3 startFocus{-2, 0, 15};
    /// Where it starts in a landscape window, whose column of controls stands in the middle of the
    /// site: the train's loop and its machines between the column's side buttons, and the refinery and
    /// the sea beside it.
    Vec3 wideStartFocus{-15, 0, 12};
    float pitch = 50;
    float distance = 150;
    float minFieldOfView = 22;
    float maxFieldOfView = 55;
    /// Where on the ground (x, z) the middle of the view may be.
    Rect bounds{{-70, -190}, {100, 115}};

    Quat Rotation() const { return Euler({pitch, 180, 0}); }
    /// From `startFocus` in a window that the column fills to `wideStartFocus` in a 16:9 one.
    Vec3 StartFocus(Vec2 window) const;
    /// Where the camera is when it has that point in the middle of its view.
    Vec3 PositionFor(Vec3 focus) const { return focus - Rotation() * kForward * distance; }
};
inline constexpr CameraPlan kCamera;

/// The truck passes its north edge and the train its south edge, each 8 from its centre.
inline constexpr Pad kExportPoint{{-14, 0, -46}, {18, 11}};
inline constexpr RefineryPlan kRefinery{.pad = {{16, 0, -19}, {26, 28}},
                                        .trainIntake = {6, 0, -14},
                                        .helicopterDrop = {25, 0, -11},
                                        .sorter = {{12, 0, -1}, {6, 6}}};
inline constexpr Pad kVisitorStage{{-7, 0, 39}, {16, 13}};
inline constexpr Vec3 kLighthouse{106, 0, 1};

/// Four on land, four in the desert and four at sea, each four in the order in which they are hired.
const std::vector<MachinePlot>& MachinePlots();
/// From just before the first land machine: that machine, the refinery, the export point, the other land
/// machines. The train must reach the export point empty: on a full site the land machines alone would fill
/// it.
PathPtr TrainLoop();
/// Round the green west of that loop, for the little train of the older tutorial's site.
PathPtr GreenLoop();
/// From just past the export point: the desert machines, the export point.
PathPtr TruckLoop();
/// The same, and then a turn north of the refinery: on the older tutorial's site nothing would fetch barrels
/// from the export point, so the desert's picker truck takes them all the way.
PathPtr DesertPickerLoop();
/// One for each machine at sea.
const std::vector<HelicopterLoop>& HelicopterLoops();
/// The first station, then those of the land, the desert and the sea in the order in which they are sold.
const std::vector<StationPlan>& Stations();
const std::vector<Round>& WorkersRounds();

/// The waterline as (x, z) points, from the far north to the far east. The sea lies north-east of it.
const std::vector<Vec2>& Coast();
/// Where the grass ends, from the far west to the coast. The desert lies north of it.
const std::vector<Vec2>& DesertBorder();

} // namespace tarnvale::Site
