#include "playtest/Tutorial.h"

#include "core/state/TutorialStep.h"
#include "engine/time/Time.h"
#include "playtest/Labels.h"
#include "playtest/ScriptedPlayer.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

constexpr double kLongestTutorial = 300;
constexpr double kReactionSeconds = 0.2;

/// What a new player is led to. The last ones are panels that can open meanwhile.
constexpr std::array kControls{"tutorial.continue", "tutorial.speed", "tutorial.capacity", "tutorial.profit",
                               "tutorial.train",    "levelUp.close",  "open.level",        "station.first",
                               "daily.close",       "offline.collect"};

void FollowTheGuide(ScriptedPlayer& player) {
    const auto isReady = [](const char* control) {
        return Labels::StatusOf(control) == Labels::Status::Ready;
    };
    if (const auto control = std::ranges::find_if(kControls, isReady); control != kControls.end())
        player.Tap(*control);
    else if (Labels::Texts().contains("tutorial.tap") && isReady("ground"))
        player.Tap("ground");
}

} // namespace

void PlayTutorial(ScriptedPlayer& player, int untilStep) {
    player.WaitForGame();
    const double deadline = Time::Now() + kLongestTutorial;
    while ((GameTutorialLatest::Instance || GameTutorialNew::Instance) &&
           TutorialStep::Current() < untilStep) {
        if (Time::Now() > deadline)
            throw std::runtime_error(
                fmt::format("The tutorial is stuck at step {}", TutorialStep::Current()));
        FollowTheGuide(player);
        player.Wait(kReactionSeconds);
    }
}

} // namespace tarnvale
