/*
 * Carries out the tutorial steps that do not depend on which tutorial is running. The calling
 * tutorial passes itself in, and the delayed parts are timed through its After. Purchases go
 * through the main screen, after Cover has made sure that the balance meets the price.
 */
#include "screen/tutorial/TutorialActions.h"

#include "core/economy/GameManagerNew.h"
#include "progression/level/HudScript.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale::TutorialActions {
namespace {

constexpr float kSkipButtonDelay = 2.5f;
constexpr float kWelcomeSoundDelay = 0.4f;

// Gives the whole price, not the shortfall. With 300 held and a price of 500, the balance becomes
// 800, and the purchase leaves the 300 that the player had.
void Cover(Money price) {
    GameManagerNew& game = *GameManagerNew::Instance;
    if (!Money::CanMinus(game.totalMoney, price))
        game.UpdateMoneyInstant(price);
}

} // namespace

void Buy(Upgrade upgrade) {
    const GameManagerNew& game = *GameManagerNew::Instance;
    GamePlayGuiNew& gui = *GamePlayGuiNew::Instance;
    switch (upgrade) {
    case Upgrade::Speed:
        Cover(game.currentSpeedUpgradePrice);
        return gui.UpdateEmployeeSpeed();
    case Upgrade::Capacity:
        Cover(game.currentEmployeeCountPrice);
        return gui.UpdateEmployeeCount();
    case Upgrade::Profit:
        Cover(game.currentEarningUpgradePrice);
        return gui.UpdateEmployeeEarning();
    }
}

void ShowWithSkipButton(Component& tutorial, Object& panel, Object& skipButton) {
    panel.SetActive(true);
    // The button is captured as a Ref of its own, because this function has returned by the time
    // the delay is over.
    tutorial.After(kSkipButtonDelay, [button = Ref<Object>(skipButton)] { button->SetActive(true); });
}

void ShowWelcome(Component& tutorial, Object& panel, Object& skipButton) {
    ShowWithSkipButton(tutorial, panel, skipButton);
    PlaySoundAfter(tutorial, kWelcomeSoundDelay);
}

void ShowLevelUp(Component& tutorial, Object& overlay) {
    GamePlayGuiNew::Instance->HudScriptManager->ShowTutorial();
    overlay.SetActive(true);
    PlaySoundAfter(tutorial, kOverlaySoundDelay);
}

void PlaySoundAfter(Component& tutorial, float seconds) {
    tutorial.After(seconds, [] { SoundManager::Instance->PlayTutorialSound(); });
}

} // namespace tarnvale::TutorialActions
