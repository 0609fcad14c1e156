/*
 * Plays the whole game from start to quit for a test: it launches through the scripted player,
 * fills the store, taps controls and reads or sets the balance. Values go into the store between
 * the launch and the first playable frame, and quitting checks that no error came out of a
 * callback.
 */
#include "play/GameFixture.h"

#include "screen/main/GamePlayGuiNew.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnvale {

GameFixture::Values GameFixture::Tuned(Values stored) {
    stored.emplace("AbTestIsSet", 1);
    return stored;
}

void GameFixture::Start(const Values& stored) {
    player.Launch();
    Load(stored);
}

void GameFixture::Start(Preset preset, const Values& stored) {
    player.Launch();
    WritePreset(preset, player.Store());
    Load(stored);
}

void GameFixture::Relaunch(double secondsClosed, const Values& stored) {
    Quit();
    // The clock moves while no game is running, so the next launch sees the time as spent closed.
    player.clock.Advance(std::chrono::duration<double>(secondsClosed));
    Start(stored);
}

void GameFixture::Tap(std::string_view control, double patience) {
    player.Until(control, patience);
    player.Tap(control);
}

void GameFixture::WatchVideo(std::string_view button, double seconds) {
    constexpr double kLongestLoad = 10;
    Tap(button, kLongestLoad);
    player.Wait(seconds);
    Tap("video.close");
}

double GameFixture::EarnedIn(double seconds) {
    const double before = State().money;
    player.Wait(seconds);
    return State().money - before;
}

void GameFixture::GiveMoney(double amount) {
    Economy().UpdateMoneyInstant(Money(amount));
}

void GameFixture::GiveGems(int amount) {
    Economy().totalDiamonds += amount;
    // The total is changed directly, so the text that shows it has to be refreshed by hand.
    GamePlayGuiNew::Instance->UpdateDiamondsText();
}

void GameFixture::SetBalance(double amount) {
    Economy().totalMoney = {};
    GiveMoney(amount);
}

int GameFixture::Journalled(std::string_view event, std::string_view service) const {
    // A journal that was not written gives no lines and a count of 0.
    std::ifstream journal(folder.Path() / "events.jsonl");
    int count = 0;
    for (std::string line; std::getline(journal, line);) {
        const auto entry = nlohmann::json::parse(line);
        count += entry["event"] == event && entry["service"] == service;
    }
    return count;
}

void GameFixture::TearDown() {
    // A test may have ended without a running game, and then there is nothing to quit.
    if (player.IsLaunched())
        Quit();
}

void GameFixture::Load(const Values& stored) {
    for (const auto& [key, value] : stored)
        player.Store().Set(key, value);
    player.WaitForGame();
}

void GameFixture::Quit() {
    player.App().Quit();
    // Checked after the app has quit, so errors raised by quitting count as well.
    EXPECT_EQ(Errors::Count(), 0);
    player.Quit();
}

} // namespace tarnvale
