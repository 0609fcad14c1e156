#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

struct TrackAnimationControllerWiring {
    /// In the order in which they are laid. They and the train lie outside this object, and start off.
    std::vector<Ref<Object>> tracks;
    Ref<Object> train;
    /// Seconds between two pieces.
    float delay;
};

/// Once it is switched on, lays the track piece by piece, shows the train and switches itself off.
class TrackAnimationController : public Wired<TrackAnimationControllerWiring> {
public:
    using Wired::Wired;

    void StartTrackAnimation();

    void OnStart() override;

private:
    std::size_t trackCounter = 0;
};

} // namespace tarnvale
