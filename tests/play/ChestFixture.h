#pragma once

#include "play/MachineFixture.h"
#include "progression/styles/MachineStyles.h"

namespace tarnvale {

/// The whole game, with a view of its chests and styles.
class ChestFixture : public MachineFixture {
protected:
    static MachineStyles& Styles() { return *MachineStyles::Instance; }
    static MachineUpgrade& Land() { return Styles().Row(MachineType::LandMachine); }
    static bool IsChestOpen() { return Economy().isChestPanelOpen; }

    /// Waits for a chest to appear and to deal all its cards.
    void WatchChest() {
        ASSERT_TRUE(player.WaitFor(IsChestOpen, 2));
        ASSERT_TRUE(player.WaitFor([] { return !IsChestOpen(); }, 30));
        player.Wait(0.4);
    }

    /// Turns down the level-up, if it is waiting for the screen to clear.
    void ExpectMainScreen() {
        player.Wait(0.4);
        if (State().popups == Popups{"levelUp"})
            Tap("levelUp.close");
        EXPECT_TRUE(IsReady("open.styles"));
        EXPECT_EQ(State().popups, Popups{});
        EXPECT_FALSE(Economy().isBlockStationTutorial);
    }
};

} // namespace tarnvale
