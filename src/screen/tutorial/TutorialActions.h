#pragma once

#include "engine/scene/Object.h"

/// What both tutorials do in the same way.
namespace tarnvale::TutorialActions {

enum class Upgrade { Speed, Capacity, Profit };

/// What a new player is given, and what each first upgrade costs.
inline constexpr double kGift = 500;
inline constexpr float kOverlaySoundDelay = 0.3f;

/// Buys through the main screen. A tutorial goes on whether or not the purchase is made, and the first one
/// hires the first machine, so a price that the balance does not cover is made a present of.
void Buy(Upgrade upgrade);

/// Shows a panel, and its button once there has been time to read it.
void ShowWithSkipButton(Component& tutorial, Object& panel, Object& skipButton);
void ShowWelcome(Component& tutorial, Object& panel, Object& skipButton);
/// Shows the level button and the overlay that points at it.
void ShowLevelUp(Component& tutorial, Object& overlay);
void PlaySoundAfter(Component& tutorial, float seconds);

} // namespace tarnvale::TutorialActions
