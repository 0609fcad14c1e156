#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

#include <deque>

namespace tarnvale {

class Text;

struct CoinsManagerWiring {
    Ref<Text> coinUIText;
    Template<Object> coin;
    Ref<Object> target;
    int maxCoins;
    /// Seconds that a coin flies.
    float minAnimDuration;
    float maxAnimDuration;
    Ease easeType = Ease::InOutQuad;
};

/// A counter of collected coins, and the pool of coins that fly to it. It is not the player's money.
class CoinsManager : public Wired<CoinsManagerWiring> {
public:
    using Wired::Wired;

    int Coins() const { return _c; }
    void SetCoins(int value);
    /// Each coin counts as it arrives. Those that the pool lacks are skipped.
    void Animate(Vec3 collectedCoinPosition, int amount);
    void AddCoins(Vec3 collectedCoinPosition, int amount) { Animate(collectedCoinPosition, amount); }
    void PrepareCoins();

    using Component::Animate;
    void OnCreate() override;

private:
    std::deque<Ref<Object>> coinsQueue;
    Vec3 targetPosition{0};
    int _c = 0;
};

} // namespace tarnvale
