/*
 * Casts a ray from the eye along its forward direction against the refinery's traffic mask and
 * returns the hit's distance, or nothing.
 */
#include "production/customers/Traffic.h"

#include "engine/physics/Physics.h"
#include "production/refinery/RefineryManager.h"

namespace tarnvale {

std::optional<float> DistanceToTraffic(const Object& eye, float reach) {
    const auto hit = Physics::Raycast({eye.Position(), eye.Forward()}, reach, RefineryManager::Instance->trafficDetectMask);
    return hit ? std::optional(hit->distance) : std::nullopt;
}

} // namespace tarnvale
