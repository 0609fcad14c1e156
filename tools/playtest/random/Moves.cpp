/*
 * Draws what a random player does next, as lines of text for the scripted player. Each entry of a
 * table has a weight and a function that makes its commands, and the constructor multiplies the
 * weights by habits drawn once per player. Draw then picks an entry by weight. Since every choice
 * comes from the one Random, the same seed and the same state of the game give the same moves.
 */
#include "playtest/random/Moves.h"

#include "core/economy/GameManagerNew.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "playtest/Labels.h"
#include "playtest/Tutorial.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

using Commands = std::vector<std::string>;

/// From no time to more than a year, past each of the game's timers.
constexpr std::array kSpans{0, 2, 20, 70, 400, 2'000, 4'000, 15'000, 50'000, 90'000, 700'000, 40'000'000};
/// What a player's habit multiplies the weight of a move by.
constexpr std::array kHabits{1, 1, 8, 8, 8, 24};
// 0.05 fills three of the six places, so half of the draws land on it.
constexpr std::array kFrames{0.0167, 0.05, 0.05, 0.05, 0.1, 0.33};
constexpr std::array kSizes{"540x1080", "360x840", "768x1024", "900x900", "1600x900"};

/// Purposeful runs of taps, which reach what blind ones seldom do.
const std::vector<Commands> kErrands{
    {"try open.shop styles.shop", "wait 0.3", "try shop.golden", "wait 11", "try shop.golden"},
    {"try shop.close open.styles", "wait 0.3", "try styles.land styles.sand styles.water open.styles"},
    {"try open.styles", "wait 0.3", "try styles.water styles.sand styles.land styles.shop"},
    {"try open.shop", "try shop.video.free_gems shop.video.golden_chest", "wait 5.3", "try video.close"},
    {"wait 5.3", "try video.close"},
    {"try open.super open.speed open.golden open.vip", "try bonus.grant bonus.video vip.grant vip.video"},
    {"try open.daily", "try daily.claim"},
    {"try open.prestige", "try prestige.reset"},
};

std::string OneOf(Random& random, const Commands& choices) {
    return random.Pick(choices);
}

std::string Pixel(Random& random) {
    const glm::ivec2 size = Screen::Current().size;
    // Drawn in a statement of its own, because C++ leaves open which argument of a call is worked
    // out first. Two draws in one call could swap x and y between compilers, and a seed would no
    // longer give the same game.
    const int x = random.Int(0, size.x - 1);
    return fmt::format("{} {}", x, random.Int(0, size.y - 1));
}

int Span(Random& random) {
    // One span in five is negative, as when a device's clock is set back.
    return random.Pick(kSpans) * (random.Int(0, 4) == 0 ? -1 : 1);
}

std::string TapAnyControl(Random& random) {
    std::vector<std::string> names = Labels::Enabled();
    // Shuffles from the end, swapping each name with one at or before its place, so that no
    // control gains from its position in the list. With fewer than two names there is nothing to
    // do.
    for (int i = static_cast<int>(names.size()) - 1; i > 0; --i)
        std::swap(names[i], names[random.Int(0, i)]);
    return fmt::format("try {}", fmt::join(names, " "));
}

Commands Drag(Random& random) {
    const std::string from = Pixel(random);
    // One drag in four ends where it began, which makes it a long press of up to 1.5 seconds.
    const std::string to = random.Int(0, 3) == 0 ? from : Pixel(random);
    return {fmt::format("drag {} {} {:.2f}", from, to, random.Float(0, 1.5f))};
}

Commands BuyUpgrades(Random& random) {
    // Makes 2 to 20 empty strings, which the loop fills with a separate choice each.
    Commands taps(random.Int(2, 20));
    for (std::string& tap : taps)
        tap = OneOf(random, {"try upgrade.capacity", "try upgrade.speed", "try upgrade.profit"});
    return taps;
}

/// Not in a tutorial, where nobody is rich.
Commands Grant(Random& random) {
    // An empty list is a move that does nothing, and callers can add to it or loop over it as
    // usual.
    if (!GameManagerNew::Instance || IsTutorialRunning())
        return {};
    if (random.Int(0, 2) == 0)
        return {fmt::format("gems {}", random.Int(1, 400))};
    // Tied to the price of upgrades, so the gift matters early and late in the game. An average of
    // 2000 and a factor of 50 give "money 1e+05".
    const double price = GameManagerNew::Instance->GetUpgradesAverage().ToDouble();
    return {fmt::format("money {:.3g}", price * random.Float(1, 100))};
}

