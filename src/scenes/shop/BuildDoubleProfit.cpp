/*
 * Builds a countdown pill, a video offer and the two components that work them, with all the
 * visible parts switched off at the start. The bonus component gets the timer, the offer and the
 * pill, and so can show each when it is due.
 */
#include "progression/doubleprofit/PermanentEarningBonus.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Offers.h"
#include "scenes/ui/Places.h"

namespace tarnvale {

void BuildDoubleProfit(GameScene& game) {
    const Ui::Pill countdown = Ui::AddSlidingPill(*game.column, Ui::Places::kDoubleProfit, {0, 0},
                                                  "double-profit", "doubleProfit.time", Palette::kProfit);
    // The offer is kept ready, but nothing in the game shows its area.
    Object& area = Ui::AddGroup(*game.column, "double-profit offer", Ui::Places::kToast).SetActive(false);
    const Ui::VideoButton offer =
        Ui::AddVideoButton(area, Stretch(), "doubleProfit.video", RewardType::double_profit, "For 5 min");

    Object& manager = game.managers.AddChild("double profit");
    // On a child of its own, so the countdown can be inactive while the bonus component beside it
    // stays active.
    auto& timer = manager.AddChild("countdown").SetActive(false).Add<PermanentEarningTimer>({countdown.text});
    manager.Add<PermanentEarningBonus>({
        .timer = timer,
        .permanentBoosterTimer = offer.text,
        .permanentEarningButton = offer.object.SetActive(false),
        .permanentEarningTimerImage = countdown.object.SetActive(false),
    });
}

} // namespace tarnvale
