#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "screen/tutorial/InformationString.h"
#include "screen/tutorial/TutorialActions.h"
#include "screen/typing/UiTextTypeWriter.h"

namespace tarnvale::inline VirUzurUzovaro {

inline namespace RefineryArea {
class NewVehicleScript;
}

/// The panels, overlays, buttons and hands all start switched off.
struct GameTutorialLatestWiring {
    static constexpr float kDefaultAnimTime = 1.2f;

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
    float infoPanelAnimTime = kDefaultAnimTime;
};

/// Guides a new player through the three upgrades, tapping, the first level-up, the first train trip and
/// the first fuel station. The step is stored, so the next launch takes up where this one left off.
class GameTutorialLatest : public Wired<GameTutorialLatestWiring> {
public:
    using Wired::Wired;

    /// Set only while the tutorial is unfinished.
    static inline Ref<GameTutorialLatest> Instance;

    /// The first two drive up to the first station as it opens.
    std::vector<Ref<NewVehicleScript>> firstStationTutorialVehicles;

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
    /// Also puts up the first station's sign.
    void ShowHandOnProcess();
    void HideProcessTutorial();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void Advance(int step, float delay);
    void ScheduleCurrentStep(float delay);
    Sequence ShowStepWhenFree(float delay);
    void WelcomePanelActive();
    void ShowUpgradeSpeedTutorial();
    void ShowUpgradeCapacityTutorial();
    void ShowUpgradeProfitTutorial();
    void ShowUpgradeTutorial(TutorialActions::Upgrade upgrade, Button& button, Object& hand,
                             const InformationString& info);
    void UpgradeClick(TutorialActions::Upgrade upgrade, Button& button, int nextStep, float delay);
    void SetTypeWriterText(const InformationString& info);
    void ShowTapTutorial();
    void ShowLevelUpTutorial();
    void ShowTrainTutorial();
    void HideTapTutorialTrain();
    void ShowProcessTutorial();
    void TutorialIsCompleted();

    Timer pendingStep;
    int _tapCounter = 0;
    /// The tap overlay shows for the train trip, where presses are not counted.
    bool _isTrainTap = false;
};

} // namespace tarnvale::inline VirUzurUzovaro
