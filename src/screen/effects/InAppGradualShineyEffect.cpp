/*
 * Sweeps a shine over one effect at a time. The end of each sweep calls PlayNext again, which
 * starts the next and steps the index round the list.
 */
#include "screen/effects/InAppGradualShineyEffect.h"

#include "screen/effects/ShineSweep.h"

namespace tarnvale {

void InAppGradualShineyEffect::Reset() {
    for (const auto& effect : effects)
        effect->position = 0;
    _effectIndex = 0;
}

void InAppGradualShineyEffect::PlayNext() {
    if (effects.empty())
        return;
    StopSequences();
    Run(SweepShine(effects[_effectIndex], duration, [this] { PlayNext(); }));
    // With two effects the index goes 0, 1, 0.
    _effectIndex = (_effectIndex + 1) % effects.size();
}

void InAppGradualShineyEffect::OnEnable() {
    Reset();
    PlayNext();
}

} // namespace tarnvale
