/*
 * Builds the desktop services, or takes the substitutes given in the options, and offers them to
 * the game as one scope. Pump then moves the services on each frame.
 */
#include "platform/desktop/DesktopPlatform.h"

namespace tarnvale {

// Members are built in the order the header declares them, so the folder is locked before the
// store and journal use it. The speakers and the real device are made only when no substitute is
// given.
DesktopPlatform::DesktopPlatform(const Options& options)
    : config(options.config), scripted(options.scripted), folder(options.dataFolder),
      clock(options.clock ? *options.clock : systemClock),
      network(options.network ? *options.network : realNetwork), store(folder, clock),
      analytics(folder, clock, scripted),
      reminders(folder, clock, scripted ? nullptr : &DesktopReminders::RaiseOnDesktop),
      scope({.store = store,
             .clock = clock,
             .audio = options.audio ? *options.audio : speakers.emplace(),
             .http = http,
             .network = network,
             .device = options.device ? *options.device : realDevice.emplace(),
             .analytics = analytics,
             .reminders = reminders,
             .primaryAds = ads.primary,
             .secondAds = ads.second,
             .adScreen = ads.screen,
             .config = config}) {}

DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::Pump(float unscaledSeconds) {
    if (scripted)
        http.Finish();
    else
        http.Pump();
    network.Pump(unscaledSeconds);
    analytics.Pump();
    reminders.RaiseDue();
    ads.Pump(unscaledSeconds);
}

void DesktopPlatform::SetAway(bool away) {
    // There are no speakers when the options brought their own audio.
    if (speakers)
        speakers->SetAway(away);
}

} // namespace tarnvale
