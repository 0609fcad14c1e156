#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Object.h"
#include "production/refinery/PatrolCane.h"

namespace tarnvale {

/// A fuel can that makes that hop at the end of a station's belt.
Template<PatrolCane> CanTemplate(const MaterialPtr& material, Vec3 jump = Vec3{0});

} // namespace tarnvale
