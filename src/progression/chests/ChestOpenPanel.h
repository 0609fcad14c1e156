#pragma once

#include "screen/panels/BasePanel.h"

#include <deque>

namespace tarnvale {

struct ChestOpenPanelWiring {
    /// Each holds a `ChestOpen`, and starts off.
    Ref<Object> silverChestPanel;
    Ref<Object> goldenChestPanel;
};

/// The screen on which a chest is opened. It lies above the shop and the styles panel.
class ChestOpenPanel : public Wired<ChestOpenPanelWiring, BasePanel> {
public:
    using Wired::Wired;

    /// A chest that is won while another is open waits its turn.
    void OpenChest(bool isGolden);
    void GetSilverChestOnClick() { OpenChest(false); }
    /// The last card has been dealt: goes on to the next chest, the styles or the shop.
    void FinishChest();

private:
    void ShowChest(bool isGolden);
    void OpenSilverChest();
    void OpenGoldenChest();
    void CloseChestPanel();
    static void LeaveShop();
    static void SetChestFlags(bool isOpen);
    static void ShowNextScreen();

    Ref<Object> _currentPanel;
    /// Whether each is golden.
    std::deque<bool> waitingChests;
};

} // namespace tarnvale
