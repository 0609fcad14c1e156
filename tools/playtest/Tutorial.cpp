/*
 * Gets through a tutorial by tapping whichever listed control is ready first, then letting a
 * moment of game time pass before looking again. The stored step decides when to stop, not what to
 * tap, so the same loop serves both tutorials and can start midway.
 */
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
constexpr std::array kControls{"tutorial.continue", "tutorial.speed",  "tutorial.capacity", "tutorial.profit",
                               "tutorial.train",    "levelUp.close",   "open.level",        "station.first",
                               "daily.close",       "offline.collect", "likeUs.no"};

void FollowTheGuide(ScriptedPlayer& player) {
    // One tap a round, because a tap can change what is ready. If nothing is, the round just
    // waits.
    for (const std::string& control : TutorialControls())
        if (player.TryTap(control))
            return;
}

} // namespace

bool IsTutorialRunning() {
    return GameTutorialLatest::Instance || GameTutorialNew::Instance;
}

std::vector<std::string> TutorialControls() {
    std::vector<std::string> controls(kControls.begin(), kControls.end());
    // The ground has no label of its own to find, so the text that asks for a tap on it stands in,
    // as the last choice.
    if (Labels::Texts().contains("tutorial.tap"))
        controls.emplace_back("ground");
    return controls;
}

void PlayTutorial(ScriptedPlayer& player, int untilStep) {
    player.WaitForGame();
    // Counted from the moment the game scene is active, so loading takes nothing from the limit.
    const double deadline = Time::Now() + kLongestTutorial;
    while (IsTutorialRunning() && TutorialStep::Current() < untilStep) {
        if (Time::Now() > deadline)
            throw std::runtime_error(
                fmt::format("The tutorial is stuck at step {}", TutorialStep::Current()));
        FollowTheGuide(player);
        player.Wait(kReactionSeconds);
    }
}

} // namespace tarnvale
