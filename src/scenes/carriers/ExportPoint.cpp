/*
 * Builds the yard where barrels are exported and marks where on a loop a carrier meets it. The
 * yard comes first, with its dock, a crane that loops by itself, two aim points and a stack of
 * barrels. Stops are added afterwards, one call for each loop, and find the yard through the
 * component that the first step returned.
 */
#include "production/Contacts.h"
#include "production/carriers/ExportPointDesert.h"
#include "scenes/carriers/Carriers.h"
#include "scenes/game/GameScene.h"
#include "scenes/kit/AddMesh.h"
#include "scenes/kit/Poses.h"
#include "scenes/machines/BarrelStack.h"
#include "scenes/models/carriers/ExportYard.h"

namespace tarnvale {
namespace {

constexpr float kCraneSeconds = 11;
constexpr BarrelStack kDockStack{
    .base = Models::kDockFloor, .columns = 10, .rows = 3, .layers = 2, .scale = 1.25f};
/// How far past the dock a carrier's front car is when its wagons are beside the barrels.
constexpr float kPastTheDock = 9;

/// It swings from the road to the railway and back, and lets its crate down at either end.
void AddCrane(Object& yard) {
    Object& jib = AddMesh(yard, "jib", SharedMesh<Models::CraneJib>(), Models::kCranePivot);
    Object& rope = AddMesh(jib, "rope", SharedMesh<Models::CraneRope>(), Models::kCraneReach);
    Object& load = AddMesh(jib, "load", SharedMesh<Models::CraneLoad>());
    const auto pose = [&jib, &rope, &load](float time) {
        const float swing = Wobble(time);
        // Squaring gives both ends the same drop: 0.6 in the middle of the swing, 1.7 where it is
        // 1 or -1. Rope and load both use this number, so they go down together.
        const float drop = 0.6f + 1.1f * swing * swing;
        jib.SetLocalRotation(Euler({0, 82 + 48 * swing, 0}));
        rope.SetLocalScale({1, drop, 1});
        load.SetLocalPosition(Models::kCraneReach - kUp * drop);
    };
    AddLoop(jib, kCraneSeconds, pose);
}

} // namespace

ExportPointDesert& AddExportPoint(const GameScene& game) {
    Object& yard = game.site.AddChild("export point", Site::kExportPoint.centre);
    AddMesh(yard, "dock", SharedMesh<Models::ExportDock>()).isStatic = true;
    AddCrane(yard);
    return yard.Add<ExportPointDesert>(
        {.curveDefaultPosition = yard.AddChild("aim from truck", {0, 14, -2}),
         .vehicleCurveDefaultPosition = yard.AddChild("aim to train", {0, 12, 6})},
        AddBarrelStack(game, yard, StorageTypeNew::ExportPointDesert, kDockStack));
}

void AddExportStop(ExportPointDesert& exportPoint, const Path& loop) {
    Object& yard = exportPoint.Owner();
    // Places on a loop are shares of its length, so the 9 units are divided by it and the sum is
    // wrapped. With a length of 90 and the dock at 0.95, 1.05 becomes 0.05.
    const float position = glm::fract(loop.Nearest(yard.Position()) + kPastTheDock / loop.Length());
    // The collider belongs to the yard, so the point has to be in the yard's own space.
    yard.Add<Collider>(
        {.size = Vec3{4}, .centre = yard.ToLocal(loop.PointAt(position)), .tag = kExportPointTag});
}

} // namespace tarnvale
