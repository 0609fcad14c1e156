#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

struct DisableObjectWiring {
    float deactiveTime = 1;
    bool isDestroy = false;
};

/// Switches its object off, or destroys it, some seconds after it came on.
class DisableObject : public Wired<DisableObjectWiring> {
public:
    using Wired::Wired;

    void Disable() {
        if (isDestroy)
            Owner().Destroy();
        else
            Owner().SetActive(false);
    }

    void OnEnable() override {
        After(deactiveTime, [this] { Disable(); });
    }
};

} // namespace tarnvale
