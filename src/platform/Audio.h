#pragma once

#include <memory>
#include <vector>

namespace tarnvale {

/// A mono sound, with samples from -1 to 1.
struct AudioClip {
    int sampleRate = 44100;
    std::vector<float> samples;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// The loudspeaker. A voice is one playing of a clip; calls on a voice that has ended do nothing.
class Audio {
public:
    using Voice = int;
    struct Playback {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
    };

    virtual ~Audio() = default;

    /// Never returns 0, which so stands for no voice.
    virtual Voice Play(const AudioClipPtr& clip, const Playback& playback) = 0;
    virtual void Adjust(Voice voice, float gain, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice where it is, and those started meanwhile, until called again with false.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace tarnvale
