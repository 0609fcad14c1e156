#pragma once

#include "screen/effects/Seesaw.h"

namespace tarnvale {

struct TutorialCharcterAnimationWiring {
    Ref<Object> character;
    Ref<Object> shadow;
    /// Marks the top of the move. It is anchored like the character, so that both follow the window.
    Ref<Object> characterUpTarget;
    float minShadowScale = 0.75f;
};

/// Bobs the tutorial's guide up and down over a shadow that shrinks as she rises.
class TutorialCharcterAnimation : public Wired<TutorialCharcterAnimationWiring, Seesaw> {
public:
    using Wired::Wired;

    void OnCreate() override { _characterStartPosition = character->LocalPosition(); }
    void OnEnable() override { ScaleUp(); }

private:
    Tween Up() override { return Move(0, 1); }
    Tween Down() override { return Move(1, 0); }
    Tween Move(float from, float to);
    void Pose(float height) const;

    Vec3 _characterStartPosition{0};
};

} // namespace tarnvale
