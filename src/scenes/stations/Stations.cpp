/*
 * Builds each station of the site plan, switched off, beside the vacant lot that stands for it,
 * and the unlocker that sells it. The loop in `AddStations` lays a plan's belt, builds the station
 * on it, hands its glow to the tap boost and then adds the unlocker. The first plan's unlocker
 * becomes the refinery's first and joins no price list. Each later one goes on the list of its
 * terrain and is linked from the one before it, so the order of the plans is the order of sale.
 */
#include "scenes/stations/Stations.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "production/refinery/RefineryManager.h"
#include "progression/tap/TapEffectsUpdated.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/models/machines/RigParts.h"
#include "scenes/models/stations/StationModels.h"
#include "scenes/refinery/Belts.h"
#include "scenes/refinery/Cans.h"
#include "scenes/stations/Unlocker.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Widgets.h"

#include <array>

namespace tarnvale {
namespace {

using Site::StationPlan;
using Site::Terrain;

/// The stations take these colours in turn.
constexpr std::array kBrands{Palette::kRed,   Palette::kSpeed,      Models::kOrange,
                             Models::kViolet, Color::Hex(0x14B0A6), Color::Hex(0xF0569B)};

/// In the order of `Site::LaneKind`.
constexpr std::array kBuildings{SharedMesh<Models::Forecourt, Color>,
                                SharedMesh<Models::AirfieldDepot, Color>,
                                SharedMesh<Models::RocketDepot, Color>, SharedMesh<Models::FuelJetty, Color>};

/// In the order of `Site::Terrain`.
struct Location {
    PatrolLocation name;
    std::vector<Ref<PsUnLocker>> RefineryWiring::*priceList;
};
constexpr std::array kLocations{Location{PatrolLocation::Land, &RefineryWiring::psUnLockers},
                                Location{PatrolLocation::Sand, &RefineryWiring::psUnLockersAir},
                                Location{PatrolLocation::Water, &RefineryWiring::psUnLockersWater}};

// The terrain's value is the row number. A value beyond the table makes `at` throw instead of
// reading past the end.
const Location& LocationOf(const StationPlan& plan) {
    return kLocations.at(static_cast<std::size_t>(plan.terrain));
}

// The lot hangs from the stations' parent, because the station itself starts inactive and would
// hide it. At sea the ground colour goes unused, since the berth's mesh takes none.
Object& AddLot(Object& parent, const StationPlan& plan) {
    const Color ground = plan.terrain == Terrain::Land ? Palette::kSand.Mixed(Palette::kSoil, 0.35f)
                                                       : Palette::kRock.Lighter(0.3f);
    const MeshPtr mesh = plan.terrain == Terrain::Sea ? SharedMesh<Models::VacantBerth>()
                                                      : SharedMesh<Models::VacantLot>(ground);
    Object& lot = AddMesh(parent, "lot", mesh, plan.pad.centre);
    lot.isStatic = true;
    return lot;
}

Image& AddFillBar(Object& station) {
    constexpr Vec2 kSize{300, 84};
    Object& canvas = Canvas::MakeInWorld(station, "fill bar", {0, 11, -1}, kSize, 3);
    // On a card, or it would look like a piece of the belt behind it.
    Object& card = Ui::AddCard(canvas, At({0, 0}, kSize), kWhite, 36);
    Ui::AddPicture(card, At(Anchor::kLeft, {22, 10}, {104, 104}), "fuel-can");
    // The station shows and hides the fill's parent, which has to be the whole card.
    Ui::AddBox(card, At({30, 5}, {204, 44}), Palette::kInk, 22);
    // The ink box behind has the same centre and is 10 larger each way, which leaves a rim of 5
    // around the fill.
    return Ui::AddBox(card, At({30, 5}, {194, 34}), Palette::kBuy, 17);
}

// At 10 particles a second that live 0.7 seconds, about 7 are alive at once, just under the cap of
// 8. Raise the cap along with the rate or the lifetime.
ParticleSystem& AddGlow(Object& station) {
    return station.AddChild("glow", Models::kPumpPlace + Vec3{0, 1, 1.6})
        .Add<ParticleSystem>({.sprite = "sparkle",
                              .rate = 10,
                              .maxParticles = 8,
                              .lifetime = 0.7f,
                              .velocity = kUp * 6.f,
                              .area = {2.4, 0.5, 0.3},
                              .startSize = 3,
                              .endColor = Models::kTeal});
}

/// Goes off as the station opens.
void AddOpeningSparks(Object& station) {
    // The burst waits for the inactive station to be switched on. Leaving out the spread, a star
    // at speed 17 against 34 turns after half a second, 4.25 up, and fades at 0.9 seconds, still
    // about 1.5 above its start.
    station.AddChild("opening sparks", kUp * 4.f)
        .Add<ParticleSystem>({.sprite = "star",
                              .burst = 14,
                              .playsOnEnable = true,
                              .lifetime = 0.9f,
                              .velocity = kUp * 17.f,
                              .velocitySpread = {12, 5, 9},
                              .area = {4, 1, 3},
                              .acceleration = kUp * -34.f,
                              .startSize = 3,
                              .endSize = 0.4f});
}

Object& AddRayOrigin(Object& station, const Path& lane) {
    // A ray does not see a vehicle in which it starts, so it looks from behind the longest one.
    constexpr float kSetback = 7;
    // For a lane that starts at the origin and runs along +x, this is (-7, 1, 0). The target lies
    // one step further along the same direction, so the ray runs parallel to the lane's first
    // stretch.
    const Vec3 start = lane.PointAt(0) + kUp - lane.DirectionAt(0) * kSetback;
    return station.AddChild("ray origin").SetPosition(start).LookAt(start + lane.DirectionAt(0));
}

PatrolStation& AddStation(GameScene& game, Object& parent, const StationPlan& plan, Object& belt,
                          Color brand) {
    Object& station = parent.AddChild("station", plan.pad.centre).SetActive(false);
    Object& building =
        AddMesh(station, "building", kBuildings.at(static_cast<std::size_t>(plan.lane.kind))(brand));
    building.isStatic = true;
    building.Add<Ui::Motion>(Ui::Motion::PopIn(0.3f));
    AddOpeningSparks(station);
    // The way from the belt's end to the pump's inlet. A belt that ends at (10, 0, 0) and an inlet
    // at (10, 3, 2) give (0, 3, 2). The station must already stand in its place, or `ToWorld`
    // would measure from elsewhere.
    const Vec3 hop = station.ToWorld(Models::kInletPlace) - plan.belt->PointAt(1);
    // The lot is the first thing to hide. `AddUnlocker` later appends its price sign to the same
    // list.
    return station.Add<PatrolStation>(
        {.patrolLocation = LocationOf(plan).name,
         .patrolCan = CanTemplate(game.normalMaterial, hop),
         .splinePath = plan.belt,
         .pumpStation = AddMesh(station, "pump", SharedMesh<Models::FuelPump>(brand), Models::kPumpPlace),
         .vehiclesList = {},
         .rayOrigin = AddRayOrigin(station, *plan.lane.path),
         .fillImage = AddFillBar(station),
         .conveyorBelt = belt,
         .areaToHide = {AddLot(parent, plan)}});
}

/// Puts the unlocker on its price list, to be offered after the one before it.
void List(PsUnLocker& unlocker, const StationPlan& plan, RefineryManager& refinery) {
    auto& list = refinery.*LocationOf(plan).priceList;
    // With plans first, land A, sand B, land C, the links run from first to A to C. B opens its
    // own list, and nothing here leads to it. The first unlocker is on no list, so the first land
    // entry has to be linked from it by name.
    if (!list.empty())
        list.back()->nextUnLocker = unlocker;
    else if (plan.terrain == Terrain::Land)
        refinery.firstPsUnLocker->nextUnLocker = unlocker;
    // Only now, because `back()` above must still be the previous unlocker and not this one.
    list.push_back(unlocker);
}

} // namespace

void AddStations(GameScene& game, Belts& belts, RefineryManager& refinery) {
    Object& parent = game.site.AddChild("stations");
    auto& tapBoost = game.Find<TapEffectsUpdated>();
    for (std::size_t index = 0; const StationPlan& plan : Site::Stations()) {
        // Taken before `index++` below moves on to the next plan.
        const bool isFirst = index == 0;
        PatrolStation& station =
            AddStation(game, parent, plan, belts.Lay(*plan.belt), kBrands[index++ % kBrands.size()]);
        tapBoost.pumpsGlows.push_back(AddGlow(station.Owner()));
        PsUnLocker& unlocker = AddUnlocker(parent, plan, station, isFirst);
        if (isFirst)
            refinery.firstPsUnLocker = unlocker;
        else
            List(unlocker, plan, refinery);
    }
}

} // namespace tarnvale
