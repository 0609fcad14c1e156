#pragma once

#include "progression/doubleprofit/PermanentEarningTimer.h"

namespace tarnvale {

struct PermanentEarningBonusWiring {
    Ref<PermanentEarningTimer> timer;
    /// The offer's label and its object with a `RewardButton`. Both lie in an area that stays hidden.
    Ref<Text> permanentBoosterTimer;
    Ref<Object> permanentEarningButton;
    /// The countdown's panel on the main screen. It starts off, and slides from local x = -300 to 0.
    Ref<Object> permanentEarningTimerImage;
};

inline namespace Utilities {

/// Doubles the earning per barrel from the first frame on, and runs the timed double-profit bonus: five
/// minutes for a first grant, and fifteen more for a second. Its object is always on.
class PermanentEarningBonus : public Wired<PermanentEarningBonusWiring> {
public:
    using Wired::Wired;

    static inline Ref<PermanentEarningBonus> Instance;

    /// A grant for a video.
    void RewardedToUser();
    void DailyRewardedToUser();
    /// The countdown has ended.
    void StopEarningBooster();
    /// Slides the countdown's panel in.
    void ShowEarningBooster();

    /// Gives the offer the label, of the two below, that says what the next grant brings.
    void UpdateLocalizedText();
    void For5Min();
    void Add15Min();
    /// Allows one attempt to reveal the offer.
    void DelayEnable() { _flagLate = true; }

    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Update() override;

private:
    bool CanOffer() const;
    void RevealOffer();

    bool _flagLate = false;
    float _startDelay = 30;
    /// When a reveal last refreshed the label.
    double _lT = 0;
};

} // namespace Utilities
} // namespace tarnvale
