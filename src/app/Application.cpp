/*
 * Joins the platform and the engine into one launch, moves both on frame by frame, and stands
 * still while the player is away.
 */
#include "app/Application.h"

#include "engine/core/Errors.h"
#include "scenes/AllScenes.h"

namespace tarnvale {

Application::Application(const DesktopPlatform::Options& options, const Engine::Settings& settings)
    : platform(options), engine(settings) {
    LoadFirstScene();
}

Application::~Application() {
    // Runs before the members are destroyed, so a save attempted while the engine goes down comes
    // too late.
    platform.StopSaving();
}

void Application::Frame(float seconds) {
    if (IsAway())
        return;
    Errors::Guard(nullptr, [&] { platform.Pump(seconds); });
    engine.Step(seconds);
}

void Application::SetAway(bool away) {
    platform.SetAway(away);
    if (away) {
        engine.SetFocus(false);
        engine.SetPaused(true);
    } else {
        engine.SetPaused(false);
        engine.SetFocus(true);
    }
}

} // namespace tarnvale
