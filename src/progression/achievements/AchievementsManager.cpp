/*
 * Carries progress from stored counters to the achievement rows and announces the goals reached.
 * Report() hands a counter's value to the event manager, and IsAchievementCompleted() receives
 * progress events, refreshes the open rows of that kind and marks those whose target is met. A
 * completed row among the first visible ones also starts the toast and the button's pulse, which
 * lasts until the panel is opened.
 */
#include "progression/achievements/AchievementsManager.h"

#include "core/events/EventManagerScript.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "progression/free/FreeGemsTimer.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale {
namespace {

constexpr int kRowsInView = 3;
constexpr Color kPulseColor{1, 0, 0, 1};
constexpr float kPulseTime = 1;

} // namespace

void AchievementsManager::Report(AchievementType type, const StoredInt& counter) {
    EventManagerScript::OnAchievementCompleted(type, counter.GetWithin(0, kLargestCount));
}

void AchievementsManager::Count(AchievementType type, const StoredInt& counter, int amount) {
    // A negative amount adds nothing, and the stored total stops at the largest count.
    const int total = counter.GetWithin(0, kLargestCount) + std::clamp(amount, 0, kLargestCount);
    counter.Set(std::min(total, kLargestCount));
    Report(type, counter);
}

void AchievementsManager::Initialize() {
    if (Preferences::Instance().is_achievements == 0)
        return;
    for (int i = 0; i < std::ssize(achievementUiTabs); ++i) {
        // Throws if there are more rows than entries.
        MyAchievements& entry = achievements.myAchievements.at(i);
        entry.SetReward(i);
        entry.SetTarget(i);
        achievementUiTabs[i]->SetUp(entry, i);
    }
    // Has to precede the report below, since progress is ignored until this is set.
    isInitialized = true;
    Report(AchievementType::GemsFromShop, ShopGemsAchievement);
}

void AchievementsManager::ActiveAchievementPanel() {
    StopPulse();
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    gui.ShowPopUp(*AchievementPanel);
    if (gui.freeGemsManager)
        gui.freeGemsManager->freeGemsTab->SetActive(false);
    SoundManager::Instance->PlaAllPanelOpenSound();
}

void AchievementsManager::HideAchievementPanel() {
    AchievementPanel->ClosePanel();
    SoundManager::Instance->PlaAllPanelCloseSound();
}

void AchievementsManager::DelayInAchievementButton() {
    mainAchievementButton->SetActive(true);
}

void AchievementsManager::OnCreate() {
    // The first manager created keeps the role; later ones do not replace it.
    if (!instance)
        instance = this;
}

void AchievementsManager::OnEnable() {
    Listen(EventManagerScript::OnAchievementComplete, &AchievementsManager::IsAchievementCompleted);
}

void AchievementsManager::IsAchievementCompleted(AchievementType type, int target) {
    if (!isInitialized)
        return;
    // Comes before the loop because it skips achieved rows: a row completed by this value must
    // show it first. It also brings the in-view marks up to date for the announcement.
    SetUiTexts(type, target);
    for (const Ref<AchievementUiTab>& row : achievementUiTabs) {
        // One report can complete several rows. With targets of 5, 10 and 25, a value of 12
        // completes the first two.
        if (row->type != type || row->IsAchieved() || target < row->targetValue)
            continue;
        row->UpdateData();
        if (row->inView)
            Announce(*row);
    }
}

void AchievementsManager::SetUiTexts(AchievementType type, int unlockValue) {
    MarkRowsInView();
    for (const Ref<AchievementUiTab>& row : achievementUiTabs)
        if (row->type == type && !row->IsAchieved())
            row->ShowProgress(unlockValue);
}

void AchievementsManager::MarkRowsInView() {
    int marked = 0;
    // Only rows switched on are counted, so once the first row is claimed and hidden, the fourth
    // moves into view.
    for (const Ref<AchievementUiTab>& row : achievementUiTabs)
        if (row->Owner().IsOn() && marked++ < kRowsInView)
            row->inView = true;
}

void AchievementsManager::Announce(const AchievementUiTab& row) {
    // Ends any earlier pulse and restores the resting color, so that the new one starts from there
    // and not from a half-red shade.
    StopPulse();
    Tween::Tint(*mat, kPulseColor, kPulseTime).With(Ease::Linear).Looping(Loop::BackAndForth);
    achievementCompleteTab->Show(row.missionText->text);
}

void AchievementsManager::StopPulse() {
    // Killed before the color is reset, or a running tween would tint the image again.
    Tween::KillAll(*mat);
    mat->color = restingColor;
}

} // namespace tarnvale
