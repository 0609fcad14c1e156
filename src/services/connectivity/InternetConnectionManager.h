#pragma once

#include "engine/scene/Object.h"
#include "platform/Network.h"

namespace tarnvale::inline Managers {

enum class InternetConnectionStatus { NoConnection, GoodConnection, SoBadConnection, NotGoodConnection };

/// Times are in seconds.
struct InternetConnectionManagerWiring {
    Ref<Object> NoInteretConnectionScreen;
    /// The config's `pingAddress`.
    std::string pingAddress;
    /// A host name whose address replaces `pingAddress`.
    std::string strHostName = {};
    bool doDnsOnStart = true;
    bool startOnStart = true;
    float updateInterval = 5;
    /// Between look-ups of the host name, while they fail.
    float dnsTestInterval = 10;
    /// A probe that takes this long has failed.
    float waitingTime = 5;
    /// An answer that takes longer than this means a poor connection.
    float waitingALotOfTime = 3;
};

/// Probes the connection at a steady interval. While it is lost, the no-internet screen shows and the
/// workers stand still. Its object starts off: the economy manager switches it on if the game depends on it.
class InternetConnectionManager : public Wired<InternetConnectionManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<InternetConnectionManager> main;
    static inline Event<> ConnectionTypeChanged;

    InternetConnectionStatus Status() const { return _internetConnectionStatus; }
    /// Raises `ConnectionTypeChanged` if the status is a new one.
    void SetStatus(InternetConnectionStatus status);
    /// What the probes have found, and what the device says: any network, a local one, or carrier data.
    bool ThereIsAConnection() const;
    static bool ThereIsAReachableConnection();
    static bool ThereIsALANConnection();
    static bool ThereIsACDNConnection();
    /// Checks now, and from now on at every interval.
    void InternetCheck();
    void ActivateNointernetScr(bool state);

    void OnCreate() override;
    void OnStart() override;
    void FixedUpdate() override { WatchProbe(); }

private:
    Sequence TryGetIPFormDns();
    void WatchProbe();
    void InternetAvailable(double secondsTaken);
    void InternetIsNotAvailable();
    void Report(InternetConnectionStatus status, bool isAvailable);

    InternetConnectionStatus _internetConnectionStatus = InternetConnectionStatus::NoConnection;
    Timer nextCheck;
    Network::Probe ping;
    double pingStartTime = 0;
};

} // namespace tarnvale::inline Managers
