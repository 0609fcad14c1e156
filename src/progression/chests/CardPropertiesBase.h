#pragma once

#include "core/money/Money.h"
#include "engine/ui/Image.h"
#include "production/machines/MachineType.h"

namespace tarnvale {

enum class CardType { Machine, Cash, Gems };

/// A reward card and what it is worth. Cash and gems cards are plain ones.
class CardPropertiesBase : public Component {
public:
    explicit CardPropertiesBase(CardType cardType) : cardType(cardType) {}

    const CardType cardType;
    /// Gems, or style cards.
    int amountInt = 0;
    Money amountMoney;
    MachineType machineType = MachineType::LandMachine;

    void SetCashValues(Money cashAmount) { amountMoney = cashAmount; }
    void SetGemsValues(int gemsAmount) { amountInt = gemsAmount; }

    virtual void SetUpgradeMachineValue(MachineType /*type*/, int /*upgAmount*/) {}
    virtual void IconPopup() {}
    virtual Sprite GetMachineIcon() const { return {}; }
};

} // namespace tarnvale
