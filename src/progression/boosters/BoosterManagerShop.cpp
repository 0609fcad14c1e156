/*
 * Handles the shop's offers and the two result panels. A purchase goes through PayGems first, and
 * only then starts a booster or puts warp money on a panel; daily rewards take the same path
 * without paying. Warp money waits in _tmpMoney until it is collected or the panel is hidden, and
 * leaving the game collects it.
 */
#include "progression/boosters/BoosterManagerNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/NumberList.h"
#include "core/tuning/Preferences.h"
#include "platform/Log.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/payouts/ParticleManager.h"
#include "screen/sound/SoundManager.h"
#include "services/analytics/AnalyticEvents.h"

#include <cmath>

namespace tarnvale::inline Managers {
namespace {

constexpr int kFirstPicturedFactor = 2;

bool IsInside(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// Tuning replaces a list as a whole; an empty text, or one that yields no numbers, leaves the
// wired list in force.
void Override(std::vector<int>& list, std::string Preferences::*tuning,
              std::vector<int> (*read)(std::string Preferences::*) = TuningInts) {
    if ((Preferences::Instance().*tuning).empty())
        return;
    if (std::vector<int> tuned = read(tuning); !tuned.empty())
        list = std::move(tuned);
}

/// A factor that has no picture leaves the image as it is.
void ShowFactor(Image& image, const std::vector<Sprite>& pictures, int factor) {
    // Picture 0 belongs to factor 2, so factor 5 takes picture 3, and a factor of 1 or less is
    // refused.
    if (factor >= kFirstPicturedFactor && factor - kFirstPicturedFactor < std::ssize(pictures))
        image.sprite = pictures[factor - kFirstPicturedFactor];
}

// Whole hours are cut, not rounded: 45 gives "45min", 90 gives "1hr" and 150 gives "2hrs".
std::string DurationText(int minutes) {
    if (minutes < 60)
        return fmt::format("{}min", minutes);
    return fmt::format("{}{}", minutes / 60, minutes < 120 ? "hr" : "hrs");
}

/// What `DurationText` leaves out.
void ShowRemainder(const ShopBoosterCard& card, int minutes) {
    // 90 minutes leave 30 for the badge, while 45 leave nothing since the duration already shows
    // them.
    const int rest = minutes > 60 ? minutes % 60 : 0;
    card.remainderBadge->SetActive(rest > 0);
    card.remainderText->text = fmt::format("+{}min", rest);
}

} // namespace

void BoosterManagerNew::OnBoosterButtonClick(int index) {
    if (!IsInside(boosterGemsRequired, index))
        return;
    if (PayGems(boosterGemsRequired[index])) {
        const int factor = ClampedEntry(boosterFactor, index);
        GrantBooster(factor, ClampedEntry(boosterTime, index));
        ShowBoosterPanel(index);
        AnalyticEvents::Log_shopBoosters_getEvent(fmt::format("x{}", factor));
    }
    // Also felt when the gems were too few, but not for an index out of range.
    SoundManager::Instance->PlayVibration(SoundManager::kFirmBuzz);
}

void BoosterManagerNew::DailyRewardBooster(int index) {
    // On a bad index, at() throws from either reward list before anything is granted.
    GrantBooster(dailyRewardBoosterFactor.at(index), dailyRewardBoosterTime.at(index));
    ShowDailyBoosterPanel(index);
}

void BoosterManagerNew::ShowBoosterPanel(int index) {
    ShowFactor(*iconImage, boosterIcon, ClampedEntry(boosterFactor, index));
    multiplierBoosterText->color = ClampedEntry(boosterCards, index).boosterFactorTextColor;
    boosterPanel->SetActive(true);
}

void BoosterManagerNew::ShowDailyBoosterPanel(int index) {
    iconImage->sprite = dailyRewardBoosterIcon.at(index);
    boosterPanel->SetActive(true);
}

void BoosterManagerNew::HideBoosterPanel() {
    boosterPanel->SetActive(false);
    SoundManager::Instance->PlayVibration(SoundManager::kSoftBuzz);
}

void BoosterManagerNew::On_Time_Warp_ButtonClick(int index) {
    if (!IsInside(jumpTime, index)) {
        Log::Info("Index Out Of Range. Time warp current Index {} Max Index: {}", index, jumpTime.size());
        return;
    }
    if (PayGems(ClampedEntry(timeWarpGemsRequired, index))) {
        ShowTimePanel(MoneyOfTimeWarp(index));
        AnalyticEvents::Log_instantCash_getEvent(std::to_string(jumpTime[index]));
    }
    SoundManager::Instance->PlayVibration(SoundManager::kFirmBuzz);
}

// Uses the shop's warp times, so tuning those changes the daily reward too.
void BoosterManagerNew::DailyRewardTimeWrap(int index) {
    if (IsInside(jumpTime, index))
        ShowTimePanel(MoneyOfTimeWarp(index));
}

void BoosterManagerNew::ShowTimePanel(Money amount) {
    // Replaces an amount still waiting rather than adding to it.
    _tmpMoney = amount;
    timeTextAmount->text = amount.ToString();
    timeRewardPanel->SetActive(true);
}

void BoosterManagerNew::OnTimeWarpCollectButtonClick() {
    // Paid out before HideTimePanel, which clears the amount.
    GameManagerNew::Instance->UpdateMoneyInterval(_tmpMoney);
    ParticleManager::Instance->ShowCoinsParticle(1);
    HideTimePanel();
}

void BoosterManagerNew::HideTimePanel() {
    _tmpMoney.ResetMoney();
    timeRewardPanel->SetActive(false);
}

void BoosterManagerNew::UpdateTimeWrapsValues() {
    for (int i = 0; i < std::ssize(timeWarpCards); ++i)
        timeWarpCards[i].moneyText->text = "$" + MoneyOfTimeWarp(i).ToString();
}

Money BoosterManagerNew::GetTimeJumpMoney(float time) {
    const GameManagerNew& economy = *GameManagerNew::Instance;
    // Only whole cycles pay: 10 minutes with a factor of 7 make 600 / 7 = 85.7, so 85 times the
    // current earning.
    const int cycles = SaturateToInt(std::floor(time * 60 / economy.timeToUpdateEarningFactor));
    return Money::Multiply(economy.GetCurrentEarning(), std::max(cycles, 0));
}

void BoosterManagerNew::ApplyTuning() {
    Override(boosterGemsRequired, &Preferences::shop_boosters_gems_amount, TuningCosts);
    Override(boosterTime, &Preferences::shop_boosters_time_string);
    Override(boosterFactor, &Preferences::shop_boosters_factor_value);
    Override(timeWarpGemsRequired, &Preferences::shop_instant_cash_gems, TuningCosts);
    Override(jumpTime, &Preferences::shop_instant_cash_time);
    // Taken after the overrides, so that the guide works with the tuned price.
    GameManagerNew::Instance->guideRequiredDiamonds = ClampedEntry(boosterGemsRequired, 0);
}

void BoosterManagerNew::ShowOffers() {
    for (int i = 0; i < std::ssize(boosterCards); ++i) {
        const ShopBoosterCard& card = boosterCards[i];
        card.priceText->text = std::to_string(ClampedEntry(boosterGemsRequired, i));
        card.durationText->text = DurationText(ClampedEntry(boosterTime, i));
        if (card.remainderBadge)
            ShowRemainder(card, ClampedEntry(boosterTime, i));
        ShowFactor(*card.icon, boosterIcon, ClampedEntry(boosterFactor, i));
    }
    for (int i = 0; i < std::ssize(timeWarpCards); ++i) {
        timeWarpCards[i].priceText->text = std::to_string(ClampedEntry(timeWarpGemsRequired, i));
        timeWarpCards[i].durationText->text = DurationText(ClampedEntry(jumpTime, i));
    }
}

bool BoosterManagerNew::PayGems(int price) {
    GameManagerNew& economy = *GameManagerNew::Instance;
    // Having exactly the price is enough, and a refusal takes nothing.
    if (economy.totalDiamonds < price) {
        GamePlayGuiNew::Instance->isShopPanelActive = true;
        GamePlayGuiNew::Instance->ShowNotEnoughPanel();
        return false;
    }
    economy.DetectDiamonds(price);
    return true;
}

Money BoosterManagerNew::MoneyOfTimeWarp(int index) const {
    return GetTimeJumpMoney(static_cast<float>(ClampedEntry(jumpTime, index)));
}

void BoosterManagerNew::CollectTimeWarpOnLeaving() {
    // The panel being on marks money that waits. Collecting switches it off, so when focus loss,
    // pause and quit follow each other the money is paid once.
    if (!timeRewardPanel->IsOn())
        return;
    OnTimeWarpCollectButtonClick();
    // Saved last, so that the stored state includes the payout.
    GameManagerNew::Instance->SaveData();
}

void BoosterManagerNew::GrantBooster(int factor, int minutes) {
    // 60.0 makes the product a double; as an int it would overflow above 35,791,394 minutes.
    ActivateNewBooster(factor, SaturateToInt(minutes * 60.0));
    // The header pictures the factor granted last, not the total.
    ShowHeaderBoosterIcon(factor);
    ShowTimerPanel(true);
}

void BoosterManagerNew::ShowHeaderBoosterIcon(int factor) {
    ShowFactor(*headerIconImage, headerBoosterIcon, factor);
}

} // namespace tarnvale::inline Managers
