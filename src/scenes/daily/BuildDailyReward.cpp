/*
 * Builds the daily reward's panel, the side button that opens it and the manager that runs both.
 * The widgets are made first, because the manager takes them all in its wiring; the clicks are
 * bound to it afterwards. The claim button, the notes, the wait and the alert all start switched
 * off and are handed to the manager in that state.
 */
#include "core/economy/GameManagerNew.h"
#include "scenes/daily/DailyCards.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/AfterTutorial.h"
#include "scenes/ui/Effects.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"
#include "screen/effects/EnableDisableObjs.h"

namespace tarnvale {
namespace {

using namespace Ui;

/// A quiet clock during the wait, and a throbbing badge in its place while the returned switch is enabled.
Component& AddAlert(Object& button) {
    // The switch is added to this group itself, so the caller gets both from the one returned
    // component: its owner is what to show, and the component is what to enable.
    Object& alert = AddGroup(button, "daily alert").SetActive(false);
    Object& clock = AddPicture(alert, At(Anchor::kTopRight, {-15, -10}, {56, 56}), "clock").Owner();
    return alert.Add<EnableDisableObjs>(
        {.ObjsTo_On = {AddBadge(alert).SetActive(false)}, .ObjsTo_Off = {clock}});
}

// Every note has the same place on the card, so two that are on together would be drawn over each
// other. They therefore start off.
Object& AddNote(Object& card, std::string text) {
    return AddBody(card, At(Anchor::kBottom, {0, 262}, {900, 70}), std::move(text), 50, "daily.note")
        .Owner()
        .SetActive(false);
}

} // namespace

void BuildDailyReward(GameScene& game) {
    const Panel panel =
        AddPanel(game.panels,
                 {.name = "daily", .title = "DAILY REWARD", .size = {1040, 1510}, .color = Palette::kRed});
    auto& popUp = panel.object.Add<BasePanel>();
    popUp.isCheckBlockStationTutorial = true;
    const DailyCards days = AddDailyCards(panel.card);

    const ButtonParts claim = AddButton(panel.card, At(Anchor::kBottom, {0, 136}, kButtonSize),
                                        {.label = "daily.claim", .text = "CLAIM"});
    AddShine(claim.face);
    // It lies almost exactly where the claim button does, 144 against 136 from the bottom, so the
    // two are meant to be on in turn. The text is empty here because the timer writes it.
    const Pill wait =
        AddPill(panel.card, At(Anchor::kBottom, {0, 144}, {520, 116}), "clock", "", "daily.timer");

    // The calendar takes its button with it when it switches itself off.
    Object& place = AddGroup(*game.column, "daily reward", Places::kDaily);
    const ButtonParts open =
        AddSideButton(AddShownAfterTutorial(place), Stretch(), "open.daily", "calendar", "DAILY");
    Component& alert = AddAlert(open.object);

    // The mega reward is taken from the back of the cards, which holds because AddDailyCards puts
    // the wide card there. The timer goes under the managers and not on the panel, so hiding the
    // panel does not switch it off.
    auto& manager = place.Add<DailyRewardManager>({
        .dailyRewardPanel = popUp,
        .rewardedBtns = days.cards,
        .megaRewardButton = days.cards.back().reward,
        .gems = {.gemsInDay2 = 50, .gemsInDay7 = 100},
        .currency = {.moneyInDay7 = Money(500, MoneyPrefix::K)},
        .amountTexts = days.amountTexts,
        .claimButton = claim.object.SetActive(false),
        .claimButtonObjects = {AddNote(panel.card, "Today's reward is ready!"),
                               AddNote(panel.card, "Claimed. Enjoy!"),
                               AddNote(panel.card, "Your next reward comes in")},
        .TimerTab = wait.object.SetActive(false),
        .rewardedTimer = game.managers.AddChild("daily wait").Add<RewardedTimer>({.currentTime = wait.text}),
        .daliyClaimAlert = alert.Owner(),
        .alertAnimator = alert,
        .seventhDayRewardAnimations = days.megaPackAnimator,
    });
    open.button.onClick.Add(manager, &DailyRewardManager::ActiveDailyRewardPanel);
    panel.close->onClick.Add(manager, &DailyRewardManager::HidePanel);
    claim.button.onClick.Add(manager, &DailyRewardManager::GetReward);
    // A card works as a second claim button, but only while its halo is on. That is asked at the
    // click and not here, since every halo is still off at this point. The halo's reference is
    // copied into the handler because `days` is gone once this function returns.
    for (const DailyCard& card : days.cards) {
        card.button->onClick.Add(manager, [&manager, isToday = card.currentDayLook] {
            if (isToday->IsOn())
                manager.GetReward();
        });
    }
    // The economy gets the manager last, when its wiring and its buttons are complete.
    game.economy->dailyRewardManager = manager;
}

} // namespace tarnvale
