/*
 * Changes the balances of money and gems, and tells the rest of the game about it. Rewards either
 * arrive at once or go through the count-ups, which call the deposit methods step by step from
 * Update. SetBalance and DepositGems hold the limits, so neither balance falls below zero.
 */
#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/state/Stored.h"
#include "progression/achievements/AchievementsManager.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {

void GameManagerNew::UpdateMoneyInstant(Money money) {
    SetBalance(totalMoney + money);
    EventManagerScript::MoneyUpdateCalled();
}

void GameManagerNew::UpdateMoneyOnWorkDone() {
    UpdateMoneyInstant(GetCurrentEarning() * goldenEarningFactor);
}

void GameManagerNew::UpdateMoneyInterval(Money money) {
    moneyCountUps.Start(money.Purge());
    EventManagerScript::MoneyUpdateCalled();
    ParticleManager::Instance->ShowMoveAbleCoins();
}

void GameManagerNew::DetectAmount(Money money) {
    SetBalance(totalMoney - money);
    EventManagerScript::MoneyUpdateCalled();
}

void GameManagerNew::UpdateDiamondsInterval(int diamonds) {
    ParticleManager::Instance->ShowMoveAbleGems();
    gemCountUps.Start(diamonds);
}

void GameManagerNew::DetectDiamonds(int diamonds) {
    AchievementsManager::GemsDetectAchievement.Set(diamonds);
    SetAchievementEvent(AchievementType::SpendGems, diamonds);
    // Spending is a negative deposit, so it stops at zero like any other change.
    DepositGems(-static_cast<double>(diamonds));
    AnnounceGems();
}

// A balance that is not above zero becomes plain zero: taking 8 from 5 leaves 0.
void GameManagerNew::SetBalance(Money balance) {
    totalMoney = balance.value > 0 ? balance : Money();
}

// Returns the difference that really shows in the balance, since rounding may swallow part of a
// small step. CountUps keeps the rest owed.
double GameManagerNew::DepositMoney(double amount) {
    const double before = totalMoney.Purge();
    SetBalance(Money(before + amount));
    return totalMoney.Purge() - before;
}

double GameManagerNew::DepositGems(double amount) {
    // A count outside this range would read as damage at the next launch.
    const int before = totalDiamonds;
    // The sum is a double and is brought into the range of int before the clamp. Holding 3, a
    // deposit of -5 leaves 0 and returns -3.
    totalDiamonds = std::clamp(SaturateToInt(before + amount), 0, kLargestCount);
    return totalDiamonds - before;
}

void GameManagerNew::AnnounceGems() {
    GamePlayGuiNew::Instance->UpdateDiamondsText();
    EventManagerScript::DiamondUpdateCalled();
}

} // namespace tarnvale
