#pragma once

#include "engine/scene/Object.h"
#include "scenes/kit/Poses.h"

#include <vector>

namespace tarnvale::Models {

/// How the parts of a model move over one cycle, whose time runs from 0 to 1. Each part moves about the
/// place in which it is handed over. The parts must outlive this.
class Motions {
public:
    void Add(Pose motion) { motions.push_back(std::move(motion)); }
    /// Turns a part by so many degrees in a cycle, about one of its own axes.
    void Spin(Object& part, Vec3 axis, float degrees);
    /// Swings it so far to either side.
    void Sway(Object& part, Vec3 axis, float degrees);
    /// Takes it `reach` away and back, `beats` times in a cycle.
    void Stroke(Object& part, Vec3 reach, float phase = 0, int beats = 1);

    void operator()(float time) const;

private:
    std::vector<Pose> motions;
};

} // namespace tarnvale::Models