Commands Splurge(Random& random) {
    Commands commands = Grant(random);
    // Closes panels that may cover the upgrade buttons, and gives them time to go, before the taps
    // that spend the grant.
    commands.insert(commands.end(),
                    {"try shop.close styles.close achievements.close levelUp.close", "wait 0.3"});
    std::ranges::copy(BuyUpgrades(random), std::back_inserter(commands));
    return commands;
}

Commands SetAds(Random& random) {
    const std::string network = OneOf(random, {"primary", "second"});
    // "fill" is listed twice, so it comes up two times in five.
    return {fmt::format("ads {} {}", network, OneOf(random, {"fill", "fill", "empty", "slow", "fail"}))};
}

// A plain function pointer takes lambdas without captures, so a move can depend on nothing but the
// Random and the global state of the game.
struct Move {
    int weight;
    Commands (*draw)(Random&);
};

// The weights add up to 883, so before habits a tap on some control is about a third of the moves.
// Commands(2, ...) repeats one drawn command, as a double tap does. Moves finds an entry by its
// index, and a change of order or weight changes what a seed plays.
const std::vector<Move> kMoves{
    {300, [](Random& random) { return Commands{TapAnyControl(random)}; }},
    {60, [](Random& random) { return Commands(2, TapAnyControl(random)); }},
    {80, [](Random& random) { return Commands{"tap " + Pixel(random)}; }},
    {30, [](Random& random) { return Commands(2, "tap " + Pixel(random)); }},
    {200, [](Random& random) { return Commands{fmt::format("wait {:.2f}", random.Float(0, 1.2f))}; }},
    {25, [](Random& random) { return Commands{fmt::format("wait {}", random.Int(2, 12))}; }},
    {30, Drag},
    {15, [](Random& random) { return Commands{fmt::format("pinch {:.2f}", random.Float(0.3f, 3))}; }},
    {10, [](Random&) { return Commands{"key space"}; }},
    {15, BuyUpgrades},
    {20, Splurge},
    {40, [](Random& random) { return random.Pick(kErrands); }},
    {15, Grant},
    {8,
     [](Random& random) {
         // ScriptedPlayer::Away runs no frame, so the short wait lets the game react to the return
         // before the next move.
         return Commands{fmt::format("away {}", Span(random)), "wait 0.1"};
     }},
    {3,
     [](Random&) {
         return Commands{"focus off", "wait 0.5", "focus on"};
     }},
    {4, [](Random& random) { return Commands{fmt::format("clock {}", Span(random))}; }},
    {8, SetAds},
    {5,
     [](Random& random) {
         return Commands{OneOf(random, {"network on", "network off"})};
     }},
    {5, [](Random& random) { return Commands{fmt::format("size {}", random.Pick(kSizes))}; }},
    {1,
     [](Random& random) {
         return Commands{OneOf(random, {"safearea 0 0", "safearea 60 40"})};
     }},
    {1, [](Random& random) { return Commands{fmt::format("frame {}", random.Pick(kFrames))}; }},
    {1, [](Random&) { return Commands{"lowmemory"}; }},
    {1,
     [](Random& random) {
         // Loses the focus first, so that the quit comes to a game already in the background.
         return Commands{"focus off", fmt::format("relaunch {}", Span(random))};
     }},
    {4, [](Random& random) { return Commands{fmt::format("relaunch {}", Span(random))}; }},
    {2, [](Random& random) { return Commands{fmt::format("crash {}", Span(random))}; }},
};

} // namespace

Moves::Moves(Random& random) : random(random) {
    int total = 0;
    // Keeps running sums: weights of 300 and 60 with habits of 8 and 1 become 2400 and 2460.
    for (const Move& move : kMoves)
        runningWeights.push_back(total += move.weight * random.Pick(kHabits));
}

std::vector<std::string> Moves::Draw() {
    // Finds the first sum that is not below the number drawn. With sums of 2400 and 2460, 2400
    // picks the first move and 2401 the second. No weight is 0, so every move can come up.
    const auto drawn = std::ranges::lower_bound(runningWeights, random.Int(1, runningWeights.back()));
    return kMoves[drawn - runningWeights.begin()].draw(random);
}

} // namespace tarnvale
