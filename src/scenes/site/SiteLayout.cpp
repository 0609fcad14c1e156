/*
 * Holds the coordinates of the site and derives the rest of the plan from them: hand-written
 * corners become rounded paths, storage positions become machine plots, and plots at sea become
 * helicopter loops. Each table or loop is built on the first call and shared by later callers. The
 * order of the rows matters, because a belt is compared with the belts planned before it, and
 * helicopters take their hover places in the order of the sea plots.
 */
#include "scenes/site/SiteLayout.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace tarnvale::Site {

namespace {

using Corners = std::vector<Vec3>;
using enum Terrain;
using enum LaneKind;

constexpr Vec2 kMachineSize{12, 12};
constexpr Vec2 kStorageSize{6, 5};
constexpr Vec2 kStationSize{12, 9};
// Measured from centre to centre. Half the machine's depth and half the storage's make 6 + 2.5 =
// 8.5, so 0.5 stays free between the two.
constexpr float kMachineToStorage = 9;
constexpr float kLoopCornerRadius = 10;
constexpr float kBeltCornerRadius = 2;
constexpr float kLaneCornerRadius = 7;
constexpr float kEarliestPick = 0.45f;
/// Each helicopter drops from a place and a height of its own, measured from the refinery's drop point.
constexpr Vec3 kHoverPlaces[] = {{1, 14, 7}, {3, 17, -4}, {13, 21, 11}, {15, 25, 0}};

/// A plot whose storage is at `storage`, with the machine behind it.
MachinePlot Plot(Terrain terrain, Vec3 storage, float facing) {
    const Pad pad{storage, kStorageSize, facing};
    return {terrain, {pad.ToWorld({0, 0, -kMachineToStorage}), kMachineSize, facing}, pad};
}

/// The way back swings out wider than the way there, which puts the storage a little before halfway.
HelicopterLoop LoopOver(Vec3 storage, Vec3 home) {
    // Taking the height of `home` keeps the whole loop level, whatever the height of the storage.
    const Vec3 away{storage.x, home.y, storage.z};
    const Vec3 out = away - home;
    // Level, square to `out` and just as long, so the factors below are shares of the distance
    // flown. For the first plot at sea `out` is (38, 0, -14) and `side` is (14, 0, 38): the way
    // there bows about 4 to the north and the way back about 9 to the south.
    const Vec3 side = glm::cross(out, kUp);
    const PathPtr path =
        Path::Smooth({home, home + out * 0.2f - side * 0.1f, home + out * 0.8f - side * 0.1f, away,
                      home + out * 0.8f + side * 0.24f, home + out * 0.2f + side * 0.24f},
                     Path::Ends::Closed);
    return {path, std::max(kEarliestPick, path->Nearest(away))};
}

struct StationRow {
    // Refers to a string literal, so the name stays valid in a StationPlan after these temporary
    // rows are gone.
    std::string_view name;
    Terrain terrain;
    Vec3 centre;
    /// From the sorter to the last corner, behind the pad.
    Corners belt;
    LaneKind kind;
    Corners lane;
};

// The trunk is taken by value, so one trunk can be extended for several stations without being
// changed.
Corners Joined(Corners trunk, const Corners& branch) {
    trunk.insert(trunk.end(), branch.begin(), branch.end());
    return trunk;
}

Corners DesertCorners() {
    return {{4, 0, -54}, {4, 0, -92}, {-36, 0, -92}, {-36, 0, -54}};
}

// In along `inZ`, across at `turnX` and back out along `outZ`. The station stands beside the
// inward leg, on which LaneOf measures the fuel stop.
Corners UTurn(float portalX, float turnX, float y, float inZ, float outZ) {
    return {{portalX, y, inZ}, {turnX, y, inZ}, {turnX, y, outZ}, {portalX, y, outZ}};
}

Corners TakeOff(float z) {
    return {{-112, 0, z}, {4, 0, z}, {40, 9, z}, {210, 112, z}};
}

std::vector<StationRow> StationRows() {
    const Corners outlet{{12, 1, -1}, {12, 1, 7}};
    const Corners south = Joined(outlet, {{4.5, 1, 7}});
    // The hump at 6.5 between z = 93 and 102 carries the belt over the road of station.land.3,
    // which runs straight across at z = 97.5. The other land roads turn back before they reach x =
    // 4.5, so moving a `turnX` past that line would put a road through the belt.
    const Corners bridge = Joined(south, {{4.5, 1, 84}, {4.5, 6.5, 93}, {4.5, 6.5, 102}, {4.5, 1, 110}});
    const Corners desert{{12, 1, -2.3}, {32.5, 1, -2.3}};
    const Corners sea{{12, 1, 0.3}, {35.5, 1, 0.3}};
    const auto atSea = [&](std::string_view name, float z, float caveX) {
        // A belt's top is 1 above what it stands on. Here it starts at 1 on the ground and climbs
        // to 3 between x = 41 and 50, to arrive 1 above the deck.
        const float top = kDeckHeight + 1;
        return StationRow{name,
                          Sea,
                          {78, kDeckHeight, z},
                          Joined(sea, {{35.5, 1, z - 8}, {41, 1, z - 8}, {50, top, z - 8}, {78, top, z - 8}}),
                          Seaway,
                          UTurn(caveX, 59, kSeaLevel, z + 9.5f, z + 23.5f)};
    };
    // clang-format off
    return {
        {"station.first", Land, {22, 0, 17}, Joined(outlet, {{22, 1, 7}}), Road, UTurn(108, 10, 0, 24.5, 35.5)},
        {"station.land.1", Land, {19, 0, 55}, Joined(south, {{4.5, 1, 46}, {19, 1, 46}}), Road, UTurn(112, 11, 0, 62.5, 73.5)},
        {"station.land.2", Land, {-18, 0, 56}, Joined(south, {{4.5, 1, 48}, {-18, 1, 48}}), Road, UTurn(-108, -4, 0, 63.5, 74.5)},
        {"station.land.3", Land, {-14, 0, 90}, Joined(south, {{4.5, 1, 82}, {-14, 1, 82}}), Road, {{-104, 0, 97.5}, {108, 0, 97.5}}},
        {"station.land.4", Land, {30, 0, 121}, Joined(bridge, {{4.5, 1, 113}, {30, 1, 113}}), Road, UTurn(114, 14, 0, 128.5, 139.5)},
        {"station.land.5", Land, {-24, 0, 123}, Joined(bridge, {{4.5, 1, 115}, {-24, 1, 115}}), Road, UTurn(-110, -7, 0, 130.5, 141.5)},
        {"station.sand.1", Desert, {-26, 0, -137}, Joined(desert, {{32.5, 1, -145}, {-26, 1, -145}}), Airstrip, TakeOff(-126)},
        {"station.sand.2", Desert, {4, 0, -166}, Joined(desert, {{32.5, 1, -174}, {4, 1, -174}}), Crawlerway, {{-112, 0, -157}, {4, 0, -157}, {4, 91, -157}}},
        {"station.sand.3", Desert, {-26, 0, -197}, Joined(desert, {{32.5, 1, -205}, {-26, 1, -205}}), Airstrip, TakeOff(-186)},
        atSea("station.water.1", -98, 166),
        atSea("station.water.2", -138, 173),
        atSea("station.water.3", -178, 163),
    };
    // clang-format on
}

Lane LaneOf(const StationRow& row) {
    // Indexed by the value of LaneKind, so the widths must stay in the order of that enum.
    constexpr float kWidths[] = {5.5, 12, 8, 9};
    // A rocket goes straight up from where it stands.
    const PathPtr path = row.kind == Crawlerway ? std::make_shared<const Path>(row.lane)
                                                : Path::Rounded(row.lane, kLaneCornerRadius);
    const Vec3 start = row.lane.front();
    // Every first leg runs along x at least as far as the pad's centre, so the difference in x is
    // the distance travelled. For station.land.3 that is 90 of 212, or about 0.42; for the
    // crawlerway it is 116 of 207, or about 0.56, right where the rocket turns upwards.
    return {row.kind, path, std::abs(row.centre.x - start.x) / path->Length(),
            kWidths[static_cast<int>(row.kind)]};
}

// Walks both belts from the sorter in equal distances, since equal shares would not match on belts
// of different lengths. It stops before the first step that finds them apart, then turns the
// distance into a share of `belt`. Parting is the one way out of the loop, so two stations of one
// terrain need belts that separate somewhere.
float SharedUntil(const Path& belt, const Path& earlier) {
    constexpr float kStep = 0.5f;
    constexpr float kApart = 0.05f;
    float distance = 0;
    const auto at = [&](const Path& path) { return path.PointAt((distance + kStep) / path.Length()); };
    while (glm::distance(at(belt), at(earlier)) < kApart)
        distance += kStep;
    return distance / belt.Length();
}

std::vector<StationPlan> PlanStations() {
    std::vector<StationPlan> plans;
    for (const StationRow& row : StationRows()) {
        // The belt ends 1 above the pad and 1 inside its back edge. For the first station that is
        // z = 17 + 1 - 4.5 = 13.5, with the edge at 12.5.
        const Vec3 end = row.centre + Vec3{0, 1, 1 - kStationSize.y / 2};
        const PathPtr belt = Path::Rounded(Joined(row.belt, {end}), kBeltCornerRadius);
        float shared = 0;
        for (const StationPlan& earlier : plans) {
            // Belts of different terrains leave the sorter 1.3 or more apart and have no stretch
            // in common. Among those of the same terrain the longest match counts.
            if (earlier.terrain == row.terrain)
                shared = std::max(shared, SharedUntil(*belt, *earlier.belt));
        }
        plans.push_back({row.name, row.terrain, {row.centre, kStationSize}, belt, shared, LaneOf(row)});
    }
    return plans;
}

} // namespace

