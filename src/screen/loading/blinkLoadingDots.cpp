/*
 * Counts time up to `timeToBlink`, then either shows the next dot or hides them all and starts
 * over.
 */
#include "screen/loading/blinkLoadingDots.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void blinkLoadingDots::Update() {
    if (_blinkTimer < timeToBlink) {
        _blinkTimer += Time::Delta();
        return;
    }
    _blinkTimer = 0;
    // With four images, three turns show 0, 1 and 2, and the fourth hides them. Adding to the
    // index, not subtracting from the size, keeps an empty list from wrapping round.
    if (_currentIndex + 1 < blinkImages.size()) {
        blinkImages[_currentIndex++]->SetActive(true);
    } else {
        _currentIndex = 0;
        SetAllActive(blinkImages, false);
    }
}

} // namespace tarnvale
