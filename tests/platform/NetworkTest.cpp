/*
 * Checks that pings and look-ups run in the background and show their results, or the reason for a
 * failure, through Pump.
 */
#include "platform/Eventually.h"
#include "platform/desktop/DesktopNetwork.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

TEST(NetworkTest, PingsAndLookUpsAnswerThroughThePump) {
    DesktopNetwork network;
    const Network::Probe probe = network.Ping("127.0.0.1");
    const Network::Lookup found = network.LookUp("127.0.0.1");
    const Network::Lookup unknown = network.LookUp("");
    // Even an answer that is already in stays hidden until Pump, so this does not depend on
    // timing.
    EXPECT_FALSE(probe->done || found->done || unknown->done);

    ASSERT_TRUE(Eventually([&] {
        network.Pump(0);
        return probe->done && found->done && unknown->done;
    }));
    EXPECT_GT(probe->milliseconds, 0);
    EXPECT_EQ(found->addresses, std::vector<std::string>{"127.0.0.1"});
    EXPECT_TRUE(unknown->addresses.empty());
    EXPECT_NE(unknown->error, "");
}

} // namespace
} // namespace tarnvale
