/*
 * Owns the parts of a running engine and drives them through each frame in a fixed order. Step
 * moves the clock and the scenes first, then runs starts, input, fixed steps, updates, timers,
 * animation and tweens, and removes doomed things last. Focus, pause and quit come from outside
 * the frame and are broadcast to the components.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/graphics/Quality.h"
#include "engine/input/Screen.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "platform/Platform.h"
#include "platform/Store.h"

namespace tarnvale {

/// The scenes come last, so that they end while all the rest is still there.
struct Engine::Parts {
    explicit Parts(Vec2 screenSize) : screen(screenSize) {}

    Time time;
    Screen screen;
    Input input;
    Quality quality;
    PointerRouter pointer;
    Scheduler scheduler;
    TweenRunner tweens;
    LifeCycle lifeCycle;
    Scenes scenes;
};

Engine::Engine(const Settings& settings) : parts(std::make_unique<Parts>(settings.screenSize)) {
    Random::Game() = Random(settings.seed);
    // The complement gives the effects a seed that differs from the game's, whatever that is.
    Random::Effects() = Random(~settings.seed);
}

Engine::~Engine() {
    // The parts go first, because components may still use globals while they are torn down.
    parts.reset();
    Globals::Reset();
}

void Engine::Step(float realSeconds) {
    if (isPaused || hasQuit)
        return;
    using Phase = LifeCycle::Phase;
    AdvanceTime(realSeconds);
    parts->scenes.Advance();
    for (Canvas* canvas : Canvas::Running())
        canvas->FitToScreen();
    parts->lifeCycle.RunStarts();

    parts->input.BeginFrame();
    parts->pointer.Route(parts->input);
    RunFixedSteps();
    parts->lifeCycle.Run(Phase::Update);
    parts->scheduler.RunTimed();
    parts->lifeCycle.Run(Phase::Animate);
    parts->tweens.Step(parts->time.delta);
    parts->lifeCycle.Run(Phase::Late);
    parts->scheduler.RunEndOfFrame();
    parts->lifeCycle.RemoveDoomed();
}

void Engine::AdvanceTime(float realSeconds) {
    Time& time = parts->time;
    time.realDelta = realSeconds;
    // The cap comes before the scale, so at scale 2 a frame can still last twice kLongestFrame.
    // realDelta stays uncapped.
    time.delta = std::min(realSeconds, Time::kLongestFrame) * time.scale;
    time.now += time.delta;
    ++time.frame;
}

void Engine::RunFixedSteps() {
    // Fixed callbacks must see the fixed step as their delta, so the frame's own is put aside and
    // restored below. If the step were 0.02, a frame of 0.05 would run two steps and leave 0.01
    // owed to the next.
    const float frame = std::exchange(parts->time.delta, Time::kFixedStep);
    for (fixedTimeOwed += frame; fixedTimeOwed >= Time::kFixedStep; fixedTimeOwed -= Time::kFixedStep)
        parts->lifeCycle.Run(LifeCycle::Phase::Fixed);
    parts->time.delta = frame;
}

void Engine::SetFocus(bool hasFocus) {
    if (hasQuit || std::exchange(isFocused, hasFocus) == hasFocus)
        return;
    Platform::Current().store.FlushAfter(
        [&] { parts->lifeCycle.Broadcast([&](Component& component) { component.OnFocus(hasFocus); }); });
}

void Engine::SetPaused(bool paused) {
    if (hasQuit || std::exchange(isPaused, paused) == paused)
        return;
    AudioSource::SuspendAll(paused);
    Platform::Current().store.FlushAfter(
        [&] { parts->lifeCycle.Broadcast([&](Component& component) { component.OnPause(paused); }); });
}

void Engine::Quit() {
    // Set before the broadcast, so that a component calling Quit from OnQuit does not start it
    // again.
    if (std::exchange(hasQuit, true))
        return;
    Platform::Current().store.FlushAfter([&] {
        parts->lifeCycle.Broadcast([](Component& component) { component.OnQuit(); });
        parts->scenes.SwitchOff();
    });
}

} // namespace tarnvale
