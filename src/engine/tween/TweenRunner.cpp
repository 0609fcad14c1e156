#include "engine/tween/TweenRunner.h"

#include "engine/core/Errors.h"

#include <cmath>

namespace tarnvale {
namespace {

/// Frames that add up to a tween's length must end it, however they were rounded.
constexpr double kRoundingSlack = 1e-5;

/// How far through its current pass a tween is after so many passes.
float Fraction(const TweenState& tween, double passes, bool isOver) {
    const double pass = isOver ? tween.times - 1 : std::floor(passes);
    const double within = isOver ? 1 : passes - pass;
    const bool isReturning = tween.loop == Loop::BackAndForth && std::fmod(pass, 2) >= 1;
    return static_cast<float>(isReturning ? 1 - within : within);
}

} // namespace

std::weak_ptr<TweenState> TweenRunner::Add(TweenState tween) {
    return tweens.emplace_back(std::make_shared<TweenState>(std::move(tween)));
}

void TweenRunner::Step(float seconds) {
    // By index, since a callback may add tweens; those wait for the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState& tween = *tweens[i];
        tween.elapsed += seconds;
        if (tween.IsLive() && tween.elapsed >= 0)
            Errors::Guard(tween.target.Get(), [&] { Advance(tween); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsLive(); });
}

void TweenRunner::KillAll(const Tracked& target) {
    for (const auto& tween : tweens)
        if (tween->target.Get() == &target)
            tween->ended = true;
}

void TweenRunner::Advance(TweenState& tween) {
    const bool isEndless = tween.times == Tween::kForever;
    const bool isOver = !(tween.seconds > 0) ||
                        (!isEndless && tween.elapsed + kRoundingSlack >= double{tween.seconds} * tween.times);
    // Ended before its callbacks run, so that one that throws cannot keep it alive.
    tween.ended = isOver;

    if (!tween.apply) {
        tween.apply = tween.begin();
        if (tween.onStart)
            tween.onStart();
    }
    tween.apply(Eased(tween.ease, Fraction(tween, isOver ? 0 : tween.elapsed / tween.seconds, isOver)));
    if (isOver && tween.onComplete)
        tween.onComplete();
}

} // namespace tarnvale
