/*
 * Runs a calendar of seven reward cards, one of which can be claimed each time the wait timer has
 * run out. OnCreate puts the cards in their tuned order before OnStart paints them from the stored
 * progress. GetReward grants the current card, moves the stored index on and starts the wait
 * again; AfterTimeComplete then offers the next card. The seventh claim leaves the index alone and
 * stores the calendar as finished, and its reward follows a moment later, or at once if the game
 * loses focus.
 */
#include "progression/daily/DailyRewardManager.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"
#include "progression/Rewards.h"
#include "progression/achievements/AchievementType.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "progression/free/FreeGemsTimer.h"
#include "progression/offline/OfflineBonusManager.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {
namespace {

constexpr int kLastDay = DailyRewardWiring::kDays - 1;
constexpr int kOpen = 1;
constexpr int kFinished = 2;

/// The cards claimed so far, which is the current card's slot. It stays on the last.
const StoredInt kRewardIndex{"GetDailyRewardIndex"};
// The index cannot tell six claimed cards from seven, so the end of the calendar is stored apart:
// 1 is open, 2 is finished.
const StoredInt kCalendarState{"IsDailyRewardAvailable", kOpen};

enum ClaimLook { kReadyLook, kClaimedLook, kWaitingLook };

constexpr float kAlertDelay = 10;
constexpr float kProgressReportDelay = 1;
constexpr float kDelayAfterTutorial = 10;
constexpr float kLateOpeningDelay = 20;
constexpr float kWaitingLookDelay = 30;
constexpr float kAlertStay = 35;
constexpr float kLastWaitStopDelay = 0.1f;
constexpr float kMegaPackDelay = 1.2f;
constexpr float kPulseScale = 1.07f;
constexpr float kPulseHalf = 0.4f;

int RewardIndex() {
    return kRewardIndex.GetWithin(0, kLastDay);
}

bool IsFinished() {
    return kCalendarState.GetWithin(kOpen, kFinished) == kFinished;
}

bool IsTunedOn() {
    return !Preferences::Instance().dailyRewardOrder.empty();
}

bool CanClaim() {
    // TimerExpire() is true while the wait for the next card still runs, which is why it has to be
    // false here.
    return IsTunedOn() && !IsFinished() && !RewardedTimer::TimerExpire();
}

/// For each day, the position of its card in the scene's list. None unless every card has one day.
std::optional<std::vector<int>> TunedOrder() {
    constexpr std::array kPositions{0, 1, 2, 3, 4, 5, 6};
    const std::string& text = Preferences::Instance().dailyRewardOrder;
    std::optional<std::vector<int>> order = ParseIntList(text);
    // A repeated, missing or foreign number fails this test, as does a list of another length, so
    // CustomSortArray can index the cards with the result.
    if (order && std::ranges::is_permutation(*order, kPositions))
        return order;
    Log::Error("The tuning value dailyRewardOrder is no order of the seven cards; they stay as they are");
    return std::nullopt;
}

void ShowSecondPicture(const Ref<Image>& image, const std::vector<Sprite>& pictures) {
    if (image && pictures.size() > 1)
        image->sprite = pictures[1];
}

} // namespace

void DailyRewardManager::PanelOnAvailability() {
    if (CanClaim() && !GameTutorialLatest::Instance) {
        ButtonActive();
        ActiveDailyRewardPanel();
        AvailableIndex();
    } else {
        DeactivateDailyRewardButton();
        // With nothing to claim, the offline earnings are asked for at once; otherwise they wait
        // until HidePanel.
        AskForOfflineEarnings();
    }
}

void DailyRewardManager::ShowPanelAfterTutorial() {
    Run(PanelAfterTutorial());
}

Sequence DailyRewardManager::PanelAfterTutorial() {
    co_await Seconds(kDelayAfterTutorial);
    // The buttons that the tutorial's end brings open their panels beside the stack.
    while (GamePlayGuiNew::Instance->IsPanelShownBesideStack())
        co_await NextFrame();
    PanelOnAvailability();
}

void DailyRewardManager::ActiveDailyRewardPanel() {
    if (!IsTunedOn())
        return;
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    gui.ShowPopUp(*dailyRewardPanel);
    if (gui.freeGemsManager)
        gui.freeGemsManager->freeGemsTab->SetActive(false);
    if (BoosterManagerNew::Instance)
        BoosterManagerNew::Instance->UpdateTimeWrapsValues();
    SoundManager::Instance->PlaAllPanelOpenSound();
}

void DailyRewardManager::PanelActive() {
    After(kLateOpeningDelay, [this] { ActiveDailyRewardPanel(); });
}

