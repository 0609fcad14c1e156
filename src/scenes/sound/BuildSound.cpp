/*
 * Puts four audio sources on one child object and hands them, with the remaining effects as bare
 * clips, to the sound manager. Asking for a clip synthesises it unless it has been asked for
 * before, so this call pays for the music and all the effects up front.
 */
#include "engine/audio/AudioSource.h"
#include "scenes/game/Features.h"
#include "scenes/game/GameScene.h"
#include "scenes/sound/Sounds.h"
#include "screen/sound/SoundManager.h"

namespace tarnvale {

void BuildSound(GameScene& game) {
    constexpr bool kLoops = true;
    Object& speaker = game.managers.AddChild("sound");
    // The music and the bonus tick loop because their tracks are cut to wrap round without a seam.
    // The combine source starts with no clip.
    game.managers.Add<SoundManager>({.backGroundSound = speaker.Add<AudioSource>(Sounds::Music(), kLoops),
                                     .combineAudioSource = speaker.Add<AudioSource>(),
                                     .bonusAppearSound = speaker.Add<AudioSource>(Sounds::BonusAppear()),
                                     .bonusTimerSound = speaker.Add<AudioSource>(Sounds::BonusTick(), kLoops),
                                     .clipUpGradeButton = Sounds::UpgradeButton(),
                                     .clipOpenShop = Sounds::OpenShop(),
                                     .clipCloseShop = Sounds::CloseShop(),
                                     .clipAllPanelOpen = Sounds::PanelOpen(),
                                     .clipAllPanelClose = Sounds::PanelClose(),
                                     .clipCoinCollection = Sounds::CoinCollection(),
                                     .clipGemsCollection = Sounds::GemsCollection(),
                                     .clipGemsShortageSound = Sounds::GemsShortage(),
                                     .clipTutorial = Sounds::Tutorial(),
                                     .clipToggleButton = Sounds::Toggle(),
                                     .machineOpenSound = Sounds::MachineOpen()});
}

} // namespace tarnvale
