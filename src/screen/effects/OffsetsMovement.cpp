#include "screen/effects/OffsetsMovement.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tarnvale {

void OffsetsMovement::OnStart() {
    rend = Owner().Get<MeshRenderer>();
}

// The texture repeats, so whole lengths are dropped before they cost precision.
void OffsetsMovement::Update() {
    rend->OwnMaterial().textureOffset = {0, -static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1))};
}

} // namespace tarnvale
