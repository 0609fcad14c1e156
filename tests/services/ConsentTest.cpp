#include "engine/ui/UiRect.h"
#include "services/ServicesScene.h"
#include "services/ads/AdsManager.h"
#include "services/consent/GDPRIntegration.h"
#include "services/consent/TrelmGDPR.h"
#include "services/consent/TrelmGDPRSmart.h"
#include "support/EngineFixture.h"

namespace tarnvale {
namespace {

class ConsentTest : public EngineFixture, public testing::WithParamInterface<Config::Consent> {
protected:
    void Launch(const std::string& region) {
        platform.device.region = region;
        servicesLoads = 0;
        Scenes::Current().Register(ServicesScene::kName, [this](Object&) { ++servicesLoads; });
        Root().AddChild("ads").Add<AdsManager>();
        if (GetParam() == Config::Consent::Bundle) {
            Root().AddChild("bundle").Add<SDKBundleManager>({.dialog = [this](Object& fresh) -> auto& {
                return fresh.Add<GDPRController>({.privatePolicyLink = fresh.Add<Button>()}, AddSliders(fresh));
        }
    });
    Root().AddChild("gate").Add<GDPRIntegration>();
} else if (Consent::IsOwed()) {
    Object& dialog = Root().AddChild("dialog");
    if (GetParam() == Config::Consent::Sliders)
        dialog.Add<TrelmGDPR>(AddSliders(dialog));
    else
        panels = dialog.Add<TrelmGDPRSmart>({dialog.AddChild("terms"), dialog.AddChild("refusal")});
}
RunFor(5);
} // namespace

ConsentSlidersWiring AddSliders(Object& dialog) {
    const auto slider = [&] { return &dialog.Add<Slider>({UiRect::Make(dialog, "knob", {})}); };
    sliders = {slider(), slider(), dialog.Add<Image>({}), dialog.Add<Image>({}), dialog.Add<Button>()};
    return sliders;
}

void Accept() {
    if (panels) {
        panels->DontAgreeToTermsPressed();
        EXPECT_TRUE(Consent::IsOwed());
        return panels->AgreeToTermsPressed();
    }
    for (const auto& slider :
         {sliders.confirmSlider, sliders.confirmSlider, sliders.consentSlider, sliders.confirmSlider}) {
        EXPECT_FALSE(sliders.validateBtn->IsInteractable());
        slider->OnClick();
    }
    EXPECT_TRUE(sliders.validateBtn->IsInteractable());
    sliders.validateBtn->OnClick();
}

const StandInNetwork::Requests& network = platform.ads.primary.requests;
ConsentSlidersWiring sliders;
Ref<TrelmGDPRSmart> panels;
int servicesLoads = 0;
}; // namespace tarnvale

TEST_P(ConsentTest, NothingStartsInAListedRegionUntilThePlayerAcceptsAndThenEverythingStartsOnce) {
    Launch("DE");
    EXPECT_EQ(servicesLoads, 0);
    EXPECT_EQ(network.initializations, 0);
    EXPECT_TRUE(network.consent.empty());

    Accept();
    RunFor(5);
    EXPECT_EQ(servicesLoads, 1);
    EXPECT_EQ(network.initializations, 1);
    EXPECT_EQ(network.loads, 1);

    Relaunch();
    Launch("DE");
    EXPECT_EQ(servicesLoads, 1) << "not asked again";
}

TEST_P(ConsentTest, ElsewhereTheServicesLoadOnceUnasked) {
    Launch("NO");
    EXPECT_EQ(servicesLoads, 1);
    EXPECT_EQ(network.consent,
              (std::vector<std::string>{"userConsent=true", "ageRestricted=false", "doNotSell=false"}));
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, ConsentTest,
                         testing::Values(Config::Consent::Bundle, Config::Consent::Sliders,
                                         Config::Consent::Panels));

} // namespace
} // namespace tarnvale
