#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"

namespace tarnvale {

/// Turns its object's +Z to where the camera is.
class LookAtCamera : public Component {
public:
    void Update() override {
        if (const Camera* camera = Camera::Main())
            Owner().LookAt(camera->Owner().Position());
    }
};

} // namespace tarnvale
