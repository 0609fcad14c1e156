#include "screen/effects/Seesaw.h"

namespace tarnvale {

void Seesaw::ScaleUp() {
    Halt();
    swing = Up().OnComplete([this] { ScaleDown(); });
}

void Seesaw::ScaleDown() {
    Halt();
    swing = Down().OnComplete([this] { ScaleUp(); });
}

} // namespace tarnvale
