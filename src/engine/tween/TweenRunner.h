/*
 * Keeps the running tweens as shared states and moves them on by frame time. Add returns a weak
 * handle, which expires once Step has erased a tween that ended or lost its target, unless someone
 * else locked it.
 */
#pragma once

#include "engine/core/Ambient.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace tarnvale {

struct TweenState {
    Ref<const Tracked> target;
    float seconds;
    std::function<Tween::Setter()> begin;
    // Empty until the first step past the delay, when it is filled from begin; Advance takes
    // emptiness to mean not yet started.
    Tween::Setter apply = {};

    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int times = 1;
    /// Negative during the delay.
    double elapsed = 0;
    bool ended = false;

    std::function<void()> onStart = {};
    std::function<void()> onComplete = {};

    bool IsLive() const { return !ended && target; }
};

/// Steps every tween once a frame, oldest first.
class TweenRunner : public Ambient<TweenRunner> {
public:
    std::weak_ptr<TweenState> Add(TweenState tween);
    void Step(float seconds);
    void KillAll(const Tracked& target);

private:
    static void Advance(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace tarnvale
