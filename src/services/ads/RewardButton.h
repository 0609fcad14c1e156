#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "services/ads/RewardType.h"

namespace tarnvale::inline Sdks_Integration {

struct RewardButtonWiring {
    RewardType myRewardType;
    Ref<Button> myButton;
    /// With no video to show, it hides its object instead of greying the button.
    bool enableDisable = false;
};

/// A button that offers a reward for watching a video, and grants it afterwards.
class RewardButton : public Wired<RewardButtonWiring> {
public:
    using Wired::Wired;

    /// A video was available when the ad coordinator last looked.
    bool rvLoaded = false;

    /// The scene binds the button's click to this.
    void WatchRewardedVideo();
    void EnableMe();
    void DisableMe();
    /// The video was watched to its end.
    void Rewarded();

    void OnStart() override;
};

} // namespace tarnvale::inline Sdks_Integration
