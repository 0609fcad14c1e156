#pragma once

#include <cstdint>

namespace tarnvale {

/// A repeatable run of random numbers. The rules draw from `Game()`. Effects draw from `Effects()` and
/// scenery from runs of its own, so that they never change what the game deals.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    static Random& Game();
    static Random& Effects();

    /// A whole number from `lowest` to `highest`, both included. An empty range gives `lowest`.
    int Int(int lowest, int highest);
    float Float(float lowest = 0, float highest = 1);
    /// One entry of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Int(0, static_cast<int>(list.size()) - 1)];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

} // namespace tarnvale
