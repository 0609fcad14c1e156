#pragma once

#include "engine/core/Ambient.h"

#include <cstdint>

namespace tarnvale {

/// Game time. It stands still while the game is paused.
class Time : public Ambient<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 1.f / 3;

    /// Seconds that this frame (or fixed step) covers.
    static float Delta() { return Current().delta; }
    /// Seconds that this frame really took: neither capped nor scaled.
    static float RealDelta() { return Current().realDelta; }
    /// Seconds of game time since the launch.
    static double Now() { return Current().now; }
    static std::uint64_t Frame() { return Current().frame; }
    static void SetScale(float scale) { Current().scale = scale; }

private:
    friend class Engine;

    double now = 0;
    std::uint64_t frame = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
};

} // namespace tarnvale
