#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Control;

/// Hands each touch to the control, or else the tappable collider, that is under it.
class PointerRouter {
public:
    /// The topmost object of the interface that takes the pointer at a pixel.
    static Object* UiAt(Vec2 pixel);
    /// The control that a press at a pixel goes to.
    static Control* ControlAt(Vec2 pixel);
    /// The collider that a tap at a pixel goes to, were no interface in the way.
    static Collider* ColliderAt(Vec2 pixel);

    void Route(Input& input);

private:
    void Begin(const Touch& touch);
    void Continue(const Touch& touch);
    void End(const Touch& touch);
    void Unpress();
    static void RouteWheel(Input& input);

    /// One finger works the controls at a time.
    int finger = -1;
    Ref<Control> pressed;
    Ref<Control> draggable;
    Ref<Collider> pressedCollider;
};

} // namespace tarnvale
