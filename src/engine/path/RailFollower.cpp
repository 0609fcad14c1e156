/*
 * Changes the speed first and then moves the train, so a frame already travels at its new speed.
 */
#include "engine/path/RailFollower.h"

#include "engine/time/Time.h"

namespace tarnvale {

void RailFollower::Drive(float newSpeed, float newMaxForce) {
    wantedSpeed = newSpeed;
    maxForce = newMaxForce;
}

void RailFollower::Update() {
    const float mostChange = maxForce * Time::Delta();
    // With a force of 10 and a frame of 0.1 seconds, a speed of 3 on its way to 8 becomes 4.
    speed += glm::clamp(wantedSpeed - speed, -mostChange, mostChange);
    PathTrain::Update();
}

} // namespace tarnvale
