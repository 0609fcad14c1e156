#pragma once

#include "platform/Audio.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tarnvale {

/// A timbre: a few sine waves, each dying away at its own pace. Times are in seconds.
struct Instrument {
    struct Partial {
        /// Its frequency as a multiple of the note's.
        float ratio = 1;
        float gain = 0;
        /// How long it takes to fall to 1/e.
        float decay = 1;
    };

    std::array<Partial, 4> partials;
    float attack = 0.005f;
    /// How long the note takes to fade once it is let go.
    float release = 0.1f;
};

/// A stretch of tape to play sounds onto; it grows as needed. Times are in seconds, and pitches are MIDI
/// note numbers (60 is middle C). Everything starts and ends at silence, so nothing clicks.
class Track {
public:
    static constexpr int kSampleRate = 44100;

    /// A sound whose frequency, in hertz, slides from one value to another.
    struct Sweep {
        float from;
        float to;
        float length;
        float gain = 1;
        /// The rest of the length is a fade.
        float attack = 0.004f;
    };

    void Note(float start, const Instrument& instrument, int pitch, float held, float gain = 1);
    /// A sliding sine: a pop, a bubble or a drum.
    void Glide(float start, const Sweep& sweep);
    /// A sliding band of noise: a swish, a puff or a shaker.
    void Noise(float start, const Sweep& sweep);

    /// Adds the echoes of a small, soft room. They fall by 60 dB in `tail`, by which the track grows.
    void Reverberate(float wet, float tail);
    /// Cuts the track to `length` and lays what rings on past that over the start, so it has no seam.
    void Loop(float length);

    /// Scales the track so that its loudest 50 ms have that root mean square, or as near as `peak` allows.
    AudioClipPtr Master(float loudness, float peak) &&;

private:
    /// The `count` samples from `start` on.
    float* Reserve(float start, int count);
    /// Adds `wave(hertz)`, sample by sample, under the sweep's envelope.
    template <class Wave>
    void Play(float start, const Sweep& sweep, Wave wave);

    std::vector<float> samples;
    std::uint32_t noiseState = 1;
};

} // namespace tarnvale
