#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace tarnvale {

class Collider;
class Object;

/// The sensor colliders that ride on something which follows a path.
class Sensors {
public:
    void Gather(Object& carrier);
    /// Into how many strides a move is cut, so that the sensors follow the bends.
    int StridesFor(float distance) const;
    void Sense() const;
    void ForgetWay() const;

private:
    std::vector<Ref<Collider>> colliders;
};

} // namespace tarnvale
