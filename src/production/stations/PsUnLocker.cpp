#include "production/stations/PsUnLocker.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/state/Stored.h"
#include "production/machines/MachinesHandlerNew.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PatrolStation.h"
#include "production/stations/TapToUnlock.h"
#include "progression/achievements/AchievementType.h"
#include "screen/camera/CameraController.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "services/analytics/AnalyticEvents.h"

#include <utility>

namespace tarnvale {
namespace {

constexpr Color kAffordable{0, 1, 0, 1};
constexpr Color kTooDear{0.5f, 0.5f, 0.5f, 1};
constexpr float kSecondsBetweenTours = 10;

StoredFlag StoredPurchase(const Object& unlocker) {
    return StoredFlag("IsPsUnlocked" + unlocker.name);
}

int OpenStations() {
    return MachinesHandlerNew::Instance ? MachinesHandlerNew::Instance->stationsUnlockedAnalytics : 0;
}

} // namespace

bool PsUnLocker::IsUnlocked() const {
    return StoredPurchase(Owner()).Get();
}

void PsUnLocker::SetOnlyPrice(Money amount) {
    unlockAmount = amount;
    isPriced = true;
    tapToUnlock->psUnLocker = this;
    tapToUnlock->SetPrice();
    ShowAffordability();
    if (std::exchange(isSignDue, false))
        ShowSign();
}

void PsUnLocker::SetUnlockAmount(Money amount) {
    SetOnlyPrice(amount);
    Initialize();
}

void PsUnLocker::Initialize() {
    if (IsUnlocked()) {
        OpenStation();
        ShowNextSign();
    }
    SetEvent();
}

void PsUnLocker::ShowSign() {
    if (IsUnlocked())
        return;
    // The signs that a bought station leads to are due at launch, a moment before the refinery prices them.
    if (isPriced)
        tapToUnlock->Owner().SetActive(true);
    else
        isSignDue = true;
}

void PsUnLocker::Reveal() {
    Owner().SetActive(true);
    ShowAffordability();
    ShowSign();
}

void PsUnLocker::StartProcess() {
    StoredPurchase(Owner()).Set(true);
    OpenStation();
}

void PsUnLocker::UnlockPatrolStation() {
    if (!CanBeBought())
        return;
    AnalyticEvents::Log_Process_UnlockEvent(std::to_string(OpenStations()));
    // It opens before it is paid for, or the payment's money event could start a tour to this very station.
    StartProcess();
    GameManagerNew::Instance->DetectAmount(unlockAmount);
    SetEvent();
    ShowNextSign();
    if (!camPosition)
        return;
    tourWatch.Cancel();
    EndTour();
    After(kSecondsBetweenTours, [this] { TutorialDelay(); });
    patrolStation->SetVehiclesForTutorial();
}

void PsUnLocker::IsAvailableToUnlock() {
    ShowAffordability();
    if (IsTourDue())
        StartTour();
}

void PsUnLocker::SetEvent() {
    GameManagerNew::SetAchievementEvent(AchievementType::FillingStation, OpenStations());
}

void PsUnLocker::TutorialDelay() {
    RefineryManager::Instance->isAllStationTutorialCalled = false;
}

void PsUnLocker::OnCreate() {
    tapToUnlock->Owner().SetActive(false);
}

void PsUnLocker::OnEnable() {
    if (!patrolStation->isUnlocked)
        Listen(EventManagerScript::OnMoneyUpdated, &PsUnLocker::IsAvailableToUnlock);
}

bool PsUnLocker::CanBeBought() const {
    return isPriced && !patrolStation->isUnlocked &&
           Money::CanMinus(GameManagerNew::Instance->totalMoney, unlockAmount);
}

void PsUnLocker::ShowAffordability() {
    isAvailableToUnlock = CanBeBought();
    _sharedMaterial->color = isAvailableToUnlock ? kAffordable : kTooDear;
}

bool PsUnLocker::IsTourDue() const {
    // A tour waits for any other flight to end, and for a panel that shows beside the stack to go.
    return isAvailableToUnlock && camPosition && *GameManagerNew::isCameraEnable && isAllowToCheckTutorial &&
           !GameTutorialLatest::Instance && !GameManagerNew::Instance->isBlockStationTutorial &&
           !RefineryManager::Instance->isAllStationTutorialCalled &&
           !GamePlayGuiNew::Instance->IsPanelShownBesideStack();
}

void PsUnLocker::StartTour() {
    RefineryManager::Instance->isAllStationTutorialCalled = true;
    GameManagerNew::Instance->cameraController->GoToAllProcessUnlock(*camPosition);
    if (tutorialHand)
        tutorialHand->SetActive(true);
    ShowSign();
    GamePlayGuiNew::Instance->HidePopUp();
    tourWatch = Run(WatchTour());
}

// The hand asks for a purchase, so the tour is over when the money has gone on something else, or when
// another flight has taken the camera away and given it back to the player.
Sequence PsUnLocker::WatchTour() {
    while (CanBeBought() && !*GameManagerNew::isCameraEnable)
        co_await NextFrame();
    EndTour();
}

void PsUnLocker::EndTour() {
    GamePlayGuiNew::Instance->HideAllStationTutorial();
    if (tutorialHand)
        tutorialHand->SetActive(false);
    GameManagerNew::Instance->cameraController->GoToBackFromAllStationFocus();
}

void PsUnLocker::OpenStation() {
    if (patrolStation->isUnlocked)
        return;
    RefineryManager::Instance->AddToUnlockList(*patrolStation);
    patrolStation->Open();
    isAvailableToUnlock = false;
    EventManagerScript::OnMoneyUpdated.Remove(*this);
    if (MachinesHandlerNew::Instance)
        ++MachinesHandlerNew::Instance->stationsUnlockedAnalytics;
}

void PsUnLocker::ShowNextSign() {
    if (nextUnLocker)
        nextUnLocker->ShowSign();
}

} // namespace tarnvale
