#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct Touch;

struct CameraScriptSettings {
    bool isCameraEnable = true;
    float _damping = 5;
    /// The height and the x that the camera drifts towards.
    float currentValue = 25;
    float currentValueXy = 25;
    float cameraUpperLimit = 25;
    float cameraLowerLimit = 5;
    float cameraLeftLimit = 25;
    float cameraRightLimit = 5;
    float verticalSpeedMultiplier = 20;
    float horizontalSpeedMultiplier = 20;
    /// The shortest swipe, as a fraction of the screen's width.
    float deltaMoveValue = 0.025f;
    float minFov = 15;
    float maxFov = 90;
    float perspectiveZoomSpeed = 0.5f;
};

/// A swipe-and-pinch camera that needs no touch camera: swipes move it up, down and sideways.
class CameraScriptNew : public Wired<CameraScriptSettings> {
public:
    using Wired::Wired;

    void OnStart() override;
    void Update() override;

private:
    void Pinch(const Touch& first, const Touch& second) const;
    void Swipe(const Touch& touch);
    void Steer(Vec2 step);
    void Drift();

    Vec2 swipeStart{0};
    bool isSwiping = false;
};

} // namespace tarnvale
