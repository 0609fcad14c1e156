/*
 * Finds what lies under a touch and drives one press from start to finish. Route first marks which
 * touches are over the interface, then passes the working finger through Begin, Continue and End.
 * Begin remembers three candidates: a control to click, a control to drag and a collider to tap. A
 * drag cancels the click, and the collider is considered only where no interface was hit. The
 * wheel is handled last and may use up the pinch value.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

#include <ranges>

namespace tarnvale {
namespace {

Vec2 OnCanvas(Vec2 pixel) {
    return pixel / Canvas::PixelsPerUnit();
}

bool TakesPointer(const Object& object) {
    const Image* image = object.Get<Image>();
    return (image && image->IsRunning() && image->blocksPointer) || object.Get<Control>();
}

// Searches depth first with later siblings first, since they lie on top, and children before their
// parent. A child outside its parent's rectangle can still be hit unless the parent clips.
Object* TopmostAt(Object& object, Vec2 point) {
    if (!object.IsActive())
        return nullptr;
    const UiRect* rect = object.Get<UiRect>();
    const bool isInside = rect && rect->Contains(point);
    if (!isInside && object.Get<ClipRect>())
        return nullptr;
    for (const auto& child : object.Children() | std::views::reverse)
        if (Object* hit = TopmostAt(*child, point))
            return hit;
    // A control takes the pointer even while it can't be used, so a press on it doesn't reach what
    // lies beneath.
    return isInside && TakesPointer(object) ? &object : nullptr;
}

Control* DraggableAround(const Object* object) {
    for (; object; object = object->Parent())
        if (Control* control = object->Get<Control>(); control && control->TakesDrags())
            return control;
    return nullptr;
}

// Asked again before each use, since listeners may disable or destroy a control between frames or
// events.
bool IsUsable(const Ref<Control>& control) {
    return control && control->IsRunning() && control->IsInteractable();
}

} // namespace

Object* PointerRouter::UiAt(Vec2 pixel) {
    const auto canvases = Canvas::OnScreen();
    for (Canvas* canvas : canvases | std::views::reverse)
        if (Object* hit = TopmostAt(canvas->Owner(), OnCanvas(pixel)))
            return hit;
    return nullptr;
}

Control* PointerRouter::ControlAt(Vec2 pixel) {
    const Object* hit = UiAt(pixel);
    return hit ? hit->GetInParents<Control>() : nullptr;
}

Collider* PointerRouter::ColliderAt(Vec2 pixel) {
    const Camera* camera = Camera::Main();
    return camera ? Physics::TappableAlong(camera->RayThrough(pixel)) : nullptr;
}

void PointerRouter::Route(Input& input) {
    // Marks the whole set before any callback runs, as a callback may change the interface that
    // the hits depend on.
    for (Touch& touch : input.touches) {
        touch.isOverUi = UiAt(touch.position) != nullptr;
        if (touch.phase == TouchPhase::Began)
            touch.beganOverUi = touch.isOverUi;
    }
    for (const Touch& touch : input.touches) {
        // While one finger is down, others that begin are ignored, and their later phases don't
        // match the stored id.
        if (touch.phase == TouchPhase::Began && finger < 0)
            Begin(touch);
        else if (touch.id == finger)
            touch.phase == TouchPhase::Ended ? End(touch) : Continue(touch);
    }
    RouteWheel(input);
}

void PointerRouter::Begin(const Touch& touch) {
    finger = touch.id;
    pressed = ControlAt(touch.position);
    // Looked up apart from the pressed control: a press on a button inside a scroll view may click
    // the button or drag the view.
    draggable = DraggableAround(UiAt(touch.position));
    pressedCollider = touch.isOverUi ? nullptr : ColliderAt(touch.position);
    if (IsUsable(pressed))
        pressed->onPressedChanged.Raise(true);
    else
        pressed = nullptr;
}

void PointerRouter::Continue(const Touch& touch) {
    if (!touch.isDrag || !IsUsable(draggable))
        return;
    // Forgetting the pressed control here is what keeps a drag from ending in a click.
    Unpress();
    draggable->OnDrag(OnCanvas(touch.position), OnCanvas(touch.position - touch.previous));
}

void PointerRouter::End(const Touch& touch) {
    // Applies the last movement first, so a drag that shows only in the final frame still cancels
    // the click.
    Continue(touch);
    finger = -1;
    if (draggable)
        draggable->OnDragEnd();

    // Copied because Unpress clears the field. Listeners thus hear of the release before the
    // click, and the copy is tested again after they ran.
    const Ref<Control> released = pressed;
    Unpress();
    if (IsUsable(released) && released.Get() == ControlAt(touch.position))
        released->OnClick();
    else if (pressedCollider && !touch.isDrag && !touch.isOverUi &&
             pressedCollider.Get() == ColliderAt(touch.position))
        pressedCollider->onTap.Raise();
}

// The field is emptied before the event is raised, so a second call raises nothing.
void PointerRouter::Unpress() {
    if (const Ref<Control> control = std::exchange(pressed, nullptr))
        control->onPressedChanged.Raise(false);
}

/// Over the interface the wheel scrolls what can be scrolled, and never zooms the world behind.
void PointerRouter::RouteWheel(Input& input) {
    const Object* hit = input.pinch != 1 && input.touches.empty() ? UiAt(input.pointer) : nullptr;
    if (!hit)
        return;
    // Undoes a power: a pinch of kPinchPerNotch squared gives 2 notches, and its inverse gives -1.
    // Resetting the pinch to 1 takes it from later readers, even if nothing here scrolls.
    const float notches = std::log(std::exchange(input.pinch, 1.f)) / std::log(Input::kPinchPerNotch);
    if (Control* control = DraggableAround(hit))
        control->OnWheel(notches);
}

} // namespace tarnvale
