#pragma once

#include "scenes/ui/Offers.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"

namespace tarnvale::Ui {

/// A card that holds a showcase, its plate and one button, and the place of that button.
inline constexpr Vec2 kShowcaseCard{940, 1040};
inline constexpr Placement kShowcaseButton = Places::FromTop(0, 890, {620, 156});

/// A lit window at the top of a card, with a message. Returns the spot for the picture.
Object& AddShowcase(Object& card, Color color, std::string message);
/// A golden plate on the showcase's lower edge, for an amount.
Text& AddShowcasePlate(Object& card, std::string label);

/// How much of its card's height a cash offer takes, from the top.
inline constexpr float kCashOfferHeight = 1144;

struct CashOfferSpec {
    /// The start of every label.
    std::string panel;
    /// On the stage, over the amount.
    std::string message;
    Color stageColor;
    RewardType video;
    /// What the video or the direct grant gives, as in "Get x5 with".
    std::string caption;
    int gemPrice;
};

struct CashOffer {
    /// A lit spot for the panel's picture.
    Object& stage;
    Text& amount;
    Button& grant;
    Text& caption;
    Text& grantAmount;
    Text& videoAmount;
    Button& gems;
    Text& gemsAmount;
};

/// A lump of money, and under it two ways to have more: for a video or a tap, and tripled for gems.
CashOffer AddCashOffer(Object& card, const CashOfferSpec& spec);

} // namespace tarnvale::Ui
