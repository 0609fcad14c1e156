#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "screen/tutorial/InformationString.h"
#include "screen/typing/UiTextTypeWriter.h"

namespace tarnvale::inline VirUzurUzovaro {

/// The panels, overlays, buttons and hands all start switched off.
struct GameTutorialLatestWiring {
    Ref<Object> welcomePanel;
    Ref<Object> welcomeSkipButton;
    Ref<Object> infoPanel;
    Ref<UiTextTypeWriter> titleTypeWriter;
    Ref<UiTextTypeWriter> infoTypeWriter;
    /// The tutorial's own buttons, not the main screen's. A hand is never switched off again, so it
    /// belongs under its button.
    Ref<Button> speedButton;
    Ref<Object> speedHand;
    InformationString speedTextInfo;
    Ref<Button> hireButton;
    Ref<Object> hireHand;
    InformationString hireTextInfo;
    Ref<Button> profitButton;
    Ref<Object> profitHand;
    InformationString profitTextInfo;
    Ref<Object> levelUpTutorial;
    Ref<Object> tapTapTutorial;
    Ref<Object> trainTutorialPanel;
    Ref<Object> trainSkipButton;
    Ref<Object> processTutorialPanel;
    Ref<Object> handProcessAnimation;
    /// Seconds for one move of the guide.
    float infoPanelAnimTime = 1.2f;
};

/// Guides a new player through the three upgrades, tapping, the first level-up, the first train trip and
/// the first fuel station. The step is stored, so the next launch takes up where this one left off.
class GameTutorialLatest : public Wired<GameTutorialLatestWiring> {
public:
    using Wired::Wired;

    /// Set only while the tutorial is unfinished.
    static inline Ref<GameTutorialLatest> Instance;

    static int CurrentTutorialIndex();
    static bool IsLevelUpTutorial();

    // The scene binds these to buttons.
    void HideWelcomePanel();
    void SpeedButtonClick();
    void CapacityButtonClick();
    void ProfitButtonClick();
    void HideTrainTutorialPanel();
    void ShowTextInfo(const InformationString& infoText);
    void CloseTextInfo();
    static void HideCommonPanel(Object& panel) { panel.SetActive(false); }

    // The rest of the game tells it what the player has done.
    void TutorialLevelUpButtonClick();
    void CloseLevelUpPanel();
    void ShowTapTutorialTrain();
    void TrainReachedAtRefinery();
    void ShowHandOnProcess();
    void HideProcessTutorial();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
};

} // namespace tarnvale::inline VirUzurUzovaro
