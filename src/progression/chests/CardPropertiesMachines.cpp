/*
 * Fills a machine card with its type, the icon of the upcoming style and a count, and makes that
 * icon pop.
 */
#include "progression/chests/CardPropertiesMachines.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/styles/MachineStyles.h"

namespace tarnvale {

void CardPropertiesMachines::SetUpgradeMachineValue(MachineType type, int upgAmount) {
    machineType = type;
    machineIconImage->sprite = MachineStyles::Instance->Row(type).GetUpcomingCardMachineIcon();
    amountInt = upgAmount;
    amountText->text = std::to_string(upgAmount);
}

void CardPropertiesMachines::IconPopup() {
    // The jump to 0.8 eases back to the icon's resting scale, 0.7.
    Tween::Scale(machineIconImage->Owner().SetLocalScale(0.8f), 0.7f, 0.15f).With(Ease::Linear);
}

} // namespace tarnvale
