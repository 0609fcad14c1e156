/*
 * Keeps isBlockStationTutorial set while its object is enabled. Disabling clears it, except while
 * the chest panel is open.
 */
#include "screen/tutorial/BlockStationTutorial.h"

#include "core/economy/GameManagerNew.h"

namespace tarnvale {

void BlockStationTutorial::OnEnable() {
    GameManagerNew::Instance->isBlockStationTutorial = true;
}

void BlockStationTutorial::OnDisable() {
    if (const Ref<GameManagerNew>& game = GameManagerNew::Instance; game && !game->isChestPanelOpen)
        game->isBlockStationTutorial = false;
}

} // namespace tarnvale
