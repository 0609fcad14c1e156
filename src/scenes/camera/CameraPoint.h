#pragma once

#include "engine/scene/Object.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

/// Makes the place that the camera flies to in order to have `focus` in the middle of its view.
inline Object& AddCameraPoint(Object& parent, Vec3 focus) {
    return parent.AddChild("cameraPoint")
        .SetPosition(Site::kCamera.PositionFor(focus))
        .SetRotation(Site::kCamera.Rotation());
}

} // namespace tarnvale
