#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

struct TutorialCharcterAnimationWiring {
    Ref<Object> character;
    Ref<Object> shadow;
    /// Marks the top of the move. It is anchored like the character, so that both follow the window.
    Ref<Object> characterUpTarget;
    float minShadowScale = 0.75f;
};

/// Bobs the tutorial's guide up and down over a shadow that shrinks as she rises.
class TutorialCharcterAnimation : public Wired<TutorialCharcterAnimationWiring> {
public:
    using Wired::Wired;

    void OnCreate() override { _characterStartPosition = character->LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override { bobbing.Kill(); }

private:
    void Pose(float height) const;

    Vec3 _characterStartPosition{0};
    Tween bobbing;
};

} // namespace tarnvale
