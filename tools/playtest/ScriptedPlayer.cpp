/*
 * Runs the application one frame at a time on a manual clock and feeds it input. Waits, taps and
 * drags all come down to calls of Frame, with the input put in just before the frame that is to
 * see it. Launch has to come first, since App() throws while there is no application. Quit and
 * Kill end the launch, while the clock, network, device and audio stay for the next one.
 */
#include "playtest/ScriptedPlayer.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Labels.h"
#include "render/GlWindow.h"
#include "render/Renderer.h"
#include "scenes/AllScenes.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr int kFinger = 0;
constexpr double kLongestLoad = 30;

/// Scripts count from the top, and the engine from the bottom.
Vec2 FlipY(Vec2 pixel) {
    // The flip is its own inverse, so it serves both ways: on a screen 1080 high, 100 becomes 980
    // and 980 becomes 100.
    return {pixel.x, Screen::Current().size.y - pixel.y};
}

[[noreturn]] void ThrowNotReady(std::string_view control) {
    throw std::runtime_error(fmt::format("{} is {}", control, Labels::ToString(Labels::StatusOf(control))));
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Options options) : options(std::move(options)) {}

// Defined here because the header knows GlWindow and Renderer by declaration alone, and unique_ptr
// needs the whole types to delete them.
ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::Launch() {
    // The application holds pointers to these members. They are declared before it, so they are
    // destroyed after it.
    application.emplace(DesktopPlatform::Options{.dataFolder = options.dataFolder,
                                                 .config = options.config,
                                                 .clock = &clock,
                                                 .audio = options.speakers ? options.speakers : &audio,
                                                 .network = &network,
                                                 .device = &device,
                                                 .scripted = true},
                        options.engine);
}

void ScriptedPlayer::Quit() {
    App().Quit();
    Kill();
}

void ScriptedPlayer::Kill() {
    // Has to come before the reset, after which the count of this launch is left out. With 2
    // errors from before and 1 now, 3 are carried on.
    earlierErrors = ErrorsSoFar();
    application.reset();
    // A video's hold on the speakers ends with the process.
    audio.SetPaused(false);
}

int ScriptedPlayer::ErrorsSoFar() const {
    return earlierErrors + (IsLaunched() ? Errors::Count() : 0);
}

void ScriptedPlayer::Frame() {
    // The clock moves first, so the frame sees its new time, and afterFrame comes last, when the
    // labels are up to date.
    clock.Advance(std::chrono::duration<double>(frameSeconds));
    App().Frame(frameSeconds);
    Labels::Remember();
    if (afterFrame)
        afterFrame();
}

void ScriptedPlayer::Wait(double seconds) {
    // Rounds to whole frames: at 60 a second, 0.2 seconds are 12 frames, and 0.008 seconds are
    // none.
    for (auto frames = std::llround(seconds / frameSeconds); frames > 0; --frames)
        Frame();
}

bool ScriptedPlayer::WaitFor(const std::function<bool()>& condition, double seconds) {
    // Tests before the first frame and again after the last, so a condition that already holds
    // costs no time, even with a limit of 0.
    for (auto frames = std::llround(seconds / frameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Frame();
    }
    return true;
}

void ScriptedPlayer::WaitForGame() {
    if (!WaitFor([] { return Scenes::Current().ActiveName() == kGameScene; }, kLongestLoad))
        throw std::runtime_error("The game scene did not load");
}

void ScriptedPlayer::Until(std::string_view control, double seconds) {
    if (!WaitFor([&] { return Labels::StatusOf(control) == Labels::Status::Ready; }, seconds))
        ThrowNotReady(control);
}

Vec2 ScriptedPlayer::Find(std::string_view control) {
    const auto pixel = Labels::BringIntoView(control);
    if (!pixel)
        ThrowNotReady(control);
    return FlipY(*pixel);
}

bool ScriptedPlayer::TryTap(std::string_view control) {
    const auto pixel = Labels::BringIntoView(control);
    if (pixel)
        TapAt(FlipY(*pixel));
    return pixel.has_value();
}

void ScriptedPlayer::TapAt(Vec2 pixel) {
    // The press and the release get a frame each, so that the game sees the finger down before it
    // is up.
    Input::Current().Press(kFinger, FlipY(pixel));
    Frame();
    Input::Current().Release(kFinger, FlipY(pixel));
    Frame();
}

void ScriptedPlayer::Drag(Vec2 from, Vec2 to, double seconds) {
    // Even a drag of 0 seconds has one step, and so takes three frames with the press and the
    // release.
    const auto frames = std::max(std::llround(seconds / frameSeconds), 1LL);
    Input::Current().Press(kFinger, FlipY(from));
    Frame();
    for (long long frame = 1; frame <= frames; ++frame) {
        // The fraction reaches 1 at the last step, so the finger is at the end point before it
        // lets go.
        Input::Current().Move(kFinger, FlipY(glm::mix(from, to, static_cast<float>(frame) / frames)));
        Frame();
    }
    Input::Current().Release(kFinger, FlipY(to));
    Frame();
}

void ScriptedPlayer::Pinch(float factor) {
    Input::Current().Move(kFinger, Screen::Current().size / 2.f);
    Input::Current().Wheel(factor);
    Frame();
}

void ScriptedPlayer::PressSpace() {
    Input::Current().PressKey(Key::Space);
    Frame();
}

void ScriptedPlayer::Away(double seconds) {
    App().SetAway(true);
    // No frame runs in between, so the game meets the whole absence as one jump of the clock.
    clock.Advance(std::chrono::duration<double>(seconds));
    App().SetAway(false);
}

FrameStats ScriptedPlayer::Screenshot(const std::filesystem::path& file) {
    // Made at the first screenshot and kept across launches, so a run without screenshots opens no
    // window.
    if (!renderer) {
        window = std::make_unique<GlWindow>(GlWindow::Definition{.title = "playtest", .isOffscreen = true});
        renderer = std::make_unique<Renderer>();
    }
    Picture picture;
    return file.empty() ? renderer->DrawToPicture(picture) : renderer->DrawToPng(file);
}

} // namespace tarnvale
