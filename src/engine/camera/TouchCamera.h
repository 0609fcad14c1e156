#pragma once

#include "engine/graphics/Camera.h"

namespace tarnvale {

struct TouchCameraSettings {
    Ref<Camera> camera;
    /// Where on the ground (x, z) the middle of the view may be.
    Rect bounds;
    float minFieldOfView = 22;
    float maxFieldOfView = 55;
};

/// Lets the player drag the ground, with inertia, and pinch to zoom. It sits on the camera's object.
class TouchCamera : public Wired<TouchCameraSettings> {
public:
    using Wired::Wired;

    /// While this answers false it ignores every gesture and moves nothing.
    std::function<bool()> gate = [] { return true; };

    void ZoomFullyOut() { camera->fieldOfView = maxFieldOfView; }
    void ZoomFullyIn() { camera->fieldOfView = minFieldOfView; }
    /// Where on the ground the middle of the view is.
    Vec3 Focus() const;
    /// Moves as a drag would to have a point in the middle of the view, as far as the bounds allow.
    void PanTo(Vec3 point);

    void LateUpdate() override;

private:
    Vec3 GroundUnder(Vec2 pixel) const;
    void Drag();
    void Zoom();
    void Shift(Vec3 step);

    Vec3 velocity{0};
};

} // namespace tarnvale
