/*
 * Turns a touched coin into a flight to the counter and a number that pops up in its place.
 */
#include "screen/coins/Player.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "screen/coins/CoinsManager.h"
#include "screen/effects/DisableObject.h"

namespace tarnvale {

void Player::OnStart() {
    coinsManager = Scenes::Current().Find<CoinsManager>();
}

void Player::OnTriggerEnter(Collider& other) {
    constexpr int kCoinsInOne = 7;
    if (other.tag != "coin")
        return;
    // Taken first, since the flight and the number still need the place once the coin is
    // destroyed.
    const Vec3 place = other.Owner().Position();
    coinsManager->Animate(place, kCoinsInOne);
    other.Owner().Destroy();
    Owner()
        .Parent()
        ->Instantiate(number, "number")
        .SetPosition(place)
        .Add<DisableObject>({.isDestroy = true});
}

} // namespace tarnvale
