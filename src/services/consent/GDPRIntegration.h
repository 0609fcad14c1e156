#pragma once

#include "services/consent/Consent.h"
#include "services/consent/SDKBundleManager.h"

namespace tarnvale::inline Sdks_Integration {

/// The gate of the first scene: shows the bundle's dialog while consent is owed, and goes on to the services
/// scene once it is not.
class GDPRIntegration : public SDKBundleProtocol {
public:
    static bool ShouldAskConsent() { return Consent::IsOwed(); }

    void GDPRPopupAccepted() override;

    void OnStart() override;
};

} // namespace tarnvale::inline Sdks_Integration
