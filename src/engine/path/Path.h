#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace tarnvale {

class Path;
using PathPtr = std::shared_ptr<const Path>;

/// A route through the world. A position on it is the fraction of its length, from 0 to 1.
class Path {
public:
    enum class Ends { Open, Closed };

    /// Straight between the corners, each rounded with that radius or as much as fits.
    static PathPtr Rounded(const std::vector<Vec3>& corners, float radius, Ends ends = Ends::Open);
    /// A smooth curve through every point.
    static PathPtr Smooth(const std::vector<Vec3>& through, Ends ends = Ends::Open);
    /// Straight from point to point. A closed path's last point is its first.
    explicit Path(const std::vector<Vec3>& line);

    float Length() const { return distances.back(); }
    Vec3 PointAt(float position) const;
    Vec3 DirectionAt(float position) const;
    /// The position that comes closest to a point.
    float Nearest(Vec3 point) const;
    const std::vector<Vec3>& Points() const { return points; }

private:
    Vec3 PointAtDistance(float distance) const;

    std::vector<Vec3> points;
    std::vector<float> distances;
};

} // namespace tarnvale
