#pragma once

#include "scenes/models/machines/Motions.h"

/// The giants that cover the machines during the super booster.
namespace tarnvale::Models {

struct SuperRig {
    /// Hangs from its origin, and is let down once the giant has landed.
    Ref<Object> tool;
    /// Where the barrel cannon is mounted, and where the oil spurts.
    Vec3 turret;
    Vec3 gush;
    Motions motions = {};
};

/// A six-legged walker that hammers with a great auger.
SuperRig AddDrillCrab(Object& parent);
/// A crawler that digs with a bucket wheel.
SuperRig AddWheelDigger(Object& parent);
/// A floating sphere that drinks through two pipes.
SuperRig AddSiphon(Object& parent);

/// The hole that a giant on dry ground digs in.
Object& AddCrater(Object& parent, const SuperRig& rig);

inline constexpr float kCannonLength = 4.4f;
/// It fires along its +Z.
Object& AddBarrelCannon(Object& parent);

} // namespace tarnvale::Models
