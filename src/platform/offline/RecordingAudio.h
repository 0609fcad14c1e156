#pragma once

#include "platform/Audio.h"

namespace tarnvale {

/// Plays nothing and remembers everything.
class RecordingAudio : public Audio {
public:
    struct Played {
        AudioClipPtr clip;
        /// As last adjusted.
        Playback playback;
        bool stopped = false;
    };

    /// Voice n is at index n - 1.
    std::vector<Played> played;
    bool paused = false;

    Voice Play(const AudioClipPtr& clip, const Playback& playback) override;
    void Adjust(Voice voice, float gain, float pitch) override;
    void Stop(Voice voice) override;
    void SetPaused(bool hold) override { paused = hold; }

private:
    Played* Find(Voice voice);
};

} // namespace tarnvale
