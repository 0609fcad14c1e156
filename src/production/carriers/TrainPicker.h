#pragma once

#include "engine/scene/Component.h"
#include "production/Looks.h"

#include <vector>

namespace tarnvale {

class RailFollower;
class Text;

struct TrainPickerWiring {
    std::vector<Ref<RailFollower>> tracks;
    /// One wagon for each machine, by its number.
    std::vector<Ref<Object>> bogiesShow;
    Trails trailEffects = {};
    Ref<Text> storageText = {};
    float startSpeed = 5;
    float speedIncrement = 0.05f;
    float maxForce = 5;
};

/// The track train, which carries nothing: it gains a wagon for each machine that it passes. It sits on the
/// front car, beside that car's sensor.
class TrainPicker : public Wired<TrainPickerWiring> {
public:
    using Wired::Wired;

    void SetSpeed();
    void CheckTapSpeedBooster(bool value);

    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// Every track, at that speed and with that maximum force.
    void DriveAtSpeed(float speed, float force);

    float currentSpeed = 0;
    /// A speed upgrade keeps the tap's boost.
    bool isTapped = false;
    float tapBoost = 1;
};

} // namespace tarnvale
