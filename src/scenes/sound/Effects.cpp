#include "scenes/sound/Instruments.h"
#include "scenes/sound/Sounds.h"

#include <initializer_list>

namespace tarnvale::Sounds {
namespace {

using namespace Instruments;

constexpr float kLoudness = 0.1f;
constexpr float kPeak = 0.24f;
/// The tick goes on for many seconds, so it stays in the background.
constexpr float kTickLoudness = 0.035f;

/// Plays the notes one after another, `step` seconds apart.
void Run(Track& track, float start, const Instrument& instrument, std::initializer_list<int> pitches,
         float step, float held, float gain = 1) {
    for (const int pitch : pitches) {
        track.Note(start, instrument, pitch, held, gain);
        start += step;
    }
}

/// Every lambda has a type of its own, so each effect gets its own `clip`.
template <class Score>
AudioClipPtr Effect(Score score) {
    static const AudioClipPtr clip = [&] {
        Track track;
        score(track);
        track.Reverberate(0.2f, 0.3f);
        return std::move(track).Master(kLoudness, kPeak);
    }();
    return clip;
}

} // namespace

AudioClipPtr UpgradeButton() {
    return Effect([](Track& track) {
        track.Glide(0, {.from = 200, .to = 420, .length = 0.06f, .gain = 0.6f});
        Run(track, 0.01f, kMarimba, {G5, C6}, 0.06f, 0.1f);
    });
}

AudioClipPtr OpenShop() {
    // The bell over a shop's door.
    return Effect([](Track& track) {
        track.Noise(0, {.from = 600, .to = 2400, .length = 0.22f, .gain = 1.2f, .attack = 0.08f});
        Run(track, 0.03f, kChime, {E5, G5, E6}, 0.075f, 0.2f);
    });
}

AudioClipPtr CloseShop() {
    return Effect([](Track& track) {
        track.Noise(0, {.from = 2000, .to = 500, .length = 0.2f, .gain = 1.2f, .attack = 0.05f});
        Run(track, 0.02f, kMarimba, {E5, C5, G4}, 0.065f, 0.1f);
    });
}

AudioClipPtr PanelOpen() {
    return Effect([](Track& track) {
        track.Glide(0, {.from = 330, .to = 990, .length = 0.14f, .attack = 0.015f});
        track.Note(0.07f, kMarimba, D5, 0.06f, 0.4f);
    });
}

AudioClipPtr PanelClose() {
    return Effect([](Track& track) {
        track.Glide(0, {.from = 660, .to = 220, .length = 0.14f, .attack = 0.012f});
        track.Note(0.07f, kMarimba, D4, 0.04f, 0.3f);
    });
}

AudioClipPtr CoinCollection() {
    return Effect([](Track& track) {
        Run(track, 0, kCoin, {B5, E6}, 0.06f, 0.12f);
        Run(track, 0.15f, kCoin, {D6, G6, E6, G6}, 0.055f, 0.12f, 0.55f);
    });
}

AudioClipPtr GemsCollection() {
    return Effect([](Track& track) {
        Run(track, 0, kChime, {A5, D6, E6, A6}, 0.05f, 0.15f);
        Run(track, 0.26f, kChime, {C7, A6}, 0.08f, 0.15f, 0.4f);
    });
}

AudioClipPtr GemsShortage() {
    // A gentle "uh-oh", not a buzzer.
    return Effect([](Track& track) {
        track.Note(0, kBass, E4, 0.06f);
        track.Note(0.17f, kBass, C4, 0.17f);
    });
}

AudioClipPtr Tutorial() {
    // The guide's speech bubble pops up, lower than any reward, so it is never taken for one.
    return Effect([](Track& track) {
        track.Glide(0, {.from = 280, .to = 560, .length = 0.05f, .gain = 0.5f});
        Run(track, 0.04f, kVibes, {G4, D5}, 0.11f, 0.12f);
    });
}

AudioClipPtr Toggle() {
    return Effect([](Track& track) {
        track.Note(0, kWoodblock, A5, 0.03f, 1.2f);
        track.Note(0.035f, kWoodblock, D6, 0.04f);
        track.Note(0.035f, kMarimba, D6, 0.01f, 0.2f);
    });
}

AudioClipPtr MachineOpen() {
    // It lands with a thud and a puff of steam, to a small fanfare.
    return Effect([](Track& track) {
        track.Glide(0, {.from = 190, .to = 60, .length = 0.2f, .gain = 2});
        track.Noise(0.02f, {.from = 3000, .to = 1200, .length = 0.3f, .gain = 0.7f, .attack = 0.03f});
        Run(track, 0.1f, kKeys, {C4, G4, C5}, 0.085f, 0.08f);
        Run(track, 0.36f, kKeys, {G4, C5, E5, G5}, 0.012f, 0.3f, 0.6f);
    });
}

AudioClipPtr BonusAppear() {
    return Effect([](Track& track) {
        track.Noise(0, {.from = 1200, .to = 5000, .length = 0.45f, .gain = 0.4f, .attack = 0.2f});
        Run(track, 0, kMarimba, {C5, D5, E5, G5, A5}, 0.045f, 0.08f, 0.8f);
        Run(track, 0.26f, kChime, {C6, G6}, 0.1f, 0.25f);
    });
}

AudioClipPtr BonusTick() {
    static const AudioClipPtr clip = [] {
        Track track;
        Run(track, 0, kWoodblock, {C6, G5}, 0.5f, 0.05f);
        track.Loop(1);
        return std::move(track).Master(kTickLoudness, kPeak);
    }();
    return clip;
}

} // namespace tarnvale::Sounds
