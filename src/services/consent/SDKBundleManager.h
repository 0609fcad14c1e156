#pragma once

#include "engine/scene/Object.h"
#include "services/consent/GDPRController.h"
#include "services/consent/GDPRManager.h"

#include <optional>

namespace tarnvale::inline SDKBundle {

/// The game's side of the consent bundle.
class SDKBundleProtocol : public Component {
public:
    virtual void GDPRPopupAccepted() = 0;
};

struct SDKBundleManagerWiring {
    /// Builds the dialog, with a canvas of its own, in a fresh object at the scene's root.
    Template<GDPRController> dialog;
};

/// The consent bundle: shows its dialog when the gate asks, and passes the acceptance back.
class SDKBundleManager : public Wired<SDKBundleManagerWiring>, public GDPRHandler {
public:
    using Wired::Wired;

    static inline Ref<SDKBundleManager> Instance;

    Ref<SDKBundleProtocol> protocol;

    void ShowGDPR();
    void GrantGDPRConsent() override;

    void OnCreate() override;

private:
    void InitalizeModules();

    std::optional<GDPRManager> gdprManager;
};

} // namespace tarnvale::inline SDKBundle
