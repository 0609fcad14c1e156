#pragma once

#include "engine/math/Color.h"
#include "scenes/models/machines/Motions.h"

/// The oil machines. Each stands on a plot 12 square about its origin, shows its best side to the south,
/// and leaves the front third of its floor to the filling line.
namespace tarnvale::Models {

inline constexpr int kRigStyles = 3;

/// A machine's model, and what the scene needs to know to put it to work.
struct Rig {
    /// The height on which the filling line stands.
    float floor;
    /// Where the oil comes out of the floor, as (x, z), and where it spurts.
    Vec2 well;
    Vec3 gush;
    /// The colour of its tank and its storage.
    Color trim;
    Motions motions = {};
    /// The fastest points, which draw streaks during a boost.
    std::vector<Ref<Object>> tips = {};
};

/// A red nodding donkey; a blue one with a bowed beam and a flywheel; a silver one with two heads.
Rig AddPumpJack(Object& parent, int style);
/// A timber tower; a red and white steel one; a silver spire in floating rings.
Rig AddDerrick(Object& parent, int style);
/// A platform on piles; a jack-up barge with a crane; a floating one with a helipad and a flare.
Rig AddPlatform(Object& parent, int style);

} // namespace tarnvale::Models
