#pragma once

#include "render/ui/Painter.h"

#include <optional>

namespace tarnvale {

class Camera;

/// Sets up sheets that stand in the world and face the camera.
class Billboard {
public:
    explicit Billboard(const Camera& camera);

    /// With its origin at `position` and a unit as long as the world's. None if it is behind the camera.
    std::optional<Painter::Sheet> At(Vec3 position) const;

private:
    Mat4 toClip;
    Vec2 screenSize;
    float pixelsPerUnitNearby;
};

} // namespace tarnvale
