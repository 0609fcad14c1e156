#pragma once

#include "screen/panels/BasePanel.h"

namespace tarnvale::inline UI {

/// Says that gems are short, and leads to the shop's gems. It shows over another panel and is never on
/// the stack, so closing it takes that panel off the stack and leaves it shown.
class NotEnoughPanel : public BasePanel {
public:
    void ShopButtonClick();
};

} // namespace tarnvale::inline UI
