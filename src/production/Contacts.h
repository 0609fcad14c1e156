#pragma once

#include "engine/physics/Collider.h"

#include <string>

/// The tags that the carriers' sensors look for, and the layers on which rays find things.
namespace tarnvale {

/// On the object of a machine's storage.
inline const std::string kStorageTag = "Storage";
inline const std::string kExportPointTag = "ExportPoint";
inline const std::string kRefineryStorageTag = "RefineryStorage";

inline constexpr LayerMask kGroundLayer = 1 << 0;
inline constexpr LayerMask kTrafficLayer = 1 << 1;
inline constexpr LayerMask kVisitorLayer = 1 << 2;

} // namespace tarnvale
