/*
 * Adds a light impact to the shared slider check on every value change, and hands the acceptance
 * to the AdsManager.
 */
#include "services/consent/TrelmGDPR.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"

namespace tarnvale {

void TrelmGDPR::ValueChangeCheck() {
    ConsentSliders::ValueChangeCheck();
    Platform::Current().device.PlayImpact(ImpactFeedback::Light);
}

void TrelmGDPR::btnValidateClicked() {
    AdsManager::instance->GDPRPopupAccepted();
}

} // namespace tarnvale
