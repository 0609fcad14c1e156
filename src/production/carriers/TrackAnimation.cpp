/*
 * Sets the object at its start height and tweens it back to where it was placed, then shows the
 * particle, if any.
 */
#include "production/carriers/TrackAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

void TrackAnimation::OnCreate() {
    const Vec3 rest = Owner().Position();
    Owner().SetPosition({rest.x, startValueY, rest.z});
    Tween::Move(Owner(), Axis::Y, rest.y, speed).OnComplete([this] {
        if (poofParticle)
            poofParticle->SetActive(true);
    });
}

} // namespace tarnvale
