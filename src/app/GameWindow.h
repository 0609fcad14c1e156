#pragma once

#include "app/Application.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"

union SDL_Event;

namespace tarnvale {

/// The game in a window: hands it the window's events and real time, and shows each frame.
class GameWindow {
public:
    explicit GameWindow(const DesktopPlatform::Options& options);

    /// Plays until the window is closed or the process is told to end, then saves.
    void Run();

private:
    void PlayFrame();
    void Draw();
    void Sleep();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void SetAway(bool away);

    /// Opened only once the application has its data folder, and closed only after it has ended.
    std::optional<GlWindow> window;
    std::optional<Renderer> renderer;
    Application application;
    std::chrono::steady_clock::time_point lastFrame = std::chrono::steady_clock::now();
    bool isClosed = false;
};

} // namespace tarnvale
