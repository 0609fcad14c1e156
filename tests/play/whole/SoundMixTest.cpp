/*
 * Measures what the mixer puts out, without a sound card's help. The speakers run in loopback,
 * Listen steps the game frame by frame and gathers the samples of that time, and the functions
 * above the fixture reduce them to a peak, a loudness, a spectrogram or a likeness to the music.
 * The tests hold these against fixed limits and print them. Listen also moves the game on, so
 * where its result is dropped, it serves to let a sound begin or die away.
 */
#include "core/tuning/Preferences.h"
#include "platform/desktop/OpenAlAudio.h"
#include "play/GameFixture.h"
#include "scenes/sound/Sounds.h"
#include "screen/sound/SoundManager.h"

#include <fmt/core.h>

#include <numbers>
#include <numeric>

namespace tarnvale {
namespace {

using Samples = std::vector<float>;

/// Well under anything that the game plays, and over what a fade leaves behind.
constexpr float kSilence = 0.001f;
// About -26 dBFS, against -60 for kSilence. A peak between the two passes for neither sound nor
// silence.
constexpr float kAudible = 0.05f;
/// A mixer may hold its output just under 1, which would hide an overload.
constexpr float kLoudest = 0.9f;

// Looks at both ends, since a wave can be lopsided: samples from -0.8 to 0.5 peak at 0.8. There
// must be at least one sample.
float Peak(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(std::abs(lowest), std::abs(highest));
}

double Decibels(double level) {
    // The floor turns full silence into -180 dB instead of minus infinity. A level of 0.5 is about
    // -6 dB.
    return 20 * std::log10(std::max(level, 1e-9));
}

/// The root mean square of the loudest 50 ms, which is how loud a short sound seems.
double Loudness(const Samples& samples) {
    constexpr std::size_t kWindow = OpenAlAudio::kLoopbackRate / 20;
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
        // Once the window is full, the oldest square leaves as the newest enters, so one pass
        // covers every position of the window.
        if (i >= kWindow)
            sum -= samples[i - kWindow] * samples[i - kWindow];
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even if the recording is shorter, as if silence followed it.
    return std::sqrt(std::max(loudest, 0.0) / kWindow);
}

/// How strong each of a few bands from 110 Hz to 7 kHz is in each 40 ms, as a vector of length 1: two sounds
/// that rise and fall alike in the same bands point the same way.
std::vector<double> Spectrogram(const Samples& samples) {
    constexpr std::size_t kFrame = OpenAlAudio::kLoopbackRate / 25;
    // Fifteen frames of 40 ms cover the first 0.6 seconds; what a sound does later is not
    // compared. With 13 bands that makes 195 numbers.
    constexpr int kFrames = 15;
    constexpr int kBands = 13;
    std::vector<double> strengths;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int band = 0; band < kBands; ++band) {
            // Goertzel's filter, tuned to the middle of the band.
            const double hertz = 110 * std::exp2(band / 2.0);
            const double coefficient =
                2 * std::cos(2 * std::numbers::pi * hertz / OpenAlAudio::kLoopbackRate);
            // The filter starts from rest in each frame, so no frame carries over the strength of
            // the one before.
            double previous = 0, beforeThat = 0;
            for (std::size_t i = frame * kFrame; i < (frame + 1) * kFrame && i < samples.size(); ++i) {
                const double next = samples[i] + coefficient * previous - beforeThat;
                beforeThat = previous;
                previous = next;
            }
            // The last two values give the strength of the band without its phase, so a small
            // shift in time hardly counts. Rounding can push a tiny result below zero, which the
            // root would not take.
            strengths.push_back(std::sqrt(std::max(0.0, previous * previous + beforeThat * beforeThat -
                                                            coefficient * previous * beforeThat)));
        }
    }
    // A recording of pure zeros has length 0 and cannot be scaled, so callers must bring some
    // sound.
    const double length =
        std::sqrt(std::inner_product(strengths.begin(), strengths.end(), strengths.begin(), 0.0));
    for (double& strength : strengths)
        strength /= length;
    return strengths;
}

