#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace tarnvale {

class Animator;

struct WalkerWiring {
    /// It may walk straight from any one to any other. It never makes for the first one first.
    std::vector<Ref<Object>> wayPoints;
    /// The figure that walks, and what it faces while it waits.
    Ref<Object> londa;
    Ref<Object> targetToLook;
    Ref<Animator> anim;
    float speed;
    float waitTime;
};

/// Someone who strolls between waypoints and stops at each for a look. A `WalkerManager` moves it.
class WalkerScript : public Wired<WalkerWiring> {
public:
    using Wired::Wired;

    enum class CurrentCharacterState { idle, Moving };
    /// The animator's parameter that is set while it waits.
    static constexpr const char* kIdle = "Idle";

    CurrentCharacterState characterState = CurrentCharacterState::idle;
    int wayPointIndex = 0;

    /// One step, unless it is waiting.
    void CustomUpdate();
    /// Sets off for another waypoint.
    void ResetDestinationPoint();
    /// If it is there, it also turns to what it came to look at.
    bool IsReachedPosition(const Object& target);
    /// From `min` to `max` - 1, and not the last one drawn unless there is no other.
    int generateRandomNumber(int min, int max);

    void OnEnable() override { characterState = CurrentCharacterState::Moving; }
    void OnStart() override { PickWayPoint(); }

private:
    void PickWayPoint();

    int lastRandomNumber = 0;
};

} // namespace tarnvale