void DailyRewardManager::HidePanel() {
    GamePlayGuiNew::Instance->ActiveFreeGemsTab();
    CloseIfShown(*dailyRewardPanel);
    SoundManager::Instance->PlaAllPanelCloseSound();
    // _isOnStart is set once the offline earnings have been asked for, so later closings do not
    // ask again.
    if (!_isOnStart)
        AskForOfflineEarnings();
}

void DailyRewardManager::GetReward() {
    if (!CanClaim())
        return;
    try {
        // Has to come before the claim, which moves the index and with it CurrentCard.
        CurrentDayAnimation(false);
        if (RewardIndex() < kLastDay)
            Claim();
        else
            ClaimSeventhDay();
        AfterClaim();
    } catch (const std::exception& error) {
        Log::Error("DAILY Fail");
        Errors::Report(this, error.what());
    }
}

void DailyRewardManager::OnCreate() {
    if (!IsTunedOn()) {
        DeactivateDailyRewardButton();
        Owner().SetActive(false);
        return;
    }
    CustomSortArray();
    rewardedTimer->onComplete.Add(*this, &DailyRewardManager::AfterTimeComplete);
    if (RewardedTimer::TimerExpire())
        ClaimButtonAvailed();
    ShowSecondPicture(day7MainArt, day7ArtToChange);
    ShowSecondPicture(day7RewardIcon, day7IconToChange);
    // Set here because OnStart writes it on the card. A tuned 2.5 gives 2.5K, and a negative value
    // gives 0.
    currency.moneyInDay4 =
        Money(1, MoneyPrefix::K) * std::max(Preferences::Instance().daily_first_day_reward, 0.f);
}

void DailyRewardManager::OnStart() {
    AssignUIGemsAndCurrencyValue();
    SortingDailyRewards();
    if (IsFinished()) {
        ShowFinished();
        DeactivateDailyRewardButton();
        Owner().SetActive(false);
        return;
    }
    if (!GameTutorialLatest::Instance)
        After(kAlertDelay, [this] { ButtonActive(); });
    // This has to follow SortingDailyRewards, which switches off the current card's button.
    if (CanClaim())
        AfterTimeComplete();
    After(kProgressReportDelay, [] { SetEvent(RewardIndex()); });
}

void DailyRewardManager::Update() {
    // Repeated every frame, so an alert that a timer turns on during the tutorial does not stay.
    if (GameTutorialLatest::Instance)
        DeactivateDailyRewardButton();
}

void DailyRewardManager::OnFocus(bool hasFocus) {
    // Only a loss of focus within the 1.2 s between the seventh claim and its reward matters.
    // Cancelling the delayed call keeps the reward from being granted twice.
    if (hasFocus || !megaPackGrant.IsPending())
        return;
    // The calendar is already stored as finished, so its last reward has to be in the same save.
    megaPackGrant.Cancel();
    ActiveReward();
    BoosterManagerNew::Instance->SaveActiveBoosters();
    GameManagerNew::Instance->SaveData();
}

DailyCard& DailyRewardManager::CurrentCard() {
    return rewardedBtns[RewardIndex()];
}

void DailyRewardManager::CustomSortArray() {
    if (const std::optional<std::vector<int>> order = TunedOrder()) {
        // A copy, since the loop overwrites the slots it would read from. An order that begins
        // with 3 puts the fourth card of the scene on day 1.
        const auto byKind = rewardedBtns;
        for (int day = 0; day < kDays; ++day)
            rewardedBtns[day] = byKind[(*order)[day]];
    }
    for (int day = 0; day < kDays; ++day) {
        const DailyCard& card = rewardedBtns[day];
        card.dayText->text = std::to_string(day + 1);
        // Each card goes in front of the ones before it, and the mega reward's card stays behind.
        if (card.reward != megaRewardButton)
            card.button->Owner().BringToFront();
    }
}

void DailyRewardManager::AssignUIGemsAndCurrencyValue() {
    amountTexts.gemsTextDay2->text = std::to_string(gems.gemsInDay2);
    amountTexts.gemsTextDay7->text = std::to_string(gems.gemsInDay7);
    amountTexts.currencyTextDay4->text = currency.moneyInDay4.ToString();
    amountTexts.currencyTextDay7->text = currency.moneyInDay7.ToString();
}

void DailyRewardManager::SortingDailyRewards() {
    // The index stops at 6, so a finished calendar counts as 7. At index 3 the first three cards
    // are marked and respond, and the current one waits for AvailableIndex.
    const int claimed = IsFinished() ? kDays : RewardIndex();
    for (int day = 0; day < kDays; ++day) {
        rewardedBtns[day].button->SetInteractable(day < claimed);
        SetAllActive(rewardedBtns[day].claimedMarks, day < claimed);
    }
    // True only with six cards claimed and the seventh still open.
    PlayObjectAnimation(claimed == kLastDay);
}

