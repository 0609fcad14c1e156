#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"
#include "production/storages/StorageNew.h"

namespace tarnvale {

struct GameScene;

/// The size of the site's barrels, as a multiple of the model's: 1.4 across and 1.7 high.
inline constexpr float kBarrelScale = 1.3f;

/// The barrel of crude that goes from the machines to the refinery. It stands on its origin.
MeshPtr CrudeBarrel(float scale = kBarrelScale);

/// A block of barrel slots. It fills a layer at a time, from the back.
struct BarrelStack {
    /// The middle of its floor.
    Vec3 base{0};
    /// Along X and along Z.
    int columns;
    int rows;
    int layers = 1;
    /// Whether each layer has one column and one row fewer than the one below.
    bool narrows = false;
    float scale = kBarrelScale;
};

/// Adds the slots and their golden sparkle to `parent`, and returns them ready for a storage:
///
///     wagon.Add<BoggyStorageNew>({...}, AddBarrelStack(game, load, role, {.columns = 2, .rows = 5}));
StorageWiring AddBarrelStack(const GameScene& game, Object& parent, StorageTypeNew role,
                             const BarrelStack& stack);

/// A tag in the world for a count such as "2/5", wide enough for that many digits on either side.
Text& AddBarrelCount(Object& parent, Vec3 at, std::string label, Color color, int digits);

} // namespace tarnvale
