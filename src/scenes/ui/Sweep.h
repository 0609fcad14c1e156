#pragma once

#include "engine/ui/Shine.h"

namespace tarnvale::Ui {

/// A band of light that keeps crossing the image on `face` while it is enabled. It starts disabled.
Shine& AddSweep(Object& face);

} // namespace tarnvale::Ui
