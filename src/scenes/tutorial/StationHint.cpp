#include "scenes/game/GameScene.h"
#include "scenes/tutorial/Overlays.h"
#include "scenes/tutorial/Tutorials.h"
#include "screen/main/GamePlayGuiNew.h"

namespace tarnvale {

void AddStationHint(GameScene& game) {
    Object& overlay = AddOverlay(game, "station hint");
    // Small enough to leave the side buttons free, since the player may have other plans.
    const Speech speech = AddSpeech(overlay, Anchor::kTop, {0, -520});
    speech.object.SetLocalScale(0.72f);
    speech.text.size = 58;
    speech.Print(Line("A new fuel station!", "Tap the *green sign* to buy it. Customers pay well for fuel!"));
    game.gui->stationHintPanel = overlay;
}

} // namespace tarnvale
