#pragma once

#include "scenes/ui/Offers.h"
#include "scenes/ui/Panel.h"

namespace tarnvale::Ui {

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