Vec3 CameraPlan::StartFocus(Vec2 window) const {
    constexpr float kColumnAspect = Canvas::kLeastSize.x / Canvas::kLeastSize.y;
    constexpr float kLandscapeAspect = 16.f / 9;
    // 0 at the shape of the column and 1 at 16:9. The clamp below keeps narrower and wider windows
    // from pushing the focus beyond its two ends.
    const float wide = (window.x / window.y - kColumnAspect) / (kLandscapeAspect - kColumnAspect);
    return glm::mix(startFocus, wideStartFocus, std::clamp(wide, 0.f, 1.f));
}

const std::vector<MachinePlot>& MachinePlots() {
    // A storage's distance from its loop is written as the loop's own coordinate plus or minus
    // kStorageToLoop, so a loop and its plots have to be moved together. The first storage is at z
    // = 21 - 4.7 = 16.3, facing the train, and its machine 9 behind it at z = 7.3.
    static const std::vector<MachinePlot> plots{
        Plot(Land, {-11, 0, 21 - kStorageToLoop}, 0),
        Plot(Land, {-28 + kStorageToLoop, 0, -9}, -90),
        Plot(Land, {-28 + kStorageToLoop, 0, -25.5}, -90),
        // Beside its storage, which it would hide from the camera if it stood behind it.
        {Land, {{-28, 0, 29}, kMachineSize}, {{-18.5, 0, 21 + kStorageToLoop}, kStorageSize, 180}},
        Plot(Desert, {4 + kStorageToLoop, 0, -73}, -90),
        Plot(Desert, {-14, 0, -92 - kStorageToLoop}, 0),
        Plot(Desert, {-36 - kStorageToLoop, 0, -81}, 90),
        Plot(Desert, {-36 - kStorageToLoop, 0, -65}, 90),
        Plot(Sea, {64, kDeckHeight, -18}, 0),
        Plot(Sea, {66, kDeckHeight, -46}, 0),
        Plot(Sea, {88, kDeckHeight, -16}, 0),
        Plot(Sea, {90, kDeckHeight, -44}, 0),
    };
    return plots;
}

