/*
 * Builds the customers that come by water, a tug and a freighter. Both are put together from the
 * same hull, wheelhouse and funnel pieces, all standing on one deck height. Their public functions
 * supply the mesh, the size, the barrel slots and the funnel's top, and a shared helper adds the
 * rocking, the wake and the exhaust. The wake hangs beside the ship in the scene rather than below
 * it, which keeps it from rocking along.
 */
#include "scenes/Palette.h"
#include "scenes/models/customers/VehicleParts.h"
#include "scenes/models/customers/Vehicles.h"

namespace tarnvale::Models {
namespace {

using namespace Palette;

constexpr float kDeck = 1.6f;

/// The outline of a hull of that beam and length at one height, with its bow raked forward by `rake`.
Polyline Waterline(Vec2 size, float y, float rake = 0) {
    // The nine points go from the bow down the +X side, across the stern and back up the -X side.
    // Their number and order don't depend on the arguments, which lets Hull loft one outline to
    // another. The rake moves the bow and the two points beside it, so the stern stays put.
    const Vec2 half = size / 2.f;
    return {{0, y, half.y + rake},
            {half.x * 0.7f, y, half.y * 0.68f + rake},
            {half.x, y, half.y * 0.25f},
            {half.x, y, -half.y * 0.8f},
            {half.x * 0.6f, y, -half.y},
            {-half.x * 0.6f, y, -half.y},
            {-half.x, y, -half.y * 0.8f},
            {-half.x, y, half.y * 0.25f},
            {-half.x * 0.7f, y, half.y * 0.68f + rake}};
}

void Hull(MeshBuilder& m, Vec2 size, Color paint) {
    // The keel is narrower and shorter, and its negative rake pulls the bow back further. For the
    // tug, 10.4 long, the keel's bow is at 4.78 - 0.8 = 3.98 under a waterline bow at 5.2, which
    // makes the stem overhang.
    const Vec2 keel = size * Vec2{0.75, 0.92};
    m.Loft({Waterline(keel, -0.6, -0.8), Waterline(size, kDeck - 0.45f)}, kCard);
    // The painted band is 0.1 larger than the hull on each side so that it stands proud, and it
    // stops 0.04 below the deck.
    m.Loft({Waterline(size + 0.2f, kDeck - 0.45f), Waterline(size + 0.2f, kDeck - 0.04f)}, paint);
    m.Face(Waterline(size - Vec2{0.9, 1.4}, kDeck), kSoil.Lighter(0.25));
}

void Wheelhouse(MeshBuilder& m, float z, Vec2 plan, float height, Color roof) {
    m.Block({0, kDeck, z}, {plan.x, height, plan.y}, kCard);
    // The windows start 0.85 below the wall's top and are as high, so they end right under the
    // roof at any height.
    Glazing(m, {0, kDeck + height - 0.85f, z}, plan, 0.85);
    m.Block({0, kDeck + height, z}, {plan.x + 0.4f, 0.25, plan.y + 0.4f}, roof, 0);
}

void Funnel(MeshBuilder& m, Vec3 base, float height, Color paint) {
    // The stripe and the cap are measured down from the top, so they keep their size on any
    // funnel: the tug's 4.2 changes colour at 3.2 and 3.75. The height must be more than 1, or the
    // profile folds back on itself.
    m.BandedLathe(base, {{0.8, 0}, {0.76, height - 1}, {0.73, height - 0.45f}, {0.7, height}},
                  {paint, kCard, kTyre}, 7);
}

void TugBody(MeshBuilder& m, Color paint) {
    Hull(m, {5, 10.4}, paint);
    Wheelhouse(m, 1.4, {3, 2.8}, 2.8, paint);
    Funnel(m, {0, kDeck, -1}, 4.2, kYellow);
    m.Rod({0, 4.6, 1.6}, {0, 6.4, 1.6}, 0.1, kTyre, 4);
    m.MirrorX([&] {
        for (const float z : {-2.8f, 0.4f})
            m.Wheel({2.6, 0.85, z}, 0.55, 0.35, kTyre, 6);
    });
}

void FreighterBody(MeshBuilder& m, Color paint) {
    Hull(m, {5, 13}, paint);
    Wheelhouse(m, -4.4, {3.8, 2.4}, 3.4, paint);
    // The base is 0.05 below the top of the wheelhouse roof, 3.4 + 0.25 = 3.65 above the deck, so
    // no gap shows.
    Funnel(m, {0, kDeck + 3.6f, -4.7}, 1.7, paint);
    m.Block({-0.95, kDeck, -1.2}, {1.8, 1.6, 3.4}, kProfit);
    m.Block({0.95, kDeck, -1.2}, {1.8, 1.6, 3.4}, kBuy);
    m.Block({0, kDeck + 1.6f, -1.2}, {1.8, 1.5, 3.4}, kGem);
    m.Rod({0, kDeck, 4.9}, {0, 4.6, 4.9}, 0.14, kCard, 4);
}

/// The foam that a hull of that size pushes aside and leaves behind.
void Foam(MeshBuilder& m, Vec2 size) {
    // Both patches are halves that meet their mirror image at x = 0. For the tug's 5.4 by 10.6 the
    // first starts at z = 5.8, ahead of the bow, and spreads to x = 4.7 at z = -7.8; the second
    // trails from under the stern.
    const Vec2 half = size / 2.f;
    m.MirrorX([&] {
        m.Patch({},
                {{0, half.y + 0.5f},
                 {half.x + 0.3f, half.y * 0.55f},
                 {half.x + 2, -half.y - 2.5f},
                 {half.x - 0.6f, 0},
                 {0, 0}},
                kFoam);
        m.Patch({},
                {{0, 1 - half.y},
                 {1.6, 1 - half.y},
                 {1.5, -half.y - 4.5f},
                 {0.6, -half.y - 1.5f},
                 {0, -half.y - 3}},
                kFoam);
    });
}

/// The hull rolls, while the wake lies flat on the water.
Vehicle Afloat(Object& body, const MeshPtr& ship, Vehicle vehicle, Vec3 funnelTop) {
    AddMesh(body, "ship", ship);
    // Makes a pose for a given swing. `degrees` is captured by value because the pose outlives
    // this call. The swing is 6 degrees while light, 1 during the change and 1.5 once laden.
    const auto roll = [&body](float degrees) {
        return [&body, degrees](float t) { Rock(body, 0.1f * Wobble(t, 2), 0, degrees * Wobble(t)); };
    };
    // With empty tanks it rolls about far more.
    AddThirst(body, Looping("Light", 2.6f, roll(6)), roll(1), Looping("Laden", 3.4f, roll(1.5f)));

    // The body must already have a parent, which is used unchecked. The foam is sized from
    // `vehicle.size`, so the caller has to fill that in beforehand.
    Object& wake = AddGlowing(*body.Parent(), "wake", SharedMesh<Foam>(Vec2{vehicle.size.x, vehicle.size.z}),
                              kUp * 0.12f, kWhite.WithAlpha(0.7f));
    AddPuffs(wake, {0, 0.2, -vehicle.size.z / 2 - 1}, Vec3{0}, 1.8).SetActive(true);
    // The puffs were switched on above, but the wake itself starts inactive, so whoever activates
    // `vehicle.wake` gets foam and spray together.
    vehicle.wake = wake.SetActive(false);
    vehicle.exhaust = AddPuffs(body, funnelTop, {0, 3, 0}, 1.8);
    return vehicle;
}

} // namespace

Vehicle Tug(Object& body, Color paint) {
    // The funnel ends at 1.6 + 4.2 = 5.8, and the puffs start 0.2 above it. The slots lie on the
    // deck behind the funnel.
    return Afloat(body, SharedMesh<TugBody>(paint),
                  {.size = {5.4, 6.4, 10.6},
                   .barrelSlots = {{-0.9, kDeck, -2.7}, {0.9, kDeck, -2.7}, {0, kDeck, -4}},
                   .barrelScale = 1.3f},
                  {0, 6, -1});
}

Vehicle Freighter(Object& body, Color paint) {
    // The puffs start at 7, just over the funnel's top at 1.6 + 3.6 + 1.7 = 6.9. The barrels go
    // ahead of the containers, which end at z = 0.5.
    return Afloat(body, SharedMesh<FreighterBody>(paint),
                  {.size = {5.2, 7, 13.2},
                   .barrelSlots = {{-0.9, kDeck, 1.6}, {0.9, kDeck, 1.6}, {0, kDeck, 3.1}},
                   .barrelScale = 1.3f},
                  {0, 7, -4.7});
}

} // namespace tarnvale::Models
