/*
 * Keeps the ground in use as flat rectangles and strips, and tells whether a circle overlaps one
 * of them. The constructor enters the site's plan; later calls to Add put in more, and nothing is
 * taken out again.
 */
#include "scenes/site/Clearings.h"

#include "scenes/site/Geography.h"

#include <algorithm>

namespace tarnvale::Site {

namespace {

constexpr float kLoopWidth = 6;
constexpr float kWalkWidth = 2;
constexpr float kAirborne = 12;

} // namespace

Clearings::Clearings() {
    for (const Pad& pad : {kExportPoint, kRefinery.pad, kRefinery.sorter, kVisitorStage})
        Add(pad);
    for (const MachinePlot& plot : MachinePlots()) {
        Add(plot.machine);
        Add(plot.storage);
    }
    for (const StationPlan& station : Stations()) {
        Add(station.pad);
        Add(*station.belt, kBeltWidth);
        Add(*station.lane.path, station.lane.width + 1);
    }
    // Each pair of stops is joined, whatever their order in the round: four stops give six paths.
    for (const Round& round : WorkersRounds()) {
        for (auto from = round.stops.begin(); from != round.stops.end(); ++from) {
            for (auto to = from + 1; to != round.stops.end(); ++to)
                Add(Path({*from, *to}), kWalkWidth);
        }
    }
    Add(*TrainLoop(), kLoopWidth);
    Add(*GreenLoop(), kLoopWidth / 2);
    Add(*TruckLoop(), kLoopWidth);
    Add(*DesertPickerLoop(), kLoopWidth);
}

void Clearings::Add(const Pad& pad) {
    // Half the upright box around the turned pad, from the further reach of its two diagonals. A
    // pad of 4 by 2 turned by 45 degrees takes up 4.24 by 4.24.
    const Vec2 half = glm::max(glm::abs(Flat(pad.Rotation() * Raised(pad.size))),
                               glm::abs(Flat(pad.Rotation() * Raised(pad.size * Vec2{1, -1})))) /
                      2.f;
    rectangles.push_back({Flat(pad.centre) - half, Flat(pad.centre) + half});
}

void Clearings::Add(const Path& path, float width) {
    // Ends at the first point 12 or more up and leaves out what follows, even if it comes down
    // again.
    const std::vector<Vec3>& points = path.Points();
    for (std::size_t i = 1; i < points.size() && points[i].y < kAirborne; ++i)
        strips.push_back({Flat(points[i - 1]), Flat(points[i]), width / 2});
}

void Clearings::Add(Vec2 centre, float radius) {
    // A circle is a strip of no length.
    strips.push_back({centre, centre, radius});
}

// Touching counts as free. A radius of 0 overlaps no rectangle, even from inside it, so ask with a
// positive one.
bool Clearings::IsFree(Vec2 centre, float radius) const {
    const auto overlapsRectangle = [&](const Rect& area) {
        return glm::distance(centre, glm::clamp(centre, area.min, area.max)) < radius;
    };
    const auto overlapsStrip = [&](const Strip& strip) {
        const float reach = strip.reach + radius;
        // Nearly every strip is ruled out by this cheaper test.
        if (centre.y + reach < std::min(strip.from.y, strip.to.y) ||
            centre.y - reach > std::max(strip.from.y, strip.to.y))
            return false;
        return glm::length(OffsetFromStretch(centre, strip.from, strip.to)) < reach;
    };
    return std::ranges::none_of(rectangles, overlapsRectangle) && std::ranges::none_of(strips, overlapsStrip);
}

} // namespace tarnvale::Site
