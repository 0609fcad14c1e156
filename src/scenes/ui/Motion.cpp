/*
 * Runs a pose function on its object against a clock of real seconds that restarts at every
 * enabling, and supplies a springy pop and a steady turn as ready-made poses.
 */
#include "scenes/ui/Motion.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace tarnvale::Ui {

namespace {

constexpr float kPopSeconds = 0.22f;

} // namespace

Motion::Pose Motion::PopIn(float fromScale) {
    return [fromScale](Object& object, float seconds) {
        const float scale =
            seconds < kPopSeconds ? glm::mix(fromScale, 1.f, Eased(Ease::OutBack, seconds / kPopSeconds)) : 1;
        if (object.LocalScale().x != scale)
            object.SetLocalScale(scale);
    };
}

Motion::Pose Motion::Spin(float degreesPerSecond) {
    return [degreesPerSecond](Object& object, float seconds) {
        object.SetLocalRotation(Euler({0, 0, -degreesPerSecond * seconds}));
    };
}

void Motion::OnEnable() {
    seconds = 0;
    // Poses at once, so that the look left over from the last run is gone before Animate is first
    // called.
    pose(Owner(), 0);
}

void Motion::Animate() {
    seconds += Time::RealDelta();
    pose(Owner(), static_cast<float>(seconds));
}

} // namespace tarnvale::Ui
