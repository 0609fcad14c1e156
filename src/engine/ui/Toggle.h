#pragma once

#include "engine/ui/Control.h"

namespace tarnvale {

class Toggle : public Control {
public:
    Event<> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) {
        if (std::exchange(on, value) != value)
            onValueChanged.Raise();
    }

    /// For showing a value that is already in force: raises nothing.
    void SetOnSilently(bool value) { on = value; }

    void OnClick() override { SetOn(!on); }

private:
    bool on = true;
};

} // namespace tarnvale
