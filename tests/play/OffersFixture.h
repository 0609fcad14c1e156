#pragma once

#include "play/MachineFixture.h"

namespace tarnvale {

/// The whole game, once with offers that are granted at a tap and once with offers that cost a video.
class OffersFixture : public MachineFixture, public testing::WithParamInterface<Config::Offers> {
public:
    static auto Both() { return testing::Values(Config::Offers::Direct, Config::Offers::Video); }
    static std::string NameOf(const testing::TestParamInfo<Config::Offers>& info) {
        return info.param == Config::Offers::Direct ? "Direct" : "Video";
    }

protected:
    OffersFixture() { player.options.config.offers = GetParam(); }

    void TakeOffer(const std::string& panel) {
        const bool isDirect = GetParam() == Config::Offers::Direct;
        player.Until(panel + ".close", 1);
        EXPECT_FALSE(IsReady(panel + (isDirect ? ".video" : ".grant")));
        if (isDirect)
            Tap(panel + ".grant");
        else
            WatchVideo(panel + ".video");
        player.Wait(0.5);
        EXPECT_FALSE(IsReady(panel + ".close"));
    }
};

} // namespace tarnvale
