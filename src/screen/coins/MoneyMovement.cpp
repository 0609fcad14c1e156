/*
 * Lifts the icon at an even pace, then resets it for the next rise.
 */
#include "screen/coins/MoneyMovement.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

void MoneyMovement::Rise(float seconds) {
    constexpr float kTop = 6.75f;
    constexpr float kRest = -0.1f;
    Tween::MoveLocal(Owner(), Axis::Y, kTop, seconds).With(Ease::Linear).OnComplete([this] {
        // Only the height is put back; x and z stay as they are.
        const Vec3 place = Owner().LocalPosition();
        Owner().SetLocalPosition({place.x, kRest, place.z}).SetActive(false);
    });
}

} // namespace tarnvale
