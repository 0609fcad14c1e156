#pragma once

#include "core/money/Money.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarnvale {

class SpeedBoosterTimer;

/// What the shop shows of one booster.
struct ShopBoosterCard {
    Ref<Text> priceText;
    Ref<Text> durationText;
    Ref<Image> icon;
    /// Of the multiplier on the result panel, once this one is bought.
    Color boosterFactorTextColor = kWhite;
    /// The minutes beyond the whole hours that `durationText` counts, on a badge that is off without any.
    Ref<Object> remainderBadge;
    Ref<Text> remainderText;
};

/// What the shop shows of one time warp.
struct TimeWarpCard {
    Ref<Text> priceText;
    Ref<Text> durationText;
    Ref<Text> moneyText;
};

struct BoosterManagerWiring {
    // The offers, with times in minutes. A tuning text that is not empty replaces its list.
    std::vector<int> boosterGemsRequired;
    std::vector<int> boosterTime;
    std::vector<int> boosterFactor;
    std::vector<int> timeWarpGemsRequired;
    std::vector<int> jumpTime;
    std::vector<int> dailyRewardBoosterFactor;
    std::vector<int> dailyRewardBoosterTime;

    std::vector<ShopBoosterCard> boosterCards;
    std::vector<TimeWarpCard> timeWarpCards;
    /// For the factors 2 to 5: on the shop's cards and the result panel, and on the countdown panel.
    std::vector<Sprite> boosterIcon;
    std::vector<Sprite> headerBoosterIcon;
    std::vector<Sprite> dailyRewardBoosterIcon;

    // The two result panels are plain objects, shown over the shop and without the pop-up stack.
    Ref<Object> timeRewardPanel;
    Ref<Text> timeTextAmount;
    Ref<Object> boosterPanel;
    Ref<Image> iconImage;
    Ref<Text> multiplierBoosterText;

    /// The countdown panel. It rests at local y = -125 while a booster runs, and at 300 otherwise.
    Ref<Object> timerPanel;
    Ref<Text> timerText;
    Ref<Image> headerIconImage;
};

inline namespace Managers {

/// Sells speed boosters and time warps for gems, and keeps the running boosters across launches. Their
/// factors add up. It sits on an object that is always on, made after the economy manager's.
class BoosterManagerNew : public Wired<BoosterManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<BoosterManagerNew> Instance;

    /// The sum of the running factors; 1 with none.
    int currentBoosterSpeed = 1;

    // The running boosters.

    /// Starts a booster for `boostTime` seconds. One of a factor that runs already extends it; one whose
    /// factor is the present total takes over the time of all the others.
    void ActivateNewBooster(int boosterSpeed, int boostTime);
    /// That factor's countdown has ended.
    void DeActiveBooster(int boosterSpeed);
    /// The countdown that has the longest to run, with and without its hours. Empty with none.
    std::string GetMaxBoosterTime() const;
    std::string GetMaxBoosterTimeInMint() const;
    int GetAllBoostersRemainingTime() const;
    void SaveActiveBoosters() const;

    // The offers and their result panels (BoosterManagerShop.cpp).

    void OnBoosterButtonClick(int index);
    void DailyRewardBooster(int index);
    void ShowBoosterPanel(int index);
    void ShowDailyBoosterPanel(int index);
    void HideBoosterPanel();
    void On_Time_Warp_ButtonClick(int index);
    void DailyRewardTimeWrap(int index);
    void ShowTimePanel(Money amount);
    void OnTimeWarpCollectButtonClick();
    /// Drops the money if it has not been collected.
    void HideTimePanel();
    void UpdateTimeWrapsValues();
    /// What the site earns in so many minutes.
    static Money GetTimeJumpMoney(float time);

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool isPaused) override { OnFocus(!isPaused); }
    void OnQuit() override { OnFocus(false); }
    void OnDisable() override { SaveActiveBoosters(); }

private:
    struct RunningBooster {
        int factor;
        /// How many purchases its countdown holds.
        int count;
        Ref<SpeedBoosterTimer> countdown;
    };

    void ApplyTuning();
    void ShowOffers();
    /// Takes the gems, or tells the player that there are too few.
    static bool PayGems(int price);
    Money MoneyOfTimeWarp(int index) const;
    /// The gems are gone already, and a game that is left may never come back to the panel.
    void CollectTimeWarpOnLeaving();

    std::vector<RunningBooster>::iterator Find(int factor);
    SpeedBoosterTimer& MakeCountdown(int factor, float seconds);
    void GrantBooster(int factor, int minutes);
    void ActivateSavedBoosters();
    void ActiveSavedBooster(int boosterSpeed, int count);
    void UpdateBoosterOnStart();
    void GetKeyWithMaxValue();
    void ApplyToEconomy();
    void ShowHeaderBoosterIcon(int factor);
    void ShowTimerPanel(bool isShown);

    /// In the order of their first purchase.
    std::vector<RunningBooster> boosters;
    Ref<SpeedBoosterTimer> longestCountdown;
    bool _showTimeInHours = false;
    /// The countdown panel is shown.
    bool isBoostEnable = false;
    bool hasRestored = false;
    Money _tmpMoney;
};

} // namespace Managers
} // namespace tarnvale
