#pragma once

#include "render/ui/Atlas.h"

#include <string>
#include <unordered_map>

namespace tarnvale {

/// The drawings of assets/icons, painted into the atlas at the size at which they are shown.
/// One that is missing is reported once and shows as a magenta square.
class Sprites {
public:
    explicit Sprites(Atlas& atlas) : atlas(atlas) {}

    /// In the drawing's own units.
    Vec2 Size(const std::string& name);
    /// Its place in the atlas, fine enough to be shown this many pixels wide. Alpha is premultiplied.
    Rect Find(const std::string& name, float pixelsWide);

private:
    Atlas& atlas;
    std::unordered_map<std::string, Vec2> sizes;
};

} // namespace tarnvale
