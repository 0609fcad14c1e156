/*
 * Sets one object's visibility late in each frame from the economy's station hint flag, unless the
 * level-up panel is on.
 */
#include "screen/main/CheckForShop.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale::inline NewGameScript {

void CheckForShop::LateUpdate() {
    const Ref<BasePanel>& levelUpPanel = GamePlayGuiNew::Instance->levelUpPanel;
    // A level-up panel that is not there counts as not shown.
    if (!levelUpPanel || !levelUpPanel->Owner().IsOn())
        freeObject->SetActive(!GameManagerNew::Instance->isBlockStationTutorial);
}

} // namespace tarnvale::inline NewGameScript
