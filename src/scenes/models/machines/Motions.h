#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace tarnvale::Models {

/// How the parts of a model move over one cycle, whose time runs from 0 to 1. Each part moves about the
/// place in which it is handed over. The parts must outlive this.
class Motions {
public:
    using Motion = std::function<void(float time)>;

    void Add(Motion motion) { motions.push_back(std::move(motion)); }
    /// Turns a part by so many degrees in a cycle, about one of its own axes.
    void Spin(Object& part, Vec3 axis, float degrees);
    /// Swings it so far to either side.
    void Sway(Object& part, Vec3 axis, float degrees);
    /// Takes it `reach` away and back, `beats` times in a cycle.
    void Stroke(Object& part, Vec3 reach, float phase = 0, int beats = 1);

    void operator()(float time) const;

private:
    std::vector<Motion> motions;
};

/// How much of the stretch from `begin` to `end` has passed, from 0 to 1.
float Progress(float time, float begin, float end);

} // namespace tarnvale::Models
