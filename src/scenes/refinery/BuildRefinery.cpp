/*
 * Puts up the refinery and everything that hangs on it. The static works come first, then the
 * moving dressing of flame, sparks, smoke and sorter wheel, and then a RefineryManager that is
 * given the intake, the stock count, the can template and the storage path. The belts come last,
 * because the first one follows the manager's path and the stations need both the belts and the
 * manager. Parts are children of the refinery and use its local space, while paths are in world
 * space.
 */
#include "engine/graphics/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "production/refinery/RefineryManager.h"
#include "production/refinery/RefineryStorageNew.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/kit/Poses.h"
#include "scenes/models/refinery/RefineryModels.h"
#include "scenes/refinery/Belts.h"
#include "scenes/refinery/Cans.h"
#include "scenes/refinery/Intake.h"
#include "scenes/site/SiteLayout.h"
#include "scenes/stations/Stations.h"
#include "scenes/ui/Widgets.h"

#include <cmath>

namespace tarnvale {
namespace {

namespace Works = Models::Works;

// Shared by the sparks and the smoke, so both drift the same way.
constexpr Vec3 kWind{1.6, 0, -0.4};

void AddFlare(Object& refinery) {
    Object& flame = AddGlowing(refinery, "flame", SharedMesh<Models::Flame>(), Works::kFlareTip);
    AddLoop(flame, 2, [&flame](float time) {
        // Width is the inverse of height: at a stretch of 1.25 the flame is 0.8 as wide, so it
        // thins as it grows. The -8 in the rotation below makes it lean downwind along x.
        const float stretch = 1 + 0.14f * Wobble(time, 5) + 0.09f * Wobble(time, 8);
        flame.SetLocalScale({1 / stretch, stretch, 1 / stretch})
            .SetLocalRotation(Euler({0, 0, 6 * Wobble(time, 3) - 8}));
    });
    // At 7 a second for 0.8 seconds, about 5.6 sparks are alive at once, just under the limit of
    // 7.
    refinery.AddChild("sparks", Works::kFlareTip + kUp * 2.5f)
        .Add<ParticleSystem>({.rate = 7,
                              .maxParticles = 7,
                              .playsOnEnable = true,
                              .lifetime = 0.8f,
                              .velocity = kWind + kUp * 5.f,
                              .startSize = 1.5f,
                              .startColor = Palette::kProfit,
                              .endColor = Palette::kRed});
}

// The wind acts as an acceleration here, so a puff leaves the chimney straight and bends later. In
// its 3 seconds it rises about 9.6 and is pushed about 4.3 along x, as it grows and fades.
void AddSmoke(Object& refinery, Vec3 top) {
    refinery.AddChild("smoke", top + kUp * 0.5f)
        .Add<ParticleSystem>({.rate = 2.5f,
                              .maxParticles = 30,
                              .playsOnEnable = true,
                              .lifetime = 3,
                              .velocity = kUp * 3.2f,
                              .velocitySpread = Vec3{0.45f},
                              .acceleration = kWind * 0.6f,
                              .startSize = 1.5f,
                              .endSize = 4.6f,
                              .startColor = kWhite.WithAlpha(0.95f),
                              .endColor = kClear});
}

void AddSorter(Object& refinery) {
    const Site::Pad& pad = Site::kRefinery.sorter;
    // The pad is given in world space, but the meshes are children of the refinery.
    const Vec3 place = refinery.ToLocal(pad.centre);
    AddMesh(refinery, "sorter", SharedMesh<Models::Sorter>(pad.size), place).isStatic = true;
    Object& wheel = AddMesh(refinery, "sorter wheel", SharedMesh<Models::SorterWheel>(),
                            place + kUp * Models::kSorterHeight);
    // The wheel is a mesh apart from the static sorter so that it can turn. Times 0 and 1 give the
    // same pose, so starting over does not show.
    AddLoop(wheel, 5, [&wheel](float time) { wheel.SetLocalRotation(Euler({0, -360 * time, 0})); });
}

Text& AddStockCount(Object& refinery) {
    constexpr Vec2 kSize{300, 104};
    Object& canvas = Canvas::MakeInWorld(refinery, "stock", Works::kHall + Vec3{0.4, 9, 0}, kSize, 3.8f);
    return Ui::AddPill(canvas, At({0, 0}, kSize), "barrel", "0", "refinery.stock").text;
}

// The route's corners are local to the works and have to be converted. The sorter's centre is
// already in world space, so it is added as it is.
PathPtr StoragePath(const Object& refinery) {
    std::vector<Vec3> corners;
    for (const Vec3 corner : Works::kCanRoute)
        corners.push_back(refinery.ToWorld(corner));
    corners.push_back(Site::kRefinery.sorter.centre + kUp);
    return Path::Rounded(corners, 1.8f);
}

} // namespace

void BuildRefinery(GameScene& game) {
    Object& refinery = game.site.AddChild("refinery", Site::kRefinery.pad.centre);
    AddMesh(refinery, "works", SharedMesh<Models::RefineryWorks>(Site::kRefinery.pad.size)).isStatic = true;
    AddFlare(refinery);
    for (const Vec3 top : Works::kChimneyTops)
        AddSmoke(refinery, top);
    AddSorter(refinery);

    auto& manager = refinery.Add<RefineryManager>({.refineryStorage = AddIntake(refinery),
                                                   .storageCountText = AddStockCount(refinery),
                                                   .storageCane = CanTemplate(game.normalMaterial),
                                                   .storageSplineController = StoragePath(refinery),
                                                   .defaultMaterial = game.normalMaterial,
                                                   .goldenMaterial = game.goldenMaterial});
    // One Belts serves the storage belt and the stations, so that they can share stretches. It is
    // needed only while building; the objects it lays belong to the scene and stay.
    Belts belts(game);
    // Laying the manager's own path keeps belt and route the same. Lay leaves a belt switched off,
    // so this one is switched on at once.
    belts.Lay(*manager.storageSplineController).SetActive(true);
    AddStations(game, belts, manager);
}

} // namespace tarnvale
