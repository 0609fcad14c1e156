/*
 * Turns each spin, sway or stroke into a closure that keeps the part's rest pose as it was at the
 * call and sets the pose anew from the time alone, so nothing accumulates.
 */
#include "scenes/models/machines/Motions.h"

#include <cmath>

namespace tarnvale::Models {

void Motions::Spin(Object& part, Vec3 axis, float degrees) {
    Add([&part, axis, degrees, rest = part.LocalRotation()](float time) {
        part.SetLocalRotation(rest * glm::angleAxis(glm::radians(degrees * time), axis));
    });
}

void Motions::Sway(Object& part, Vec3 axis, float degrees) {
    Add([&part, axis, degrees, rest = part.LocalRotation()](float time) {
        part.SetLocalRotation(rest * glm::angleAxis(glm::radians(degrees) * Wobble(time), axis));
    });
}

void Motions::Stroke(Object& part, Vec3 reach, float phase, int beats) {
    Add([&part, reach, phase, beats, rest = part.LocalPosition()](float time) {
        const float angle = 2 * kPi * (time * static_cast<float>(beats) + phase);
        // The factor goes 0, 1, 0 over a beat. A phase of 0.25 starts it at 0.5, half way out.
        part.SetLocalPosition(rest + reach * (1 - std::cos(angle)) / 2.f);
    });
}

void Motions::operator()(float time) const {
    for (const Pose& motion : motions)
        motion(time);
}

} // namespace tarnvale::Models
