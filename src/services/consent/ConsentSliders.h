#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace tarnvale {

struct ConsentSlidersWiring {
    Ref<Slider> confirmSlider;
    Ref<Slider> consentSlider;
    Ref<Image> confirmSliderFill;
    Ref<Image> consentSliderFill;
    Ref<Button> validateBtn;
    /// The OK button's face, three times as wide as it is high. It is given a green or a grey picture.
    Ref<Image> validateImage = {};
};

/// A consent dialog whose OK button waits for two sliders. It binds the sliders and the button itself.
class ConsentSliders : public Wired<ConsentSlidersWiring> {
public:
    using Wired::Wired;

    void OnCreate() override;

protected:
    virtual void ValueChangeCheck();
    virtual void ValidateClick() = 0;

private:
    static void SliderClick(Slider& target);
    bool CheckSliders() const;
    void EnableValidateBtn(bool enable);
};

} // namespace tarnvale
