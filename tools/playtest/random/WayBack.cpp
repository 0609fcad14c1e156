/*
 * Alternates between asking what still stands in the way and tapping whatever may clear it.
 * `Obstacle` names the first hindrance it finds, and its empty answer ends the loop. Otherwise
 * `WaysOn` picks the controls worth trying from those enabled now, and the trace runs them as one
 * `try` command, followed by a short wait.
 */
#include "playtest/random/WayBack.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "playtest/Labels.h"
#include "playtest/Tutorial.h"
#include "playtest/random/Trace.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

constexpr double kPatience = 60;
constexpr double kPatienceInTutorial = 400;
constexpr double kReactionSeconds = 0.3;

/// The ways out other than close buttons. The chest guide hides those, and leaves only the last two.
constexpr std::array kExits{"warp.collect", "offline.collect", "booster.ok",
                            "likeUs.no",    "rateUs.later",    "consent.back",
                            "consent.ok",   "shop.freeGolden", "styles.shop"};
constexpr std::array kMainControls{"upgrade.capacity", "upgrade.speed", "upgrade.profit", "open.shop",
                                   "open.settings"};

/// Empty on the main screen.
std::string Obstacle() {
    // Has to come first, as the checks further down dereference the game scene's objects.
    if (!GameManagerNew::Instance)
        return "the scene is " + Scenes::Current().ActiveName();
    if (IsTutorialRunning())
        return "the tutorial runs";
    const GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    if (!gui.IsStackEmpty())
        return gui.Stack().back()->Owner().name + " is on the stack";
    for (const char* control : kMainControls)
        if (!Labels::IsUncovered(control))
            return fmt::format("{} is covered", control);
    if (!*GameManagerNew::isCameraEnable || gui.stationHintPanel->IsOn())
        return "the camera is held";
    if (!gui.bonusesPanel->IsOn())
        return "the bonus buttons are hidden";
    if (GameManagerNew::Instance->isBlockStationTutorial || GameManagerNew::Instance->isChestPanelOpen)
        return "a panel that has gone still holds back the guides";
    return {};
}

/// In the order in which to try them.
std::vector<std::string> WaysOn(bool isOddTurn) {
    // The groups below set the order of the result, whatever order the labels come in. A control
    // that is not enabled now never gets in, and one that fits two groups is listed twice.
    const std::vector<std::string> enabled = Labels::Enabled();
    std::vector<std::string> ways;
    const auto add = [&](auto&& isWanted) {
        std::ranges::copy_if(enabled, std::back_inserter(ways), isWanted);
    };
    const auto addNamed = [&](std::string_view wanted) {
        add([&](const auto& name) { return name == wanted; });
    };

    add([](const std::string& name) { return name.ends_with(".close"); });
    std::ranges::for_each(kExits, addNamed);
    // Turns count from 0, so `consent.confirm` is left out on turns 0, 2 and 4, and stands ahead
    // of `consent.agree` on turns 1, 3 and 5.
    if (isOddTurn)
        addNamed("consent.confirm");
    addNamed("consent.agree");
    if (IsTutorialRunning())
        std::ranges::for_each(TutorialControls(), addNamed);
    if (Labels::Texts().contains("styles.guide"))
        addNamed("open.styles");
    if (GamePlayGuiNew::Instance && GamePlayGuiNew::Instance->stationHintPanel->IsOn())
        add([](const std::string& name) { return name.starts_with("station."); });
    return ways;
}

} // namespace

void ReturnToMainScreen(Trace& trace) {
    trace.Comment("Back to the main screen");
    trace.Do("network on");
    const double start = Time::Now();
    double patience = kPatience;
    for (int turn = 0;; ++turn) {
        const std::string obstacle = Obstacle();
        if (obstacle.empty())
            break;
        // The limit covers the whole call, not each obstacle. One turn that sees a tutorial raises
        // it from 60 to 400 for good, even once the tutorial has ended.
        if (IsTutorialRunning())
            patience = kPatienceInTutorial;
        if (Time::Now() > start + patience)
            throw std::runtime_error("There is no way back to the main screen: " + obstacle);
        if (const auto ways = WaysOn(turn % 2 == 1); !ways.empty())
            trace.Do("try {}", fmt::join(ways, " "));
        // Runs even when there was nothing to tap, so that game time moves on and the patience can
        // run out.
        trace.Do("wait {}", kReactionSeconds);
    }
    trace.Comment("On the main screen");
}

} // namespace tarnvale
