/*
 * Keeps a list of played clips in which Play appends and Stop only marks, so a voice's number
 * stays bound to its clip.
 */
#include "platform/offline/RecordingAudio.h"

namespace tarnvale {

Audio::Voice RecordingAudio::Play(const AudioClipPtr& clip, const Playback& playback) {
    played.push_back({clip, playback});
    return static_cast<Voice>(played.size());
}

void RecordingAudio::Adjust(Voice voice, float gain, float pitch) {
    if (Played* found = Find(voice)) {
        found->playback.gain = gain;
        found->playback.pitch = pitch;
    }
}

void RecordingAudio::Stop(Voice voice) {
    if (Played* found = Find(voice))
        found->stopped = true;
}

RecordingAudio::Played* RecordingAudio::Find(Voice voice) {
    // Voice 0, a voice past the end and a stopped one find nothing, so adjusting or stopping them
    // has no effect.
    const bool playing = voice >= 1 && voice <= std::ssize(played) && !played[voice - 1].stopped;
    return playing ? &played[voice - 1] : nullptr;
}

} // namespace tarnvale
