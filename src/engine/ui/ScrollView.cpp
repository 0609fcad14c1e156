/*
 * Scrolls by moving the content's local height, which is the only record of the offset: 0 shows
 * the top and Range the bottom. Dragging, the wheel, inertia and direct positioning go through
 * SetOffset, which clamps. Drags also feed a velocity in units per second, which LateUpdate spends
 * after the finger lifts.
 */
#include "engine/ui/ScrollView.h"

#include "engine/time/Time.h"
#include "engine/ui/ClipRect.h"
#include "engine/ui/UiRect.h"

namespace tarnvale {
namespace {

/// Per second.
constexpr float kFriction = 4;
constexpr float kRestingSpeed = 5;
constexpr float kUnitsPerNotch = 160;

} // namespace

ScrollView& ScrollView::Make(Object& viewport, float contentHeight) {
    viewport.Add<ClipRect>();
    return viewport.Add<ScrollView>(UiRect::Make(viewport, "content",
                                                 {.anchorMin = Anchor::kTopLeft,
                                                  .anchorMax = Anchor::kTopRight,
                                                  .size = {0, contentHeight},
                                                  .pivot = Anchor::kTop}));
}

ScrollView::ScrollView(Object& content) : content(content) {}

float ScrollView::Position() const {
    return Range() > 0 ? 1 - Offset() / Range() : 1;
}

// With a range of 800, position 0.25 gives an offset of 600. The velocity is cleared so that
// inertia doesn't carry the view on.
void ScrollView::SetPosition(float position) {
    velocity = 0;
    SetOffset((1 - position) * Range());
}

void ScrollView::Reveal(const Object& item) {
    const float middle = Owner().Get<UiRect>()->Bounds().Centre().y;
    velocity = 0;
    // An item at -900 in a view whose middle is at -500 raises the content by 400.
    SetOffset(Offset() + middle - Owner().ToLocal(item.Position()).y);
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 step) {
    held = true;
    SetOffset(Offset() + step.y);
    // Averaging with the previous speed smooths uneven frames: from rest, 10 units in 0.02 seconds
    // gives 250, not 500. A zero delta would divide by zero.
    if (Time::Delta() > 0)
        velocity = (velocity + step.y / Time::Delta()) / 2;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::LateUpdate() {
    if (held)
        return;
    // Also at rest, since the content may have shrunk.
    SetOffset(Offset() + velocity * Time::Delta());
    // The exponential makes the slowdown nearly independent of frame rate; it never reaches 0
    // itself, so slow speeds are cut off.
    velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::exp(-kFriction * Time::Delta());
}

// A view disabled in mid-drag would otherwise come back still held, or gliding.
void ScrollView::OnDisable() {
    held = false;
    velocity = 0;
}

float ScrollView::Range() const {
    // Content shorter than the view gives 0, which pins it to the top.
    return std::max(content->Get<UiRect>()->Size().y - Owner().Get<UiRect>()->Size().y, 0.f);
}

float ScrollView::Offset() const {
    return content->LocalPosition().y;
}

void ScrollView::SetOffset(float offset) {
    if (const float allowed = glm::clamp(offset, 0.f, Range()); allowed != Offset())
        content->SetLocalPosition({0, allowed, 0});
}

} // namespace tarnvale
