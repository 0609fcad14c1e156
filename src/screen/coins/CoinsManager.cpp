/*
 * Coins circulate between a queue of idle ones and their flights, and the counter rises by one at
 * each landing, not at the call.
 */
#include "screen/coins/CoinsManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace tarnvale {

void CoinsManager::SetCoins(int value) {
    _c = value;
    coinUIText->text = std::to_string(value);
}

void CoinsManager::Animate(Vec3 collectedCoinPosition, int amount) {
    // Stops early when the queue runs dry: asked for 7 with 5 idle, it sends 5 and the counter
    // gains 5.
    for (; amount > 0 && !coinsQueue.empty(); --amount) {
        Object& flying = coinsQueue.front()->SetActive(true).SetPosition(collectedCoinPosition);
        coinsQueue.pop_front();
        Tween::Move(flying, targetPosition, Random::Effects().Float(minAnimDuration, maxAnimDuration))
            .With(easeType)
            .OnComplete([this, &flying] {
                coinsQueue.emplace_back(flying.SetActive(false));
                SetCoins(_c + 1);
            });
    }
}

void CoinsManager::PrepareCoins() {
    for (int i = 0; i < maxCoins; ++i)
        coinsQueue.emplace_back(Owner().Instantiate(coin, "coin").SetActive(false));
}

void CoinsManager::OnCreate() {
    // Read once, so a target that moves later is not followed.
    targetPosition = target->Position();
    PrepareCoins();
}

} // namespace tarnvale
