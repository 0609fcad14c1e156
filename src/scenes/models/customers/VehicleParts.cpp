/*
 * Builds the pieces that vehicles share: wheels, lamps and windows go into a mesh, smoke and an
 * animator onto the body. AddSplutter makes its three poses from Rock and hands them to AddThirst,
 * which chains them. Rock overwrites the body's local position and rotation, so x, z and yaw go to
 * 0 and the vehicle has to be placed by something above the body.
 */
#include "scenes/models/customers/VehicleParts.h"

#include "engine/graphics/ParticleSystem.h"
#include "production/customers/NewVehicleScript.h"

#include <cmath>

namespace tarnvale::Models {

void Axle(MeshBuilder& m, float z, float radius, float width, Color hub) {
    m.Wheel({0, radius, z}, radius, width, kTyre, 8);
    m.MirrorX([&] { m.Disc({{width / 2 + 0.03f, radius, z}, {0, 0, -90}}, radius * 0.52f, hub, 6); });
}

void Headlamps(MeshBuilder& m, Vec3 centre) {
    m.MirrorX([&] { m.Panel(centre, {0.6, 0.42}, kLamp); });
}

void Glazing(MeshBuilder& m, Vec3 centre, Vec2 cabin, float height) {
    constexpr float kFrame = 0.55f;
    // The 0.03 holds the panes clear of the walls, where coplanar faces would flicker.
    const Vec2 out = cabin / 2.f + 0.03f;
    m.Panel(centre + kForward * out.y, {cabin.x - kFrame, height}, kWindow);
    m.MirrorX([&] {
        m.Panel({centre + Vec3{out.x, 0, 0}, {0, 90, 0}}, {cabin.y - kFrame, height}, kWindow);
    });
}

void Rock(Object& body, float lift, float pitch, float roll) {
    body.SetLocalPosition(kUp * lift).SetLocalRotation(Euler({pitch, 0, roll}));
}

void AddThirst(Object& body, Clip thirsty, Pose relief, Clip content) {
    // The clips are moved from, so each name has to be read in a call before the one that takes
    // its clip.
    body.Add<Animator>()
        .AddTransition({thirsty.name, "Relief", VehicleAnimation::kDumper, false})
        .AddState(std::move(thirsty))
        .AddState({.name = "Relief", .seconds = 0.5f, .pose = std::move(relief), .next = content.name})
        .AddState(std::move(content));
}

void AddSplutter(Object& body) {
    const auto cough = [&body](float t) {
        // The negative part of the wobble counts as zero, so the body rests between fits.
        const float fit = std::max(0.f, Wobble(t));
        Rock(body, 0.16f * fit * std::abs(Wobble(t, 3)), 2.5f * fit * Wobble(t, 4));
    };
    const auto hop = [&body](float t) { Rock(body, 0.5f * Wobble(t, 0.5f), -4 * Wobble(t)); };
    const auto purr = [&body](float t) { Rock(body, 0.03f * (1 + Wobble(t)), 0); };
    AddThirst(body, Looping("Splutter", 1.4f, cough), hop, Looping("Purr", 0.3f, purr));
}

Object& AddPuffs(Object& body, Vec3 at, Vec3 velocity, float size, float rate) {
    Object& puffs = body.AddChild("puffs", at).SetActive(false);
    // The child is switched off before it gets a system that plays on enable, so no smoke starts
    // until it is activated.
    puffs.Add<ParticleSystem>({.rate = rate,
                               .playsOnEnable = true,
                               .lifetime = 0.8f,
                               .velocity = velocity,
                               .velocitySpread = Vec3{size * 0.4f},
                               .startSize = size * 0.5f,
                               .endSize = size * 1.4f,
                               .startColor = kWhite.WithAlpha(0.85f),
                               .endColor = kClear});
    return puffs;
}

} // namespace tarnvale::Models
