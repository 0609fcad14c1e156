/*
 * Leads a new player through a short tutorial whose progress is one stored number. ShowTutorial
 * reads that number and starts the matching part, usually after a delay from ShowTutorialAfter.
 * The player's answer hides the part, stores the next number and sets the next delay, so the
 * number must be stored before the delay runs out. OnStart goes by the same number, which lets an
 * unfinished tutorial go on from its last step. The upgrade and level-up parts also wait in
 * AfterOffers until no offer is showing.
 */
#include "screen/tutorial/GameTutorialNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/state/TutorialStep.h"
#include "engine/input/Input.h"
#include "progression/level/HudScript.h"
#include "screen/main/GamePlayGuiNew.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale {
namespace {

using TutorialActions::Upgrade;

// The values 0 to 4 are what gets stored, so reordering them would change what an existing save
// means. Completed must stay the largest, because IsTutorialCompleted compares with >=.
enum OlderStep { kOlderWelcome, kOlderUpgrade, kOlderPresses, kOlderLevelUp, kOlderCompleted };

constexpr float kOlderResumeDelay = 2;
constexpr float kUpgradeDelay = 1;
constexpr float kGiftDelay = 0.5f;
constexpr float kPressesDelay = 10;
constexpr float kLevelUpDelay = 5;
constexpr float kHandSeconds = 0.7f;
constexpr int kOlderPressesNeeded = 10;

} // namespace

bool GameTutorialNew::IsTutorialCompleted() {
    return TutorialStep::Current() >= kOlderCompleted;
}

void GameTutorialNew::HideWelcomePanel() {
    welcomePanel->SetActive(false);
    TutorialStep::Set(kOlderUpgrade);
    ShowTutorialAfter(kUpgradeDelay);
}

void GameTutorialNew::HireButtonClick() {
    UpgradeClick(Upgrade::Capacity);
}

void GameTutorialNew::SpeedButtonClick() {
    UpgradeClick(Upgrade::Speed);
}

void GameTutorialNew::ProfitButtonClick() {
    UpgradeClick(Upgrade::Profit);
}

void GameTutorialNew::ShowLevelTutorial() {
    ShowTutorialAfter(kLevelUpDelay);
}

// Moves on by exactly one, for example from 1 to 2, without hiding the current part or timing the
// next.
void GameTutorialNew::IncrementTutorialCompleteIndex() {
    TutorialStep::Set(TutorialStep::Current() + 1);
}

void GameTutorialNew::TutorialLevelUpButtonClick() {
    levelUpTutorial->SetActive(false);
}

// The check lets the completion run once, so a later level-up does not send its event again.
void GameTutorialNew::CloseLevelUpPanel() {
    if (!IsTutorialCompleted())
        TutorialIsCompleted();
}

// The check keeps a finished tutorial finished: without it a stored 4 would go back to 3.
void GameTutorialNew::HideTapTutorial() {
    tapTapTutorial->SetActive(false);
    if (!IsTutorialCompleted())
        TutorialStep::Set(kOlderLevelUp);
}

void GameTutorialNew::OnCreate() {
    if (!IsTutorialCompleted())
        Instance = this;
}

void GameTutorialNew::OnStart() {
    if (IsTutorialCompleted()) {
        GamePlayGuiNew::Instance->ActiveButtonsOnTutorialComplete();
        Owner().SetActive(false);
        return;
    }
    // The writer starts typing in its own OnCreate, so its text has to be in place before the
    // overlay first shows.
    hireMachineText->firstString = capacityHireMachineString;
    if (TutorialStep::Current() == kOlderWelcome)
        TutorialActions::ShowWelcome(*this, *welcomePanel, *welcomeSkipButton);
    else
        ShowTutorialAfter(kOlderResumeDelay);
}

void GameTutorialNew::Update() {
    // The increment stands last, so a press counts only while the tap panel is on. The test is for
    // equality, so the tenth press alone moves on. The count is not stored and starts again from 0
    // with a new object.
    if (tapTapTutorial->IsOn() && Input::Current().PointerWentDown() &&
        ++_tapCounter == kOlderPressesNeeded) {
        HideTapTutorial();
        ShowLevelTutorial();
    }
}

// The step is looked up when the time is over, not when the delay is set.
void GameTutorialNew::ShowTutorialAfter(float seconds) {
    After(seconds, [this] { ShowTutorial(); });
}