/// How well a recording fits some place in the music's first seconds, played at that pitch: 1 at best.
double LikenessToMusic(const Samples& heard, double pitch) {
    // The recording must come from these first seconds of the music, so a test has to listen soon
    // after the launch.
    constexpr int kSecondsSearched = 8;
    constexpr std::size_t kStride = 16;
    const AudioClip& music = *Sounds::Music();
    // Samples of the music for each one recorded. At equal rates and pitch 1.2, ten recorded
    // samples span twelve of the music.
    const double step = pitch * music.sampleRate / OpenAlAudio::kLoopbackRate;
    double best = 0;
    for (double start = 0; start < kSecondsSearched * music.sampleRate; start += 4) {
        double both = 0, heardEnergy = 0, musicEnergy = 0;
        for (std::size_t i = 0; i < heard.size(); i += kStride) {
            // The clip must be longer than the search by the length of the recording at this
            // pitch, or at() throws.
            const double played = music.samples.at(static_cast<std::size_t>(start + step * i));
            both += played * heard[i];
            heardEnergy += heard[i] * heard[i];
            musicEnergy += played * played;
        }
        // Dividing by both energies takes the volume out. Music heard at half its level gives 0.5
        // over the root of 0.25, which is still 1.
        best = std::max(best, both / std::sqrt(heardEnergy * musicEnergy));
    }
    return best;
}

/// The speakers come first, since they must outlive the game.
struct Speakers {
    OpenAlAudio speakers{OpenAlAudio::Output::Loopback};
};

// Bases are built in the order listed and destroyed in reverse, so Speakers must stay in front. As
// a member of this class, the speakers would go before the game does.
class SoundMixTest : public Speakers, public GameFixture {
protected:
    SoundMixTest() { player.options.speakers = &speakers; }

    Samples Listen(double seconds) {
        Samples heard;
        // Rounds to whole frames, so the time heard can differ from the time asked for by up to
        // half a frame.
        for (auto frames = std::lround(seconds / player.frameSeconds); frames > 0; --frames) {
            player.Frame();
            // Takes exactly one frame of sound after each frame of the game, which keeps the two
            // in step.
            std::ranges::copy(speakers.Record(player.frameSeconds), std::back_inserter(heard));
        }
        return heard;
    }

    /// The peak while a finger drums on a control, so many times a second.
    float PeakOfTaps(const char* control, int taps, double rate) {
        float peak = 0;
        for (int tap = 0; tap < taps; ++tap) {
            // A control that is not ready costs its tap but not the listening, so the drumming
            // keeps its rhythm.
            if (IsReady(control))
                player.Tap(control);
            peak = std::max(peak, Peak(Listen(1 / rate)));
        }
        return peak;
    }

    /// Lets the sound of the switch itself die away.
    void Switch(const char* setting) {
        // The setting flips with each call, so a second call with the same name undoes the first.
        for (const char* control : {"open.settings", setting, "settings.close"})
            Tap(control);
        Listen(2);
    }
};

TEST_F(SoundMixTest, BusyPlayNeverClips) {
    Start(Preset::Full);
    std::map<std::string, float> peaks{{"twelve machines starting", Peak(Listen(5))}};
    EXPECT_EQ(State().machines, 12);

    GiveMoney(1e12);
    // Twice as many taps as the rate, so each speed is heard for two seconds: 12 taps at 6, 30 at
    // 15.
    for (const int rate : {6, 10, 15})
        peaks[fmt::format("{} upgrades a second", rate)] = PeakOfTaps("upgrade.profit", 2 * rate, rate);

    // All at once: the launch, a bonus with its clock, rewards in flight and a drumming finger.
    Relaunch();
    Listen(0.5);
    SoundManager::Instance->PlayBonusAppearSound();
    SoundManager::Instance->PlayBonusTimerSound();
    Economy().UpdateMoneyInterval(Money(1000));
    Economy().UpdateDiamondsInterval(5);
    peaks["everything"] = PeakOfTaps("upgrade.profit", 40, 10);

    for (const auto& [play, peak] : peaks) {
        fmt::print("Peak of {}: {:.2f} ({:.1f} dBFS)\n", play, peak, Decibels(peak));
        // The lower limit matters too, since a mixer that plays nothing would never clip.
        EXPECT_GT(peak, kAudible) << play;
        EXPECT_LT(peak, kLoudest) << play;
    }
}

