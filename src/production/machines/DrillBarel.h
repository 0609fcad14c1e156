#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace tarnvale {

struct DrillBarelWiring {
    Ref<MeshRenderer> meshRenderer;
};

/// The barrel that a machine holds while it fills it.
class DrillBarel : public Wired<DrillBarelWiring> {
public:
    using Wired::Wired;

    void OnPool() { Owner().SetActive(true); }
    void UpdateMaterial(const MaterialPtr& m) { meshRenderer->material = m; }
};

} // namespace tarnvale
