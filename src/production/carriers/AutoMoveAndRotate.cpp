/*
 * Turns an object by one frame's share of its rate: 90 degrees a second over 0.1 seconds is 9
 * degrees, or 18 under a boost of 2.
 */
#include "production/carriers/AutoMoveAndRotate.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "production/Pace.h"

namespace tarnvale {

void AutoMoveAndRotate::CustomUpdate() {
    const Quat turn =
        Euler(rotateDegreesPerSecond * Time::Delta() * (isEffectedByBooster ? BoostFactor() : 1));
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    // Normalizing keeps rounding errors from building up.
    if (space == Space::Self)
        Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
    else
        Owner().SetRotation(glm::normalize(turn * Owner().Rotation()));
}

void AutoMoveAndRotate::Update() {
    if (isUpdate)
        CustomUpdate();
}

} // namespace tarnvale
