/*
 * Builds two short effects out of scale tweens; the second starts its way down when its way up
 * completes.
 */
#include "engine/tween/Pops.h"

#include "engine/scene/Object.h"

namespace tarnvale {

Tween Bounce(Object& target, float from, float seconds) {
    // Ends the object's other tweens too, moves and turns included, so no older one goes on
    // writing the scale.
    Tween::KillAll(target);
    return Tween::Scale(target.SetLocalScale(from), 1.f, seconds).With(Ease::OutBounce);
}

void Swell(Object& target, float peak, float secondsUp, float secondsDown, Ease ease) {
    Tween::Scale(target, peak, secondsUp).With(ease).OnComplete([&target, secondsDown, ease] {
        Tween::Scale(target, 1, secondsDown).With(ease);
    });
}

} // namespace tarnvale
