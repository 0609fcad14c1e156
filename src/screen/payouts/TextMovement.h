#pragma once

#include "core/money/Money.h"
#include "engine/scene/Component.h"
#include "production/machines/MachineType.h"

#include <array>

namespace tarnvale {

class Text;

struct TextMovementWiring {
    /// The normal look and the golden one, each on an object of its own.
    std::array<Ref<Text>, 2> earningText;
    /// The child that rises and is scaled. It rests at its parent's origin.
    Ref<Object> targetToMove;
    /// Units per second.
    int moveHeight = 3;
};

/// One payout pop-up. It credits an earning, shows it over the spot where it was made, rises and hides.
class TextMovement : public Wired<TextMovementWiring> {
public:
    using Wired::Wired;

    /// At every credit, for its look to start over.
    Event<> onShown;

    /// A machine's share of a barrel, times its style's boost.
    void OnPoolMachine(MachineType machineType);
    /// A customer's payment.
    void OnPool(Money amount);
    /// A whole barrel.
    void OnPool();
    void SetScaleSize(float sizeValue);

    void LateUpdate() override;

private:
    void Credit(Money reward);
    Sequence DeActiveMe();
    void OffMe();

    Timer hiding;
    bool _isMoving = false;
};

} // namespace tarnvale
