/*
 * Builds the hourly gems on the shared free-item cooldown, adding the grant and the rule for
 * showing the tab. Update applies that rule again in each frame, because blockers switch on and
 * off without notice.
 */
#include "progression/free/FreeGemsTimer.h"

#include "core/events/EventManagerScript.h"
#include "engine/scene/Object.h"
#include "screen/tutorial/GameTutorialLatest.h"

namespace tarnvale::inline UI {
namespace {

constexpr float kCooldownSeconds = 3600;
constexpr int kFreeGems = 5;

} // namespace

FreeGemsTimer::FreeGemsTimer(Wiring wiring)
    : Wired(std::move(wiring), "FreeGemsTimerFreeGemsRewardedTime", "FreeGemsTimer", "IsGemsCollect") {}

void FreeGemsTimer::ButtonClick() {
    // The wait starts first, so whatever responds to the gems event already finds the item taken.
    FreeItemTimer::ButtonClick();
    Get10Gems();
}

void FreeGemsTimer::TimeInitialize() {
    SetLength(kCooldownSeconds);
}

void FreeGemsTimer::Get10Gems() {
    EventManagerScript::OnDiamondsUpdated(kFreeGems);
}

bool FreeGemsTimer::IsAllowToShowFreeButton() const {
    // With no blockers listed, none_of is true and the tab may show.
    return std::ranges::none_of(freeBlockers, [](const Ref<Object>& blocker) { return blocker->IsActive(); });
}

void FreeGemsTimer::Update() {
    FreeItemTimer::Update();
    freeGemsTab->SetActive(canClaim && IsAllowToShowFreeButton() && !GameTutorialLatest::Instance);
}

void FreeGemsTimer::ShowFree(bool isFree) {
    freeTextMeta->SetActive(isFree);
    timerTabMeta->SetActive(!isFree);
    rewardButtonMeta->SetInteractable(isFree);
}

} // namespace tarnvale::inline UI
