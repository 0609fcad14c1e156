#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "progression/chests/CardPropertiesBase.h"

#include <array>

namespace tarnvale {

enum class ChestType { Silver, Golden };

struct ChestOpenWiring {
    ChestType chestType;
    Ref<Object> closedChest;
    Ref<Object> openedChest;
    /// The handle's, on the handle's own object, and the closed chest's. Each winds up from speed 0 to 1.
    Ref<Animator> _handleAnimator;
    Ref<Animator> _closedChestAnimator;
    /// Where a card appears, with its rotation and scale, and where it flies to.
    Ref<Object> releasePosition;
    Ref<Object> targetPosition;
    /// The flying card of each kind.
    Ref<CardPropertiesBase> machineMoveCard;
    Ref<CardPropertiesBase> cashMoveCard;
    Ref<CardPropertiesBase> gemsMoveCard;
    /// The cards still to come, and what lies behind that number.
    Ref<Text> cardsCount;
    Ref<Object> countBgPopup;
};

/// A chest that shakes open whenever it is shown, and deals three cards to the `RewardShowPanel`.
class ChestOpen : public Wired<ChestOpenWiring> {
public:
    using Wired::Wired;

    static constexpr int totalCards = 3;

    /// When set, the next frame releases the next card.
    bool isCardRelease = false;

    /// How many style cards of that type one of its cards holds.
    int GetCurrentUpgrades(MachineType machineType) const;
    void ReleaseCardFromDisplay(float time);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { ShowOpened(false); }

private:
    void ShowOpened(bool isOpened);
    /// Brings an animator up to speed, and goes on a moment later.
    void WindUp(Animator& animator, std::function<void()> then);
    void TankShakeDelay();
    void Open();
    void SetCardsRandomness();
    void ReleaseCard();
    static void DisableMe();
    void FlyCard(CardPropertiesBase& card);
    CardPropertiesBase& DrawCard(CardType type);
    CardPropertiesBase& MoveMachineCard();
    CardPropertiesBase& MoveCashCard();
    CardPropertiesBase& MoveGemsCard();
    /// What this chest's amounts are divided by.
    float Divider() const;

    std::array<CardType, totalCards> cardsDisplayArray{};
    /// Cards released so far.
    int _countIndex = 0;
};

} // namespace tarnvale
