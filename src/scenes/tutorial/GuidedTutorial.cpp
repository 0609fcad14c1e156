/*
 * Builds the guided tutorial: a welcome, three upgrade lessons, a train announcement and a
 * farewell. All the overlays are made first and passed to one `GameTutorialLatest`, whose methods
 * are then bound to their buttons. The first station's unlocker supplies the hand and the vehicles
 * for the last part, so the stations and their unlockers must be built before this runs. The
 * farewell stands apart from that component and waits for it to be gone.
 */
#include "core/state/TutorialStep.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/AfterTutorial.h"
#include "scenes/tutorial/Overlays.h"
#include "scenes/tutorial/Tutorials.h"
#include "scenes/ui/Places.h"
#include "screen/camera/CameraController.h"
#include "screen/effects/DisableObject.h"
#include "screen/effects/OnEnableDisable.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {

namespace {

struct UpgradeLesson {
    Button& button;
    Object& hand;
};

UpgradeLesson AddUpgradeLesson(GameScene& game, Button& card, std::string label) {
    Button& button = AddStandIn(game.guides, card, std::move(label));
    AddSpotlight(button.Owner());
    return {button, AddHandOver(button)};
}

/// The tutorial ends on the station, from where the pump is out of sight, and hands over a camera that the
/// player has never moved.
void AddFarewell(GameScene& game) {
    const InformationString line =
        Line("It's all yours!", "*Drag* to look around. Keep upgrading to get your next machine!");
    Object& words =
        AddAside(*game.column, Ui::Places::kAsideDown, line, "tutorial.farewell").SetActive(false);
    words.Add<DisableObject>({.deactiveTime = 6});
    game.gui->stationHintPanel->Add<OnEnableDisable>({.disableObjects = {words}});
    // The managers object hosts the wait, since the words are inactive and would get no updates.
    // The camera handle is copied into the callback, which runs long after this function has
    // returned.
    CallAfterTutorial(game.managers, [camera = game.camera, &words] {
        camera->GoToDefaultPosition();
        words.SetActive(true);
    });
}

} // namespace

void AddGuidedTutorial(GameScene& game) {
    GamePlayGuiNew& gui = *game.gui;
    // Dereferenced at once, so the refinery must already have its first unlocker.
    const PsUnLocker& firstStation = *game.Find<RefineryManager>().firstPsUnLocker;

    const Announcement welcome = AddWelcome(game);
    const UpgradeLesson speed = AddUpgradeLesson(game, *gui.employeeSpeedButton, "tutorial.speed");
    const UpgradeLesson hire = AddUpgradeLesson(game, *gui.employeeCountButton, "tutorial.capacity");
    const UpgradeLesson profit = AddUpgradeLesson(game, *gui.employeeEarningButton, "tutorial.profit");
    // One panel serves all three lessons. Only the text changes, through the speed, hire and
    // profit lines below, which share the same two typewriters.
    Object& infoPanel = AddOverlay(game, "upgrade hint");
    const Speech info = AddSpeechOverCards(infoPanel);
    const Announcement train = AddAnnouncement(
        game, Line("All aboard!", "Barrels are piling up! Send the *train* to take them to the refinery."),
        "tutorial.train", "START TRAIN");

    auto& tutorial =
        game.root.AddChild("tutorial")
            .Add<GameTutorialLatest>({
                .welcomePanel = welcome.object,
                .welcomeSkipButton = welcome.button.Owner(),
                .infoPanel = infoPanel,
                .titleTypeWriter = info.title.Owner().Add<UiTextTypeWriter>({.isAutoStop = true}),
                .infoTypeWriter = info.Type({}),
                .speedButton = speed.button,
                .speedHand = speed.hand,
                .speedTextInfo =
                    Line("Start pumping!", "This one is on me. Tap *SPEED* to get your first pump going."),
                .hireButton = hire.button,
                .hireHand = hire.hand,
                .hireTextInfo = Line("We struck oil!",
                                     "Every barrel earns you cash. Tap *CAPACITY* to make room for more."),
                .profitButton = profit.button,
                .profitHand = profit.hand,
                .profitTextInfo =
                    Line("Make it pay!", "Tap *PROFIT* to earn more. Upgrades also unlock new pumps!"),
                .levelUpTutorial = AddLevelUpOverlay(game),
                .tapTapTutorial = AddTapOverlay(game),
                .trainTutorialPanel = train.object,
                .trainSkipButton = train.button.Owner(),
                .processTutorialPanel = gui.stationHintPanel,
                .handProcessAnimation = firstStation.tutorialHand,
            });
    // Set after construction, as it comes from the station that the first unlocker sells and not
    // from the overlays above.
    tutorial.firstStationTutorialVehicles = firstStation.patrolStation->vehiclesList;
    welcome.button.onClick.Add(tutorial, &GameTutorialLatest::HideWelcomePanel);
    speed.button.onClick.Add(tutorial, &GameTutorialLatest::SpeedButtonClick);
    hire.button.onClick.Add(tutorial, &GameTutorialLatest::CapacityButtonClick);
    profit.button.onClick.Add(tutorial, &GameTutorialLatest::ProfitButtonClick);
    train.button.onClick.Add(tutorial, &GameTutorialLatest::HideTrainTutorialPanel);
    gui.gameTutorialLatest = tutorial;

    // The wait ends as soon as no tutorial has an instance. Without this check, a player who
    // finished it in an earlier launch would have the camera moved and see the words again.
    if (TutorialStep::Current() < TutorialStep::kCompleting)
        AddFarewell(game);
}

} // namespace tarnvale
