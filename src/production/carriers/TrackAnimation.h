#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

struct TrackAnimationWiring {
    /// The seconds that the drop takes, and the height that it starts from.
    float speed;
    float startValueY;
    /// Switched on as the piece lands.
    Ref<Object> poofParticle = {};
};

/// Drops a piece of track into its place when it first appears.
class TrackAnimation : public Wired<TrackAnimationWiring> {
public:
    using Wired::Wired;

    /// Not at its first frame, before which it would be seen once in its place.
    void OnCreate() override;
};

} // namespace tarnvale
