#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

/// Calls `then` in the first frame in which `host` is on and no tutorial runs.
void CallAfterTutorial(Object& host, std::function<void()> then);
/// Adds a group that fills `parent` and stays hidden for as long as a tutorial runs.
Object& AddShownAfterTutorial(Object& parent);

} // namespace tarnvale
