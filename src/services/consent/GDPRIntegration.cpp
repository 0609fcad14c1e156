/*
 * Holds the first scene until consent is settled, then loads the services scene, either directly
 * or after the dialog is accepted.
 */
#include "services/consent/GDPRIntegration.h"

#include "services/ServicesScene.h"
#include "services/ads/AdsManager.h"

namespace tarnvale::inline Sdks_Integration {

void GDPRIntegration::GDPRPopupAccepted() {
    // Stored before the ad network starts, which must not happen while consent is owed.
    Consent::Accept();
    if (AdsManager::instance)
        AdsManager::instance->StartNetwork();
    ServicesScene::LoadInBackground();
}

void GDPRIntegration::OnStart() {
    SDKBundleManager::Instance->protocol = this;
    if (ShouldAskConsent())
        SDKBundleManager::Instance->ShowGDPR();
    else
        ServicesScene::LoadInBackground();
}

} // namespace tarnvale::inline Sdks_Integration
