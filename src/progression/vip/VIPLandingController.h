#pragma once

#include "progression/vip/VipScript.h"

namespace tarnvale {

struct VIPLandingControllerWiring {
    Ref<VipScript> vipScript;
    Ref<ParticleSystem> smoke;
};

/// Hears the end of the visitor's landing, and raises the stage.
class VIPLandingController : public Wired<VIPLandingControllerWiring> {
public:
    using Wired::Wired;

    void Landed();

private:
    void RaiseStage(std::size_t part);
};

} // namespace tarnvale
