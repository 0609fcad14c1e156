#pragma once

#include "platform/Config.h"
#include "platform/Platform.h"
#include "platform/ads/StandInAds.h"
#include "platform/offline/ManualClock.h"
#include "platform/offline/MemoryReminders.h"
#include "platform/offline/MemoryStore.h"
#include "platform/offline/OfflineHttp.h"
#include "platform/offline/RecordingAnalytics.h"
#include "platform/offline/RecordingAudio.h"
#include "platform/offline/RecordingDevice.h"
#include "platform/offline/SwitchableNetwork.h"

namespace tarnvale {

/// A whole platform in memory, for tests and tools. It is the current one for as long as it lives.
class OfflinePlatform {
public:
    MemoryStore store;
    ManualClock clock;
    RecordingAudio audio;
    OfflineHttp http;
    SwitchableNetwork network;
    RecordingDevice device;
    RecordingAnalytics analytics;
    MemoryReminders reminders;
    StandInAds ads;
    Config config;

    OfflinePlatform();
    ~OfflinePlatform();

    /// Delivers the services' answers; call it once a frame. It does not move the clock.
    void Pump(float unscaledSeconds);

private:
    Platform::Scope scope;
};

} // namespace tarnvale