void DailyRewardManager::PlayObjectAnimation(bool isPlaying) {
    if (seventhDayRewardAnimations)
        seventhDayRewardAnimations->SetBool("Play", isPlaying);
}

void DailyRewardManager::AvailableIndex() {
    CurrentCard().button->SetInteractable(true);
}

void DailyRewardManager::SetEvent(int days) {
    GameManagerNew::SetAchievementEvent(AchievementType::DailyReward, days);
}

void DailyRewardManager::ButtonActive() {
    daliyClaimAlert->SetActive(true);
}

void DailyRewardManager::DeactivateDailyRewardButton() {
    daliyClaimAlert->SetActive(false);
}

void DailyRewardManager::AskForOfflineEarnings() {
    _isOnStart = true;
    if (const Ref<OfflineBonusManager> offline = GamePlayGuiNew::Instance->offlineBonusManager)
        offline->ShowOfflineEarning(0);
}

void DailyRewardManager::Claim() {
    // The reward comes first: if it throws, the index and the timer are unchanged and the card
    // stays the current one.
    CurrentCard().reward->AssignReward(*this);
    kRewardIndex.Set(RewardIndex() + 1);
    SetEvent(RewardIndex());
}

void DailyRewardManager::ClaimSeventhDay() {
    SetEvent(kDays);
    // Delayed so that it runs after AfterClaim, which GetReward calls next and whose claimed look
    // turns the timer tab on.
    After(kLastWaitStopDelay, [this] { BoxActivity(); });
    megaPackGrant = After(kMegaPackDelay, [this] { ActiveReward(); });
    // Set before AfterClaim runs, so that it marks all seven cards and plans no waiting look.
    kCalendarState.Set(kFinished);
}

void DailyRewardManager::BoxActivity() {
    rewardedTimer->canClaim = true;
    ShowFinished();
}

void DailyRewardManager::ActiveReward() {
    megaRewardButton->AssignReward(*this);
}

void DailyRewardManager::AfterClaim() {
    rewardedTimer->DeleteKeys();
    rewardedTimer->showBooster();
    ClaimButtonAvailed();
    SortingDailyRewards();
    // Kept so that AfterTimeComplete can cancel it; a late hiding would take away the alert for
    // the next card.
    alertHiding = After(kAlertStay, [this] { DeactivateDailyRewardButton(); });
}

void DailyRewardManager::AfterTimeComplete() {
    // The timer is set going after the seventh claim too, and its end must not offer that card
    // again.
    if (IsFinished())
        return;
    alertHiding.Cancel();
    ButtonActive();
    ClaimReady();
    CurrentDayAnimation(true);
    AvailableIndex();
}

void DailyRewardManager::ClaimReady() {
    // A waiting look planned at the last claim would otherwise replace the ready look if the wait
    // ends within 30 s.
    waitingLook.Cancel();
    ShowClaimLook(kReadyLook);
}

void DailyRewardManager::ClaimButtonAvailed() {
    ShowClaimLook(kClaimedLook);
    if (!IsFinished())
        waitingLook = After(kWaitingLookDelay, [this] { ClaimWaitingForNext(); });
}

void DailyRewardManager::ClaimWaitingForNext() {
    ShowClaimLook(kWaitingLook);
}

void DailyRewardManager::ShowClaimLook(std::size_t look) {
    for (std::size_t i = 0; i < claimButtonObjects.size(); ++i)
        claimButtonObjects[i]->SetActive(i == look);
    claimButton->SetActive(look == kReadyLook);
    TimerTab->SetActive(look != kReadyLook);
    if (alertAnimator)
        alertAnimator->SetEnabled(look == kReadyLook);
}

void DailyRewardManager::ShowFinished() {
    ShowClaimLook(kClaimedLook);
    // ShowClaimLook turns the timer tab on for the claimed look, so it has to be turned off
    // afterwards.
    TimerTab->SetActive(false);
}

void DailyRewardManager::CurrentDayAnimation(bool isPlaying) {
    const DailyCard& card = CurrentCard();
    if (card.currentDayLook)
        card.currentDayLook->SetActive(isPlaying);
    // The seventh card has an animation of its own.
    if (RewardIndex() == kLastDay)
        return;
    if (card.cardShineEffectAnimator)
        card.cardShineEffectAnimator->SetEnabled(isPlaying);
    // A pulse left looping would go on fighting the tween back to 1.
    pulse.Kill();
    pulse = Tween::Scale(card.button->Owner(), isPlaying ? kPulseScale : 1, kPulseHalf);
    if (isPlaying)
        pulse.Looping(Loop::BackAndForth);
}

} // namespace tarnvale
