/*
 * Plays sound through the platform's speaker, keeping hold of the main clip's voice so that it can
 * be stopped or adjusted later.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Global.h"
#include "platform/Platform.h"

namespace tarnvale {
namespace {

Global<bool> isPaused{false};
Global<bool> isSuspended{false};

Audio& Speaker() {
    return Platform::Current().audio;
}

} // namespace

void AudioSource::PauseAll(bool paused) {
    isPaused = paused;
    // Either hold is enough: when a video ends in the background, the sound stays paused.
    Speaker().SetPaused(isPaused || isSuspended);
}

void AudioSource::SuspendAll(bool suspended) {
    isSuspended = suspended;
    Speaker().SetPaused(isPaused || isSuspended);
}

void AudioSource::Play() {
    Stop();
    if (clip)
        voice = Speaker().Play(clip, {.gain = volume, .pitch = pitch, .loop = loops});
}

void AudioSource::Stop() {
    // Voice 0 means that none is held, so a second Stop does nothing.
    if (voice)
        Speaker().Stop(std::exchange(voice, 0));
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot) {
    if (shot)
        Speaker().Play(shot, {.gain = volume, .pitch = pitch});
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Speaker().Adjust(voice, volume, pitch);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Speaker().Adjust(voice, volume, pitch);
}

} // namespace tarnvale
