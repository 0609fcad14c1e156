#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// A slanted band of light across the image on its object, shown while it is enabled.
class Shine : public Component {
public:
    /// At 0 and 1 the band is just off the image.
    float position = 0;
};

} // namespace tarnvale
