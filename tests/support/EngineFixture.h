#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "platform/offline/OfflinePlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tarnvale {

/// An engine with an empty scene on an in-memory platform. A test fails on any error out of a callback
/// that it did not expect.
class EngineFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    /// Components added below it are created at once.
    static Object& Root() { return Scenes::Current().Root(); }
    static Object& Part(std::string name = "part") { return Root().AddChild(std::move(name)); }

    /// Builds an object as a scene would: nothing on it is created until `build` has finished.
    template <class Build>
    static auto& Make(std::string name, Build build) {
        using Made = std::remove_reference_t<std::invoke_result_t<Build, Object&>>;
        return Root().Instantiate<Made>(build, std::move(name));
    }

    void Step(float seconds = kFrame) {
        platform.clock.Advance(std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)));
        platform.Pump(seconds);
        engine->Step(seconds);
    }

    void RunFor(float seconds, float frame = kFrame) {
        for (long frames = std::lround(seconds / frame); frames > 0; --frames)
            Step(frame);
    }

    /// The player leaves, or comes back.
    void SetAway(bool isAway) {
        if (isAway) {
            engine->SetFocus(false);
            engine->SetPaused(true);
        } else {
            engine->SetPaused(false);
            engine->SetFocus(true);
        }
    }

    /// Quits and starts again with an empty scene; the store and the clock carry over.
    void Relaunch() {
        engine->Quit();
        EXPECT_EQ(Errors::Count(), expectedErrors);
        engine.reset();
        engine.emplace(Engine::Settings{});
    }

    void TearDown() override { EXPECT_EQ(Errors::Count(), expectedErrors); }

    OfflinePlatform platform;
    std::optional<Engine> engine{std::in_place, Engine::Settings{}};
    int expectedErrors = 0;
};

} // namespace tarnvale
