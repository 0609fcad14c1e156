/*
 * Plays clips of mono float samples through OpenAL, with one source for each voice and one buffer
 * shared by the voices of a clip. Play clears away what has ended, makes room, and starts a source
 * unless the sound is held. The game's pause and the player's absence are separate flags, and
 * either one holds the voices. With no device the mixer is null and no voice is ever added, so the
 * loops over voices have nothing to do.
 */
#include "platform/desktop/OpenAlAudio.h"

#include "platform/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace tarnvale {
namespace {

// The sounds have no direction, so colouring them for headphones would only dull them.
constexpr ALCint kSpeakerSettings[]{ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint kLoopbackSettings[]{ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     OpenAlAudio::kLoopbackRate,
                                     0};

// The starting value stands if the query fails, so such a source counts as ended.
ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

// Members are destroyed in reverse order, so the context goes before the device it belongs to.
// Keep them in this order.
struct OpenAlAudio::Mixer {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

OpenAlAudio::OpenAlAudio(Output output) : output(output), mixer(std::make_unique<Mixer>()) {
    const bool loopback = output == Output::Loopback;
    mixer->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (mixer->device)
        mixer->context.reset(
            alcCreateContext(mixer->device.get(), loopback ? kLoopbackSettings : kSpeakerSettings));
    if (mixer->context) {
        alcMakeContextCurrent(mixer->context.get());
    } else {
        // A device may have opened without giving a context. Resetting closes it too, and the null
        // mixer is what the other methods test.
        mixer.reset();
        Log::Info("There is no sound device; playing in silence");
    }
}

OpenAlAudio::~OpenAlAudio() {
    // The order matters: a buffer cannot be deleted while a source uses it, and both kinds of
    // deletion need the context to be current.
    while (!voices.empty())
        OpenAlAudio::Stop(voices.begin()->first);
    for (const auto& [clip, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
    // The context must not be current when the mixer is destroyed, just after this body.
    if (mixer)
        alcMakeContextCurrent(nullptr);
}

Audio::Voice OpenAlAudio::Play(const AudioClipPtr& clip, const Playback& playback) {
    // A number is used up even when nothing plays. Adjust and Stop find no such voice and do
    // nothing.
    const Voice voice = ++lastVoice;
    if (!mixer || !clip || clip->samples.empty() || !MakeRoom())
        return voice;
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(clip)));
    alSourcei(source, AL_LOOPING, playback.loop);
    // Holding the clip here keeps its entry in buffers from expiring while the source still uses
    // the buffer.
    voices[voice] = {source, clip, playback.loop};
    Adjust(voice, playback.gain, playback.pitch);
    // A source that is not started stays in AL_INITIAL, and ApplyHold starts it when the hold
    // ends.
    if (!IsHeld())
        alSourcePlay(source);
    return voice;
}

void OpenAlAudio::Adjust(Voice voice, float gain, float pitch) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        alSourcef(found->second.source, AL_GAIN, std::max(0.0f, gain));
        alSourcef(found->second.source, AL_PITCH, std::max(0.0f, pitch));
    }
}

void OpenAlAudio::Stop(Voice voice) {
    // An unknown or already stopped voice gives an empty node, so stopping twice is harmless.
    if (const auto ended = voices.extract(voice))
        alDeleteSources(1, &ended.mapped().source);
}

void OpenAlAudio::SetPaused(bool hold) {
    paused = hold;
    ApplyHold();
}

void OpenAlAudio::SetAway(bool isAway) {
    away = isAway;
    ApplyHold();
    if (!mixer || output != Output::Speakers)
        return;
    // Stopping the mixer's thread as well lets the process sleep.
    if (away)
        alcDevicePauseSOFT(mixer->device.get());
    else
        alcDeviceResumeSOFT(mixer->device.get());
}

std::vector<float> OpenAlAudio::Record(float seconds) {
    // Half a second gives 22050 samples. They stay zero if there is no mixer or the output is not
    // a loopback.
    std::vector<float> samples(std::lround(seconds * kLoopbackRate));
    if (mixer && output == Output::Loopback)
        alcRenderSamplesSOFT(mixer->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void OpenAlAudio::ApplyHold() {
    for (const auto& [voice, playing] : voices) {
        // A stopped source has played to its end, and playing it again would restart it. Only
        // paused and never started ones are set going.
        const ALint state = StateOf(playing.source);
        if (IsHeld())
            alSourcePause(playing.source);
        else if (state == AL_PAUSED || state == AL_INITIAL)
            alSourcePlay(playing.source);
    }
}

unsigned OpenAlAudio::BufferFor(const AudioClipPtr& clip) {
    // Keys compare by ownership, not by address, so a new clip at an expired clip's address gets
    // an entry of its own.
    const auto [entry, isNew] = buffers.try_emplace(clip);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(float)), clip->sampleRate);
    }
    return entry->second;
}

void OpenAlAudio::ReleaseEnded() {
    // The iterator moves on before Stop erases the entry it was at.
    for (auto next = voices.begin(); next != voices.end();) {
        const auto& [voice, playing] = *next++;
        if (StateOf(playing.source) == AL_STOPPED)
            Stop(voice);
    }
    // This comes after the voices, since ending the last voice of a clip may be what lets its
    // buffer go.
    std::erase_if(buffers, [](const auto& entry) {
        const bool unused = entry.first.expired();
        if (unused)
            alDeleteBuffers(1, &entry.second);
        return unused;
    });
}

bool OpenAlAudio::MakeRoom() {
    ReleaseEnded();
    if (voices.size() < kMaxVoices)
        return true;
    // Voice numbers only grow and the map is sorted by them, so the first match is the oldest.
    // With 64 voices of which 1 and 2 loop, voice 3 is stopped.
    const auto oldest = std::ranges::find_if(voices, [](const auto& entry) { return !entry.second.loop; });
    if (oldest == voices.end())
        return false;
    Stop(oldest->first);
    return true;
}

} // namespace tarnvale
