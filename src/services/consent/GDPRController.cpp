#include "services/consent/GDPRController.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "services/consent/Consent.h"

namespace tarnvale::inline SDKBundle {

void GDPRController::OnStart() {
    privatePolicyLink->onClick.Add(*this, Consent::OpenPrivacyLink);
    if (popupTransform)
        SetPopupScaling();
}

void GDPRController::ValidateClick() {
    if (callback)
        callback();
    Owner().Destroy();
}

void GDPRController::SetPopupScaling() {
    // Switching a narrow dialog off and on has its rows laid out afresh.
    const UiRect* rect = popupTransform->Get<UiRect>();
    if (rect && rect->Size().x < Canvas::kLeastSize.x)
        popupTransform->SetActive(false).SetActive(true);
}

} // namespace tarnvale::inline SDKBundle