TEST_F(SoundMixTest, EachEffectSoundsLikeNoOtherAndAsLoudAsTheRest) {
    using Play = void (SoundManager::*)();
    const std::pair<const char*, Play> effects[]{
        {"upgrade", &SoundManager::PlayUpgradeButtonSound},
        {"shop open", &SoundManager::PlayShopOpenSound},
        {"shop close", &SoundManager::PlayShopCloseSound},
        {"panel open", &SoundManager::PlaAllPanelOpenSound},
        {"panel close", &SoundManager::PlaAllPanelCloseSound},
        {"coins", &SoundManager::PlayCoinCollectionSound},
        {"gems", &SoundManager::PlayGemsCollectionSound},
        {"too few gems", &SoundManager::PlayGemsShortageSound},
        {"tutorial", &SoundManager::PlayTutorialSound},
        {"switch", &SoundManager::PlaToggleSound},
        {"new machine", &SoundManager::PlaMachineOpenSound},
        {"bonus", &SoundManager::PlayBonusAppearSound},
    };
    // Music would drown the effects and spoil each comparison, so it is off.
    Start(Preset::Played, {{"IsFirstTimeStart", 1}, {"IsMusicOn", 0}});
    // The machines start again, each with its sound.
    Listen(2);
    std::vector<double> loudness;
    std::vector<std::vector<double>> spectrograms;
    for (const auto& [name, play] : effects) {
        // What is left of the effect before would be measured as part of this one. The 1.4 seconds
        // below and this pause must therefore outlast every effect in the table.
        ASSERT_LT(Peak(Listen(0.2)), kSilence) << "before " << name;
        (*SoundManager::Instance.*play)();
        const Samples heard = Listen(1.4);
        const float peak = Peak(heard);
        loudness.push_back(Loudness(heard));
        spectrograms.push_back(Spectrogram(heard));
        fmt::print("{:>12}: peak {:.3f} ({:.1f} dBFS), loudest 50 ms {:.1f} dBFS\n", name, peak,
                   Decibels(peak), Decibels(loudness.back()));
        EXPECT_GT(peak, kAudible) << name;
        EXPECT_LT(peak, kLoudest) << name;
    }

    // Within 3 dB of each other, which the ear takes for the same level in a short sound.
    const auto [softest, loudest] = std::ranges::minmax(loudness);
    // A difference in decibels is a ratio of levels: 3 dB allows the loudest about 1.41 times the
    // softest.
    EXPECT_LT(Decibels(loudest) - Decibels(softest), 3);
    double closest = 0;
    for (std::size_t one = 0; one < std::size(effects); ++one) {
        for (std::size_t other = one + 1; other < std::size(effects); ++other) {
            // Both vectors have length 1 and no negative entries, so this is the cosine between
            // them, from 0 for nothing in common to 1 for the same shape. Loudness plays no part
            // in it.
            const double likeness = std::inner_product(spectrograms[one].begin(), spectrograms[one].end(),
                                                       spectrograms[other].begin(), 0.0);
            EXPECT_LT(likeness, 0.8) << effects[one].first << " and " << effects[other].first;
            closest = std::max(closest, likeness);
        }
    }
    fmt::print("Loudness from {:.1f} to {:.1f} dBFS; the likest two effects are {:.2f} alike\n",
               Decibels(softest), Decibels(loudest), closest);
}

