/*
 * Leads a new player through a stored sequence of steps, from the welcome to the first station. In
 * most steps an overlay appears, the player acts, and a handler hides it and calls Advance, which
 * stores the next step and schedules what it shows. ShowStepWhenFree reads the stored step when
 * its delay is over, so OnCreate can resume an unfinished tutorial through the same path.
 * HideProcessTutorial ends it all: the final step is stored, Instance is cleared and the object is
 * switched off.
 */
#include "screen/tutorial/GameTutorialLatest.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/Preferences.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "production/carriers/DeliverySystemNew.h"
#include "production/carriers/TrackAnimationController.h"
#include "production/customers/NewVehicleScript.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PsUnLocker.h"
#include "progression/bonus/InGameBooster.h"
#include "progression/daily/DailyRewardManager.h"
#include "screen/camera/CameraController.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/sound/SoundManager.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline VirUzurUzovaro {
namespace {

using namespace TutorialStep;
using TutorialActions::Upgrade;

constexpr float kWelcomeDelay = 0.5f;
constexpr float kResumeDelay = 1;
constexpr float kStationDelay = 1;
/// A longer tuned pause would leave the player with every upgrade button off and nothing to do.
constexpr float kLongestDelayPeriod = 30;
constexpr int kPressesNeeded = 15;
constexpr std::array kVehiclePositions{0.3f, 0.2f};

// A tuned value below 0 counts as 0 and one above 30 as 30. Callers scale the result, so the
// longest wait is 60 seconds, after the speed upgrade.
float DelayPeriod() {
    return std::clamp(Preferences::Instance().tutorial_delay_period, 0.f, kLongestDelayPeriod);
}

CameraController& Rig() {
    return *GameManagerNew::Instance->cameraController;
}

// Null without a RefineryManager, so callers test the result before they use it.
Ref<PsUnLocker> FirstStation() {
    return RefineryManager::Instance ? RefineryManager::Instance->firstPsUnLocker : nullptr;
}

Button& MainButton(Upgrade upgrade) {
    const GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    return upgrade == Upgrade::Speed      ? *gui.employeeSpeedButton
           : upgrade == Upgrade::Capacity ? *gui.employeeCountButton
                                          : *gui.employeeEarningButton;
}

// Music that is switched off plays on at volume 0, and a fade would make it heard.
void FadeMusic(float volume, float seconds) {
    if (GameManagerNew::Instance->IsMusicOn)
        Tween::Volume(*SoundManager::Instance->backGroundSound, volume, seconds);
}

void LowerMusic() {
    FadeMusic(0.3f, 0.2f);
}

void RaiseMusic() {
    FadeMusic(0.7f, 2);
}

void SendStep() {
    AnalyticEvents::Log_Tutorial_Index_getEvent(std::to_string(Current()));
}

void StampTimedBonus() {
    if (InGameBooster::Instance)
        InGameBooster::Instance->SetLastShownTime();
}

} // namespace

int GameTutorialLatest::CurrentTutorialIndex() {
    return Current();
}

bool GameTutorialLatest::IsLevelUpTutorial() {
    return Current() == kLevelUp;
}

void GameTutorialLatest::HideWelcomePanel() {
    RaiseMusic();
    welcomePanel->SetActive(false);
    Advance(kSpeed, kWelcomeDelay);
}

// The pause shrinks from one upgrade to the next. A tuned period of 4 seconds gives 8 after speed,
// 4 after capacity and 2 after profit.
void GameTutorialLatest::SpeedButtonClick() {
    UpgradeClick(Upgrade::Speed, *speedButton, kCapacity, 2 * DelayPeriod());
}

void GameTutorialLatest::CapacityButtonClick() {
    UpgradeClick(Upgrade::Capacity, *hireButton, kProfit, DelayPeriod());
}

void GameTutorialLatest::ProfitButtonClick() {
    UpgradeClick(Upgrade::Profit, *profitButton, kPresses, DelayPeriod() / 2);
}

// The step stays at kTrain until TrainReachedAtRefinery, so a launch after a trip that was broken
// off shows this panel again.
void GameTutorialLatest::HideTrainTutorialPanel() {
    trainTutorialPanel->SetActive(false);
    DeliverySystemNew::Instance->trainPicker->Owner().SetActive(true);
    DeliverySystemNew::Instance->SetCapacityText();
    Rig().isCameraFollowing = true;
}

void GameTutorialLatest::ShowTextInfo(const InformationString& infoText) {
    infoPanel->SetActive(true);
    SetTypeWriterText(infoText);
}

void GameTutorialLatest::CloseTextInfo() {
    infoPanel->SetActive(false);
}

