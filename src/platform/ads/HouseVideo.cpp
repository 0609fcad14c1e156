/*
 * Counts a video down and tells whoever started it whether it was watched to the end.
 */
#include "platform/ads/HouseVideo.h"

#include "platform/CallQueue.h"

#include <algorithm>
#include <utility>

namespace tarnvale {

void HouseVideo::Play(std::function<void(bool)> closed) {
    onClosed = std::move(closed);
    secondsLeft = kVideoSeconds;
}

void HouseVideo::Advance(float seconds) {
    secondsLeft = std::max(0.0f, secondsLeft - seconds);
}

void HouseVideo::Close() {
    // Read before the time is cleared, which would make every close count as earned. The handler
    // is then taken out before it runs, so it may start another video.
    const bool earned = IsRewardEarned();
    secondsLeft = 0;
    Notify(std::exchange(onClosed, nullptr), earned);
}

} // namespace tarnvale
