/*
 * Times the drawing of single frames of the running game, for views of the site and for screens
 * that scripted commands bring up. A benchmark makes a Display and a FullSite, brings the wanted
 * picture into view, and hands MeasureFrames a callback that moves the game on by a frame. That
 * callback runs outside the stopwatch, so the cost of the simulation stays out of the frame times.
 * DrawSite sets the camera and the quality level, both reached through globals, before it
 * measures.
 */
#include "bench/Display.h"
#include "bench/FullSite.h"
#include "bench/Meters.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/scene/Object.h"
#include "playtest/Commands.h"
#include "scenes/site/SiteLayout.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace tarnvale {
namespace {

constexpr int kFrames = 120;
/// Shaders are compiled, and icons and letters painted, when they are first drawn.
constexpr int kWarmUpFrames = 10;

enum class View { Start, Busiest };
enum class Motion { Still, Panning };

void LookAt(Vec3 focus) {
    Camera::Main()->Owner().SetPosition(Site::kCamera.PositionFor(focus));
}

/// A brisk drag, round and round.
Vec3 PanAt(int frame) {
    constexpr float kRadius = 20;
    // As many frames as a run measures, so a panning run makes one full circle. It starts at (20,
    // 0, 0) from the focus and reaches (0, 0, 20) at frame 30.
    constexpr int kFramesInLap = 120;
    const float angle = 2 * kPi * static_cast<float>(frame) / kFramesInLap;
    return Vec3{std::cos(angle), 0, std::sin(angle)} * kRadius;
}

/// Of the places that the camera can reach, the one with the most triangles.
Vec3 FindBusiestView(Display& display) {
    constexpr float kStep = 30;
    // The rectangle lies flat on the ground: its y is the world's z.
    const Rect& bounds = Site::kCamera.bounds;
    Vec3 busiest{0};
    int most = 0;
    for (Vec3 focus{bounds.min.x, 0, 0}; focus.x <= bounds.max.x; focus.x += kStep) {
        for (focus.z = bounds.min.y; focus.z <= bounds.max.y; focus.z += kStep) {
            LookAt(focus);
            // Only a higher count replaces the best so far, so the first of equal places wins.
            if (const int triangles = display.Draw().triangles; triangles > most) {
                most = triangles;
                busiest = focus;
            }
        }
    }
    return busiest;
}

// Takes a copy because it sorts. Of 120 values, 50 picks index 60 and 95 picks index 114, which
// leaves five values above it. Needs at least one value and a percent below 100, or the index runs
// past the end.
double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

/// Times the drawing alone, of the frames that `advance` makes.
void MeasureFrames(benchmark::State& state, Display& display, const std::function<void(int frame)>& advance) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        display.Draw();

    std::vector<double> milliseconds;
    std::vector<double> triangles;
    int mostCalls = 0;
    // Processor time summed over the threads of the process. It spans the whole loop, `advance`
    // included, and kAvgIterations turns the sum into a figure per frame.
    const std::clock_t clockBefore = std::clock();
    for (auto _ : state) {
        advance(static_cast<int>(milliseconds.size()));
        FrameStats stats;
        const double seconds = SecondsFor([&] { stats = display.Draw(); });
        state.SetIterationTime(seconds);
        milliseconds.push_back(seconds * 1000);
        triangles.push_back(stats.triangles);
        mostCalls = std::max(mostCalls, stats.drawCalls);
    }
    state.counters["allCoresMs"] = {1000.0 * static_cast<double>(std::clock() - clockBefore) / CLOCKS_PER_SEC,
                                    benchmark::Counter::kAvgIterations};
    state.counters["medianMs"] = Percentile(milliseconds, 50);
    state.counters["slowMs"] = Percentile(milliseconds, 95);
    state.counters["calls"] = mostCalls;
    state.counters["triangles"] = Percentile(triangles, 50);
    state.counters["heapMB"] = HeapMegabytes();
}

void DrawSite(benchmark::State& state, View view, Motion motion) {
    Display display;
    FullSite site;
    Vec3 focus = Site::kCamera.startFocus;
    if (view == View::Busiest) {
        // Static, so the slow search runs once per process and later runs, at whatever quality,
        // look at the same place.
        static const Vec3 busiest = FindBusiestView(display);
        focus = busiest;
        state.SetLabel(fmt::format("at {} {}", focus.x, focus.z));
    }
    Quality::Current().SetLevel(static_cast<int>(state.range(0)));
    LookAt(focus);
    // The camera moves after the game's frame and before the draw, so the picture shows this
    // frame's position.
    MeasureFrames(state, display, [&](int frame) {
        site.player.Frame();
        if (motion == Motion::Panning)
            LookAt(focus + PanAt(frame));
    });
    FullSite::Verify();
}

/// Whatever a script for the scripted player brings up.
void DrawScreen(benchmark::State& state, const std::vector<std::string>& script) {
    Display display;
    FullSite site;
    // The first command that fails ends the run as an error, before anything is measured.
    for (const std::string& line : script) {
        if (const Answer answer = RunCommand(site.player, line); !answer.ok)
            return state.SkipWithError(answer.line.c_str());
        site.player.Wait(0.5);
    }
    MeasureFrames(state, display, [&](int) { site.player.Frame(); });
}

void ForFrames(benchmark::internal::Benchmark* runs) {
    runs->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// DenseRange includes both ends, hence the - 1. The level arrives in DrawSite as state.range(0).
void AtEachQuality(benchmark::internal::Benchmark* runs) {
    runs->ArgName("quality")->DenseRange(0, Quality::kLevels - 1)->Apply(ForFrames);
}

BENCHMARK_CAPTURE(DrawSite, start_still, View::Start, Motion::Still)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawSite, start_panning, View::Start, Motion::Panning)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawSite, busiest_still, View::Busiest, Motion::Still)->Apply(AtEachQuality);
BENCHMARK_CAPTURE(DrawSite, busiest_panning, View::Busiest, Motion::Panning)->Apply(AtEachQuality);

BENCHMARK_CAPTURE(DrawScreen, loading, {"relaunch"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, shop, {"tap open.shop"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, goals, {"tap open.achievements"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, styles, {"tap open.styles"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, chest, {"chest golden"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, video, {"tap open.shop", "tap shop.video.free_gems"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, golden, {"bonus golden"})->Apply(ForFrames);
BENCHMARK_CAPTURE(DrawScreen, super, {"bonus super"})->Apply(ForFrames);

} // namespace
} // namespace tarnvale
