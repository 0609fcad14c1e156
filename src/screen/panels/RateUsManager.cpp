/*
 * Asks two questions in order, whether the player likes the game and then for a rating.
 * ShowLikeUsPanel waits for a free screen, then reads the stored answers to choose a prompt, and
 * the button methods store the reply through Answer. A like leads on to the rating prompt after a
 * second.
 */
#include "screen/panels/RateUsManager.h"

#include "core/state/Stored.h"
#include "engine/scene/Object.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "services/analytics/AnalyticEvents.h"

namespace tarnvale::inline UI {
namespace {

constexpr float kSecondsBetweenPrompts = 1;
constexpr float kAnswerBuzz = 2;

const StoredInt kNotShowAgain{"NotShowAgain"};
const StoredInt kIsGameAlreadyLiked{"IsGameAlreadyLiked"};
const StoredInt kIsGameAlreadyRated{"IsGameAlreadyRated"};

void Answer(Object& prompt, const StoredInt& answer, bool yes) {
    prompt.SetActive(false);
    answer.Set(yes);
    SoundManager::Instance->PlayVibration(kAnswerBuzz);
}

} // namespace

void RateUsManager::ShowLikeUsPanel() {
    Run(AskWhenScreenIsFree());
}

Sequence RateUsManager::AskWhenScreenIsFree() {
    // Looks again every frame; without a GamePlayGuiNew there is nothing to wait for.
    while (GamePlayGuiNew::Instance && !GamePlayGuiNew::Instance->IsScreenFree())
        co_await NextFrame();
    if (kNotShowAgain.Get() != 0)
        co_return;
    if (const int liked = kIsGameAlreadyLiked.Get(); liked == 0)
        likeGamePanel->SetActive(true);
    else if (liked == 1)
        ShowRatedUsPanel();
}

void RateUsManager::ShowRatedUsPanel() {
    if (kIsGameAlreadyRated.Get() == 0)
        rateUsPanel->SetActive(true);
}

void RateUsManager::ClickOnLikeGamePanel() {
    Answer(*likeGamePanel, kIsGameAlreadyLiked, true);
    After(kSecondsBetweenPrompts, [this] { ShowRatedUsPanel(); });
}

void RateUsManager::NoLikeGameButtonClick() {
    Answer(*likeGamePanel, kIsGameAlreadyLiked, false);
    // A no is stored as 0, which AskWhenScreenIsFree takes for unanswered, so only this flag keeps
    // the question from coming back.
    kNotShowAgain.Set(1);
}

void RateUsManager::ClickOnRateUsPanel() {
    Answer(*rateUsPanel, kIsGameAlreadyRated, true);
    const Platform& platform = Platform::Current();
    if (!platform.config.storeUrl.empty())
        platform.device.OpenLink(platform.config.storeUrl + Device::kAppId);
    AnalyticEvents::Log_rate_us();
}

void RateUsManager::NoRateUsButtonClick() {
    // This stores 0, so the rating prompt can come back at a later ShowLikeUsPanel.
    Answer(*rateUsPanel, kIsGameAlreadyRated, false);
}

} // namespace tarnvale::inline UI
