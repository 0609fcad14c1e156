#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

#include <optional>

namespace tarnvale {

/// Looks along its object's +Z.
class Camera : public Component, public Listed<Camera> {
public:
    /// From the top of the screen to the bottom.
    float fieldOfView = 50;
    float nearest = 10;
    float furthest = 900;

    /// The one that the world is seen through, if any.
    static Camera* Main() { return Running().empty() ? nullptr : Running().front(); }

    Mat4 View() const;
    Mat4 Projection() const;
    Ray RayThrough(Vec2 pixel) const;
    /// None for a point behind the camera.
    std::optional<Vec2> ToPixel(Vec3 point) const;

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }
};

} // namespace tarnvale
