#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// Fades this object and everything below it.
class Opacity : public Component {
public:
    float alpha = 1;
};

} // namespace tarnvale
