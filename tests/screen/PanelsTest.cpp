/*
 * Works the settings panel, the mute of the bonus tick and the prompts that ask for a rating, as a
 * player would by clicking. Sound, vibration and opened links are read from the platform's records
 * or from the volume of a source. Choices have to outlive the panel that made them, so the
 * settings are checked across a relaunch and the prompts by asking again after each answer.
 */
#include "engine/ui/Toggle.h"
#include "screen/panels/RateUsManager.h"
#include "screen/panels/SettingPanel.h"
#include "support/MainScreenFixture.h"

namespace tarnvale {
namespace {

class Panels : public MainScreenFixture {
protected:
    void SetUp() override { Launch(); }

    static RateUsManager& RateUs() {
        return Part().Add<RateUsManager>({.likeGamePanel = Hidden(), .rateUsPanel = Hidden()});
    }

    SettingPanel& OpenSettings() {
        auto& panel = Hidden().Add<SettingPanel>({.soundToggle = Part().Add<Toggle>(),
                                                  .musicToggle = Part().Add<Toggle>(),
                                                  .vibrationToggle = Part().Add<Toggle>(),
                                                  .soundOn = Part(),
                                                  .musicOn = Part(),
                                                  .vibrationOn = Part()});
        // The toggles reach the panel through these listeners, so a click in a test ends in the
        // panel's handler. They are in place before the panel is shown.
        panel.soundToggle->onValueChanged.Add(panel, &SettingPanel::SoundUpdate);
        panel.musicToggle->onValueChanged.Add(panel, &SettingPanel::MusicUpdate);
        panel.vibrationToggle->onValueChanged.Add(panel, &SettingPanel::VibrationUpdate);
        Gui().ShowPopUp(panel);
        Step();
        return panel;
    }
};

TEST_F(Panels, SettingsSwitchedOffStayOffAtTheNextLaunch) {
    SettingPanel& first = OpenSettings();
    for (const auto& toggle : {first.soundToggle, first.musicToggle, first.vibrationToggle})
        toggle->OnClick();
    EXPECT_EQ(Sound().backGroundSound->Volume(), 0);

    Relaunch();
    // The records are emptied between the two runs, so what is counted below comes from the second
    // launch alone.
    platform.audio.played.clear();
    platform.device.vibrations.clear();
    Launch();
    SettingPanel& second = OpenSettings();
    EXPECT_FALSE(second.soundToggle->IsOn() || second.musicOn->IsOn());
    // With the music off the track is still started, at a gain of 0, so the test expects one entry
    // and not none.
    ASSERT_EQ(platform.audio.played.size(), 1u) << "only the music, in silence";
    EXPECT_EQ(platform.audio.played[0].playback.gain, 0);

    second.vibrationToggle->OnClick();
    // Exactly one entry means that switching vibration on gives one pulse, and that nothing
    // vibrated earlier in this run while it was off.
    EXPECT_EQ(platform.device.vibrations, std::vector{3});
}

TEST_F(Panels, TheBonusTickIsSilentOnlyWhileAPanelIsOpen) {
    const AudioSource& tick = *Sound().bonusTimerSound;
    Sound().PlayBonusTimerSound();
    Gui().SettingsButtonClick();
    EXPECT_EQ(tick.Volume(), 0);
    Gui().settingPanel->ClosePanel();
    EXPECT_EQ(tick.Volume(), 1);

    // The tick is stopped while the panel mutes it. The mute has to be lifted on closing all the
    // same, or the next tick would start silent.
    Gui().SettingsButtonClick();
    Sound().StopBonusTimerSound();
    Gui().settingPanel->ClosePanel();
    Sound().PlayBonusTimerSound();
    EXPECT_EQ(tick.Volume(), 1);
}

TEST_F(Panels, TheRatePromptReturnsUntilItIsTaken) {
    platform.config.storeUrl = "https://store.example/app?id=";
    RateUsManager& prompts = RateUs();
    prompts.ShowLikeUsPanel();
    EXPECT_TRUE(prompts.likeGamePanel->IsOn());
    prompts.ClickOnLikeGamePanel();
    // The second prompt follows the first after a delay, which is over by 1.1 s.
    RunFor(1.1f);
    EXPECT_TRUE(prompts.rateUsPanel->IsOn());

    prompts.NoRateUsButtonClick();
    // The first question was answered with a yes, so asking again goes straight to the rating,
    // with no delay. Turning the rating down doesn't end the asking.
    prompts.ShowLikeUsPanel();
    EXPECT_TRUE(prompts.rateUsPanel->IsOn());

    prompts.ClickOnRateUsPanel();
    prompts.ShowLikeUsPanel();
    EXPECT_FALSE(prompts.likeGamePanel->IsOn() || prompts.rateUsPanel->IsOn());
    // The link is the configured address with the game's identifier put on its end, and the single
    // entry shows that it was opened once.
    EXPECT_EQ(platform.device.openedLinks, std::vector<std::string>{"https://store.example/app?id=tarnvale"});
}

TEST_F(Panels, DecliningTheLikePromptEndsTheAsking) {
    RateUsManager& prompts = RateUs();
    // The answer is given without showing the panel first, as it is the stored refusal that counts
    // for the next call.
    prompts.NoLikeGameButtonClick();
    prompts.ShowLikeUsPanel();
    EXPECT_FALSE(prompts.likeGamePanel->IsOn() || prompts.rateUsPanel->IsOn());
}

} // namespace
} // namespace tarnvale
