/*
 * Picks the first offer of a session, handing over to the daily reward or to the offline earnings.
 */
#include "progression/offline/SessionOpening.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "progression/daily/DailyRewardManager.h"
#include "progression/offline/OfflineBonusManager.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {

void SessionOpening::OnStart() {
    const Ref<DailyRewardManager> daily = GameManagerNew::Instance->dailyRewardManager;
    const Ref<OfflineBonusManager> offline = GamePlayGuiNew::Instance->offlineBonusManager;
    // An empty dailyRewardOrder leads to the offline offer, just as a missing daily manager does.
    // With neither manager, nothing opens.
    if (daily && !Preferences::Instance().dailyRewardOrder.empty())
        daily->PanelOnAvailability();
    else if (offline)
        offline->ShowOfflineEarning(0);
}

} // namespace tarnvale
