#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Late.h"
#include "engine/graphics/ParticleSystem.h"
#include "services/ads/RewardButton.h"

#include <array>

namespace tarnvale {

class VIPCharacterMove;

struct VipScriptWiring {
    Ref<Object> vipObject;
    Ref<Object> chestObject;
    /// Shown once a visit has ended.
    Ref<Object> vipImage = {};
    /// With the states "Idle", "Walk" and "Waving".
    Ref<Animator> vipAnimator;
    /// With "VipLanding", whose last event calls `VIPLandingController::Landed`, and "LandingAnimation".
    Ref<Animator> landingAnimator;
    Ref<ParticleSystem> vipObjectParticle;
    Ref<ParticleSystem> chestParticle;
    Ref<VIPCharacterMove> characterMove;
    /// The walker's local position between visits, and so during the landing.
    Vec3 characterInitialPos;
    /// After the landing the two parts rise in turn from scale 1 to these heights, and then this pops up.
    Ref<Object> stageToPop;
    std::array<Ref<Object>, 2> stageToScale;
    std::array<float, 2> stageYScale;
};

/// The visitor, who lands now and then, walks onto a stage and waves until tapped. It sits on their
/// root, which is made before the walker.
class VipScript : public Wired<VipScriptWiring> {
public:
    using Wired::Wired;

    /// The offer's video button. A visit waits until it has a video.
    Late<RewardButton> vipRvCollectButton;

    bool canClick = false;
    /// A visit is under way, and the schedule waits.
    bool showBooster = false;

    void ShowVip();
    /// Sets the visitor walking.
    void Landed();
    void VIPIdle();
    void ReachedOnStage();
    /// Takes the visitor off the stage and opens the offer, once in a visit.
    void ShowPopUp();
    /// The same at any time, leaving the stage's parts raised.
    void PopUpCallFromButton();
    /// Ends the visit.
    void NoThanks();

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void OpenOffer();
    void HideVisitor();
    void ResetStage();

    /// Seconds to the next visit.
    float _time = 0;
};

} // namespace tarnvale
