#pragma once

namespace tarnvale {

class Object;

/// The consent gate and the ad coordinator. It leads to the services scene.
void BuildFirstScene(Object& root);
/// What lasts for the whole launch, and the loading overlay, which loads the game scene.
void BuildServicesScene(Object& root);
/// Where prestige leads. It loads the game scene again and deletes nothing.
void BuildResetScene(Object& root);

} // namespace tarnvale
