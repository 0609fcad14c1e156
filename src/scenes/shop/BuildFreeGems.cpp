/*
 * Puts two tabs into one slot, a button that can be pressed and a dimmed one that shows a time,
 * and gives both to the timer that chooses between them. Both start hidden, so the slot is empty
 * until the timer acts.
 */
#include "progression/free/FreeGemsTimer.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Places.h"
#include "screen/main/CheckForShop.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {

void BuildFreeGems(GameScene& game) {
    Object& slot = Ui::AddGroup(*game.bonuses, "free gems", Ui::Places::kOffer);
    const Ui::ButtonParts tab = Ui::AddSideButton(slot, Stretch(), "freeGems", "gems", "GEMS");
    const Ui::ButtonParts waiting = Ui::AddSideButton(slot, Stretch(), "freeGems", "gems", "");
    // Looks like the other tab but takes no press while the wait lasts.
    waiting.button.SetInteractable(false);
    waiting.icon->color = kWhite.WithAlpha(0.55f);
    waiting.text->Owner().label = "freeGems.time";

    Object& manager = game.managers.AddChild("free gems");
    auto& timer = manager.Add<FreeGemsTimer>({
        .freeGemsTab = tab.object.SetActive(false),
        .freeTextMeta = Ui::AddBadge(tab.object, "FREE"),
        .timerTabMeta = waiting.object.SetActive(false),
        .gemsTimerMeta = waiting.text,
        .rewardButtonMeta = tab.button,
    });
    tab.button.onClick.Add(timer, &FreeGemsTimer::ButtonClick);
    // Gets the slot itself, and so governs both tabs at once, whichever is showing.
    manager.Add<CheckForShop>({.freeObject = slot});
    game.gui->freeGemsManager = timer;
}

} // namespace tarnvale
