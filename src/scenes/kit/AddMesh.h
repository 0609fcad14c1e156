#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "scenes/kit/MeshBuilder.h"

namespace tarnvale {

/// Makes a child that shows a mesh: a whole model, or a part that moves about its own origin.
Object& AddMesh(Object& parent, std::string name, MeshPtr mesh, const Place& place = {},
                MaterialPtr material = {});
/// The same for a flame, a beam or foam: it is not lit, and casts no shadow.
Object& AddGlowing(Object& parent, std::string name, MeshPtr mesh, const Place& place = {},
                   Color color = kWhite);

} // namespace tarnvale
