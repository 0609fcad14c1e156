#pragma once

#include <malloc.h>

#include <chrono>

namespace tarnvale {

/// The real seconds that `work` takes.
template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// What the process has allocated and not yet freed.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

} // namespace tarnvale
