/*
 * Restarts the tick's bounce whenever its component is enabled, so no caller needs to.
 */
#include "progression/daily/PlayClaimAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/Pops.h"

namespace tarnvale {

void PlayClaimAnimation::OnEnable() {
    Bounce(*tick, 0, 0.5f);
}

} // namespace tarnvale