void GameTutorialLatest::TutorialLevelUpButtonClick() {
    // Without the overlay there is no lowered music to raise. The step moves on later, in
    // CloseLevelUpPanel.
    if (!levelUpTutorial->IsOn())
        return;
    levelUpTutorial->SetActive(false);
    RaiseMusic();
}

void GameTutorialLatest::CloseLevelUpPanel() {
    Advance(kTrain, DelayPeriod() / 2);
}

void GameTutorialLatest::ShowTapTutorialTrain() {
    ShowTapTutorial();
    // Makes Update ignore presses, which would otherwise count towards kPressesNeeded and send the
    // player back to kLevelUp.
    _isTrainTap = true;
}

void GameTutorialLatest::TrainReachedAtRefinery() {
    Rig().isCameraFollowing = false;
    HideTapTutorialTrain();
    Advance(kFirstStation, kStationDelay);
}

void GameTutorialLatest::ShowHandOnProcess() {
    processTutorialPanel->SetActive(true);
    handProcessAnimation->SetActive(true);
    if (const Ref<PsUnLocker> station = FirstStation())
        station->Reveal();
}

// Reached with the process panel showing, or straight from ShowProcessTutorial when the station is
// already owned. Switching off a panel that is off does no harm.
void GameTutorialLatest::HideProcessTutorial() {
    processTutorialPanel->SetActive(false);
    Rig().GoToBackFromAllStationFocus();
    TutorialIsCompleted();
    // Comes after TutorialIsCompleted, so that the step reported is kCompleted.
    SendStep();
    // Vehicles and positions pair up by index, and the shorter list sets the count: a single
    // vehicle gets 0.3, and a third one is left alone.
    for (std::size_t i = 0; i < std::min(kVehiclePositions.size(), firstStationTutorialVehicles.size()); ++i)
        firstStationTutorialVehicles[i]->PoolMe(kVehiclePositions[i]);
}

void GameTutorialLatest::OnCreate() {
    // Nothing is left to show at this step, and the game would wait for its end for ever.
    if (Current() == kCompleting)
        Set(kCompleted);
    // Instance stays unset for a finished tutorial. The object itself is switched off later, in
    // OnStart.
    if (Current() >= kCompleted)
        return;
    Instance = this;
    // Schedules without Advance, so that a relaunch neither stores nor reports the step a second
    // time.
    ScheduleCurrentStep(Current() == kWelcome ? kWelcomeDelay : kResumeDelay);
}

void GameTutorialLatest::OnStart() {
    if (Current() >= kCompleted) {
        StampTimedBonus();
        // The range test relies on the order of the step numbers. For these steps the camera goes
        // back to the first machine, where the welcome had sent it in an earlier launch; at
        // kWelcome, WelcomePanelActive does that itself.
        Owner().SetActive(false);
    } else if (Current() >= kSpeed && Current() <= kPresses) {
        Rig().GoToFirstMachineUnlock();
    }
}

void GameTutorialLatest::Update() {
    // A press anywhere on the screen counts, but only while the overlay shows. The counter is not
    // stored, so a relaunch at this step asks for all 15 again.
    if (!tapTapTutorial->IsOn() || _isTrainTap || !Input::Current().PointerWentDown())
        return;
    if (++_tapCounter == kPressesNeeded) {
        tapTapTutorial->SetActive(false);
        Advance(kLevelUp, DelayPeriod() / 2);
    }
}

void GameTutorialLatest::Advance(int step, float delay) {
    // Stored first, because both the scheduled sequence and SendStep read the current step rather
    // than take it as an argument.
    Set(step);
    ScheduleCurrentStep(delay);
    SendStep();
}

void GameTutorialLatest::ScheduleCurrentStep(float delay) {
    // Only one step may be pending, or two overlays could come up together.
    pendingStep.Cancel();
    pendingStep = Run(ShowStepWhenFree(delay));
}

Sequence GameTutorialLatest::ShowStepWhenFree(float delay) {
    co_await Seconds(delay);
    // This step skips the wait for an empty stack, since ShowProcessTutorial hides the open pop-up
    // itself.
    if (Current() == kFirstStation)
        co_return ShowProcessTutorial();

    // An overlay and a panel that the player has opened meanwhile could each cover the other's way on.
    while (!GamePlayGuiNew::Instance->IsStackEmpty())
        co_await NextFrame();
    // Read afresh after the wait. A step without a case here shows nothing.
    switch (Current()) {
    case kWelcome:
        co_return WelcomePanelActive();
    case kSpeed:
        co_return ShowUpgradeSpeedTutorial();
    case kCapacity:
        co_return ShowUpgradeCapacityTutorial();
    case kProfit:
        co_return ShowUpgradeProfitTutorial();
    case kPresses:
        co_return ShowTapTutorial();
    case kLevelUp:
        co_return ShowLevelUpTutorial();
    case kTrain:
        co_return ShowTrainTutorial();
    }
}

