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

    void OnClick() override { SetOn(!on); }

private:
    bool on = true;
};

} // namespace tarnvale
