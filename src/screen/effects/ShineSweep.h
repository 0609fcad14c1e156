#pragma once

#include "engine/ui/Shine.h"

namespace tarnvale {

/// Takes the band of light across once, then calls `done`.
Sequence SweepShine(Ref<Shine> effect, float duration, std::function<void()> done);

} // namespace tarnvale