PathPtr TrainLoop() {
    // The side at z = -38 runs 8 south of the centre of kExportPoint, as the truck's side at z =
    // -54 runs 8 north of it. Moving the export point means moving both.
    static const PathPtr loop = Path::Rounded({{-28, 0, 21}, {0, 0, 21}, {0, 0, -38}, {-28, 0, -38}},
                                              kLoopCornerRadius, Path::Ends::Closed);
    return loop;
}

PathPtr GreenLoop() {
    static const PathPtr loop =
        Path::Rounded({{-53, 0, 2}, {-33, 0, 2}, {-33, 0, -28}, {-53, 0, -28}}, 6.2f, Path::Ends::Closed);
    return loop;
}

PathPtr TruckLoop() {
    static const PathPtr loop = Path::Rounded(DesertCorners(), kLoopCornerRadius, Path::Ends::Closed);
    return loop;
}

PathPtr DesertPickerLoop() {
    // The corner (4, 0, -54) is listed twice on purpose: the truck turns south there into the
    // detour, and comes back through it to go north on the usual loop.
    static const PathPtr loop =
        Path::Rounded(Joined(DesertCorners(), {{4, 0, -54}, {4, 0, -37.5}, {21, 0, -37.5}, {21, 0, -54}}),
                      kLoopCornerRadius, Path::Ends::Closed);
    return loop;
}

