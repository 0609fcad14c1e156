/*
 * Runs the first load as one timed sequence and offers LoadScene for an immediate one. OnStart
 * runs Open, which fills the bar, waits for AbLoaded, pauses, sends the launch events, loads the
 * scene with its activation held and releases it after a second pause.
 */
#include "screen/loading/LoadingScene.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale {
namespace {

constexpr float kFillSeconds = 2.5f;
// The services get this long to start, and the game scene to load.
constexpr float kSecondsBeforeLoad = 3;
constexpr float kSecondsBeforeActivation = 3;

/// The game loads whatever becomes of these.
void SendLaunchEvents() {
    // An exception that got out would end Open before it loads the scene.
    try {
        AnalyticEvents::AppStartEvents();
    } catch (const std::exception& error) {
        Log::Error("The launch events were not sent: {}", error.what());
    }
}

} // namespace

void LoadingScene::ActiveMe() {
    _loadObject->SetActive(true);
    RunFill();
}

void LoadingScene::DisableMe() {
    _loadObject->SetActive(false);
}

void LoadingScene::LoadScene() {
    Scenes::Current().LoadInBackground(sceneName);
    ActiveMe();
}

void LoadingScene::OnCreate() {
    // The first copy survives scene changes, so a later one destroys itself and leaves Instance
    // alone.
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    Owner().KeepAcrossScenes();
    _loadObject = Owner().Children().at(0).get();
}

Sequence LoadingScene::Open() {
    RunFill();
    while (!AbLoaded)
        co_await NextFrame();
    co_await Seconds(kSecondsBeforeLoad);
    SendLaunchEvents();
    Log::Info("sceneIsLoaded");
    Scenes::Current().LoadInBackground(sceneName, Scenes::Activation::Held);
    co_await Seconds(kSecondsBeforeActivation);
    Scenes::Current().AllowActivation();
}

void LoadingScene::RunFill() {
    if (!fillImage)
        return;
    // The bar starts from empty and takes 2.5 seconds, whatever the real progress of the load.
    fillImage->fillAmount = 0;
    Tween::Fill(*fillImage, 1, kFillSeconds).With(Ease::Linear);
}

} // namespace tarnvale
