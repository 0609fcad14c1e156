/*
 * Runs an endless chain: each tween's completion calls PlayNext, which pops the item at the index
 * and moves the index on.
 */
#include "screen/effects/GradualUiPopUp.h"

namespace tarnvale {

void GradualUiPopUp::Reset() {
    // Killed first, or the old tween could go on scaling an item after its reset.
    pop.Kill();
    for (const auto& item : popUpTransforms)
        item->SetLocalScale(1);
    _popIndex = 0;
}

void GradualUiPopUp::PlayNext() {
    constexpr float kPopScale = 1.1f;
    if (popUpTransforms.empty())
        return;
    Object& item = popUpTransforms[_popIndex]->SetLocalScale(kPopScale);
    pop = Tween::Scale(item, 1, duration).With(Ease::Linear).OnComplete([this] { PlayNext(); });
    // With three items the index runs 0, 1, 2, 0.
    _popIndex = (_popIndex + 1) % popUpTransforms.size();
}

void GradualUiPopUp::OnEnable() {
    Reset();
    PlayNext();
}

} // namespace tarnvale
