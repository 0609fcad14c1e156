/*
 * Requests the services scene at most once: both functions test and set one flag, so whichever
 * comes second does nothing.
 */
#include "services/ServicesScene.h"

#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"

namespace tarnvale::ServicesScene {
namespace {

Global<bool> wasRequested;

} // namespace

void Load() {
    if (!std::exchange(*wasRequested, true))
        Scenes::Current().Load(kName);
}

void LoadInBackground() {
    if (!std::exchange(*wasRequested, true))
        Scenes::Current().LoadInBackground(kName);
}

} // namespace tarnvale::ServicesScene
