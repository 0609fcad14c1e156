/*
 * Adds up the distance moved since the last update as wheel turns, keeping the fraction for the
 * motions.
 */
#include "scenes/carriers/Rolling.h"

#include <utility>

namespace tarnvale {

void Rolling::LateUpdate() {
    const Vec3 position = Owner().Position();
    const float distance = glm::distance(position, std::exchange(lastPosition, position));
    turn = glm::fract(turn + distance / (2 * kPi * wheelRadius));
    motions(turn);
}

} // namespace tarnvale
