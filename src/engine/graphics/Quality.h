#pragma once

#include "engine/core/Ambient.h"

#include <algorithm>

namespace tarnvale {

/// The render quality. The renderer says what each level means; 0 is the lowest.
class Quality : public Ambient<Quality> {
public:
    static constexpr int kLevels = 6;

    int Level() const { return level; }
    void SetLevel(int value) { level = std::clamp(value, 0, kLevels - 1); }

private:
    int level = kLevels - 3;
};

} // namespace tarnvale
