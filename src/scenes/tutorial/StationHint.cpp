/*
 * Builds the remark about a new fuel station on an overlay that starts switched off, and leaves it
 * with the main screen as `stationHintPanel`.
 */
#include "scenes/game/GameScene.h"
#include "scenes/tutorial/Overlays.h"
#include "scenes/tutorial/Tutorials.h"
#include "scenes/ui/Places.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/GiveWayToPanels.h"

namespace tarnvale {

void AddStationHint(GameScene& game) {
    Object& overlay = AddOverlay(game, "station hint");
    Object& card =
        AddAside(overlay, Ui::Places::kAsideDown,
                 Line("A new fuel station!", "Tap the *green sign* to buy it. Customers pay well for fuel!"),
                 "tutorial.text");
    // Sits on the overlay but is given the card inside it, so hiding the card does not switch off
    // this component.
    overlay.Add<GiveWayToPanels>({.card = card, .layers = {game.panels, game.prompts}});
    game.gui->stationHintPanel = overlay;
}

} // namespace tarnvale
