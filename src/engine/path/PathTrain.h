#pragma once

#include "engine/path/Path.h"
#include "engine/path/Sensors.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct PathTrainSettings {
    /// A closed path.
    PathPtr path;
    /// Front to back.
    std::vector<Ref<Object>> cars;
    /// From the middle of one car to the middle of the next.
    float spacing;
    /// Of the front car.
    float position = 0;
    /// Units per second.
    float speed = 0;
};

/// Moves a row of cars round a loop. The sensors on them feel every step of the way.
class PathTrain : public Wired<PathTrainSettings> {
public:
    using Wired::Wired;

    void OnCreate() override;
    void Update() override;

private:
    void Place();

    Sensors sensors;
};

} // namespace tarnvale
