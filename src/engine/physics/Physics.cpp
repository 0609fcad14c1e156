/*
 * Walks the running colliders for the nearest one that a filter accepts. Rays filter by layer,
 * taps by whether anyone listens.
 */
#include "engine/physics/Physics.h"

#include <limits>

namespace tarnvale::Physics {
namespace {

template <class Filter>
std::optional<Hit> Nearest(const Ray& ray, float length, Filter counts) {
    std::optional<Hit> nearest;
    for (Collider* collider : Collider::Running()) {
        if (!counts(*collider))
            continue;
        // The best distance so far becomes the ray's length. After a hit at 8, a box entered at 10
        // is turned down, while one at exactly 8 takes over.
        const auto distance = collider->Intersect(ray, nearest ? nearest->distance : length);
        if (distance && *distance > 0)
            nearest = Hit{collider, ray.At(*distance), *distance};
    }
    return nearest;
}

} // namespace

std::optional<Hit> Raycast(const Ray& ray, float length, LayerMask layers) {
    return Nearest(ray, length, [layers](const Collider& collider) { return collider.layers & layers; });
}

Collider* TappableAlong(const Ray& ray) {
    const auto hit = Nearest(ray, std::numeric_limits<float>::max(),
                             [](const Collider& collider) { return collider.onTap.HasListeners(); });
    return hit ? hit->collider : nullptr;
}

} // namespace tarnvale::Physics
