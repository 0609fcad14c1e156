#pragma once

#include "engine/graphics/Material.h"
#include "engine/path/Path.h"
#include "engine/scene/Object.h"

#include <vector>

namespace tarnvale {

struct GameScene;
inline namespace TapEffect {
class TapEffectsUpdated;
}

/// Lays conveyor belts. They branch like a tree, and a stretch that several share is laid once.
class Belts {
public:
    explicit Belts(GameScene& game);

    /// Lays what is still missing of a belt, switched off. Switching the result on shows the whole belt.
    Object& Lay(const Path& belt);

private:
    struct Stretch {
        Ref<Object> object;
        Vec3 end;
        /// How many stretches start at its end.
        int branches = 0;
    };

    Object& AddStretch(const Path& belt, float from, float to, float lift);

    Object& parent;
    TapEffectsUpdated& tapBoost;
    MaterialPtr band;
    MaterialPtr arrows;
    std::vector<Stretch> stretches;
};

} // namespace tarnvale
