#pragma once

#include "engine/ui/Image.h"

namespace tarnvale {

struct ButtonScriptWiring {
    /// Its fill shows the time left.
    Ref<Image> fillAmountImage;
    bool isSpeedBooster = false;
};

inline namespace TimeBonusScripts {

/// The button of one timed bonus. Its object starts off, and shows until its fill has drained.
class ButtonScript : public Wired<ButtonScriptWiring> {
public:
    using Wired::Wired;

    void ShowButton();

private:
    void playTimerSound() const;
    void RunOut();
};

} // namespace TimeBonusScripts
} // namespace tarnvale
