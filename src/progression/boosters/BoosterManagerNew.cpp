/*
 * Keeps the list of running boosters, one entry for each factor, and turns it into the single
 * speed the economy uses. A change to the list ends in ApplyToEconomy, which picks the longest
 * countdown and adds up the factors, or in the reset of DeActiveBooster when nothing is left. The
 * countdowns live on child objects and report their end through DeActiveBooster. Saving writes
 * factors and counts here and leaves the seconds to the countdowns; OnStart reads them back, and
 * until then nothing may be saved.
 */
#include "progression/boosters/BoosterManagerNew.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "core/text/NumberText.h"
#include "core/tuning/NumberList.h"
#include "engine/tween/Tween.h"
#include "progression/boosters/SpeedBoosterTimer.h"

#include <fmt/format.h>

namespace tarnvale::inline Managers {
namespace {

// Two parallel comma-separated lists: x2 bought, then x3, then x2 again is kept as "2,3" and
// "2,1", with a total of 2.
const StoredText kActivatedFactors{"ActivatedBoosterSpeed"};
const StoredText kActivatedCounts{"ActivatedBoosterCount"};
const StoredInt kTotalActivatedBooster{"TotalActivatedBooster"};

/// Beyond these a factor or a count is damage, which would run the site faster than it can be played.
constexpr int kLargestFactor = 100;
constexpr int kMostPurchases = 1000;

constexpr int kSecondsInHour = 3600;
constexpr float kStartDelay = 0.1f;
constexpr float kTimerPanelShownY = -125;
constexpr float kTimerPanelHiddenY = 300;
constexpr float kTimerPanelSlide = 0.25f;

/// The number at `index`, if it is one from 1 to `highest`.
std::optional<int> StoredNumber(const std::vector<std::string>& pieces, std::size_t index, int highest) {
    const std::optional<int> number = index < pieces.size() ? ParseInt(pieces[index]) : std::nullopt;
    return number && *number >= 1 && *number <= highest ? number : std::nullopt;
}

} // namespace

void BoosterManagerNew::ActivateNewBooster(int boosterSpeed, int boostTime) {
    const int factor = std::clamp(boosterSpeed, 1, kLargestFactor);
    const auto countdownWith = [&](int carriedSeconds) -> SpeedBoosterTimer& {
        // Adding as double keeps a long time plus a long carry from overflowing before it is
        // limited to an int.
        const int seconds = SaturateToInt(static_cast<double>(boostTime) + carriedSeconds);
        SpeedBoosterTimer& countdown = MakeCountdown(factor, static_cast<float>(std::max(seconds, 0)));
        countdown.StartBooster(false);
        return countdown;
    };

    // With x2 and x3 running the total is 5, so buying x5 replaces both by one x5 that inherits
    // their seconds. A lone x2 bought again also comes here, and its count stays 1.
    if (factor == currentBoosterSpeed) {
        // Read first, because DestroyThisObject rewinds the countdowns and deletes their saved
        // times.
        const int carried = GetAllBoostersRemainingTime();
        for (const RunningBooster& booster : boosters)
            booster.countdown->DestroyThisObject();
        boosters = {{factor, 1, countdownWith(carried)}};
    } else if (const auto running = Find(factor); running != boosters.end()) {
        const int carried = std::max(running->countdown->remainingTime, 0);
        // The old countdown must go before the new one is made: both use the same saved keys,
        // which the old one deletes.
        running->countdown->DestroyThisObject();
        running->countdown = countdownWith(carried);
        ++running->count;
    } else {
        boosters.push_back({factor, 1, countdownWith(0)});
    }
    ApplyToEconomy();
    EventManagerScript::SpeedBoosterIsUpdated(true, true);
}

void BoosterManagerNew::DeActiveBooster(int boosterSpeed) {
    if (const auto ended = Find(boosterSpeed); ended != boosters.end())
        boosters.erase(ended);
    if (!boosters.empty()) {
        ApplyToEconomy();
        return;
    }
    currentBoosterSpeed = 1;
    GameManagerNew::Instance->HideBooster();
    timerText->text.clear();
    ShowTimerPanel(false);
    EventManagerScript::SpeedBoosterIsUpdated(false, true);
}

std::string BoosterManagerNew::GetMaxBoosterTime() const {
    return longestCountdown ? longestCountdown->GetRemainingTime() : "";
}

std::string BoosterManagerNew::GetMaxBoosterTimeInMint() const {
    return longestCountdown ? longestCountdown->GetRemainingTimeInMint() : "";
}

int BoosterManagerNew::GetAllBoostersRemainingTime() const {
    double seconds = 0;
    for (const RunningBooster& booster : boosters)
        seconds += std::max(booster.countdown->remainingTime, 0);
    return SaturateToInt(seconds);
}

void BoosterManagerNew::SaveActiveBoosters() const {
    // A save before the restore would write a total of 0 over the boosters of the last launch.
    if (!hasRestored)
        return;
    kTotalActivatedBooster.Set(static_cast<int>(boosters.size()));
    if (boosters.empty())
        return;

    std::vector<int> factors;
    std::vector<int> counts;
    for (const RunningBooster& booster : boosters) {
        factors.push_back(booster.factor);
        counts.push_back(booster.count);
        // One that was granted during this very save point has not heard of it.
        booster.countdown->SaveTimer();
    }
    kActivatedFactors.Set(fmt::format("{}", fmt::join(factors, ",")));
    kActivatedCounts.Set(fmt::format("{}", fmt::join(counts, ",")));
}

void BoosterManagerNew::OnStart() {
    // The tuning may replace the offer lists, so it has to come before they are shown.
    ApplyTuning();
    ShowOffers();
    ActivateSavedBoosters();
    After(kStartDelay, [this] { UpdateTimeWrapsValues(); });
}

void BoosterManagerNew::Update() {
    if (isBoostEnable)
        timerText->text = _showTimeInHours ? GetMaxBoosterTime() : GetMaxBoosterTimeInMint();
}

// Losing focus, pausing and quitting all lead here, so one exit may save more than once.
void BoosterManagerNew::OnFocus(bool hasFocus) {
    if (hasFocus)
        return;
    SaveActiveBoosters();
    CollectTimeWarpOnLeaving();
}

std::vector<BoosterManagerNew::RunningBooster>::iterator BoosterManagerNew::Find(int factor) {
    return std::ranges::find(boosters, factor, &RunningBooster::factor);
}

SpeedBoosterTimer& BoosterManagerNew::MakeCountdown(int factor, float seconds) {
    return Owner().AddChild(SpeedBoosterTimer::NameFor(factor)).Add<SpeedBoosterTimer>(factor, seconds);
}

void BoosterManagerNew::ActivateSavedBoosters() {
    hasRestored = true;
    const auto total = static_cast<std::size_t>(kTotalActivatedBooster.GetWithin(0, kLargestFactor));
    const std::vector<std::string> factors = SplitList(kActivatedFactors.Get());
    const std::vector<std::string> counts = SplitList(kActivatedCounts.Get());
    for (std::size_t i = 0; i < total; ++i) {
        const std::optional<int> factor = StoredNumber(factors, i, kLargestFactor);
        const std::optional<int> count = StoredNumber(counts, i, kMostPurchases);
        // A bad or repeated factor drops the whole entry, whereas a bad count only falls back to
        // 1.
        if (!factor || Find(*factor) != boosters.end()) {
            ReportUnreadable(kActivatedFactors.Key());
            continue;
        }
        // It was bought at least once.
        if (!count)
            ReportUnreadable(kActivatedCounts.Key());
        ActiveSavedBooster(*factor, count.value_or(1));
    }

    if (boosters.empty()) {
        GameManagerNew::Instance->isBoostEnable = false;
        ShowTimerPanel(false);
    } else {
        After(kStartDelay, [this] { UpdateBoosterOnStart(); });
    }
}

void BoosterManagerNew::ActiveSavedBooster(int boosterSpeed, int count) {
    // The zero seconds are not the time left, which StartBooster(true) takes from what was saved.
    SpeedBoosterTimer& countdown = MakeCountdown(boosterSpeed, 0);
    countdown.StartBooster(true);
    boosters.push_back({boosterSpeed, count, countdown});
    ShowHeaderBoosterIcon(boosterSpeed);
}

void BoosterManagerNew::UpdateBoosterOnStart() {
    // Those that ran out while the game was closed have ended by now.
    if (boosters.empty())
        return;
    ApplyToEconomy();
    ShowTimerPanel(true);
    EventManagerScript::SpeedBoosterIsUpdated(true, true);
}

// Needs at least one running booster, since front() of an empty vector is undefined. On a tie the
// later entry wins.
void BoosterManagerNew::GetKeyWithMaxValue() {
    longestCountdown = boosters.front().countdown;
    for (const RunningBooster& booster : boosters)
        if (booster.countdown->remainingTime >= longestCountdown->remainingTime)
            longestCountdown = booster.countdown;
    // Settled only when the boosters change, so a countdown that began above an hour keeps showing
    // hours below it.
    _showTimeInHours = longestCountdown->remainingTime > kSecondsInHour;
}

void BoosterManagerNew::ApplyToEconomy() {
    GetKeyWithMaxValue();
    // Starts at 0, not at the idle value of 1: x2 held twice and x3 once give 4 + 3 = 7.
    currentBoosterSpeed = 0;
    for (const RunningBooster& booster : boosters)
        currentBoosterSpeed += booster.factor * booster.count;

    GameManagerNew& economy = *GameManagerNew::Instance;
    economy.UpdateBooster(currentBoosterSpeed);
    multiplierBoosterText->text = "x" + ShortText(economy.boostFactor);
}

void BoosterManagerNew::ShowTimerPanel(bool isShown) {
    isBoostEnable = isShown;
    // A slide still under way would pull the panel towards its old place.
    Tween::KillAll(*timerPanel);
    Tween::MoveLocal(*timerPanel, Axis::Y, isShown ? kTimerPanelShownY : kTimerPanelHiddenY,
                     kTimerPanelSlide);
}

} // namespace tarnvale::inline Managers
