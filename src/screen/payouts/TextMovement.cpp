/*
 * Credits an earning and shows it as a short pop-up. The OnPool methods work out the reward and
 * hand it to Credit, which pays it, sets up the text and starts DeActiveMe. That sequence sets
 * _isMoving, on which LateUpdate raises the child, and hides the object about 1.5 seconds after
 * the credit.
 */
#include "screen/payouts/TextMovement.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "production/machines/MachinesHandlerNew.h"

namespace tarnvale {
namespace {

constexpr float kRiseSeconds = 1;
constexpr float kLingerSeconds = 0.5f;

Money WithGoldenBonus(Money amount) {
    const GameManagerNew& game = *GameManagerNew::Instance;
    return Money::Multiply(amount, game.IsGoldenActive ? game.goldenRewardMultiplier : 1);
}

} // namespace

void TextMovement::OnPoolMachine(MachineType machineType) {
    const Money share = Money::Division(GameManagerNew::Instance->GetCurrentEarning(),
                                        Preferences::Divider(&Preferences::machine_earning_divider));
    const auto& machines = MachinesHandlerNew::Instance;
    // Say an earning of 100, a divider of 4, an active golden multiplier of 2 and a boost of 3:
    // 100 / 4 = 25, then 50, then 150.
    Credit(Money::Multiply(WithGoldenBonus(share), machines ? machines->StyleCashBoost(machineType) : 1));
}

void TextMovement::OnPool(Money amount) {
    Credit(WithGoldenBonus(amount));
}

void TextMovement::OnPool() {
    OnPool(GameManagerNew::Instance->GetCurrentEarning());
}

void TextMovement::SetScaleSize(float sizeValue) {
    targetToMove->SetLocalScale(sizeValue);
}

void TextMovement::LateUpdate() {
    if (_isMoving)
        targetToMove->SetPosition(targetToMove->Position() +
                                  targetToMove->Up() * (static_cast<float>(moveHeight) * Time::Delta()));
}

void TextMovement::Credit(Money reward) {
    GameManagerNew& game = *GameManagerNew::Instance;
    game.UpdateMoneyInstant(reward);

    // The flag serves as the index: false picks 0, the normal look, and true picks 1, the golden
    // one.
    const Ref<Text>& shown = earningText[game.IsGoldenActive];
    for (const Ref<Text>& look : earningText)
        look->Owner().SetActive(look == shown);
    shown->text = "+" + reward.ToString();
    // On a busy site a pop-up is taken again before it hides, and would otherwise rise out of sight.
    targetToMove->SetLocalPosition(Vec3(0));
    if (const Camera* camera = Camera::Main())
        Owner().SetRotation(camera->Owner().Rotation());
    Owner().SetActive(true);

    // Otherwise a pop-up taken again after 1.2 seconds would be hidden by its old timer 0.3
    // seconds later.
    hiding.Cancel();
    hiding = Run(DeActiveMe());
    onShown.Raise();
}

Sequence TextMovement::DeActiveMe() {
    _isMoving = true;
    co_await Seconds(kRiseSeconds);
    _isMoving = false;
    co_await Seconds(kLingerSeconds);
    OffMe();
}

void TextMovement::OffMe() {
    Owner().SetActive(false);
}

} // namespace tarnvale
