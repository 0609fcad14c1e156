/*
 * Checks that in listed regions the services and the ad network wait for the player's consent, and
 * that elsewhere they start unasked. The same tests run for three kinds of dialog, chosen by the
 * test parameter: Launch builds the one asked for, and Accept operates whichever was built.
 * Results are read from the number of times the services scene loads and from the requests the
 * primary network received. A separate test covers the region rule alone.
 */
#include "engine/ui/UiRect.h"
#include "services/ServicesScene.h"
#include "services/ads/AdsManager.h"
#include "services/consent/GDPRIntegration.h"
#include "services/consent/TrelmGDPR.h"
#include "services/consent/TrelmGDPRSmart.h"
#include "support/EngineFixture.h"

#include <sstream>

namespace tarnvale {
namespace {

class ConsentTest : public EngineFixture, public testing::WithParamInterface<Config::Consent> {
protected:
    void Launch(const std::string& region) {
        platform.device.region = region;
        // Starts again at zero, so the count after a relaunch belongs to that launch alone.
        servicesLoads = 0;
        Scenes::Current().Register(ServicesScene::kName, [this](Object&) { ++servicesLoads; });
        Root().AddChild("ads").Add<AdsManager>();
        // The bundle is added in either case and has to decide for itself whether to ask. The
        // older dialogs are added just where consent is owed.
        if (GetParam() == Config::Consent::Bundle)
            AddBundle();
        else if (Consent::IsOwed())
            AddOlderDialog(Root().AddChild("dialog"));
        RunFor(5);
    }

    void AddBundle() {
        // A factory, so the sliders do not exist until the bundle calls it. The return type is
        // spelled out because a plain lambda would return the controller by value.
        const auto dialog = [this](Object& fresh) -> GDPRController& {
            return fresh.Add<GDPRController>({.privatePolicyLink = fresh.Add<Button>()}, AddSliders(fresh));
        };
        Root().AddChild("bundle").Add<SDKBundleManager>({.dialog = dialog});
        Root().AddChild("gate").Add<GDPRIntegration>();
    }

    void AddOlderDialog(Object& dialog) {
        if (GetParam() == Config::Consent::Sliders)
            dialog.Add<TrelmGDPR>(AddSliders(dialog));
        else
            panels = dialog.Add<TrelmGDPRSmart>({dialog.AddChild("terms"), dialog.AddChild("refusal")});
    }

    ConsentSlidersWiring AddSliders(Object& dialog) {
        const auto slider = [&] { return &dialog.Add<Slider>({UiRect::Make(dialog, "knob", {})}); };
        sliders = {slider(), slider(), dialog.Add<Image>({}), dialog.Add<Image>({}), dialog.Add<Button>()};
        // A copy is kept in the fixture so that Accept can reach the controls.
        return sliders;
    }

    void Accept() {
        // Set just for the dialog with panels; the other two are worked through their sliders.
        if (panels) {
            // Refusing must not count as an answer: consent is still owed, and agreeing afterwards
            // has to work.
            panels->DontAgreeToTermsPressed();
            EXPECT_TRUE(Consent::IsOwed());
            return panels->AgreeToTermsPressed();
        }
        // The confirm slider goes on and off again, then consent goes on, then confirm. The button
        // is checked before each click, so it must stay locked with neither on, with confirm alone
        // and with consent alone, and open once both are on.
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
};

TEST_P(ConsentTest, NothingStartsInAListedRegionUntilThePlayerAcceptsAndThenEverythingStartsOnce) {
    Launch("DE");
    EXPECT_EQ(servicesLoads, 0);
    EXPECT_EQ(network.initializations, 0);
    EXPECT_TRUE(network.consent.empty());

    Accept();
    RunFor(5);
    EXPECT_EQ(servicesLoads, 1);
    EXPECT_EQ(network.initializations, 1);
    // The ads manager exists before the consent, so a second start after it would show here as a
    // second subscription.
    EXPECT_EQ(network.handlerSubscriptions, 1);
    EXPECT_EQ(network.loads, 1);

    Relaunch();
    Launch("DE");
    // Accept is not called in this launch, so the load shows that the stored answer was used.
    EXPECT_EQ(servicesLoads, 1) << "not asked again";
}

TEST_P(ConsentTest, ElsewhereTheServicesLoadOnceUnasked) {
    Launch("NO");
    EXPECT_EQ(servicesLoads, 1);
    EXPECT_EQ(network.handlerSubscriptions, 1);
    EXPECT_EQ(network.consent,
              (std::vector<std::string>{"userConsent=true", "ageRestricted=false", "doNotSell=false"}));
}

// Runs both parameterized tests once per dialog, six cases in total.
INSTANTIATE_TEST_SUITE_P(EveryDialog, ConsentTest,
                         testing::Values(Config::Consent::Bundle, Config::Consent::Sliders,
                                         Config::Consent::Panels));

using ConsentRegionTest = EngineFixture;

TEST_F(ConsentRegionTest, OnlyTheListedCodesAsWrittenAskUntilAnAcceptanceIsStored) {
    std::istringstream listed(
        "AT BE BG CH CY CZ DE DK EE ES FI FR GR HR HU IE IT LT LU LV MT NL PL PT RO SE SI "
        "SK UK GB");
    int asking = 0;
    for (std::string region; listed >> region; ++asking) {
        platform.device.region = region;
        EXPECT_TRUE(Consent::IsOwed()) << region;
    }
    // Guards the loop itself, which would pass without checking anything if the list were read as
    // empty.
    EXPECT_EQ(asking, 30);
    // Near misses show that the match is exact: lower or mixed case, a third letter, a leading
    // space and the code for the whole union do not ask.
    for (const char* region : {"", "US", "NO", "IS", "de", "Gb", "DEU", " DE", "EU"}) {
        platform.device.region = region;
        EXPECT_FALSE(Consent::IsOwed()) << '"' << region << '"';
    }

    platform.device.region = "GB";
    Consent::Accept();
    EXPECT_FALSE(Consent::IsOwed());
    // Nothing is saved by hand before the relaunch, so Accept must have written the answer itself.
    Relaunch();
    EXPECT_FALSE(Consent::IsOwed()) << "stored at once";
}

} // namespace
} // namespace tarnvale
