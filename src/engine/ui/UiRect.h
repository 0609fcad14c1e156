#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

/// Where a rectangle lies in its parent, in canvas units with y up.
struct Placement {
    Vec2 anchorMin = Anchor::kCentre;
    Vec2 anchorMax = Anchor::kCentre;
    /// Of the pivot, from the anchor. It becomes the object's local position.
    Vec2 position{0};
    /// Added to the span between the two anchors.
    Vec2 size{0};
    /// The point that it scales and turns about.
    Vec2 pivot = Anchor::kCentre;
};

/// With its middle at `position` from the parent's middle, or from one of the parent's anchors.
Placement At(Vec2 position, Vec2 size);
Placement At(Vec2 anchor, Vec2 position, Vec2 size);
/// Filling the parent, less margins.
Placement Stretch(float margin = 0);
Placement Stretch(float left, float top, float right, float bottom);

/// Gives an object on a canvas its rectangle, which follows its parent's.
class UiRect : public Component {
public:
    /// Makes a child of `parent` with a rectangle.
    static Object& Make(Object& parent, std::string name, const Placement& placement);
    /// Gives an existing object a rectangle.
    static UiRect& Give(Object& object, const Placement& placement);

    Placement GetPlacement() const;
    void SetPlacement(const Placement& value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetSize(Vec2 value);
    Vec2 Size() const { return size; }
    /// In its object's own space.
    Rect Bounds() const { return {-placement.pivot * size, (Vec2(1) - placement.pivot) * size}; }
    /// The upright rectangle that holds it on its canvas.
    Rect WorldBounds() const;
    bool Contains(Vec2 canvasPoint) const;
    /// Fits it and everything below to its parent again.
    void Layout();

private:
    Placement placement;
    Vec2 size{0};
};

} // namespace tarnvale
