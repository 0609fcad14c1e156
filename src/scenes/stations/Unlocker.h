#pragma once

#include "production/stations/PatrolStation.h"
#include "production/stations/PsUnLocker.h"
#include "scenes/site/SiteLayout.h"

namespace tarnvale {

/// What sells a station: its price sign, and the camera point and hand of its tour. The first station is the
/// tutorial's, which has a tour of its own.
PsUnLocker& AddUnlocker(Object& parent, const Site::StationPlan& plan, PatrolStation& station, bool isFirst);

} // namespace tarnvale
