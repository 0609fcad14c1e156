#pragma once

#include "engine/physics/Collider.h"

namespace tarnvale {

class VipScript;

struct TapOnVipWiring {
    Ref<VipScript> _vipScript;
    /// The layer of the visitor's collider.
    LayerMask tapMaskVip;
};

/// Opens the offer when the player taps the visitor.
class TapOnVip : public Wired<TapOnVipWiring> {
public:
    using Wired::Wired;

    void Update() override;
};

} // namespace tarnvale
