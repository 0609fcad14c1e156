#pragma once

#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"

namespace tarnvale {

/// Turns its object as the camera is turned, so that it stays parallel to the screen.
class TextLookAt : public Component {
public:
    void Update() override {
        if (const Camera* camera = Camera::Main())
            Owner().SetRotation(camera->Owner().Rotation());
    }
};

} // namespace tarnvale
