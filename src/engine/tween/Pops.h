#pragma once

#include "engine/tween/Tween.h"

/// The two ways in which a thing draws the eye for a moment. Both end at scale 1.
namespace tarnvale {

/// Jumps to a scale and bounces back.
Tween Bounce(Object& target, float from, float seconds);
/// Swells to `peak` and shrinks back.
void Swell(Object& target, float peak, float secondsUp, float secondsDown, Ease ease = Ease::Linear);

} // namespace tarnvale
