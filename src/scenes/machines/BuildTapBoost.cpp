/*
 * Lays an unseen ground that takes the player's taps, and adds the script that answers them with
 * sparks. The collider's layer and the script's mask are the same constant and have to stay so.
 */
#include "production/Contacts.h"
#include "progression/tap/TapEffectsUpdated.h"
#include "scenes/Palette.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"

namespace tarnvale {
namespace {

/// Far beyond what any view shows.
constexpr Vec3 kGroundSize{1400, 1, 1400};

// A typical spark rises for 16 / 40 = 0.4 of its 0.5 seconds.
ParticleSystem& AddTapSparks(Object& parent) {
    return parent.AddChild("tap sparks")
        .Add<ParticleSystem>({.sprite = "sparkle",
                              .burst = 12,
                              .lifetime = 0.5f,
                              .velocity = kUp * 16.f,
                              .velocitySpread = {22, 6, 22},
                              .acceleration = kUp * -40.f,
                              .startSize = 3.4f,
                              .endSize = 0.6f,
                              .endColor = Palette::kYellow});
}

} // namespace

void BuildTapBoost(GameScene& game) {
    Object& ground = game.site.AddChild("ground");
    ground.label = "ground";
    // Lowered by half its thickness, so that its top face is at height 0.
    ground.Add<Collider>({.size = kGroundSize, .centre = -kUp * kGroundSize / 2.f, .layers = kGroundLayer});
    game.managers.AddChild("tap boost")
        .Add<TapEffectsUpdated>({.tapMask = kGroundLayer, .tapParticle = AddTapSparks(game.site)});
}

} // namespace tarnvale
