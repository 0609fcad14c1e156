#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tarnvale {

/// Something drawn in its object's rectangle: a picture or a text.
class Graphic : public Component {
public:
    virtual Color& Tint() = 0;
};

} // namespace tarnvale
