/*
 * Checks each frame until a video is loaded, then sets the look a last time and rests. A change in
 * whether the button can be pressed starts the checks again.
 */
#include "screen/effects/EffectDisable.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shine.h"
#include "engine/ui/Text.h"
#include "services/ads/AdsManager.h"

namespace tarnvale {

void EffectDisable::ButtonActivityOnAds() {
    const bool isReady = button->IsInteractable();
    isReady ? RewardedBtnAnimation() : StopRVBtnAnimation();
    if (shine)
        shine->SetEnabled(isReady);
    for (const auto& text : texts)
        text->color = isReady ? enableColor : disableColor;
    adsLogo->Owner().SetActive(!isReady);
    if (gemIconOnBtn)
        gemIconOnBtn->SetInteractable(isReady);
}

void EffectDisable::RewardedBtnAnimation() {
    Tween::Scale(button->Owner(), targetScale, delay).With(Ease::Linear).Looping(Loop::BackAndForth);
}

void EffectDisable::StopRVBtnAnimation() {
    // The pulse loops without end, so it must be killed before the scale is put back, or it would
    // overwrite it.
    Tween::KillAll(button->Owner());
    button->Owner().SetLocalScale(currentScale);
}

void EffectDisable::OnCreate() {
    if (const auto shines = button->Owner().GetAll<Shine>(); !shines.empty())
        shine = shines.front();
}

void EffectDisable::OnEnable() {
    isWaitingForVideo = true;
    // The shop stays open through a video, and a button may be enabled a moment after its video has loaded.
    Listen(button->onInteractableChanged, [this](bool) { isWaitingForVideo = true; });
}

void EffectDisable::Update() {
    if (!isWaitingForVideo)
        return;
    // Having no ads manager counts as still waiting.
    isWaitingForVideo = !AdsManager::instance || !AdsManager::instance->_isAdLoaded;
    ButtonActivityOnAds();
    // The call above starts the pulse whenever the button can be pressed, so it is stopped again
    // here while no video is loaded. It must come second; only the frame that finds the video
    // leaves the pulse running.
    if (isWaitingForVideo)
        StopRVBtnAnimation();
}

} // namespace tarnvale
