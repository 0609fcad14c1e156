#pragma once

#include "scenes/site/SiteLayout.h"

namespace tarnvale::Site {

/// The ground that is spoken for. It starts out with everything in the plan of the site.
class Clearings {
public:
    Clearings();

    void Add(const Pad& pad);
    /// Leaves out the stretches that are up in the air.
    void Add(const Path& path, float width);
    void Add(Vec2 centre, float radius);
    bool IsFree(Vec2 centre, float radius) const;

private:
    /// Everything within `reach` of the line between two points.
    struct Strip {
        Vec2 from;
        Vec2 to;
        float reach;
    };

    std::vector<Rect> rectangles;
    std::vector<Strip> strips;
};

} // namespace tarnvale::Site
