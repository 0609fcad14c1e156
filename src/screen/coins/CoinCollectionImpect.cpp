/*
 * Keeps a set of coins for reuse and sends them off one by one from a sequence.
 */
#include "screen/coins/CoinCollectionImpect.h"

#include "engine/core/Random.h"

namespace tarnvale {

void CoinCollectionImpect::Spawn() {
    // Only tops the set up, so a second call adds no coins and just puts them back.
    while (std::ssize(allCoins) < numberOfCoins)
        allCoins.emplace_back(Owner().Instantiate(coin, "coin"));
    PositionAtEnd();
}

void CoinCollectionImpect::PositionAtEnd() {
    for (const auto& each : allCoins)
        each->Owner().SetPosition(spawnPosition->Position());
}

void CoinCollectionImpect::Update() {
    if (std::exchange(isTrue, false))
        FallCoins();
}

Sequence CoinCollectionImpect::Fall() {
    constexpr float kFirstWait = 0.05f;
    co_await Seconds(kFirstWait);
    // Counts by index because the list may grow during a wait, which would invalidate an iterator.
    for (std::size_t i = 0; i < allCoins.size(); ++i) {
        allCoins[i]->Owner().SetActive(true);
        co_await Seconds(Random::Effects().Float(minDelayToActive, maxDelayToActive));
        allCoins[i]->MoveToTarget();
    }
}

} // namespace tarnvale
