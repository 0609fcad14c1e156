/*
 * Works out rectangles from their parents. A placement is the request, while the size and the
 * object's anchor point are results that Layout derives and passes down to child rectangles.
 * Changes to a placement therefore end in Layout. The position lives on the object itself, so
 * moving the object needs no layout.
 */
#include "engine/ui/UiRect.h"

namespace tarnvale {

Placement At(Vec2 position, Vec2 size) {
    return At(Anchor::kCentre, position, size);
}

Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

Placement Stretch(float margin) {
    return Stretch(margin, margin, margin, margin);
}

// Margins of 10 left and 30 right in a parent 200 wide give position -10 and size -40: a width of
// 160, running from 10 to 170.
Placement Stretch(float left, float top, float right, float bottom) {
    return {.anchorMin = Anchor::kBottomLeft,
            .anchorMax = Anchor::kTopRight,
            .position = Vec2(left - right, bottom - top) / 2.f,
            .size = -Vec2(left + right, top + bottom)};
}

Object& UiRect::Make(Object& parent, std::string name, const Placement& placement) {
    return Give(parent.AddChild(std::move(name)), placement).Owner();
}

UiRect& UiRect::Give(Object& object, const Placement& placement) {
    UiRect& rect = object.Add<UiRect>();
    rect.SetPlacement(placement);
    return rect;
}

Placement UiRect::GetPlacement() const {
    Placement now = placement;
    // The object may have been moved directly since the placement was set, so the stored position
    // can be stale.
    now.position = Owner().LocalPosition();
    return now;
}

void UiRect::SetPlacement(const Placement& value) {
    placement = value;
    Owner().SetLocalPosition(Vec3(value.position, 0));
    Layout();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    Layout();
}

void UiRect::SetSize(Vec2 value) {
    placement.size = value;
    Layout();
}

Rect UiRect::WorldBounds() const {
    // A half turn or a negative scale swaps the corners, so they are sorted again.
    const Vec2 a = Owner().ToWorld(Vec3(Bounds().min, 0));
    const Vec2 b = Owner().ToWorld(Vec3(Bounds().max, 0));
    return {glm::min(a, b), glm::max(a, b)};
}

bool UiRect::Contains(Vec2 canvasPoint) const {
    // An object scaled to nothing contains no point, and is ruled out before its transform would
    // have to be inverted.
    const Vec2 extent = WorldBounds().Size();
    return (extent.x > 0 || extent.y > 0) && Bounds().Contains(Owner().ToLocal(Vec3(canvasPoint, 0)));
}

void UiRect::Layout() {
    const Object* parent = Owner().Parent();
    const UiRect* outer = parent ? parent->Get<UiRect>() : nullptr;
    const Rect frame = outer ? outer->Bounds() : Rect{};
    // Anchors 0 and 1 in a parent 400 wide with size -40 give 360; equal anchors leave just the
    // placement's size. Margins larger than the parent give 0, not a negative size.
    size = glm::max(frame.Size() * (placement.anchorMax - placement.anchorMin) + placement.size, 0.f);
    // The pivot picks the point between the anchors that the local position is measured from, so a
    // centred pivot uses their midpoint.
    Owner().SetAnchorPoint(
        frame.min + frame.Size() * glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot));
    // Goes down only through children that have a rectangle; one without ends the pass on its
    // branch.
    for (const auto& child : Owner().Children())
        if (UiRect* inner = child->Get<UiRect>())
            inner->Layout();
}

} // namespace tarnvale
