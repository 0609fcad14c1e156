#pragma once

#include "engine/scene/Component.h"
#include "platform/Audio.h"

namespace tarnvale {

/// Plays one clip, and any number of short ones over it. It falls silent when it is switched off.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioClipPtr clip = {}, bool loops = false) : clip(std::move(clip)), loops(loops) {}

    /// Holds all of the game's sound, as during a video.
    static void PauseAll(bool paused);
    /// The engine's own hold, while the game is in the background.
    static void SuspendAll(bool suspended);

    /// From its beginning.
    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& shot);
    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    void SetVolume(float value);
    void SetPitch(float value);

    void OnDisable() override { Stop(); }

private:
    AudioClipPtr clip;
    bool loops;
    Audio::Voice voice = 0;
    float volume = 1;
    float pitch = 1;
};

} // namespace tarnvale
