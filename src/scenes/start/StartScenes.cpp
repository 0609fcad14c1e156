#include "scenes/start/StartScenes.h"

#include "core/state/DataManager.h"
#include "engine/graphics/FrameRateCounter.h"
#include "engine/scene/Scenes.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "scenes/AllScenes.h"
#include "scenes/screen/LoadingOverlay.h"
#include "scenes/screen/TitleScreen.h"
#include "scenes/services/VideoOverlay.h"
#include "scenes/start/ConsentDialogs.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticEvents.h"
#include "services/quality/AutoQualityChooser.h"
#include "services/quality/MemoryManager.h"
#include "services/reminders/AndroidPushNotificationManager.h"
#include "services/reminders/PushNotificationManager.h"
#include "services/tuning/FirebaseAbTesting.h"

namespace tarnvale {
namespace {

/// Loads the game scene at its first frame.
class BackToTheGame : public Component {
public:
    void OnStart() override { Scenes::Current().LoadInBackground(kGameScene); }
};

void BuildQuality(Object& root) {
    // The chooser comes first, so that its start level replaces the memory manager's five steps down.
    Object& chooser = root.AddChild("AutoQualityChooser");
    chooser.Add<FrameRateCounter>();
    chooser.Add<AutoQualityChooser::AutoQualityChooser>({});
    root.AddChild("MemoryManager").Add<MemoryManager>();
}

void BuildReminders(Object& root) {
    Object& launchCounter = root.AddChild("PushNotificationManager");
    Object& reminders = root.AddChild("reminders").SetActive(false);
    reminders.Add<AndroidPushNotificationManager>();
    launchCounter.Add<PushNotificationManager>({.notificationScript = reminders});
}

} // namespace

// The title shows while the ad network starts, under a consent dialog if one is owed, until the loading
// overlay takes its place.
void BuildFirstScene(Object& root) {
    AddTitleScreen(root, kLoadingCanvas);
    root.AddChild("AdsManager").Add<AdsManager>();
    BuildConsent(root);
}

void BuildServicesScene(Object& root) {
    const Config& config = Platform::Current().config;
    root.AddChild("DataManager").Add<DataManager>();
    root.AddChild("FirebaseAbTesting")
        .Add<FirebaseAbTesting>({.jsonAddress = config.tuningUrl, .isDebugBuild = config.debug});
    root.AddChild("AnalyticEvents").Add<AnalyticEvents>();
    BuildQuality(root);
    BuildReminders(root);
    BuildLoadingOverlay(root);
    VideoOverlay::Build(root);
}

void BuildResetScene(Object& root) {
    root.AddChild("reset").Add<BackToTheGame>();
}

} // namespace tarnvale