const std::vector<HelicopterLoop>& HelicopterLoops() {
    static const std::vector<HelicopterLoop> loops = [] {
        std::vector<HelicopterLoop> made;
        for (const MachinePlot& plot : MachinePlots()) {
            // The number of loops made so far picks the hover place, so kHoverPlaces needs an
            // entry for every plot at sea.
            if (plot.terrain == Sea)
                made.push_back(
                    LoopOver(plot.storage.centre, kRefinery.helicopterDrop + kHoverPlaces[made.size()]));
        }
        return made;
    }();
    return loops;
}

const std::vector<StationPlan>& Stations() {
    static const std::vector<StationPlan> stations = PlanStations();
    return stations;
}

const std::vector<Round>& WorkersRounds() {
    static const std::vector<Round> rounds{
        {{{-5.6, 0, -10}, {-4.8, 0, -16}, {-5.8, 0, -23}}, {-12, 0, -6}},
        {{{17, 0, 3.6}, {23, 0, 3.4}, {30, 0, 4}, {27, 0, 5}}, {20, 0, -8}},
        {{{4.6, 0, -3}, {7, 0, 0}, {5, 0, 3.6}}, {8, 0, 14}},
        {{{-19.5, 0, 15.5}, {-23, 0, 12}, {-19, 0, 10}}, {-11, 0, 11}},
        {{{-46, 0, 11}, {-37, 0, 11}, {-41, 0, 15}}, {-41, 0, 30}},
        {{{-4.5, 0, -108}, {-4.5, 0, -100}, {2, 0, -104}}, {-14, 0, -102}},
        {{{13, 0, -63.5}, {23, 0, -63.5}, {18, 0, -59}}, {14, 0, -45}},
        {{{-54, 0, -55.5}, {-45, 0, -55.5}, {-50, 0, -51}}, {-49, 0, -65}},
    };
    return rounds;
}

const std::vector<Vec2>& Coast() {
    // Both ends reach far beyond the ground that ScatterWilds sows, which stops at x = 380 and z =
    // -395, so the line does not run out within it.
    static const std::vector<Vec2> coast{{10, -620}, {60, -440}, {28, -330}, {50, -260}, {44, -210},
                                         {47, -165}, {43, -125}, {47, -90},  {43, -58},  {44, -28},
                                         {49, -6},   {64, 4},    {86, 3},    {108, -4},  {128, -8},
                                         {150, 4},   {190, 22},  {260, 10},  {360, 44},  {620, 20}};
    return coast;
}

const std::vector<Vec2>& DesertBorder() {
    // The last point lies past the waterline, which is near x = 43 at z = -50, so no gap is left
    // between the border and the coast.
    static const std::vector<Vec2> border{{-620, 10},  {-400, -50}, {-260, -10}, {-170, -44},
                                          {-110, -32}, {-70, -45},  {-40, -44},  {-14, -47},
                                          {10, -46},   {28, -53},   {50, -50}};
    return border;
}

} // namespace tarnvale::Site
