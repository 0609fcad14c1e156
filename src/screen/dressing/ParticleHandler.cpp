/*
 * Sets an effect's emission rate from a level.
 */
#include "screen/dressing/ParticleHandler.h"

#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

namespace tarnvale {

void ParticleHandler::SetParticleValues(int upgIndex) {
    const float upgradeIndex = static_cast<float>(upgIndex) - 1;
    // With the defaults, level 3 gives 10 + 10 * 2 = 30, unless maxParticles is lower.
    particle->rate = std::min(rateOverTimeStartValue + rateOverTimeUpdateValue * upgradeIndex,
                              static_cast<float>(particle->maxParticles));
}

} // namespace tarnvale
