#pragma once

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Scenes.h"
#include "platform/AdScreen.h"
#include "playtest/GameState.h"
#include "playtest/Labels.h"
#include "playtest/Presets.h"
#include "playtest/ScriptedPlayer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {

/// The whole game in a data folder of its own. A test fails on any error out of a callback.
class GameFixture : public testing::Test {
protected:
    using Values = MemoryStore::Values;
    using Popups = std::vector<std::string>;

    static constexpr double kWholeVideo = AdScreen::kVideoSeconds + 0.2;

    /// Settles the tuning at its built-in defaults and these values. Without that, a launch overwrites them
    /// with the fail-over set.
    static Values Tuned(Values stored = {});

    /// Launches with these values in the store, and runs to the first playable frame.
    void Start(const Values& stored = {});
    /// The values are written over the preset's.
    void Start(Preset preset, const Values& stored = {});
    /// Quits, launches that much later, and runs to the first playable frame.
    void Relaunch(double secondsClosed = 0, const Values& stored = {});

    /// Waits until a control is ready, then taps it.
    void Tap(std::string_view control, double patience = 5);
    /// Taps a video button once it is ready, and closes the video that much later.
    void WatchVideo(std::string_view button, double seconds = kWholeVideo);
    static bool IsReady(std::string_view control) {
        return Labels::StatusOf(control) == Labels::Status::Ready;
    }
    /// Empty if no such text is showing.
    static std::string TextOf(const std::string& label) { return Labels::Texts()[label]; }
    static GameState State() { return GameState::Read(); }
    static GameManagerNew& Economy() { return *GameManagerNew::Instance; }
    /// Every component of a kind in the scene, switched on or not.
    template <class T>
    static std::vector<T*> All() {
        return Scenes::Current().Root().GetAll<T>();
    }
    /// Plays on, and tells by how much the balance has grown.
    double EarnedIn(double seconds);
    /// At once, with no count-up.
    static void GiveMoney(double amount);
    static void GiveGems(int amount);
    static void SetBalance(double amount);
    /// How often the journal holds an event for one analytics service.
    int Journalled(std::string_view event, std::string_view service = "custom") const;

    void TearDown() override;

    TempFolder folder;
    ScriptedPlayer player{{.dataFolder = folder.Path()}};

private:
    void Load(const Values& stored);
    void Quit();
};

} // namespace tarnvale
