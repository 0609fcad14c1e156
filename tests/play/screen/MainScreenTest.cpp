/*
 * Drives the main screen through its upgrade cards, unlock bar, money and gem counters, and checks
 * that a relaunch brings the same figures back. Purchases go through real taps, while balances are
 * granted directly so that a test can choose what is affordable. The last tests turn to layout: an
 * open panel has to cover what is behind it, and controls must keep their size and distance in
 * windows of several shapes.
 */
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "play/MachineFixture.h"
#include "scenes/ui/Buttons.h"
#include "screen/main/GamePlayGuiNew.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

const std::array<std::string, 3> kCards{"upgrade.capacity", "upgrade.speed", "upgrade.profit"};

class MainScreenTest : public MachineFixture {
protected:
    void BuyUpgrades(int count) {
        // Goes round the three cards from the first at each call, so 7 purchases are 3 of
        // capacity, 2 of speed and 2 of profit.
        for (int i = 0; i < count; ++i)
            Tap(kCards[i % kCards.size()]);
    }

    static std::vector<std::string> Figures() {
        // Leaves the money out, because a running machine would change it between two readings.
        std::vector<std::string> figures{TextOf("unlockBar"), TextOf("gems")};
        for (const std::string& card : kCards)
            figures.insert(figures.end(), {TextOf(card + ".price"), TextOf(card + ".level")});
        return figures;
    }
};

