#include "production/customers/Traffic.h"

#include "engine/physics/Physics.h"
#include "production/refinery/RefineryManager.h"

namespace tarnvale {

bool IsTrafficAhead(const Object& eye, float distance) {
    return Physics::Raycast({eye.Position(), eye.Forward()}, distance, RefineryManager::Instance->trafficDetectMask)
        .has_value();
}

} // namespace tarnvale
