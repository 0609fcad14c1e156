#pragma once

namespace tarnvale {

/// The house video that the stand-in ad networks play. The game draws it over everything else.
class AdScreen {
public:
    static constexpr float kVideoSeconds = 5;

    virtual ~AdScreen() = default;

    virtual bool IsShowing() const = 0;
    /// Counts down from kVideoSeconds. At 0 the video waits to be closed.
    virtual float SecondsLeft() const = 0;
    virtual bool IsRewardEarned() const = 0;
    /// The player's close button. Closing before the end earns nothing.
    virtual void Close() = 0;
};

} // namespace tarnvale
