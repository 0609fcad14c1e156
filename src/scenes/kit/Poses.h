#pragma once

#include "engine/animation/Animator.h"

/// What poses are written with. A pose puts moving parts where they are at a time from 0 to 1.
namespace tarnvale {

using Pose = std::function<void(float time)>;

Clip Looping(std::string name, float seconds, Pose pose);
/// Gives an object an animator that does nothing but repeat a pose.
Animator& AddLoop(Object& object, float seconds, Pose pose);

/// How much of the stretch from `begin` to `end` has passed, from 0 to 1.
float Progress(float time, float begin, float end);
/// A sine that goes round so many times while `time` runs from 0 to 1.
float Wobble(float time, float beats = 1);

} // namespace tarnvale
