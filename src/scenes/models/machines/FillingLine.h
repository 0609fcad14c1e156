#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "scenes/models/machines/Rig.h"

namespace tarnvale::Models {

/// The moments of a machine's cycle: the well spurts, a barrel appears under the spout, and it leaves.
inline constexpr float kSpurtTime = 0.04f;
inline constexpr float kFillTime = 0.12f;
inline constexpr float kDeliveryTime = 0.94f;

/// The front of every machine: a pipe from the well to a tank, a spout, and a belt that takes the full barrel
/// away.
struct FillingLine {
    Object& tank;
    MeshRenderer& pipe;
    Object& spout;
    /// Where the barrel stands, on a parent that rides along the belt.
    Object& holder;
    /// The end of the belt.
    Object& exit;
};

/// Adds its motion to the rig's. `oil` is the material of what flows in the pipe.
FillingLine AddFillingLine(Object& parent, Rig& rig, const MaterialPtr& oil);

} // namespace tarnvale::Models
