#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

#include <optional>

namespace tarnvale {

/// Looks along its object's +Z.
class Camera : public Component, public Listed<Camera> {
public:
    /// From the top of the screen to the bottom, in a window of the shape `frameAspect`.
    float fieldOfView = 50;
    /// The shape (width ÷ height) of window that `fieldOfView` is meant for, or 0 to take it as it is in
    /// any window. A narrower window sees as far across; a wider one sees further across but less far up
    /// and down, so that a wide window does not draw the world small.
    float frameAspect = 0;
    float nearest = 10;
    float furthest = 900;

    /// The one that the world is seen through, if any.
    static Camera* Main() { return Running().empty() ? nullptr : Running().front(); }

    /// How much further up and down this window sees than one of the shape `frameAspect`.
    float HeightScale() const;
    /// From the top of the screen to the bottom, in this window.
    float VerticalAngle() const;
    Mat4 View() const;
    Mat4 Projection() const;
    Ray RayThrough(Vec2 pixel) const;
    /// None for a point behind the camera.
    std::optional<Vec2> ToPixel(Vec3 point) const;

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }
};

} // namespace tarnvale
