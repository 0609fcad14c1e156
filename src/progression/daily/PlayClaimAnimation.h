#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

struct PlayClaimAnimationWiring {
    Ref<Object> tick;
};

/// Bounces a claimed card's tick in, each time that it is shown.
class PlayClaimAnimation : public Wired<PlayClaimAnimationWiring> {
public:
    using Wired::Wired;

    void OnEnable() override;
};

} // namespace tarnvale
