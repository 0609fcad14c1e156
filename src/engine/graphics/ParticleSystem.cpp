/*
 * Stores only how each particle was launched, and works out its place, size and colour from its
 * age when `Collect` asks. `Play` sends out the burst and starts the steady stream, which
 * `LateUpdate` feeds. Both go through `Emit`, which drops expired launches and adds new ones.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {
namespace {

/// The share of its life in which a particle swells from nothing, so that it does not pop into view.
constexpr float kSwell = 0.12f;

} // namespace

void ParticleSystem::Play() {
    if (!IsRunning())
        return;
    emitting = rate > 0;
    Emit(burst);
}

void ParticleSystem::Collect(std::vector<Particle>& into, unsigned stride) const {
    const Color tint = material ? material->color : kWhite;
    for (const Launch& launch : launches) {
        const auto age = static_cast<float>(Time::Now() - launch.time);
        const float t = age / lifetime;
        // Expired launches stay listed until the next `Emit`, so they are passed over here. A
        // launch keeps its number, so a stride picks the same particles in every frame. The stride
        // must not be 0.
        if (t < 1 && launch.number % stride == 0)
            into.push_back({.position = launch.position + (launch.velocity + acceleration * (age / 2)) * age,
                            .size = glm::mix(startSize, endSize, t) * std::min(t / kSwell, 1.f),
                            .color = startColor.Mixed(endColor, t) * tint,
                            .spin = launch.spin * (1 + age)});
    }
}

void ParticleSystem::OnEnable() {
    Enlist();
    if (playsOnEnable)
        Play();
}

void ParticleSystem::LateUpdate() {
    if (!emitting)
        return;
    owed += rate * Time::Delta();
    // Whole particles go out now and the fraction carries over: at 20 a second and 0.03 seconds a
    // frame, 0.6 sends none, then 1.2 sends one and keeps 0.2.
    const int count = SaturateToInt(owed);
    owed -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::OnDisable() {
    Delist();
    launches.clear();
    emitting = false;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    const auto within = [](Vec3 most) {
        return most * Vec3{Random::Effects().Float(-1, 1), Random::Effects().Float(-1, 1),
                           Random::Effects().Float(-1, 1)};
    };
    const double now = Time::Now();
    // Expired launches go first to make room under `maxParticles`. New ones beyond that limit are
    // dropped, not postponed.
    std::erase_if(launches, [&](const Launch& launch) { return now - launch.time >= lifetime; });
    const Quat rotation = Owner().Rotation();
    for (; count > 0 && std::ssize(launches) < maxParticles; --count)
        launches.push_back({now, Owner().ToWorld(within(area)),
                            rotation * (velocity + within(velocitySpread)), Random::Effects().Float(-90, 90),
                            launched++});
}

} // namespace tarnvale
