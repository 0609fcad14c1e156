#pragma once

#include "engine/core/Event.h"

namespace tarnvale {

/// Raised when the operating system reports that memory is short.
inline Event<> onLowMemory;

} // namespace tarnvale
