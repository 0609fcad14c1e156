/*
 * Keeps the state of one video: a close handler that is set marks it as showing, and the seconds
 * left decide whether closing it earns the reward.
 */
#pragma once

#include "platform/AdScreen.h"

#include <functional>

namespace tarnvale {

/// The one screen that both stand-in networks play on.
class HouseVideo : public AdScreen {
public:
    void Play(std::function<void(bool rewardEarned)> closed);
    void Advance(float seconds);

    bool IsShowing() const override { return onClosed != nullptr; }
    float SecondsLeft() const override { return secondsLeft; }
    // An idle screen also has 0 seconds left, hence the check that a video is showing.
    bool IsRewardEarned() const override { return IsShowing() && secondsLeft <= 0; }
    void Close() override;

private:
    std::function<void(bool)> onClosed;
    float secondsLeft = 0;
};

} // namespace tarnvale
