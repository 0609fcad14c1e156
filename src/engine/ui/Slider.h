#pragma once

#include "engine/ui/Control.h"

namespace tarnvale {

struct SliderSettings {
    /// Anchored at the value along its own parent.
    Ref<Object> knob;
    /// Dragging gives only 0 or 1.
    bool snaps = false;
};

/// A value from 0 to 1, dragged from left to right.
class Slider : public Wired<SliderSettings, Control> {
public:
    using Wired::Wired;

    Event<> onValueChanged;
    Event<> onClick;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnCreate() override { PlaceKnob(); }
    void OnClick() override { onClick.Raise(); }
    bool TakesDrags() const override { return true; }
    void OnDrag(Vec2 point, Vec2 step) override;

private:
    void PlaceKnob();

    float value = 0;
};

} // namespace tarnvale
