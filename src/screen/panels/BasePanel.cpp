#include "screen/panels/BasePanel.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Object.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::inline UI {

void BasePanel::OpenPanel() {
    // Another panel may still be shown, having been popped without being closed.
    Owner().SetActive(true).BringToFront();
    SoundManager::Instance->PlaAllPanelOpenSound();
    SoundManager::Instance->PlayVibration(SoundManager::kFirmBuzz);
    if (isCheckBlockStationTutorial)
        GameManagerNew::Instance->isBlockStationTutorial = true;
}

void BasePanel::ClosePanel() {
    // First, since the pop may open a level-up, which holds the station hint back in its turn.
    if (isCheckBlockStationTutorial)
        GameManagerNew::Instance->isBlockStationTutorial = false;
    GamePlayGuiNew::Instance->HidePopUp();
    Owner().SetActive(false);
    SoundManager::Instance->PlayVibration(SoundManager::kSoftBuzz);
    SoundManager::Instance->PlaAllPanelCloseSound();
}

} // namespace tarnvale::inline UI
