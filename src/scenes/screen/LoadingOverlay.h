#pragma once

namespace tarnvale {

class Object;

/// The title screen with its bar and hints, which loads the game scene behind itself.
void BuildLoadingOverlay(Object& root);

} // namespace tarnvale
