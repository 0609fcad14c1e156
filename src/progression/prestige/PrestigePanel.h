#pragma once

#include "engine/ui/Text.h"
#include "screen/panels/BasePanel.h"

namespace tarnvale {

struct PrestigePanelWiring {
    /// On the main screen, and what draws the eye to it until the panel has first been seen.
    Ref<Object> prestigeButton;
    Ref<Component> attentionAnimation = {};
    /// The button hides while the panel is open.
    bool isChoiceBased = false;
    /// One of these two reset buttons is shown.
    Ref<Object> costButton;
    Ref<Object> gemsButton;
    Ref<Text> gemsText;
    Ref<Text> costText;
    int gemsAmount = 200;
};

/// Offers to start the site afresh. Every choice leaves for the reset scene.
class PrestigePanel : public Wired<PrestigePanelWiring, BasePanel> {
public:
    using Wired::Wired;

    /// The panel has been seen, and its button needs no attention animation any more.
    static bool WasButtonNoticed();

    void OpenPanel() override;
    void ClosePanel() override;
    void ShowPrestigeButton();
    void HidePrestigeButton();

    void ResetGame();
    void ResetGameWithGems();
    void Get20PercentOff();
    static void LoadResetScene();

    void OnCreate() override;

private:
    void RemoveAttentionAnimation();
};

} // namespace tarnvale
