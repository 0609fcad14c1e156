/*
 * Copies the booster manager's countdown text on each update, whenever a manager exists.
 */
#include "progression/boosters/RewardPanel.h"

#include "progression/boosters/BoosterManagerNew.h"

namespace tarnvale {

void RewardPanel::Update() {
    if (BoosterManagerNew::Instance)
        timerText->text = BoosterManagerNew::Instance->timerText->text;
}

} // namespace tarnvale
