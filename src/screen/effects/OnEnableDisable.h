#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

struct OnEnableDisableWiring {
    std::vector<Ref<Object>> enableObjects = {};
    std::vector<Ref<Object>> disableObjects = {};
};

/// Switches other objects as it comes on, and leaves them so.
class OnEnableDisable : public Wired<OnEnableDisableWiring> {
public:
    using Wired::Wired;

    void OnEnable() override {
        SetAllActive(enableObjects, true);
        SetAllActive(disableObjects, false);
    }
};

} // namespace tarnvale
