/*
 * Helpers that wrap a pose in an endlessly repeating clip and measure how far a clip's time has
 * got.
 */
#include "scenes/kit/Poses.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace tarnvale {

Clip Looping(std::string name, float seconds, Pose pose) {
    return {.name = std::move(name), .seconds = seconds, .loops = true, .pose = std::move(pose)};
}

Animator& AddLoop(Object& object, float seconds, Pose pose) {
    return object.Add<Animator>().AddState(Looping("Loop", seconds, std::move(pose)));
}

// `begin` and `end` must differ. Progress(0.1, 0, 0.2) is 0.5.
float Progress(float time, float begin, float end) {
    return std::clamp((time - begin) / (end - begin), 0.f, 1.f);
}

float Wobble(float time, float beats) {
    return std::sin(2 * kPi * beats * time);
}

} // namespace tarnvale
