#include "scenes/start/StartScenes.h"

#include "core/state/DataManager.h"
#include "engine/scene/Scenes.h"
#include "scenes/AllScenes.h"
#include "scenes/screen/LoadingOverlay.h"

namespace tarnvale {
namespace {

/// Moves on to another scene at its first frame.
class SceneChange : public Component {
public:
    explicit SceneChange(const char* next) : next(next) {}

    void OnStart() override { Scenes::Current().LoadInBackground(next); }

private:
    const char* next;
};

} // namespace

void BuildFirstScene(Object& root) {
    root.AddChild("gate").Add<SceneChange>(kServicesScene);
}

void BuildServicesScene(Object& root) {
    root.AddChild("DataManager").Add<DataManager>();
    BuildLoadingOverlay(root);
}

void BuildResetScene(Object& root) {
    root.AddChild("reset").Add<SceneChange>(kGameScene);
}

} // namespace tarnvale
