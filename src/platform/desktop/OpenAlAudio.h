#pragma once

#include "platform/Audio.h"

#include <map>

namespace tarnvale {

/// Sound through OpenAL, one at a time in a process. With no sound device it works, in silence.
class OpenAlAudio : public Audio {
public:
    enum class Output {
        Speakers,
        /// Nothing is heard, and the voices move on only as Record is called.
        Loopback,
    };
    static constexpr int kLoopbackRate = 44100;
    /// One voice more takes the place of the oldest that does not loop.
    static constexpr std::size_t kMaxVoices = 64;

    explicit OpenAlAudio(Output output = Output::Speakers);
    ~OpenAlAudio() override;

    Voice Play(const AudioClipPtr& clip, const Playback& playback) override;
    void Adjust(Voice voice, float gain, float pitch) override;
    void Stop(Voice voice) override;
    void SetPaused(bool hold) override;

    /// Holds the voices while the player is away, apart from any pause that the game has asked for.
    void SetAway(bool isAway);
    /// Mixes the next stretch of a loopback output, in mono.
    std::vector<float> Record(float seconds);

private:
    struct Mixer;
    struct Playing {
        unsigned source;
        AudioClipPtr clip;
        bool loop;
    };

    bool IsHeld() const { return paused || away; }
    void ApplyHold();
    unsigned BufferFor(const AudioClipPtr& clip);
    void ReleaseEnded();
    /// False if every voice is taken by a loop.
    bool MakeRoom();

    Output output;
    /// Null when there is no sound device.
    std::unique_ptr<Mixer> mixer;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> buffers;
    /// Oldest first.
    std::map<Voice, Playing> voices;
    Voice lastVoice = 0;
    bool paused = false;
    bool away = false;
};

} // namespace tarnvale
