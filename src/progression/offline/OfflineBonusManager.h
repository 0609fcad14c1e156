#pragma once

#include "core/money/Money.h"
#include "engine/core/Global.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

struct OfflineBonusWiring {
    Ref<BasePanel> offlinePanel;
    Ref<Text> offlineRewardText;
    Ref<Text> offlineX3RewardText;
    /// On the video button, and on the direct-grant button in its place.
    Ref<Text> offlineX5RewardText;
    Ref<Text> directX5RewardText;
    /// In seconds. A shorter absence earns nothing.
    float minimumTimeToShowOfflineReward = 30;
};

inline namespace Managers {

/// Offers a lump of money for the time that the player was away. Absences add up, across launches too,
/// until the player answers the offer. Its object is always on.
class OfflineBonusManager : public Wired<OfflineBonusWiring> {
public:
    using Wired::Wired;

    static constexpr int gemsRequiredToGetReward = 10;

    /// The amount on offer.
    Money offlineMoney;

    void ShowOfflineEarning(float delay);
    /// Makes the offer, if there is one to make, as soon as no other panel is in the way.
    void CalculateOfflineReward();

    void OnOfflineBackButtonClick();
    void GetX5RewardWithRv();
    void GetX3RewardWithGems();
    /// Declines the offer.
    void ClosePanel();
    static void UpdateMoney(Money money);

    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool hasFocus) override { LeaveOrReturn(!hasFocus); }
    void OnPause(bool isPaused) override { LeaveOrReturn(isPaused); }
    void OnQuit() override { SaveOfflineTime(); }

private:
    void LeaveOrReturn(bool isLeaving);
    void SaveOfflineTime();
    void EndAbsence();
    void SetUnansweredTime(Ticks time);
    void ShowAmounts();
    void Collect(int multiplier);

    /// The time away for which the player has not answered an offer yet.
    Ticks timer{0};
    /// The stored moment is the beginning of an absence that has not been counted. So it is at a launch, but
    /// not when the game scene is loaded again within one: playing up to then is no absence.
    static inline Global<bool> isAway{true};
    bool isWaitingForStack = false;
};

} // namespace Managers
} // namespace tarnvale
