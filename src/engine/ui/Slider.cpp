/*
 * Keeps a clamped value and shows it by anchoring the knob at that fraction of its parent. The
 * knob moves before listeners are told.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiRect.h"

namespace tarnvale {

void Slider::SetValue(float newValue) {
    newValue = glm::clamp(newValue, 0.f, 1.f);
    if (std::exchange(value, newValue) == newValue)
        return;
    PlaceKnob();
    onValueChanged.Raise();
}

void Slider::OnDrag(Vec2 point, Vec2 /*step*/) {
    const Rect track = knob->Parent()->Get<UiRect>()->WorldBounds();
    // On a track from 100 to 500, a point at 200 gives 0.25, or 0 when snapping. The lower bound
    // avoids dividing by zero.
    const float along = (point.x - track.min.x) / std::max(track.Size().x, 1.f);
    SetValue(snaps ? std::round(along) : along);
}

void Slider::PlaceKnob() {
    const Vec2 anchor{value, 0.5f};
    knob->Get<UiRect>()->SetAnchors(anchor, anchor);
}

} // namespace tarnvale
