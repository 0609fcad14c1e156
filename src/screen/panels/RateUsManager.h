#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline UI {

struct RateUsWiring {
    Ref<Object> likeGamePanel;
    Ref<Object> rateUsPanel;
};

/// Asks whether the player likes the game and, if so, for a rating. A no to the first or a yes to the
/// second ends the asking for good. The two prompts are not on the pop-up stack.
class RateUsManager : public Wired<RateUsWiring> {
public:
    using Wired::Wired;

    static inline Ref<RateUsManager> Instance;

    /// Shows whichever prompt is still unanswered.
    void ShowLikeUsPanel();
    void ShowRatedUsPanel();

    /// The prompts' buttons: like, decline, rate and later.
    void ClickOnLikeGamePanel();
    void NoLikeGameButtonClick();
    void ClickOnRateUsPanel();
    void NoRateUsButtonClick();

    void OnCreate() override { Instance = this; }

private:
    /// It would cover a panel that the player has opened meanwhile.
    Sequence AskWhenScreenIsFree();
};

} // namespace tarnvale::inline UI
