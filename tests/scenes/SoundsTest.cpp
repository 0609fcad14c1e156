/*
 * Measures the generated sounds as plain sample data: peaks, levels over time, likeness to one
 * another and the join of the loops. Small helpers turn a clip into a number or a list of numbers,
 * and each test sets limits on these. One-shot effects are tested as a group, while the music and
 * the bonus tick are tested as loops.
 */
#include "scenes/sound/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>

namespace tarnvale {
namespace {

using Samples = std::span<const float>;

// A new one-shot effect has to be added here to be covered by the tests below.
std::vector<AudioClipPtr> Effects() {
    using namespace Sounds;
    return {UpgradeButton(),  OpenShop(),     CloseShop(), PanelOpen(), PanelClose(),  CoinCollection(),
            GemsCollection(), GemsShortage(), Tutorial(),  Toggle(),    MachineOpen(), BonusAppear()};
}

// The larger swing to either side, so samples from -0.4 to 0.3 give 0.4. The span must not be
// empty.
float Peak(Samples samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

// The start value 0.0 makes the sum run in double. The second span must be at least as long as the
// first.
double Dot(Samples a, Samples b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

/// The level over a tenth of a second, in decibels, all along the clip.
std::vector<double> Levels(const AudioClip& clip) {
    const std::size_t window = clip.sampleRate / 10;
    std::vector<double> levels;
    // Windows overlap, starting every 25 ms. A rest shorter than a window is left out, so a clip
    // under a tenth of a second gives no levels.
    for (std::size_t start = 0; start + window <= clip.samples.size(); start += window / 4) {
        const Samples part = Samples(clip.samples).subspan(start, window);
        // Decibels of the mean square: a steady 1 gives 0, a steady 0.1 gives -20, and pure
        // silence minus infinity.
        levels.push_back(10 * std::log10(Dot(part, part) / static_cast<double>(window)));
    }
    return levels;
}

/// A coarse spectrogram of the first 0.4 s, by semitone, scaled to length 1.
std::vector<float> Fingerprint(const AudioClip& clip) {
    const std::size_t window = clip.sampleRate / 25;
    std::vector<float> print;
    for (std::size_t start = 0; start < 10 * window; start += window) {
        // From 110 Hz in semitones up to 3520 Hz makes 61 values for each of the ten windows of 40
        // ms.
        for (double hertz = 110; hertz < 3600; hertz *= std::exp2(1.0 / 12)) {
            const auto turn = std::polar(1.0, 2 * std::numbers::pi * hertz / clip.sampleRate);
            std::complex<double> sum;
            // Each step turns the sum so far and adds a sample, which yields the strength of this
            // one frequency. Windows past the end of a short clip give 0, so all prints have the
            // same length.
            for (std::size_t i = start; i < std::min(start + window, clip.samples.size()); ++i)
                sum = sum * turn + double{clip.samples[i]};
            print.push_back(static_cast<float>(std::abs(sum)));
        }
    }
    // With length 1 the loudness drops out, and the dot product of two prints is 1 when they are
    // alike.
    const auto length = static_cast<float>(std::sqrt(Dot(print, print)));
    for (float& value : print)
        value /= length;
    return print;
}

TEST(SoundsTest, TheMusicAndAnyThreeEffectsDoNotClip) {
    float highest = Peak(Sounds::BonusTick()->samples);
    for (const auto& effect : Effects())
        highest = std::max(highest, Peak(effect->samples));
    // Assumes the worst case, in which all peaks meet: music that peaks at 0.4 takes 0.28 and
    // leaves less than 0.24 for each effect.
    EXPECT_LT(0.7f * Peak(Sounds::Music()->samples) + 3 * highest, 1);
}

TEST(SoundsTest, EffectsAreShortEvenInLevelAndBeginAndEndInSilence) {
    std::vector<double> loudest;
    for (const auto& effect : Effects()) {
        const Samples samples = effect->samples;
        EXPECT_LT(samples.size(), 1.3 * effect->sampleRate);
        EXPECT_LT(Peak(samples.first(4)), 0.002f);
        EXPECT_LT(Peak(samples.last(100)), 0.002f);
        // Effects are compared by their loudest tenth of a second, so a long fade does not make
        // one count as quieter.
        loudest.push_back(std::ranges::max(Levels(*effect)));
    }
    EXPECT_GT(std::ranges::min(loudest), -27);
    EXPECT_LT(std::ranges::max(loudest) - std::ranges::min(loudest), 4) << testing::PrintToString(loudest);
}

TEST(SoundsTest, NoTwoEffectsAreAlike) {
    std::vector<std::vector<float>> prints;
    for (const auto& effect : Effects())
        prints.push_back(Fingerprint(*effect));
    // Takes each pair once and never compares an effect with itself.
    for (std::size_t a = 0; a < prints.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_LT(Dot(prints[a], prints[b]), 0.7) << "effects " << b << " and " << a;
}

TEST(SoundsTest, LoopsHaveNoSeam) {
    for (const auto& loop : {Sounds::Music(), Sounds::BonusTick()}) {
        // The wave must go on in the direction in which it was heading.
        const Samples samples = loop->samples;
        // Extends the line through the last two samples by one step: after 0.010 and 0.012 the
        // loop should begin near 0.014.
        EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 0.0005);
    }
    const AudioClip& music = *Sounds::Music();
    EXPECT_GE(music.samples.size(), 30u * music.sampleRate);
    // One tenth of a second below -40 decibels anywhere counts as a gap.
    EXPECT_GT(std::ranges::min(Levels(music)), -40) << "the music has a gap";
}

} // namespace
} // namespace tarnvale
