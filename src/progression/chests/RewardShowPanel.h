#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "progression/chests/CardPropertiesBase.h"

namespace tarnvale {

class ChestOpen;

struct RewardShowPanelWiring {
    // The cards and the info groups all start off.
    Ref<CardPropertiesBase> machineDisplayCard;
    Ref<Object> cashDisplayCard;
    Ref<Object> gemsDisplayCard;
    /// They stand for the cards that have been laid aside.
    Ref<Object> restCardOne;
    Ref<Object> restCardTwo;
    Ref<Object> cardRestPosition;
    Ref<Object> cardPlacedPosition;
    /// An info group slides along x from the one to the other.
    Ref<Object> infoPanelStartPosition;
    Ref<Object> infoPanelTargetPosition;

    Ref<Object> cashInfo;
    Ref<Text> infoTextCash;
    Ref<Object> gemsInfo;
    Ref<Text> infoTextGems;
    Ref<Object> machineInfo;
    Ref<Text> upgradeTitle;
    Ref<Image> barFillImage;
    Ref<Text> infoMachinesBar;
    float cardAnimDuration = 0.25f;
};

/// Shows each card that a chest deals, grants it, and asks for the next. It is on whenever a chest is.
class RewardShowPanel : public Wired<RewardShowPanelWiring> {
public:
    using Wired::Wired;

    void SetCardInfo(const CardPropertiesBase& card, ChestOpen& currentChest);
    void ResetCards();

private:
    void MoveCurrentCardToRestPosition();
    void Display(Object& card, Object& info);
    Tween SlideInfoIn();
    void ShowAmount(Text& text, const std::string& amount, std::function<void()> credit);
    void ShowStyleCards(MachineType type, int count);
    Sequence BarFill(int currentUpg, int targetUpgrades, int totalUpg);

    Ref<Object> _currentCard;
    Ref<Object> _currentInfo;
    Ref<ChestOpen> _currentChest;
};

} // namespace tarnvale
