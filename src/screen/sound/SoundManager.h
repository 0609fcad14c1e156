#pragma once

#include "engine/scene/Component.h"
#include "platform/Audio.h"
#include "platform/Device.h"

namespace tarnvale {

class AudioSource;

inline namespace Managers {

struct SoundManagerWiring {
    /// The music, which loops.
    Ref<AudioSource> backGroundSound;
    /// Plays all the clips below.
    Ref<AudioSource> combineAudioSource;
    /// The timed bonus: its arrival, and its countdown's looping tick.
    Ref<AudioSource> bonusAppearSound;
    Ref<AudioSource> bonusTimerSound;
    AudioClipPtr clipUpGradeButton = {};
    AudioClipPtr clipOpenShop = {};
    AudioClipPtr clipCloseShop = {};
    AudioClipPtr clipAllPanelOpen = {};
    AudioClipPtr clipAllPanelClose = {};
    AudioClipPtr clipCoinCollection = {};
    AudioClipPtr clipGemsCollection = {};
    AudioClipPtr clipGemsShortageSound = {};
    AudioClipPtr clipTutorial = {};
    AudioClipPtr clipToggleButton = {};
    AudioClipPtr machineOpenSound = {};
    float bgVolume = 0.5f;
};

/// Plays every sound and vibration of the game, as far as the player's settings allow.
class SoundManager : public Wired<SoundManagerWiring> {
public:
    using Wired::Wired;

    static inline Ref<SoundManager> Instance;
    /// Milliseconds of vibration: for an opening or a purchase, and for a closing or a switch.
    static constexpr float kFirmBuzz = 5;
    static constexpr float kSoftBuzz = 3;

    void PlayUpgradeButtonSound() { PlayEffect(clipUpGradeButton); }
    void PlayCoinCollectionSound() { PlayEffect(clipCoinCollection); }
    void PlayGemsCollectionSound() { PlayEffect(clipGemsCollection); }
    void PlayGemsShortageSound() { PlayEffect(clipGemsShortageSound); }
    void PlayTutorialSound() { PlayEffect(clipTutorial); }
    void PlaToggleSound() { PlayEffect(clipToggleButton); }
    void PlaMachineOpenSound() { PlayEffect(machineOpenSound); }
    /// The bonus tick is silent from an opening to the next closing.
    void PlayShopOpenSound();
    void PlayShopCloseSound();
    void PlaAllPanelOpenSound();
    void PlaAllPanelCloseSound();

    void PlayBonusAppearSound();
    void PlayBonusTimerSound();
    void StopBonusTimerSound();

    /// Starts the music. Switched off, it plays on at volume 0.
    void InitializeSound();
    void EnableBgSound();
    void DisableBgSound();
    /// The music during the super bonus, and after it.
    void SetHighPitch();
    void SetNormalPitch();

    /// For so many milliseconds. The strength is not felt.
    void PlayVibration(float vibrationValue, ImpactFeedback feedback = ImpactFeedback::Light);
    void ImpactClick(ImpactFeedback feedback);
    /// `index` is a `NotificationFeedback`.
    void NotificationClick(int index);

    void OnCreate() override;

private:
    void PlayEffect(const AudioClipPtr& clip);
    void SetTickVolume(float volume);
    void BendPitch(float pitch, float seconds);

    bool isTimerRunning = false;
};

} // namespace Managers
} // namespace tarnvale
