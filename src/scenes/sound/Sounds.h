#pragma once

#include "platform/Audio.h"

/// Everything that the game plays. A clip is synthesised the first time it is asked for, and kept.
/// The levels leave room for the music at volume 0.7 and any three effects at once.
namespace tarnvale::Sounds {

AudioClipPtr UpgradeButton();
AudioClipPtr OpenShop();
AudioClipPtr CloseShop();
AudioClipPtr PanelOpen();
AudioClipPtr PanelClose();
AudioClipPtr CoinCollection();
AudioClipPtr GemsCollection();
AudioClipPtr GemsShortage();
AudioClipPtr Tutorial();
AudioClipPtr Toggle();
AudioClipPtr MachineOpen();
AudioClipPtr BonusAppear();

/// One second of a quiet clock, to be looped.
AudioClipPtr BonusTick();
/// To be looped.
AudioClipPtr Music();

} // namespace tarnvale::Sounds
