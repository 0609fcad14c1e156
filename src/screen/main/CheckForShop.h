#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline NewGameScript {

struct CheckForShopWiring {
    /// While this is shown, `freeObject` is left as it is.
    Ref<Object> levelUpPanel;
    Ref<Object> freeObject;
};

/// Hides an object while the shop, a chest or another panel holds the station hint back.
class CheckForShop : public Wired<CheckForShopWiring> {
public:
    using Wired::Wired;

    void LateUpdate() override;
};

} // namespace tarnvale::inline NewGameScript
