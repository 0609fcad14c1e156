#pragma once

#include "engine/scene/Object.h"

namespace tarnvale::inline UI {

struct EnableDisableWiring {
    Ref<Object> emptyObject;
    bool isReverse = false;
};

/// Hides another object while it is on itself; or, reversed, shows it.
class EnableDisable : public Wired<EnableDisableWiring> {
public:
    using Wired::Wired;

    void OnEnable() override { emptyObject->SetActive(isReverse); }
    void OnDisable() override { emptyObject->SetActive(!isReverse); }
};

} // namespace tarnvale::inline UI
