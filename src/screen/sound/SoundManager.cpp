#include "screen/sound/SoundManager.h"

#include "core/economy/GameManagerNew.h"
#include "core/tuning/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "platform/Platform.h"

namespace tarnvale::inline Managers {
namespace {

constexpr float kHighPitch = 1.2f;
constexpr float kPitchRiseSeconds = 1;
constexpr float kPitchFallSeconds = 0.5f;

bool IsSoundOn() {
    return GameManagerNew::Instance->IsSoundOn;
}

} // namespace

void SoundManager::PlayShopOpenSound() {
    SetTickVolume(0);
    PlayEffect(clipOpenShop);
}

void SoundManager::PlayShopCloseSound() {
    SetTickVolume(1);
    PlayEffect(clipCloseShop);
}

void SoundManager::PlaAllPanelOpenSound() {
    SetTickVolume(0);
    PlayEffect(clipAllPanelOpen);
}

void SoundManager::PlaAllPanelCloseSound() {
    SetTickVolume(1);
    PlayEffect(clipAllPanelClose);
}

void SoundManager::PlayBonusAppearSound() {
    if (IsSoundOn())
        bonusAppearSound->Play();
}

void SoundManager::PlayBonusTimerSound() {
    if (!IsSoundOn())
        return;
    bonusTimerSound->Play();
    isTimerRunning = true;
}

void SoundManager::StopBonusTimerSound() {
    // Whatever the setting: a tick that began before sound was switched off still ends with its bonus.
    bonusTimerSound->Stop();
    // A bonus's own panel mutes the tick just before it stops, and no closing would bring it back. Nor does
    // one while sound is off.
    if (isTimerRunning)
        bonusTimerSound->SetVolume(1);
    isTimerRunning = false;
}

void SoundManager::InitializeSound() {
    // The volume comes first, so that music that is switched off is never heard.
    if (GameManagerNew::Instance->IsMusicOn)
        EnableBgSound();
    else
        DisableBgSound();
    if (Preferences::Instance().is_sound_add == 1)
        backGroundSound->Play();
}

void SoundManager::EnableBgSound() {
    backGroundSound->SetVolume(bgVolume);
}

void SoundManager::DisableBgSound() {
    backGroundSound->SetVolume(0);
}

void SoundManager::SetHighPitch() {
    BendPitch(kHighPitch, kPitchRiseSeconds);
}

void SoundManager::SetNormalPitch() {
    BendPitch(1, kPitchFallSeconds);
}

void SoundManager::PlayVibration(float vibrationValue, ImpactFeedback /*feedback*/) {
    if (GameManagerNew::Instance->IsVibrationOn)
        Platform::Current().device.Vibrate(SaturateToInt(vibrationValue));
}

void SoundManager::ImpactClick(ImpactFeedback feedback) {
    Platform::Current().device.PlayImpact(feedback);
}

void SoundManager::NotificationClick(int index) {
    Platform::Current().device.PlayNotification(NotificationFeedback{index});
}

void SoundManager::OnCreate() {
    if (!Instance)
        Instance = this;
}

void SoundManager::PlayEffect(const AudioClipPtr& clip) {
    if (IsSoundOn() && combineAudioSource && clip)
        combineAudioSource->PlayOneShot(clip);
}

void SoundManager::SetTickVolume(float volume) {
    if (IsSoundOn() && isTimerRunning)
        bonusTimerSound->SetVolume(volume);
}

void SoundManager::BendPitch(float pitch, float seconds) {
    if (Preferences::Instance().is_pitch_effect == 1)
        Tween::Pitch(*backGroundSound, pitch, seconds).With(Ease::Linear);
}

} // namespace tarnvale::inline Managers
