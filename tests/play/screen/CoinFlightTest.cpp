/*
 * Grants money and then gems, and follows the coins frame by frame to the counter they fly to. One
 * lambda holds the whole check, so both rewards meet the same demands on swelling, settling,
 * hiding the coins and buzzing.
 */
#include "core/money/Money.h"
#include "play/GameFixture.h"
#include "screen/coins/CoinsMove.h"
#include "screen/payouts/ParticleManager.h"

#include <algorithm>

namespace tarnvale {
namespace {

using CoinFlightTest = GameFixture;

/// The coins of every flight of a kind.
std::vector<CoinsMove*> Coins(const std::vector<Ref<Object>>& flights) {
    std::vector<CoinsMove*> coins;
    for (const auto& flight : flights)
        std::ranges::copy(flight->GetAll<CoinsMove>(), std::back_inserter(coins));
    return coins;
}

TEST_F(CoinFlightTest, ARewardFliesToItsCounterWhichSwellsAtEachArrivalAndSettles) {
    Start(Preset::Played);
    const ParticleManager& particles = *ParticleManager::Instance;
    // An ASSERT in here leaves just the lambda, so the gems are still tried when the money fails.
    // The check for no coins also keeps the division by flights.size() from meeting zero.
    const auto reward = [&](const std::vector<Ref<Object>>& flights, auto grant) {
        const std::vector<CoinsMove*> coins = Coins(flights);
        ASSERT_FALSE(coins.empty());
        Object& counter = *coins[0]->destination;
        player.device.vibrations.clear();
        grant();
        // The peak has to be gathered along the way, since the counter is back at scale 1 by the
        // last frame.
        float largest = 1;
        for (int frame = 0; frame < 180; ++frame) {
            player.Frame();
            largest = std::max(largest, counter.LocalScale().x);
        }
        EXPECT_GT(largest, 1.1f);
        EXPECT_FLOAT_EQ(counter.LocalScale().x, 1);
        EXPECT_TRUE(
            std::ranges::none_of(coins, [](const CoinsMove* coin) { return coin->Owner().IsActive(); }));
        // Each coin of the one flight buzzes as it lands.
        const auto landings = std::ranges::count(player.device.vibrations, 2);
        // Takes the flights of a kind to hold equally many coins: 30 coins in 3 flights would mean
        // 10 landings.
        EXPECT_EQ(landings, static_cast<long>(coins.size() / flights.size()));
    };
    reward(particles.moveAbleCoins, [&] { Economy().UpdateMoneyInterval(Money(1000)); });
    reward(particles.moveAbleGems, [&] { Economy().UpdateDiamondsInterval(5); });
}

} // namespace
} // namespace tarnvale
