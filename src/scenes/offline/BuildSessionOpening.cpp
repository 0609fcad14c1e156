/*
 * Puts a SessionOpening component on an object of its own under the root.
 */
#include "progression/offline/SessionOpening.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"

namespace tarnvale {

void BuildSessionOpening(GameScene& game) {
    game.root.AddChild("session opening").Add<SessionOpening>();
}

} // namespace tarnvale
