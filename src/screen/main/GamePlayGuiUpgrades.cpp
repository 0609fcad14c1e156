/*
 * Runs the three upgrade buttons and the bar that counts towards the next machine. Capacity, Speed
 * and Profit each bundle one upgrade's widgets, price, level and economy calls into an Upgrade, so
 * that Buy, Grant and the refreshes share one path. A purchase or grant changes the economy first,
 * then ShowNewLevel redraws the texts and the bar from the new values. A full bar sets
 * `machineAvailable` and tells the economy. Apart from that, IsUpdateAvailable switches the
 * banners, and SlideBar moves the bar according to whether a banner shows.
 */
#include "core/economy/GameManagerNew.h"
#include "core/state/TutorialStep.h"
#include "core/tuning/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Pops.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "production/machines/MachinesHandlerNew.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"
#include "screen/tutorial/GameTutorialLatest.h"
#include "services/analytics/AnalyticEvents.h"

#include <fmt/core.h>

namespace tarnvale::inline Managers {
namespace {

constexpr float kBannerUnfoldSeconds = 0.2f;
constexpr float kButtonPopScale = 1.1f;
constexpr float kButtonSwellSeconds = 0.2f;
constexpr float kButtonShrinkSeconds = 0.15f;

constexpr float kFirstBarUpdateAfter = 0.2f;
constexpr float kBarFillSeconds = 0.05f;
// The rest scale with a tenth added on each axis.
constexpr Vec3 kBarPoppedScale{1.1f, 1.27f, 1.1f};
constexpr Vec3 kBarRestScale{1, 1.17f, 1};
constexpr float kBarBounceSeconds = 0.3f;
// The tutorial's first upgrade fills the whole bar, which holds for a moment and then falls back.
constexpr float kFirstFillSeconds = 0.1f;
constexpr float kFirstHoldSeconds = 0.3f;
constexpr float kFirstEmptySeconds = 0.5f;
// In lengths of the slide per second.
constexpr float kBarLeaveSpeed = 5;
constexpr float kBarReturnSpeed = 3;

int UpgradesPerMachine() {
    // UpdateProgressBar divides by this and takes a remainder with it, so it must not be zero.
    return Preferences::Divider(&Preferences::bar_mod_divider);
}

/// The index of the newest machine that the levels have made due.
int NewestMachine() {
    // Without a handler, machine 0 counts as the newest.
    return MachinesHandlerNew::Instance ? MachinesHandlerNew::Instance->currentMachineUnlock : 0;
}

bool IsLastMachine(int index) {
    // With 5 machines, index 4 and anything above it count as the last.
    return index >= GameManagerNew::Instance->totalMachines - 1;
}

std::string BarText(int done, int needed) {
    return fmt::format("{} / {}", done, needed);
}

// Folding sets only the tag's X scale to 0 and keeps Y and Z, so the next unfold grows sideways
// from nothing.
void ShowBanner(Object& banner, bool isAvailable) {
    // This is called at every money change. Without the early return, a banner that already shows
    // would start its tween anew each time.
    if (banner.IsOn() == isAvailable)
        return;
    banner.SetActive(isAvailable);
    Object& tag = *banner.Children().at(0);
    // An unfold that still runs would widen the tag again after it has been folded.
    Tween::KillAll(tag);
    if (isAvailable)
        Tween::Scale(tag, Axis::X, 1, kBannerUnfoldSeconds).With(Ease::Linear);
    else
        tag.SetLocalScale(tag.LocalScale() * Vec3(0, 1, 1));
}

void ButtonPopUp(Object& button) {
    // Quick presses start the pop over: the old tweens go and the scale returns to 1, so that
    // swells do not add up.
    Tween::KillAll(button);
    Swell(button.SetLocalScale(1), kButtonPopScale, kButtonSwellSeconds, kButtonShrinkSeconds, Ease::OutQuad);
}

} // namespace

// Holds references into the screen and the economy, so it is built for each use and not stored.
// Price and level are references too, which is why they read as the new values right after a buy
// or a grant.
struct GamePlayGuiNew::Upgrade {
    Button& button;
    Text& priceText;
    Text& levelText;
    Object& banner;
    /// May be empty.
    Ref<Object> priceIcon;
    const Money& price;
    const int& level;
    /// Null for an upgrade that has no cap.
    const bool* capped;
    // Both are called on GameManagerNew's Instance: `buy` after the balance has been checked,
    // `grant` without a check.
    void (GameManagerNew::*buy)();
    void (GameManagerNew::*grant)();
    void (*log)();

    // A null `capped` gives false, so such an upgrade never reads "MAX".
    bool IsMax() const { return capped && *capped; }
    bool IsAffordable() const { return Money::CanMinus(GameManagerNew::Instance->totalMoney, price); }