void GameTutorialLatest::WelcomePanelActive() {
    TutorialActions::ShowWelcome(*this, *welcomePanel, *welcomeSkipButton);
    LowerMusic();
    Rig().GoToFirstMachineUnlock();
}

void GameTutorialLatest::ShowUpgradeSpeedTutorial() {
    ShowUpgradeTutorial(Upgrade::Speed, *speedButton, *speedHand, speedTextInfo);
}

void GameTutorialLatest::ShowUpgradeCapacityTutorial() {
    ShowUpgradeTutorial(Upgrade::Capacity, *hireButton, *hireHand, hireTextInfo);
}

void GameTutorialLatest::ShowUpgradeProfitTutorial() {
    ShowUpgradeTutorial(Upgrade::Profit, *profitButton, *profitHand, profitTextInfo);
}

// Shows one of the tutorial's own buttons with its hand and text, and makes sure that there is
// money to spend. The three upgrade steps differ only in what they pass in.
void GameTutorialLatest::ShowUpgradeTutorial(Upgrade upgrade, Button& button, Object& hand,
                                             const InformationString& info) {
    LowerMusic();
    button.Owner().SetActive(true);
    hand.SetActive(true);
    GameManagerNew& game = *GameManagerNew::Instance;
    // The gift comes whole, and only when the balance cannot cover that sum. A player who
    // relaunches at this step with the gift unspent gets no second one.
    if (const Money gift{TutorialActions::kGift}; !Money::CanMinus(game.totalMoney, gift))
        game.UpdateMoneyInstant(gift);
    // Of the main screen's buttons only the one being taught can be pressed. UpgradeClick switches
    // that off too, so all three stay off until the next step shows.
    for (const Upgrade each : {Upgrade::Speed, Upgrade::Capacity, Upgrade::Profit})
        MainButton(each).SetInteractable(each == upgrade);
    ShowTextInfo(info);
}

void GameTutorialLatest::UpgradeClick(Upgrade upgrade, Button& button, int nextStep, float delay) {
    TutorialActions::Buy(upgrade);
    RaiseMusic();
    button.Owner().SetActive(false);
    CloseTextInfo();
    MainButton(upgrade).SetInteractable(false);
    Advance(nextStep, delay);
}

void GameTutorialLatest::SetTypeWriterText(const InformationString& info) {
    titleTypeWriter->SetTextString(info.titleText, info.typeTextColor, -1, -1);
    infoTypeWriter->SetTextString(info.infoText, info.typeTextColor, info.startColorIndex,
                                  info.endColorIndex);
}

void GameTutorialLatest::ShowTapTutorial() {
    tapTapTutorial->SetActive(true);
}

void GameTutorialLatest::ShowLevelUpTutorial() {
    tapTapTutorial->SetActive(false);
    TutorialActions::ShowLevelUp(*this, *levelUpTutorial);
    LowerMusic();
}

void GameTutorialLatest::ShowTrainTutorial() {
    ParticleManager::Instance->SetNormalTextSize();
    Rig().GoToTrainUnlock();
    TutorialActions::ShowWithSkipButton(*this, *trainTutorialPanel, *trainSkipButton);
}

void GameTutorialLatest::HideTapTutorialTrain() {
    tapTapTutorial->SetActive(false);
    _isTrainTap = false;
}

// Only moves the camera. The panel and the hand come from ShowHandOnProcess, which is called from
// outside this class.
void GameTutorialLatest::ShowProcessTutorial() {
    // A station that the player owns already has no sign to tap.
    if (const Ref<PsUnLocker> station = FirstStation(); station && station->IsUnlocked())
        return HideProcessTutorial();
    GamePlayGuiNew::Instance->HidePopUp();
    Rig().GoToProcessUnlock();
}

void GameTutorialLatest::TutorialIsCompleted() {
    StampTimedBonus();
    Set(kCompleted);
    AnalyticEvents::Log_Tutorial_Completed_getEvent();
    // From here on, code that looks for a running tutorial through Instance finds none.
    Instance = nullptr;
    Owner().SetActive(false);
    GameManagerNew& game = *GameManagerNew::Instance;
    game.SetVipStagesOnTutorialComplete();
    GamePlayGuiNew::Instance->ActiveButtonsOnTutorialComplete();
    // The daily reward panel follows only if there is a manager for it and the tuned reward order
    // has entries.
    if (game.dailyRewardManager && !Preferences::Instance().dailyRewardOrder.empty())
        game.dailyRewardManager->ShowPanelAfterTutorial();
}

} // namespace tarnvale::inline VirUzurUzovaro
