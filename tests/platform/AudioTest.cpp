/*
 * Plays generated tones through a loopback output and judges the recorded mix by its peak and its
 * pitch. Recording is what moves time on, so the length of each recording decides how much of a
 * clip is left.
 */
#include "platform/desktop/OpenAlAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnvale {
namespace {

constexpr float kSilence = 0.001f;

class AudioTest : public testing::Test {
protected:
    /// 440 Hz.
    static AudioClipPtr Tone(float seconds) {
        // A tenth of a second holds 44 whole cycles, so a loop joins without a jump that would
        // disturb the measured pitch.
        auto clip = std::make_shared<AudioClip>();
        for (int index = 0; index < seconds * clip->sampleRate; ++index)
            clip->samples.push_back(0.5f * std::sin(2 * std::numbers::pi * 440 * index / clip->sampleRate));
        return clip;
    }

    /// A tenth of a second, after the last change has faded in.
    std::vector<float> Listen() {
        audio.Record(0.1f);
        return audio.Record(0.1f);
    }
    // The highest sample, not an average. It needs a recording that is not empty.
    float Loudness() { return std::ranges::max(Listen()); }
    int Hertz() {
        const std::vector<float> mix = Listen();
        int rises = 0;
        // Each rise through zero is one cycle. 44 in a tenth of a second make 440, so the result
        // moves in steps of 10, which is also the tolerance.
        for (std::size_t index = 1; index < mix.size(); ++index)
            rises += mix[index - 1] < 0 && mix[index] >= 0;
        return rises * 10;
    }

    OpenAlAudio audio{OpenAlAudio::Output::Loopback};
};

TEST_F(AudioTest, ALoopFollowsItsGainAndPitchUntilStopped) {
    const Audio::Voice voice = audio.Play(Tone(0.1f), {.loop = true});
    const float full = Loudness();
    EXPECT_GT(full, 0.2f);
    EXPECT_NEAR(Hertz(), 440, 10);
    audio.Adjust(voice, 0.5f, 1.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.01f);
    EXPECT_NEAR(Hertz(), 660, 10);
    audio.Stop(voice);
    // Adjusting a voice that has been stopped must do nothing, least of all make it heard again.
    audio.Adjust(voice, 1, 1);
    EXPECT_LT(Loudness(), kSilence);
}

TEST_F(AudioTest, VoicesAreHeldWhileTheGameIsPausedOrThePlayerAway) {
    audio.Play(Tone(0.5f), {});
    audio.SetPaused(true);
    audio.SetAway(true);
    // The pause must still hold after the player returns, as the two are separate reasons for
    // silence.
    audio.SetAway(false);
    // Twice the clip's length: had it gone on playing unheard, nothing would be left to hear after
    // the pause.
    audio.Record(1);
    EXPECT_LT(Loudness(), kSilence);
    audio.SetPaused(false);
    EXPECT_GT(Loudness(), 0.2f);
    audio.Record(1);

    // One that has ended does not start again, and one started in a pause waits.
    audio.SetPaused(true);
    audio.SetPaused(false);
    EXPECT_LT(Loudness(), kSilence);
    audio.SetAway(true);
    audio.Play(Tone(0.5f), {});
    EXPECT_LT(Loudness(), kSilence);
    audio.SetAway(false);
    EXPECT_GT(Loudness(), 0.2f);
}

TEST_F(AudioTest, AFloodOfEffectsNeitherStopsTheMusicNorUsesUpTheVoices) {
    const Audio::Voice music = audio.Play(Tone(0.1f), {.loop = true});
    // Nothing is recorded in between, so no time passes in which an effect could end and free its
    // voice. With a gain of 0 they add nothing to the peak.
    for (int effect = 0; effect < 1000; ++effect)
        audio.Play(Tone(0.01f), {.gain = 0});
    EXPECT_GT(Loudness(), 0.2f);
    audio.Stop(music);
    audio.Play(Tone(0.5f), {});
    EXPECT_GT(Loudness(), 0.2f);
}

} // namespace
} // namespace tarnvale
