#pragma once

#include "engine/scene/Object.h"
#include "screen/tutorial/TutorialActions.h"
#include "screen/typing/UiTextTypeWriter.h"

#include <array>

namespace tarnvale {

/// The panels, overlays, buttons and hands all start switched off.
struct GameTutorialNewWiring {
    /// The upgrade step's overlay, and its three buttons.
    Ref<Object> hireTutorial;
    Ref<Object> hireButton;
    Ref<Object> SpeedButton;
    Ref<Object> ProfitButton;
    Ref<Object> levelUpTutorial;
    Ref<Object> tapTapTutorial;
    Ref<Object> welcomePanel;
    Ref<Object> welcomeSkipButton;
    /// Switched on with the upgrade step, and left on.
    Ref<Object> tutorailScreenThreeBtn;
    /// Switched off as the upgrade step and the level-up step begin. Those steps take the top panel off the
    /// stack without hiding it, so every panel that the player can have open by then belongs here or among
    /// the offers.
    std::vector<Ref<Object>> hideOtherPanel = {};
    /// Panels that hold something for the player, such as money to collect. Those steps wait while one of
    /// them shows, and leave it to the player's answer.
    std::vector<Ref<Object>> offers = {};
    /// Shown in turn.
    std::array<Ref<Object>, 3> hands;
    /// Types `capacityHireMachineString` when the upgrade step's overlay first shows.
    Ref<UiTextTypeWriter> hireMachineText;
    std::string capacityHireMachineString;
};

/// The older, shorter tutorial: a welcome, one upgrade of the player's choice, ten presses and the first
/// level-up. It stores its step under the guided tutorial's key, with numbers of its own.
class GameTutorialNew : public Wired<GameTutorialNewWiring> {
public:
    using Wired::Wired;

    /// Set only while the tutorial is unfinished.
    static inline Ref<GameTutorialNew> Instance;

    static bool IsTutorialCompleted();

    // The scene binds these to buttons.
    void HideWelcomePanel();
    void HireButtonClick();
    void SpeedButtonClick();
    void ProfitButtonClick();
    void ShowLevelTutorial();
    /// Skips a step, and shows nothing.
    static void IncrementTutorialCompleteIndex();
    static void HideCommonPanel(Object& panel) { panel.SetActive(false); }

    // The rest of the game tells it what the player has done.
    void TutorialLevelUpButtonClick();
    void CloseLevelUpPanel();
    void HideTapTutorial();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void ShowTutorialAfter(float seconds);
    void ShowTutorial();
    void AssignHireEvent();
    static void GiveMoney();
    void ShowHireTutorial();
    void ShowUpgradeOverlay();
    /// Runs a step that puts panels away once no offer shows.
    Sequence AfterOffers(void (GameTutorialNew::*step)());
    Sequence HandAnimation();
    void UpgradeClick(TutorialActions::Upgrade upgrade);
    void SetUpgradeOverlayActive(bool value);
    void ShowTapTutorial();
    void ShowLevelUpTutorial();
    void HideOtherPanels();
    void TutorialIsCompleted();

    int _tapCounter = 0;
};

} // namespace tarnvale
