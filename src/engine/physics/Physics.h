#pragma once

#include "engine/physics/Collider.h"

namespace tarnvale::Physics {

struct Hit {
    Collider* collider;
    Vec3 point;
    float distance;
};

/// The nearest collider on one of the layers. One that the ray starts inside is not hit.
std::optional<Hit> Raycast(const Ray& ray, float length, LayerMask layers);
/// The nearest collider that listens for taps.
Collider* TappableAlong(const Ray& ray);

} // namespace tarnvale::Physics
