#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <memory>

namespace tarnvale {

/// Runs the scenes, one frame at a time. It needs a current platform for as long as it lives, and when
/// it ends, so does everything that lasts "for the process".
class Engine {
public:
    struct Settings {
        std::uint64_t seed = 1;
        Vec2 screenSize{540, 1080};
    };

    explicit Engine(const Settings& settings);
    ~Engine();

    /// Runs one frame that took so many real seconds. Does nothing while paused.
    void Step(float realSeconds);

    /// Each of these tells the components, then flushes the store.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);
    /// Quit, then disable. Nothing runs afterwards.
    void Quit();
    bool IsPaused() const { return isPaused; }

private:
    struct Parts;

    void AdvanceTime(float realSeconds);
    void RunFixedSteps();

    std::unique_ptr<Parts> parts;
    double fixedTimeOwed = 0;
    bool isPaused = false;
    bool isFocused = true;
    bool hasQuit = false;
};

} // namespace tarnvale
