#include "core/economy/GameManagerNew.h"
#include "progression/bonus/BoostersUIManagerNew.h"
#include "progression/chests/ChestOpenPanel.h"
#include "progression/daily/DailyRewardManager.h"
#include "progression/offline/OfflineBonusManager.h"
#include "progression/vip/VipPanelNew.h"
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/Cover.h"
#include "scenes/tutorial/Overlays.h"
#include "scenes/tutorial/Tutorials.h"
#include "screen/camera/CameraController.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"

namespace tarnvale {

namespace {

/// What came to the player unasked, and waits for an answer.
std::vector<Ref<Object>> Offers(const GameScene& game) {
    const GamePlayGuiNew& gui = *game.gui;
    const BoostersUIManagerNew& bonuses = *gui.boosterUiManager;
    // All seven panels must be wired by the time this runs, since the loop below follows each
    // pointer at once to reach its owner.
    const std::initializer_list<const BasePanel*> panels{
        gui.levelUpPanel.Get(),
        gui.offlineBonusManager->offlinePanel.Get(),
        game.economy->dailyRewardManager->dailyRewardPanel.Get(),
        bonuses.speedBoosterPanel.Get(),
        bonuses.goldenBoosterPanel.Get(),
        bonuses.superBulldozerPanel.Get(),
        bonuses.vipPanel.Get()};
    std::vector<Ref<Object>> offers;
    for (const BasePanel* panel : panels)
        offers.emplace_back(panel->Owner());
    return offers;
}

/// A chest is left to finish, or its cards would be lost. It closes well enough off the stack.
std::vector<Ref<Object>> PanelsToHide(GameScene& game, const std::vector<Ref<Object>>& offers) {
    std::vector<Ref<Object>> panels;
    // The list is a snapshot. A panel that joins the canvas after this call is not in it, so the
    // tutorial has to be added once the panels are built.
    for (BasePanel* panel : game.canvas.GetAll<BasePanel>())
        if (!panel->Owner().Get<ChestOpenPanel>() &&
            std::ranges::find(offers, Ref<Object>(panel->Owner())) == offers.end())
            panels.emplace_back(panel->Owner());
    return panels;
}

} // namespace

void AddOlderTutorial(GameScene& game) {
    GamePlayGuiNew& gui = *game.gui;
    const Announcement welcome = AddWelcome(game);
    const std::vector<Ref<Object>> offers = Offers(game);

    Object& choice = AddOverlay(game, "upgrade hint");
    // The cards show their tags, since each can be paid for.
    Object& cards = Cover::Make(choice, "cards",
                                {gui.employeeCountButton->Owner(), gui.employeeEarningButton->Owner(),
                                 gui.countUpgradeBanner, gui.earningUpgradeBanner});
    AddSpotlight(cards);
    Button& hire = AddStandIn(cards, *gui.employeeCountButton, "tutorial.capacity");
    Button& speed = AddStandIn(cards, *gui.employeeSpeedButton, "tutorial.speed");
    Button& profit = AddStandIn(cards, *gui.employeeEarningButton, "tutorial.profit");
    // Kept in a variable because it is used twice below: typed on the card, and passed as plain
    // text. By then Line has taken the stars out of `infoText`.
    const InformationString line =
        Line("Take your pick!", "This one is on me. Buy *any upgrade* to get your first pump going.");

    // Entries in braces are evaluated in order, so the level-up overlay joins the guides before
    // the tap overlay, and both come after the welcome and the choice. The hands follow the order
    // of the buttons: hire, speed, profit.
    auto& tutorial = game.root.AddChild("tutorial")
                         .Add<GameTutorialNew>({
                             .hireTutorial = choice,
                             .hireButton = hire.Owner(),
                             .SpeedButton = speed.Owner(),
                             .ProfitButton = profit.Owner(),
                             .levelUpTutorial = AddLevelUpOverlay(game),
                             .tapTapTutorial = AddTapOverlay(game),
                             .welcomePanel = welcome.object,
                             .welcomeSkipButton = welcome.button.Owner(),
                             .tutorailScreenThreeBtn = cards,
                             .hideOtherPanel = PanelsToHide(game, offers),
                             .offers = offers,
                             .hands = {AddHandOver(hire), AddHandOver(speed), AddHandOver(profit)},
                             .hireMachineText = AddSpeechOverCards(choice).Type(line),
                             .capacityHireMachineString = line.infoText,
                         });
    welcome.button.onClick.Add(tutorial, &GameTutorialNew::HideWelcomePanel);
    hire.onClick.Add(tutorial, &GameTutorialNew::HireButtonClick);
    speed.onClick.Add(tutorial, &GameTutorialNew::SpeedButtonClick);
    profit.onClick.Add(tutorial, &GameTutorialNew::ProfitButtonClick);
    // This tutorial runs in place of a GameTutorialLatest, so whoever tests the pointer must find
    // none.
    gui.gameTutorialLatest = nullptr;

    // It never flies the camera, and from the usual start the guide would hide the first machine.
    if (!GameTutorialNew::IsTutorialCompleted())
        game.camera->Owner().SetPosition(game.camera->machineUnlockFocus.focusPosition->Position());
}

} // namespace tarnvale
