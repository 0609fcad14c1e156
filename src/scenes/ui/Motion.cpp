#include "scenes/ui/Motion.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

#include <cmath>

namespace tarnvale::Ui {

namespace {

constexpr float kPopSeconds = 0.22f;
constexpr float kBreathSeconds = 1.1f;

/// From 0 up to 1 and back in each period.
float Wave(float seconds, float period) {
    return 0.5f - 0.5f * std::cos(2 * kPi * seconds / period);
}

} // namespace

Motion::Pose Motion::PopIn(float fromScale) {
    return [fromScale](Object& object, float seconds) {
        const float scale =
            seconds < kPopSeconds ? glm::mix(fromScale, 1.f, Eased(Ease::OutBack, seconds / kPopSeconds)) : 1;
        if (object.LocalScale().x != scale)
            object.SetLocalScale(scale);
    };
}

Motion::Pose Motion::Breathe(float swell) {
    return [swell](Object& object, float seconds) {
        object.SetLocalScale(1 + swell * Wave(seconds, kBreathSeconds));
    };
}

Motion::Pose Motion::Spin(float degreesPerSecond) {
    return [degreesPerSecond](Object& object, float seconds) {
        object.SetLocalRotation(Euler({0, 0, -degreesPerSecond * seconds}));
    };
}

Motion::Pose Motion::Bob(float reach, float period) {
    return [reach, period](Object& object, float seconds) {
        object.SetLocalPosition({0, reach * Wave(seconds, period), 0});
    };
}

void Motion::OnEnable() {
    seconds = 0;
    pose(Owner(), 0);
}

void Motion::Animate() {
    seconds += Time::RealDelta();
    pose(Owner(), static_cast<float>(seconds));
}

} // namespace tarnvale::Ui
