/*
 * Makes the recipe for a fuel can: a function that equips a fresh object with a path follower, a
 * mesh, a sparkle and the PatrolCane that is given all three.
 */
#include "scenes/refinery/Cans.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/path/PathFollower.h"
#include "scenes/Palette.h"
#include "scenes/models/refinery/RefineryModels.h"

namespace tarnvale {

Template<PatrolCane> CanTemplate(const MaterialPtr& material, Vec3 jump) {
    // Captures by value, so the recipe holds its own material pointer and hop and can be used
    // after this call has returned. The storage belt passes no `jump` and gets a hop of zero.
    return [=](Object& fresh) -> PatrolCane& {
        // Whichever way the belt runs, the can shows the camera its broad side.
        return fresh.Add<PatrolCane>(
            {.controller = fresh.Add<PathFollower>({.facing = PathFollowerSettings::Facing::Unchanged}),
             .meshRenderer =
                 fresh.Add<MeshRenderer>({.mesh = SharedMesh<Models::FuelCan>(), .material = material}),
             .goldenEffect = fresh.Add<ParticleSystem>({.sprite = "sparkle",
                                                        .rate = 2,
                                                        .maxParticles = 2,
                                                        .lifetime = 0.7f,
                                                        .velocity = kUp * 5.f,
                                                        .startSize = 2.4f,
                                                        .endColor = Palette::kGolden}),
             .jump = jump});
    };
}

} // namespace tarnvale
