#pragma once

#include "screen/coins/CoinMoveToTarget.h"

namespace tarnvale {

struct CoinCollectionWiring {
    Template<CoinMoveToTarget> coin;
    Ref<Object> spawnPosition;
    int numberOfCoins;
    /// Seconds from one coin to the next.
    float minDelayToActive;
    float maxDelayToActive;
};

/// A row of coins that appear one after another and fly to their target.
class CoinCollectionImpect : public Wired<CoinCollectionWiring> {
public:
    using Wired::Wired;

    /// Set, it lets the coins fall in the next frame.
    bool isTrue = false;

    void Spawn();
    void FallCoins() { Run(Fall()); }
    /// Puts the coins back where they start.
    void PositionAtEnd();

    void Update() override;

private:
    Sequence Fall();

    std::vector<Ref<CoinMoveToTarget>> allCoins;
};

} // namespace tarnvale
