/*
 * Registers the four scene builders under their names and then loads the first, since a name has
 * to be known before it can be loaded.
 */
#include "scenes/AllScenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/game/GameScene.h"
#include "scenes/start/StartScenes.h"

namespace tarnvale {

void LoadFirstScene() {
    Scenes& scenes = Scenes::Current();
    scenes.Register(kFirstScene, BuildFirstScene);
    scenes.Register(kServicesScene, BuildServicesScene);
    scenes.Register(kGameScene, BuildGameScene);
    scenes.Register(kResetScene, BuildResetScene);
    scenes.Load(kFirstScene);
}

} // namespace tarnvale
