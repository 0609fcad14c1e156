/*
 * Brings a scripted game to a fully built, boosted site and keeps it there for the benchmarks. The
 * constructor launches the player, writes the preset into its store, waits for the game and plays
 * two minutes. Play ends with Verify, so a site that was constructed has also passed the check.
 */
#include "bench/FullSite.h"

#include "playtest/GameState.h"
#include "playtest/Presets.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {
namespace {

constexpr int kBoost = 5;
constexpr int kBoostSeconds = 2 * 60 * 60;
constexpr int kMinute = 60;

} // namespace

FullSite::FullSite() {
    player.Launch();
    WritePreset(Preset::Full, player.Store());
    player.WaitForGame();
    player.Wait(1);
    Play(2);
}

void FullSite::Play(int minutes) {
    for (; minutes > 0; --minutes) {
        // Renewed once less than 3600 of the 7200 seconds are left. A pass plays 60 seconds, so
        // the booster cannot lapse between two checks.
        if (BoosterManagerNew::Instance->GetAllBoostersRemainingTime() < kBoostSeconds / 2)
            BoosterManagerNew::Instance->ActivateNewBooster(kBoost, kBoostSeconds);
        player.Wait(kMinute);
        // The stand-ins remember every call, which would pass for the game's own growth.
        player.audio.played.clear();
        player.device = {};
    }
    Verify();
}

void FullSite::Verify() {
    const GameState state = GameState::Read();
    if (state.machines != std::ssize(Site::MachinePlots()) ||
        state.stations != std::ssize(Site::Stations()) || state.boostFactor != kBoost || state.errors > 0)
        throw std::runtime_error(fmt::format("Not a full site: {} machines, {} stations, boost {}, {} errors",
                                             state.machines, state.stations, state.boostFactor,
                                             state.errors));
}

} // namespace tarnvale
