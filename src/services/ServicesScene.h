#pragma once

/// The scene that holds the services. Both the consent gate and the ad coordinator ask for it; it loads for
/// whichever asks first, so that a launch is counted once.
namespace tarnvale::ServicesScene {

inline constexpr const char* kName = "singletonScene";

void Load();
void LoadInBackground();

} // namespace tarnvale::ServicesScene
