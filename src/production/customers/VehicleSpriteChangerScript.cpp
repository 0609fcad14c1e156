/*
 * Shows a mood by choosing its picture and replacing whatever scaling the bubble was doing. Low
 * fuel grows from the present scale and stays, while the other moods start shrunk and shrink again
 * after a delay.
 */
#include "production/customers/VehicleSpriteChangerScript.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

void VehicleSpriteChangerScript::ChangeSprite(CurrentState state) {
    currentState = state;
    spriteRend->sprite = SpriteFor(state);
    // A shrink left over from the last mood would otherwise work against the new growth.
    Tween::KillAll(Owner());
    const Tween growing = Tween::Scale(Owner(), _upScale, _time).With(_easeType);
    if (state == CurrentState::LowFuel)
        return;
    Owner().SetLocalScale(_downScale);
    growing.OnComplete([this] { Tween::Scale(Owner(), _downScale, _time).Delayed(_delay); });
}

void VehicleSpriteChangerScript::SetSelf(bool shown) {
    Owner().SetActive(shown);
}

const Sprite& VehicleSpriteChangerScript::SpriteFor(CurrentState state) const {
    switch (state) {
    case CurrentState::Happy:
        return Random::Game().Pick(possibleHappySprites);
    case CurrentState::Sad:
        return Random::Game().Pick(possibleSadSprites);
    case CurrentState::Angry:
        // Takes the first sad picture, so an empty list throws here.
        return possibleSadSprites.at(0);
    default:
        return lowFuelSprite;
    }
}

} // namespace tarnvale
