#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// Something that answers to the pointer within its object's rectangle. Points are in canvas units.
class Control : public Component {
public:
    Event<bool> onInteractableChanged;
    /// True as a finger goes down on it; false as the finger lifts or drags away.
    Event<bool> onPressedChanged;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) {
        if (std::exchange(interactable, value) != value)
            onInteractableChanged.Raise(value);
    }

    virtual void OnClick() {}
    /// A drag goes to the nearest control at or above the pressed one that takes drags.
    virtual bool TakesDrags() const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd() {}
    virtual void OnWheel(float /*notches*/) {}

private:
    bool interactable = true;
};

} // namespace tarnvale
