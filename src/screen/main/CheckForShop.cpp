#include "screen/main/CheckForShop.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"

namespace tarnvale::inline NewGameScript {

void CheckForShop::LateUpdate() {
    if (!levelUpPanel->IsOn())
        freeObject->SetActive(!GameManagerNew::Instance->isBlockStationTutorial);
}

} // namespace tarnvale::inline NewGameScript
