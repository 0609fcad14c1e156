#include "progression/daily/PlayClaimAnimation.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace tarnvale {

void PlayClaimAnimation::OnEnable() {
    Tween::KillAll(*tick);
    Tween::Scale(tick->SetLocalScale(0), 1, 0.5f).With(Ease::OutBounce);
}

} // namespace tarnvale
