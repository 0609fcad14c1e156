/*
 * Links the dialog to the gate: OK calls GrantConsent on the GDPRManager, which calls back
 * GrantGDPRConsent here, and that tells the protocol. The gate must set protocol before it shows
 * the dialog, or the acceptance stops here.
 */
#include "services/consent/SDKBundleManager.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Survivor.h"

namespace tarnvale::inline SDKBundle {

void SDKBundleManager::ShowGDPR() {
    GDPRController& shown = Scenes::Current().Root().Instantiate(dialog, "GDPR/GDPRCanvas");
    shown.SetClickCallback([this] { gdprManager->GrantConsent(); });
    shown.Owner().BringToFront();
}

void SDKBundleManager::GrantGDPRConsent() {
    if (protocol)
        protocol->GDPRPopupAccepted();
}

void SDKBundleManager::OnCreate() {
    if (SurviveIfFirst(Instance, *this))
        InitalizeModules();
}

void SDKBundleManager::InitalizeModules() {
    gdprManager.emplace(static_cast<GDPRHandler&>(*this));
}

} // namespace tarnvale::inline SDKBundle
