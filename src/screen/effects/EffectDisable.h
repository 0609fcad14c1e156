#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace tarnvale {

class Button;
class Image;
class Shine;
class Text;

struct EffectDisableWiring {
    /// The video button. Its shine is on it or below it.
    Ref<Button> button;
    /// Its texts, which take one of the two colours.
    std::vector<Ref<Text>> texts;
    Color enableColor;
    Color disableColor;
    /// Shown while the button cannot be pressed.
    Ref<Image> adsLogo;
    /// A second button that goes with the first.
    Ref<Button> gemIconOnBtn = {};
    /// It pulses between these two scales, each way in `delay` seconds.
    float currentScale = 1;
    float targetScale = 1.05f;
    float delay = 0.5f;
};

/// The look of a video button: dull while it cannot be pressed, shining while it can, and pulsing from the
/// moment that a video is loaded.
class EffectDisable : public Wired<EffectDisableWiring> {
public:
    using Wired::Wired;

    void ButtonActivityOnAds();
    void RewardedBtnAnimation();
    void StopRVBtnAnimation();

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { StopRVBtnAnimation(); }

private:
    Ref<Shine> shine;
    bool isWaitingForVideo = false;
};

} // namespace tarnvale
