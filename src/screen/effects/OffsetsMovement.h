#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class MeshRenderer;

struct OffsetsMovementWiring {
    /// Texture lengths per second.
    float scrollSpeed = 0.8f;
};

/// Scrolls the texture of the mesh on its object at a steady pace.
class OffsetsMovement : public Wired<OffsetsMovementWiring> {
public:
    using Wired::Wired;

    void OnStart() override;
    void Update() override;

private:
    Ref<MeshRenderer> rend;
};

} // namespace tarnvale
