/*
 * Listens to a recording audio device and a recording vibrator while the player taps through the
 * game. Tables pair a moment with the clip or the buzzes it should cause, and their rows run in
 * order on one launch, each starting from the screen the row before it left behind. Further tests
 * check that stored switches are shown without setting off effects and that the tutorial has its
 * sound.
 */
#include "engine/ui/Toggle.h"
#include "play/GameFixture.h"
#include "scenes/sound/Sounds.h"
#include "screen/panels/SettingPanel.h"

#include <functional>

namespace tarnvale {
namespace {

/// A bonus button soon after the start.
const MemoryStore::Values kQuickBonus{
    {"bonus_timed_first_delay", 1}, {"bonus_timed_frequency", 5}, {"bonus_timed_frequency_factor_vip", 0}};

class SoundEffectsTest : public GameFixture {
protected:
    /// Whether the clip has begun to play since `Listen`, or since the launch.
    bool HasPlayed(const AudioClipPtr& clip) const {
        const auto& played = player.audio.played;
        // Starts at the mark set by Listen, so clips from earlier moments are not found. The mark
        // is 0 at first, which takes in everything since the launch.
        return std::any_of(played.begin() + static_cast<std::ptrdiff_t>(heard), played.end(),
                           [&](const RecordingAudio::Played& voice) { return voice.clip == clip; });
    }
    void Listen() { heard = player.audio.played.size(); }

    std::size_t heard = 0;
};

TEST_F(SoundEffectsTest, EachEffectPlaysWhereThePlayerMeetsIt) {
    Start(Preset::Played, Tuned(kQuickBonus));
    // The order of the rows matters: settings must be open before the switch is tapped, and the
    // bonus must have come before its clock can tick.
    const struct {
        const char* moment;
        std::function<void()> play;
        AudioClipPtr clip;
    } moments[] = {
        {"an upgrade", [&] { GiveMoney(500), Tap("upgrade.profit"); }, Sounds::UpgradeButton()},
        {"a panel opens", [&] { Tap("open.settings"); }, Sounds::PanelOpen()},
        {"a switch", [&] { Tap("settings.vibration"); }, Sounds::Toggle()},
        {"a panel closes", [&] { Tap("settings.close"); }, Sounds::PanelClose()},
        {"a bonus comes", [&] { player.WaitFor([] { return IsReady("open.super"); }, 15); },
         Sounds::BonusAppear()},
        {"its clock ticks", [&] { player.Wait(0.2); }, Sounds::BonusTick()},
        {"the shop opens", [&] { Tap("open.shop"); }, Sounds::OpenShop()},
        {"gems are short", [&] { Tap("shop.booster.0"), player.Wait(0.5); }, Sounds::GemsShortage()},
        {"gems are given",
         [&] { Tap("notEnough.close"), WatchVideo("shop.video.free_gems"), player.Wait(1); },
         Sounds::GemsCollection()},
        {"the shop closes", [&] { Tap("shop.close"), player.Wait(1); }, Sounds::CloseShop()},
        {"money is given", [&] { player.Away(3600), Tap("offline.collect"); }, Sounds::CoinCollection()},
    };
    player.Wait(1);
    EXPECT_TRUE(HasPlayed(Sounds::Music()));
    EXPECT_TRUE(HasPlayed(Sounds::MachineOpen()));
    for (const auto& [moment, play, clip] : moments) {
        // Moves the mark before the moment is played, or a clip heard in an earlier row would
        // satisfy this one.
        Listen();
        play();
        EXPECT_TRUE(HasPlayed(clip)) << moment;
    }
}

TEST_F(SoundEffectsTest, TouchesBuzzForAsLongAsTheyCallForUntilVibrationIsSwitchedOff) {
    Start(Preset::Played);
    GiveMoney(1000);
    // A reference to the device's own list, so clearing it before a row leaves just that row's
    // buzzes to compare.
    std::vector<int>& buzzes = player.device.vibrations;
    const struct {
        const char* touch;
        std::function<void()> play;
        std::vector<int> milliseconds;
    } touches[] = {
        {"an upgrade", [&] { Tap("upgrade.profit"); }, {5}},
        {"a panel opens", [&] { Tap("open.settings"); }, {5}},
        {"a switch", [&] { Tap("settings.music"); }, {3}},
        {"a panel closes", [&] { Tap("settings.close"); }, {3}},
        {"quick taps",
         [&] {
             const Vec2 ground = player.Find("ground");
             // The pause sets the taps apart from the panel that closed before. The two taps then
             // follow 0.2 seconds apart and are expected to give one buzz of 2 between them.
             player.Wait(1.2);
             for (int tap = 0; tap < 2; ++tap)
                 player.TapAt(ground), player.Wait(0.2);
         },
         {2}},
        {"vibration goes off", [&] { Tap("open.settings"), Tap("settings.vibration"); }, {5}},
        {"and stays off", [&] { Tap("settings.close"), Tap("upgrade.speed"); }, {}},
    };
    // In the row that switches vibration off, the 5 comes from the panel opening; the switch
    // itself is already silent. The last row then closes a panel and buys an upgrade without a
    // buzz.
    for (const auto& [touch, play, milliseconds] : touches) {
        buzzes.clear();
        play();
        EXPECT_EQ(buzzes, milliseconds) << touch;
    }
}

TEST_F(SoundEffectsTest, SettingsOpenOnTheStoredSwitchesWithoutASwitchBeingHeardOrFelt) {
    using Switches = std::array<bool, 3>;
    // Each case has one switch off. Opening the panel buzzes for 5 unless vibration is off, so a
    // switch that was felt while being set would add a further entry.
    const struct {
        Switches on;
        std::vector<int> milliseconds;
    } cases[] = {{{false, true, true}, {5}}, {{true, false, true}, {5}}, {{true, true, false}, {}}};
    Start(Preset::Played);
    for (const auto& [on, milliseconds] : cases) {
        Relaunch(0, {{"IsSoundOn", on[0]}, {"IsMusicOn", on[1]}, {"IsVibrationOn", on[2]}});
        player.Wait(1);
        player.device.vibrations.clear();
        Listen();
        Tap("open.settings");
        player.Wait(0.5);
        // Read in two ways, from the on marks and from the toggles themselves, since one could
        // follow the stored value while the other does not.
        const SettingPanel& settings = *All<SettingPanel>().at(0);
        const Switches shown{settings.soundOn->IsOn(), settings.musicOn->IsOn(),
                             settings.vibrationOn->IsOn()};
        const Switches toggles{settings.soundToggle->IsOn(), settings.musicToggle->IsOn(),
                               settings.vibrationToggle->IsOn()};
        EXPECT_EQ(shown, on);
        EXPECT_EQ(toggles, on);
        EXPECT_FALSE(HasPlayed(Sounds::Toggle())) << testing::PrintToString(on);
        EXPECT_EQ(player.device.vibrations, milliseconds) << testing::PrintToString(on);
    }
}

TEST_F(SoundEffectsTest, TheTutorialSpeaksUp) {
    // Starts without the played preset, so the tutorial comes up.
    Start();
    player.Until("tutorial.continue", 10);
    EXPECT_TRUE(HasPlayed(Sounds::Tutorial()));
}

} // namespace
} // namespace tarnvale