// The welcome and completed steps have no case here, so a call at either shows nothing.
void GameTutorialNew::ShowTutorial() {
    switch (TutorialStep::Current()) {
    case kOlderUpgrade:
        return AssignHireEvent();
    case kOlderPresses:
        return ShowTapTutorial();
    case kOlderLevelUp:
        Run(AfterOffers(&GameTutorialNew::ShowLevelUpTutorial));
    }
}

void GameTutorialNew::AssignHireEvent() {
    // Listening starts before the gift is timed, so a money update that comes earlier than the
    // gift opens the step too.
    Listen(EventManagerScript::OnMoneyUpdated, &GameTutorialNew::ShowHireTutorial);
    After(kGiftDelay, GiveMoney);
}

void GameTutorialNew::GiveMoney() {
    GameManagerNew::Instance->UpdateMoneyInstant(Money(TutorialActions::kGift));
}

void GameTutorialNew::ShowHireTutorial() {
    // Stops listening first, or each further change of the balance would start another overlay and
    // another hand sequence.
    EventManagerScript::OnMoneyUpdated.Remove(*this);
    Run(AfterOffers(&GameTutorialNew::ShowUpgradeOverlay));
}

void GameTutorialNew::ShowUpgradeOverlay() {
    SetUpgradeOverlayActive(true);
    TutorialActions::PlaySoundAfter(*this, TutorialActions::kOverlaySoundDelay);
    Run(HandAnimation());
    GamePlayGuiNew::Instance->HidePopUp();
    HideOtherPanels();
    AnalyticEvents::Log_Tutorial_Started_getEvent();
}

// Looks at the offers again each frame and calls the given step once none of them is on.
Sequence GameTutorialNew::AfterOffers(void (GameTutorialNew::*step)()) {
    while (std::ranges::any_of(offers, [](const Ref<Object>& offer) { return offer->IsOn(); }))
        co_await NextFrame();
    (this->*step)();
}

Sequence GameTutorialNew::HandAnimation() {
    // The remainder wraps the index, so three hands show as 0, 1, 2, 0 and a full turn takes 2.1
    // seconds. The loop has no end of its own.
    for (std::size_t shown = 0;; shown = (shown + 1) % hands.size()) {
        for (std::size_t i = 0; i < hands.size(); ++i)
            hands[i]->SetActive(i == shown);
        co_await Seconds(kHandSeconds);
    }
}

void GameTutorialNew::UpgradeClick(Upgrade upgrade) {
    // The step is stored afterwards: it is a purchase at this step that hires the first machine.
    TutorialActions::Buy(upgrade);
    SetUpgradeOverlayActive(false);
    TutorialStep::Set(kOlderPresses);
    ShowTutorialAfter(kPressesDelay);
}

void GameTutorialNew::SetUpgradeOverlayActive(bool value) {
    SetAllActive({hireTutorial, hireButton, SpeedButton, ProfitButton}, value);
    // Takes true rather than `value`, so closing the overlay leaves this button on.
    tutorailScreenThreeBtn->SetActive(true);
}

void GameTutorialNew::ShowTapTutorial() {
    tapTapTutorial->SetActive(true);
}

void GameTutorialNew::ShowLevelUpTutorial() {
    // Only the first level-up ends this step, so a player who is past it could never finish.
    if (HudScript::CurrentLevel() > 0)
        return CloseLevelUpPanel();
    HideOtherPanels();
    tapTapTutorial->SetActive(false);
    TutorialActions::ShowLevelUp(*this, *levelUpTutorial);
}

void GameTutorialNew::HideOtherPanels() {
    SetAllActive(hideOtherPanel, false);
    GamePlayGuiNew::Instance->HidePopUp();
}

void GameTutorialNew::TutorialIsCompleted() {
    // Stored before anything else, so that whatever asks IsTutorialCompleted during the calls
    // below gets true.
    TutorialStep::Set(kOlderCompleted);
    AnalyticEvents::Log_Tutorial_Completed_getEvent();
    Instance = nullptr;
    Owner().SetActive(false);
    GameManagerNew::Instance->SetVipStagesOnTutorialComplete();
    GamePlayGuiNew::Instance->ActiveButtonsOnTutorialComplete();
}

} // namespace tarnvale
