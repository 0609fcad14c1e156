#pragma once

#include "scenes/ui/Buttons.h"
#include "services/ads/RewardButton.h"

namespace tarnvale::Ui {

struct VideoButton : ButtonParts {
    RewardButton& reward;
};
/// Plays a video for the reward. It is bound already.
VideoButton AddVideoButton(Object& parent, const Placement& place, std::string label, RewardType type,
                           std::string text);

struct Offer {
    /// Holds both buttons, of which the configuration shows one.
    Object& object;
    /// "<panel>.grant", for the scene to bind to the grant.
    ButtonParts direct;
    /// "<panel>.video"
    VideoButton video;
};
/// A reward that is had either at a tap or for a video.
Offer AddOffer(Object& parent, const Placement& place, const std::string& panel, RewardType type,
               const std::string& text);

} // namespace tarnvale::Ui
