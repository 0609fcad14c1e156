#pragma once

#include "progression/free/FreeItemTimer.h"

namespace tarnvale {

struct FreeChestTimerWiring {
    /// The free button, and the countdown look that stands in for it.
    Ref<Object> buttonTab;
    Ref<Object> timerTab;
    Ref<Text> gemsTimer;
    /// Shown while the chest is free.
    Ref<Object> freeShopIndicator;
};

inline namespace UI {

/// The wait for the next free silver chest. It sits on an object that is always on, not in the shop.
class FreeChestTimer : public Wired<FreeChestTimerWiring, FreeItemTimer> {
public:
    explicit FreeChestTimer(Wiring wiring);

    void TimeInitialize() override;

private:
    Text& TimeText() const override { return *gemsTimer; }
    void ShowFree(bool isFree) override;
};

} // namespace UI
} // namespace tarnvale
