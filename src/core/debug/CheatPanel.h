#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

class Canvas;

struct CheatPanelWiring {
    /// The main screen, which the hide and show buttons switch.
    Ref<Canvas> mainCanvas;
    /// The panel with the cheat buttons. By default, the first child.
    Ref<Object> pnCheat = {};
};

/// Money, gems and a clear view for testers. Outside a debug build it switches itself off.
class CheatPanel : public Wired<CheatPanelWiring> {
public:
    using Wired::Wired;

    void btnOpenCheatPanel();
    void btnCloseCheatPanel();
    void btnFreeCurenccy();
    void btnGemsCurenccy();
    void btnHideUI();
    void btnShowUI();
    void btnMediationDebugger();

    void OnStart() override;
};

} // namespace tarnvale
