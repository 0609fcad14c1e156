/*
 * Plays random moves in rounds that each end with a return to the main screen, and checks that
 * progress outlives a relaunch. BeforeQuit notes what the player has, NoteNewGame notes what the
 * next game scene begins with, and CheckProgress compares the two, once per scene. Commands go
 * through the trace, which is given Check and the file for the script, so that a failed game can
 * be played again.
 */
#include "playtest/random/RandomPlayer.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "platform/desktop/ConfigFile.h"
#include "playtest/Presets.h"
#include "playtest/random/WayBack.h"
#include "scenes/AllScenes.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {
namespace {

constexpr const char* kConfigFile = "config.json";
constexpr const char* kScriptFile = "script";
constexpr int kMostMovesAstray = 200;
/// The saved machines start one by one.
constexpr double kSecondsToLoadSite = 5;

Config WriteConfig(const std::filesystem::path& file, const std::string& json) {
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // loaded.
    std::ofstream(file) << json << '\n';
    return LoadConfig(file);
}

void Require(bool holds, std::string_view otherwise) {
    if (!holds)
        throw std::runtime_error(std::string(otherwise));
}

} // namespace

// Members are set up in the order of their declaration, so the setup and the habits are drawn from
// the same Random in a fixed order. It gets the inverted seed so as not to repeat the numbers of
// the engine, which gets the seed itself.
RandomPlayer::RandomPlayer(std::uint64_t seed, const std::filesystem::path& folder)
    : folder(folder), random(~seed), setup(Setup::Draw(random)), moves(random),
      player({.dataFolder = folder / "data",
              .config = WriteConfig(folder / kConfigFile, setup.config),
              .engine = {.seed = seed}}),
      trace(player, folder / kScriptFile, [this] { Check(); }) {
    player.afterFrame = [this] { NoteNewGame(); };
}

std::string RandomPlayer::Play(double seconds) {
    try {
        Start();
        // Time is looked at between rounds, so a game can run over by up to 200 moves and the way
        // back.
        while (trace.SecondsPlayed() < seconds) {
            for (int left = random.Int(1, kMostMovesAstray); left > 0; --left)
                MakeMove();
            GoBack();
        }
        Settle();
        // The last relaunch does not come from MakeMove, so its progress must be noted here. The
        // second Settle lasts long enough for the site to be compared as well.
        BeforeQuit();
        trace.Do("relaunch");
        Settle();
        return savedSite.ToString();
    } catch (const std::exception& error) {
        trace.Comment(error.what());
        throw std::runtime_error(fmt::format("{}\n  To play it again: {}", error.what(), ReplayCommand()));
    }
}

void RandomPlayer::Start() {
    trace.Comment(ReplayCommand());
    player.device.region = setup.region;
    player.Launch();
    if (!setup.preset.empty())
        WritePreset(PresetNamed(setup.preset), player.Store());
    for (const std::string& command : setup.commands)
        trace.Do("{}", command);
}

void RandomPlayer::MakeMove() {
    for (const std::string& command : moves.Draw()) {
        // A relaunch must bring back what the player has at this moment. A crash is not held to
        // that, so nothing is noted for it.
        if (command.starts_with("relaunch"))
            BeforeQuit();
        trace.Do("{}", command);
    }
}

void RandomPlayer::GoBack() {
    ReturnToMainScreen(trace);
    Require(!player.audio.paused, "The sound has not come back");
}

void RandomPlayer::Settle() {
    GoBack();
    // One second more than the site needs, so that IsSiteLoaded turns true before the wait is
    // over.
    trace.Do("wait {}", kSecondsToLoadSite + 1);
}

void RandomPlayer::BeforeQuit() {
    if (IsSiteLoaded())
        savedSite.Include(Progress::Site());
    // Replaced, not merged as the site is, because money and gems can be spent. With no game scene
    // yet, the purse of the quit before still stands.
    if (game)
        savedPurse = Progress::Purse();
}

void RandomPlayer::Check() {
    Require(player.ErrorsSoFar() == 0, "An error came out of a callback; the log has it");
    if (!GameManagerNew::Instance)
        return;
    Require(GameManagerNew::Instance->totalMoney.ToDouble() >= 0, "The money is negative");
    Require(GameManagerNew::Instance->totalDiamonds >= 0, "The gems are negative");
    for (const auto& panel : GamePlayGuiNew::Instance->Stack())
        Require(panel->Owner().IsActive(), panel->Owner().name + " is on the stack, but hidden");
    CheckProgress();
}

void RandomPlayer::NoteNewGame() {
    // The Ref has to turn false when its scene goes; that is how the next scene counts as new.
    if (game || !GameManagerNew::Instance || Scenes::Current().ActiveName() != kGameScene)
        return;
    game = GameManagerNew::Instance;
    gameStart = Time::Now();
    isSiteChecked = false;
    purseAtStart = Progress::Purse();
}

void RandomPlayer::CheckProgress() {
    // Both purses are emptied as they are compared. After a crash, savedPurse is therefore empty
    // and the check passes.
    if (purseAtStart)
        std::exchange(purseAtStart, std::nullopt)->CheckKeeps(std::exchange(savedPurse, {}));
    // The flag is set only once the site has loaded. For a scene that began at 12, the comparison
    // falls to the first check at 17 or later.
    if (IsSiteLoaded() && !std::exchange(isSiteChecked, true))
        Progress::Site().CheckKeeps(savedSite);
}

bool RandomPlayer::IsSiteLoaded() const {
    return game && Time::Now() >= gameStart + kSecondsToLoadSite;
}

std::string RandomPlayer::ReplayCommand() const {
    // A fresh data folder keeps old saves out of the replay. The preset needs its own flag because
    // Start writes it without the trace, while the setup's commands are traced.
    return fmt::format("tarnvale-playtest --data-dir \"$(mktemp -d)\" --config {} --seed {} --region {}{} {}",
                       (folder / kConfigFile).string(), player.options.engine.seed, setup.region,
                       setup.preset.empty() ? "" : " --preset " + setup.preset,
                       (folder / kScriptFile).string());
}

} // namespace tarnvale
