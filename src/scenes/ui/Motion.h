#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace tarnvale::Ui {

/// Poses its object by the seconds since it was switched on, whatever the time scale. Give it an object that
/// no rule moves.
class Motion : public Component {
public:
    using Pose = std::function<void(Object& object, float seconds)>;

    explicit Motion(Pose pose) : pose(std::move(pose)) {}

    /// Springs up to full size.
    static Pose PopIn(float fromScale = 0.8f);
    /// Clockwise.
    static Pose Spin(float degreesPerSecond);

    void OnEnable() override;
    void Animate() override;

private:
    Pose pose;
    double seconds = 0;
};

} // namespace tarnvale::Ui
