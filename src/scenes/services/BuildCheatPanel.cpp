/*
 * Builds the debug panel from a table in which each row pairs a button's look with the CheatPanel
 * method it calls. A side button opens the panel and its close button shuts it, both through the
 * one CheatPanel component on the holder. That component is created before the rows, since each
 * button's click is bound to it.
 */
#include "core/debug/CheatPanel.h"
#include "engine/ui/Canvas.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Buttons.h"
#include "scenes/ui/Panel.h"
#include "scenes/ui/Places.h"

#include <array>

namespace tarnvale {
namespace {

using namespace Ui;

struct Cheat {
    const char* label;
    const char* text;
    Sprite icon;
    // A pointer to a member function, so a new cheat needs only a row in the table and a method of
    // this signature.
    void (CheatPanel::*press)();
};

} // namespace

// Not on the main canvas, which it can hide.
void BuildCheatPanel(GameScene& game) {
    const std::array<Cheat, 5> cheats{{
        {"cheat.money", "ADD MONEY", "coins", &CheatPanel::btnFreeCurenccy},
        {"cheat.gems", "ADD GEMS", "gems", &CheatPanel::btnGemsCurenccy},
        {"cheat.hide", "HIDE INTERFACE", {}, &CheatPanel::btnHideUI},
        {"cheat.show", "SHOW INTERFACE", {}, &CheatPanel::btnShowUI},
        {"cheat.mediation", "AD DEBUGGER", "video", &CheatPanel::btnMediationDebugger},
    }};
    Object& holder = AddGroup(game.rewards, "cheats");
    Button& open =
        AddSideButton(AddColumn(holder, "column"), Places::kCheat, "open.cheat", "bug", "DEBUG").button;
    const Panel panel = AddPanel(holder, {.name = "cheat", .title = "DEBUG", .size = {800, 1080}});
    auto& rule = holder.Add<CheatPanel>({.mainCanvas = game.canvas.Get<Canvas>(), .pnCheat = panel.object});
    open.onClick.Add(rule, &CheatPanel::btnOpenCheatPanel);
    panel.close->onClick.Add(rule, &CheatPanel::btnCloseCheatPanel);

    // The rows start 100 units below the title's room and step by 178, which leaves 28 between
    // buttons 150 high. The fifth sits at 812 below that room, so more rows need a taller panel
    // than 1080.
    float y = -kTitleRoom - 100;
    for (const Cheat& cheat : cheats) {
        AddButton(panel.card, At(Anchor::kTop, {0, y}, {620, 150}),
                  {.label = cheat.label, .text = cheat.text, .icon = cheat.icon, .color = Palette::kSpeed})
            .button.onClick.Add(rule, cheat.press);
        y -= 178;
    }
}

} // namespace tarnvale
