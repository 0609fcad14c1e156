/*
 * Ends the boost by clearing the flag, setting the economy's booster to 1 and switching off the
 * sparks.
 */
#include "progression/bonus/SpeedBoosterCharacter.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"

namespace tarnvale {

void SpeedBoosterCharacter::MovingBack() {
    isTimeBoosterActive = false;
    GameManagerNew::Instance->SetBooster(1);
    sparkParticle->SetActive(false);
}

} // namespace tarnvale
