/*
 * Collects the sensor colliders of each carrier it is given, and passes looks and resets on to
 * those that still exist.
 */
#include "engine/path/Sensors.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace tarnvale {

void Sensors::Gather(Object& carrier) {
    for (Collider* collider : carrier.GetAll<Collider>())
        if (collider->isSensor)
            colliders.emplace_back(collider);
}

int Sensors::StridesFor(float distance) const {
    constexpr float kLongestStride = 1.5f;
    // A move of 3 units gives 1 + 2 = 3 strides of 1 unit. Without sensors a single stride will
    // do.
    return colliders.empty() ? 1 : 1 + SaturateToInt(distance / kLongestStride);
}

void Sensors::Sense() const {
    for (const auto& collider : colliders)
        if (collider)
            collider->Sense();
}

void Sensors::ForgetWay() const {
    for (const auto& collider : colliders)
        if (collider)
            collider->ForgetWay();
}

} // namespace tarnvale
