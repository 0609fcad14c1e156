#pragma once

#include "scenes/ui/Buttons.h"

namespace tarnvale {

struct GameScene;

/// The shop without its wares: a page as wide as the column, with the balances and an awning at its top.
struct ShopFront {
    /// How much of the column's height lies above the viewport.
    static constexpr float kHeadHeight = 230;

    /// What is shown and hidden. It starts hidden.
    Object& object;
    /// Dims what lies behind.
    Image& shade;
    /// What slides, and the two ends of its way.
    Object& page;
    Object& inside;
    Object& outside;
    Object& viewport;
    Button& close;
};

ShopFront AddShopFront(GameScene& game);

} // namespace tarnvale
