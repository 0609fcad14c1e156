/*
 * Adds small looping effects to interface objects, mostly by wiring a ready-made component with
 * its timings. The coin stream takes two components: one holds the row of coins and its settings,
 * and Pouring restarts it when the stream is shown and clears it when it is hidden.
 */
#include "scenes/ui/Effects.h"

#include "engine/tween/Tween.h"
#include "scenes/ui/Widgets.h"
#include "screen/coins/CoinCollectionImpect.h"
#include "screen/effects/PlayShinyEffect.h"
#include "screen/effects/QuiverCustomAnimation.h"
#include "screen/effects/TweenerScript.h"
#include "screen/effects/TweenerThingsScript.h"

namespace tarnvale::Ui {
namespace {

constexpr float kSwellSeconds = 0.55f;

/// Starts the row of coins on its object afresh whenever that is shown.
class Pouring : public Component {
public:
    void OnEnable() override {
        auto& row = *Owner().Get<CoinCollectionImpect>();
        row.Spawn();
        row.isTrue = true;
    }

    // Coins in flight are switched off and their tweens killed, so none goes on moving while
    // hidden or turns up halfway at the next showing.
    void OnDisable() override {
        for (const auto& coin : Owner().Children())
            Tween::KillAll(coin->SetActive(false));
    }
};

} // namespace

Component& AddPulse(Object& object, float swell) {
    return object.Add<TweenerThingsScript>(
        {.upScale = Vec3(1 + swell), .downScale = Vec3(1), .time = kSwellSeconds});
}

void AddBob(Object& object, float reach, float period) {
    // A period is one rise and one fall, so each takes half: one second by default.
    object.Add<TweenerScript>({.upScale = reach, .downScale = 0, .time = period / 2});
}

Component& AddShine(Object& face) {
    return face.Add<PlayShinyEffect>(
        {.effect = face.Add<Shine>(), .duration = 0.8f, .startDelay = 0.4f, .delay = 1.8f});
}

void AddSparkles(Object& parent, std::initializer_list<Vec3> sparkles) {
    for (const Vec3 sparkle : sparkles)
        AddPicture(parent, At(Vec2(sparkle), Vec2(sparkle.z)), "sparkle")
            .Owner()
            .Add<QuiverCustomAnimation>({});
}

void AddCoinStream(Object& parent, Object& source, Object& target) {
    // Keeps a reference to `target` for as long as the stream can make coins, so the target must
    // live as long as the stream.
    const auto coin = [&target](Object& fresh) -> CoinMoveToTarget& {
        // Switched off from the start, so a fresh coin stays unseen until the row releases it.
        AddPicture(fresh.SetActive(false), At({0, 0}, {84, 84}), "coin");
        return fresh.Add<CoinMoveToTarget>({.targetPosition = target, .delay = 0.35f});
    };
    Object& stream = AddGroup(parent, "coin stream");
    stream.Add<CoinCollectionImpect>({.coin = coin,
                                      .spawnPosition = source,
                                      .numberOfCoins = 8,
                                      .minDelayToActive = 0.06f,
                                      .maxDelayToActive = 0.12f});
    // Added after the row, because its OnEnable looks the row up on the same object.
    stream.Add<Pouring>();
}

} // namespace tarnvale::Ui
