#include "scenes/models/machines/Motions.h"

#include <algorithm>
#include <cmath>

namespace tarnvale::Models {

void Motions::Spin(Object& part, Vec3 axis, float degrees) {
    Add([&part, axis, degrees, rest = part.LocalRotation()](float time) {
        part.SetLocalRotation(rest * glm::angleAxis(glm::radians(degrees * time), axis));
    });
}

void Motions::Sway(Object& part, Vec3 axis, float degrees) {
    Add([&part, axis, degrees, rest = part.LocalRotation()](float time) {
        part.SetLocalRotation(rest * glm::angleAxis(glm::radians(degrees) * std::sin(2 * kPi * time), axis));
    });
}

void Motions::Stroke(Object& part, Vec3 reach, float phase, int beats) {
    Add([&part, reach, phase, beats, rest = part.LocalPosition()](float time) {
        const float angle = 2 * kPi * (time * static_cast<float>(beats) + phase);
        part.SetLocalPosition(rest + reach * (1 - std::cos(angle)) / 2.f);
    });
}

void Motions::operator()(float time) const {
    for (const Motion& motion : motions)
        motion(time);
}

float Progress(float time, float begin, float end) {
    return std::clamp((time - begin) / (end - begin), 0.f, 1.f);
}

} // namespace tarnvale::Models
