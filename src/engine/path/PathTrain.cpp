/*
 * Moves the front car round the loop in strides and hangs the others behind it, so that one
 * position fixes the whole row. After each stride the cars are placed before the sensors look.
 */
#include "engine/path/PathTrain.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void PathTrain::OnCreate() {
    for (const auto& car : cars)
        sensors.Gather(*car);
    Place();
}

void PathTrain::Update() {
    const float distance = std::min(speed * Time::Delta(), path->Length());
    if (!(distance > 0))
        return;
    const int strides = sensors.StridesFor(distance);
    for (int stride = 0; stride < strides; ++stride) {
        position = glm::fract(position + distance / static_cast<float>(strides) / path->Length());
        Place();
        sensors.Sense();
    }
}

void PathTrain::Place() {
    float at = position;
    for (const auto& car : cars) {
        car->SetPosition(path->PointAt(at)).SetRotation(LookRotation(path->DirectionAt(at)));
        // `fract` wraps below zero: behind a car at 0.02, a gap of 0.05 gives 0.97.
        at = glm::fract(at - spacing / path->Length());
    }
}

} // namespace tarnvale
