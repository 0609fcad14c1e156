#include "scenes/sound/Instruments.h"
#include "scenes/sound/Sounds.h"

#include <iterator>

namespace tarnvale::Sounds {
namespace {

using namespace Instruments;

constexpr float kMusicLoudness = 0.15f;
constexpr float kMusicPeak = 0.38f;

/// Time is counted in eighth notes, at 96 beats a minute.
constexpr int kStepsPerBar = 8;
constexpr float kStep = 0.3125f;
constexpr float kBar = kStepsPerBar * kStep;
/// Off-beats come this much late, which makes the tune stroll.
constexpr float kSwing = 0.045f;

struct Chord {
    Pitch root;
    Pitch fifth;
    /// Close together, so that each moves by a step or so from chord to chord.
    std::array<Pitch, 3> voices;
};

constexpr Chord kCMajor7{C3, G2, {G3, B3, E4}};
constexpr Chord kDMinor7{D2, A2, {A3, C4, F4}};
constexpr Chord kEMinor7{E2, B2, {G3, B3, D4}};
constexpr Chord kFMajor7{F2, C3, {A3, C4, E4}};
constexpr Chord kGMajor{G2, D3, {G3, B3, D4}};
constexpr Chord kAMinor7{A2, E2, {G3, C4, E4}};

/// In a melody: the note before rings on, to the end of its bar at most.
constexpr int _ = 0;

struct Bar {
    Chord chord;
    std::array<int, kStepsPerBar> melody;
};

// clang-format off
constexpr Bar kTune[] = {
    // The verse asks twice,
    {kCMajor7, {E5, _, G5, _,  E5, D5, E5, _}},
    {kAMinor7, {C5, _, _,  A4, C5, _,  _,  _}},
    {kFMajor7, {A4, _, C5, _,  E5, _,  D5, C5}},
    {kGMajor,  {D5, _, _,  _,  _,  _,  G4, D5}},
    {kCMajor7, {E5, _, G5, _,  E5, D5, E5, _}},
    {kEMinor7, {G5, _, _,  E5, B4, _,  _,  _}},
    {kFMajor7, {A4, _, C5, _,  A5, _,  G5, E5}},
    {kGMajor,  {D5, _, _,  _,  _,  _,  _,  _}},
    // and the chorus answers, walks down and climbs back to the start.
    {kFMajor7, {A5, _, _,  G5, E5, _,  C5, _}},
    {kGMajor,  {D5, _, _,  E5, G5, _,  _,  _}},
    {kEMinor7, {G5, _, _,  E5, D5, _,  B4, _}},
    {kAMinor7, {C5, _, _,  D5, E5, _,  _,  _}},
    {kDMinor7, {F5, _, _,  E5, D5, _,  A4, _}},
    {kEMinor7, {B4, _, D5, _,  G5, _,  E5, _}},
    {kFMajor7, {A5, _, G5, _,  E5, _,  C5, _}},
    {kGMajor,  {D5, _, _,  _,  B4, _,  D5, _}},
};
// clang-format on
constexpr int kBarCount = std::size(kTune);
constexpr int kChorusStart = 8;

/// Plays the parts of one bar onto the track.
struct BarPlayer {
    Track& track;
    const Bar& bar;
    float start;

    float At(int step) const {
        return start + static_cast<float>(step) * kStep + (step % 2 == 1 ? kSwing : 0);
    }

    void Melody() const {
        int end = kStepsPerBar;
        for (int step = kStepsPerBar - 1; step >= 0; --step) {
            if (bar.melody[step] == _)
                continue;
            track.Note(At(step), kVibes, bar.melody[step], At(end) - At(step), step % 2 == 0 ? 0.6f : 0.48f);
            end = step;
        }
    }

    void Bass() const {
        track.Note(At(0), kBass, bar.chord.root, 2.5f * kStep, 0.5f);
        track.Note(At(3), kBass, bar.chord.root, 0.45f * kStep, 0.3f);
        track.Note(At(4), kBass, bar.chord.fifth, 3.3f * kStep, 0.42f);
    }

    void Pad() const {
        for (const Pitch voice : bar.chord.voices)
            track.Note(At(0), kPad, voice, kBar - 0.15f, 0.07f);
    }

    void StrummedChords() const {
        for (const int step : {2, 5}) {
            float time = At(step);
            for (const Pitch voice : bar.chord.voices) {
                track.Note(time, kKeys, voice, 1.6f * kStep, step == 2 ? 0.17f : 0.13f);
                time += 0.014f;
            }
        }
    }

    void BrokenChords() const {
        int step = 1;
        for (const int voice : {0, 1, 2, 1, 0, 1, 2})
            track.Note(At(step++), kKeys, bar.chord.voices[voice], 1.1f * kStep, 0.22f);
    }

    void Percussion() const {
        for (int step = 0; step < kStepsPerBar; ++step) {
            const float gain = step % 2 == 1 ? 0.08f : 0.05f;
            track.Noise(At(step),
                        {.from = 6000, .to = 5000, .length = 0.08f, .gain = gain, .attack = 0.015f});
        }
        for (const int step : {0, 4})
            track.Glide(At(step), {.from = 110, .to = 45, .length = 0.14f, .gain = 0.3f});
        for (const int step : {2, 6})
            track.Note(At(step), kWoodblock, G5, 0.03f, 0.12f);
    }
};

AudioClipPtr Compose() {
    Track track;
    for (int index = 0; index < kBarCount; ++index) {
        const BarPlayer player{track, kTune[index], static_cast<float>(index) * kBar};
        player.Melody();
        player.Pad();
        if (index < kChorusStart)
            player.StrummedChords();
        else
            player.BrokenChords();
    }
    // The bass and the drums come after the echo, which would make them muddy.
    track.Reverberate(0.35f, 1.6f);
    for (int index = 0; index < kBarCount; ++index) {
        const BarPlayer player{track, kTune[index], static_cast<float>(index) * kBar};
        player.Bass();
        player.Percussion();
    }
    track.Loop(kBarCount * kBar);
    return std::move(track).Master(kMusicLoudness, kMusicPeak);
}

} // namespace

AudioClipPtr Music() {
    static const AudioClipPtr clip = Compose();
    return clip;
}

} // namespace tarnvale::Sounds
