#pragma once

#include "engine/graphics/Mesh.h"

namespace tarnvale::Site {

/// The faceted sheet that everything stands on, further out than any camera sees.
struct Ground {
    /// Grass, desert and beach.
    MeshPtr land;
    MeshPtr sea;
};

/// Made once, and shared by every game scene.
const Ground& GroundMeshes();

} // namespace tarnvale::Site
