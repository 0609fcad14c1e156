#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct GoldenBoosterNewWiring {
    MaterialPtr goldenMaterial;
};

inline namespace Managers {

/// Tells barrels, storages and machines when to wear the golden material.
class GoldenBoosterNew : public Wired<GoldenBoosterNewWiring> {
public:
    using Wired::Wired;

    static inline Ref<GoldenBoosterNew> Instance;

    void ActiveGoldenBoost();
    void DisableGoldenBoost();

    void OnCreate() override;
};

} // namespace Managers
} // namespace tarnvale
