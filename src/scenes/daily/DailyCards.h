#pragma once

#include "progression/daily/DailyRewardManager.h"

namespace tarnvale {

struct DailyCards {
    /// Listed by kind.
    std::array<DailyCard, DailyRewardWiring::kDays> cards;
    GemsAndCurrencyTextOnUi amountTexts;
    /// Shakes the mega pack while its parameter "Play" is set.
    Ref<Animator> megaPackAnimator;
};

/// Two rows of three cards over the wide one of the mega pack, from the top of a panel's card.
DailyCards AddDailyCards(Object& calendar);

} // namespace tarnvale
