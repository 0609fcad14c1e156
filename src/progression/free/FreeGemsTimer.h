#pragma once

#include "engine/ui/Button.h"
#include "progression/free/FreeItemTimer.h"

namespace tarnvale {

struct FreeGemsTimerWiring {
    /// On the main screen.
    Ref<Object> freeGemsTab;
    /// The button's free look and its countdown look.
    Ref<Object> freeTextMeta;
    Ref<Object> timerTabMeta;
    Ref<Text> gemsTimerMeta;
    Ref<Button> rewardButtonMeta;
    /// While any of these is active the tab stays hidden. Panels that are built later may add themselves.
    std::vector<Ref<Object>> freeBlockers = {};
};

inline namespace UI {

/// Five free gems an hour. It sits on an object that is always on, not on its tab.
class FreeGemsTimer : public Wired<FreeGemsTimerWiring, FreeItemTimer> {
public:
    explicit FreeGemsTimer(Wiring wiring);

    /// Takes the free gems and starts the wait.
    void ButtonClick() override;
    void TimeInitialize() override;
    /// Grants the gems, and nothing else.
    void Get10Gems();
    bool IsAllowToShowFreeButton() const;

    void Update() override;

private:
    Text& TimeText() const override { return *gemsTimerMeta; }
    void ShowFree(bool isFree) override;
};

} // namespace UI
} // namespace tarnvale
