/*
 * Makes the reward effects ahead of time, switched off, and files them in the particle manager's
 * lists. A flight is a heap of coins or gems, each with a counter's icon as its destination, and
 * each arrival makes that icon swell. A burst needs no target: its pieces follow a formula of the
 * time since it began, and it switches itself off at the end.
 */
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Motion.h"
#include "scenes/ui/Widgets.h"
#include "screen/coins/CoinMovement.h"
#include "screen/effects/DisableObject.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {
namespace {

using namespace Ui;

constexpr int kFlightsOfAKind = 3;
constexpr int kInAFlight = 12;
constexpr int kInABurst = 16;
constexpr float kBurstSeconds = 1.3f;
constexpr float kGravity = 2600;
constexpr float kBump = 0.22f;
constexpr float kBumpSeconds = 0.16f;

/// An even heap, as the seeds of a sunflower lie.
Vec2 HeapPlace(int index) {
    // Each step turns by 2.4 radians, close to the golden angle, and the distance grows with the
    // square root, so the pieces are spread evenly. Index 0 lies in the centre, 4 at 116 and 11 at
    // about 192.
    const float angle = 2.4f * static_cast<float>(index);
    return Vec2(std::cos(angle), std::sin(angle)) * (58 * std::sqrt(static_cast<float>(index)));
}

/// The counter's icon swells a little at each coin that reaches it, from its own size each time.
void Bump(Object& icon) {
    // Coins can land closer together than the 0.16 seconds that a swell lasts. Without the reset,
    // each punch would start from a half-swollen icon and the size could drift.
    Tween::KillAll(icon.SetLocalScale(1));
    Tween::PunchScale(icon, Vec3(kBump), kBumpSeconds);
}

// They arrive while the counter counts up, which it starts to do about a second after the reward.
Object& AddFlight(Object& layer, const Sprite& sprite, Object& counter, Vec2 from) {
    Object& flight = AddGroup(layer, sprite + " flight", At(from, {0, 0})).SetActive(false);
    std::vector<Ref<CoinsMove>> coins;
    for (int i = 0; i < kInAFlight; ++i) {
        auto& coin = AddPicture(flight, At(HeapPlace(i), {104, 104}), sprite)
                         .Owner()
                         .Add<CoinsMove>({.destination = counter});
        coin.onArrived.Add(counter, [&counter] { Bump(counter); });
        coins.emplace_back(coin);
    }
    flight.Add<CoinMovement>({.coins = coins, .startSpeed = 700, .addSpeed = 55});
    return flight;
}

// The random values are drawn once, at building, so a burst looks the same each time it plays. The
// generator is shared, which makes the bursts differ from one another.
Object& AddBurst(Object& layer, Vec2 from, Random& random) {
    Object& burst = AddGroup(layer, "burst", At(from, {0, 0})).SetActive(false);
    for (int i = 0; i < kInABurst; ++i) {
        const Vec2 velocity{random.Float(-520, 520), random.Float(500, 1500)};
        const float spin = random.Float(-400, 400);
        const Vec2 size(random.Float(56, 96));
        // Indices 0, 3, 6, 9, 12 and 15 become sparkles, so 16 pieces make 6 sparkles and 10
        // coins.
        Image& piece = i % 3 ? AddPicture(burst, At({0, 0}, size), "coin")
                             : AddPicture(burst, At({0, 0}, size), "sparkle", Palette::kYellow.Lighter(0.5f));
        // Position is v * t - g * t * t / 2, worked out afresh from the time, so a replay needs no
        // reset. A piece that starts upwards at 1000 peaks at about 192 after 0.38 seconds and is
        // 897 below its start at 1.3. The values are captured by copy, as they go out of scope
        // with each turn of the loop.
        piece.Owner().Add<Motion>([=](Object& object, float seconds) {
            object.SetLocalPosition({(velocity - Vec2(0, kGravity * seconds / 2)) * seconds, 0})
                .SetLocalRotation(Euler({0, 0, spin * seconds}))
                .SetLocalScale(1 - glm::smoothstep(0.6f * kBurstSeconds, kBurstSeconds, seconds));
        });
    }
    // The pieces start to shrink at 0.78 seconds and reach zero at 1.3, just when the burst is
    // switched off, so none vanishes at full size.
    burst.Add<DisableObject>({.deactiveTime = kBurstSeconds});
    return burst;
}

} // namespace

void BuildFlights(GameScene& game) {
    ParticleManager& particles = *game.particles;
    Random random;
    for (const Vec2 from : {Vec2(0, -120), Vec2(-260, -220), Vec2(260, -220)})
        particles.coinsParticles.emplace_back(AddBurst(game.rewards, from, random));
    // Coins and gems get equal numbers of flights, each kind aimed at its own counter's icon, so
    // both icons must have been built by now.
    for (int i = 0; i < kFlightsOfAKind; ++i) {
        particles.moveAbleCoins.emplace_back(AddFlight(game.rewards, "coin", *game.moneyIcon, {-60, -180}));
        particles.moveAbleGems.emplace_back(AddFlight(game.rewards, "gem", *game.gemIcon, {60, -60}));
    }
}

} // namespace tarnvale
