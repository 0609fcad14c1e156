#pragma once

#include "engine/Engine.h"
#include "platform/desktop/DesktopPlatform.h"

namespace tarnvale {

/// One launch of the game: the platform, the engine and the scenes. Whoever holds it supplies the frames
/// and the input. Ending it without `Quit` is like being killed: nothing more is saved.
class Application {
public:
    /// Throws `AlreadyRunning`.
    Application(const DesktopPlatform::Options& options, const Engine::Settings& settings);
    ~Application();

    void Frame(float seconds);
    void SetFocus(bool hasFocus) { engine.SetFocus(hasFocus); }
    /// The player leaves (focus loss, then pause) or comes back (resume, then focus gain).
    void SetAway(bool away);
    bool IsAway() const { return engine.IsPaused(); }
    void Quit() { engine.Quit(); }

    DesktopPlatform& Desktop() { return platform; }

private:
    DesktopPlatform platform;
    Engine engine;
};

} // namespace tarnvale
