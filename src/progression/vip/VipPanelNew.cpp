/*
 * Shows the offer's reward and pays it out. The amount is worked out when the panel opens, and
 * collecting it ends in NoThanksClick, so both ways out end the visit.
 */
#include "progression/vip/VipPanelNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "progression/Rewards.h"
#include "progression/achievements/AchievementsManager.h"
#include "progression/vip/VipScript.h"
#include "screen/payouts/ParticleManager.h"

namespace tarnvale {
namespace {

constexpr int kCoinBursts = 2;

} // namespace

void VipPanelNew::OpenPanel() {
    BasePanel::OpenPanel();
    vipButton->SetActive(false);
    ShowValues();
    // If the main screen's button opened the panel, this takes the visitor away. After a tap
    // canClick is already false, and it returns at once.
    GameManagerNew::Instance->vipScript->ShowPopUp();
}

void VipPanelNew::CollectClick() {
    // Empties the reward as it is paid, leaving nothing for a second call.
    GameManagerNew::Instance->UpdateMoneyInterval(std::exchange(_rewardMoney, {}));
    ParticleManager::Instance->ShowCoinsParticle(kCoinBursts);
    NoThanksClick();
    AchievementsManager::Count(AchievementType::VipReward, AchievementsManager::VipBonusAchievement);
}

void VipPanelNew::NoThanksClick() {
    CloseIfShown(*this);
    GameManagerNew::Instance->vipScript->NoThanks();
}

void VipPanelNew::ShowValues() {
    const float factor = std::max(Preferences::Instance().bonus_vip_average_upg_factor, 0.f);
    _rewardMoney = Money::Multiply(GameManagerNew::Instance->GetUpgradesAverage(), factor);
    rewardText->text = _rewardMoney.ToString();
}

} // namespace tarnvale
