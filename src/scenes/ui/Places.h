#pragma once

#include "scenes/ui/Widgets.h"

/// Where everything lies in the main screen's column, so that features built apart never overlap.
namespace tarnvale::Ui::Places {

/// With its middle `down` from the top of the column.
constexpr Placement FromTop(float x, float down, Vec2 size) {
    return {.anchorMin = Anchor::kTop, .anchorMax = Anchor::kTop, .position = {x, -down}, .size = size};
}

inline constexpr Vec2 kSideButton{148, 152};
inline constexpr float kSideGap = 40;
/// `side` is -1 on the left and 1 on the right.
constexpr Placement SideSlot(int side, int row) {
    return FromTop(464.f * side, 380 + (kSideButton.y + kSideGap) * row, kSideButton);
}

inline constexpr Placement kLevel = FromTop(-408, 104, {260, 120});
inline constexpr Placement kMoney = FromTop(-62, 104, {384, 120});
inline constexpr Placement kGems = FromTop(279, 104, {244, 120});
inline constexpr Placement kSettings = FromTop(478, 104, {120, 124});

inline constexpr Placement kDoubleProfit = FromTop(-383, 246, {300, 80});
inline constexpr Placement kBooster = FromTop(0, 246, {420, 88});

// Those that a game may lack come last, so that they leave no gap.
inline constexpr Placement kShop = SideSlot(-1, 0);
inline constexpr Placement kStyles = SideSlot(-1, 1);
inline constexpr Placement kAchievements = SideSlot(-1, 2);
inline constexpr Placement kDaily = SideSlot(-1, 3);
inline constexpr Placement kPrestige = SideSlot(-1, 4);

/// Offers come and go, and line up downwards from here.
inline constexpr Placement kOffers = SideSlot(1, 0);
inline constexpr Placement kOffer{.size = kSideButton};
inline constexpr Placement kCheat = SideSlot(1, 4);

/// A passing message, between the two rows of side buttons.
inline constexpr Placement kToast = FromTop(0, 380, {700, 150});

/// How far down the guide makes a remark.
inline constexpr float kAsideDown = 520;

/// The upgrade cards, their tags and the unlock bar take this much of the column's foot.
inline constexpr float kFootHeight = 560;

} // namespace tarnvale::Ui::Places