    void ShowPriceAndLevel() const {
        priceText.text = IsMax() ? "MAX" : price.ToString();
        if (priceIcon)
            priceIcon->SetActive(!IsMax());
        levelText.text = fmt::format("lvl. {}", level);
    }
};

GamePlayGuiNew::Upgrade GamePlayGuiNew::Capacity() const {
    const GameManagerNew& game = *GameManagerNew::Instance;
    return {.button = *employeeCountButton,
            .priceText = *employeeCountPriceText,
            .levelText = *employeeCountLevelText,
            .banner = *countUpgradeBanner,
            .priceIcon = employeeCountPriceIcon,
            .price = game.currentEmployeeCountPrice,
            .level = game.countIndex,
            .capped = &game.isEmployeeCountMax,
            .buy = &GameManagerNew::UpdateEmployeeCount,
            .grant = &GameManagerNew::UpdateEmployeeCountWithAd,
            .log = AnalyticEvents::Log_hire_Upgrade_pressedEvent};
}

GamePlayGuiNew::Upgrade GamePlayGuiNew::Speed() const {
    const GameManagerNew& game = *GameManagerNew::Instance;
    return {.button = *employeeSpeedButton,
            .priceText = *employeeSpeedPriceText,
            .levelText = *employeeSpeedLevelText,
            .banner = *speedUpgradeBanner,
            .priceIcon = employeeSpeedPriceIcon,
            .price = game.currentSpeedUpgradePrice,
            .level = game.speedIndex,
            .capped = &game.isSpeedMax,
            .buy = &GameManagerNew::UpdateEmployeeSpeed,
            .grant = &GameManagerNew::UpdateEmployeeSpeedWithAd,
            .log = AnalyticEvents::Log_speed_Upgrade_pressedEvent};
}

// Profit has neither a cap nor a coin icon, so its text is always a price.
GamePlayGuiNew::Upgrade GamePlayGuiNew::Profit() const {
    const GameManagerNew& game = *GameManagerNew::Instance;
    return {.button = *employeeEarningButton,
            .priceText = *employeeEarningPriceText,
            .levelText = *employeeEarningLevelText,
            .banner = *earningUpgradeBanner,
            .priceIcon = {},
            .price = game.currentEarningUpgradePrice,
            .level = game.earningIndex,
            .capped = nullptr,
            .buy = &GameManagerNew::UpdateEmployeeEarning,
            .grant = &GameManagerNew::UpdateEmployeeEarningWithAd,
            .log = AnalyticEvents::Log_profit_Upgrade_pressedEvent};
}

void GamePlayGuiNew::UpdateEmployeeCount() {
    Buy(Capacity());
}

void GamePlayGuiNew::UpdateEmployeeSpeed() {
    Buy(Speed());
}

void GamePlayGuiNew::UpdateEmployeeEarning() {
    Buy(Profit());
}

void GamePlayGuiNew::UpdateEmployeeCountWithAd() {
    Grant(Capacity());
}

void GamePlayGuiNew::UpdateEmployeeSpeedWithAd() {
    Grant(Speed());
}

void GamePlayGuiNew::UpdateEmployeeEarningWithAd() {
    Grant(Profit());
}

void GamePlayGuiNew::StartUpgrades() {
    employeeCountButtonText->text = "CAPACITY";
    for (const Upgrade& upgrade : {Profit(), Capacity(), Speed()})
        upgrade.ShowPriceAndLevel();
    if (IsLastMachine(MachinesHandlerNew::LastHiredMachine()))
        HideBar();
    // Up to and including the speed step the bar is not drawn here. The first upgrade bought or
    // granted draws it through ShowNewLevel.
    if (TutorialStep::Current() > TutorialStep::kSpeed)
        After(kFirstBarUpdateAfter, [this] { UpdateProgressBar(true); });
}

void GamePlayGuiNew::IsUpdateAvailable() {
    // The guided tutorial switches the buttons itself.
    if (GameTutorialLatest::Instance)
        return;
    for (const Upgrade& upgrade : {Profit(), Capacity(), Speed()}) {
        upgrade.button.SetInteractable(upgrade.IsAffordable() && !upgrade.IsMax());
        // The banner takes its state from the button, so the two agree.
        ShowBanner(upgrade.banner, upgrade.button.IsInteractable());
    }
}

// A press without enough money still pops, buzzes and sounds, but changes no level. The economy's
// call has to come before ShowNewLevel, which reads the price and level that it leaves behind.
void GamePlayGuiNew::Buy(const Upgrade& upgrade) {
    if (upgrade.IsAffordable()) {
        (*GameManagerNew::Instance.*upgrade.buy)();
        ShowNewLevel(upgrade);
    }
    ButtonPopUp(upgrade.button.Owner());
    SoundManager::Instance->PlayVibration(SoundManager::kFirmBuzz);
    SoundManager::Instance->PlayUpgradeButtonSound();
}

// Unlike Buy, this neither checks the balance nor pops the button.
void GamePlayGuiNew::Grant(const Upgrade& upgrade) {
    (*GameManagerNew::Instance.*upgrade.grant)();
    SoundManager::Instance->PlayUpgradeButtonSound();
    ShowNewLevel(upgrade);
}

void GamePlayGuiNew::ShowNewLevel(const Upgrade& upgrade) {
    upgrade.ShowPriceAndLevel();
    UpdateProgressBar(false);
    // Only odd levels are logged: reaching level 5 sends the event, reaching level 6 does not.
    if (upgrade.level % 2 != 0)
        upgrade.log();
}

void GamePlayGuiNew::OnEachUpgradePressed() {
    // Upgrades can follow each other within the 0.3 seconds of a bounce, and two bounces must not
    // scale the bar at once.
    Tween::KillAll(*fillBarImagePop);
    fillBarImagePop->SetLocalScale(kBarPoppedScale);
    Tween::Scale(*fillBarImagePop, kBarRestScale, kBarBounceSeconds).With(Ease::OutBounce);
}

void GamePlayGuiNew::UpdateProgressBar(bool isFromStart) {
    const GameManagerNew& game = *GameManagerNew::Instance;
    // The index has run past the last machine, so there is nothing left to count towards.
    if (NewestMachine() >= game.totalMachines) {
        HideBar();
        return;
    }
    // If 5 upgrades are needed, a level sum of 8 gives (8 - 1) % 5 = 2, shown as "2 / 5". A sum of
    // 11 gives 0: the bar counts as filled and starts again at "0 / 5". The sum must be at least
    // 1, as 0 would give -1.
    const int needed = UpgradesPerMachine();
    // The bar fills one upgrade after a machine has become due.
    const int done = (game.LevelSum() - 1) % needed;
    // Only an upgrade takes this path, not the update at the start. It returns early, or the plain
    // fill at the end would compete with the two tweens.
    if (!isFromStart && TutorialStep::Current() == TutorialStep::kSpeed) {
        BarFilled();
        progressText->text = BarText(1, 1);
        // It falls back to the way to the next machine, which the upgrades before this one have begun.
        const float share = static_cast<float>(done) / static_cast<float>(needed);
        // The values are captured by copy because the callbacks run after this method has
        // returned. With 2 of 5 done, the bar fills in 0.1 seconds, holds for 0.3 and falls to 0.4
        // of its length in 0.5.
        Tween::Fill(*progressFillBar, 1, kFirstFillSeconds).OnComplete([this, done, needed, share] {
            Tween::Fill(*progressFillBar, share, kFirstEmptySeconds)
                .Delayed(kFirstHoldSeconds)
                .OnStart([this, done, needed] { progressText->text = BarText(done, needed); });
        });
        return;
    }
    if (done == 0)
        BarFilled();
    progressText->text = BarText(done, needed);
    // 2 of 5 fills 0.4 of the bar. Without the casts the integer division would give 0.
    Tween::Fill(*progressFillBar, static_cast<float>(done) / static_cast<float>(needed), kBarFillSeconds);
}

// Reached when the remainder is 0, and by the tutorial's speed upgrade whatever the remainder is.
void GamePlayGuiNew::BarFilled() {
    machineAvailable = true;
    GameManagerNew::Instance->UpdateEmployeeCountWithFillBar();
    // After the last machine there is no next one to fill the bar for.
    if (IsLastMachine(NewestMachine()))
        HideBar();
}

void GamePlayGuiNew::HideBar() {
    // No method of this class shows the group again.
    progressFillBar->Owner().Parent()->SetActive(false);
}

bool GamePlayGuiNew::IsBarUp() const {
    return !countUpgradeBanner->IsOn() && !speedUpgradeBanner->IsOn() && !earningUpgradeBanner->IsOn();
}

void GamePlayGuiNew::SlideBar() {
    // A value of 0 puts the bar at `barBannerActive` and 1 at `barBannerDisable`, so a positive
    // speed moves it towards the latter.
    const float speed = IsBarUp() ? kBarLeaveSpeed : -kBarReturnSpeed;
    // The full way takes 0.2 seconds at a speed of 5 and a third of a second at 3. The clamp keeps
    // a long frame from overshooting, and lets the bar turn back at once when a banner changes.
    _barMoveValue = std::clamp(_barMoveValue + speed * Time::Delta(), 0.f, 1.f);
    barTransform->SetPosition(
        glm::mix(barBannerActive->Position(), barBannerDisable->Position(), _barMoveValue));
}

} // namespace tarnvale::inline Managers
