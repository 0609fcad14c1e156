/*
 * Shows the cards of a chest one after another and grants what they hold. Each new card first
 * sends the one before it to the rest pile, then takes its place while its info group slides in.
 * The reward is granted when that slide ends, and then the chest is asked for its next card: soon
 * after an amount, but for style cards only once the bar has counted them. ResetCards has to run
 * between chests.
 */
#include "progression/chests/RewardShowPanel.h"

#include "core/economy/GameManagerNew.h"
#include "core/events/EventManagerScript.h"
#include "engine/scene/Object.h"
#include "engine/tween/Pops.h"
#include "progression/Rewards.h"
#include "progression/chests/ChestOpen.h"
#include "progression/styles/MachineStyles.h"

namespace tarnvale {
namespace {

constexpr float kAmountStay = 1.5f;
constexpr float kAmountSwell = 1.2f;
constexpr float kBarTextSwell = 1.5f;
constexpr float kSwellUp = 0.3f;
constexpr float kSwellDown = 0.25f;
constexpr float kBarDelay = 0.2f;
constexpr float kBarStep = 0.3f;
constexpr float kBarStay = 0.5f;
/// However many cards the tuning deals, the bar counts only the last so many one by one.
constexpr int kMostBarSteps = 50;

// Indexed by the value of MachineType, so the order has to match; at() throws beyond the third.
constexpr std::array kMachineTitles{"Land Machine", "Sand Machine", "Water Machine"};

void ShowAt(Object& object, const Object& place) {
    object.SetPosition(place.Position()).SetRotation(place.Rotation()).SetActive(true);
}

} // namespace

void RewardShowPanel::SetCardInfo(const CardPropertiesBase& card, ChestOpen& currentChest) {
    _currentChest = currentChest;
    MoveCurrentCardToRestPosition();
    switch (card.cardType) {
    case CardType::Cash:
        Display(*cashDisplayCard, *cashInfo);
        // The amount is copied into the callback because the grant comes later than this call.
        ShowAmount(*infoTextCash, card.amountMoney.ToString(),
                   [money = card.amountMoney] { GameManagerNew::Instance->UpdateMoneyInterval(money); });
        break;
    case CardType::Gems:
        Display(*gemsDisplayCard, *gemsInfo);
        ShowAmount(*infoTextGems, std::to_string(card.amountInt),
                   [gems = card.amountInt] { EventManagerScript::OnDiamondsUpdated(gems); });
        break;
    case CardType::Machine:
        Display(machineDisplayCard->Owner(), *machineInfo);
        ShowStyleCards(card.machineType, card.amountInt);
        break;
    }
}

void RewardShowPanel::ResetCards() {
    // With no current card, the next chest's first card has nothing to lay aside.
    _currentCard = nullptr;
    _currentInfo = nullptr;
    SetAllActive({machineDisplayCard->Owner(), cashDisplayCard, gemsDisplayCard, restCardOne, restCardTwo,
                  cashInfo, gemsInfo, machineInfo},
                 false);
}

void RewardShowPanel::MoveCurrentCardToRestPosition() {
    if (!_currentCard)
        return;
    _currentCard->SetActive(false);
    _currentInfo->SetActive(false);
    // The second card of a chest puts the first on restCardOne, and the third puts the second on
    // restCardTwo. The third itself is not laid aside, so two are enough for three cards.
    Object& rest = restCardOne->IsOn() ? *restCardTwo : *restCardOne;
    ShowAt(rest, *cardPlacedPosition);
    Tween::Move(rest, cardRestPosition->Position(), cardAnimDuration).With(Ease::Linear);
    Tween::Rotate(rest, cardRestPosition->Rotation(), cardAnimDuration).With(Ease::Linear);
}

void RewardShowPanel::Display(Object& card, Object& info) {
    _currentCard = card;
    _currentInfo = info;
    ShowAt(card, *cardPlacedPosition);
    info.SetPosition(infoPanelStartPosition->Position()).SetActive(true);
}

Tween RewardShowPanel::SlideInfoIn() {
    return Tween::Move(*_currentInfo, Axis::X, infoPanelTargetPosition->Position().x, cardAnimDuration)
        .With(Ease::Linear);
}

void RewardShowPanel::ShowAmount(Text& text, const std::string& amount, std::function<void()> credit) {
    text.text = "+ " + amount;
    SlideInfoIn().OnComplete([this, &text, credit = std::move(credit)] {
        credit();
        _currentChest->ReleaseCardFromDisplay(kAmountStay);
        Swell(text.Owner(), kAmountSwell, kSwellUp, kSwellDown);
    });
}

void RewardShowPanel::ShowStyleCards(MachineType type, int count) {
    MachineUpgrade& row = MachineStyles::Instance->Row(type);
    machineDisplayCard->SetUpgradeMachineValue(type, count);
    upgradeTitle->text = kMachineTitles.at(static_cast<std::size_t>(type));
    barFillImage->fillAmount = BarFraction(row.upgradesNo, row.totalUpgrades);
    infoMachinesBar->text = BarText(row.upgradesNo, row.totalUpgrades);
    SlideInfoIn().Delayed(kBarDelay).OnComplete([this, &row, count] {
        // The row is read on both sides of the grant, so the bar replays a change that has already
        // been made.
        const int before = row.upgradesNo;
        row.SetUpgradesValues(count);
        Run(BarFill(before, row.upgradesNo, row.totalUpgrades));
    });
}

Sequence RewardShowPanel::BarFill(int currentUpg, int targetUpgrades, int totalUpg) {
    // Going from 10 to 80 cards starts at max(10, 30) + 1 = 31 and takes 50 steps, 15 s in all;
    // going from 10 to 14 shows 11 to 14.
    for (int shown = std::max(currentUpg, targetUpgrades - kMostBarSteps) + 1; shown <= targetUpgrades;
         ++shown) {
        infoMachinesBar->text = BarText(shown, totalUpg);
        Tween::Fill(*barFillImage, BarFraction(shown, totalUpg), kBarStep)
            .With(Ease::Linear)
            .OnComplete([this] { machineDisplayCard->IconPopup(); });
        co_await Seconds(kBarStep);
    }
    Swell(infoMachinesBar->Owner(), kBarTextSwell, kSwellUp, kSwellDown);
    // This only schedules the release, so the flag below is set before the chest can finish and
    // the chest panel looks at it.
    _currentChest->ReleaseCardFromDisplay(kBarStay);
    MachineStyles::Instance->isNewMachineAvailable = targetUpgrades >= totalUpg;
}

} // namespace tarnvale
