#pragma once

#include "engine/path/PathTrain.h"

namespace tarnvale {

/// A train with weight: it takes up a new speed only as fast as its force allows.
class RailFollower : public PathTrain {
public:
    using PathTrain::PathTrain;

    /// `maxForce` is in units per second, per second.
    void Drive(float newSpeed, float newMaxForce);

    void Update() override;

private:
    float wantedSpeed = 0;
    float maxForce = 0;
};

} // namespace tarnvale
