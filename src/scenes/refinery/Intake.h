#pragma once

namespace tarnvale {

class Object;
class RefineryStorageNew;

/// The hopper beside the track, with its trigger over the loop, and the bunker under the helicopters.
RefineryStorageNew& AddIntake(Object& refinery);

} // namespace tarnvale
