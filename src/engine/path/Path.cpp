/*
 * Turns a row of points into a line of short segments that can be followed by distance. `Rounded`
 * bends the corners and `Smooth` runs a spline through the points; both hand a dense line to the
 * constructor, which drops repeated points and records how far along each remaining one lies.
 * Lookups take a position as a share of the whole length, and `Nearest` goes the other way, from a
 * point in space to such a share.
 */
#include "engine/path/Path.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tarnvale {
namespace {

constexpr int kStepsPerBend = 8;
constexpr float kSamePoint = 1e-4f;

/// The point so many places along, round a closed row or held at the ends of an open one.
Vec3 Neighbour(const std::vector<Vec3>& row, std::size_t index, int places, Path::Ends ends) {
    const int count = static_cast<int>(row.size());
    const int wanted = static_cast<int>(index) + places;
    // Adding `count` keeps the remainder from going negative: in a closed row of 4, one place
    // before index 0 is (-1 + 4) % 4 = 3. In an open row it stays at 0.
    return row[ends == Path::Ends::Closed ? (wanted + count) % count : std::clamp(wanted, 0, count - 1)];
}

void AddBend(std::vector<Vec3>& line, Vec3 before, Vec3 corner, Vec3 after, float radius) {
    // At most half of each side, so that the bends at its two ends cannot overlap: with a radius
    // of 5 and a side of 6, the reach is 3.
    const float reach =
        std::min({radius, glm::distance(corner, before) / 2, glm::distance(corner, after) / 2});
    // The ends of an open row come here too, since their missing neighbour is the corner itself.
    if (reach < kSamePoint) {
        line.push_back(corner);
        return;
    }
    const Vec3 start = MoveTowards(corner, before, reach);
    const Vec3 end = MoveTowards(corner, after, reach);
    // With this weight on the corner, the curve is an arc of a circle.
    const float weight = glm::distance(start, end) / (2 * reach);
    for (int step = 0; step <= kStepsPerBend; ++step) {
        const float t = static_cast<float>(step) / kStepsPerBend;
        // The shares need not add up to 1, hence the division below. At a right angle with a reach
        // of 1 the weight is about 0.707, so halfway along they are 0.25, 0.354 and 0.25, with a
        // sum of 0.854.
        const Vec3 share{(1 - t) * (1 - t), 2 * t * (1 - t) * weight, t * t};
        line.push_back((start * share.x + corner * share.y + end * share.z) / (share.x + share.y + share.z));
    }
}

Vec3 Spline(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // A Catmull-Rom curve, at `b` when t is 0 and at `c` when t is 1. The outer points only shape
    // the slopes, so that neighbouring spans join without a kink.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

} // namespace

PathPtr Path::Rounded(const std::vector<Vec3>& corners, float radius, Ends ends) {
    std::vector<Vec3> line;
    for (std::size_t i = 0; i < corners.size(); ++i)
        AddBend(line, Neighbour(corners, i, -1, ends), corners[i], Neighbour(corners, i, 1, ends), radius);
    // Repeating the first point closes the loop. With no corners at all, `at` throws.
    if (ends == Ends::Closed)
        line.push_back(line.at(0));
    return std::make_shared<Path>(line);
}

PathPtr Path::Smooth(const std::vector<Vec3>& through, Ends ends) {
    // An empty row throws here, before the subtraction below could wrap around.
    std::vector<Vec3> line{through.at(0)};
    // A closed row has one more span, from the last point back to the first: 4 points make 4
    // spans, or 3 if open.
    const std::size_t spans = through.size() - (ends == Ends::Closed ? 0 : 1);
    // Steps start at 1 because each span begins where the line already ends.
    for (std::size_t i = 0; i < spans; ++i)
        for (int step = 1; step <= kStepsPerBend; ++step)
            line.push_back(Spline(Neighbour(through, i, -1, ends), through[i], Neighbour(through, i, 1, ends),
                                  Neighbour(through, i, 2, ends), static_cast<float>(step) / kStepsPerBend));
    return std::make_shared<Path>(line);
}

Path::Path(const std::vector<Vec3>& line) {
    for (const Vec3& point : line) {
        const float step = points.empty() ? 0 : glm::distance(points.back(), point);
        // Leaves no segment of zero length, by which `Nearest` would divide.
        if (!points.empty() && step < kSamePoint)
            continue;
        distances.push_back(points.empty() ? 0 : distances.back() + step);
        points.push_back(point);
    }
    if (points.size() < 2)
        throw std::invalid_argument("A path needs two points");
}

Vec3 Path::PointAt(float position) const {
    return PointAtDistance(position * Length());
}

// Taken between a point behind and one ahead, so that a vehicle turns smoothly through the corners.
Vec3 Path::DirectionAt(float position) const {
    constexpr float kHalfWheelbase = 1;
    const bool isClosed = glm::distance(points.front(), points.back()) < kSamePoint;
    const auto around = [&](float offset) {
        const float distance = glm::clamp(position, 0.f, 1.f) * Length() + offset;
        // On a loop the offset wraps past the join: at position 0 of a loop 20 long, the point
        // behind is taken at 19. On an open path the lookup stops at the ends.
        return PointAtDistance(isClosed ? glm::mod(distance, Length()) : distance);
    };
    const Vec3 chord = around(kHalfWheelbase) - around(-kHalfWheelbase);
    return glm::length(chord) < kSamePoint ? kForward : glm::normalize(chord);
}

float Path::Nearest(Vec3 point) const {
    float least = std::numeric_limits<float>::max();
    float nearest = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 span = points[i] - points[i - 1];
        // Drops the point squarely onto the segment's line and holds it between the two ends.
        const float t = glm::clamp(glm::dot(point - points[i - 1], span) / glm::dot(span, span), 0.f, 1.f);
        if (const float gap = glm::distance(point, points[i - 1] + span * t); gap < least) {
            least = gap;
            nearest = glm::mix(distances[i - 1], distances[i], t);
        }
    }
    return nearest / Length();
}

Vec3 Path::PointAtDistance(float distance) const {
    // Searching only the inner distances keeps `i` between 1 and the last index, so both
    // neighbours exist. With distances 0, 3 and 7, a distance of 5 gives `i` = 2 and `t` = 0.5.
    const auto i = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const float t = (distance - distances[i - 1]) / (distances[i] - distances[i - 1]);
    // The clamp holds distances beyond either end at that end.
    return glm::mix(points[i - 1], points[i], glm::clamp(t, 0.f, 1.f));
}

} // namespace tarnvale
