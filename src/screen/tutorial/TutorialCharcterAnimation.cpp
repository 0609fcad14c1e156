/*
 * Moves the guide between her resting place and a marker above it. Up and Down run the same tween
 * in opposite directions, and Pose turns its value, from 0 to 1, into a height and a shadow size.
 */
#include "screen/tutorial/TutorialCharcterAnimation.h"

#include "screen/main/GamePlayGuiNew.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale {
namespace {

float MoveSeconds() {
    const Ref<GamePlayGuiNew>& gui = GamePlayGuiNew::Instance;
    return gui && gui->gameTutorialLatest ? gui->gameTutorialLatest->infoPanelAnimTime
                                          : GameTutorialLatestWiring::kDefaultAnimTime;
}

} // namespace

Tween TutorialCharcterAnimation::Move(float from, float to) {
    return Tween::Value(*this, from, to, MoveSeconds(), [this](float height) { Pose(height); })
        .With(Ease::Linear);
}

void TutorialCharcterAnimation::Pose(float height) const {
    // Going back to the start first keeps the steps from adding up. From y 100 to a target of 140,
    // a height of 0.5 gives 120, and a least shadow scale of 0.75 gives 0.875.
    Vec3 position = character->SetLocalPosition(_characterStartPosition).Position();
    position.y = glm::mix(position.y, characterUpTarget->Position().y, height);
    character->SetPosition(position);
    shadow->SetLocalScale(glm::mix(1.f, minShadowScale, height));
}

} // namespace tarnvale
