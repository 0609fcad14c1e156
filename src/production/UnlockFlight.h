#pragma once

#include <functional>

namespace tarnvale {

class Component;
class Object;

/// Flies the camera to something that is about to be unlocked, then gives the camera back to the player and
/// calls `onArrival`. That call comes on time even if another flight has taken the camera meanwhile.
void FlyToUnlock(Component& caller, const Object& focus, std::function<void()> onArrival);

} // namespace tarnvale
