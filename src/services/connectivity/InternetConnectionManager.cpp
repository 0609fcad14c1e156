/*
 * Decides whether the game is online by sending pings and combining their outcome with what the
 * device says about its networks. InternetCheck reschedules itself and starts a probe when none is
 * running; WatchProbe, called from there and from FixedUpdate, closes the probe once it is done or
 * its time is up. Both lead to Report, which updates the status, the screen and the game manager's
 * flag together.
 */
#include "services/connectivity/InternetConnectionManager.h"

#include "core/economy/GameManagerNew.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace tarnvale::inline Managers {
namespace {

using enum InternetConnectionStatus;

Network::Reachability Reachability() {
    return Platform::Current().network.CurrentReachability();
}

} // namespace

bool InternetConnectionManager::ThereIsAConnection() const {
    // SoBadConnection counts as no connection here, although the device still has a network in
    // that state.
    return Status() == GoodConnection || Status() == NotGoodConnection;
}

bool InternetConnectionManager::ThereIsAReachableConnection() {
    return Reachability() != Network::Reachability::None;
}

bool InternetConnectionManager::ThereIsALANConnection() {
    return Reachability() == Network::Reachability::LocalNetwork;
}

bool InternetConnectionManager::ThereIsACDNConnection() {
    return Reachability() == Network::Reachability::CarrierData;
}

void InternetConnectionManager::InternetCheck() {
    // Dropping the pending timer keeps a single chain of checks: a call from outside restarts the
    // interval instead of adding a second chain.
    nextCheck.Cancel();
    nextCheck = After(updateInterval, [this] { InternetCheck(); });

    // A probe always gets its whole waiting time. Replaced a moment short of it, none would ever fail.
    WatchProbe();
    if (!ThereIsAReachableConnection()) {
        // With no network at all the running probe is given up at once, without using up its
        // waiting time.
        ping.reset();
        InternetIsNotAvailable();
    } else if (!ping) {
        ping = Platform::Current().network.Ping(pingAddress);
        pingStartTime = Time::Now();
    }
}

void InternetConnectionManager::ActivateNointernetScr(bool state) {
    NoInteretConnectionScreen->SetActive(state);
    if (!state)
        Time::SetScale(1);
}

void InternetConnectionManager::OnCreate() {
    if (main)
        return Owner().Destroy();
    main = this;
    if (Object& root = Scenes::Current().Root(); Owner().Parent() != &root)
        Owner().SetParent(root);
    // Until a probe has ended, the device's word is enough for a good status. The screen is left
    // alone here.
    if (ThereIsAReachableConnection())
        SetStatus(GoodConnection);
}

void InternetConnectionManager::OnStart() {
    if (doDnsOnStart && !strHostName.empty())
        Run(TryGetIPFormDns());
    if (startOnStart)
        InternetCheck();
}

Sequence InternetConnectionManager::TryGetIPFormDns() {
    // Repeats until a look-up yields an address. Checks don't wait for this, so probes use the
    // configured address until then.
    while (true) {
        const Network::Lookup lookup = Platform::Current().network.LookUp(strHostName);
        while (!lookup->done)
            co_await NextFrame();
        if (!lookup->addresses.empty()) {
            pingAddress = lookup->addresses.back();
            co_return;
        }
        Log::Error("DNS not Done {}", lookup->error);
        co_await Seconds(dnsTestInterval);
    }
}

void InternetConnectionManager::WatchProbe() {
    // With the defaults, an answer after 2 seconds is good, one after 4 is NotGoodConnection, and
    // none by 5 is a failure.
    const double secondsTaken = Time::Now() - pingStartTime;
    if (!ping || (!ping->done && secondsTaken < waitingTime))
        return;
    // Clearing the probe before reporting lets the next check start a new one.
    if (std::exchange(ping, nullptr)->done)
        InternetAvailable(secondsTaken);
    else
        InternetIsNotAvailable();
}

void InternetConnectionManager::InternetAvailable(double secondsTaken) {
    if (ThereIsAReachableConnection())
        Report(secondsTaken > waitingALotOfTime ? NotGoodConnection : GoodConnection, true);
    else
        Report(NoConnection, false);
}

void InternetConnectionManager::InternetIsNotAvailable() {
    Report(ThereIsAReachableConnection() ? SoBadConnection : NoConnection, false);
    Log::Error("Checking Internet");
}

void InternetConnectionManager::Report(InternetConnectionStatus status, bool isAvailable) {
    SetStatus(status);
    NoInteretConnectionScreen->SetActive(!isAvailable);
    if (GameManagerNew::Instance)
        GameManagerNew::Instance->isInternetAvailable = isAvailable;
}

void InternetConnectionManager::SetStatus(InternetConnectionStatus status) {
    // The new status is stored before the event is raised, so listeners that read Status() see it.
    if (std::exchange(_internetConnectionStatus, status) != status)
        ConnectionTypeChanged.Raise();
}

} // namespace tarnvale::inline Managers
