/*
 * Runs the game's main loop on SDL: play or nap, then handle the events that have come in, until a
 * quit event ends it. Events become calls on Input, on the low memory signal or on the
 * application. While the player is away no frames are played, and only reminders, events and
 * redraws of an uncovered window go on. The time of the last frame links PlayFrame with SetAway,
 * which both reset it.
 */
#include "app/GameWindow.h"

#include "engine/core/LowMemory.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "platform/Device.h"

#include <SDL.h>

#include <csignal>
#include <random>
#include <thread>
#include <utility>

namespace tarnvale {
namespace {

using namespace std::chrono_literals;

/// Holds the frame rate down on a display that does not.
constexpr auto kShortestFrame = 16ms;
// While the player is away, events wait up to this long to be handled.
constexpr auto kNap = 100ms;
// The pointer id of the mouse. Fingers get ids from 1 up.
constexpr int kMouse = 0;

// SDL counts y downwards from the top and the game upwards from the bottom: in a window 600 high,
// 0 becomes 600.
Vec2 FromTopLeft(float x, float y) {
    return {x, Screen::Current().size.y - y};
}

/// SDL turns SIGINT and SIGTERM into a quit event. Closing the terminal should save too, unless the player
/// has asked for the game to outlast it.
void QuitOnHangUp() {
    if (std::signal(SIGHUP, [](int) { std::raise(SIGTERM); }) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

} // namespace

GameWindow::GameWindow(const DesktopPlatform::Options& options)
    : application(options, {.seed = std::random_device()()}) {
    window.emplace(GlWindow::Definition{.title = std::string(Device::kProductName)});
    renderer.emplace();
    // Fingers and the mouse are read apart, so neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void GameWindow::Run() {
    QuitOnHangUp();
    while (!isClosed) {
        application.IsAway() ? Sleep() : PlayFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event);
    }
    application.Quit();
}

void GameWindow::PlayFrame() {
    // Waits only for what is left of the 16 ms: 6 ms after a frame that took 10, and nothing after
    // one that took 20.
    std::this_thread::sleep_until(lastFrame + kShortestFrame);
    const auto now = std::chrono::steady_clock::now();
    Screen::Current().size = glm::max(window->Size(), 1);
    // The exchange stores the new time and yields the old one, so a frame's seconds run from start
    // to start, the wait included.
    application.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    Draw();
}

void GameWindow::Draw() {
    renderer->DrawToWindow();
    window->Present();
}

void GameWindow::Sleep() {
    std::this_thread::sleep_for(kNap);
    application.Desktop().RaiseDueReminders();
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        isClosed = true;
        break;
    case SDL_APP_LOWMEMORY:
        onLowMemory.Raise();
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_SPACE && !event.key.repeat)
            Input::Current().PressKey(Key::Space);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event);
        break;
    default:
        HandleMouse(event);
    }
}

void GameWindow::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        SetAway(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        SetAway(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // Nothing else redraws the window while the game is away. Otherwise the next PlayFrame
        // does it.
        if (application.IsAway())
            Draw();
        break;
    }
}

// A release is passed on even while away, so a press that began before leaving still ends. Wheel
// notches multiply: two give the square of kPinchPerNotch, and one backwards gives its inverse.
void GameWindow::HandleMouse(const SDL_Event& event) {
    Input& input = Input::Current();
    const auto at = [](const auto& report) {
        return FromTopLeft(static_cast<float>(report.x), static_cast<float>(report.y));
    };
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        input.Release(kMouse, at(event.button));
    else if (application.IsAway())
        return;
    else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        input.Press(kMouse, at(event.button));
    else if (event.type == SDL_MOUSEMOTION)
        input.Move(kMouse, at(event.motion));
    else if (event.type == SDL_MOUSEWHEEL)
        input.Wheel(std::pow(Input::kPinchPerNotch, event.wheel.preciseY));
}

void GameWindow::HandleFinger(const SDL_Event& event) {
    // Keeps the id within an int even after the 1 is added, which also keeps finger 0 apart from
    // the mouse.
    constexpr SDL_FingerID kIdBits = 0xFFFFFF;
    const int id = kMouse + 1 + static_cast<int>(event.tfinger.fingerId & kIdBits);
    const Vec2 size = Screen::Current().size;
    // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is 200.
    const Vec2 at = FromTopLeft(event.tfinger.x * size.x, event.tfinger.y * size.y);
    if (event.type == SDL_FINGERDOWN)
        Input::Current().Press(id, at);
    else if (event.type == SDL_FINGERUP)
        Input::Current().Release(id, at);
    else
        Input::Current().Move(id, at);
}

void GameWindow::SetAway(bool away) {
    application.SetAway(away);
    // Without this, the first frame after coming back would last as long as the whole absence.
    lastFrame = std::chrono::steady_clock::now();
}

} // namespace tarnvale
