#pragma once

#include "scenes/ui/Widgets.h"

/// Where everything lies in the main screen's column, so that features built apart never overlap.
namespace tarnvale::Ui::Places {

/// With its middle `down` from the top of the column.
constexpr Placement FromTop(float x, float down, Vec2 size) {
    return {.anchorMin = Anchor::kTop, .anchorMax = Anchor::kTop, .position = {x, -down}, .size = size};
}
constexpr Placement LeftSlot(int row) {
    return FromTop(-464, 390 + 186.f * row, {148, 152});
}
constexpr Placement RightSlot(int row) {
    return FromTop(464, 390 + 186.f * row, {148, 152});
}

inline constexpr Placement kLevel = FromTop(-408, 104, {260, 120});
inline constexpr Placement kMoney = FromTop(-62, 104, {384, 120});
inline constexpr Placement kGems = FromTop(279, 104, {244, 120});
inline constexpr Placement kSettings = FromTop(478, 104, {120, 124});

inline constexpr Placement kDoubleProfit = FromTop(-383, 232, {300, 80});
inline constexpr Placement kBooster = FromTop(0, 232, {420, 88});

inline constexpr Placement kShop = LeftSlot(0);
inline constexpr Placement kDaily = LeftSlot(1);
inline constexpr Placement kAchievements = LeftSlot(2);
inline constexpr Placement kStyles = LeftSlot(3);
inline constexpr Placement kPrestige = LeftSlot(4);

/// For whichever timed bonus is on offer.
inline constexpr Placement kBonus = RightSlot(0);
inline constexpr Placement kVip = RightSlot(1);
inline constexpr Placement kFreeGems = RightSlot(2);
inline constexpr Placement kCheat = RightSlot(4);

/// A passing message, between the two rows of side buttons.
inline constexpr Placement kToast = FromTop(0, 400, {740, 150});

/// The upgrade cards, their tags and the unlock bar take this much of the column's foot.
inline constexpr float kFootHeight = 560;

} // namespace tarnvale::Ui::Places
