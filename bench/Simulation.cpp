/*
 * Measures the game without drawing it: how fast its frames run, and how much memory and how many
 * objects hours of play add. Both benchmarks work on a FullSite, whose checks throw if the site
 * stops working.
 */
#include "bench/FullSite.h"
#include "bench/Meters.h"
#include "playtest/GameState.h"

#include <benchmark/benchmark.h>

namespace tarnvale {
namespace {

// 5 minutes of 60 seconds at 60 frames a second: 18,000 iterations.
constexpr int kFramesInFiveMinutes = 5 * 60 * 60;
constexpr int kMinutesInHour = 60;

void Simulate(benchmark::State& state) {
    FullSite site;
    for (auto _ : state)
        site.player.Frame();
    FullSite::Verify();
    // The library multiplies this by the iterations and divides by the time taken, giving seconds
    // played per second spent.
    state.counters["timesRealTime"] = {site.player.frameSeconds,
                                       benchmark::Counter::kIsIterationInvariantRate};
    state.counters["objects"] = GameState::Read().objects;
    state.counters["heapMB"] = HeapMegabytes();
}
BENCHMARK(Simulate)->Iterations(kFramesInFiveMinutes)->Unit(benchmark::kMicrosecond);

void PlayForHours(benchmark::State& state) {
    // By then every pool has grown to the size that it needs.
    constexpr int kSettlingMinutes = 10;
    FullSite site;
    site.Play(kSettlingMinutes);
    const int objectsBefore = GameState::Read().objects;
    const double heapBefore = HeapMegabytes();
    for (auto _ : state)
        site.Play(static_cast<int>(state.range(0)) * kMinutesInHour);
    state.counters["objectsAdded"] = GameState::Read().objects - objectsBefore;
    state.counters["heapAddedMB"] = HeapMegabytes() - heapBefore;
}
BENCHMARK(PlayForHours)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace tarnvale
