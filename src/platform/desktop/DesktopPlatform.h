#pragma once

#include "platform/Config.h"
#include "platform/Platform.h"
#include "platform/ads/StandInAds.h"
#include "platform/desktop/AnalyticsJournal.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopReminders.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/desktop/SqliteStore.h"
#include "platform/desktop/SystemClock.h"

namespace tarnvale {

/// The platform on a Linux desktop, with its files in one data folder. It is the current one for as long
/// as it lives. Destroying it saves nothing: whoever runs the life cycle flushes the store.
class DesktopPlatform {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Config config{};

        // Each of these, if given, takes the place of the real thing, and must outlive the platform.
        Clock* clock = nullptr;
        Audio* audio = nullptr;
        Network* network = nullptr;
        /// A RecordingDevice sets the region and opens no links.
        Device* device = nullptr;

        /// For a scripted player: a pump waits for open HTTP requests and for the logger's readiness
        /// check, so that every run is the same, and no reminder is raised on the desktop.
        bool scripted = false;
    };

    /// Throws AlreadyRunning.
    explicit DesktopPlatform(const Options& options);
    ~DesktopPlatform();

    /// Delivers the services' answers; call it once a frame.
    void Pump(float unscaledSeconds);
    /// Silences the speakers while the player is away.
    void SetAway(bool away);
    /// Call it every so often while away, when there are no frames.
    void RaiseDueReminders() { reminders.RaiseDue(); }
    /// As if the process were killed here: nothing more reaches the disk, whatever the game does as it ends.
    void StopSaving() { folder.Freeze(); }

    SqliteStore& SaveStore() { return store; }
    StandInAds& Ads() { return ads; }

private:
    Config config;
    bool scripted;
    DataFolder folder;

    SystemClock systemClock;
    DesktopNetwork realNetwork;
    std::optional<OpenAlAudio> speakers;
    std::optional<DesktopDevice> realDevice;
    Clock& clock;
    Network& network;

    SqliteStore store;
    CurlHttp http;
    AnalyticsJournal analytics;
    DesktopReminders reminders;
    StandInAds ads;
    Platform::Scope scope;
};

} // namespace tarnvale
