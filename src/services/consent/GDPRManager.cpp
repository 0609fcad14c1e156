/*
 * Keeps the bundle's consent state, worked out once at construction and changed when consent is
 * granted.
 */
#include "services/consent/GDPRManager.h"

#include "core/state/Stored.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "services/consent/Consent.h"

namespace tarnvale::inline SDKBundle {
namespace {

const StoredFlag kAgreement{"gdpr_agreement"};

} // namespace

GDPRManager::GDPRManager(GDPRHandler& handler) : handler(handler) {
    // A stored agreement outranks the region, which is looked up just when there is none.
    if (kAgreement.Get())
        userState = GDPRState::CONSENTED;
    else
        userState = Consent::IsInListedRegion() ? GDPRState::NONCONSENTED : GDPRState::NOTCONCERNED;
}

void GDPRManager::GrantConsent() {
    // Stored and flushed before the handler is told, since the handler moves the game on.
    kAgreement.Set(true);
    Platform::Current().store.Flush();
    userState = GDPRState::CONSENTED;
    handler.GrantGDPRConsent();
}

} // namespace tarnvale::inline SDKBundle
