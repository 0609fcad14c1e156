/*
 * Feeds the connection monitor a network with a chosen online state and ping time, and checks its
 * status, the no-internet screen and the addresses it probes. The monitor works on its own
 * schedule, so the tests change the network and then let enough time pass for a fresh probe.
 */
#include "services/connectivity/InternetConnectionManager.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

using enum InternetConnectionStatus;

class ConnectivityTest : public EngineFixture {
protected:
    InternetConnectionManager& Start(std::string hostName = {}) {
        return Root().AddChild("monitor").Add<InternetConnectionManager>(
            {.NoInteretConnectionScreen = screen,
             .pingAddress = "192.0.2.1",
             .strHostName = std::move(hostName)});
    }

    Object& screen = Root().AddChild("noInternet").SetActive(false);
};

TEST_F(ConnectivityTest, TheStatusAndTheScreenFollowTheProbes) {
    // The rows run in order on one monitor, so each also tests the change from the row before. A
    // ping of 3.5 seconds is rated poor but leaves the screen hidden, 60 seconds brings it up, and
    // the last row shows the recovery.
    const std::tuple<bool, float, InternetConnectionStatus, bool> conditions[] = {
        {true, 0.1f, GoodConnection, false},    {false, 0.1f, NoConnection, true},
        {true, 3.5f, NotGoodConnection, false}, {true, 60, SoBadConnection, true},
        {true, 0.1f, GoodConnection, false},
    };
    const InternetConnectionManager& monitor = Start();
    for (const auto& [isOnline, pingSeconds, status, showsScreen] : conditions) {
        platform.network.SetOnline(isOnline);
        platform.network.pingSeconds = pingSeconds;
        RunFor(11);
        EXPECT_EQ(monitor.Status(), status) << pingSeconds;
        EXPECT_EQ(screen.IsOn(), showsScreen) << pingSeconds;
    }

    platform.network.pingedAddresses.clear();
    // Ten probes in 50 seconds is one every five. A schedule started twice after a failure would
    // give about twenty.
    RunFor(50);
    EXPECT_EQ(platform.network.pingedAddresses.size(), 10u) << "the failures left no second schedule behind";
}

TEST_F(ConnectivityTest, TheConfiguredAddressIsProbedUntilTheHostNameResolves) {
    Start("probe.test");
    RunFor(7);
    EXPECT_EQ(platform.network.pingedAddresses.back(), "192.0.2.1");
    // Once the name resolves, the last address of its list replaces the configured one.
    platform.network.hosts["probe.test"] = {"192.0.2.2", "192.0.2.3"};
    RunFor(10);
    EXPECT_EQ(platform.network.pingedAddresses.back(), "192.0.2.3");
}

} // namespace
} // namespace tarnvale
