/*
 * Passes the click that a control receives on to its event's listeners.
 */
#pragma once

#include "engine/ui/Control.h"

namespace tarnvale {

class Button : public Control {
public:
    Event<> onClick;

    void OnClick() override { onClick.Raise(); }
};

} // namespace tarnvale
