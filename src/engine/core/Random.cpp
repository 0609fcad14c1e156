/*
 * Turns a 64-bit counter into repeatable numbers: `Next` advances and scrambles it, and `Int` and
 * `Float` fit the result to a range. The two shared generators start from the same seed but keep
 * separate states, so drawing from one does not shift the other.
 */
#include "engine/core/Random.h"

namespace tarnvale {

Random& Random::Game() {
    static Random game;
    return game;
}

Random& Random::Effects() {
    static Random effects;
    return effects;
}

int Random::Int(int lowest, int highest) {
    if (highest <= lowest)
        return lowest;
    // Widened to 64 bits because the full range of int holds 2^32 values. From -2 to 3 the span is
    // 6, and remainders 0 to 5 give -2 to 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float lowest, float highest) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the fraction runs from 0 to just under 1.
    const float fraction = static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
    return lowest + (highest - lowest) * fraction;
}

// A counter, scrambled. Unlike the standard distributions, it gives the same run with every library.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace tarnvale
