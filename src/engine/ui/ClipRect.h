#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// Nothing below this object shows, or takes taps, outside its rectangle.
class ClipRect : public Component {};

} // namespace tarnvale
