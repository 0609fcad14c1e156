#pragma once

#include "scenes/sound/Track.h"

/// The music and the effects share these instruments, and the key of C major, so that they blend.
namespace tarnvale::Instruments {

// clang-format off
/// The white keys, as MIDI note numbers.
enum Pitch {
    C2 = 36, D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45, B2 = 47,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95,
    C7 = 96,
};
// clang-format on

// A partial just off another one beats against it, which makes the note shimmer.
inline constexpr Instrument kVibes{
    .partials = {{{1, 1, 0.9f}, {1.007f, 0.14f, 1.2f}, {2, 0.16f, 0.45f}, {4, 0.13f, 0.14f}}},
    .attack = 0.006f,
    .release = 0.25f};
inline constexpr Instrument kKeys{
    .partials = {{{1, 1, 0.8f}, {2, 0.35f, 0.5f}, {3, 0.12f, 0.25f}, {4, 0.04f, 0.1f}}},
    .attack = 0.01f,
    .release = 0.2f};
inline constexpr Instrument kPad{
    .partials = {{{1, 1, 9}, {1.004f, 0.4f, 9}, {1.997f, 0.25f, 6}, {3.004f, 0.07f, 4}}},
    .attack = 0.5f,
    .release = 0.5f};
/// Rich in overtones, since a phone's speaker can't play the note itself.
inline constexpr Instrument kBass{
    .partials = {{{1, 1, 0.9f}, {2, 0.55f, 0.55f}, {3, 0.25f, 0.3f}, {4, 0.1f, 0.18f}}},
    .attack = 0.012f,
    .release = 0.1f};
inline constexpr Instrument kMarimba{
    .partials = {{{1, 1, 0.11f}, {2, 0.1f, 0.06f}, {4, 0.25f, 0.025f}}}, .attack = 0.003f, .release = 0.1f};
inline constexpr Instrument kChime{
    .partials = {{{1, 1, 0.2f}, {1.005f, 0.25f, 0.25f}, {2, 0.2f, 0.1f}, {3, 0.06f, 0.06f}}},
    .attack = 0.004f,
    .release = 0.2f};
inline constexpr Instrument kCoin{.partials = {{{1, 1, 0.07f}, {2.76f, 0.25f, 0.04f}, {5.4f, 0.06f, 0.02f}}},
                                  .attack = 0.002f,
                                  .release = 0.08f};
inline constexpr Instrument kWoodblock{
    .partials = {{{1, 1, 0.025f}, {1.6f, 0.25f, 0.012f}, {2.7f, 0.12f, 0.006f}}},
    .attack = 0.002f,
    .release = 0.04f};

} // namespace tarnvale::Instruments
