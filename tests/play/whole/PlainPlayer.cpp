/*
 * Plays the game one tap at a time, by reading the labels and the economy of the running game.
 * AnswerPanel deals with whatever has come up, ClearScreen repeats that until the screen stays
 * clear, and BuyCheapest compares the prices on offer and taps the lowest. They go through the
 * game's singletons, so the game scene must be running before they are called.
 */
#include "play/whole/PlainPlayer.h"

#include "core/economy/GameManagerNew.h"
#include "playtest/Labels.h"
#include "playtest/ScriptedPlayer.h"
#include "production/refinery/RefineryManager.h"
#include "production/stations/PsUnLocker.h"
#include "production/stations/TapToUnlock.h"
#include "progression/styles/MachineStyles.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale::PlainPlayer {
namespace {

/// The first that is ready is the answer. The chest guide hides the close buttons on its way.
constexpr std::array kAnswers{"warp.collect",       "booster.ok",      "notEnough.close", "likeUs.no",
                              "rateUs.later",       "offline.collect", "daily.claim",     "daily.close",
                              "levelUp.close",      "bonus.close",     "vip.close",       "settings.close",
                              "shop.freeGolden",    "shop.close",      "styles.close",    "styles.shop",
                              "achievements.close", "open.level"};
// ClearScreen returns after this many rounds even if something is still up, so a panel that keeps
// coming back cannot hang a run.
constexpr int kMostAnswers = 30;

bool TapIfReady(ScriptedPlayer& player, std::string_view control) {
    const bool isReady = Labels::StatusOf(control) == Labels::Status::Ready;
    if (isReady)
        player.Tap(control);
    return isReady;
}

/// The controls that sell something, by price.
std::multimap<double, std::string> Offers() {
    const GameManagerNew& economy = *GameManagerNew::Instance;
    // Profit is on offer without a condition, so the map is never empty and BuyCheapest may read
    // its first entry. Equal prices stay in the order of insertion, so profit goes before speed.
    std::multimap<double, std::string> offers{
        {economy.currentEarningUpgradePrice.ToDouble(), "upgrade.profit"}};
    if (!economy.isSpeedMax)
        offers.emplace(economy.currentSpeedUpgradePrice.ToDouble(), "upgrade.speed");
    if (!economy.isEmployeeCountMax)
        offers.emplace(economy.currentEmployeeCountPrice.ToDouble(), "upgrade.capacity");
    const RefineryManager& refinery = *RefineryManager::Instance;
    for (const auto* terrain : {&refinery.psUnLockers, &refinery.psUnLockersAir, &refinery.psUnLockersWater})
        for (const auto& unlocker : *terrain)
            if (!unlocker->IsUnlocked() && unlocker->tapToUnlock->Owner().IsActive())
                offers.emplace(unlocker->unlockAmount.ToDouble(), unlocker->Owner().name);
    return offers;
}

} // namespace

bool AnswerPanel(ScriptedPlayer& player) {
    // Only while its hand points at it: the button is no answer to a panel, and tapping it
    // whenever it is ready would open the styles over and over.
    if (MachineStyles::Instance->styleButtonOpenHand->IsOn() && TapIfReady(player, "open.styles"))
        return true;
    const auto controls = Labels::Controls();
    for (const char* answer : kAnswers)
        if (controls.contains(answer) && TapIfReady(player, answer))
            return true;
    return false;
}

void ClearScreen(ScriptedPlayer& player) {
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        player.Wait(1);
        // The wait comes first, so that a panel about to appear is seen. No answer is not enough
        // to stop: a panel on the stack may just not be ready for a tap yet.
        if (!AnswerPanel(player) && !GameManagerNew::Instance->isChestPanelOpen &&
            GamePlayGuiNew::Instance->IsStackEmpty())
            return;
    }
}

void BuyCheapest(ScriptedPlayer& player) {
    const auto [price, control] = *Offers().begin();
    // If the lowest price is too high, so are the others, and the player saves up.
    if (price <= GameManagerNew::Instance->totalMoney.ToDouble())
        TapIfReady(player, control);
}

} // namespace tarnvale::PlainPlayer
