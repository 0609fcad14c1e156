#pragma once

#include "engine/scene/Component.h"

namespace tarnvale::inline NewGameScript {

struct CheckForShopWiring {
    Ref<Object> freeObject;
};

/// Hides an object while the shop, a chest or another panel holds the station hint back. While the
/// level-up panel is shown, the object is left as it is.
class CheckForShop : public Wired<CheckForShopWiring> {
public:
    using Wired::Wired;

    void LateUpdate() override;
};

} // namespace tarnvale::inline NewGameScript
