#pragma once

#include "engine/graphics/MeshRenderer.h"

#include <string>

namespace tarnvale {

struct ParticleSettings {
    /// Each particle is this mesh, or else a picture facing the camera (a plain disc, if it has no name).
    MeshPtr mesh = {};
    std::string sprite = {};
    /// Its colour tints every particle.
    MaterialPtr material = {};
    /// Particles sent out at once by `Play`.
    int burst = 0;
    /// Particles per second from `Play` until `Stop`.
    float rate = 0;
    int maxParticles = 40;
    bool playsOnEnable = false;
    float lifetime = 1;
    /// Along the object's own axes.
    Vec3 velocity{0, 4, 0};
    /// The most by which the velocity and the starting point differ at random, on each axis.
    Vec3 velocitySpread{1};
    Vec3 area{0};
    Vec3 acceleration{0};
    float startSize = 1;
    float endSize = 0;
    Color startColor = kWhite;
    Color endColor = kWhite;
};

/// Smoke, sparks and spray. Particles fly on in the world wherever the object goes.
class ParticleSystem : public Wired<ParticleSettings>, public Listed<ParticleSystem> {
public:
    using Wired::Wired;

    struct Particle {
        Vec3 position;
        float size;
        Color color;
        /// In degrees.
        float spin;
    };

    void Play();
    /// Sends out no more; those in the air finish.
    void Stop() { emitting = false; }
    /// Appends the particles as they are now: one in every `stride`, and the same ones from frame to frame.
    void Collect(std::vector<Particle>& into, unsigned stride = 1) const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    /// A particle's whole flight follows from this, so one that is not drawn costs nothing.
    struct Launch {
        double time;
        Vec3 position;
        Vec3 velocity;
        float spin;
        unsigned number;
    };

    void Emit(int count);

    std::vector<Launch> launches;
    unsigned launched = 0;
    float owed = 0;
    bool emitting = false;
};

} // namespace tarnvale
