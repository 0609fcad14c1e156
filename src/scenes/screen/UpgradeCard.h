#pragma once

#include "scenes/ui/Buttons.h"

namespace tarnvale {

/// One of the three big buttons at the foot of the main screen.
struct UpgradeCard {
    static constexpr Vec2 kSize{346, 330};

    Button& button;
    Text& title;
    Text& level;
    Text& price;
    Image& coin;
    /// Says that the upgrade can be bought. It starts hidden, with its first child folded up.
    Object& tag;
};

/// `kind` is "capacity", "speed" or "profit".
UpgradeCard AddUpgradeCard(Object& parent, const Placement& place, const std::string& kind, std::string title,
                           Color color);

} // namespace tarnvale
