#include "scenes/sound/Track.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace tarnvale {
namespace {

constexpr float kRadiansPerHertz = 2 * kPi / Track::kSampleRate;
constexpr float kLoudnessWindow = 0.05f;

/// In samples. They share no factor, so their echoes don't pile up into a pitch.
constexpr std::array<int, 4> kEchoDelays{1327, 1637, 1913, 2251};
constexpr std::array<int, 2> kDiffuserDelays{347, 113};
/// The share of each echo that is smoothed over, which takes its treble away first.
constexpr float kEchoDamping = 0.45f;

int Count(float seconds) {
    return static_cast<int>(std::lround(static_cast<double>(seconds) * Track::kSampleRate));
}

float Hertz(int pitch) {
    return 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
}

/// Rises from 0 to 1 without a corner at either end.
float Ease(float progress) {
    return progress >= 1 ? 1 : progress * progress * (3 - 2 * progress);
}

/// An instrument's partials as points that turn and shrink a little with every sample, all four at once,
/// which is many times cheaper than calling sin and exp.
class Ringing {
public:
    Ringing(const Instrument& instrument, float hertz) {
        for (int i = 0; i < Vec4::length(); ++i) {
            const Instrument::Partial& partial = instrument.partials[i];
            const float turn = hertz * partial.ratio * kRadiansPerHertz;
            const float shrink = std::exp(-1 / (partial.decay * Track::kSampleRate));
            x[i] = turn < kPi ? partial.gain : 0;
            cosine[i] = shrink * std::cos(turn);
            sine[i] = shrink * std::sin(turn);
        }
    }

    float Next() {
        // Keeps a partial that has died away out of the denormal range, where arithmetic crawls.
        constexpr float kFloor = 1e-18f;
        const Vec4 nextX = x * cosine - y * sine + kFloor;
        y = x * sine + y * cosine;
        x = nextX;
        return y[0] + y[1] + y[2] + y[3];
    }

private:
    Vec4 x{0}, y{0}, cosine{0}, sine{0};
};

/// One echo that repeats, duller and fainter each time.
void AddEchoes(const std::vector<float>& dry, int delay, float tail, std::vector<float>& echoes) {
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / static_cast<float>(Count(tail)));
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0, place = 0; i < dry.size();
         ++i, place = place + 1 == line.size() ? 0 : place + 1) {
        echoes[i] += line[place];
        dulled = line[place] * (1 - kEchoDamping) + dulled * kEchoDamping;
        line[place] = dry[i] + dulled * feedback;
    }
}

/// Smears each echo into many without colouring it.
void Diffuse(std::vector<float>& sound, int delay) {
    std::vector<float> line(delay);
    std::size_t place = 0;
    for (float& sample : sound) {
        const float delayed = line[place];
        line[place] = sample + 0.5f * delayed;
        sample = delayed - 0.5f * line[place];
        place = place + 1 == line.size() ? 0 : place + 1;
    }
}

} // namespace

float* Track::Reserve(float start, int count) {
    samples.resize(std::max<std::size_t>(samples.size(), Count(start) + count));
    return samples.data() + Count(start);
}

void Track::Note(float start, const Instrument& instrument, int pitch, float held, float gain) {
    const int count = Count(held + instrument.release);
    const float rise = 1 / (instrument.attack * kSampleRate);
    const float fall = 1 / (instrument.release * kSampleRate);
    Ringing ringing(instrument, Hertz(pitch));
    float* out = Reserve(start, count);
    for (int i = 0; i < count; ++i) {
        const float envelope =
            Ease(static_cast<float>(i) * rise) * Ease(static_cast<float>(count - i) * fall);
        out[i] += gain * envelope * ringing.Next();
    }
}

template <class Wave>
void Track::Play(float start, const Sweep& sweep, Wave wave) {
    const int count = Count(sweep.length);
    const float slide = std::pow(sweep.to / sweep.from, 1 / static_cast<float>(count));
    float hertz = sweep.from;
    float* out = Reserve(start, count);
    for (int i = 0; i < count; ++i, hertz *= slide) {
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        const float envelope = Ease(static_cast<float>(i) / (sweep.attack * kSampleRate)) * left * left;
        out[i] += sweep.gain * envelope * wave(hertz);
    }
}

void Track::Glide(float start, const Sweep& sweep) {
    Play(start, sweep, [phase = 0.0f](float hertz) mutable {
        phase += hertz * kRadiansPerHertz;
        return std::sin(phase);
    });
}

void Track::Noise(float start, const Sweep& sweep) {
    // White noise through a state-variable band-pass filter, which is stable up to about 7 kHz, and
    // then a low-pass that takes the hiss off.
    Play(start, sweep, [this, low = 0.0f, band = 0.0f, soft = 0.0f](float hertz) mutable {
        noiseState = noiseState * 1664525u + 1013904223u;
        const float white = static_cast<float>(noiseState) / 2147483648.0f - 1;
        const float tuning = hertz * kRadiansPerHertz;
        low += tuning * band;
        band += tuning * (white - low - 0.6f * band);
        soft += 0.6f * tuning * (band - soft);
        return 1.6f * soft;
    });
}

void Track::Reverberate(float wet, float tail) {
    const int tailCount = Count(tail);
    samples.resize(samples.size() + tailCount);
    std::vector<float> echoes(samples.size());
    for (const int delay : kEchoDelays)
        AddEchoes(samples, delay, tail, echoes);
    for (const int delay : kDiffuserDelays)
        Diffuse(echoes, delay);

    const float gain = wet / kEchoDelays.size();
    const float fall = 4 / static_cast<float>(tailCount);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] += gain * echoes[i] * Ease(static_cast<float>(samples.size() - i) * fall);
}

void Track::Loop(float length) {
    const std::size_t count = Count(length);
    for (std::size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
}

AudioClipPtr Track::Master(float loudness, float peak) && {
    const std::size_t window = Count(kLoudnessWindow);
    double energy = 0;
    double mostEnergy = 0;
    float highest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        mostEnergy = std::max(mostEnergy, energy);
        highest = std::max(highest, std::abs(samples[i]));
    }
    const auto loudest = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(window)));
    const float gain = std::min(loudness / loudest, peak / highest);
    for (float& sample : samples)
        sample *= gain;
    return std::make_shared<const AudioClip>(AudioClip{kSampleRate, std::move(samples)});
}

} // namespace tarnvale
