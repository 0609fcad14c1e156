#include "scenes/tutorial/BuildTutorial.h"

#include "platform/Config.h"
#include "platform/Platform.h"

namespace tarnvale {

void BuildTutorial(GameScene& game) {
    BuildStationHint(game);
    if (Platform::Current().config.tutorial == Config::Tutorial::Guided)
        BuildGuidedTutorial(game);
    else
        BuildOlderTutorial(game);
}

} // namespace tarnvale
