/*
 * Pays out one calendar card by switching on its reward type and handing the work to the managers
 * of money, gems and boosters. Fixed amounts come from the calendar that is passed in, so a card
 * holds nothing but its type. Plain gems and coins leave the calendar's panel open, while the
 * other rewards hide it. After the grant, the type's name goes to analytics.
 */
#include "progression/daily/SetDailyReward.h"

#include "core/economy/GameManagerNew.h"
#include "progression/boosters/BoosterManagerNew.h"
#include "progression/daily/DailyRewardManager.h"
#include "progression/doubleprofit/PermanentEarningBonus.h"
#include "progression/styles/MachineStyles.h"
#include "screen/payouts/ParticleManager.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline BrackwellManagers {
namespace {

// Indexed by the value of DailyRewardType, so the order must match: Get45kCoinsReward is 3 and
// takes the fourth name. A type without a name here makes at() throw, after its reward has been
// granted.
constexpr std::array kTypeNames{
    "GetTimeJumpReward", "Get50GemsReward",     "GetX5SpeedRewardFor15min",
    "Get45kCoinsReward", "GetSuperTruckReward", "GetX2CoinsEarningRewardFor5min",
    "MegaRewardPack",
};

} // namespace

void SetDailyReward::AssignReward(DailyRewardManager& calendar) const {
    using enum DailyRewardType;
    switch (state) {
    case GetTimeJumpReward:
        calendar.HidePanel();
        BoosterManagerNew::Instance->DailyRewardTimeWrap(0);
        break;
    case Get50GemsReward:
        GetGems(calendar.gems.gemsInDay2);
        break;
    case GetX5SpeedRewardFor15min:
        BoosterManagerNew::Instance->DailyRewardBooster(0);
        calendar.HidePanel();
        break;
    case Get45kCoinsReward:
        ParticleManager::Instance->ShowCoinsParticle(1);
        GameManagerNew::Instance->UpdateMoneyInterval(calendar.currency.moneyInDay4);
        break;
    case GetSuperTruckReward:
        calendar.HidePanel();
        GameManagerNew::Instance->ActivateSuperBooster();
        break;
    case GetX2CoinsEarningRewardFor5min:
        PermanentEarningBonus::Instance->DailyRewardedToUser();
        calendar.HidePanel();
        break;
    case MegaRewardPack:
        AssignMegaPack(calendar);
        break;
    }
    AnalyticEvents::Log_dailyReward_getEvent(kTypeNames.at(static_cast<std::size_t>(state)));
}

void SetDailyReward::GetGems(int gemsValue) {
    GameManagerNew::Instance->UpdateDiamondsInterval(gemsValue);
}

void SetDailyReward::AssignMegaPack(DailyRewardManager& calendar) {
    GameManagerNew& economy = *GameManagerNew::Instance;
    // Set ahead of the chest, or a level-up that is due would open in between.
    economy.isChestPanelOpen = true;
    calendar.HidePanel();
    economy.UpdateMoneyInterval(calendar.currency.moneyInDay7);
    BoosterManagerNew::Instance->DailyRewardBooster(1);
    // Its result panel would hide the chest.
    BoosterManagerNew::Instance->HideBoosterPanel();
    GetGems(calendar.gems.gemsInDay7);
    // Raised before OpenChest, so that the chest's code can already read it while opening.
    MachineStyles::Instance->isFromDailyReward = true;
    MachineStyles::Instance->chestOpenPanel->OpenChest(true);
}

} // namespace tarnvale::inline BrackwellManagers
