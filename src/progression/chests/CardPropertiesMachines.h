#pragma once

#include "engine/ui/Text.h"
#include "progression/chests/CardPropertiesBase.h"

namespace tarnvale {

struct CardPropertiesMachinesWiring {
    Ref<Text> amountText;
    /// It rests at scale 0.7.
    Ref<Image> machineIconImage;
};

/// A batch of style cards for one type of machine.
class CardPropertiesMachines : public Wired<CardPropertiesMachinesWiring, CardPropertiesBase> {
public:
    explicit CardPropertiesMachines(Wiring wiring) : Wired(std::move(wiring), CardType::Machine) {}

    void SetUpgradeMachineValue(MachineType type, int upgAmount) override;
    void IconPopup() override;
    Sprite GetMachineIcon() const override { return machineIconImage->sprite; }
};

} // namespace tarnvale
