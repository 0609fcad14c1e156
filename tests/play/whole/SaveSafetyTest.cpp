/*
 * Checks that a save is found whole or not at all, by killing copies of the process around a save,
 * cutting the file short and limiting the size of files. StartSaved puts a known game on disk,
 * GoShopping then changes it in memory, and whether a save point follows decides which of the two
 * the next launch shows. The sums tell them apart: 100 gems and one station before the shopping,
 * 90 gems and two stations after it.
 */
#include "platform/desktop/SaveFormat.h"
#include "play/ChestFixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace tarnvale {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class SaveSafetyTest : public ChestFixture {
protected:
    Values OnDisk() const { return SaveFormat::Read(folder / "save.db"); }

    /// A saved game with money and gems, just launched again.
    void StartSaved() {
        Start(Preset::Played);
        player.Wait(0.1);
        GiveMoney(40'000);
        GiveGems(100);
        Relaunch();
    }

    /// Each of these is stored by another component than the money and gems that pay for it.
    void GoShopping() {
        player.Wait(1.1);
        Tap("station.land.1");
        for (const char* control : {"open.shop", "shop.booster.0", "booster.ok", "shop.close"})
            Tap(control);
        // The test of the full disk looks for this 3 again after a relaunch.
        Land().SetUpgradesValues(3);
        player.Wait(1);
        ASSERT_EQ(State().stations, 2);
        // The booster costs 10 of the 100 gems.
        ASSERT_EQ(State().gems, 90);
    }

    /// Lets a copy of this process reach a save point, and kills it after that long, if it is still there.
    static void SaveInACopy(const std::function<void()>& savePoint, std::optional<double> secondsToLive) {
        // The copy has its own memory but shares the disk. The game in this process therefore
        // stays unsaved, and the same save can be tried again and again.
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            close(STDERR_FILENO);
            // A new file gets the lowest free descriptor, which is the one just closed, so what
            // the copy prints to stderr goes nowhere.
            open("/dev/null", O_WRONLY);
            savePoint();
            // Unlike exit, this runs no destructors of static objects and no exit handlers, which
            // belong to the parent.
            _exit(0);
        }
        if (secondsToLive) {
            std::this_thread::sleep_for(std::chrono::duration<double>(*secondsToLive));
            kill(copy, SIGKILL);
        }
        // Until this call the number of a finished copy stays taken, so the kill above cannot hit
        // another process.
        waitpid(copy, nullptr, 0);
    }

    void ExpectKillsToLeaveTheOldSaveOrTheNew(const std::function<void()>& savePoint) {
        const std::string oldFile = folder.Read("save.db");
        const Values oldSave = OnDisk();
        // One save without a kill shows what the new file should hold. It must differ from the old
        // one, or the rounds below could not tell the outcomes apart.
        SaveInACopy(savePoint, std::nullopt);
        const Values newSave = OnDisk();
        ASSERT_NE(newSave, oldSave);

        // The aim follows the outcomes, so the kills gather around the write however fast the machine is.
        std::mt19937 random(1);
        double aim = 0.005;
        int oldCount = 0;
        constexpr int kKills = 100;
        for (int round = 0; round < kKills; ++round) {
            folder.Write("save.db", oldFile);
            // The first delay lies between 2.5 and 7.5 ms, half to one and a half times the aim.
            SaveInACopy(savePoint, aim * std::uniform_real_distribution(0.5, 1.5)(random));
            const Values found = OnDisk();
            ASSERT_TRUE(found == oldSave || found == newSave) << "a mixture in round " << round;
            oldCount += found == oldSave;
            // Finding the old save means that the kill came too early, so the next aim is later,
            // and the other way round: 5 ms becomes 6, and then 5 again.
            aim *= found == oldSave ? 1.2 : 1 / 1.2;
        }
        // Both outcomes must occur, or the kills all fell on one side of the write and proved
        // nothing.
        EXPECT_GT(oldCount, 0);
        EXPECT_LT(oldCount, kKills);
        folder.Write("save.db", oldFile);
    }
};

TEST_F(SaveSafetyTest, TwoHundredKillsAroundASaveLeaveTheOldOneOrTheNew) {
    StartSaved();
    GoShopping();
    ExpectKillsToLeaveTheOldSaveOrTheNew([&] { player.App().SetFocus(false); });
    // The first series put the old file back and left this process unsaved, so the second starts
    // from the same point.
    ExpectKillsToLeaveTheOldSaveOrTheNew([&] { player.App().Quit(); });

    player.Kill();
    Start();
    player.Wait(1.1);
    EXPECT_EQ(State().stations, 1);
    EXPECT_EQ(State().gems, 100);
    EXPECT_GE(State().money, 40'000);
}

TEST_F(SaveSafetyTest, SavingTheTuningInMidPlayDoesNotSaveHalfAPurchase) {
    StartSaved();
    player.Wait(1.1);
    Tap("station.land.1", 0.8);
    player.Wait(3);
    ASSERT_EQ(State().stations, 2);
    player.Kill();

    Start();
    player.Wait(1.1);
    // The money back and the station gone belong together; either one alone would be half a
    // purchase.
    EXPECT_GE(State().money, 40'000);
    EXPECT_EQ(State().stations, 1);
}

TEST_F(SaveSafetyTest, MinutesOfPlayReachTheDiskOnlyWhenThePlayerLeaves) {
    StartSaved();
    const Values saved = OnDisk();
    GoShopping();
    for (const char* upgrade : {"upgrade.capacity", "upgrade.speed", "upgrade.profit"})
        Tap(upgrade);
    player.Wait(5 * 60);
    EXPECT_EQ(OnDisk(), saved);

    player.App().SetFocus(false);
    EXPECT_NE(OnDisk(), saved);
}

TEST_F(SaveSafetyTest, ATruncatedSaveIsSetAsideAndPlayGoesOnFromTheBackup) {
    StartSaved();
    player.Quit();
    const std::string whole = folder.Read("save.db");
    // An empty file, half of one, and one that lacks only its last byte.
    for (const std::size_t size : {std::size_t{0}, whole.size() / 2, whole.size() - 1}) {
        folder.Write("save.db", whole.substr(0, size));
        CaptureStderr();
        Start();
        player.Wait(1.1);
        EXPECT_NE(GetCapturedStderr().find("Going on from the backup"), std::string::npos) << size;
        EXPECT_EQ(State().gems, 100) << size;
        EXPECT_GE(State().money, 40'000) << size;
        EXPECT_EQ(State().errors, 0) << size;
        player.Quit();
    }
}

TEST_F(SaveSafetyTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    StartSaved();
    player.Quit();
    const Values saved = OnDisk();

    // No save fits in this, but the log does.
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit goes down. With the hard limit kept, the process may raise it again
    // without privileges.
    const rlimit full{8000, roomy.rlim_max};
    CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    EXPECT_NO_THROW({
        Start();
        GoShopping();
        player.Away(1);
    });
    // The limit holds for the whole process, so it is lifted before anything else is written,
    // later tests included.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_NE(GetCapturedStderr().find("Cannot save to " + (folder / "save.db").string()), std::string::npos);
    EXPECT_EQ(OnDisk(), saved);

    // The purchases lived on in memory, and this is the first chance to save them with room on the
    // disk.
    Relaunch();
    player.Wait(1.1);
    EXPECT_EQ(State().stations, 2);
    EXPECT_EQ(State().gems, 90);
    EXPECT_EQ(State().boostFactor, 2);
    EXPECT_EQ(Land().upgradesNo, 3);
}

} // namespace
} // namespace tarnvale
