/*
 * Makes the main screen's own adjustments, called by ApplySafeArea once the safe area's anchors
 * are set, so they follow each change of it.
 */
#include "screen/safearea/CanvasHelper.h"

#include "engine/tween/Tween.h"

namespace tarnvale::Other {
namespace {

constexpr Vec2 kShopUpperRightOffset{32.21179f, 0};
constexpr float kBottomBarMoveTime = 0.1f;

/// Moves a rectangle's upper right corner, measured from its upper anchor, and leaves the lower left one.
void SetUpperRightOffset(UiRect& rect, Vec2 offset) {
    Placement placement = rect.GetPlacement();
    // On one axis, position 10, size 100 and pivot 0.5 put the lower left at -40; an offset of 32
    // then gives size 72 and position -4.
    const Vec2 lowerLeftOffset = placement.position - placement.size * placement.pivot;
    placement.size = offset - lowerLeftOffset;
    placement.position = lowerLeftOffset + placement.size * placement.pivot;
    rect.SetPlacement(placement);
}

} // namespace

void CanvasHelper::FitMore(float lift, bool hasInset) {
    if (shopArea)
        SetUpperRightOffset(*shopArea, kShopUpperRightOffset);
    for (const Ref<UiRect>& rect : upperNotchObjects)
        Tween::MoveLocal(rect->Owner(), Axis::Y, rect->GetPlacement().anchorMax.y - lift, 0);
    if (hasInset && bottomSafeArea)
        Tween::Move(*bottomSafeArea, Axis::Y, bottomSafePosition->Position().y, kBottomBarMoveTime);
}

} // namespace tarnvale::Other
