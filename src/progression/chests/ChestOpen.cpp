/*
 * Plays one chest from the moment it is shown until its last card is dealt. Enabling it winds up
 * the handle, then the closed chest, then shows the opened one and draws the kinds of its three
 * cards. A release fills the flying card of the next kind and sends it to the reward panel, which
 * grants it and asks for another through ReleaseCardFromDisplay. The release that finds no card
 * left closes the chest instead.
 */
#include "progression/chests/ChestOpen.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "production/machines/MachinesHandlerNew.h"
#include "progression/Rewards.h"
#include "progression/chests/RewardShowPanel.h"
#include "progression/styles/MachineStyles.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/sound/SoundManager.h"

#include <cmath>

namespace tarnvale {
namespace {

constexpr float kWindUpTime = 0.5f;
constexpr float kPauseBetweenPhases = 0.25f;
constexpr float kCardAnimTime = 0.25f;
constexpr float kSquashScale = 0.7f;
constexpr float kSquashTime = 0.025f;
constexpr float kCounterPopScale = 1.1f;
constexpr float kCounterPopTime = 0.2f;
constexpr float kClosingDelay = 1;

constexpr std::array kDraws{CardType::Cash, CardType::Machine, CardType::Gems};

/// The type whose style cards a chest deals, if any that is on the site has a style left to win.
std::optional<MachineType> DrawMachineType() {
    using enum MachineType;
    const auto isOpen = [](MachineType type) { return !MachineStyles::Instance->Row(type).IsMachineMax(); };
    const MachinesHandlerNew& machines = *MachinesHandlerNew::Instance;
    const bool land = isOpen(LandMachine);
    const bool sand = machines.IsFirstSandMachineOn() && isOpen(SandMachine);
    const bool water = machines.IsFirstWaterMachineOn() && isOpen(WaterMachine);

    // With all three types open, a roll of 1 deals water and another roll land. While sand is
    // closed, open water wins whatever the roll; when land is closed and sand is open, sand is
    // dealt even if water is open.
    const bool isWatersTurn = Random::Game().Int(1, 3) == 1;
    if (water && ((isWatersTurn && land) || !sand))
        return WaterMachine;
    if (land)
        return LandMachine;
    if (sand)
        return SandMachine;
    return std::nullopt;
}

} // namespace

int ChestOpen::GetCurrentUpgrades(MachineType machineType) const {
    const MachineStyles& styles = *MachineStyles::Instance;
    const int style = styles.Row(machineType).machineNo;
    // A percentage of the current style's total, divided for this chest and rounded up: 10% of 45
    // is 4.5, which makes 5 undivided, or 3 with a divider of 2.
    const float cards =
        styles.GetUpgradesPercentage(style) / 100 * static_cast<float>(styles.GetTotalUpgrades(style));
    return std::clamp(SaturateToInt(std::ceil(cards / Divider())), 0, kLargestCount);
}

void ChestOpen::ReleaseCardFromDisplay(float time) {
    After(time, [this] { ReleaseCard(); });
}

void ChestOpen::OnEnable() {
    // The same chest can be shown again, so this undoes what the last opening left: the handle
    // hidden and the cards counted out.
    _closedChestAnimator->speed = 0;
    _closedChestAnimator->SetEnabled(false);
    Owner().SetLocalRotation(kNoRotation);
    _handleAnimator->Owner().SetActive(true);
    ShowOpened(false);
    _countIndex = 0;
    cardsCount->text = std::to_string(totalCards);
    GamePlayGuiNew::Instance->bonusesPanel->SetActive(false);
    WindUp(*_handleAnimator, [this] { TankShakeDelay(); });
}

void ChestOpen::Update() {
    // The flag is cleared as it is read, so setting it releases one card, not one each frame.
    if (std::exchange(isCardRelease, false))
        ReleaseCard();
}

void ChestOpen::ShowOpened(bool isOpened) {
    closedChest->SetActive(!isOpened);
    openedChest->SetActive(isOpened);
}

void ChestOpen::WindUp(Animator& animator, std::function<void()> then) {
    animator.speed = 0;
    // Takes 0.5 s and then a pause of 0.25 s, so the two wind-ups put 1.5 s before the opening.
    // The animator is held by reference and has to outlive the tween.
    Tween::Value(animator, 0, 1, kWindUpTime, [&animator](float speed) { animator.speed = speed; })
        .With(Ease::Linear)
        .OnComplete([this, then = std::move(then)] { After(kPauseBetweenPhases, then); });
}

void ChestOpen::TankShakeDelay() {
    _handleAnimator->Owner().SetActive(false);
    _closedChestAnimator->SetEnabled(true);
    WindUp(*_closedChestAnimator, [this] { Open(); });
}

void ChestOpen::Open() {
    ShowOpened(true);
    SoundManager::Instance->PlaMachineOpenSound();
    SetAllActive({machineMoveCard->Owner(), cashMoveCard->Owner(), gemsMoveCard->Owner()}, false);
    SetCardsRandomness();
    ReleaseCard();
}

void ChestOpen::SetCardsRandomness() {
    for (CardType& card : cardsDisplayArray)
        card = Random::Game().Pick(kDraws);
    // Cash, gems, cash becomes cash, gems, machine. This promises a machine draw, though DrawCard
    // may still turn it into cash.
    if (std::ranges::count(cardsDisplayArray, CardType::Machine) == 0)
        cardsDisplayArray.back() = CardType::Machine;
}

void ChestOpen::ReleaseCard() {
    // The fourth request lands here, since each of the three cards asks for a successor once it is
    // granted.
    if (_countIndex >= totalCards) {
        After(kClosingDelay, DisableMe);
        return;
    }
    // Counting before the animation lets FlyCard show what is left: 2 after the first release.
    const CardType type = cardsDisplayArray[_countIndex++];
    Tween::Scale(*openedChest, kSquashScale, kSquashTime).OnComplete([this, type] {
        Tween::Scale(*openedChest, 1, kSquashTime).With(Ease::OutBounce).OnComplete([this, type] {
            FlyCard(DrawCard(type));
        });
    });
}

void ChestOpen::DisableMe() {
    MachineStyles::Instance->chestOpenPanel->FinishChest();
}

void ChestOpen::FlyCard(CardPropertiesBase& card) {
    Object& flying = card.Owner();
    flying.SetPosition(releasePosition->Position())
        .SetRotation(releasePosition->Rotation())
        .SetLocalScale(releasePosition->LocalScale())
        .SetActive(true);
    Tween::Scale(flying, 1, kCardAnimTime).With(Ease::Linear);
    Tween::Move(flying, targetPosition->Position(), kCardAnimTime)
        .With(Ease::Linear)
        .OnComplete([this, &card] {
            // The panel takes the amounts out of the card here, so this one object can be hidden
            // and filled again for a later draw.
            GamePlayGuiNew::Instance->rewardShowPanel->SetCardInfo(card, *this);
            card.Owner().SetActive(false);
        });

    cardsCount->text = std::to_string(totalCards - _countIndex);
    Tween::Scale(countBgPopup->SetLocalScale(kCounterPopScale), 1, kCounterPopTime).With(Ease::Linear);
}

CardPropertiesBase& ChestOpen::DrawCard(CardType type) {
    if (type == CardType::Gems)
        return MoveGemsCard();
    if (type == CardType::Machine && !MachineStyles::Instance->IsAllMachinesMax())
        return MoveMachineCard();
    return MoveCashCard();
}

CardPropertiesBase& ChestOpen::MoveMachineCard() {
    const std::optional<MachineType> type = DrawMachineType();
    // IsAllMachinesMax can be false while the only types with styles left are not on the site yet;
    // cash stands in then.
    if (!type)
        return MoveCashCard();
    machineMoveCard->SetUpgradeMachineValue(*type, GetCurrentUpgrades(*type));
    return *machineMoveCard;
}

CardPropertiesBase& ChestOpen::MoveCashCard() {
    cashMoveCard->SetCashValues(PercentOfUpgradesAverage(Preferences::Instance().chest_cash_multiplier));
    return *cashMoveCard;
}

CardPropertiesBase& ChestOpen::MoveGemsCard() {
    const Preferences& tuning = Preferences::Instance();
    const auto gems = static_cast<float>(Random::Game().Int(tuning.min_chest_gems, tuning.max_chest_gems));
    gemsMoveCard->SetGemsValues(std::max(SaturateToInt(gems / Divider()), 0));
    return *gemsMoveCard;
}

float ChestOpen::Divider() const {
    return chestType == ChestType::Silver ? Preferences::Divider(&Preferences::silver_chest_divider) : 1;
}

} // namespace tarnvale
