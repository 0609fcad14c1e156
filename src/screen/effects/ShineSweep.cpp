#include "screen/effects/ShineSweep.h"

#include "engine/time/Time.h"

namespace tarnvale {

Sequence SweepShine(Ref<Shine> effect, float duration, std::function<void()> done) {
    float elapsed = 0;
    do {
        effect->position = duration > 0 ? elapsed / duration : 0;
        co_await NextFrame();
        elapsed += Time::Delta();
    } while (elapsed < duration);
    // A long frame would leave the band standing on the picture.
    effect->position = 0;
    done();
}

} // namespace tarnvale
