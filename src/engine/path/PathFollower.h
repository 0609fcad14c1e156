#pragma once

#include "engine/path/Path.h"
#include "engine/path/Sensors.h"
#include "engine/scene/Component.h"

namespace tarnvale {

struct PathFollowerSettings {
    enum class Facing { Along, Level, Unchanged };

    PathPtr path = {};
    /// Units per second.
    float speed = 0;
    /// A looping follower reports position 1 for a frame before it wraps; any other stops there.
    bool loops = false;
    /// Rising positions on which it always spends a frame, so that a rule can stop it exactly there.
    std::vector<float> marks = {};
    Facing facing = Facing::Along;
};

/// Moves its object along a path. The sensors on it feel every step of the way, and may pause it.
class PathFollower : public Wired<PathFollowerSettings> {
public:
    using Wired::Wired;

    Event<> onEndReached;

    float Position() const { return position; }
    void SetPosition(float value);
    /// Sets off from where it is.
    void Play() { playing = true; }
    void Resume() { Play(); }
    void Pause() { playing = false; }
    /// Halts and returns to the start.
    void Stop();
    bool IsPlaying() const { return playing; }

    void OnCreate() override;
    void Update() override;

private:
    float NextHalt() const;
    void Place();

    Sensors sensors;
    float position = 0;
    bool playing = false;
};

} // namespace tarnvale
