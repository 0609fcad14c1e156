/*
 * Switches between a terms panel and a refusal panel so that one shows at a time. Agreeing passes
 * the acceptance to the AdsManager and removes the dialog; refusing just swaps panels.
 */
#include "services/consent/TrelmGDPRSmart.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ads/AdsManager.h"

namespace tarnvale {

void TrelmGDPRSmart::ShowTerms() {
    agreeTermsPanel->SetActive(true);
    dontAgreeAndroid->SetActive(false);
}

void TrelmGDPRSmart::AgreeToTermsPressed() {
    AdsManager::instance->GDPRPopupAccepted();
    Platform::Current().device.PlayImpact(ImpactFeedback::Light);
    Owner().Destroy();
}

void TrelmGDPRSmart::DontAgreeToTermsPressed() {
    agreeTermsPanel->SetActive(false);
    dontAgreeAndroid->SetActive(true);
}

} // namespace tarnvale
