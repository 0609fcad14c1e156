/*
 * Covers the settings switches, the like and rate prompts, and the rule that a prompt does not
 * cover the shop. Choices are made by tapping, then a relaunch or another request shows whether
 * the game remembered them. Where no prompt should appear, the tests look for open.shop being
 * ready, since a panel would cover it.
 */
#include "play/GameFixture.h"
#include "progression/daily/DailyRewardManager.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/RateUsManager.h"

namespace tarnvale {
namespace {

class PromptsTest : public GameFixture {
protected:
    static std::array<bool, 3> Settings() {
        const GameManagerNew& game = Economy();
        return {game.IsSoundOn, game.IsMusicOn, game.IsVibrationOn};
    }

    void AskForARating() {
        RateUsManager::Instance->ShowLikeUsPanel();
        player.Wait(0.3);
    }
};

TEST_F(PromptsTest, EachSwitchKeepsItsSettingAcrossARelaunch) {
    Start(Preset::Played);
    Tap("open.settings");
    Tap("settings.sound");
    Tap("settings.vibration");
    Relaunch();
    // The switches start on, so the two that were tapped are now off.
    EXPECT_EQ(Settings(), (std::array{false, true, false}));

    Tap("open.settings");
    Tap("settings.sound");
    Tap("settings.music");
    Tap("settings.close");
    EXPECT_TRUE(State().popups.empty());
    Relaunch();
    // Sound went off and on again, music went off once, and vibration keeps its value from the
    // first round without being touched.
    EXPECT_EQ(Settings(), (std::array{true, false, false}));
}

TEST_F(PromptsTest, APlayerWhoLikesTheGameIsAskedToRateItUntilTheyDo) {
    player.options.config.storeUrl = "https://store.example/?id=";
    Start(Preset::Played);
    AskForARating();
    Tap("likeUs.yes");
    Tap("rateUs.later");

    Relaunch();
    AskForARating();
    Tap("rateUs.rate");
    // Compares the whole list, so a link opened twice would fail as well.
    EXPECT_EQ(player.device.openedLinks, std::vector{player.options.config.storeUrl + Device::kAppId});
    AskForARating();
    EXPECT_TRUE(IsReady("open.shop"));
}

TEST_F(PromptsTest, APlayerWhoDoesNotLikeTheGameIsLeftAlone) {
    Start(Preset::Played);
    AskForARating();
    Tap("likeUs.no");
    Relaunch();
    AskForARating();
    EXPECT_TRUE(IsReady("open.shop"));
}

TEST_F(PromptsTest, NoPanelBuriesTheShopThatTheNotEnoughPanelOpened) {
    Start(Preset::Played);
    GamePlayGuiNew::Instance->ShowNotEnoughPanel();
    Tap("notEnough.shop");
    // Asks for the panel directly while the shop is open. The popup list must hold the shop alone,
    // with nothing queued on top of it.
    Economy().dailyRewardManager->ActiveDailyRewardPanel();
    EXPECT_EQ(State().popups, Popups{"shop"});
}

} // namespace
} // namespace tarnvale
