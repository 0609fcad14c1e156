/*
 * Treats two sliders as on/off switches: a click flips one, and a value change redraws both fills
 * and decides whether OK can be pressed.
 */
#include "services/consent/ConsentSliders.h"

namespace tarnvale {

void ConsentSliders::OnCreate() {
    for (const Ref<Slider>& slider : {confirmSlider, consentSlider}) {
        // The Ref is captured by copy, because the list looped over is gone before a click comes.
        slider->onClick.Add(*this, [slider] { SliderClick(*slider); });
        slider->onValueChanged.Add(*this, &ConsentSliders::ValueChangeCheck);
    }
    validateBtn->onClick.Add(*this, &ConsentSliders::ValidateClick);
    // The qualified call skips overrides, so a subclass's extra reaction to changes doesn't run at
    // creation.
    ConsentSliders::ValueChangeCheck();
}

void ConsentSliders::ValueChangeCheck() {
    confirmSliderFill->fillAmount = confirmSlider->Value() == 1 ? 1 : 0;
    consentSliderFill->fillAmount = consentSlider->Value() == 1 ? 1 : 0;
    EnableValidateBtn(CheckSliders());
}

void ConsentSliders::SliderClick(Slider& target) {
    target.SetValue(target.Value() == 0 ? 1 : 0);
}

bool ConsentSliders::CheckSliders() const {
    return confirmSlider->Value() == 1 && consentSlider->Value() == 1;
}

void ConsentSliders::EnableValidateBtn(bool enable) {
    if (validateImage)
        validateImage->sprite = enable ? "GDPR/btn_gdpr_ok" : "GDPR/btn_gdpr_ok_grey";
    validateBtn->SetInteractable(enable);
}

} // namespace tarnvale
