#pragma once

#include "services/consent/ConsentSliders.h"

namespace tarnvale::inline SDKBundle {

struct GDPRControllerWiring {
    /// It binds this itself.
    Ref<Button> privatePolicyLink;
    /// The dialog's rectangle, below this component's object.
    Ref<Object> popupTransform = {};
};

/// The consent bundle's dialog: `Add<GDPRController>({...}, ConsentSlidersWiring{...})`.
class GDPRController : public Wired<GDPRControllerWiring, ConsentSliders> {
public:
    using Wired::Wired;

    /// What OK does before the dialog goes.
    void SetClickCallback(std::function<void()> behaviour) { callback = std::move(behaviour); }

    void OnStart() override;

private:
    void ValidateClick() override;
    void SetPopupScaling();

    std::function<void()> callback;
};

} // namespace tarnvale::inline SDKBundle
