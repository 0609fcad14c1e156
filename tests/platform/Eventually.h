#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tarnvale {

/// Asks again and again until another thread or process has made it true. False if that never happens.
inline bool Eventually(const std::function<bool()>& isTrue) {
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + 30s; steady_clock::now() < giveUp;) {
        if (isTrue())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

} // namespace tarnvale
