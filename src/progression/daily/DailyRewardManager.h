#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/daily/RewardedTimer.h"
#include "progression/daily/SetDailyReward.h"
#include "screen/panels/BasePanel.h"

#include <array>

namespace tarnvale {

/// One card of the calendar. The cards are put in the order of their days among their siblings, but for
/// the mega pack, which keeps its place.
struct DailyCard {
    Ref<Button> button;
    Ref<SetDailyReward> reward;
    Ref<Text> dayText;
    /// Shown once the card is claimed: its tick and its shade.
    std::vector<Ref<Object>> claimedMarks;
    /// Shown while it is the card that can be claimed.
    Ref<Object> currentDayLook = {};
    /// Enabled while the card pulses.
    Ref<Component> cardShineEffectAnimator = {};
};

struct GemsInDailyReward {
    int gemsInDay2;
    int gemsInDay7;
};

struct CurrencyInDailyReward {
    /// Set from the tuning.
    Money moneyInDay4 = {};
    Money moneyInDay7;
};

struct GemsAndCurrencyTextOnUi {
    Ref<Text> gemsTextDay2;
    Ref<Text> gemsTextDay7;
    Ref<Text> currencyTextDay4;
    Ref<Text> currencyTextDay7;
};

struct DailyRewardWiring {
    static constexpr int kDays = 7;

    Ref<BasePanel> dailyRewardPanel;
    /// Listed by kind; from creation on they are in the order of their days.
    std::array<DailyCard, kDays> rewardedBtns;
    /// What the seventh claim grants.
    Ref<SetDailyReward> megaRewardButton;
    GemsInDailyReward gems;
    CurrencyInDailyReward currency;
    GemsAndCurrencyTextOnUi amountTexts;

    Ref<Object> claimButton;
    /// The looks of the claim area: ready, just claimed and waiting.
    std::array<Ref<Object>, 3> claimButtonObjects;
    /// Holds the wait's text.
    Ref<Object> TimerTab;
    Ref<RewardedTimer> rewardedTimer;
    /// The badge on the main screen, and what moves it while a card can be claimed.
    Ref<Object> daliyClaimAlert;
    Ref<Component> alertAnimator = {};

    /// Its parameter "Play" is set while the seventh card is next.
    Ref<Animator> seventhDayRewardAnimations = {};
    /// Each takes the second picture of its list, if there is one.
    Ref<Image> day7MainArt = {};
    Ref<Image> day7RewardIcon = {};
    std::vector<Sprite> day7ArtToChange = {};
    std::vector<Sprite> day7IconToChange = {};
};

/// A calendar of seven rewards, with 24 hours between two claims. Its object must stay on while panels
/// are open; it switches that object off when the calendar is finished or tuned away.
class DailyRewardManager : public Wired<DailyRewardWiring> {
public:
    using Wired::Wired;

    /// Opens the panel if a card can be claimed, and otherwise asks for the offline earnings.
    void PanelOnAvailability();
    void ShowPanelAfterTutorial();
    void ActiveDailyRewardPanel();
    /// Opens the panel a good while later.
    void PanelActive();
    void HidePanel();
    /// Claims the current card, if it can be claimed.
    void GetReward();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override { OnFocus(!isPaused); }
    void OnQuit() override { OnFocus(false); }

private:
    DailyCard& CurrentCard();
    void CustomSortArray();
    void AssignUIGemsAndCurrencyValue();
    void SortingDailyRewards();
    void PlayObjectAnimation(bool isPlaying);
    /// Lets the current card take taps.
    void AvailableIndex();
    /// Reports the days claimed as an achievement's progress.
    static void SetEvent(int days);
    /// Show and hide the alert.
    void ButtonActive();
    void DeactivateDailyRewardButton();
    void AskForOfflineEarnings();
    Sequence PanelAfterTutorial();

    void Claim();
    void ClaimSeventhDay();
    /// The two later steps of the seventh claim: the wait is put away, then the mega pack is granted.
    void BoxActivity();
    void ActiveReward();
    void AfterClaim();
    /// A card has become ready.
    void AfterTimeComplete();
    void ClaimReady();
    void ClaimButtonAvailed();
    void ClaimWaitingForNext();
    void ShowClaimLook(std::size_t look);
    void ShowFinished();
    void CurrentDayAnimation(bool isPlaying);

    /// This session's offline earnings have been asked for.
    bool _isOnStart = false;
    Timer megaPackGrant;
    Timer waitingLook;
    Timer alertHiding;
    Tween pulse;
};

} // namespace tarnvale
