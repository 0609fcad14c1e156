#pragma once

#include "engine/ui/Button.h"
#include "scenes/tutorial/Speech.h"

/// What both tutorials lay over the main screen. Everything here starts switched off.
namespace tarnvale {

struct GameScene;

/// Lies over the main screen's column. In itself it shows nothing and takes no taps.
Object& AddOverlay(GameScene& game, std::string name);

/// The guide over the dimmed site, and a button that comes later.
struct Announcement {
    Object& object;
    Button& button;
};
Announcement AddAnnouncement(GameScene& game, const InformationString& line, std::string label,
                             std::string caption);
Announcement AddWelcome(GameScene& game);

/// Dims everything but a frame around `subject`, and keeps taps from all the rest.
void AddSpotlight(Object& subject);
/// An unseen button that takes the taps meant for one of the upgrade cards.
Button& AddStandIn(Object& parent, Button& card, std::string label);
Object& AddHandOver(Button& standIn);
/// Leaves room for such a hand.
Speech AddSpeechOverCards(Object& overlay);

/// Lets every press through to the ground.
Object& AddTapOverlay(GameScene& game);
Object& AddLevelUpOverlay(GameScene& game);

} // namespace tarnvale
