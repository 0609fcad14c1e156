#pragma once

#include "engine/graphics/Material.h"

namespace tarnvale {

/// A material that changes colour while the golden booster runs.
struct ChangeMaterialGolden {
    MaterialPtr material;
    /// Its colour at all other times.
    Color myColor;

    void SetGolden(Color golden) const { material->color = golden; }
    void SetNormal() const { material->color = myColor; }
};

} // namespace tarnvale
