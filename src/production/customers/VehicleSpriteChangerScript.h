#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

#include <vector>

namespace tarnvale {

struct VehicleSpriteChangerWiring {
    Ref<Image> spriteRend;
    Sprite lowFuelSprite;
    std::vector<Sprite> possibleHappySprites;
    std::vector<Sprite> possibleSadSprites;
    /// The scales of the bubble's object, grown and shrunk.
    Vec3 _upScale{1};
    Vec3 _downScale{0};
    /// The seconds that it takes to grow or shrink, and that a passing mood stays.
    float _time = 0.3f;
    float _delay = 1;
    Ease _easeType = Ease::OutBack;
};

/// The bubble that shows a customer's mood.
class VehicleSpriteChangerScript : public Wired<VehicleSpriteChangerWiring> {
public:
    using Wired::Wired;

    enum class CurrentState { Happy, Sad, Angry, LowFuel };

    CurrentState currentState = CurrentState::LowFuel;

    /// Low fuel stays; the other moods pass.
    void ChangeSprite(CurrentState state);
    void SetSelf(bool shown);
    void EnableDisable(bool shown) { SetSelf(shown); }

    void OnStart() override { ChangeSprite(currentState); }

private:
    const Sprite& SpriteFor(CurrentState state) const;
};

} // namespace tarnvale