TEST_F(SoundMixTest, EachSwitchSilencesItsOwnPartAndIsRemembered) {
    Start(Preset::Played);
    GiveMoney(20'000);
    // Turns the effects off, so what is heard next is the music alone.
    Switch("settings.sound");
    const Samples alone = Listen(2);
    const float music = Peak(alone);
    EXPECT_GT(music, kAudible);

    Switch("settings.music");
    // A tap on an upgrade would be heard if effects were on, so this covers both switches at once.
    const float neither = PeakOfTaps("upgrade.profit", 1, 1);
    EXPECT_LT(neither, kSilence);
    // The new launch must read both switches back as off.
    Relaunch();
    EXPECT_LT(Peak(Listen(2)), kSilence);

    // With effects on again and nothing tapped, silence shows that the music is still off by
    // itself.
    Switch("settings.sound");
    EXPECT_LT(Peak(Listen(2)), kSilence);
    const float effect = PeakOfTaps("upgrade.speed", 1, 1);
    EXPECT_GT(effect, kAudible);
    fmt::print("Peak of the music {:.2f}, its loudest 50 ms {:.1f} dBFS; peak of an effect {:.2f}, of "
               "neither {:.4f}\n",
               music, Decibels(Loudness(alone)), effect, neither);
}

TEST_F(SoundMixTest, TheBonusTickEndsWithItsBonusEvenWhileSoundIsOff) {
    Start(Preset::Played, Tuned({{"bonus_timed_first_delay", 1},
                                 {"bonus_timed_frequency", 2},
                                 {"bonus_timed_frequency_factor_vip", 0},
                                 {"bonus_timed_stay", 6},
                                 {"IsFirstTimeStart", 1},
                                 {"IsMusicOn", 0}}));
    ASSERT_TRUE(player.WaitFor([] { return IsReady("open.super"); }, 15));
    // No other bonus comes while this one is heard out.
    Preferences::Instance().bonus_timed_frequency = 600;
    const float ticking = Peak(Listen(1));
    EXPECT_GT(ticking, kAudible);

    Switch("settings.sound");
    // The bonus has to end while sound is off. If its tick were only muted then, it would be heard
    // again after the next switch.
    ASSERT_TRUE(player.WaitFor([] { return !IsReady("open.super"); }, 10));
    Switch("settings.sound");
    const float after = Peak(Listen(2));
    EXPECT_LT(after, kSilence);

    // The next bonus ticks as loud as the first, though a panel had muted the first one.
    Preferences::Instance().bonus_timed_frequency = 2;
    // Either kind of bonus will do, since both are taken to tick.
    ASSERT_TRUE(player.WaitFor([] { return IsReady("open.super") || IsReady("open.speed"); }, 5));
    Listen(1.5);
    const float next = Peak(Listen(1));
    EXPECT_GT(next, kAudible);
    fmt::print("Peak of the tick {:.2f}, after its bonus {:.4f}, of the next {:.2f}\n", ticking, after, next);
}

TEST_F(SoundMixTest, TheSuperBoosterRaisesThePitchOfTheMusicWhileItLasts) {
    Start(Preset::Played, Tuned({{"is_pitch_effect", 1},
                                 {"super_boost_stay_time", 3},
                                 {"IsFirstTimeStart", 1},
                                 {"IsSoundOn", 0}}));
    // Measures one recording against two pitches. The wrong one must fit worse, or a measure that
    // likes everything would pass.
    const auto expectPitch = [&](double pitch, double other) {
        const Samples heard = Listen(0.5);
        const double right = LikenessToMusic(heard, pitch);
        const double wrong = LikenessToMusic(heard, other);
        fmt::print("Likeness to the music at pitch {}: {:.2f}, at {}: {:.2f}\n", pitch, right, other, wrong);
        EXPECT_GT(right, 0.95);
        EXPECT_LT(wrong, 0.9);
    };
    Listen(1);
    Economy().ActivateSuperBooster();
    // The boost lasts 3 seconds. This one is heard from 1.5 to 2 seconds after its start, and the
    // next recording begins at 4, when it is over.
    Listen(1.5);
    expectPitch(1.2, 1);
    Listen(2);
    expectPitch(1, 1.2);
}

TEST_F(SoundMixTest, AVideoAndAnAbsenceHoldAllSound) {
    Start(Preset::Played);
    Listen(2);
    Tap("open.shop");
    Tap("shop.video.profit_upgrade");
    // Drops the first half second, in which the sound of the tap may still ring.
    Listen(0.5);
    const float during = Peak(Listen(5));
    EXPECT_LT(during, kSilence);
    Tap("video.close");
    const float after = Peak(Listen(2));
    EXPECT_GT(after, kAudible);
    fmt::print("Peak during a video {:.4f}, after it {:.2f}\n", during, after);

    player.App().SetAway(true);
    // Leaves a moment for the sound to stop. The frames go on during the absence, so silence is
    // really recorded and not just missing.
    Listen(0.1);
    EXPECT_LT(Peak(Listen(1)), kSilence);
    player.App().SetAway(false);
    EXPECT_GT(Peak(Listen(1)), kAudible);
}

} // namespace
} // namespace tarnvale
