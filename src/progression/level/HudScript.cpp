/*
 * Runs the levelling loop: a bar fills over time, a full bar makes a level due, and LevelUp counts
 * it and starts the next bar. Level and progress are stored, so OnCreate can go on from what
 * OnDisable saved. A due level opens at once if the screen is free, and is otherwise left as a
 * flag in DataManager.
 */
#include "progression/level/HudScript.h"

#include "core/economy/GameManagerNew.h"
#include "core/state/DataManager.h"
#include "core/state/Stored.h"
#include "core/time/DateText.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "platform/Platform.h"
#include "production/refinery/RefineryManager.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/RateUsManager.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "screen/tutorial/GameTutorialNew.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace tarnvale {
namespace {

const StoredInt kCurrentLevel{"CurrentLevel"};
const StoredFloat kFillBarProgress{"LevelFillBarProgress"};

constexpr int kSecondsPerLevel = 30;
constexpr int kReportedLevelStep = 5;
constexpr float kRatePromptDelay = 5;

/// What is left of a bar, counted in whole tenths.
int SecondsLeft(float progress) {
    // Up to a tenth counts as an empty bar and gets the full 30 seconds.
    if (progress <= 0.1f)
        return kSecondsPerLevel;
    // Each whole tenth takes off 3 seconds and the rest is dropped: 0.57 counts as 5 tenths and
    // leaves 30 - 15 = 15 seconds. A full bar leaves 0.
    return kSecondsPerLevel - kSecondsPerLevel / 10 * static_cast<int>(10 * progress);
}

} // namespace

int HudScript::CurrentLevel() {
    return kCurrentLevel.GetWithin(0, kLargestCount);
}

void HudScript::StartLevelFillBar(int timeToComplete) {
    levelButton->SetActive(false);
    levelFillBarParent->SetActive(true);
    levelText->text = fmt::format("Lvl {}", CurrentLevel());
    // A fill still running would go on beside the new one and could report a full bar too early.
    Tween::KillAll(*levelFillBar);
    // Starts at the stored progress, so a caller that wants an empty bar must store 0 first, as
    // LevelUp does.
    levelFillBar->fillAmount = kFillBarProgress.GetWithin(0, 1);
    Tween::Fill(*levelFillBar, 1, static_cast<float>(timeToComplete)).OnComplete([this] { OnBarFilled(); });
}

void HudScript::ShowTutorial() {
    levelButton->SetActive(true);
    freeButton->SetActive(true);
    levelFillBarParent->SetActive(false);
    kFillBarProgress.Set(0);
}

void HudScript::LevelUp() {
    // Left set, it would open the panel again as this one closes.
    DataManager::SetIsLevelUpReadyToShow(false);
    kFillBarProgress.Set(0);
    // Must come before the level is raised, since the GameTutorialNew branch acts only while the
    // stored level is still 0.
    TellTutorial();

    const int level = CurrentLevel() + 1;
    kCurrentLevel.Set(level);
    GameManagerNew::Instance->currentLevel = level;
    StartLevelFillBar(kSecondsPerLevel);
    if (level % kReportedLevelStep == 0)
        AnalyticEvents::LogLevel_achievedEvent(level);
}

void HudScript::RateUsLevelUpCondition() {
    const Preferences& tuning = Preferences::Instance();
    const int level = CurrentLevel();
    if (level != tuning.rating_display_1 && level != tuning.rating_display_2 &&
        level != tuning.rating_display_3)
        return;
    const Ticks sinceAsked = Platform::Current().clock.Now() - DateText::ParseDefault(tuning.rate_date);
    // This branch stops once ShowRateUsPanel1 has set the flag. Otherwise the hours since
    // rate_date decide: with a rating_frequency of 24, a prompt 23 hours ago means none yet.
    if (Time::Now() >= tuning.rating_time_delay && !tuning.flagRatingTimeDelay)
        After(kRatePromptDelay, ShowRateUsPanel1);
    else if (TotalHours(sinceAsked) >= tuning.rating_frequency)
        After(kRatePromptDelay, ShowRateUsPanel2);
}

void HudScript::ShowRateUsPanel1() {
    ShowRateUsPanel2();
    Preferences::Instance().flagRatingTimeDelay = true;
}

void HudScript::ShowRateUsPanel2() {
    if (RateUsManager::Instance)
        RateUsManager::Instance->ShowLikeUsPanel();
    Preferences::Instance().rate_date = DateText::Default(Platform::Current().clock.Now());
}

void HudScript::OnCreate() {
    StartLevelFillBar(SecondsLeft(kFillBarProgress.GetWithin(0, 1)));
    GameManagerNew::Instance->currentLevel = CurrentLevel();
}

void HudScript::OnDisable() {
    // While a level is due the bar is still full, so this stores 1 over the 0 from ShowTutorial.
    // The next OnCreate then gets 0 seconds and the level comes due again without a new wait.
    kFillBarProgress.Set(levelFillBar->fillAmount);
}

void HudScript::OnBarFilled() {
    // The first level is a tutorial's to show, unless a damaged save has left the player with neither.
    if (CurrentLevel() == 0 && (GameTutorialLatest::Instance || GameTutorialNew::Instance))
        return;
    ShowTutorial();
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    if (DataManager::CanShowInterstitialNew() && gui.IsScreenFree())
        gui.LevelUpButtonClick();
    else
        DataManager::SetIsLevelUpReadyToShow(true);
}

void HudScript::TellTutorial() {
    if (GameTutorialNew::Instance) {
        if (CurrentLevel() != 0)
            return;
        GameTutorialNew::Instance->CloseLevelUpPanel();
        if (RefineryManager::Instance)
            RefineryManager::Instance->ShowFirstPatrolStation();
    } else if (GameTutorialLatest::Instance && GameTutorialLatest::IsLevelUpTutorial()) {
        GameTutorialLatest::Instance->CloseLevelUpPanel();
    }
}

} // namespace tarnvale
