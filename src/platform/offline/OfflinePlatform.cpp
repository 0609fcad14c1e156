/*
 * Makes the in-memory services the current platform when constructed, then passes each frame on to
 * the four of them that have work to do over time.
 */
#include "platform/offline/OfflinePlatform.h"

namespace tarnvale {

OfflinePlatform::OfflinePlatform()
    : scope({store, clock, audio, http, network, device, analytics, reminders, ads.primary, ads.second,
             ads.screen, config}) {}

OfflinePlatform::~OfflinePlatform() = default;

void OfflinePlatform::Pump(float unscaledSeconds) {
    http.Pump();
    network.Pump(unscaledSeconds);
    analytics.Pump();
    ads.Pump(unscaledSeconds);
}

} // namespace tarnvale
