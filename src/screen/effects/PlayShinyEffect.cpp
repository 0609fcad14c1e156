/*
 * Alternates between a timer and a sweep: the timer calls Play, and the end of the sweep sets the
 * timer again.
 */
#include "screen/effects/PlayShinyEffect.h"

#include "screen/effects/ShineSweep.h"

namespace tarnvale {

void PlayShinyEffect::Play() {
    Run(SweepShine(effect, duration, [this] { PlayAfter(delay); }));
}

void PlayShinyEffect::OnDisable() {
    nextPlay.Cancel();
    StopSequences();
    effect->position = 0;
}

void PlayShinyEffect::PlayAfter(float seconds) {
    nextPlay = After(seconds, [this] { Play(); });
}

} // namespace tarnvale
