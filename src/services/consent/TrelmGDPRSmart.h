#pragma once

#include "engine/scene/Object.h"

namespace tarnvale {

struct TrelmGDPRSmartWiring {
    Ref<Object> agreeTermsPanel;
    /// What a refusal shows.
    Ref<Object> dontAgreeAndroid;
};

/// The older two-panel dialog. The first scene holds it only while `Consent::IsOwed()`, and binds its
/// buttons: the link to `Consent::OpenPrivacyLink`, and the refusal panel's way back to `ShowTerms`.
class TrelmGDPRSmart : public Wired<TrelmGDPRSmartWiring> {
public:
    using Wired::Wired;

    void ShowTerms();
    void AgreeToTermsPressed();
    /// Stores nothing, and the game does not go on.
    void DontAgreeToTermsPressed();

    void OnStart() override { ShowTerms(); }
};

} // namespace tarnvale