bool Overlap(const Rect& a, const Rect& b) {
    // Two boxes overlap when the larger minimum lies below the smaller maximum on both axes. The
    // comparison is strict, so spans 0 to 2 and 2 to 4, which just touch, do not count.
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

TEST_F(MainScreenTest, ACardSellsItsUpgradeOnceItCanBePaid) {
    Start(Preset::Played);
    for (const std::string& card : kCards) {
        EXPECT_EQ(Labels::StatusOf(card), Labels::Status::Disabled);
        EXPECT_EQ(TextOf(card + ".price"), "500");
    }

    // Pays for exactly two upgrades at 500, which leaves nothing for the third card.
    GiveMoney(1000);
    Tap("upgrade.capacity");
    Tap("upgrade.profit");
    EXPECT_EQ(TextOf("upgrade.capacity.price"), "2.9K");
    EXPECT_EQ(TextOf("upgrade.profit.price"), "2.3K");
    EXPECT_EQ(TextOf("upgrade.profit.level"), "lvl. 2");
    EXPECT_EQ(TextOf("upgrade.speed.level"), "lvl. 1");
    EXPECT_EQ(TextOf("money"), "0");
    EXPECT_FALSE(IsReady("upgrade.speed"));
}

TEST_F(MainScreenTest, ACappedUpgradeReadsMaxAndCannotBeBought) {
    Start(Preset::Played);
    Relaunch(0, {{"TotalEmployeesUnlocked", 50}, {"EmployeeCurrentSpeed", 6.0}});
    // With a million in hand, a disabled card can be blamed on its cap and not on its price.
    GiveMoney(1e6);
    const GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    for (const auto& [card, coin] : {std::pair{"upgrade.capacity", gui.employeeCountPriceIcon},
                                     {"upgrade.speed", gui.employeeSpeedPriceIcon}}) {
        EXPECT_EQ(TextOf(card + std::string(".price")), "MAX");
        EXPECT_FALSE(coin->IsActive()) << card;
        EXPECT_EQ(Labels::StatusOf(card), Labels::Status::Disabled);
    }
    EXPECT_TRUE(IsReady("upgrade.profit"));
}

TEST_F(MainScreenTest, EightUpgradesFillTheBarAndHireASecondMachine) {
    Start(Preset::Played);
    GiveMoney(1e6);
    player.Wait(1);
    EXPECT_EQ(TextOf("unlockBar"), "2 / 10");

    // The bar stands at 2, so seven purchases take it to 9, one short of the machine. The eighth
    // fills it, which resets the bar to 0 and brings the second machine.
    BuyUpgrades(7);
    player.Wait(4);
    EXPECT_EQ(TextOf("unlockBar"), "9 / 10");
    EXPECT_EQ(State().machines, 1);

    BuyUpgrades(1);
    player.Wait(4);
    EXPECT_EQ(TextOf("unlockBar"), "0 / 10");
    EXPECT_EQ(State().machines, 2);
}

TEST_F(MainScreenTest, ARelaunchRestoresEverything) {
    Start(Preset::Played);
    GiveMoney(1e6);
    GiveGems(7);
    BuyUpgrades(11);
    player.Wait(4);
    const GameState before = State();
    const auto figures = Figures();

    Relaunch();
    // Compared before any wait, while the machine has had no time to earn. The figures are read
    // after the same 4 seconds as before the relaunch, so that they have settled.
    EXPECT_NEAR(State().money, before.money, 1);
    player.Wait(4);
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(State().machines, before.machines);
}

TEST_F(MainScreenTest, RewardsOnABalanceOfBillionsArriveWholeEvenIfThePlayerQuitsAtOnce) {
    constexpr double kBalance = 5e9;
    // The half shows whether the sum stays in double precision: at five billion a float moves in
    // steps of 512 and would lose it.
    constexpr double kReward = 312'345'678.5;
    StartAlone();
    // Nothing else may earn meanwhile.
    Machine(0).animator->SetEnabled(false);
    player.Wait(2);
    SetBalance(kBalance);

    Economy().UpdateMoneyInterval(Money(kReward));
    player.Wait(2.5);
    EXPECT_DOUBLE_EQ(State().money, kBalance + kReward);
    EXPECT_EQ(TextOf("money"), "5.3B");

    Economy().UpdateMoneyInterval(Money(kReward));
    Economy().UpdateDiamondsInterval(9);
    // No wait separates the grants from the relaunch, so the amounts must be kept even though
    // their counters had no time to run up.
    Relaunch();
    EXPECT_DOUBLE_EQ(State().money, kBalance + 2 * kReward);
    EXPECT_EQ(TextOf("gems"), "9");
}

TEST_F(MainScreenTest, AnOpenPanelTakesEveryTapEvenBesideTheColumn) {
    // Has to be set before Start, which launches the game with these options.
    player.options.engine.screenSize = {1280, 720};
    Start(Preset::Played);
    GiveMoney(1000);
    Tap("open.settings");
    player.Wait(0.5);
    EXPECT_EQ(State().popups, Popups{"settings"});
    // Covered is a different status from Disabled. The money given above makes the speed upgrade
    // affordable, so the panel is what stands in its way.
    for (const char* behind : {"upgrade.speed", "open.shop", "ground"})
        EXPECT_EQ(Labels::StatusOf(behind), Labels::Status::Covered) << behind;

    Tap("settings.close");
    Tap("upgrade.speed");
    EXPECT_EQ(TextOf("upgrade.speed.level"), "lvl. 2");
}

TEST_F(MainScreenTest, ControlsAreLargeApartAndWithinTheSafeAreaOfAnyWindow) {
    Start(Preset::Played);
    Object& hud = *Scenes::Current().Find("hud");
    struct Window {
        Vec2 size;
        float top;
        float bottom;
    };
    for (const Window& window :
         {Window{{540, 1080}, 0, 0}, Window{{540, 1260}, 0, 0}, Window{{1280, 720}, 0, 0},
          Window{{540, 960}, 50, 30}, Window{{540, 1170}, 64, 0}, Window{{540, 1170}, 64, 48}}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.size.x, window.size.y));
        Screen& screen = Screen::Current();
        screen.size = window.size;
        screen.topInset = window.top;
        screen.bottomInset = window.bottom;
        // Lets the layout follow the new size and insets before anything is measured.
        player.Wait(0.5);

        std::vector<std::pair<std::string, Rect>> seen;
        for (const Control* control : hud.GetAll<Control>()) {
            const Object& object = control->Owner();
            if (!object.IsActive())
                continue;
            // Bounds are in canvas units, as is the least touch size, while the safe area is in
            // pixels. That is why the corners below are multiplied by PixelsPerUnit.
            const Rect bounds = object.Get<UiRect>()->WorldBounds();
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), Ui::kLeastTouch - 0.1f) << object.label;
            // Two opposite corners are enough, as both shapes are upright rectangles.
            for (const Vec2 corner : {bounds.min, bounds.max})
                EXPECT_TRUE(screen.SafeArea().Contains(corner * Canvas::PixelsPerUnit())) << object.label;
            // Comparing with the controls seen so far meets each pair once and spares a control
            // from being compared with itself.
            for (const auto& [label, other] : seen)
                EXPECT_FALSE(Overlap(bounds, other)) << object.label << " and " << label;
            seen.emplace_back(object.label, bounds);
        }
        // Keeps the loop from passing on an empty screen, where no control would have been
        // checked.
        EXPECT_GE(seen.size(), 9u);
    }
}

} // namespace
} // namespace tarnvale
