#pragma once

#include "app/Application.h"
#include "platform/offline/ManualClock.h"
#include "platform/offline/RecordingAudio.h"
#include "platform/offline/RecordingDevice.h"
#include "platform/offline/SwitchableNetwork.h"
#include "render/FrameStats.h"

#include <functional>

namespace tarnvale {

class GlWindow;
class Renderer;

/// Plays the real game with no display, on a clock that runs as fast as it can. Pixels count from the top
/// left. What cannot be done throws.
class ScriptedPlayer {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Config config = {};
        Engine::Settings engine = {};
        /// Takes the place of `audio`.
        Audio* speakers = nullptr;
    };

    explicit ScriptedPlayer(Options options);
    ~ScriptedPlayer();

    /// These outlast a launch, and the options hold from the next.
    Options options;
    ManualClock clock;
    RecordingAudio audio;
    RecordingDevice device;
    SwitchableNetwork network;
    float frameSeconds = 1.f / 60;
    /// Runs after every frame, for what must be seen before the rest of a command acts.
    std::function<void()> afterFrame;

    /// No frame runs yet, so the store can still be prepared.
    void Launch();
    /// As a closed window does.
    void Quit();
    /// At once, saving nothing.
    void Kill();
    /// Exceptions out of callbacks, in this launch and all before it.
    int ErrorsSoFar() const;
    bool IsLaunched() const { return application.has_value(); }
    Application& App() { return application.value(); }
    MemoryStore& Store() { return App().Desktop().SaveStore(); }

    void Frame();
    void Wait(double seconds);
    /// False if the condition has still not come true after that long.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    /// Runs to the first playable frame.
    void WaitForGame();
    void Until(std::string_view control, double seconds);

    /// Brings a control that is ready into view, and gives the pixel to press.
    Vec2 Find(std::string_view control);
    void Tap(std::string_view control) { TapAt(Find(control)); }
    /// Taps a control if it is ready.
    bool TryTap(std::string_view control);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Pinch(float factor);
    void PressSpace();
    void Away(double seconds);

    /// Draws the frame, and writes it to a PNG file if one is named.
    FrameStats Screenshot(const std::filesystem::path& file = {});

private:
    std::optional<Application> application;
    int earlierErrors = 0;
    std::unique_ptr<GlWindow> window;
    std::unique_ptr<Renderer> renderer;
};

} // namespace tarnvale
