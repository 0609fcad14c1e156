#pragma once

#include "platform/ads/HouseVideo.h"
#include "platform/ads/StandInPrimaryNetwork.h"
#include "platform/ads/StandInSecondNetwork.h"

namespace tarnvale {

/// Both stand-in ad networks and the screen they share.
struct StandInAds {
    HouseVideo screen;
    StandInPrimaryNetwork primary{screen};
    StandInSecondNetwork second{screen};

    void Pump(float unscaledSeconds) {
        screen.Advance(unscaledSeconds);
        primary.Pump(unscaledSeconds);
        second.Pump(unscaledSeconds);
    }
};

} // namespace tarnvale
