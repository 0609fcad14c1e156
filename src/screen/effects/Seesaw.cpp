/*
 * Each half replaces the running tween with its own, whose completion starts the other half.
 */
#include "screen/effects/Seesaw.h"

namespace tarnvale {

void Seesaw::ScaleUp() {
    swing.Kill();
    swing = Up().OnComplete([this] { ScaleDown(); });
}

void Seesaw::ScaleDown() {
    swing.Kill();
    swing = Down().OnComplete([this] { ScaleUp(); });
}

} // namespace tarnvale
