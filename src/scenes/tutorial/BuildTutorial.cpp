/*
 * Adds the station hint in either case, then the guided tutorial if configured and the older one
 * otherwise.
 */
#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/game/Features.h"
#include "scenes/tutorial/Tutorials.h"

namespace tarnvale {

void BuildTutorial(GameScene& game) {
    AddStationHint(game);
    if (Platform::Current().config.tutorial == Config::Tutorial::Guided)
        AddGuidedTutorial(game);
    else
        AddOlderTutorial(game);
}

} // namespace tarnvale
