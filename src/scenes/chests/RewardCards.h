#pragma once

#include "progression/chests/CardPropertiesBase.h"

namespace tarnvale {

/// The face of one of a chest's cards. It starts off.
CardPropertiesBase& AddRewardCard(Object& parent, CardType type);
/// A card that lies face down and askew. It starts off.
Object& AddRestingCard(Object& parent, float degrees);

} // namespace tarnvale
